// Neighbour searches over the shipped Saturday history (and three copies of it as
// a stand-in for the series together): each must stay far below 20 ms with its
// rows and lines made.
#include <benchmark/benchmark.h>

#include "BenchHelfer.h"
#include "core/stats/Nachbarn.h"

namespace {
// Each pass runs the search for k neighbours and then builds, for every hit, both the cell row and
// the text line. The timing therefore covers making the rows and lines, not only the search. k is
// 2 or 4, from the registered arguments.
void BM_Nachbarsuche(benchmark::State& s)
{
    const auto& h = Samstag();
    const int k = static_cast<int>(s.range(0));
    for (auto _ : s) {
        // The hit list and the search state are made fresh in every pass, so nothing from the
        // previous pass carries into Nachbarsuche.
        std::vector<NachbarTreffer> t;
        NachbarStand st;
        Nachbarsuche(h, k, t, st);
        std::vector<Nachbarzellen> zeilen;
        std::vector<std::string> texte;
        zeilen.reserve(t.size());
        texte.reserve(t.size());
        for (const auto& x : t) {
            zeilen.push_back(NachbarZellen(h, Spielart::Samstag, k, x));
            texte.push_back(Nachbarzeile(h, k, x));
        }
        benchmark::DoNotOptimize(zeilen);
        benchmark::DoNotOptimize(texte);
    }
}
BENCHMARK(BM_Nachbarsuche)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ZusammenNachbarsuche(benchmark::State& s)
{
    // h is a copy, not a reference. Its address is passed for all three series kinds, so the
    // combined search works over the same draws three times.
    const DrawHistory h = Samstag();
    for (auto _ : s) {
        auto e =
            ZusammenNachbarsuche({{Spielart::Samstag, &h}, {Spielart::MittwochA, &h}, {Spielart::MittwochB, &h}}, 2);
        std::vector<Nachbarzellen> zeilen;
        zeilen.reserve(e.zeilen.size());
        for (const auto& z : e.zeilen) zeilen.push_back(SortierzeileZellen(z));
        benchmark::DoNotOptimize(zeilen);
    }
}
BENCHMARK(BM_ZusammenNachbarsuche)->Unit(benchmark::kMillisecond);

void BM_Mehrlinge(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s)
        for (const int typ : MehrlingsTypen) {
            std::vector<Nachbarzellen> zeilen;
            // For each type in MehrlingsTypen, every index that MehrlingsTreffer returns is turned
            // into cells. DoNotOptimize runs once per type, so no type's list can be dropped.
            for (int32_t i : MehrlingsTreffer(h, typ)) zeilen.push_back(MehrlingsZellen(h, Spielart::Samstag, typ, i));
            benchmark::DoNotOptimize(zeilen);
        }
}
BENCHMARK(BM_Mehrlinge)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
