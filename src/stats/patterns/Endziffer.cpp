/*
 * Classifies each draw by how the last digits of its six winning numbers repeat, and builds
 * filters, list lines and an overview table on that. Endzifferzaehlung counts the last digits of
 * one draw, Konstellationszahl folds the counts into one number, and the ten entries of
 * Endzifferkonstellationen map that number to an option. EndzifferFilter and
 * EndzifferUebersichtZaehlen walk draws 1..GehalteneZiehungen() with that chain, and the text
 * functions give shares against h.AnzahlZiehungen.
 */
#include "stats/patterns/Endziffer.h"

#include <algorithm>
#include <cstdlib>

#include "core/kit/Format.h"
#include "stats/patterns/Muster.h"

int32_t Endziffer(int32_t z)
{
    // C++ division truncates toward zero, so -23 % 10 is -3; the sign is dropped below, giving 3.
    const int32_t r = z % 10;  // negative for a negative z
    return r < 0 ? -r : r;
}

// Each zahl is the Konstellationszahl of its caption: "4 verschiedene, 2 gleiche" has the sorted
// counts 1, 1, 1, 1, 2 and so 11112. The option index k of the filters is the position in this
// table.
const std::array<Endzifferkonstellation, 10> Endzifferkonstellationen = {{
    {"6 verschiedene Endziffern", 111111, "                    2.887.500  20,649%"},
    {"4 verschiedene, 2 gleiche", 11112, "                    6.930.000  49,557%"},
    {"3 verschiedene, 3 gleiche", 1113, "                      924.000   6,608%"},
    {"2 verschiedene, 2 x 2 gleiche", 1122, "                    2.772.000  19,823%"},
    {"2 verschiedene, 4 gleiche", 114, "                       39.600   0,283%"},
    {"1 x 3 gleiche, 1 x 2 gleiche, 1 x 1", 123, "                      316.800   2,265%"},
    {"1 x 5 gleiche und 1 x 1 Ziffer", 15, "                          396   0,003%"},
    {"3 x 2 gleiche Ziffern", 222, "                      105.600   0,755%"},
    {"1 x 2 und 1 x 4 gleiche Ziffern", 24, "                        3.960   0,028%"},
    {"2 x 3 gleiche Ziffern", 33, "                        3.960   0,028%"},
}};

const char* const EndzifferKeinTreffer = "      *** Noch nicht aufgetreten ***";

Endzifferzahlen Endzifferzaehlung(const DrawHistory& h, int32_t i)
{
    Endzifferzahlen a{};
    for (int k = 1; k <= 6; ++k) {
        const int32_t z = h.Zahl(i, k);
        // Numbers outside 1..49 are skipped, so the counts of such a draw add up to less than six
        // and match no option.
        if (muster::ZahlImFeld(z)) ++a[static_cast<size_t>(Endziffer(z))];
    }
    return a;
}

int32_t Konstellationszahl(const Endzifferzahlen& a)
{
    Endzifferzahlen s = a;
    // Six numbers give at most six non-zero counts, so at least four of the ten are zero and
    // sorted positions 0..3 hold zeros; starting at 3 only adds a leading zero. Example: digit 1
    // three times, digit 2 twice, digit 5 once sorts to 0,0,0,0,0,0,0,1,2,3 and reads 123.
    std::sort(s.begin(), s.end());
    int32_t v = 0;
    for (size_t k = 3; k < 10; ++k) v = v * 10 + s[k];
    return v;
}

std::vector<int32_t> EndzifferFilter(const DrawHistory& h, int k)
{
    std::vector<int32_t> r;
    // An option index outside 0..9 yields an empty list.
    if (k < 0 || k > 9) return r;
    const int32_t ziel = Endzifferkonstellationen[static_cast<size_t>(k)].zahl;
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        if (Konstellationszahl(Endzifferzaehlung(h, i)) == ziel) r.push_back(i);
    }
    return r;
}

std::array<int32_t, 10> EndzifferUebersichtZaehlen(const DrawHistory& h)
{
    std::array<int32_t, 10> r{};
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        const int32_t z = Konstellationszahl(Endzifferzaehlung(h, i));
        // A number matching none of the ten entries, as from a draw with numbers outside 1..49, is
        // counted nowhere.
        for (size_t k = 0; k < 10; ++k)
            if (Endzifferkonstellationen[k].zahl == z) ++r[k];
    }
    return r;
}

namespace {
std::string ziffer(int32_t v)
{
    // A count of zero is shown as "-" in the list columns.
    return v == 0 ? std::string("-") : std::to_string(v);
}
}  // namespace

