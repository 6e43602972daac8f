// Every statistic of the frequency and recency windows over the shipped Saturday history.
#include <benchmark/benchmark.h>

#include "BenchHelfer.h"
#include "core/stats/Ausbleiben.h"
#include "core/stats/Haeufigkeit.h"

static void BM_Haeufigkeit(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) {
        // The last argument is h.AnzahlZiehungen, so the count spans the whole stored history. Its
        // anzahl array then feeds Extremwertmarkierung in the same pass.
        auto z = Haeufigkeit(h, MitZZ, 1955, 2026, h.AnzahlZiehungen);
        benchmark::DoNotOptimize(Extremwertmarkierung(z.anzahl));
    }
}
BENCHMARK(BM_Haeufigkeit)->Unit(benchmark::kMicrosecond);

static void BM_Spielwoche(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) benchmark::DoNotOptimize(SpielwocheAuswerten(h, 23, MitZZ));
}
BENCHMARK(BM_Spielwoche)->Unit(benchmark::kMicrosecond);

static void BM_JahreZaehlen(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) {
        benchmark::DoNotOptimize(JahreZaehlen(h, 7, MitZZ, Spielart::Samstag));
        // g is set to 0 before every call, so each pass hands JahreDetail the same starting value.
        int32_t g = 0;
        benchmark::DoNotOptimize(JahreDetail(h, 7, MitZZ, Spielart::Samstag, g));
    }
}
BENCHMARK(BM_JahreZaehlen)->Unit(benchmark::kMicrosecond);

static void BM_Zuletzt(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) {
        // The results are chained. The last-occurrence data l feeds ZuletztJahrWoche, and l with
        // its beschriftung feeds ZuletztFarben. l uses OhneZZ, while WochenSeitLetztemZug below
        // uses MitZZ.
        auto l = LetztesAuftreten(h, OhneZZ, h.AnzahlZiehungen);
        auto a = ZuletztJahrWoche(h, l);
        benchmark::DoNotOptimize(ZuletztFarben(l, a.beschriftung));
        benchmark::DoNotOptimize(ZuletztWochen(h, l, h.AnzahlZiehungen));
        benchmark::DoNotOptimize(WochenSeitLetztemZug(h, MitZZ));
    }
}
BENCHMARK(BM_Zuletzt)->Unit(benchmark::kMicrosecond);

static void BM_Abstaende(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) {
        std::string t;
        // Every row from Abstaende is turned into cells, formatted and appended to t, so the
        // growth of the string is part of the time.
        for (const auto& z : Abstaende(h, 7, MitZZ)) t += AusbleibetabelleZeile(AbstandZellen(h, z, 7, MitZZ));
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Abstaende)->Unit(benchmark::kMicrosecond);

static void BM_LaengsterAbstand(benchmark::State& s)
{
    const auto& h = Samstag();
    // The longest gap and the runs below are each timed as one call over the whole history.
    for (auto _ : s) benchmark::DoNotOptimize(LaengsterAbstandSuchen(h, Spielart::Samstag, MitZZ));
}
BENCHMARK(BM_LaengsterAbstand)->Unit(benchmark::kMicrosecond);

static void BM_InFolge(benchmark::State& s)
{
    const auto& h = Samstag();
    for (auto _ : s) benchmark::DoNotOptimize(InFolge(h, Spielart::Samstag, MitZZ, 2));
}
BENCHMARK(BM_InFolge)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
