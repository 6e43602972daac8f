// The computer lotto without animation: draws per second of the fast run (one
// generator, 64-bit masks, popcount) next to the old way (a flag table per draw,
// each drawn number compared with the six tip numbers, the generator seeded anew
// before every draw); and the time travel over three series.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "BenchHelfer.h"
#include "tips/timetravel/Computerlotto.h"
#include "tips/timetravel/Zeitreise.h"

namespace {
const int32_t Tipp[6] = {2, 9, 11, 16, 33, 47};
constexpr int64_t Ziehungen = 5'000'000;

// The counters of the old loop: flags per draw, a reseeded generator, single
// precision r.
int64_t AlterLauf(int64_t n)
{
    benchmark::DoNotOptimize(n);
    int32_t c[6] = {}, e[7] = {};
    std::minstd_rand g;
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    double uhr = 40000.5;
    benchmark::DoNotOptimize(uhr);
    for (int64_t i = 1; i <= n; ++i) {
        g.seed(static_cast<uint32_t>(uhr * double(i)));
        int16_t gezogen[50] = {};
        int h = 0;
        for (int k = 0; k < 6; ++k) {
            int z;
            do z = static_cast<int>(u(g) * 49) + 1;
            while (z > 49 || gezogen[z]);
            gezogen[z] = 1;
            for (int t = 0; t < 6; ++t)
                if (z == Tipp[t]) {
                    ++c[t];
                    ++h;
                }
        }
        if (h) ++e[h];
    }
    return e[1] + c[0];
}

double Sekunden(void (*f)())
{
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

void BM_ComputerlottoOhneAnimation(benchmark::State& st)
{
    Zufallsquelle q(1);
    for (auto _ : st) {
        Computerlotto l(Tipp);
        for (int64_t von = 1; von <= Ziehungen; von += 2000) l.Ziehen(q, von, std::min(von + 1999, Ziehungen));
        benchmark::DoNotOptimize(l.Stand().Klasse[3]);
    }
    st.SetItemsProcessed(st.iterations() * Ziehungen);
}
BENCHMARK(BM_ComputerlottoOhneAnimation)->Unit(benchmark::kMillisecond);

void BM_ComputerlottoAlterLauf(benchmark::State& st)
{
    for (auto _ : st) benchmark::DoNotOptimize(AlterLauf(Ziehungen / 10));
    st.SetItemsProcessed(st.iterations() * (Ziehungen / 10));
}
BENCHMARK(BM_ComputerlottoAlterLauf)->Unit(benchmark::kMillisecond);

// Both in one run, so that the ratio is measured under the same load.
void BM_ComputerlottoVerhaeltnis(benchmark::State& st)
{
    double schnell = 0, alt = 0;
    for (auto _ : st) {
        schnell += Sekunden([] {
            Zufallsquelle q(2);
            Computerlotto l(Tipp);
            l.Ziehen(q, 1, Ziehungen);
            benchmark::DoNotOptimize(l.Stand().Klasse[2]);
        });
        alt += Sekunden([] { benchmark::DoNotOptimize(AlterLauf(Ziehungen / 10)); }) * 10;
    }
    st.counters["Ziehungen_pro_s"] = double(Ziehungen) * double(st.iterations()) / schnell;
    st.counters["alt_durch_schnell"] = alt / schnell;
}
BENCHMARK(BM_ComputerlottoVerhaeltnis)->Unit(benchmark::kMillisecond)->Iterations(3);

// The list lines of the first draws, as many as the first list takes.
void BM_Zufallstipreihen(benchmark::State& st)
{
    Zufallsquelle q(3);
    std::vector<uint64_t> masken;
    int zahlen[6];
    for (int32_t i = 0; i < Listengrenze; ++i) masken.push_back(Computerziehung(q, zahlen));
    for (auto _ : st) {
        int64_t nummer = 0;
        for (uint64_t m : masken) benchmark::DoNotOptimize(Zufallstipreihe(++nummer, m));
    }
    st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(masken.size()));
}
BENCHMARK(BM_Zufallstipreihen)->Unit(benchmark::kMicrosecond);

void BM_ZeitreiseDreiSerien(benchmark::State& st)
{
    const DrawHistory& sa = Samstag();
    if (sa.AnzahlZiehungen < 3000) return st.SkipWithError("SALOTTO.DAT fehlt");
    // Wednesday A and B stand in by the Saturday draws: the same work per draw.
    const std::vector<Zeitreiseserie> serien = {
        {Spielart::Samstag, &sa}, {Spielart::MittwochA, &sa}, {Spielart::MittwochB, &sa}};
    for (auto _ : st) benchmark::DoNotOptimize(ZeitreiseAuswerten(serien, Tipp, 5));
    st.SetItemsProcessed(st.iterations() * 3 * sa.AnzahlZiehungen);
}
BENCHMARK(BM_ZeitreiseDreiSerien)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
