// Small draw histories for the HTML export tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "TestZiehungen.h"
#include "core/draws/LOTTO1.h"

namespace htmltest {

// One draw as the tests write it; the Zusatzzahl and Superzahl default to 0.
struct Zug {
    int32_t jahr, woche;
    std::array<int32_t, 6> z;
    int32_t zz = 0, sz = 0;
    std::string datum;
};

inline DrawHistory Historie(const std::vector<Zug>& zuege)
{
    std::vector<TestZiehung> z;
    for (const Zug& t : zuege) z.push_back({t.jahr, t.woche, t.z, t.zz, t.sz});
    // The callback's index is used 1-based: draw i gets the date of zuege[i - 1].
    return TestHistorie(z, [&](int32_t i, const TestZiehung&) { return zuege[static_cast<size_t>(i - 1)].datum; });
}

inline std::string Verbinden(const std::vector<std::string>& zeilen)
{
    std::string s;
    // Every line, including the last, ends in a newline, so two joined pages compare equal only
    // when all lines match.
    for (const auto& z : zeilen) s += z + "\n";
    return s;
}

}  // namespace htmltest
