// The combination runs over the merged order of about 6,500 draws (the three series
// together): every k-subset of every draw in one pass, for each search button
// (target: under 20 ms each), next to the mark-table loop that scans all draws once
// per distinct key; their ratio is printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

#include "BenchHelfer.h"
#include "combined/frequency/Folgeziehung.h"
#include "core/Format.h"
#include "core/Kalender.h"
#include "core/Sortierliste.h"

namespace {
// The Saturday draws and 2,851 weekly Wednesday draws from 04.06.1986 on, merged.
const std::vector<std::string>& Gemischt()
{
    static const std::vector<std::string> z = [] {
        DrawHistory d = Samstag();
        const int32_t alt = d.AnzahlZiehungen, n = alt + 2851;
        d.DatumZusammen = d.Datum;
        d.Groesse(n);
        d.DatumZusammen.resize(static_cast<size_t>(n) + 1);
        std::mt19937 g(2851);
        std::vector<int32_t> pool(49);
        for (int i = 0; i < 49; ++i) pool[static_cast<size_t>(i)] = i + 1;
        const int64_t erster = TagesNummer(1986, 6, 4);
        for (int32_t k = alt + 1; k <= n; ++k) {
            std::shuffle(pool.begin(), pool.end(), g);
            std::sort(pool.begin(), pool.begin() + 6);
            std::vector<int32_t>* zahlen[6] = {&d.Z1, &d.Z2, &d.Z3, &d.Z4, &d.Z5, &d.Z6};
            for (int i = 0; i < 6; ++i) (*zahlen[i])[static_cast<size_t>(k)] = pool[static_cast<size_t>(i)];
            const Datumswert t = AusTagesNummer(erster + 7 * int64_t(k - alt - 1));
            d.Spieljahr[static_cast<size_t>(k)] = t.jahr;
            d.Spielwoche[static_cast<size_t>(k)] = 1;
            d.DatumZusammen[static_cast<size_t>(k)] =
                "Mi, " + MitNullen(t.tag, 2) + "." + MitNullen(t.monat, 2) + "." + MitNullen(t.jahr, 4);
        }
        d.AnzahlZiehungen = n;
        return Sortierliste(d);
    }();
    return z;
}

void Kombinationsfolgen(benchmark::State& s)
{
    const std::vector<std::string>& z = Gemischt();
    const int k = static_cast<int>(s.range(0));
    for (auto _ : s) benchmark::DoNotOptimize(berechnung_multi_folge(z, k, k == 6 ? 2 : 3));
    s.counters["Ziehungen"] = static_cast<double>(z.size());
}
BENCHMARK(Kombinationsfolgen)->DenseRange(2, 6)->Unit(benchmark::kMillisecond);

void Kombinationsfolgen_Schleife(benchmark::State& s)
{
    const std::vector<std::string>& z = Gemischt();
    const int k = static_cast<int>(s.range(0));
    for (auto _ : s) benchmark::DoNotOptimize(MultiFolgeSchleife(z, k, k == 6 ? 2 : 3));
}
BENCHMARK(Kombinationsfolgen_Schleife)->DenseRange(2, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void Folgeuebersicht(benchmark::State& s)
{
    const std::vector<std::string>& z = Gemischt();
    for (auto _ : s) {
        std::vector<std::string> u, d;
        berechnung_folge(z, 1, false, u, d);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(Folgeuebersicht)->Unit(benchmark::kMillisecond);
double Sekunden(const std::function<void()>& f)
{
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Both methods one after the other for each button, the loop run to its end.
    const std::vector<std::string>& z = Gemischt();
    for (int k = 2; k <= 6; ++k) {
        const int mal = k == 6 ? 2 : 3;
        double schnell = 1e30;
        for (int i = 0; i < 5; ++i)
            schnell = std::min(schnell, Sekunden([&] { benchmark::DoNotOptimize(berechnung_multi_folge(z, k, mal)); }));
        const double schleife = Sekunden([&] { benchmark::DoNotOptimize(MultiFolgeSchleife(z, k, mal)); });
        std::printf("Kombinationen in Folge k=%d (%zu Ziehungen): Markentabelle %.3f s, schnell %.2f ms, Verhaeltnis %.0f\n",
                    k, z.size(), schleife, schnell * 1000, schleife / schnell);
    }
    benchmark::Shutdown();
    return 0;
}
