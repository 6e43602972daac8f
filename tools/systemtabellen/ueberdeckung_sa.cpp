// Simulated annealing for covering designs C(v,k,t) with exactly b blocks.
//
// Input on stdin (whitespace separated):
//   v k t b seed maxSeconds
//   f  followed by f fixed blocks of k points (1..v); the search never changes them
//   lexLow  k points, or a single 0 (no bound): every free block must be lexicographically greater
//   lexHigh k points, or a single 0: every free block must be lexicographically smaller
//   degree [degreeHigh]  least (and most) number of blocks per point, or 0 for no degree condition
// Output: "OK" or "FAIL best=<uncovered>", then the b blocks (the best found), one per line.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <unordered_set>
#include <vector>

#include "kombinatorik.h"

static int V, K, T, B;
static uint64_t maskOf(const Block& b) { return blockMaske(b, K); }

static bool lexLess(const Block& a, const Block& b)
{
    for (int i = 0; i < K; ++i) {
        if (a[i] != b[i]) return a[i] < b[i];
    }
    return false;
}

int main()
{
    unsigned seed;
    double maxSeconds;
    std::cin >> V >> K >> T >> B >> seed >> maxSeconds;
    std::vector<Block> blocks = leseBloecke(std::cin, K);
    const int f = (int)blocks.size();
    auto readBound = [](bool& has, Block& bound) {
        int x;
        std::cin >> x;
        has = x != 0;
        if (!has) return;
        bound[0] = x - 1;
        for (int j = 1; j < K; ++j) {
            std::cin >> x;
            bound[j] = x - 1;
        }
    };
    bool hasLow, hasHigh;
    Block low{}, high{};
    readBound(hasLow, low);
    readBound(hasHigh, high);
    int degree, degreeHigh;
    std::cin >> degree;
    if (!(std::cin >> degreeHigh)) degreeHigh = degree;

    std::mt19937_64 rng(seed);
    const int64_t nT = binome().b[V][T];
    std::vector<int> cover(nT, 0);
    std::vector<int> deg(V, 0);
    std::unordered_set<uint64_t> masks;
    for (auto& b : blocks) masks.insert(maskOf(b));

    auto inRange = [&](const Block& b) {
        if (hasLow && !lexLess(low, b)) return false;
        if (hasHigh && !lexLess(b, high)) return false;
        return true;
    };
    // start blocks from a file named by SA_START (for example an earlier best attempt)
    if (const char* startDatei = std::getenv("SA_START")) {
        std::ifstream in(startDatei);
        Block b{};
        while ((int)blocks.size() < B && leseBlock(in, b, K)) {
            if (!masks.count(maskOf(b)) && inRange(b)) {
                masks.insert(maskOf(b));
                blocks.push_back(b);
            }
        }
    }
    // random free blocks
    while ((int)blocks.size() < B) {
        Block b = zufallsBlock(V, K, rng);
        if (!inRange(b) || masks.count(maskOf(b))) continue;
        masks.insert(maskOf(b));
        blocks.push_back(b);
    }
    // the t-subsets of a k-set, as index lists into the block
    const auto sub = teilmengenIndizes(K, T);
    auto apply = [&](const Block& b, int d) {
        int s[8];
        for (auto& c : sub) {
            for (int i = 0; i < T; ++i) s[i] = b[c[i]];
            cover[rangColex(s, T)] += d;
        }
        for (int i = 0; i < K; ++i) deg[b[i]] += d;
    };
    for (auto& b : blocks) apply(b, +1);
    std::vector<uint64_t> blockMask;
    for (auto& b : blocks) blockMask.push_back(maskOf(b));
    int64_t uncovered = 0;
    for (auto c : cover) uncovered += c == 0;
    // list of uncovered t-sets for focused moves
    std::vector<int64_t> unc, uncPos(nT, -1);
    for (int64_t r = 0; r < nT; ++r) {
        if (cover[r] == 0) {
            uncPos[r] = (int64_t)unc.size();
            unc.push_back(r);
        }
    }
    auto setCover = [&](int64_t r, int d) {
        int before = cover[r];
        cover[r] += d;
        if (before == 0 && cover[r] > 0) {
            int64_t p = uncPos[r];
            unc[p] = unc.back();
            uncPos[unc[p]] = p;
            unc.pop_back();
            uncPos[r] = -1;
        } else if (before > 0 && cover[r] == 0) {
            uncPos[r] = (int64_t)unc.size();
            unc.push_back(r);
        }
    };
    auto degPen = [&](int d) { return std::max(0, degree - d) + std::max(0, d - degreeHigh); };
    auto degCost = [&]() {
        if (!degree) return 0;
        int s = 0;
        for (int i = 0; i < V; ++i) s += degPen(deg[i]);
        return s;
    };
    int64_t cost = uncovered + degCost();
    int64_t best = cost;
    std::vector<Block> bestBlocks = blocks;
    // temperature range of the annealing cycles (optional environment overrides)
    const double tempHigh = std::getenv("SA_TEMP_HOCH") ? std::atof(std::getenv("SA_TEMP_HOCH")) : 0.6;
    const double tempLow = std::getenv("SA_TEMP_TIEF") ? std::atof(std::getenv("SA_TEMP_TIEF")) : 0.05;
    double temp = tempHigh;
    auto start = std::chrono::steady_clock::now();
    std::uniform_real_distribution<double> U(0, 1);
    int64_t iter = 0;
    // delta of uncovered t-sets for changing block b by removing x and adding y
    std::vector<int64_t> touched;
    while (cost > 0) {
        if ((++iter & 0x3FFF) == 0) {
            double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (el > maxSeconds) break;
            temp *= 0.995;
            if (temp < tempLow) temp = tempHigh;
        }
        int bi, xi, y;
        if (!unc.empty() && (rng() % 4) != 0) {
            int ts[8];
            ausRangColex(unc[rng() % unc.size()], T, V, ts);
            // a free block holding t-1 of the t points, if any
            uint64_t tm = 0;
            for (int q = 0; q < T; ++q) tm |= 1ull << ts[q];
            int cand = -1, seen = 0;
            for (int i = f; i < B; ++i) {
                if (__builtin_popcountll(blockMask[i] & tm) == T - 1 && (int)(rng() % (++seen)) == 0) cand = i;
            }
            if (cand < 0) continue;
            bi = cand;
            y = -1;
            for (int q = 0; q < T; ++q) {
                bool in = false;
                for (int j = 0; j < K; ++j) in |= blocks[bi][j] == ts[q];
                if (!in) y = ts[q];
            }
            // replace a point outside the t-set
            while (true) {
                xi = (int)(rng() % K);
                bool inT = false;
                for (int q = 0; q < T; ++q) inT |= blocks[bi][xi] == ts[q];
                if (!inT) break;
            }
        } else {
            bi = f + (int)(rng() % (B - f));
            xi = (int)(rng() % K);
            y = (int)(rng() % V);
        }
        Block b = blocks[bi];
        bool inB = false;
        for (int i = 0; i < K; ++i) inB |= b[i] == y;
        if (inB) continue;
        int x = b[xi];
        Block nb = b;
        nb[xi] = y;
        std::sort(nb.begin(), nb.begin() + K);
        if (!inRange(nb)) continue;
        uint64_t nm = maskOf(nb);
        if (masks.count(nm)) continue;
        // compute delta
        int64_t delta = 0;
        int s[8];
        // subsets containing x in b lose one
        touched.clear();
        for (auto& c : sub) {
            bool hasX = false;
            for (int i = 0; i < T; ++i) {
                s[i] = b[c[i]];
                hasX |= s[i] == x;
            }
            if (!hasX) continue;
            int64_t r = rangColex(s, T);
            if (cover[r] == 1) ++delta;
            setCover(r, -1);
            touched.push_back(r);
        }
        for (auto& c : sub) {
            bool hasY = false;
            for (int i = 0; i < T; ++i) {
                s[i] = nb[c[i]];
                hasY |= s[i] == y;
            }
            if (!hasY) continue;
            int64_t r = rangColex(s, T);
            if (cover[r] == 0) --delta;
            setCover(r, +1);
            touched.push_back(-r - 1);
        }
        if (degree) {
            int before = degPen(deg[x]) + degPen(deg[y]);
            int after = degPen(deg[x] - 1) + degPen(deg[y] + 1);
            delta += after - before;
        }
        if (delta <= 0 || U(rng) < std::exp(-delta / temp)) {
            masks.erase(maskOf(b));
            masks.insert(nm);
            blocks[bi] = nb;
            blockMask[bi] = nm;
            deg[x]--;
            deg[y]++;
            cost += delta;
            if (cost < best) {
                best = cost;
                bestBlocks = blocks;
            }
        } else {
            for (auto r : touched) {
                if (r >= 0) setCover(r, +1);
                else setCover(-r - 1, -1);
            }
        }
    }
    if (cost > 0) {
        std::printf("FAIL best=%lld\n", (long long)best);
        blocks = bestBlocks;
    } else {
        std::printf("OK\n");
    }
    for (auto& b : blocks) {
        for (int i = 0; i < K; ++i) std::printf("%d%c", b[i] + 1, i + 1 < K ? ' ' : '\n');
    }
    return cost > 0 ? 1 : 0;
}
