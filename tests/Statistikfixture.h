// Small draw histories for the statistics tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "TestZiehungen.h"

// A history of the given draws, index 1.., with date texts "Sa, <k>".
inline DrawHistory Geschichte(const std::vector<TestZiehung>& d)
{
    return TestHistorie(d, [](int32_t k, const TestZiehung&) { return "Sa, " + std::to_string(k); });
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
