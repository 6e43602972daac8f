/*
 * Counts how often each k-number subset of the draws repeats and turns those counts into sorted
 * result lines, a summary, detail blocks and window texts. Zerlegungssuche takes rank-ordered
 * groups from TeilmengenListe, tallies once and several times drawn, keeps the groups chosen by
 * Zerlegungsart and decodes each rank back into numbers. ZerlegungssucheText reaches the same
 * tallies by sorting comma-joined text keys. The detail functions read the numbers back out of a
 * result line with ZeilenZahlen and list the draws holding them, either by a bit test per draw or
 * by looking the rank up in one split that keeps its draws.
 */
#include "core/search/Zerlegungssuche.h"

#include <algorithm>
#include <cstdint>

#include "core/kit/Format.h"
#include "core/kit/Kombinatorik.h"
#include "core/kit/Sortieren.h"
#include "core/draws/Ziehungszeile.h"

namespace {
const std::string CRLF = "\r\n";

std::string zaehlwert(int k, int64_t n)
{
    // Pairs stay plain digits; every other size goes through Format's grouping pattern.
    return k == 2 ? std::to_string(n) : Format(n, "##,###,##0");
}

// The lines are ASCII digits, blanks, "-", ">" and small letters, so byte order is
// the order of the sorted list box.
void listenordnung(std::vector<std::string>& zeilen)
{
    std::sort(zeilen.begin(), zeilen.end());
}

// The sorted result lines of the groups (count, rank). Within one count the lines
// run by their numbers, which is rank order; the counts run by their text, which
// is numeric while they fit their width.
std::vector<std::string> ergebniszeilen(std::vector<Teilmenge>& gruppen, int k, int zaehlbreite)
{
    // grenze is 10^zaehlbreite, so width 2 gives 100. Counts up to 99 then fill their
    // right-aligned field, and a numeric sort gives the same order as a sorted list box.
    int64_t grenze = 1;
    for (int i = 0; i < zaehlbreite; ++i) grenze *= 10;
    const bool passen = std::all_of(gruppen.begin(), gruppen.end(), [&](const Teilmenge& t) { return t.Anzahl < grenze; });
    if (passen)
        std::sort(gruppen.begin(), gruppen.end(), [](const Teilmenge& a, const Teilmenge& b) {
            return a.Anzahl != b.Anzahl ? a.Anzahl < b.Anzahl : a.Rang < b.Rang;
        });
    std::vector<std::string> zeilen;
    zeilen.reserve(gruppen.size());
    int32_t z[6];
    for (const Teilmenge& t : gruppen) {
        AusPositionszahl(t.Rang, k, z);
        zeilen.push_back(Zerlegungszeile(t.Anzahl, z, k, zaehlbreite));
    }
    // When some count is wider than its field, the groups stay in rank order and the finished
    // lines are sorted as text instead, as the list box would sort them.
    if (!passen) listenordnung(zeilen);
    return zeilen;
}

void keineSechser(Zerlegungsergebnis& e, const Zerlegungsart& art)
{
    // The placeholder line is added only for sixes, outside `alle` mode, when the search was not
    // cancelled and found no repeated six.
    if (e.k == 6 && !art.alle && !e.Abgebrochen && e.Zeilen.empty()) e.Zeilen.push_back(KeineSechser);
}

bool halten(const Zwischenhalt& halt, int32_t ziehung)
{
    // With no callback the search never stops.
    return !halt || halt(ziehung);
}

// Sets bit n for each number n, using bits 1..49. For example, 3 and 17 set bits 3 and 17. Any
// number outside 1..49 returns 0, which callers read as no combination.
uint64_t kombimaske(const int32_t* zahlen, int k)
{
    uint64_t m = 0;
    for (int i = 0; i < k; ++i) {
        if (zahlen[i] < 1 || zahlen[i] > 49) return 0;
        m |= uint64_t{1} << zahlen[i];
    }
    return m;
}

uint64_t ziehungsmaske(const DrawHistory& h, int32_t d)
{
    int32_t z[6];
    h.Zahlen(d, z);
    uint64_t m = 0;
    // Numbers outside 1..49 are skipped, so the draw can still match on its other numbers.
    for (int32_t n : z)
        if (n >= 1 && n <= 49) m |= uint64_t{1} << n;
    return m;
}

std::string kopfzeile(const std::string& zeile, int k)
{
    // This strips the count and " mal -> " ahead of the numbers. With count width 2, " 3 mal -> "
    // is 10 characters long; for k = 6, " 3 mal->" is 8.
    const size_t ab = k == 6 ? 8 : 10;
    return "Kombination:" + (zeile.size() > ab ? zeile.substr(ab) : std::string());
}
}  // namespace

