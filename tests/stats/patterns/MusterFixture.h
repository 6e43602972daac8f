// Small draw histories for the pattern filter tests.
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

// A history holding the given draws as indexes 1..n, dated "Sa, dd.mm.yyyy" by index.
inline DrawHistory Historie(const std::vector<TestZiehung>& ziehungen)
{
    DrawHistory h;
    const int32_t n = static_cast<int32_t>(ziehungen.size());
    h.Groesse(n);
    h.Datum.assign(static_cast<size_t>(n) + 1, std::string());
    for (int32_t i = 1; i <= n; ++i) {
        const TestZiehung& t = ziehungen[static_cast<size_t>(i - 1)];
        const size_t k = static_cast<size_t>(i);
        h.Spieljahr[k] = t.jahr;
        h.Spielwoche[k] = t.woche;
        h.Z1[k] = t.z[0]; h.Z2[k] = t.z[1]; h.Z3[k] = t.z[2];
        h.Z4[k] = t.z[3]; h.Z5[k] = t.z[4]; h.Z6[k] = t.z[5];
        h.ZZ[k] = t.zz;
        h.SZ[k] = t.sz;
        char d[32];
        std::snprintf(d, sizeof d, "Sa, %02d.01.%04d", 1 + (i % 28), t.jahr);
        h.Datum[k] = d;
    }
    h.AnzahlZiehungen = n;
    h.MaskenBilden();
    return h;
}

// Number of characters of a UTF-8 text.
inline size_t Zeichen(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
