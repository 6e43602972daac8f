// Tabu search over block orbits: chooses orbits of k-sets under a
// permutation group so that the chosen blocks cover every t-set.
//
// Input on stdin:
//   v k t seed maxSeconds
//   m                        number of candidate orbits
//   m times: fixed(0/1) size  followed by size blocks of k points (1..v)
//   c                        number of orbit sizes with a required count
//   c times: size count      exactly count orbits of that size are chosen (fixed ones included)
// Output: "OK" and the chosen orbit indices (0-based) on one line, or "FAIL best=<uncovered>".
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <vector>

#include "kombinatorik.h"

int main()
{
    int V, K, T;
    unsigned seed;
    double maxSeconds;
    std::cin >> V >> K >> T >> seed >> maxSeconds;
    const auto& binom = binome().b;
    int M;
    std::cin >> M;
    std::vector<int> fixedO(M), sizeO(M);
    std::vector<std::vector<int64_t>> covers(M);  // t-set ranks covered, with repetition
    const auto sub = teilmengenIndizes(K, T);
    for (int o = 0; o < M; ++o) {
        std::cin >> fixedO[o] >> sizeO[o];
        for (int b = 0; b < sizeO[o]; ++b) {
            std::vector<int> blk(K);
            for (auto& x : blk) {
                std::cin >> x;
                --x;
            }
            std::sort(blk.begin(), blk.end());
            for (auto& c : sub) {
                int64_t r = 0;
                for (int i = 0; i < T; ++i) r += binom[blk[c[i]]][i + 1];
                covers[o].push_back(r);
            }
        }
    }
    int c;
    std::cin >> c;
    std::map<int, int> need;
    for (int i = 0; i < c; ++i) {
        int s, n;
        std::cin >> s >> n;
        need[s] = n;
    }
    std::mt19937_64 rng(seed);
    std::vector<char> chosen(M, 0);
    std::map<int, std::vector<int>> bySize;
    for (int o = 0; o < M; ++o) {
        if (!fixedO[o]) bySize[sizeO[o]].push_back(o);
    }
    std::map<int, int> have;
    for (int o = 0; o < M; ++o) {
        if (fixedO[o]) {
            chosen[o] = 1;
            have[sizeO[o]]++;
        }
    }
    std::vector<int> sizesWithMoves;
    for (auto& [s, n] : need) {
        auto& cand = bySize[s];
        std::shuffle(cand.begin(), cand.end(), rng);
        int k = n - have[s];
        if (k < 0 || k > (int)cand.size()) {
            std::printf("FAIL impossible size %d\n", s);
            return 1;
        }
        for (int i = 0; i < k; ++i) chosen[cand[i]] = 1;
        if (k > 0 && k < (int)cand.size()) sizesWithMoves.push_back(s);
    }
    const int64_t nT = binom[V][T];
    std::vector<int> cover(nT, 0);
    for (int o = 0; o < M; ++o)
        if (chosen[o])
            for (auto r : covers[o]) cover[r]++;
    int64_t cost = 0;
    for (auto x : cover) cost += x == 0;
    int64_t best = cost;
    std::vector<char> bestChosen = chosen;
    if (sizesWithMoves.empty() && cost > 0) {
        std::printf("FAIL best=%lld\n", (long long)cost);
        return 1;
    }
    // Tabu search: each step makes the best swap of a chosen orbit against an
    // unchosen one of the same size; orbits just removed may not come back for a while.
    auto start = std::chrono::steady_clock::now();
    std::vector<int64_t> tabuUntil(M, 0);
    std::vector<int64_t> stamp(nT, 0);
    int64_t stampNo = 0;
    int64_t step = 0;
    int64_t lastImprovement = 0;
    std::vector<int64_t> lockedUntil(M, 0);  // recently added orbits stay for a while
    while (cost > 0) {
        double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (el > maxSeconds) break;
        ++step;
        int64_t bestDelta = INT64_MAX;
        int bestA = -1, bestB = -1, ties = 0;
        for (int a = 0; a < M; ++a) {
            if (!chosen[a] || fixedO[a] || lockedUntil[a] > step) continue;
            auto& cand = bySize[sizeO[a]];
            if ((int)cand.size() <= 1) continue;
            int64_t loss = 0;
            for (auto r : covers[a]) {
                if (--cover[r] == 0) ++loss;
            }
            for (int b : cand) {
                if (chosen[b]) continue;
                ++stampNo;
                int64_t gain = 0;
                for (auto r : covers[b]) {
                    if (cover[r] == 0 && stamp[r] != stampNo) {
                        stamp[r] = stampNo;
                        ++gain;
                    }
                }
                int64_t delta = loss - gain;
                bool isTabu = tabuUntil[b] > step;
                if (isTabu && cost + delta >= best) continue;
                if (delta < bestDelta) {
                    bestDelta = delta;
                    bestA = a;
                    bestB = b;
                    ties = 1;
                } else if (delta == bestDelta && (int)(rng() % (++ties)) == 0) {
                    bestA = a;
                    bestB = b;
                }
            }
            for (auto r : covers[a]) cover[r]++;
        }
        auto swap = [&](int a, int b) {
            int64_t d = 0;
            for (auto r : covers[a]) {
                if (--cover[r] == 0) ++d;
            }
            for (auto r : covers[b]) {
                if (cover[r]++ == 0) --d;
            }
            chosen[a] = 0;
            chosen[b] = 1;
            cost += d;
        };
        if (step - lastImprovement > 300) {
            // stagnation: a few random swaps, then go on from there
            for (int i = 0; i < 3; ++i) {
                int s = sizesWithMoves[rng() % sizesWithMoves.size()];
                auto& cand = bySize[s];
                int a = cand[rng() % cand.size()], b = cand[rng() % cand.size()];
                if (chosen[a] && !chosen[b]) swap(a, b);
            }
            lastImprovement = step;
            continue;
        }
        if (bestA < 0) {
            lastImprovement = -1000;
            continue;
        }
        swap(bestA, bestB);
        tabuUntil[bestA] = step + 10 + (int64_t)(rng() % 15);
        lockedUntil[bestB] = step + 3 + (int64_t)(rng() % 5);
        if (cost < best) {
            best = cost;
            bestChosen = chosen;
            lastImprovement = step;
        }
    }
    if (cost > 0) {
        std::printf("FAIL best=%lld\n", (long long)best);
        return 1;
    }
    std::printf("OK\n");
    for (int o = 0; o < M; ++o)
        if (chosen[o]) std::printf("%d ", o);
    std::printf("\n");
    return 0;
}
