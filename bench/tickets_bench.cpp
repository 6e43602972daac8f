// One ticket of twelve tips against every stored Saturday draw, as the ticket
// evaluation window runs it (lines and counters, without filling the lists).
#include <benchmark/benchmark.h>

#include "BenchHelfer.h"
#include "tickets/Tipauswertung.h"

namespace {
void BM_TipscheinGegenAlleZiehungen(benchmark::State& state)
{
    Samstagsordner o;
    ZiehungenLaden();
    const char* const zeilen[12] = {
        "202451. 3.12.23.34.41.49:5", "202451. 1. 2. 3. 4. 5. 6:0", "202451. 7.14.21.28.35.42:1",
        "202451. 6.12.16.17.41.42:7", "202451. 1. 8.12.30.39.44:4", "202451. 5.10.15.20.25.30:9",
        "202451.11.22.33.44.45.46:2", "202451. 2. 9.16.23.30.37:3", "202451.13.17.19.23.29.31:8",
        "202451.40.41.42.43.44.45:6", "202451. 4. 8.15.16.23.42:0", "202451.18.27.36.38.47.49:1"};
    for (auto _ : state) {
        Tipauswertung a(Tipauswertung::Art::EineDatei, LOTTO1, 1, ErsteSuperzahlZiehung(Spielart::Samstag));
        a.DateiBeginnen("S_202451.dat");
        for (const char* z : zeilen) a.ZeileAuswerten(z);
        benchmark::DoNotOptimize(a.zaehler.Einer);
    }
}
BENCHMARK(BM_TipscheinGegenAlleZiehungen)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
