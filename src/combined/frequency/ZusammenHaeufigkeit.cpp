/*
 * Counts the winning numbers over merged sort lines, optionally adds the fixed "7 aus 38" totals,
 * and prepares the bar chart. HaeufigkeitSortierliste supplies the lines, and berechnung counts
 * them as a Haeufigkeitswahl asks and marks the extremes. DiagrammtabelleNachZahl turns the counts
 * into the chart table, which tabelle_sortieren orders by either column. Balkenlaengen scales any
 * value list to bar widths.
 */
#include "combined/frequency/ZusammenHaeufigkeit.h"

#include <algorithm>

#include "core/kit/Format.h"
#include "core/kit/Sortieren.h"
#include "core/draws/Sortierliste.h"

// Index k holds the count for number k + 1, as berechnung adds them.
const std::array<int32_t, 38> Zaehlung7aus38 = {41, 39, 42, 41, 44, 57, 41, 41, 33, 44, 34, 45, 38,
                                                30, 42, 54, 44, 38, 39, 38, 39, 39, 27, 42, 44, 44,
                                                35, 34, 36, 41, 35, 45, 40, 23, 39, 44, 34, 32};
const std::array<int32_t, 38> Zaehlung7aus38mitZZ = {45, 43, 53, 46, 50, 63, 51, 46, 38, 51, 39, 54, 42,
                                                     32, 46, 60, 49, 44, 43, 43, 45, 46, 33, 48, 49, 48,
                                                     37, 39, 41, 47, 44, 54, 44, 25, 46, 52, 40, 36};

namespace {
// The Wednesday A draws 1..757 were drawn before 06.12.2000.
constexpr int32_t ErsteMittwochsziehungAb2000 = 758;
const std::string Anzahltext = "Anzahl der ausgewerteten Ziehungen: ";
}  // namespace

std::vector<std::string> HaeufigkeitSortierliste(const DrawHistory& h, bool nurAb2000)
{
    // Only Wednesday A draws are left out, also when its block is shorter than 757.
    const int32_t s = h.Blockgroesse[Serienblock(Spielart::Samstag)];
    // Keys in (s, ende] are dropped. With s = 3000 and a Wednesday A block of 2000, draws
    // 3001..3757 go; with a block of 500, only 3001..3500.
    const int32_t ende =
        s + std::min(ErsteMittwochsziehungAb2000 - 1, h.Blockgroesse[Serienblock(Spielart::MittwochA)]);
    // The predicate returns true for a draw to keep, so without nurAb2000 every draw stays.
    return Sortierliste(h, Sortierlayout::OhneKennung, [&](int32_t k) { return !(nurAb2000 && s < k && k <= ende); });
}

