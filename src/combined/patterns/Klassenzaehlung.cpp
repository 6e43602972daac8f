/*
 * Sorts every loaded draw into one of seven classes by how many of its six numbers fall in a set.
 * The set is one of four kinds: low numbers 1..24, primes, even numbers or the edge of the 7*7
 * ticket field. KlassenZaehlen counts the draws per class and collects the list lines of one
 * chosen class. Klassentabelle turns the counts into the text rows with percentages.
 */
#include "combined/patterns/Klassenzaehlung.h"

#include "core/kit/Format.h"
#include "core/draws/Ziehungszeile.h"

namespace {
// Sets bit z for each number; 64 bits cover 1..49, so bit 0 stays unused.
constexpr uint64_t Bits(std::initializer_list<int> zahlen)
{
    uint64_t m = 0;
    for (int z : zahlen) m |= uint64_t{1} << z;
    return m;
}
constexpr uint64_t Primzahlen = Bits({2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47});
// The outer ring of the 7*7 field: rows 1..7 and 43..49 plus columns 1 and 7 of the rows in
// between, 24 numbers.
constexpr uint64_t Randzahlen =
    Bits({1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 21, 22, 28, 29, 35, 36, 42, 43, 44, 45, 46, 47, 48, 49});
}  // namespace

bool InKlassenmenge(Klassenart art, int32_t z)
{
    // Numbers outside 1..49 are never in any set, so a broken draw only lowers the count.
    if (z < 1 || z > 49) return false;
    switch (art) {
    case Klassenart::HochTief: return z <= 24;
    case Klassenart::Prim: return (Primzahlen >> z) & 1;
    case Klassenart::GeradeUngerade: return z % 2 == 0;
    case Klassenart::Rand: return (Randzahlen >> z) & 1;
    }
    return false;
}

int KlasseVon(const DrawHistory& h, Klassenart art, int32_t k)
{
    int c = 0;
    for (int i = 1; i <= 6; ++i)
        if (InKlassenmenge(art, h.Zahl(k, i))) ++c;
    return c;
}

std::string KlassenZiehungszeile(const DrawHistory& h, int32_t k)
{
    const auto i = static_cast<size_t>(k);
    // The date of the combined load wins when present and not empty; otherwise the date comes from
    // DatumVon.
    const std::string datum = i < h.DatumZusammen.size() && !h.DatumZusammen[i].empty() ? h.DatumZusammen[i] : h.DatumVon(k);
    return Ziehungszeile(h, k) + "  " + datum;
}

Klassenergebnis KlassenZaehlen(const DrawHistory& h, Klassenart art, int option)
{
    Klassenergebnis r;
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t k = 1; k <= n; ++k) {
        // Inverts the count so option order runs from "all six in the set" down: a draw with two
        // primes counts at index 4, "Zwei Primzahlen".
        const int i = 6 - KlasseVon(h, art, k);
        ++r.anzahl[static_cast<size_t>(i)];
        // An option of -1 matches no index, so only the counts are filled.
        if (i == option) r.zeilen.push_back(KlassenZiehungszeile(h, k));
    }
    return r;
}

std::vector<std::string> Klassentabelle(Klassenart art, const std::array<int32_t, 7>& anzahl, int32_t gesamt)
{
    std::vector<std::string> t;
    const bool prim = art == Klassenart::Prim;
    switch (art) {
    case Klassenart::HochTief: t = {" davon Tief : Hoch      %", std::string(29, '-')}; break;
    case Klassenart::Prim: t = {" davon Ziehungen mit:  ", std::string(31, '-')}; break;
    case Klassenart::GeradeUngerade: t = {" davon    G : U         %", std::string(28, '-')}; break;
    case Klassenart::Rand: t = {" davon Rand : Innen     %", std::string(32, '-')}; break;
    }
    for (int i = 0; i < 7; ++i) {
        // Row i shows class c = 6 - i as the ratio c:(6-c), matching the index order of
        // KlassenZaehlen.
        const int c = 6 - i;
        const int32_t n = anzahl[static_cast<size_t>(i)];
        // With no draws loaded there is no share to form: every class shows 0.
        const double p = gesamt > 0 ? static_cast<double>(n * 100) / gesamt : 0.0;
        const std::string prozent = Format(p, "0.000");
        // Primes show one count per row; the other kinds show an in-set : out-of-set ratio.
        if (prim) {
            t.push_back("  " + std::to_string(c) + " PrimZ." + Rechtsbuendig(n, 6) +
                        Rechtsbuendig(prozent, 8) + " %");
        } else {
            t.push_back(Rechtsbuendig(n, 6) + "     " + std::to_string(c) + ":" +
                        std::to_string(6 - c) + "   " + Rechtsbuendig(prozent, 6) + " %");
        }
    }
    return t;
}

std::string KlassenUeberschrift(int32_t zeilen, const std::string& option)
{
    return " " + std::to_string(zeilen) + " Ziehungen [" + option + "]";
}
