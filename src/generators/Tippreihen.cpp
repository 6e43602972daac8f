/*
 * Provides the text and number helpers behind the tip rows: the " Tip rrr:" line layout and its
 * reader, print steps and print lines, ranking lists built from the week, frequency and last-drawn
 * statistics, and the building of one tip row from rankings, bank numbers and random numbers. A
 * row is built from the rankings first and then filled with random numbers up to six in a shared
 * Gezogen array of flags indexed 1..49. An optional callback is called between steps so a caller
 * can keep its window responsive.
 */
#include "generators/Tippreihen.h"

#include <algorithm>
#include <utility>

#include "core/kit/Format.h"
#include "core/stats/Ausbleiben.h"
#include "core/stats/Haeufigkeit.h"

namespace {
std::string Blanks(size_t n) { return std::string(n, ' '); }

// A whole number from a few characters of a line, blanks around and between its
// digits; 0 when there is none.
int32_t ZahlAus(const std::string& t)
{
    return static_cast<int32_t>(Ganzzahlfeld(t, {.blanksInnen = true}).value_or(0));
}

// 49 lines "vvv nn" in ascending order of value, then number.
std::vector<std::string> Werteliste(const std::array<int32_t, 49>& werte)
{
    // Pairs sort by value first and by number on ties, so the last line holds the highest value.
    std::vector<std::pair<int32_t, int32_t>> p;
    for (int32_t n = 1; n <= 49; ++n) p.emplace_back(werte[static_cast<size_t>(n - 1)], n);
    std::sort(p.begin(), p.end());
    std::vector<std::string> z;
    for (const auto& [wert, n] : p) z.push_back(MitNullen(wert, 3) + " " + MitNullen(n, 2));
    return z;
}

// Numbers outside 1..49 read as unmarked, so callers must reject them separately, as
// TippreiheBauen does.
bool Markiert(const Gezogen& g, int32_t n) { return n >= 1 && n <= 49 && g[static_cast<size_t>(n)] != 0; }
}  // namespace

std::string Tippreihenzeile(int32_t r, const std::array<std::string, 6>& zahlen)
{
    // Layout for r = 7 and 4 8 15 30 38 43: " Tip   7:   4  8 15 30 38 43"; the k-th number's two
    // digits fall at positions 11 + 3k, which is where TippreihenzeileLesen reads them.
    std::string s = " Tip " + Rechtsbuendig(r, 3) + ":" + Rechtsbuendig(zahlen[0], 4);
    for (size_t k = 1; k < 6; ++k) s += Rechtsbuendig(zahlen[k], 3);
    return s;
}

std::string Tippreihenzeile(int32_t r, const std::array<int32_t, 6>& zahlen)
{
    std::array<std::string, 6> t;
    for (size_t k = 0; k < 6; ++k) t[k] = std::to_string(zahlen[k]);
    return Tippreihenzeile(r, t);
}

std::optional<std::array<int32_t, 6>> TippreihenzeileLesen(const std::string& zeile)
{
    // Lines not starting with " Tip" give nullopt; positions past the end of the line read as 0.
    if (zeile.compare(0, 4, " Tip") != 0) return std::nullopt;
    std::array<int32_t, 6> z{};
    for (size_t k = 0; k < 6; ++k) {
        const size_t p = 11 + 3 * k;
        z[k] = p < zeile.size() ? ZahlAus(zeile.substr(p, 2)) : 0;
    }
    return z;
}

std::string FesteTippreihe(Spielart spielart, int32_t r)
{
    if (IstMittwoch(spielart)) return Tippreihenzeile(r, std::array<int32_t, 6>{9, 19, 24, 26, 38, 47});
    return Tippreihenzeile(r, std::array<int32_t, 6>{4, 8, 15, 30, 38, 43});
}

std::string TippreihenText(const std::vector<std::string>& zeilen)
{
    std::string t;
    // Each line ends in CRLF, and a non-empty list gets two more blank lines; an empty list gives
    // an empty string.
    for (const auto& z : zeilen) t += z + "\r\n";
    if (!zeilen.empty()) t += "\r\n\r\n";
    return t;
}

