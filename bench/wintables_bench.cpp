// The win table (k = 2..6 with Superzahl, grouped views included) and the guarantee
// check (m = 2..6) of the full system 6 aus 18 (18,564 rows), with subset-count
// tables next to the plain loop that adds up a flag per number for every row and
// subset; their ratio is printed. A system on all 49 numbers in 18,564 rows runs with
// the tables only: the plain loop would take hours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "core/Systemreihen.h"
#include "systems/wintables/Garantie.h"
#include "systems/wintables/Gewinntabelle.h"

namespace {

const Gewinnsystem& Sechsaus18()
{
    static const Gewinnsystem s = [] {
        Gewinnsystem g;
        for (int i = 0; i < 18; ++i) g.Systemzahlen.push_back(2 * i + 3);
        for (const Systemreihe& r : VollsystemReihen(g.Systemzahlen)) g.Reihen.push_back(r);
        return g;
    }();
    return s;
}

const Gewinnsystem& Alle49()
{
    static const Gewinnsystem s = [] {
        Gewinnsystem g;
        for (int i = 1; i <= 49; ++i) g.Systemzahlen.push_back(i);
        std::mt19937 z(18564);
        std::vector<int32_t> alle = g.Systemzahlen;
        for (int r = 0; r < 18564; ++r) {
            std::shuffle(alle.begin(), alle.end(), z);
            Reihe6 reihe;
            std::copy(alle.begin(), alle.begin() + 6, reihe.begin());
            std::sort(reihe.begin(), reihe.end());
            g.Reihen.push_back(reihe);
        }
        return g;
    }();
    return s;
}

int32_t Gewinntabelle(const Gewinnsystem& s, Zaehlverfahren v)
{
    Gewinntabellenangaben a;
    a.mitSZ = true;
    a.verfahren = v;
    Gewinntabellenstand st;
    GewinntabellenErstellen(s, a, st, {});
    return int32_t(st.lstDetail.size());
}

int32_t Garantie(const Gewinnsystem& s, Zaehlverfahren v)
{
    int32_t summe = 0;
    for (int m = 2; m <= 6; ++m) summe += AbdeckungPruefen(s, m, {}, v).abgedeckt[2];
    return summe;
}

void BM_Gewinntabelle6aus18_Tabellen(benchmark::State& st)
{
    for (auto _ : st) benchmark::DoNotOptimize(Gewinntabelle(Sechsaus18(), Zaehlverfahren::Automatisch));
}
BENCHMARK(BM_Gewinntabelle6aus18_Tabellen)->Unit(benchmark::kMillisecond);

void BM_Garantie6aus18_Tabellen(benchmark::State& st)
{
    for (auto _ : st) benchmark::DoNotOptimize(Garantie(Sechsaus18(), Zaehlverfahren::Automatisch));
}
BENCHMARK(BM_Garantie6aus18_Tabellen)->Unit(benchmark::kMillisecond);

void BM_Gewinntabelle6aus18_Masken(benchmark::State& st)
{
    for (auto _ : st) benchmark::DoNotOptimize(Gewinntabelle(Sechsaus18(), Zaehlverfahren::Masken));
}
BENCHMARK(BM_Gewinntabelle6aus18_Masken)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Gewinntabelle6aus18_Naiv(benchmark::State& st)
{
    for (auto _ : st) benchmark::DoNotOptimize(Gewinntabelle(Sechsaus18(), Zaehlverfahren::Naiv));
}
BENCHMARK(BM_Gewinntabelle6aus18_Naiv)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GewinntabelleUndGarantie49in18564_Tabellen(benchmark::State& st)
{
    for (auto _ : st) {
        benchmark::DoNotOptimize(Gewinntabelle(Alle49(), Zaehlverfahren::Automatisch));
        benchmark::DoNotOptimize(Garantie(Alle49(), Zaehlverfahren::Automatisch));
    }
}
BENCHMARK(BM_GewinntabelleUndGarantie49in18564_Tabellen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    using clk = std::chrono::steady_clock;
    const auto mess = [](auto f) {
        const auto t0 = clk::now();
        benchmark::DoNotOptimize(f());
        return std::chrono::duration<double, std::milli>(clk::now() - t0).count();
    };
    const double naiv = mess([] { return Gewinntabelle(Sechsaus18(), Zaehlverfahren::Naiv) + Garantie(Sechsaus18(), Zaehlverfahren::Naiv); });
    const double schnell = mess([] {
        return Gewinntabelle(Sechsaus18(), Zaehlverfahren::Automatisch) + Garantie(Sechsaus18(), Zaehlverfahren::Automatisch);
    });
    std::printf("6 aus 18 (18.564 Reihen), Gewinntabelle und Garantie: Schleife %.0f ms, Teilmengentabellen %.0f ms, "
                "Verhaeltnis %.0f\n",
                naiv, schnell, naiv / schnell);
    benchmark::Shutdown();
    return 0;
}
