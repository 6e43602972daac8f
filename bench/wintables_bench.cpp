// The win table (k = 2..6 with Superzahl, grouped views included) and the guarantee
// check (m = 2..6) of the full system 6 aus 18 (18,564 rows), with subset-count
// tables next to the plain loop that adds up a flag per number for every row and
// subset; their ratio is printed. A system on all 49 numbers in 18,564 rows: the win
// table and then the guarantee check as the window runs them, the check taking the
// counts the table made along (target: under 5 s and 200 MB), its 1.7 million lines
// written, and the count of its 13,983,816 six-subsets next to the per-subset table
// reads; the plain loop would take hours. Its time and peak memory are measured
// once in a process of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

int32_t Garantie(const Gewinnsystem& s, Zaehlverfahren v, const Gewinntabellenstand* tabelle = nullptr)
{
    int32_t summe = 0;
    for (int m = 2; m <= 6; ++m)
        summe += AbdeckungPruefen(s, m, {}, v, tabelle ? tabelle->AbdeckungFuer(m) : nullptr).abgedeckt[2];
    return summe;
}

// The win table, then the guarantee check over the table's counts, as the window
// runs them one after the other.
size_t GewinntabelleUndGarantie(const Gewinnsystem& s)
{
    Gewinntabellenangaben a;
    a.mitSZ = true;
    Gewinntabellenstand st;
    GewinntabellenErstellen(s, a, st, {});
    benchmark::DoNotOptimize(Garantie(s, Zaehlverfahren::Automatisch, &st));
    return st.lstDetail.size();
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

void BM_GewinntabelleUndGarantie49in18564(benchmark::State& st)
{
    size_t zeilen = 0;
    for (auto _ : st) zeilen = GewinntabelleUndGarantie(Alle49());
    st.counters["Zeilen"] = double(zeilen);
}
BENCHMARK(BM_GewinntabelleUndGarantie49in18564)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every line of that table written, as a save or the clipboard writes them.
void BM_Gewinntabelle49in18564_AlleZeilen(benchmark::State& st)
{
    Gewinntabellenangaben a;
    a.mitSZ = true;
    Gewinntabellenstand stand;
    GewinntabellenErstellen(Alle49(), a, stand, {});
    for (auto _ : st) {
        size_t zeichen = 0;
        for (size_t i = 0; i < stand.lstDetail.size(); ++i) zeichen += stand.lstDetail[i].size();
        benchmark::DoNotOptimize(zeichen);
    }
    st.counters["Zeilen"] = double(stand.lstDetail.size());
}
BENCHMARK(BM_Gewinntabelle49in18564_AlleZeilen)->Unit(benchmark::kMillisecond)->Iterations(2);

// The distributions of all 13,983,816 six-subsets alone, by each method.
void Sechserzaehlen(benchmark::State& st, Zaehlverfahren v)
{
    for (auto _ : st) {
        Aufzaehlung a;
        a.k = 6;
        a.verfahren = v;
        int64_t summe = 0;
        Aufzaehlen(Alle49(), a, [&](const Verteilung& w) { summe += w[2] + w[5]; });
        benchmark::DoNotOptimize(summe);
    }
}
void BM_Sechser49in18564_Ebenen(benchmark::State& st) { Sechserzaehlen(st, Zaehlverfahren::Sechser); }
void BM_Sechser49in18564_Tabellen(benchmark::State& st) { Sechserzaehlen(st, Zaehlverfahren::Tabellen); }
BENCHMARK(BM_Sechser49in18564_Ebenen)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Sechser49in18564_Tabellen)->Unit(benchmark::kMillisecond)->Iterations(1);

// Time and peak memory of the 49-number run in a child process, so that nothing
// the other benchmarks allocated counts.
void EigenerProzess()
{
    std::fflush(stdout);
    const pid_t kind = fork();
    if (kind < 0) return;
    if (kind == 0) {
        const auto t0 = std::chrono::steady_clock::now();
        const size_t zeilen = GewinntabelleUndGarantie(Alle49());
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        std::printf("49 Zahlen in 18.564 Reihen, Gewinntabelle und Garantie (eigener Prozess): %.2f s, %zu Zeilen, "
                    "Spitze %.0f MB\n",
                    s, zeilen, double(r.ru_maxrss) / 1024.0);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(kind, &status, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    EigenerProzess();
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
    const double tabellen = mess([] {
        Aufzaehlung a;
        a.k = 6;
        a.verfahren = Zaehlverfahren::Tabellen;
        return Aufzaehlen(Alle49(), a, [](const Verteilung&) {}).gezaehlt;
    });
    const double ebenen = mess([] {
        Aufzaehlung a;
        a.k = 6;
        a.verfahren = Zaehlverfahren::Sechser;
        return Aufzaehlen(Alle49(), a, [](const Verteilung&) {}).gezaehlt;
    });
    std::printf("49 Zahlen in 18.564 Reihen, alle Sechser gezaehlt: Teilmengentabellen je Teilmenge %.0f ms, "
                "Ebenen %.0f ms, Verhaeltnis %.1f\n",
                tabellen, ebenen, tabellen / ebenen);
    benchmark::Shutdown();
    return 0;
}