std::vector<Druckschritt> TippsDruckschritte(const std::vector<std::string>& liste, int32_t proSeite)
{
    const std::string titel = "** Computer - Zufallstips **";
    std::vector<Druckschritt> d{{false, Blanks(25)}, {false, Blanks(2)}, {false, titel}};
    int32_t c = 1;
    for (size_t i = 0; i < liste.size(); ++i) {
        if (i == 0) {
            d.push_back({false, Blanks(26)});
            d.push_back({false, Blanks(26)});
        }
        d.push_back({false, liste[i]});
        if (c == proSeite) {
            d.push_back({true, Blanks(7)});
            d.push_back({false, titel});
            d.push_back({false, Blanks(7)});
            d.push_back({false, Blanks(29)});
            c = 0;
        }
        ++c;
    }
    return d;
}

std::string Reihentext(const std::vector<std::string>& eintraege)
{
    std::string s;
    for (const auto& e : eintraege) s += Rechtsbuendig(e, 4);
    return s;
}

std::vector<std::string> GeneratorDruckzeilen(const std::string& datum, const std::array<std::string, 6>& reihen)
{
    // Seven header lines, then each of the six rows with an empty line after it: 19 lines in all.
    std::vector<std::string> z{Blanks(25), "", "** Computer Zufalls-Tip's **" + Blanks(21) + datum, Blanks(26), "", "", ""};
    for (size_t i = 0; i < 6; ++i) {
        z.push_back("Tipreihe " + std::to_string(i + 1) + "  -> " + reihen[i]);
        z.push_back("");
    }
    return z;
}

std::vector<std::string> RanglisteSpielwoche(const DrawHistory& h, int32_t woche)
{
    const auto a = SpielwocheAuswerten(h, woche, OhneZZ);
    std::vector<std::string> z;
    // Reads liste2 from index 48 down to 20, 29 lines; if liste2 has 48 or fewer entries the first
    // test fails and the result is empty.
    for (size_t i = 48; i >= 20 && i < a.liste2.size(); --i) {
        const std::string& l = a.liste2[i];
        // Characters 1..2 of the source line, " *", then its last two characters right-aligned to
        // width 3.
        z.push_back(l.substr(1, 2) + " *" + Rechtsbuendig(l.substr(l.size() - 2), 3));
    }
    return z;
}

std::vector<std::string> RanglisteHaeufigkeit(const DrawHistory& h)
{
    const int32_t n = h.AnzahlZiehungen;
    // Counts over all stored draws, from the year of the first to the year of the last.
    return Werteliste(Haeufigkeit(h, OhneZZ, h.Jahr(1), h.Jahr(n), n).anzahl);
}

std::vector<std::string> RanglisteZuletzt(const DrawHistory& h)
{
    return Werteliste(WochenSeitLetztemZug(h, OhneZZ));
}

int Reihenwahl::Zufallszahlen() const
{
    // Each ranking choice that is set and each bank number above 0 takes one of the six places;
    // e.g. week ranking and last-drawn set with one bank number leaves 6 − 1 − 0 − 1 − 1 − 0 = 3
    // random numbers.
    return 6 - spielwoche - haeufigkeit - zuletzt - (bank1 > 0) - (bank2 > 0);
}

bool GleicheBankzahlen(const Reihenwahl& w)
{
    return w.bank1 > 0 && w.bank2 > 0 && w.bank1 == w.bank2;
}

