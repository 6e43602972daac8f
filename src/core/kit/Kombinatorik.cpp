/*
 * Ranks and unranks ascending k-subsets of 1..n in lexicographic order, using a binomial table
 * built at compile time. Positionszahl counts the subsets that come after a given one and
 * subtracts that count from C(n, k). AusPositionszahl walks the same blocks forward from a rank.
 * NaechsteKombination steps to the successor directly, without ranks. Each of the three first
 * rejects k or n outside the table range.
 */
#include "core/kit/Kombinatorik.h"

#include <array>
#include <cstddef>

namespace {
using Tabelle = std::array<std::array<int64_t, MaxZahl + 1>, MaxZahl + 1>;

constexpr Tabelle tabelleBilden()
{
    Tabelle t{};
    for (int n = 0; n <= MaxZahl; ++n) {
        t[n][0] = 1;
        // Pascal's rule, row by row; t[n-1][n] lies outside the previous row and counts as 0.
        for (int k = 1; k <= n; ++k) t[n][k] = t[n - 1][k - 1] + (k <= n - 1 ? t[n - 1][k] : 0);
    }
    return t;
}

constexpr Tabelle BinomTabelle = tabelleBilden();
static_assert(BinomTabelle[49][6] == 13983816);

// Table lookup for arguments known to be in range (k may exceed n: gives 0).
inline int64_t c(int n, int k)
{
    return k > n ? 0 : BinomTabelle[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

bool gueltig(int k, int n)
{
    return n >= 1 && n <= MaxZahl && k >= 1 && k <= n;
}
}  // namespace

int64_t Binom(int n, int k)
{
    if (n < 0 || k < 0 || k > n) return 0;
    if (n <= MaxZahl) return BinomTabelle[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
    if (k > n - k) k = n - k;
    unsigned __int128 r = 1;
    // After step i, r equals C(n-k+i, i), so every division is exact. For Binom(50, 2): 1*49/1 =
    // 49, then 49*50/2 = 1225.
    for (int i = 1; i <= k; ++i) r = r * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
    return static_cast<int64_t>(r);
}

int64_t Positionszahl(const int32_t* zahlen, int k, int n)
{
    if (!zahlen || !gueltig(k, n)) return 0;
    int64_t danach = 0;  // subsets that come after this one
    int32_t vorige = 0;
    for (int i = 0; i < k; ++i) {
        const int32_t z = zahlen[i];
        if (z <= vorige || z > n) return 0;
        vorige = z;
        // C(n-z, k-i) subsets share the first i numbers and have a larger i-th number. With n = 4,
        // k = 2 and (1 2): 3 + 2 = 5 come after, so the rank is 6 - 5 = 1.
        danach += c(n - z, k - i);
    }
    return c(n, k) - danach;
}

bool AusPositionszahl(int64_t pos, int k, int32_t* zahlen, int n)
{
    if (!zahlen || !gueltig(k, n)) return false;
    if (pos < 1 || pos > c(n, k)) {
        for (int i = 0; i < k; ++i) zahlen[i] = 0;
        return false;
    }
    int64_t rest = pos - 1;
    int v = 1;
    for (int i = 0; i < k; ++i) {
        // Skip the blocks of subsets whose i-th number is smaller.
        for (;;) {
            // block counts the subsets whose i-th number is v, given the numbers already chosen.
            // For n = 4, k = 2, pos = 4: skipping the 3 subsets that start with 1 leaves (2 3).
            const int64_t block = c(n - v, k - i - 1);
            if (rest < block) break;
            rest -= block;
            ++v;
        }
        zahlen[i] = v++;
    }
    return true;
}

bool NaechsteKombination(int32_t* zahlen, int k, int n)
{
    if (!zahlen || !gueltig(k, n)) return false;
    int i = k - 1;
    while (i >= 0 && zahlen[i] >= n - k + i + 1) --i;
    if (i < 0) return false;
    int32_t v = zahlen[i] + 1;
    for (int j = i; j < k; ++j) zahlen[j] = v++;
    return true;
}
