/*
 * Finds, for each number, the latest merged line of a ticked series that holds it, and how many
 * lines come after it. It then builds the number-ordered list, the grid marks and a count-ordered
 * list. For the count-ordered list, count-first lines are sorted descending with sort_list and
 * then rewritten number-first.
 */
#include "combined/frequency/ZusammenZuletzt.h"

#include <utility>

#include "core/kit/Format.h"
#include "core/draws/Sortierliste.h"
#include "core/kit/Sortieren.h"

std::string Zuletztzeile(int32_t zahl, int32_t anzahl, const std::string& datum)
{
    return Rechtsbuendig(zahl, 2) + "  " + Rechtsbuendig(anzahl, 2) + "  " + datum;
}

void sort_list(std::vector<std::string>& a, const std::string& ordnung)
{
    const bool auf = ordnung == "auf", ab = ordnung == "ab";
    if (!auf && !ab) return;
    // Every pair (i, j) is compared and swapped when out of the asked order, so the pass is
    // quadratic in the line count.
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < a.size(); ++j) {
            const int v = TextVergleichZeichencode(a[i], a[j]);
            if ((auf && v < 0) || (ab && v > 0)) std::swap(a[i], a[j]);
        }
}

Zuletztergebnis zuletzt_berechnen(const std::vector<std::string>& lstSort, bool samstag, bool mittwoch)
{
    Zuletztergebnis r;
    // M is the last index; an empty list gives M = -1.
    const int32_t M = static_cast<int32_t>(lstSort.size()) - 1;
    std::array<int32_t, 50> position;
    position.fill(-1);
    for (int32_t i = 0; i <= M; ++i) {
        const std::string& zeile = lstSort[static_cast<size_t>(i)];
        // The series is found by the substring anywhere in the line.
        const bool zaehlt = (samstag && zeile.find("Sa") != std::string::npos) ||
                            (mittwoch && zeile.find("Mi") != std::string::npos);
        if (!zaehlt) continue;
        const Sortierziehung d = SortierzeileLesen(zeile);
        for (int32_t z : d.z) {
            if (z < 1 || z > 49) continue;
            // Later lines overwrite earlier ones, so the latest occurrence remains.
            position[static_cast<size_t>(z)] = i;
            r.datum[static_cast<size_t>(z)] = d.datum;
        }
    }
    std::vector<std::string> nachAnzahl;
    for (int32_t n = 1; n <= 49; ++n) {
        const size_t k = static_cast<size_t>(n);
        // With 300 lines (M = 299) and the latest at 295 this is 4; a number never found has
        // position -1 and gets 300.
        r.anzahl[k] = M - position[k];
        r.nachZahl.push_back(Zuletztzeile(n, r.anzahl[k], r.datum[k]));
        nachAnzahl.push_back(Rechtsbuendig(r.anzahl[k], 2) + "  " +
                             Rechtsbuendig(n, 2) + "  " + r.datum[k]);
        // groesste starts at 1, so it never falls below 1.
        if (r.anzahl[k] > r.groesste) r.groesste = r.anzahl[k];
    }
    for (int32_t n = 1; n <= 49; ++n)
        if (r.anzahl[static_cast<size_t>(n)] < r.kleinste) r.kleinste = r.anzahl[static_cast<size_t>(n)];
    for (size_t k = 1; k <= 49; ++k) {
        r.cyan[k] = r.anzahl[k] == r.kleinste;
        r.rot[k] = r.anzahl[k] == r.groesste && !r.cyan[k];
    }
    // The count order is the order of the count-first lines; then each line is
    // written number first again.
    sort_list(nachAnzahl, "ab");
    for (const std::string& z : nachAnzahl) {
        // For " 4   7  date", a is 2 and b is 6, giving count " 4" and number " 7"; only the first
        // two double blanks split the line.
        const size_t a = z.find("  "), b = z.find("  ", a + 2);
        const std::string anzahl = z.substr(0, a), zahl = z.substr(a + 2, b - a - 2);
        r.nachAnzahl.push_back(zahl + "  " + anzahl + "  " + z.substr(b + 2));
    }
    return r;
}
