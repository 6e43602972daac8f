/*
 * Builds the results of the time travel from several draw histories at once. ZeitreiseAuswerten
 * runs GewinneNeu for the tip on each series, adds up its counters, widens the week span, and
 * turns each winning draw into a 21-cell row. ZeitreiseSuchen does the same with KombinationSuchen
 * for the draws that hold k chosen numbers. Both skip a series whose history pointer is null. Both
 * finish with a stable sort on the first cell, so rows from different series mix by that text, and
 * rows with equal text keep their series order.
 */
#include "tips/timetravel/Zeitreise.h"

#include <algorithm>

#include "core/draws/Serientexte.h"
#include "core/kit/Format.h"

std::string Wochenspanne::Von() const
{
    return VonJahr == 9999 && VonWoche == 99 ? "9999/99" : std::to_string(VonJahr) + "/" + std::to_string(VonWoche);
}

std::string Wochenspanne::Bis() const
{
    return BisJahr == 0 && BisWoche == 0 ? "0000/00" : std::to_string(BisJahr) + "/" + std::to_string(BisWoche);
}

std::string Zeitreisetitel(const Wochenspanne& s)
{
    return "Lottozeitreise - Die Treffer der ausgewählten Tippkombination von " + s.Von() + " bis " + s.Bis();
}

namespace {

// Row i of a series: the cells of the result list with the hit marks.
std::vector<std::string> Zeitreisezeile(const DrawHistory& h, Spielart spielart, int32_t i, uint64_t markiert,
                                        int klasse)
{
    // Only the even cells carry data: 0 year/week, 2 series tag, 4 date, 6 to 16 the six numbers,
    // 18 the Superzahl and 20 the class text; the odd cells stay empty as separators.
    std::vector<std::string> z(21);
    z[0] = JahrWocheText(h.Jahr(i), h.Woche(i));
    z[2] = SerienkuerzelMitKlammern(spielart);
    z[4] = h.DatumVon(i);
    for (int k = 1; k <= 6; ++k) {
        const int32_t n = h.Zahl(i, k);
        // Bit n of the mask is set when n is in the tip. The range check keeps the shift inside
        // 1..49, so a 0 or stray value is never marked. For example, 17 in the tip gives the cell
        // " 17", while 5 not in the tip gives "05".
        const bool treffer = n >= 1 && n <= 49 && ((markiert >> n) & 1u);
        z[static_cast<size_t>(4 + 2 * k)] = (treffer ? " " : "") + MitNullen(n, 2);
    }
    // Draws before the series' first Superzahl draw have no Superzahl to show, so the cell gets
    // "-" whatever the class.
    if (i < ErsteSuperzahlZiehung(spielart)) {
        z[18] = "-";
    } else {
        z[18] = std::to_string(h.Superzahl(i));
        if (klasse % 2 == 1) z[18] = " " + z[18] + " ";  // the classes with Superzahl are the odd ones
    }
    z[20] = GewinnklassenNeuText(klasse);
    return z;
}

void NachWocheOrdnen(std::vector<std::vector<std::string>>& zeilen)
{
    // The sort compares the text of cell 0 only, and stable_sort keeps equal keys in insertion
    // order. That order is the order of the series in `serien`, then the draw order within each
    // series.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const std::vector<std::string>& a, const std::vector<std::string>& b) { return a[0] < b[0]; });
}

bool Spaeter(int32_t j1, int32_t w1, int32_t j2, int32_t w2)
{
    // Year decides first, and week only when the years are equal. So (2023, 52) against (2024, 1)
    // gives false, and the test is strict: equal weeks are not later.
    return j1 != j2 ? j1 > j2 : w1 > w2;
}

}  // namespace

ZeitreiseAuswertung ZeitreiseAuswerten(const std::vector<Zeitreiseserie>& serien, const int32_t tipp[6],
                                       int32_t superzahl)
{
    ZeitreiseAuswertung e;
    const uint64_t markiert = ZahlenMaske(tipp, 6);
    for (const Zeitreiseserie& s : serien) {
        if (!s.Ziehungen) continue;
        const DrawHistory& h = *s.Ziehungen;
        const TippAuswertungNeu a = GewinneNeu(h, s.spielart, tipp, superzahl, false);
        const int32_t n = h.GehalteneZiehungen();
        if (n > 0) {
            // Draw 1 is taken as the series' first draw and draw n as its last. The starting span
            // 9999/99..0000/00 makes the first series with draws replace both ends.
            const int32_t j1 = h.Jahr(1), w1 = h.Woche(1), jn = h.Jahr(n), wn = h.Woche(n);
            if (Spaeter(e.Spanne.VonJahr, e.Spanne.VonWoche, j1, w1)) {
                e.Spanne.VonJahr = j1;
                e.Spanne.VonWoche = w1;
            }
            if (Spaeter(jn, wn, e.Spanne.BisJahr, e.Spanne.BisWoche)) {
                e.Spanne.BisJahr = jn;
                e.Spanne.BisWoche = wn;
            }
        }
        e.Ausgewertet += n;
        e.Zaehler.Null += a.Zaehler.Null;
        e.Zaehler.Einer += a.Zaehler.Einer;
        e.Zaehler.Zweier += a.Zaehler.Zweier;
        // Prize classes run from 1 to 9; slot 0 of Klasse is neither read nor summed.
        for (int c = 1; c <= 9; ++c) e.Zaehler.Klasse[c] += a.Zaehler.Klasse[c];
        for (int j = 0; j < 6; ++j) e.Zaehler.Haeufigkeit[j] += a.Zaehler.Haeufigkeit[j];
        // a.Ziehung and a.Klasse are read in parallel: entry r is the r-th winning draw and its
        // prize class.
        for (size_t r = 0; r < a.Ziehung.size(); ++r)
            e.Zeilen.push_back(Zeitreisezeile(h, s.spielart, a.Ziehung[r], markiert, a.Klasse[r]));
    }
    NachWocheOrdnen(e.Zeilen);
    return e;
}

ZeitreiseSuche ZeitreiseSuchen(const std::vector<Zeitreiseserie>& serien, const int32_t wahl[6], int k)
{
    ZeitreiseSuche e;
    const uint64_t markiert = ZahlenMaske(wahl, 6);
    for (const Zeitreiseserie& s : serien) {
        if (!s.Ziehungen) continue;
        const DrawHistory& h = *s.Ziehungen;
        const KombinationsTreffer t = KombinationSuchen(h, wahl, k);
        e.Ausgewertet += h.GehalteneZiehungen();
        for (int j = 0; j < 6; ++j) e.Haeufigkeit[j] += t.Haeufigkeit[j];
        // Class 0 is passed because a search has no prize class. Since 0 is even, the Superzahl
        // cell is never framed by blanks.
        for (int32_t i : t.Ziehung) e.Zeilen.push_back(Zeitreisezeile(h, s.spielart, i, markiert, 0));
    }
    NachWocheOrdnen(e.Zeilen);
    return e;
}

std::string Suchueberschrift(const int32_t wahl[6], int k, size_t gefunden)
{
    const std::string s = "Ziehungen mit der gesuchten Kombination " + Suchtext(wahl, k);
    // With 5 matching rows the tail is ":   5 mal"; with none it is ": 0 (noch nicht gezogen)".
    return gefunden > 0 ? s + ":   " + std::to_string(gefunden) + " mal" : s + ": 0 (noch nicht gezogen)";
}
