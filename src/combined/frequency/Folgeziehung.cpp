/*
 * Builds the text reports on numbers that repeat across neighbouring draws, taken from the sorted
 * draw lines. berechnung_folge counts how many numbers each draw shares with the one before it.
 * eins lists single numbers drawn in exactly a given number of draws in a row.
 * berechnung_multi_folge and MultiFolgeSchleife list k-number groups drawn together in at least
 * `mal` draws in a row. The first groups packed integer keys after one sort, and the second scans
 * every draw for each distinct text key. All of them read the lines through Folgetabelle, split
 * ascending draw indexes into runs with runsDurchlaufen, and format with runSchreiben and
 * abschliessen.
 */
#include "combined/frequency/Folgeziehung.h"

#include <algorithm>

#include "core/draws/LOTTO1.h"
#include "core/kit/Cp1252.h"
#include "core/kit/Format.h"
#include "core/kit/Sortieren.h"
#include "core/kit/Texte.h"

// The single line a report consists of when no run qualified.
const char* const NochNichtAufgetreten =
    "----------------- noch nicht aufgetreten -------------------------------------  ";

namespace {
std::string strich(char c, size_t n) { return std::string(n, c); }

// Every lookup checks values against 1..49 first, so a number outside that range never indexes the
// 50-entry tables.
bool imFeld(int32_t z) { return z >= 1 && z <= 49; }

// The numbers of a draw marked in a table of 1..49.
using Marken = std::array<bool, 50>;
// Entry 0 stays unused. A draw's numbers outside 1..49 are left unmarked.
Marken markieren(const Sortierziehung& d)
{
    Marken m{};
    for (int32_t z : d.z)
        if (imFeld(z)) m[static_cast<size_t>(z)] = true;
    return m;
}
int treffer(const Marken& m, const Sortierziehung& d)
{
    int n = 0;
    for (int32_t z : d.z) n += imFeld(z) && m[static_cast<size_t>(z)];
    return n;
}

// The lines of one run: its length line and the draws, oldest first. Only the run
// that ends at the last occurrence has no blank after "gezogen".
void runSchreiben(std::vector<std::string>& aus, const std::vector<Sortierziehung>& t, size_t einzug,
                  const std::vector<int32_t>& p, size_t anfang, size_t laenge)
{
    // For example, with p of size 5, the run anfang = 3, laenge = 2 ends at the last occurrence.
    const bool letzter = anfang + laenge == p.size();
    aus.push_back(std::string(einzug, ' ') + std::to_string(laenge) +
                  (letzter ? " mal in Folge gezogen" : " mal in Folge gezogen "));
    for (size_t j = anfang; j < anfang + laenge; ++j) aus.push_back(Folgezeile(t[static_cast<size_t>(p[j])]));
}

// Calls f(anfang, laenge) for every run of neighbouring indexes in the ascending `p`.
template <class F>
void runsDurchlaufen(const std::vector<int32_t>& p, F&& f)
{
    // For p = {2, 3, 4, 7, 8} it calls f(0, 3) and then f(3, 2). The check j == p.size() closes
    // the final run, and an empty p calls nothing.
    size_t a = 0;
    for (size_t j = 1; j <= p.size(); ++j)
        if (j == p.size() || p[j] != p[j - 1] + 1) {
            if (j > a) f(a, j - a);
            a = j;
        }
}

// With no lines written, the not-occurred line replaces the totals. Otherwise a dash line, the
// count and an equals line of `breite` characters follow, each rule ending in `rest`.
void abschliessen(std::vector<std::string>& aus, size_t breite, const std::string& rest, int32_t gesamt)
{
    if (aus.empty()) {
        aus.push_back(NochNichtAufgetreten);
        return;
    }
    aus.push_back(strich('-', breite) + rest);
    aus.push_back(" " + std::to_string(gesamt) + " mal aufgetreten");
    aus.push_back(strich('=', breite) + rest);
}
}  // namespace

// A blank, the year and week text, a blank, then each number as two digits after a blank, two
// blanks and the date.
std::string Folgezeile(const Sortierziehung& d)
{
    std::string s = " " + JahrWocheText(d.jahr, d.woche) + " ";
    for (int32_t z : d.z) s += " " + MitNullen(z, 2);
    return s + "  " + d.datum;
}

// One entry per line, in the order of lstSort. That order decides which draw counts as the
// previous one.
std::vector<Sortierziehung> Folgetabelle(const std::vector<std::string>& lstSort)
{
    std::vector<Sortierziehung> t;
    t.reserve(lstSort.size());
    for (const std::string& z : lstSort) t.push_back(SortierzeileLesen(z));
    return t;
}