std::string KombiWort(int k)
{
    switch (k) {
    case 2: return "Zweier";
    case 3: return "Dreier";
    case 4: return "Vierer";
    case 5: return "Fünfer";
    case 6: return "Sechser";
    default: return "";
    }
}

std::string Kombinationsschluessel(const int32_t* zahlen, int k)
{
    std::string s;
    for (int i = 0; i < k; ++i) {
        if (i) s += ',';
        s += std::to_string(zahlen[i]);
    }
    return s;
}

std::string Zerlegungszeile(int64_t anzahl, const int32_t* zahlen, int k, int zaehlbreite)
{
    std::string s = Rechtsbuendig(anzahl, static_cast<size_t>(zaehlbreite));
    s += k == 6 ? " mal->" : " mal -> ";
    for (int i = 0; i < k; ++i) s += Rechtsbuendig(zahlen[i], 3);
    return s;
}

std::string Zusammenfassung(int k, int64_t nie, int64_t einmal, int64_t mehrfach)
{
    // The "possible" line is C(49, k), e.g. 18424 for triples.
    return "      " + KombiWort(k) + "kombinationen" + CRLF + std::string(32, '-') + CRLF +
           "  überhaupt mögliche: " + zaehlwert(k, Binom(49, k)) + CRLF +
           "   noch nie gezogene: " + zaehlwert(k, nie) + CRLF +
           "     einmal gezogene: " + zaehlwert(k, einmal) + CRLF +
           "   mehrfach gezogene: " + zaehlwert(k, mehrfach) + CRLF;
}

std::string LeereZusammenfassung()
{
    return "      Kombinationen" + CRLF + std::string(32, '-') + CRLF + "  überhaupt mögliche: -" + CRLF +
           "   noch nie gezogene: -" + CRLF + "     einmal gezogene: -" + CRLF + "   mehrfach gezogene: -" + CRLF;
}

std::string SuchzeitTextSekunden(double millisekunden)
{
    return "Suchzeit = " + ZahlText(Round(millisekunden / 1000.0, 2)) + " s";
}

Zerlegungsergebnis Zerlegungssuche(std::span<const Sechser> zeilen, int k, Zerlegungsart art, const Zwischenhalt& halt)
{
    Zerlegungsergebnis e;
    e.k = k;
    // A k outside 2..6 gives an empty result that still carries k.
    if (k < 2 || k > 6) return e;
    // The splitting itself takes microseconds; the stops per draw keep the cancel
    // point and the progress display of the draw list.
    for (size_t d = 1; d <= zeilen.size(); ++d)
        if (!halten(halt, static_cast<int32_t>(d))) {
            // A cancel here comes before any splitting, so all counts stay zero and there are no
            // lines.
            e.Abgebrochen = true;
            return e;
        }
    Teilmengenliste l = TeilmengenListe(zeilen, k);
    std::vector<Teilmenge> gruppen;
    for (const Teilmenge& t : l.Teilmengen) {
        if (!halten(halt, 0)) {
            e.Abgebrochen = true;
            break;
        }
        // Any count other than 1 is tallied as several times drawn.
        if (t.Anzahl == 1) ++e.Einmal;
        else ++e.Mehrfach;
        if (art.alle || t.Anzahl > 1) gruppen.push_back(t);
    }
    // After a cancel the never-drawn count is left at 0, because the groups seen so far are
    // incomplete.
    e.Nie = e.Abgebrochen ? 0 : l.Nie();
    e.Zeilen = ergebniszeilen(gruppen, k, art.zaehlbreite);
    keineSechser(e, art);
    return e;
}

Zerlegungsergebnis Zerlegungssuche(const DrawHistory& h, int k, Zerlegungsart art, const Zwischenhalt& halt)
{
    const std::vector<Sechser> zeilen = Ziehungszeilen(h);
    return Zerlegungssuche(zeilen, k, art, halt);
}

