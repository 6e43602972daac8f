// Weighted tabu search for covering designs C(v,k,t) with exactly b blocks.
//
// Each step takes an uncovered t-set and looks at every block that holds all
// but one of its points: the block may trade one of its other points for the
// missing one. The best such trade by weighted cost is made unless it is tabu.
// When no trade lowers the weighted cost, every uncovered t-set gains weight,
// which pushes the search off plateaus.
//
// Input on stdin: v k t b seed maxSeconds, then f and f fixed blocks (1..v).
// The environment variable START may name a file of blocks to start from.
// Output: "OK" or "FAIL best=<uncovered>", then the blocks of the best state.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <unordered_set>
#include <vector>

#include "kombinatorik.h"

static int V, K, T, B;
static uint64_t maskOf(const Block& b) { return blockMaske(b, K); }

int main()
{
    unsigned seed;
    double maxSeconds;
    std::cin >> V >> K >> T >> B >> seed >> maxSeconds;
    std::vector<Block> blocks = leseBloecke(std::cin, K);
    const int f = (int)blocks.size();
    std::unordered_set<uint64_t> masks;
    for (auto& b : blocks) masks.insert(maskOf(b));
    std::mt19937_64 rng(seed);
    if (const char* s = std::getenv("START")) {
        std::ifstream in(s);
        Block b{};
        while ((int)blocks.size() < B && leseBlock(in, b, K))
            if (masks.insert(maskOf(b)).second) blocks.push_back(b);
    }
    while ((int)blocks.size() < B) {
        Block b = zufallsBlock(V, K, rng);
        if (masks.insert(maskOf(b)).second) blocks.push_back(b);
    }
    const auto subs = teilmengenIndizes(K, T);
    const int64_t nT = binome().b[V][T];
    std::vector<int> cover(nT, 0);
    std::vector<int64_t> weight(nT, 1);
    std::vector<int> unc, pos(nT, -1);
    // the t-sets of block b that contain point x (b ascending)
    auto tsetsWith = [&](const Block& b, int x, std::vector<int64_t>& out) {
        out.clear();
        int s[8];
        for (auto& c : subs) {
            bool has = false;
            for (int i = 0; i < T; ++i) {
                s[i] = b[c[i]];
                has |= s[i] == x;
            }
            if (has) out.push_back(rangColex(s, T));
        }
    };
    auto inc = [&](int64_t r) {
        if (cover[r]++ == 0 && pos[r] >= 0) {
            int p = pos[r], last = unc.back();
            unc[p] = last;
            pos[last] = p;
            unc.pop_back();
            pos[r] = -1;
        }
    };
    auto dec = [&](int64_t r) {
        if (--cover[r] == 0) {
            pos[r] = (int)unc.size();
            unc.push_back((int)r);
        }
    };
    for (auto& b : blocks) {
        int s[8];
        for (auto& c : subs) {
            for (int i = 0; i < T; ++i) s[i] = b[c[i]];
            cover[rangColex(s, T)]++;
        }
    }
    for (int64_t r = 0; r < nT; ++r)
        if (cover[r] == 0) {
            pos[r] = (int)unc.size();
            unc.push_back((int)r);
        }
    std::vector<uint64_t> bmask(B);
    for (int i = 0; i < B; ++i) bmask[i] = maskOf(blocks[i]);
    // tabu: point x may not come back into block i before step tabu[i][x]
    std::vector<std::vector<int64_t>> tabu(B, std::vector<int64_t>(V, 0));
    size_t best = unc.size();
    std::vector<Block> bestBlocks = blocks;
    auto start = std::chrono::steady_clock::now();
    std::vector<int64_t> lose, gain;
    int64_t step = 0;
    while (!unc.empty()) {
        if ((++step & 255) == 0) {
            double el = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (el > maxSeconds) break;
        }
        int64_t target = unc[rng() % unc.size()];
        int ts[8];
        ausRangColex(target, T, V, ts);
        uint64_t tm = 0;
        for (int i = 0; i < T; ++i) tm |= 1ull << ts[i];
        int64_t bestDelta = INT64_MAX;
        int bi = -1, bx = -1, by = -1, ties = 0;
        for (int i = f; i < B; ++i) {
            uint64_t common = bmask[i] & tm;
            if (__builtin_popcountll(common) != T - 1) continue;
            int y = __builtin_ctzll(tm & ~common);
            for (int j = 0; j < K; ++j) {
                int x = blocks[i][j];
                if (tm >> x & 1) continue;
                uint64_t nm = (bmask[i] & ~(1ull << x)) | (1ull << y);
                if (masks.count(nm)) continue;
                // weighted delta: t-sets through x that lose their only block, t-sets through y newly covered
                int64_t d = 0;
                tsetsWith(blocks[i], x, lose);
                for (auto r : lose)
                    if (cover[r] == 1) d += weight[r];
                Block nb = blocks[i];
                nb[j] = y;
                std::sort(nb.begin(), nb.begin() + K);
                tsetsWith(nb, y, gain);
                // a t-set through y in nb avoids x, so it is unaffected by the removal
                for (auto r : gain)
                    if (cover[r] == 0) d -= weight[r];
                bool isTabu = tabu[i][y] > step;
                if (isTabu && !(d < 0 && unc.size() - 1 < best)) continue;
                if (d < bestDelta) {
                    bestDelta = d;
                    bi = i;
                    bx = j;
                    by = y;
                    ties = 1;
                } else if (d == bestDelta && rng() % (++ties) == 0) {
                    bi = i;
                    bx = j;
                    by = y;
                }
            }
        }
        if (bi < 0) {
            // No block holds all but one point of the t-set (or every such trade
            // is tabu): rebuild a block that shares the most points with it so
            // that it holds the whole t-set. Without this the search can sit
            // still forever on a state whose uncovered t-sets are all far away.
            int most = -1, pick = -1, n = 0;
            for (int i = f; i < B; ++i) {
                int c = __builtin_popcountll(bmask[i] & tm);
                if (c > most) {
                    most = c;
                    pick = i;
                    n = 1;
                } else if (c == most && rng() % (++n) == 0) {
                    pick = i;
                }
            }
            if (pick < 0) break;
            Block nb{};
            int m = 0;
            for (int i = 0; i < T; ++i) nb[m++] = ts[i];
            std::vector<int> rest;
            for (int j = 0; j < K; ++j)
                if (!(tm >> blocks[pick][j] & 1)) rest.push_back(blocks[pick][j]);
            std::shuffle(rest.begin(), rest.end(), rng);
            for (int j = 0; m < K; ++j) nb[m++] = rest[j];
            std::sort(nb.begin(), nb.begin() + K);
            uint64_t nm = maskOf(nb);
            if (masks.count(nm)) continue;
            int sOld[8], sNew[8];
            for (auto& c : subs) {
                for (int i = 0; i < T; ++i) sOld[i] = blocks[pick][c[i]];
                dec(rangColex(sOld, T));
            }
            for (auto& c : subs) {
                for (int i = 0; i < T; ++i) sNew[i] = nb[c[i]];
                inc(rangColex(sNew, T));
            }
            for (int j = 0; j < K; ++j)
                if (!(nm >> blocks[pick][j] & 1)) tabu[pick][blocks[pick][j]] = step + 5 + (int64_t)(rng() % 10);
            masks.erase(bmask[pick]);
            masks.insert(nm);
            blocks[pick] = nb;
            bmask[pick] = nm;
            if (unc.size() < best) {
                best = unc.size();
                bestBlocks = blocks;
            }
            continue;
        }
        if (bestDelta >= 0) {
            for (int r : unc) weight[r]++;
        }
        Block& b = blocks[bi];
        int x = b[bx];
        tsetsWith(b, x, lose);
        for (auto r : lose) dec(r);
        masks.erase(bmask[bi]);
        b[bx] = by;
        std::sort(b.begin(), b.begin() + K);
        bmask[bi] = maskOf(b);
        masks.insert(bmask[bi]);
        tsetsWith(b, by, gain);
        for (auto r : gain) inc(r);
        tabu[bi][x] = step + 5 + (int64_t)(rng() % 10);
        if (unc.size() < best) {
            best = unc.size();
            bestBlocks = blocks;
        }
    }
    if (unc.empty()) {
        best = 0;
        bestBlocks = blocks;
    }
    std::printf(best == 0 ? "OK\n" : "FAIL best=%zu\n", best);
    for (auto& b : bestBlocks)
        for (int i = 0; i < K; ++i) std::printf("%d%c", b[i] + 1, i + 1 < K ? ' ' : '\n');
    return best == 0 ? 0 : 1;
}