// `uebersicht` is replaced, while `details` is only appended to. In the cumulative mode a draw
// sharing 3 numbers adds to c[1], c[2] and c[3]. Six shared numbers count only in c[6] in both
// modes.
void berechnung_folge(const std::vector<std::string>& lstSort, int n, bool anzahlGenau,
                      std::vector<std::string>& uebersicht, std::vector<std::string>& details)
{
    const std::vector<Sortierziehung> t = Folgetabelle(lstSort);
    std::array<int32_t, 7> c{};
    for (size_t i = 1; i < t.size(); ++i) {
        const int anzahl = treffer(markieren(t[i - 1]), t[i]);
        if (anzahl == 6) ++c[6];
        if (anzahlGenau) {
            if (anzahl >= 1 && anzahl <= 5) ++c[static_cast<size_t>(anzahl)];
        } else {
            for (int j = 1; j <= 5 && j <= anzahl; ++j) ++c[static_cast<size_t>(j)];
        }
    }
    static const char* const genau[7] = {"", "    1 Zahl   in der Folgeziehung:", "    2 Zahlen in der Folgeziehung:",
                                         "    3 Zahlen in der Folgeziehung:", "    4 Zahlen in der Folgeziehung:",
                                         "    5 Zahlen in der Folgeziehung:", "    6 Zahlen in der Folgeziehung:"};
    static const char* const mehr[7] = {"",
                                        "1 oder mehr Zahlen in der Folgeziehung:",
                                        "2 oder mehr Zahlen in der Folgeziehung:",
                                        "3 oder mehr Zahlen in der Folgeziehung:",
                                        "4 oder mehr Zahlen in der Folgeziehung:",
                                        "5 oder mehr Zahlen in der Folgeziehung:",
                                        "6           Zahlen in der Folgeziehung:"};
    uebersicht = {strich('-', 80), " Übersicht - Wiederholung von:", strich('-', 80)};
    for (size_t j = 6; j >= 1; --j)
        uebersicht.push_back(std::string(anzahlGenau ? genau[j] : mehr[j]) + Rechtsbuendig(c[j], 5) + " mal");
    // n outside 1..6 leaves only the overview.
    if (n < 1 || n > 6) return;

    static const char* const wort[7] = {"", " Einer Zahl ", " Zwei Zahlen ", " Drei Zahlen ",
                                        " Vier Zahlen ", " Fuenf Zahlen ", " Sechs Zahlen "};
    details.push_back(strich('-', 69));
    if (anzahlGenau) {
        details.push_back(std::string(" Wiederholung von") + wort[n] + "in der Folgeziehung");
    } else {
        // The cumulative heading drops the noun: " Drei Zahlen " becomes " Drei ", giving "
        // Wiederholung von Drei oder mehr Zahlen ".
        std::string rest = wort[n];
        for (const std::string weg : {"Zahlen ", "Zahl "}) {
            const size_t p = rest.find(weg);
            if (p != std::string::npos) rest.erase(p, weg.size());
        }
        details.push_back(" Wiederholung von" + rest + "oder mehr Zahlen ");
        details.push_back(" in der Folgeziehung");
    }
    details.push_back(strich('-', 69));
    int32_t gesamt = 0;
    for (size_t i = 1; i < t.size(); ++i) {
        const Marken m = markieren(t[i - 1]);
        const int anzahl = treffer(m, t[i]);
        // Exact mode keeps draws sharing exactly n numbers; the other mode keeps those sharing at
        // least n.
        if (anzahlGenau ? anzahl != n : anzahl < n) continue;
        std::string zahlen;
        for (int32_t z : t[i].z)
            if (imFeld(z) && m[static_cast<size_t>(z)]) zahlen += MitNullen(z, 2) + " ";
        details.push_back((anzahl > 1 ? " Wiederholung der Zahlen: " : " Wiederholung der Zahl: ") +
                          LeerzeichenKuerzen(zahlen));
        ++gesamt;
        details.push_back(Folgezeile(t[i - 1]));
        details.push_back(Folgezeile(t[i]));
        details.push_back(std::string());
    }
    details.push_back(strich('-', 69));
    details.push_back(" " + std::to_string(gesamt) + " mal aufgetreten");
    details.push_back(strich('=', 69));
}

// gezogen[z] holds the ascending indexes of the draws that contain z. Only runs of exactly
// `anzahl` draws are listed, numbers 1..49 in turn and each number's runs oldest first.
std::vector<std::string> eins(const std::vector<std::string>& lstSort, int anzahl)
{
    const std::vector<Sortierziehung> t = Folgetabelle(lstSort);
    std::array<std::vector<int32_t>, 50> gezogen;
    for (size_t d = 0; d < t.size(); ++d) {
        const Marken m = markieren(t[d]);
        for (size_t z = 1; z <= 49; ++z)
            if (m[z]) gezogen[z].push_back(static_cast<int32_t>(d));
    }
    std::vector<std::string> aus;
    int32_t gesamt = 0;
    for (size_t z = 1; z <= 49; ++z)
        runsDurchlaufen(gezogen[z], [&](size_t a, size_t laenge) {
            if (laenge != static_cast<size_t>(anzahl)) return;
            ++gesamt;
            aus.push_back("--------------- Gewinnzahlzahl " + std::to_string(z) + " - " + strich('-', 31) + "\"");
            runSchreiben(aus, t, 18, gezogen[z], a, laenge);
        });
    abschliessen(aus, 81, "", gesamt);
    return aus;
}