Haeufigkeitsergebnis berechnung(const std::vector<std::string>& lstSort, const Haeufigkeitswahl& w)
{
    Haeufigkeitsergebnis r;
    const std::vector<std::string> keine;
    // With no series ticked the count runs over an empty list, so only the "7 aus 38" table can
    // contribute.
    const std::vector<std::string>& zeilen = w.serie ? lstSort : keine;
    const int32_t L = static_cast<int32_t>(zeilen.size());
    // With neither lines nor "7 aus 38" there is nothing to count; the result is flagged and the
    // label reads 0.
    if (L == 0 && !w.siebenAus38) {
        r.abgebrochen = true;
        r.lblAnz = Anzahltext + "0";
        return r;
    }
    const int32_t n = GanzzahlAmAnfang(w.anzahlText);
    // Fewer lines than asked for: all of them count.
    const int32_t f = w.nurLetzte ? std::max(L - n, 0) : 0;
    if (L >= 1) {
        // The caption spans the first counted line to the last line.
        r.rahmen = "Auswertung von: " + SortierzeileLesen(zeilen[static_cast<size_t>(f)], Sortierlayout::OhneKennung).datum +
                   " bis " + SortierzeileLesen(zeilen.back(), Sortierlayout::OhneKennung).datum;
        for (int32_t i = f; i < L; ++i) {
            const Sortierziehung d = SortierzeileLesen(zeilen[static_cast<size_t>(i)], Sortierlayout::OhneKennung);
            for (int32_t z : d.z)
                if (z >= 1 && z <= 49) ++r.anzahl[static_cast<size_t>(z)];
            // The Zusatzzahl is added only when ticked and within 1..49.
            if (w.zusatzzahl && d.zz > 0 && d.zz <= 49) ++r.anzahl[static_cast<size_t>(d.zz)];
        }
        // The label shows all L lines; the latest-N mode overwrites it below.
        r.lblAnz = Anzahltext + std::to_string(L);
    }
    if (L == 0 && w.siebenAus38) r.rahmen = "Auswertung von: Mi, 28.04.1982 bis 28.05.1986 (7aus38)";
    // Without Saturday the caption starts at the "7 aus 38" period. With Saturday ticked, the
    // caption from the counted lines stays.
    if (w.siebenAus38 && !w.samstag && L >= 1)
        r.rahmen = "Auswertung von: Mi, 28.04.1982 (7aus38) bis " +
                   SortierzeileLesen(zeilen.back(), Sortierlayout::OhneKennung).datum;
    if (w.siebenAus38) {
        const auto& t = w.zusatzzahl ? Zaehlung7aus38mitZZ : Zaehlung7aus38;
        for (size_t k = 0; k < t.size(); ++k) r.anzahl[k + 1] += t[k];
        // The 214 "7 aus 38" draws are added to the line count.
        r.lblAnz = Anzahltext + std::to_string(L + Ziehungen7aus38);
    }
    // In latest-N mode this replaces any earlier label, including the "7 aus 38" total: it shows
    // the typed text when n ≤ L, and otherwise L - f, which is then L.
    if (w.nurLetzte) r.lblAnz = Anzahltext + (n <= L ? w.anzahlText : std::to_string(L - f));

    for (size_t k = 1; k <= 49; ++k) r.groesste = std::max(r.groesste, r.anzahl[k]);
    for (size_t k = 1; k <= 49; ++k) r.kleinste = std::min(r.kleinste, r.anzahl[k]);
    for (size_t k = 1; k <= 49; ++k) {
        // When all 49 counts are equal, every cell is cyan and none is red.
        r.cyan[k] = r.anzahl[k] == r.kleinste;
        r.rot[k] = r.anzahl[k] == r.groesste && !r.cyan[k];
    }
    return r;
}

Diagrammtabelle DiagrammtabelleNachZahl(const std::array<int32_t, 50>& anzahl)
{
    Diagrammtabelle t{};
    // Row k becomes {k, count}; row 0 stays {0, 0}.
    for (int32_t k = 1; k <= 49; ++k) t[static_cast<size_t>(k)] = {k, anzahl[static_cast<size_t>(k)]};
    return t;
}

namespace {
// A chart row compared by one of its two columns, for the old quicksort.
struct Tabellenzeile {
    std::array<int32_t, 2> wert;
    // The column (0 number, 1 count) that operator< compares.
    int16_t spalte;
    bool operator<(const Tabellenzeile& o) const { return wert[static_cast<size_t>(spalte)] < o.wert[static_cast<size_t>(spalte)]; }
};
}  // namespace

void tabelle_sortieren(Diagrammtabelle& t, int16_t c, int32_t first, int32_t last)
{
    // Any column other than 0 or 1 leaves the table unchanged.
    if (c < 0 || c > 1) return;
    std::vector<Tabellenzeile> z(t.size());
    for (size_t i = 0; i < t.size(); ++i) z[i] = {t[i], c};
    // Rows keep their numbers 1..49 so that the pivot is the same middle row.
    QuickSort(z, std::max(first, 1), std::min(last, 49));
    for (size_t i = 0; i < t.size(); ++i) t[i] = z[i].wert;
}

std::vector<double> Balkenlaengen(const std::vector<int32_t>& werte, double breite, bool zoom)
{
    std::vector<double> l(werte.size(), 0.0);
    if (werte.empty()) return l;
    const int32_t kleinste = *std::min_element(werte.begin(), werte.end());
    std::vector<int32_t> v = werte;
    if (zoom)
        for (int32_t& x : v) x = x - kleinste + 1;
    const int32_t groesste = *std::max_element(v.begin(), v.end());
    // When the largest value is 0 or less, all lengths stay 0.
    if (groesste <= 0) return l;
    const double s = 0.98 * breite / groesste;
    // s is width per unit: for 11 at breite 500, 11 * 0.98 * 500 / 11 = 490 pixels. Negative
    // values get length 0.
    for (size_t i = 0; i < v.size(); ++i) l[i] = std::max(v[i], 0) * s;
    return l;
}
