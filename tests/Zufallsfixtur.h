// Random draw histories for comparing the fast searches with the plain loops,
// with some malformed records among well-formed ones.
#pragma once

#include <algorithm>
#include <array>
#include <random>

#include "TestZiehungen.h"

// `n` draws; about one in three is malformed: numbers out of order, a number
// twice or three times, zeros (an empty record), values outside 1..49. With
// `verschiedene` > 0 the history repeats that many different draws.
inline DrawHistory Zufallshistorie(int n, unsigned saat, int verschiedene = 0, int superzahlen = 10)
{
    std::mt19937 g(saat);
    std::vector<TestZiehung> z;
    for (int i = 0; i < n; ++i) {
        if (verschiedene > 0 && i >= verschiedene) {
            TestZiehung t = z[g() % static_cast<unsigned>(verschiedene)];
            t.jahr = 1990 + i / 52;
            t.woche = i % 52 + 1;
            z.push_back(t);
            continue;
        }
        std::array<int, 49> alle{};
        for (int v = 0; v < 49; ++v) alle[static_cast<size_t>(v)] = v + 1;
        std::shuffle(alle.begin(), alle.end(), g);
        TestZiehung t{1990 + i / 52, i % 52 + 1, {alle[0], alle[1], alle[2], alle[3], alle[4], alle[5]}};
        std::sort(t.z.begin(), t.z.end());
        switch (g() % 16) {
        case 0: std::shuffle(t.z.begin(), t.z.end(), g); break;        // out of order
        case 1: t.z[3] = t.z[2]; break;                                  // a number twice
        case 2: t.z[1] = t.z[2] = t.z[0]; break;                         // three times
        case 3: t.z = {0, 0, 0, 0, 0, 0}; break;                         // an empty record
        case 4: t.z[5] = 50; break;                                      // outside 1..49
        case 5: t.z[0] = -1; t.z[1] = 0; break;
        default: break;
        }
        t.sz = static_cast<int>(g() % static_cast<unsigned>(superzahlen));
        z.push_back(t);
    }
    DrawHistory h = TestHistorie(z, [](int32_t i, const TestZiehung&) {
        return std::string(i % 3 == 0 ? "Mi, 04.06.1986 (B)" : "Sa, 01.01.2000");
    });
    h.DatumZusammen = h.Datum;
    return h;
}
