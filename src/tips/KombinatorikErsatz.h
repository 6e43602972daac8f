// Binomial coefficients and the lexicographic rank of k-subsets of 1..49.
// Stand-in with the interface of the shared combinatorics module; removed when
// that module is available.
#pragma once

#include <cstdint>

inline int64_t Binom(int n, int k)
{
    if (k < 0 || n < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// 1-based rank of the ascending k-subset `zahlen` of 1..49 in lexicographic order.
inline int64_t Positionszahl(const int* zahlen, int k)
{
    int64_t r = Binom(49, k);
    for (int i = 0; i < k; ++i) r -= Binom(49 - zahlen[i], k - i);
    return r;
}

// The ascending k-subset of 1..49 with the 1-based rank `pos` (1..C(49,k)).
inline void AusPositionszahl(int64_t pos, int k, int* zahlen)
{
    int64_t rest = pos - 1;
    int z = 0;
    for (int i = 0; i < k; ++i) {
        for (++z;; ++z) {
            const int64_t block = Binom(49 - z, k - i - 1);
            if (rest < block) break;
            rest -= block;
        }
        zahlen[i] = z;
    }
}