Zerlegungsergebnis ZerlegungssucheText(std::span<const Sechser> zeilen, int k, Zerlegungsart art)
{
    Zerlegungsergebnis e;
    e.k = k;
    if (k < 2 || k > 6) return e;
    // Each draw yields C(6, k) keys, e.g. 20 for k = 3. The key vector is sized rows × c and
    // filled through n.
    const int c = static_cast<int>(Binom(6, k));
    std::vector<std::string> schluessel(zeilen.size() * static_cast<size_t>(c));
    size_t n = 0;
    for (const Sechser& z : zeilen) {
        int32_t p[6], teil[6];
        // p starts at positions 1..k of the six; NaechsteKombination steps it until it returns
        // false.
        for (int t = 0; t < k; ++t) p[t] = t + 1;
        do {
            for (int t = 0; t < k; ++t) teil[t] = z[static_cast<size_t>(p[t] - 1)];
            schluessel[n++] = Kombinationsschluessel(teil, k);
        } while (NaechsteKombination(p, k, 6));
    }
    // Sorting brings equal keys together. The order is textual ("10,2" before "2,3"), which only
    // matters for grouping.
    QuickSortStr(schluessel, 0, static_cast<int32_t>(schluessel.size()) - 1);
    // Closes one run of equal keys. It tallies the run and, if the run qualifies, parses the key
    // back into numbers for its line.
    auto schliessen = [&](const std::string& s, int64_t laenge) {
        if (laenge == 1) ++e.Einmal;
        if (laenge > 1) ++e.Mehrfach;
        if (laenge > 1 || (art.alle && laenge == 1)) {
            int32_t teil[6] = {};
            size_t pos = 0;
            for (int t = 0; t < k; ++t) {
                // The key's own numbers, each up to its comma.
                teil[t] = GanzzahlAmAnfang(std::string_view(s).substr(pos));
                // On the last number find gives npos, and npos + 1 wraps to 0. That pos is never
                // read, because the loop ends.
                pos = s.find(',', pos) + 1;
            }
            e.Zeilen.push_back(Zerlegungszeile(laenge, teil, k, art.zaehlbreite));
        }
    };
    int64_t laenge = 0;
    // Run-length count over the sorted keys: for a, a, b, the run "a" of length 2 is closed at i =
    // 2, and "b" is closed after the loop.
    for (size_t i = 0; i < schluessel.size(); ++i) {
        if (i > 0 && schluessel[i] != schluessel[i - 1]) {
            schliessen(schluessel[i - 1], laenge);
            laenge = 0;
        }
        ++laenge;
    }
    if (laenge) schliessen(schluessel.back(), laenge);
    // Never drawn is what remains of C(49, k) after the distinct subsets seen.
    e.Nie = Binom(49, k) - e.Mehrfach - e.Einmal;
    // The lines are ordered by their text, as in the wide-count case of ergebniszeilen.
    listenordnung(e.Zeilen);
    keineSechser(e, art);
    return e;
}

// ---- Details ----

std::string Detailzeile(const DrawHistory& h, int32_t d, bool zusammen)
{
    // The list line of a draw with two blanks after the week instead of three.
    std::string s = Ziehungszeile(h, d);
    if (s.empty()) return s;
    // Removes the character at index 7, just after the seven-character "jjjj/ww".
    s.erase(7, 1);
    s += "   ";
    if (!zusammen) return s + h.DatumVon(d);
    // A draw beyond DatumZusammen gets no date.
    if (static_cast<size_t>(d) < h.DatumZusammen.size()) s += h.DatumZusammen[static_cast<size_t>(d)];
    return s;
}

std::string Strichlinie(bool zusammen)
{
    return std::string(zusammen ? 48 : 43, '-');
}

bool ZeilenZahlen(const std::string& zeile, int k, int32_t* zahlen)
{
    // The callers hold six places: a size beyond them writes none.
    if (k < 1 || k > 6) return false;
    // Zeroing first means a failed read always leaves zeros behind.
    for (int i = 0; i < k; ++i) zahlen[i] = 0;
    // Both " mal->" (k = 6) and " mal -> " contain "->", so the numbers follow it in either form.
    const size_t pfeil = zeile.find("->");
    if (pfeil == std::string::npos) return false;
    size_t pos = pfeil + 2;
    for (int i = 0; i < k; ++i) {
        // A number field is three characters wide.
        const auto n = NaechsteZahl(zeile, pos, 3);
        if (!n) {
            // A partly read line is reset, so callers never see half a combination.
            for (int j = 0; j < k; ++j) zahlen[j] = 0;
            return false;
        }
        zahlen[i] = *n;
    }
    return true;
}

std::vector<std::string> Detailblock(const DrawHistory& h, const std::string* zeile, int k, bool zusammen)
{
    std::vector<std::string> aus;
    if (zeile) aus.push_back(kopfzeile(*zeile, k));
    aus.push_back(Strichlinie(zusammen));
    int32_t zahlen[6];
    // A draw holds all k numbers exactly when the combination's bits survive the AND with the
    // draw's mask. A zero mask (a bad number) lists no draws.
    if (zeile && ZeilenZahlen(*zeile, k, zahlen))
        if (const uint64_t m = kombimaske(zahlen, k))
            for (int32_t d = 1, n = h.GehalteneZiehungen(); d <= n; ++d)
                if ((ziehungsmaske(h, d) & m) == m) aus.push_back(Detailzeile(h, d, zusammen));
    aus.push_back(Strichlinie(zusammen));
    return aus;
}

