// Small draw histories for the statistics tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/LOTTO1.h"

struct TestZiehung {
    int jahr, woche;
    std::array<int, 6> z;
    int zz = 0, sz = 0;
};

// A history of the given draws, index 1.., with date texts "Sa, <k>".
inline DrawHistory Geschichte(const std::vector<TestZiehung>& d)
{
    DrawHistory h;
    const int n = static_cast<int>(d.size());
    h.Groesse(n);
    h.Datum.assign(static_cast<size_t>(n) + 1, "");
    for (int k = 1; k <= n; ++k) {
        const auto& t = d[static_cast<size_t>(k - 1)];
        const size_t i = static_cast<size_t>(k);
        h.Spieljahr[i] = t.jahr;
        h.Spielwoche[i] = t.woche;
        h.Z1[i] = t.z[0]; h.Z2[i] = t.z[1]; h.Z3[i] = t.z[2];
        h.Z4[i] = t.z[3]; h.Z5[i] = t.z[4]; h.Z6[i] = t.z[5];
        h.ZZ[i] = t.zz;
        h.SZ[i] = t.sz;
        h.Datum[i] = "Sa, " + std::to_string(k);
    }
    h.AnzahlZiehungen = n;
    h.MaskenBilden();
    return h;
}

// `n` filler draws of numbers 40..45 from year `jahr`, 52 weeks a year.
inline std::vector<TestZiehung> Fueller(int n, int jahr = 2000, int woche = 1)
{
    std::vector<TestZiehung> d;
    for (int i = 0; i < n; ++i) {
        d.push_back({jahr, woche, {40, 41, 42, 43, 44, 45}, 0, 0});
        if (++woche > 52) { woche = 1; ++jahr; }
    }
    return d;
}
