// Loading the real Saturday history, and the rank/unrank round trip.
#include <benchmark/benchmark.h>

#include "BenchHelfer.h"
#include "core/kit/Kombinatorik.h"

namespace {
void BM_ZiehungenLadenSalotto(benchmark::State& state)
{
    // While this lives, the copied SALOTTO.DAT is what ZiehungenLaden reads and LOTTO1 is reset to
    // the Saturday series.
    Samstagsordner o;
    for (auto _ : state) {
        ZiehungenLaden();
        benchmark::DoNotOptimize(LOTTO1.AnzahlZiehungen);
    }
    // 3693 is the draw count this check expects from the shipped file; any other count means the
    // load failed.
    if (LOTTO1.AnzahlZiehungen != 3693) state.SkipWithError("SALOTTO.DAT not loaded");
    state.counters["Ziehungen"] = LOTTO1.AnzahlZiehungen;
}
BENCHMARK(BM_ZiehungenLadenSalotto)->Unit(benchmark::kMillisecond);

// Every 6-of-49 position to its combination and back.
void BM_PositionszahlRundreise(benchmark::State& state)
{
    // Positions run from 1 to Binom(49, 6), that is 13,983,816.
    const int64_t gesamt = Binom(49, 6);
    int32_t z[6];
    int64_t fehler = 0;
    for (auto _ : state) {
        for (int64_t p = 1; p <= gesamt; ++p) {
            AusPositionszahl(p, 6, z);
            // A mismatch adds 1, since the comparison converts to 0 or 1.
            fehler += Positionszahl(z, 6) != p;
        }
        benchmark::DoNotOptimize(fehler);
    }
    if (fehler) state.SkipWithError("round trip failed");
    state.SetItemsProcessed(state.iterations() * gesamt);
}
BENCHMARK(BM_PositionszahlRundreise)->Unit(benchmark::kMillisecond);

// Walking all combinations by the next-combination step with their ranks.
void BM_NaechsteKombination(benchmark::State& state)
{
    for (auto _ : state) {
        int32_t z[6] = {1, 2, 3, 4, 5, 6};
        int64_t summe = 0;
        // The do-while ranks the starting combination before the first step, and ends when
        // NaechsteKombination returns false.
        do summe += Positionszahl(z, 6);
        while (NaechsteKombination(z, 6));
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * Binom(49, 6));
}
BENCHMARK(BM_NaechsteKombination)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