std::vector<std::string> DetaillisteEinzeln(const DrawHistory& h, const std::vector<std::string>& zeilen, int k,
                                            bool zusammen)
{
    std::vector<std::string> aus;
    for (const std::string& z : zeilen) {
        std::vector<std::string> b = Detailblock(h, &z, k, zusammen);
        aus.insert(aus.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    }
    return aus;
}

std::vector<std::string> Detailliste(const DrawHistory& h, const std::vector<std::string>& zeilen, int k, bool zusammen)
{
    std::vector<std::string> aus;
    if (k < 2 || k > 6) return aus;
    // One split of all draws gives every subset's draws at once, instead of a
    // pass over all draws per line.
    const Teilmengenliste l = TeilmengenListe(h, k, {.MitZiehungen = true});
    const std::string strich = Strichlinie(zusammen);
    // A draw stands in many blocks: its line is written once.
    std::vector<std::string> ziehungszeilen(static_cast<size_t>(std::max<int32_t>(h.AnzahlZiehungen, 0)) + 1);
    int32_t zahlen[6];
    for (const std::string& z : zeilen) {
        aus.push_back(kopfzeile(z, k));
        aus.push_back(strich);
        if (ZeilenZahlen(z, k, zahlen)) {
            // lower_bound needs Teilmengen sorted by Rang. A rank of 0 is treated as no
            // combination.
            const uint32_t rang = static_cast<uint32_t>(Positionszahl(zahlen, k));
            auto it = std::lower_bound(l.Teilmengen.begin(), l.Teilmengen.end(), rang,
                                       [](const Teilmenge& t, uint32_t r) { return t.Rang < r; });
            if (rang && it != l.Teilmengen.end() && it->Rang == rang)
                for (int32_t d : l.ZiehungenVon(static_cast<size_t>(it - l.Teilmengen.begin()))) {
                    std::string& zeile = ziehungszeilen[static_cast<size_t>(d)];
                    // An empty slot means the line has not been built yet.
                    if (zeile.empty()) zeile = Detailzeile(h, d, zusammen);
                    aus.push_back(zeile);
                }
        }
        aus.push_back(strich);
    }
    return aus;
}

// ---- Never-drawn triples ----

std::string NGDZeile(int32_t i, int32_t j, int32_t k)
{
    return "   " + MitNullen(i, 2) + " " + MitNullen(j, 2) + " " + MitNullen(k, 2);
}

std::vector<std::string> NieGezogeneDreier(const DrawHistory& h, const Zwischenhalt& halt, bool* abgebrochen)
{
    if (abgebrochen) *abgebrochen = false;
    // Ranks run from 1 for {1,2,3} in the same lexicographic order that NaechsteKombination steps
    // through, so `rang` indexes the table entry of the current triple.
    const Teilmengentabelle t = TeilmengenTabelle(h, 3);
    std::vector<std::string> aus;
    int32_t z[3] = {1, 2, 3};
    uint32_t rang = 1;
    do {
        // halt is asked every 1000 triples, first at rank 1000. A cancel discards all lines found
        // so far.
        if (rang % 1000 == 0 && !halten(halt, 0)) {
            if (abgebrochen) *abgebrochen = true;
            return {};
        }
        if (t.Anzahl[rang] == 0) aus.push_back(NGDZeile(z[0], z[1], z[2]));
        ++rang;
    } while (NaechsteKombination(z, 3));
    return aus;
}

// ---- Texts of the windows ----

std::string Wiederholungstitel(int k)
{
    return KombiWort(k) + "wiederholungen";
}

std::string Erfassungsstand(const DrawHistory& h)
{
    const int32_t n = h.AnzahlZiehungen;
    return "Erfassungstand der Ziehungen: " + Format(h.Jahr(n), "0000") + " / " + Format(h.Woche(n), "00");
}

std::string Ziehungsbereich(const DrawHistory& h)
{
    const int32_t n = h.AnzahlZiehungen;
    std::string s = std::to_string(n) + " Ziehungen";
    // With no draws only "0 Ziehungen" is returned, since there is no week range.
    if (n < 1) return s;
    return s + " von " + h.JahrWoche(1) + " bis " + h.JahrWoche(n);
}

std::string Listenclip(const std::string& titel, const std::vector<std::string>& zeilen, const std::string& letzteZeile)
{
    std::string s;
    // Without lines the title and spacing are left out, and only the last line remains.
    if (!zeilen.empty()) {
        s += titel + CRLF + CRLF;
        for (const std::string& z : zeilen) s += z + CRLF;
        s += CRLF + CRLF;
    }
    return s + letzteZeile;
}

std::string NieGezogenClip(const std::string& spielartentitel, const std::vector<std::string>& zeilen,
                           const std::string& anzahl, const std::string& ziehungen)
{
    // Nothing to copy when no triple is missing.
    if (zeilen.empty()) return {};
    return Listenclip("Nie gezogene Dreierkombinationen (" + spielartentitel + "):", zeilen,
                      "Anzahl der nie gezogenen Dreierkombinationen: " + anzahl + CRLF + CRLF + ziehungen);
}
