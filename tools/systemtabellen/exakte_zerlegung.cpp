// Exact decomposition of the edges of a graph on n points into K4s (every edge
// in exactly one chosen quadruple), by depth-first search on the edge with the
// fewest remaining quadruples (Knuth's algorithm X without dancing links).
//
// Input on stdin: n m, then m edges "a b" (0-based) that are already covered and
// so are not part of the graph.
// Arguments: seed (order of the choices), node limit.
// Output: "OK" and the quadruples (0-based), one per line, or "FAIL nodes=<n>".
#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <vector>

static std::vector<std::array<int, 4>> quads;
static std::vector<std::vector<int>> quadEdges, edgeQuads;
static std::vector<char> edgeDone, quadDead;
static std::vector<int> chosen;
static long long nodes = 0, nodeLimit = 0;
static std::mt19937 rng;

static bool search(int remaining)
{
    if (remaining == 0) return true;
    if (++nodes > nodeLimit) return false;
    int best = -1, bestCount = INT_MAX;
    for (int e = 0; e < (int)edgeDone.size(); ++e) {
        if (edgeDone[e]) continue;
        int k = 0;
        for (int q : edgeQuads[e]) k += !quadDead[q];
        if (k < bestCount) {
            bestCount = k;
            best = e;
        }
        if (bestCount == 0) return false;
    }
    std::vector<int> cand;
    for (int q : edgeQuads[best])
        if (!quadDead[q]) cand.push_back(q);
    std::shuffle(cand.begin(), cand.end(), rng);
    for (int q : cand) {
        std::vector<int> killed;
        for (int e : quadEdges[q]) {
            edgeDone[e] = 1;
            for (int q2 : edgeQuads[e])
                if (!quadDead[q2]) {
                    quadDead[q2] = 1;
                    killed.push_back(q2);
                }
        }
        chosen.push_back(q);
        if (search(remaining - 6)) return true;
        chosen.pop_back();
        for (int q2 : killed) quadDead[q2] = 0;
        for (int e : quadEdges[q]) edgeDone[e] = 0;
    }
    return false;
}

int main(int argc, char** argv)
{
    if (argc < 3) return 2;
    rng.seed((unsigned)std::atoi(argv[1]));
    nodeLimit = std::atoll(argv[2]);
    int n, m;
    std::cin >> n >> m;
    std::vector<std::vector<char>> used(n, std::vector<char>(n, 0));
    for (int i = 0; i < m; ++i) {
        int a, b;
        std::cin >> a >> b;
        used[a][b] = used[b][a] = 1;
    }
    std::map<std::pair<int, int>, int> edgeId;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (!used[a][b]) edgeId[{a, b}] = (int)edgeId.size();
    edgeQuads.assign(edgeId.size(), {});
    edgeDone.assign(edgeId.size(), 0);
    auto free2 = [&](int a, int b) { return !used[a][b]; };
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d) {
                    if (!free2(a, b) || !free2(a, c) || !free2(a, d) || !free2(b, c) || !free2(b, d) || !free2(c, d))
                        continue;
                    int q = (int)quads.size();
                    quads.push_back({a, b, c, d});
                    quadEdges.push_back({edgeId[{a, b}], edgeId[{a, c}], edgeId[{a, d}], edgeId[{b, c}],
                                         edgeId[{b, d}], edgeId[{c, d}]});
                    for (int e : quadEdges.back()) edgeQuads[e].push_back(q);
                }
    quadDead.assign(quads.size(), 0);
    if (edgeId.size() % 6 == 0 && search((int)edgeId.size())) {
        std::printf("OK\n");
        for (int q : chosen) std::printf("%d %d %d %d\n", quads[q][0], quads[q][1], quads[q][2], quads[q][3]);
        return 0;
    }
    std::printf("FAIL nodes=%lld\n", nodes);
    return 1;
}
