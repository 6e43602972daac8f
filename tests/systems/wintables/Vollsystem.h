// The full system on the numbers 1..n for the win-table tests: every six of them
// as a row, in lexicographic order.
#pragma once

#include "systems/wintables/Trefferzaehlung.h"

inline Gewinnsystem Vollsystem(int n)
{
    Gewinnsystem s;
    for (int i = 1; i <= n; ++i) s.Systemzahlen.push_back(i);
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            for (int c = b + 1; c <= n; ++c)
                for (int d = c + 1; d <= n; ++d)
                    for (int e = d + 1; e <= n; ++e)
                        for (int f = e + 1; f <= n; ++f) s.Reihen.push_back({a, b, c, d, e, f});
    return s;
}