namespace {
// The numbers 1..49 ranked by their decimal texts ("1" < "10" < ... < "19" < "2" <
// "20" ...). Keys of equal length compare as texts exactly as their rank tuples
// compare, because "," sorts below every digit.
struct Textrang {
    // rang and zahl are inverse: rang[zahl[r]] = r. For example, "1" and "10".."19" take ranks
    // 0..10, so the number 2 has rank 11.
    std::array<uint8_t, 50> rang{};
    std::array<uint8_t, 49> zahl{};
    Textrang()
    {
        std::array<int, 49> z;
        for (int i = 0; i < 49; ++i) z[static_cast<size_t>(i)] = i + 1;
        std::sort(z.begin(), z.end(), [](int a, int b) { return std::to_string(a) < std::to_string(b); });
        for (size_t r = 0; r < 49; ++r) {
            rang[static_cast<size_t>(z[r])] = static_cast<uint8_t>(r);
            zahl[r] = static_cast<uint8_t>(z[r]);
        }
    }
};

// The k-subsets of the six positions of a draw.
std::vector<std::vector<int>> Positionen(int k)
{
    std::vector<std::vector<int>> alle;
    std::vector<int> p(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) p[static_cast<size_t>(i)] = i;
    for (;;) {
        alle.push_back(p);
        int i = k - 1;
        while (i >= 0 && p[static_cast<size_t>(i)] == 6 - k + i) --i;
        if (i < 0) return alle;
        ++p[static_cast<size_t>(i)];
        for (int j = i + 1; j < k; ++j) p[static_cast<size_t>(j)] = p[static_cast<size_t>(j - 1)] + 1;
    }
}

// The draw index takes the low 24 bits and the key up to 6 * 6 = 36 bits above it, 60 bits in all.
// Draws from index 2^24 on are left out.
constexpr int ZiehungsBits = 24;

}  // namespace

std::vector<std::string> berechnung_multi_folge(const std::vector<std::string>& lstSort, int k, int mal)
{
    static const Textrang text;
    std::vector<std::string> aus;
    if (k < 2 || k > 6) return aus;
    const std::vector<Sortierziehung> t = Folgetabelle(lstSort);
    const std::vector<std::vector<int>> positionen = Positionen(k);
    // One entry per subset and draw: the key's rank tuple (6 bits per number) above
    // the draw's index, so that sorting gives the keys in text order and each key's
    // draws ascending.
    std::vector<uint64_t> eintraege;
    eintraege.reserve(t.size() * positionen.size());
    // Draws from index 2^24 on are skipped because their index would overflow into the key bits.
    for (size_t d = 0; d < t.size() && d < (size_t{1} << ZiehungsBits); ++d)
        for (const std::vector<int>& p : positionen) {
            uint64_t schluessel = 0;
            bool gueltig = true;
            for (int i : p) {
                const int32_t z = t[d].z[i];
                gueltig = gueltig && imFeld(z);
                // One number outside 1..49 drops the whole entry. Ranks 0..48 fit the 6 bits.
                schluessel = schluessel << 6 | (gueltig ? text.rang[static_cast<size_t>(z)] : 0u);
            }
            if (gueltig) eintraege.push_back(schluessel << ZiehungsBits | d);
        }
    RadixSortieren(eintraege, 6 * k + ZiehungsBits);
    // Identical entries arise only when one draw yields the same key twice. Left in, they would
    // repeat an index in p and split its run.
    eintraege.erase(std::unique(eintraege.begin(), eintraege.end()), eintraege.end());

    int32_t gesamt = 0;
    std::vector<int32_t> p;
    // Each pass takes the block of one key. Its draw indexes come out ascending, because they form
    // the low bits of the sorted entries.
    for (size_t a = 0; a < eintraege.size();) {
        const uint64_t schluessel = eintraege[a] >> ZiehungsBits;
        p.clear();
        size_t e = a;
        for (; e < eintraege.size() && eintraege[e] >> ZiehungsBits == schluessel; ++e)
            p.push_back(static_cast<int32_t>(eintraege[e] & ((uint64_t{1} << ZiehungsBits) - 1)));
        a = e;
        // A key found in fewer than `mal` draws cannot form a long enough run.
        if (p.size() < static_cast<size_t>(mal)) continue;
        runsDurchlaufen(p, [&](size_t anfang, size_t laenge) {
            if (laenge < static_cast<size_t>(mal)) return;
            ++gesamt;
            std::string zahlen;
            // The highest 6 bits hold the subset's first number. For example, k = 2 with ranks
            // (11, 1) gives "2 10".
            for (int i = k - 1; i >= 0; --i) {
                const size_t r = (schluessel >> (6 * i)) & 63u;
                zahlen += (zahlen.empty() ? "" : " ") + std::to_string(text.zahl[r]);
            }
            aus.push_back("--------------- Gewinnzahlzahl " + zahlen + " " + strich('-', 32) + "  ");
            runSchreiben(aus, t, 16, p, anfang, laenge);
        });
    }
    abschliessen(aus, 83, "  ", gesamt);
    return aus;
}

