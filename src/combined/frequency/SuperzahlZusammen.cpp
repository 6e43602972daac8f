/*
 * Counts how often each Superzahl was drawn over the Saturday, Wednesday A and Wednesday B
 * histories, and builds the report and last-drawn lines. SuperzahlAuswerten runs the local
 * auswerten once for each series it is given. Every run adds into the shared haeufigkeit array.
 * The Saturday and Wednesday A runs also append date-keyed entries to one shared temp list, while
 * Wednesday B is only counted. When both Saturday and Wednesday A are present, temp is sorted into
 * one merged order to find how many merged draws ago each Superzahl last appeared. The report then
 * lists the ten counts with their maximum and minimum marks, the per-series lines and the totals.
 */
#include "combined/frequency/SuperzahlZusammen.h"

#include <algorithm>

#include "core/kit/Format.h"
#include "core/draws/Sortierliste.h"
#include "core/kit/Textordnung.h"

namespace {
// Only the draws since April 2013 go into the merged list of both series.
constexpr int32_t SamstagInListeAb = 3001;
constexpr int32_t MittwochInListeAb = 1401;
// The first Wednesday A draw counted when mittwochNurAb2000 is set; the series line then reads
// "Ziehungen ab 06.12.2000".
constexpr int32_t MittwochAb2000 = 758;

// What one series contributes.
struct Serienlauf {
    // gesamt is the history's AnzahlZiehungen. ausgewertet counts every draw the loop visits,
    // including those whose Superzahl lies outside 0..9.
    int32_t gesamt = 0, ausgewertet = 0;
    // Per Superzahl: AnzahlZiehungen minus the index of the latest draw with it. This is filled
    // only when listeAb > 0.
    std::array<int32_t, 10> wochen{};
    // The ten SZZuletztzeile lines in Superzahl order, filled only when listeAb > 0.
    std::vector<std::string> zuletzt;
};

// Counts series `h` from draw `erste` on into `haeufigkeit`; with `listeAb` > 0 it
// also writes the last-drawn lines and adds the draws from `listeAb` on to `temp`.
Serienlauf auswerten(const DrawHistory& h, int32_t erste, int32_t listeAb, std::array<int32_t, 10>& haeufigkeit,
                     std::vector<std::string>& temp)
{
    Serienlauf s;
    s.gesamt = h.AnzahlZiehungen;
    std::array<int32_t, 10> zuletzt{};
    const int32_t n = h.GehalteneZiehungen();
    // Starting at max(erste, 1) means index 0 is never read; with erste 758 the draws 758..n are
    // visited.
    for (int32_t i = std::max(erste, 1); i <= n; ++i) {
        // This is incremented before the range check, so a draw without a valid Superzahl still
        // counts as evaluated but adds no frequency.
        ++s.ausgewertet;
        const int32_t sz = h.SZ[static_cast<size_t>(i)];
        if (sz < 0 || sz > 9) continue;
        ++haeufigkeit[static_cast<size_t>(sz)];
        // Indices rise, so the last write leaves the latest draw holding each Superzahl.
        zuletzt[static_cast<size_t>(sz)] = i;
        if (listeAb > 0 && i >= listeAb) {
            // A draw beyond the Datum vector gets an empty date text. An entry whose key comes out
            // empty is not added to temp.
            const std::string datum = static_cast<size_t>(i) < h.Datum.size() ? h.Datum[static_cast<size_t>(i)] : "";
            const std::string schluessel = Datumsschluessel(datum);
            // The "key|sz" form is what the merge sort orders by and what the parse after the '|'
            // reads back.
            if (!schluessel.empty()) temp.push_back(schluessel + "|" + std::to_string(sz));
        }
    }
    if (listeAb > 0)
        for (int k = 0; k <= 9; ++k) {
            const int32_t j = zuletzt[static_cast<size_t>(k)];
            // With 100 draws and Superzahl k last at draw 97 this gives 3; a Superzahl never drawn
            // keeps j = 0 and gets all 100.
            s.wochen[static_cast<size_t>(k)] = h.AnzahlZiehungen - j;
            // The date is taken only for a real draw index inside Datum.
            const std::string datum = j > 0 && static_cast<size_t>(j) < h.Datum.size() ? h.Datum[static_cast<size_t>(j)] : "";
            s.zuletzt.push_back(SZZuletztzeile(k, s.wochen[static_cast<size_t>(k)], datum));
        }
    return s;
}
}  // namespace

std::string SZZuletztzeile(int k, int32_t wochen, const std::string& datum)
{
    // " Woche, " and " Wochen," are both eight characters, so the date column lines up either way.
    return "Superzahl: " + std::to_string(k) + " vor " + Rechtsbuendig(wochen, 3) +
           (wochen == 1 ? " Woche, " : " Wochen,") + datum;
}

std::string SZZusammenzeile(int k, int32_t wochen, int32_t ziehungen)
{
    // A negative ziehungen (no merged entry found) prints three blanks where the count would
    // stand.
    return "Superzahl: " + std::to_string(k) + " vor " + Rechtsbuendig(wochen, 3) +
           (wochen == 1 ? " Woche, " : " Wochen,") + (ziehungen < 0 ? std::string("   ") : Rechtsbuendig(ziehungen, 3)) +
           (ziehungen == 1 ? " Ziehung" : " Ziehungen");
}

std::string SZAuswahlteil(const std::string& zeile)
{
    // Both line builders put "Superzahl: k vor " (17 characters) first, so characters 17..26 are
    // the weeks field plus the word after it, e.g. "  3 Wochen".
    return zeile.size() > 17 ? zeile.substr(17, 10) : std::string();
}