std::optional<std::array<int32_t, 6>> TippreiheBauen(const Reihenwahl& w, int32_t r, const Ranglisten& l,
                                                     Zufallsfolge& quelle, const std::function<void()>& ereignisse)
{
    // Equal bank numbers or a rank below 1 give nullopt before anything is drawn.
    if (GleicheBankzahlen(w) || r < 1) return std::nullopt;
    auto ereignis = [&] {
        if (ereignisse) ereignisse();
    };
    Gezogen g{};
    // Bank numbers outside 1..49 set no flag.
    for (int32_t b : {w.bank1, w.bank2})
        if (b >= 1 && b <= 49) g[static_cast<size_t>(b)] = 1;
    // The week ranking is read downwards from line r - 1, the sorted ones upwards from
    // line count - r; the number of a line is its last three or two characters.
    if (w.spielwoche) {
        // The first line whose number is not yet taken is used; running past the end or meeting an
        // unusable number gives nullopt.
        for (size_t i = static_cast<size_t>(r - 1);; ++i) {
            if (i >= l.spielwoche.size()) return std::nullopt;
            const std::string& s = l.spielwoche[i];
            const int32_t n = ZahlAus(s.size() >= 3 ? s.substr(s.size() - 3) : s);
            if (!Markiert(g, n)) {
                if (n < 1 || n > 49) return std::nullopt;
                g[static_cast<size_t>(n)] = 1;
                break;
            }
        }
    }
    for (const auto* liste : {w.haeufigkeit ? &l.haeufigkeit : nullptr, w.zuletzt ? &l.zuletzt : nullptr}) {
        if (!liste) continue;
        for (int64_t i = static_cast<int64_t>(liste->size()) - r;; --i) {
            if (i < 0 || i >= static_cast<int64_t>(liste->size())) return std::nullopt;
            ereignis();
            const std::string& s = (*liste)[static_cast<size_t>(i)];
            const int32_t n = ZahlAus(s.size() >= 2 ? s.substr(s.size() - 2) : s);
            if (!Markiert(g, n)) {
                if (n < 1 || n > 49) return std::nullopt;
                g[static_cast<size_t>(n)] = 1;
                break;
            }
        }
    }
    // Draws the remaining places into the same flags, so bank and ranked numbers are not drawn
    // again.
    Zufallsziehung(w.Zufallszahlen(), g, quelle, ereignis);
    std::array<int32_t, 6> reihe{};
    size_t k = 0;
    for (int32_t n = 1; n <= 49; ++n) {
        ereignis();
        if (g[static_cast<size_t>(n)] != 0 && k < 6) reihe[k++] = n;
    }
    // A row is returned only when exactly six flags were set; a short row gives nullopt.
    if (k != 6) return std::nullopt;
    return reihe;
}

void TippfeldAnimation(Zufallsfolge& quelle, const std::function<void()>& leeren,
                       const std::function<void(int32_t)>& markieren, const std::function<void()>& ereignisse)
{
    Gezogen g{};
    // Each number is lit as soon as it is drawn.
    auto zeigen = [&](int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            // Drawing one number per call lets the callback run and the field light up between
            // single numbers.
            for (int32_t z : Zufallsziehung(1, g, quelle)) {
                if (ereignisse) ereignisse();
                markieren(z);
            }
        }
    };
    // Fifteen passes of clear, reset flags and ten numbers, then one final pass of six numbers, so
    // markieren is called up to 156 times.
    for (int durchgang = 0; durchgang < 15; ++durchgang) {
        if (ereignisse) ereignisse();
        leeren();
        g.fill(0);
        zeigen(10);
    }
    leeren();
    zeigen(6);  // the flags of the last pass stay set
}

std::string Vorschlagstitel(Spielart spielart)
{
    // The two Wednesday series get the same title, the first with a trailing blank.
    if (spielart == Spielart::MittwochA) return "MITTWOCHSLOTTO-TIPPREIHEN ";
    if (spielart == Spielart::MittwochB) return "MITTWOCHSLOTTO-TIPPREIHEN";
    return "SAMSTAGSLOTTO-TIPPREIHEN";
}

std::string Gespeichert(const DrawHistory& h)
{
    const int32_t n = h.AnzahlZiehungen;
    // E.g. the draw count followed by the year and week of the first and of the last stored draw.
    return std::to_string(n) + " Ziehungen, von: " + JahrWocheText(h.Jahr(1), h.Woche(1)) + " bis: " +
           JahrWocheText(h.Jahr(n), h.Woche(n)) + " gespeichert";
}