// Gives the listing by text keys. Each subset is joined with commas, the keys are sorted as text
// and neighbouring duplicates removed, and then each draw is scanned for how many of the key's
// numbers it holds. Only a draw holding all k of them joins the key's indexes.
std::vector<std::string> MultiFolgeSchleife(const std::vector<std::string>& lstSort, int k, int mal)
{
    std::vector<std::string> aus;
    if (k < 2 || k > 6) return aus;
    const std::vector<Sortierziehung> t = Folgetabelle(lstSort);
    std::vector<std::string> kombiliste;
    for (const Sortierziehung& d : t)
        for (const std::vector<int>& p : Positionen(k)) {
            std::string s;
            for (int i : p) s += (s.empty() ? "" : ",") + std::to_string(d.z[i]);
            kombiliste.push_back(s);
        }
    std::sort(kombiliste.begin(), kombiliste.end());
    int32_t gesamt = 0;
    std::vector<int32_t> p;
    for (const std::string& schluessel : RemoveDups(kombiliste)) {
        int32_t marke[50] = {};
        std::string zahlen;
        size_t a = 0;
        for (;;) {
            const size_t e = schluessel.find(',', a);
            const std::string teil = schluessel.substr(a, e == std::string::npos ? std::string::npos : e - a);
            int32_t z = 0;
            // The key's numbers are marked, and the same parts are rejoined with blanks for the
            // heading.
            if (GanzeZahlLesen(teil, z) && imFeld(z)) marke[z] = 1;
            zahlen += (zahlen.empty() ? "" : " ") + teil;
            if (e == std::string::npos) break;
            a = e + 1;
        }
        p.clear();
        for (size_t d = 0; d < t.size(); ++d) {
            int32_t anzahl = 0;
            for (int32_t z : t[d].z)
                if (imFeld(z)) anzahl += marke[z];
            if (anzahl == k) p.push_back(static_cast<int32_t>(d));
        }
        runsDurchlaufen(p, [&](size_t anfang, size_t laenge) {
            if (laenge < static_cast<size_t>(mal)) return;
            ++gesamt;
            aus.push_back("--------------- Gewinnzahlzahl " + zahlen + " " + strich('-', 32) + "  ");
            runSchreiben(aus, t, 16, p, anfang, laenge);
        });
    }
    abschliessen(aus, 83, "  ", gesamt);
    return aus;
}

// Removes only neighbouring equal texts, so the input must be sorted for every duplicate to go. An
// empty input gives an empty result.
std::vector<std::string> RemoveDups(const std::vector<std::string>& a)
{
    std::vector<std::string> r;
    for (const std::string& s : a)
        if (r.empty() || s != r.back()) r.push_back(s);
    return r;
}

// The order is a blank line, List2 with a blank after it when present, List1, the tip, each ticked
// box with its value right-aligned to 16, and the closing rule with the font hint. Every line ends
// in CR LF, and the whole text is converted to Cp1252.
std::string FolgeziehungsberichtText(const Folgeziehungsbericht& b)
{
    std::string s;
    const auto zeile = [&s](const std::string& z) { s += z + "\r\n"; };
    zeile("");
    if (!b.List2.empty()) {
        for (const std::string& z : b.List2) zeile(z);
        zeile("");
    }
    for (const std::string& z : b.List1) zeile(z);
    zeile("");
    zeile(b.lblTipp);
    zeile("");
    // Each of the three boxes gets its own padding before the tab: 6, 5 and 2 blanks.
    static const size_t blanks[3] = {6, 5, 2};
    for (size_t k = 0; k < 3; ++k)
        if (b.gehakt[k]) zeile(b.kasten[k] + std::string(blanks[k], ' ') + "\t" + Rechtsbuendig(b.lblZ[k], 16));
    zeile("");
    zeile("");
    zeile(strich('-', 83));
    zeile("Falls die Tabellen nicht richtig dargestellt werden, wählen sie für die Ansicht ");
    zeile("eine nichtproportionale Schriftart (z.B. Courier New oder Courier)");
    return NachCp1252(s);
}
