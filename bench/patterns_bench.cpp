// Pattern filters over the shipped Saturday history: every filter and overview
// must stay far below 20 ms before its list is filled.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "BenchHelfer.h"
#include "stats/patterns/Dekade.h"
#include "stats/patterns/Endziffer.h"
#include "core/stats/Gerade.h"
#include "stats/patterns/Summen.h"
#include "stats/patterns/Tabelle49.h"
#include "stats/patterns/Verteilung.h"
#include "stats/patterns/ZeileSpalte.h"

namespace {
void BM_BereichSuchen(benchmark::State& s)
{
    const auto& h = Samstag();
    // The results of ZeilenBits for 2, 5 and 7 are ORed into one 64-bit selection, so
    // BereichSuchen is measured with three rows chosen at once.
    const uint64_t auswahl = ZeilenBits(2) | ZeilenBits(5) | ZeilenBits(7);
    for (auto _ : s) {
        auto r = BereichSuchen(h, auswahl);
        std::vector<std::string> zeilen;
        // Each index found is formatted into a line, so filling the text list is part of the
        // measured time.
        for (int32_t k : r) zeilen.push_back(BereichZeile(h, k));
        benchmark::DoNotOptimize(zeilen);
    }
}
BENCHMARK(BM_BereichSuchen)->Unit(benchmark::kMillisecond);

void BM_GeradeZaehlen(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) benchmark::DoNotOptimize(GeradeZaehlen(h, 1955, 2026, MitZZ));
}
BENCHMARK(BM_GeradeZaehlen)->Unit(benchmark::kMillisecond);

void BM_SummenBerechnen(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) {
        auto l = SummenBerechnen(h, true);
        // The most frequent sum is searched in the rows that SummenBerechnen just returned, so
        // both steps are timed together.
        benchmark::DoNotOptimize(HaeufigsteSummeSuchen(l.zeilen));
    }
}
BENCHMARK(BM_SummenBerechnen)->Unit(benchmark::kMillisecond);

void BM_Dekaden(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) {
        std::vector<std::string> alle;
        // Draw indices run from 1 to AnzahlZiehungen inclusive, so index 0 is never formatted and
        // each stored draw yields one line.
        for (int32_t i = 1; i <= h.AnzahlZiehungen; ++i) alle.push_back(Dekadenzeile(h, i));
        benchmark::DoNotOptimize(alle);
        // The filter and the overview run in the same pass as the per-draw lines, so the reported
        // time is the sum of all three.
        benchmark::DoNotOptimize(DekadenAnzahlFilter(h, 3));
        benchmark::DoNotOptimize(Konstellationsuebersicht(h));
    }
}
BENCHMARK(BM_Dekaden)->Unit(benchmark::kMillisecond);

void BM_Endziffern(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) {
        std::vector<std::string> alle;
        // The ending-digit lines, filter and overview are timed together in the same way as the
        // decade case above.
        for (int32_t i = 1; i <= h.AnzahlZiehungen; ++i) alle.push_back(Endzifferzeile(h, i));
        benchmark::DoNotOptimize(alle);
        benchmark::DoNotOptimize(EndzifferFilter(h, 4));
        benchmark::DoNotOptimize(EndzifferUebersicht(h));
    }
}
BENCHMARK(BM_Endziffern)->Unit(benchmark::kMillisecond);

void BM_Verteilungen(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) {
        benchmark::DoNotOptimize(VerteilungFilter(h, 2, false));
        benchmark::DoNotOptimize(Verteilungsuebersicht(h));
    }
}
BENCHMARK(BM_Verteilungen)->Unit(benchmark::kMillisecond);

void BM_Tabelle49Zeilen(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) {
        std::vector<std::string> zeilen;
        Sortierzeilen49(h, true, zeilen);
        // The lines are sorted and each one is parsed back with Zeile49Lesen. XOR-folding every
        // zahlen field into x gives one value that depends on all lines, so the parsing cannot be
        // dropped.
        std::sort(zeilen.begin(), zeilen.end());
        uint64_t x = 0;
        for (const auto& z : zeilen) x ^= Zeile49Lesen(z).zahlen;
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_Tabelle49Zeilen)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