SZErgebnis SuperzahlAuswerten(const SZSerien& serien)
{
    SZErgebnis r;
    std::vector<std::string> temp;
    // This separator is written above and below the series lines.
    const std::string strich(111, '-');
    std::vector<std::string> serienzeilen;
    // summeN adds each included series' gesamt, and summeN2 adds its ausgewertet.
    int32_t summeN = 0, summeN2 = 0;
    Serienlauf sa, mi;
    if (serien.samstag) {
        sa = auswerten(*serien.samstag, ErsteSuperzahlZiehungSamstag, SamstagInListeAb, r.haeufigkeit, temp);
        r.samstag = sa.zuletzt;
        serienzeilen.push_back(" " + Rechtsbuendig(sa.gesamt, 5) + " Samstagsziehungen , davon   " +
                               Rechtsbuendig(sa.ausgewertet, 4) + " Ziehungen mit Superzahl");
        summeN += sa.gesamt;
        summeN2 += sa.ausgewertet;
    }
    if (serien.mittwochA) {
        const int32_t erste = serien.mittwochNurAb2000 ? MittwochAb2000 : ErsteSuperzahlZiehungMittwoch;
        mi = auswerten(*serien.mittwochA, erste, MittwochInListeAb, r.haeufigkeit, temp);
        r.mittwoch = mi.zuletzt;
        serienzeilen.push_back(" " + Rechtsbuendig(mi.gesamt, 5) + " Mittwochsziehungen, davon   " +
                               Rechtsbuendig(mi.ausgewertet, 4) + " Ziehungen mit Superzahl (" +
                               (serien.mittwochNurAb2000 ? "Ziehungen ab 06.12.2000" : "alle") + ")");
        summeN += mi.gesamt;
        summeN2 += mi.ausgewertet;
    }
    if (serien.samstag && serien.mittwochA) {
        // The date keys put the entries of both series into one chronological order; the stable
        // sort keeps equal keys in insertion order, Saturday first.
        std::stable_sort(temp.begin(), temp.end(),
                         [](const std::string& a, const std::string& b) { return ListBoxOrdnung(a, b) < 0; });
        std::array<int32_t, 10> d;
        // -1 marks a Superzahl not found in temp, which SZZusammenzeile turns into blanks.
        d.fill(-1);
        const int32_t letzte = static_cast<int32_t>(temp.size()) - 1;
        // Walking back from the newest entry means the first hit for each k is its latest; with
        // 500 entries and the latest k at 496, d[k] = 499 - 496 = 3.
        for (int32_t j = letzte; j >= 0; --j) {
            const std::string& z = temp[static_cast<size_t>(j)];
            const int32_t k = GanzzahlAmAnfang(std::string_view(z).substr(z.find('|') + 1));
            if (k >= 0 && k <= 9 && d[static_cast<size_t>(k)] < 0) d[static_cast<size_t>(k)] = letzte - j;
        }
        for (size_t k = 0; k <= 9; ++k) {
            // Takes the smaller week count, i.e. the more recent of the two series, each counted
            // in its own draws.
            const int32_t w = sa.wochen[k] > mi.wochen[k] ? mi.wochen[k] : sa.wochen[k];
            r.zusammen.push_back(SZZusammenzeile(static_cast<int>(k), w, d[k]));
        }
    }
    if (serien.mittwochB) {
        // listeAb 0 only counts Wednesday B and leaves temp untouched, so this can come after the
        // merge.
        Serienlauf b = auswerten(*serien.mittwochB, ErsteSuperzahlZiehungMittwoch, 0, r.haeufigkeit, temp);
        serienzeilen.push_back(" " + Rechtsbuendig(b.gesamt, 5) + " Mittwochsz.(B)    , davon   " +
                               Rechtsbuendig(b.ausgewertet, 4) + " Ziehungen mit Superzahl");
        summeN += b.gesamt;
        summeN2 += b.ausgewertet;
    }

    // The starting values -1 and 1000000 let the first count set both limits.
    for (int32_t h : r.haeufigkeit) {
        if (h > r.maximum) r.maximum = h;
        if (h < r.minimum) r.minimum = h;
    }
    for (int k = 0; k <= 9; ++k) {
        const int32_t h = r.haeufigkeit[static_cast<size_t>(k)];
        const std::string anfang = " Superzahl " + std::to_string(k) + " ->  " + Rechtsbuendig(h, 4) + " mal gezogen";
        // A count equal to both limits, as when all ten are equal, yields two lines for that
        // Superzahl, one marked Maximum and one Minimum.
        const bool max = h == r.maximum, min = h == r.minimum;
        if (max) r.bericht.push_back(anfang + " (Maximum)");
        if (min) r.bericht.push_back(anfang + " (Minimum)");
        if (!max && !min) r.bericht.push_back(anfang);
    }
    r.bericht.push_back(strich);
    // The series lines follow in the order the series were evaluated: Saturday, Wednesday A,
    // Wednesday B.
    r.bericht.insert(r.bericht.end(), serienzeilen.begin(), serienzeilen.end());
    r.bericht.push_back(strich);
    r.bericht.push_back("=" + Rechtsbuendig(summeN, 5) + " Ziehungen gesamt  , davon  " + Rechtsbuendig(summeN2, 5) +
                        " Ziehungen mit Superzahl ausgewertet");
    r.bericht.push_back(std::string(111, '='));
    return r;
}