std::string Endzifferzeile(const DrawHistory& h, int32_t i)
{
    const Endzifferzahlen a = Endzifferzaehlung(h, i);
    std::string s = muster::ZiehungszeileMitDatum(h, i) + "    |";
    for (size_t d = 0; d < 10; ++d) s += ziffer(a[d]) + "|";
    s += "    |";
    // For mal 1..5 the column tells how many digits occur exactly mal times; five columns suffice
    // because in 1..49 no last digit ends more than five numbers. The example |2|-|-|1|-| is two
    // digits once and one digit four times.
    for (int32_t mal = 1; mal <= 5; ++mal) s += ziffer(static_cast<int32_t>(std::count(a.begin(), a.end(), mal))) + "|";
    return s;
}

std::string EndzifferKopfzeile()
{
    return "JJJJ/SW   Z1 Z2 Z3 Z4 Z5 Z6    Datum            |0|1|2|3|4|5|6|7|8|9|    |E|Z|D|V|F|";
}

std::string EndzifferBeispiel()
{
    return " Beispiel:\r\n  |E|Z|D|V|F|\r\n  |2|-|-|1|-|\r\n In der Ziehung sind:\r\n 2 verschiedene End-\r\n"
           "   ziffern und\r\n 1 mal 4 gleiche\r\n   Endziffern";
}

std::string EndzifferWort(int32_t n)
{
    return n == 1 ? "Ziehung " : "Ziehungen";
}

std::string EndzifferAnteil(int32_t n, int32_t anzahl)
{
    // With no draws loaded the share is 0 instead of a division by zero.
    if (anzahl <= 0) return Format(0.0, "##0.000");
    // The divisor is single precision, as the share has always been computed.
    const float teiler = static_cast<float>(anzahl) / 100.0f;
    // Example: n = 20 of anzahl = 4000 gives the divisor 40 and the share 0.5, written with three
    // decimals.
    return Format(static_cast<double>(n) / static_cast<double>(teiler), "##0.000");
}

std::string EndzifferZaehlzeile(int32_t n, int32_t anzahl)
{
    return " " + std::to_string(n) + " " + EndzifferWort(n) + " (" + EndzifferAnteil(n, anzahl) + "%) von " +
           std::to_string(anzahl);
}

std::string EndzifferUebersichtszeile(int k, int32_t n, int32_t anzahl)
{
    // k must be 0..9; it indexes the table directly.
    const Endzifferkonstellation& e = Endzifferkonstellationen[static_cast<size_t>(k)];
    // The word is padded to nine characters, so that a row with one draw keeps its columns.
    return " " + Linksbuendig(std::string(e.beschriftung) + ":", 39) + " " + Rechtsbuendig(n, 5) +
           " " + Linksbuendig(EndzifferWort(n), 9) + " " + Rechtsbuendig(EndzifferAnteil(n, anzahl), 7) + "%" +
           e.moeglicheFaelle;
}

std::vector<std::string> EndzifferUebersichtKopf()
{
    return {std::string(122, '-'),
            " Endzifferkonstellation            Ziehungen mit dieser Konstellation          überhaupt mögliche Fälle",
            std::string(122, '-')};
}

std::vector<std::string> EndzifferUebersichtFuss(int32_t anzahl)
{
    return {std::string(123, '-'),
            std::string(41, ' ') + Rechtsbuendig(anzahl, 5) +
                " Ziehungen 100,000%                   13.983.816 100,000%          ",
            std::string(123, '-')};
}

std::vector<std::string> EndzifferUebersicht(const DrawHistory& h)
{
    std::vector<std::string> z = EndzifferUebersichtKopf();
    const std::array<int32_t, 10> n = EndzifferUebersichtZaehlen(h);
    for (int k = 0; k < 10; ++k) z.push_back(EndzifferUebersichtszeile(k, n[static_cast<size_t>(k)], h.AnzahlZiehungen));
    for (auto& f : EndzifferUebersichtFuss(h.AnzahlZiehungen)) z.push_back(f);
    return z;
}

std::string EndzifferTitel(Spielart spielart)
{
    switch (spielart) {
    case Spielart::MittwochA: return "Zeilen / Endziffer Filter  - Mittwochslotto ";
    case Spielart::MittwochB: return "Zeilen / Endziffer Filter - Mittwochslotto (B)";
    // Every series other than the two Wednesday ones gets the Saturday caption.
    default: return "Endziffer Filter - Samstagslotto";
    }
}

std::string EndzifferSerienText(Spielart spielart, int32_t anzahl)
{
    const char* s = spielart == Spielart::MittwochA ? "Mittwochslotto, Anzahl der Ziehungen: "
                    : spielart == Spielart::MittwochB ? "Mittwochslotto(B), Anzahl der Ziehungen: "
                                    : "Samstagslotto, Anzahl der Ziehungen: ";
    return s + std::to_string(anzahl);
}
