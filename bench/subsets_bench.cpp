// The repetition search by subsets over the shipped Saturday history and over a
// history of about 6,500 draws (three series together): the rank-counting search
// next to the text-key method it replaces, the details of all triples, and the
// never-drawn triples. The ratios are printed after the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "BenchHelfer.h"
#include "core/search/Zerlegungssuche.h"

namespace {
// The Saturday draws and random ones after them, 6,500 in all.
const DrawHistory& DreiSerien()
{
    // The history is built once, on first use: the Saturday draws, then random draws up to 6,500.
    // The fixed seed 6500 makes the random part identical on every run, so timings stay
    // comparable.
    static const DrawHistory h = [] {
        DrawHistory d = Samstag();
        const int32_t n = 6500;
        const int32_t alt = d.AnzahlZiehungen;
        d.Groesse(n);
        // Datum gets n + 1 slots because draws are indexed directly from 1 to n, as the loop below
        // does with k.
        d.Datum.resize(static_cast<size_t>(n) + 1, "Mi, 01.01.2000");
        std::mt19937 g(6500);
        std::vector<int32_t> pool(49);
        for (int i = 0; i < 49; ++i) pool[static_cast<size_t>(i)] = i + 1;
        for (int32_t k = alt + 1; k <= n; ++k) {
            // Shuffling all 49 numbers and sorting the first six gives six distinct numbers in
            // ascending order for each new draw.
            std::shuffle(pool.begin(), pool.end(), g);
            std::sort(pool.begin(), pool.begin() + 6);
            std::vector<int32_t>* z[6] = {&d.Z1, &d.Z2, &d.Z3, &d.Z4, &d.Z5, &d.Z6};
            for (int i = 0; i < 6; ++i) (*z[i])[static_cast<size_t>(k)] = pool[static_cast<size_t>(i)];
            // Year and week count on from the first added draw. k = alt + 1 gives 2000, week 2; k
            // = alt + 51 gives 2000, week 52; k = alt + 52 gives 2001, week 1.
            d.Spieljahr[static_cast<size_t>(k)] = 2000 + (k - alt) / 52;
            d.Spielwoche[static_cast<size_t>(k)] = (k - alt) % 52 + 1;
        }
        d.AnzahlZiehungen = n;
        // DatumZusammen is copied only after Datum has its full size, so both have the same
        // length.
        d.DatumZusammen = d.Datum;
        return d;
    }();
    return h;
}

const DrawHistory& Historie(int64_t welche)
{
    // 0 selects the Saturday history and any other value selects the 6,500-draw one.
    return welche ? DreiSerien() : Samstag();
}

void BM_Zerlegungssuche(benchmark::State& s)
{
    // range(0) is k from 2 to 6 and range(1) selects the history. ArgsProduct registers all ten
    // combinations.
    const DrawHistory& h = Historie(s.range(1));
    const int k = static_cast<int>(s.range(0));
    const std::vector<Sechser> zeilen = Ziehungszeilen(h);
    for (auto _ : s) benchmark::DoNotOptimize(Zerlegungssuche(zeilen, k));
    // One extra call after the timed loop yields the row count for the counter, so it does not
    // affect the timing.
    s.counters["Zeilen"] = static_cast<double>(Zerlegungssuche(zeilen, k).Zeilen.size());
}
BENCHMARK(BM_Zerlegungssuche)->ArgsProduct({{2, 3, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_ZerlegungssucheText(benchmark::State& s)
{
    const DrawHistory& h = Historie(s.range(1));
    const int k = static_cast<int>(s.range(0));
    const std::vector<Sechser> zeilen = Ziehungszeilen(h);
    for (auto _ : s) benchmark::DoNotOptimize(ZerlegungssucheText(zeilen, k));
}
BENCHMARK(BM_ZerlegungssucheText)->ArgsProduct({{2, 3, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_DetailsDreier(benchmark::State& s)
{
    const DrawHistory& h = Samstag();
    const auto zeilen = Zerlegungssuche(h, 3).Zeilen;
    for (auto _ : s) benchmark::DoNotOptimize(Detailliste(h, zeilen, 3, false));
    s.counters["Zeilen"] = static_cast<double>(Detailliste(h, zeilen, 3, false).size());
}
BENCHMARK(BM_DetailsDreier)->Unit(benchmark::kMillisecond);

void BM_DetailsDreierEinzeln(benchmark::State& s)
{
    const DrawHistory& h = Samstag();
    const auto zeilen = Zerlegungssuche(h, 3).Zeilen;
    for (auto _ : s) benchmark::DoNotOptimize(DetaillisteEinzeln(h, zeilen, 3, false));
}
// Two fixed iterations stop the library from repeating the one-pass-per-row method as often as it
// would choose.
BENCHMARK(BM_DetailsDreierEinzeln)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_NieGezogeneDreier(benchmark::State& s)
{
    const DrawHistory& h = Historie(s.range(0));
    for (auto _ : s) benchmark::DoNotOptimize(NieGezogeneDreier(h));
}
BENCHMARK(BM_NieGezogeneDreier)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Returns the average milliseconds per call over mal calls, measured with steady_clock.
template <class F>
double millisekunden(F f, int mal)
{
    using clk = std::chrono::steady_clock;
    const auto t0 = clk::now();
    for (int i = 0; i < mal; ++i) benchmark::DoNotOptimize(f());
    return std::chrono::duration<double, std::milli>(clk::now() - t0).count() / mal;
}
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // After the registered runs, both histories and every k from 2 to 6 are timed directly. The
    // text method runs 3 times and the rank method 10 times, and text / schnell is printed. For
    // example, 30 ms against 1.5 ms prints 20.0.
    for (int welche = 0; welche < 2; ++welche) {
        const DrawHistory& h = Historie(welche);
        const std::vector<Sechser> zeilen = Ziehungszeilen(h);
        for (int k = 2; k <= 6; ++k) {
            const double text = millisekunden([&] { return ZerlegungssucheText(zeilen, k); }, 3);
            const double schnell = millisekunden([&] { return Zerlegungssuche(zeilen, k); }, 10);
            std::printf("%d Ziehungen, k = %d: Textschluessel %.2f ms, Raenge %.2f ms, Verhaeltnis %.1f\n",
                        h.AnzahlZiehungen, k, text, schnell, text / schnell);
        }
    }
    const DrawHistory& h = Samstag();
    const auto dreier = Zerlegungssuche(h, 3).Zeilen;
    // The per-row method is timed in a single pass and the all-at-once method over five. The
    // printed ratio is einzeln / alle.
    const double einzeln = millisekunden([&] { return DetaillisteEinzeln(h, dreier, 3, false); }, 1);
    const double alle = millisekunden([&] { return Detailliste(h, dreier, 3, false); }, 5);
    std::printf("Details aller Dreier: je Zeile ein Durchlauf %.1f ms, ein Durchlauf %.1f ms, Verhaeltnis %.1f\n", einzeln,
                alle, einzeln / alle);
    benchmark::Shutdown();
    return 0;
}
