// Small draw histories for the HTML export tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

namespace htmltest {

struct Zug {
    int32_t jahr, woche;
    std::array<int32_t, 6> z;
    int32_t zz = 0, sz = 0;
    std::string datum;
};

inline DrawHistory Historie(const std::vector<Zug>& zuege)
{
    DrawHistory h;
    const auto n = static_cast<int32_t>(zuege.size());
    h.Groesse(n);
    h.Datum.assign(static_cast<size_t>(n) + 1, std::string());
    for (size_t k = 1; k <= zuege.size(); ++k) {
        const Zug& t = zuege[k - 1];
        h.Spieljahr[k] = t.jahr;
        h.Spielwoche[k] = t.woche;
        for (auto [v, i] : {std::pair{&h.Z1, 0}, {&h.Z2, 1}, {&h.Z3, 2}, {&h.Z4, 3}, {&h.Z5, 4}, {&h.Z6, 5}})
            (*v)[k] = t.z[static_cast<size_t>(i)];
        h.ZZ[k] = t.zz;
        h.SZ[k] = t.sz;
        h.Datum[k] = t.datum;
    }
    h.AnzahlZiehungen = n;
    h.MaskenBilden();
    return h;
}

inline std::string Verbinden(const std::vector<std::string>& zeilen)
{
    std::string s;
    for (const auto& z : zeilen) s += z + "\n";
    return s;
}

}  // namespace htmltest
