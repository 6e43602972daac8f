// Shared by the search programs: binomial coefficients, the colex rank of a
// t-set and its inverse, the t-subsets of a k-set as index lists, and blocks.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <istream>
#include <vector>

struct Binome {
    int64_t b[64][64] = {};
    Binome()
    {
        for (int n = 0; n < 64; ++n) {
            b[n][0] = 1;
            for (int k = 1; k < 64; ++k) b[n][k] = n == 0 ? 0 : b[n - 1][k - 1] + b[n - 1][k];
        }
    }
};

inline const Binome& binome()
{
    static const Binome werte;
    return werte;
}

// colex rank of the ascending subset s[0..t-1] of 0..63
inline int64_t rangColex(const int* s, int t)
{
    int64_t r = 0;
    for (int i = 0; i < t; ++i) r += binome().b[s[i]][i + 1];
    return r;
}

// the t-set of 0..v-1 with colex rank r, ascending into s
inline void ausRangColex(int64_t r, int t, int v, int* s)
{
    int x = v - 1;
    for (int i = t; i >= 1; --i) {
        while (binome().b[x][i] > r) --x;
        s[i - 1] = x;
        r -= binome().b[x][i];
    }
}

// the t-subsets of a k-set as lists of indexes into it, in lexicographic order
inline std::vector<std::vector<int>> teilmengenIndizes(int k, int t)
{
    std::vector<std::vector<int>> res;
    std::vector<int> c(t);
    for (int i = 0; i < t; ++i) c[i] = i;
    while (true) {
        res.push_back(c);
        int i = t - 1;
        while (i >= 0 && c[i] == k - t + i) --i;
        if (i < 0) break;
        ++c[i];
        for (int j = i + 1; j < t; ++j) c[j] = c[j - 1] + 1;
    }
    return res;
}

// A block of at most eight points, ascending and 0-based in its first k entries.
using Block = std::array<int, 8>;

inline uint64_t blockMaske(const Block& b, int k)
{
    uint64_t m = 0;
    for (int i = 0; i < k; ++i) m |= 1ull << b[i];
    return m;
}

// reads k points 1..v and keeps them ascending and 0-based
inline bool leseBlock(std::istream& in, Block& b, int k)
{
    for (int j = 0; j < k; ++j) {
        if (!(in >> b[j])) return false;
        --b[j];
    }
    std::sort(b.begin(), b.begin() + k);
    return true;
}

template <class Zufall>
Block zufallsBlock(int v, int k, Zufall& rng)
{
    std::vector<int> p(v);
    for (int i = 0; i < v; ++i) p[i] = i;
    std::shuffle(p.begin(), p.end(), rng);
    Block b{};
    for (int j = 0; j < k; ++j) b[j] = p[j];
    std::sort(b.begin(), b.begin() + k);
    return b;
}

// reads a count and then that many blocks
inline std::vector<Block> leseBloecke(std::istream& in, int k)
{
    int anzahl = 0;
    in >> anzahl;
    std::vector<Block> res(anzahl);
    for (auto& b : res) leseBlock(in, b, k);
    return res;
}
