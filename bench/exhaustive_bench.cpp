// The exhaustive searches on the real Saturday history and on a three-series
// history of about 6,500 draws: the plain loops next to the fast searches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <functional>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "BenchHelfer.h"
#include "Dreierliste.h"
#include "search/exhaustive/AlleKombis.h"
#include "core/search/BruteForce.h"
#include "search/exhaustive/Trefferbilanz.h"

namespace {
bool Laden() { return Samstag().AnzahlZiehungen > 3000; }

// The Saturday history followed by 2,000 and 780 random draws standing in for
// the two Wednesday series.
const DrawHistory& DreiSerien()
{
    static const DrawHistory h = [] {
        DrawHistory d = Samstag();
        std::mt19937 g(1986);
        const int32_t n = d.AnzahlZiehungen;
        d.Groesse(n + 2780);
        for (int32_t i = n + 1; i <= n + 2780; ++i) {
            std::array<int32_t, 49> alle{};
            for (int v = 0; v < 49; ++v) alle[static_cast<size_t>(v)] = v + 1;
            std::shuffle(alle.begin(), alle.end(), g);
            std::sort(alle.begin(), alle.begin() + 6);
            std::vector<int32_t>* z[6] = {&d.Z1, &d.Z2, &d.Z3, &d.Z4, &d.Z5, &d.Z6};
            for (int k = 0; k < 6; ++k) (*z[k])[static_cast<size_t>(i)] = alle[static_cast<size_t>(k)];
            d.SZ[static_cast<size_t>(i)] = static_cast<int32_t>(g() % 10);
        }
        d.AnzahlZiehungen = n + 2780;
        d.MaskenBilden();
        return d;
    }();
    return h;
}

const DrawHistory& Historie(int64_t drei)
{
    return drei ? DreiSerien() : Samstag();
}

TrefferSchwellen Schwellen(int64_t drei)
{
    return drei ? TrefferSchwellenFuer(true, true, true) : TrefferSchwellenFuer(true, false, false);
}

// The plain loops run over their first `Anteil` combinations only. For the
// best-and-worst loop every combination costs the same, so its time for all of
// them is that times 13,983,816 / Anteil; the brute-force loop's combinations do
// not, and its printed time comes from a run to the end.
constexpr int64_t Anteil = 500000;

void BM_Bestenliste_Schnell(benchmark::State& st)
{
    if (!Laden()) return st.SkipWithError("SALOTTO.DAT fehlt");
    const DrawHistory& h = Historie(st.range(0));
    size_t drei = 0;
    for (auto _ : st) {
        TrefferListen e;
        TrefferSuchen(h, Schwellen(st.range(0)), true, e, nullptr);
        for (auto* l : {&e.Drei, &e.Vier, &e.Fuenf, &e.Sechs, &e.Loser}) benchmark::DoNotOptimize(TrefferlisteSortiert(*l));
        drei = e.Drei.size();
    }
    st.counters["Dreierzeilen"] = static_cast<double>(drei);
}
BENCHMARK(BM_Bestenliste_Schnell)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Bestenliste_Schleife_Anteil(benchmark::State& st)
{
    if (!Laden()) return st.SkipWithError("SALOTTO.DAT fehlt");
    const DrawHistory& h = Historie(st.range(0));
    for (auto _ : st) {
        TrefferListen e;
        TrefferSchleife(h, Schwellen(st.range(0)), true, e,
                        [](const TrefferListen& s) { return s.Kombinationen == Anteil; });
        benchmark::DoNotOptimize(e.Drei.size());
    }
}
BENCHMARK(BM_Bestenliste_Schleife_Anteil)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BruteForce_Schnell(benchmark::State& st)
{
    if (!Laden()) return st.SkipWithError("SALOTTO.DAT fehlt");
    const DrawHistory& h = Historie(st.range(1));
    BruteForceRueckmeldung r;
    size_t zeilen = 0;
    r.Mehrfach = [&](std::string&&) { ++zeilen; };
    r.Nie = [&](std::string&&) {};
    for (auto _ : st) {
        BruteForceZaehler z;
        BruteForceSuche(h, static_cast<int>(st.range(0)), z, r);
        benchmark::DoNotOptimize(z.AnzahlNie);
    }
}
BENCHMARK(BM_BruteForce_Schnell)->ArgsProduct({{2, 3, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_BruteForce_Schleife_Anteil(benchmark::State& st)
{
    if (!Laden()) return st.SkipWithError("SALOTTO.DAT fehlt");
    const int k = static_cast<int>(st.range(0));
    const DrawHistory& h = Historie(st.range(1));
    for (auto _ : st) {
        BruteForceZaehler z;
        BruteForceRueckmeldung r;
        bool stopp = false;
        r.Ausweichen = [&] { stopp = z.Suchlaeufe >= std::min<int64_t>(Anteil, MoeglicheKombinationen(k)); };
        r.Abbruch = [&] { return stopp; };
        BruteForceSchleife(h, k, z, r);
        benchmark::DoNotOptimize(z.AnzahlNie);
    }
}
BENCHMARK(BM_BruteForce_Schleife_Anteil)->ArgsProduct({{2, 6}, {0}})->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Kombiseite(benchmark::State& st)
{
    if (!Laden()) return st.SkipWithError("SALOTTO.DAT fehlt");
    const DrawHistory& h = Historie(st.range(0));
    int32_t erste = 1;
    for (auto _ : st) {
        benchmark::DoNotOptimize(Kombiseite(h, erste, 3));
        erste = (erste + 1398) % HoechsteSeitennummer + 1;
    }
}
BENCHMARK(BM_Kombiseite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The lines of a 600,000-entry hit list written into a buffer, as the result list
// writes each line it shows: the combination decoded from its rank, the four counts
// right-aligned, the six numbers in two digits.
void BM_Trefferzeilen(benchmark::State& st)
{
    const std::vector<Treffereintrag>& l = Dreierliste();
    char puffer[64];
    for (auto _ : st) {
        size_t summe = 0;
        for (const Treffereintrag& e : l) {
            summe += Trefferzeile(e, puffer);
            benchmark::DoNotOptimize(puffer);
        }
        benchmark::DoNotOptimize(summe);
    }
    st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(l.size()));
}
BENCHMARK(BM_Trefferzeilen)->Unit(benchmark::kMillisecond);

double Sekunden(const std::function<void()>& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (Laden()) {
        // The plain loops measured on their first combinations and scaled to all.
        for (int drei = 0; drei <= 1; ++drei) {
            const DrawHistory& h = Historie(drei);
            const double teil = Sekunden([&] {
                TrefferListen e;
                TrefferSchleife(h, Schwellen(drei), true, e,
                                [](const TrefferListen& s) { return s.Kombinationen == Anteil; });
            });
            const double schleife = teil * 13983816.0 / Anteil;
            const double schnell = Sekunden([&] {
                TrefferListen e;
                TrefferSuchen(h, Schwellen(drei), true, e, nullptr);
                for (auto* l : {&e.Drei, &e.Vier, &e.Fuenf, &e.Sechs, &e.Loser}) TrefferlisteSortiert(*l);
            });
            std::printf("Bestenliste %d Ziehungen: Schleife %.1f s (hochgerechnet), schnell %.3f s, Verhaeltnis %.0f\n",
                        h.AnzahlZiehungen, schleife, schnell, schleife / schnell);
        }
        // The plain loop of the brute-force search run to its end: its combinations
        // do not cost the same (a draw is looked at only when its first and last
        // numbers enclose the combination's), so no share of them scales to all.
        for (int k : {2, 6}) {
            const DrawHistory& h = Samstag();
            const double schleife = Sekunden([&] {
                BruteForceZaehler z;
                BruteForceSchleife(h, k, z, BruteForceRueckmeldung());
                benchmark::DoNotOptimize(z.AnzahlNie);
            });
            const double schnell = Sekunden([&] {
                BruteForceZaehler z;
                BruteForceSuche(h, k, z, BruteForceRueckmeldung());
                benchmark::DoNotOptimize(z.AnzahlNie);
            });
            std::printf("Brute force k=%d: Schleife %.2f s (ganz gerechnet), schnell %.4f s, Verhaeltnis %.0f\n", k,
                        schleife, schnell, schleife / schnell);
        }
    }
    benchmark::Shutdown();
    return 0;
}
