// One tip against the real Saturday history, the combination search, and the
// position number with its inverse.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "BenchHelfer.h"
#include "core/tips/Tippauswertung.h"
#include "core/kit/Kombinatorik.h"

namespace {
// Every history benchmark checks this first and is skipped when the Saturday history has 3,000
// draws or fewer.
bool Laden() { return Samstag().AnzahlZiehungen > 3000; }
const int32_t Tipp[6] = {3, 11, 19, 27, 35, 43};

void BM_GewinneNeu_Masken(benchmark::State& st)
{
    if (!Laden()) return st.SkipWithError("SALOTTO.DAT fehlt");
    // range(0) is 0 or 1 from Arg(0) and Arg(1) and becomes the alle flag, so each method is timed
    // with both settings.
    const bool alle = st.range(0);
    // The mask method, the marker-table method and the old method all get the same tip and
    // argument 5, so their times are comparable.
    for (auto _ : st) benchmark::DoNotOptimize(GewinneNeu(LOTTO1, Spielart::Samstag, Tipp, 5, alle));
}
BENCHMARK(BM_GewinneNeu_Masken)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GewinneNeu_Markertabelle(benchmark::State& st)
{
    if (!Laden()) return st.SkipWithError("SALOTTO.DAT fehlt");
    const bool alle = st.range(0);
    for (auto _ : st) benchmark::DoNotOptimize(GewinneNeuEinfach(LOTTO1, Spielart::Samstag, Tipp, 5, alle));
}
BENCHMARK(BM_GewinneNeu_Markertabelle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GewinneAlt(benchmark::State& st)
{
    if (!Laden()) return st.SkipWithError("SALOTTO.DAT fehlt");
    for (auto _ : st) benchmark::DoNotOptimize(GewinneAlt(LOTTO1, Spielart::Samstag, Tipp, 5));
}
BENCHMARK(BM_GewinneAlt)->Unit(benchmark::kMicrosecond);

void BM_KombinationSuchen(benchmark::State& st)
{
    if (!Laden()) return st.SkipWithError("SALOTTO.DAT fehlt");
    // The search pattern has 13 in the first position and zeros in the other five.
    const int32_t s[6] = {13, 0, 0, 0, 0, 0};
    for (auto _ : st) benchmark::DoNotOptimize(KombinationSuchen(LOTTO1, s, 1));
}
BENCHMARK(BM_KombinationSuchen)->Unit(benchmark::kMicrosecond);

// All result rows of the all-draws list as cell texts (what list filling starts from).
void BM_ErgebniszeilenAlle(benchmark::State& st)
{
    if (!Laden()) return st.SkipWithError("SALOTTO.DAT fehlt");
    // The full result is computed once, outside the timed loop, with alle = true. The loop
    // measures only ErgebniszeileNeu for each row, and e.Ziehung and e.Klasse are indexed in
    // parallel by r.
    const auto e = GewinneNeu(LOTTO1, Spielart::Samstag, Tipp, 5, true);
    // The mask of the six tip numbers is built once and reused for every row.
    const uint64_t m = ZahlenMaske(Tipp, 6);
    for (auto _ : st)
        for (size_t r = 0; r < e.Ziehung.size(); ++r)
            benchmark::DoNotOptimize(ErgebniszeileNeu(LOTTO1, e.Ziehung[r], 1887, m, e.Klasse[r]));
}
BENCHMARK(BM_ErgebniszeilenAlle)->Unit(benchmark::kMicrosecond);

void BM_Positionszahl(benchmark::State& st)
{
    // A fixed ascending set of six numbers, so each pass measures the same conversion.
    const int z[6] = {11, 12, 23, 34, 35, 48};
    for (auto _ : st) benchmark::DoNotOptimize(Positionszahl(z, 6));
}
BENCHMARK(BM_Positionszahl);

void BM_AusPositionszahl(benchmark::State& st)
{
    int z[6];
    int64_t p = 1;
    for (auto _ : st) {
        AusPositionszahl(p, 6, z);
        benchmark::DoNotOptimize(z);
        // p moves through 1 to 13,983,816 in steps of 7,919, so successive passes convert
        // different positions. For example, 1 becomes 7,921 and then 15,841.
        p = (p + 7919) % 13983816 + 1;
    }
}
BENCHMARK(BM_AusPositionszahl);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The ratio of the reference loop to the mask method, on one tip.
    if (Laden()) {
        using clk = std::chrono::steady_clock;
        // mess returns the average microseconds per call over 200 calls. Both methods run with
        // alle = false, and a / b is printed.
        auto mess = [](auto f) {
            const auto t0 = clk::now();
            for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(f());
            return std::chrono::duration<double, std::micro>(clk::now() - t0).count() / 200;
        };
        const double a = mess([] { return GewinneNeuEinfach(LOTTO1, Spielart::Samstag, Tipp, 5, false); });
        const double b = mess([] { return GewinneNeu(LOTTO1, Spielart::Samstag, Tipp, 5, false); });
        std::printf("Markertabelle %.1f us, Masken %.1f us, Verhaeltnis %.1f\n", a, b, a / b);
    }
    benchmark::Shutdown();
    return 0;
}
