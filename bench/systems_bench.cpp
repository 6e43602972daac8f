// The largest full system (6 aus 15, 5,005 rows) against every draw of a history as
// long as the three series together: the real Saturday draws followed by random
// Wednesday A and B blocks, about 6,500 draws. The row-by-row loop of the window
// runs next to the counting by draw kinds, and their ratio is printed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "BenchHelfer.h"
#include "systems/evaluation/Systemauswertung.h"

namespace {

const DrawHistory& DreiSerien()
{
    // The history is built once, on first use: the Saturday draws followed by 2,100 + 750 random
    // draws from the fixed seed 4711. Each added draw also gets a Superzahl from 0 to 9.
    // MaskenBilden runs only after the count and all numbers are in place.
    static const DrawHistory h = [] {
        DrawHistory d = Samstag();
        const int32_t samstag = d.AnzahlZiehungen;
        const int32_t n = samstag + 2100 + 750;
        d.Groesse(n);
        std::mt19937 g(4711);
        for (int32_t i = samstag + 1; i <= n; ++i) {
            std::vector<int32_t> alle(49);
            // alle is refilled with 1 to 49 for every draw. Shuffling it and sorting the first six
            // yields six distinct ascending numbers.
            for (int k = 0; k < 49; ++k) alle[size_t(k)] = k + 1;
            std::shuffle(alle.begin(), alle.end(), g);
            std::sort(alle.begin(), alle.begin() + 6);
            d.Z1[size_t(i)] = alle[0]; d.Z2[size_t(i)] = alle[1]; d.Z3[size_t(i)] = alle[2];
            d.Z4[size_t(i)] = alle[3]; d.Z5[size_t(i)] = alle[4]; d.Z6[size_t(i)] = alle[5];
            d.SZ[size_t(i)] = int32_t(g() % 10);
        }
        d.AnzahlZiehungen = n;
        d.MaskenBilden();
        return d;
    }();
    return h;
}

const std::vector<Systemreihe>& Sechsaus15()
{
    // The rows of the full system over these 15 numbers are built once and shared by both
    // evaluation benchmarks.
    static const std::vector<Systemreihe> r = VollsystemReihen({3, 7, 12, 15, 19, 22, 28, 31, 33, 36, 39, 41, 44, 47, 49});
    return r;
}

// The enlarged history exceeds 6,000 draws only if the Saturday part has more than 6,000 − 2,850 =
// 3,150 draws. Otherwise both evaluations are skipped.
bool Bereit() { return DreiSerien().AnzahlZiehungen > 6000; }

void BM_VollsystemAlleZiehungen_Ziehungsarten(benchmark::State& st)
{
    // SkipWithError returns void, so it can be returned directly. The run then ends without
    // timing.
    if (!Bereit()) return st.SkipWithError("SALOTTO.DAT fehlt");
    // Both evaluations get the same rows, history and arguments 1887 and 4, so only the method
    // differs between them.
    for (auto _ : st) benchmark::DoNotOptimize(SystemMitAllenZiehungen(Sechsaus15(), DreiSerien(), 1887, 4));
}
BENCHMARK(BM_VollsystemAlleZiehungen_Ziehungsarten)->Unit(benchmark::kMillisecond);

void BM_VollsystemAlleZiehungen_Markertabelle(benchmark::State& st)
{
    if (!Bereit()) return st.SkipWithError("SALOTTO.DAT fehlt");
    for (auto _ : st) benchmark::DoNotOptimize(SystemMitAllenZiehungenEinfach(Sechsaus15(), DreiSerien(), 1887, 4));
}
BENCHMARK(BM_VollsystemAlleZiehungen_Markertabelle)->Unit(benchmark::kMillisecond);

void BM_VollsystemErzeugen(benchmark::State& st)
{
    const std::vector<int32_t> z = {3, 7, 12, 15, 19, 22, 28, 31, 33, 36, 39, 41, 44, 47, 49};
    // Only the generation of the system rows is timed here, in microseconds.
    for (auto _ : st) benchmark::DoNotOptimize(VollsystemReihen(z));
}
BENCHMARK(BM_VollsystemErzeugen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (Bereit()) {
        using clk = std::chrono::steady_clock;
        // mess returns the average milliseconds per call over five calls.
        const auto mess = [](auto f) {
            const auto t0 = clk::now();
            for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(f());
            return std::chrono::duration<double, std::milli>(clk::now() - t0).count() / 5;
        };
        const double a = mess([] { return SystemMitAllenZiehungenEinfach(Sechsaus15(), DreiSerien(), 1887, 4); });
        const double b = mess([] { return SystemMitAllenZiehungen(Sechsaus15(), DreiSerien(), 1887, 4); });
        // The ratio a / b is printed with no decimals. For example, 120 ms against 0.8 ms prints
        // 150.
        std::printf("6 aus 15 gegen %d Ziehungen: Markertabelle %.1f ms, Ziehungsarten %.2f ms, Verhaeltnis %.0f\n",
                    DreiSerien().AnzahlZiehungen, a, b, a / b);
    }
    benchmark::Shutdown();
    return 0;
}
