// The longest result list of the best-and-worst search, as the benchmarks of its
// engine and of its window both take it.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "search/exhaustive/Trefferbilanz.h"

// 600,000 entries in generation order, with Dreier counts as the default
// thresholds leave them (135 and more).
inline const std::vector<Treffereintrag>& Dreierliste()
{
    static const std::vector<Treffereintrag> l = [] {
        std::mt19937 g(600000);
        std::vector<Treffereintrag> e;
        int32_t rang = 0;
        for (int i = 0; i < 600000; ++i) {
            rang += 1 + static_cast<int32_t>(g() % 44);
            e.push_back({rang, {135 + static_cast<int32_t>(g() % 40), static_cast<int32_t>(g() % 20),
                                static_cast<int32_t>(g() % 3), 0}});
        }
        return e;
    }();
    return l;
}
