// Small draw histories for the pattern filter tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "TestZiehungen.h"

// A history holding the given draws as indexes 1..n, dated "Sa, dd.mm.yyyy" by index.
inline DrawHistory Historie(const std::vector<TestZiehung>& ziehungen)
{
    return TestHistorie(ziehungen, [](int32_t i, const TestZiehung& t) {
        char d[32];
        std::snprintf(d, sizeof d, "Sa, %02d.01.%04d", 1 + (i % 28), t.jahr);
        return std::string(d);
    });
}

// Number of characters of a UTF-8 text.
inline size_t Zeichen(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
