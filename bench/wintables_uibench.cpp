// The win-table window with a system on all 49 numbers in 18,564 rows, handed over
// as a system window hands it: "&Gewinntabellen erstellen", then "Garantie&verhältnisse
// prüfen", pressed as a user presses them (target: both under 5 s), the guarantee
// check taking the counts the win table made along.
#include <QAbstractButton>
#include <QApplication>

#include <benchmark/benchmark.h>

#include "Fensterbench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/LOTTO1.h"
#include "platform/Form.h"
#include "platform/Systemuebergabe.h"
#include "platform/TestHooks.h"
#include "widgets/ListBox.h"

namespace {

Form* Fenster()
{
    static PlattformAttrappe attrappe;
    static Form* f = [] {
        Form* w = Forms::Show("frmGewinnliste");
        Systemuebergabe s;
        s.Tag = "49:";
        for (int i = 1; i <= 49; ++i) s.Tag += std::to_string(i) + "|";
        s.List2 = {" ***********", " *** 49 Zahlen in 18564 Reihen ***", " ***********", "", " 18564 Reihen"};
        std::mt19937 z(18564);
        std::vector<int32_t> alle(49);
        for (int i = 0; i < 49; ++i) alle[size_t(i)] = i + 1;
        // The rows of the engine benchmark's system (wintables_bench).
        for (int r = 0; r < 18564; ++r) {
            std::shuffle(alle.begin(), alle.end(), z);
            std::vector<int32_t> reihe(alle.begin(), alle.begin() + 6);
            std::sort(reihe.begin(), reihe.end());
            char zeile[32];
            std::snprintf(zeile, sizeof zeile, "%02d|%02d|%02d|%02d|%02d|%02d|", reihe[0], reihe[1], reihe[2], reihe[3],
                          reihe[4], reihe[5]);
            s.List3.push_back(zeile);
            s.List2.push_back(" Tipp:" + std::to_string(1001 + r) + " ...");
        }
        SystemUebergeben(nullptr, s);
        return w;
    }();
    return f;
}

void Klicken(Form* f, const char* name)
{
    if (auto* b = f->findChild<QAbstractButton*>(QLatin1String(name))) b->click();
    QApplication::processEvents();
}

void BM_frmGewinnliste_49in18564_TabelleUndGarantie(benchmark::State& st)
{
    Form* f = Fenster();
    if (!f) return st.SkipWithError("kein Fenster");
    for (auto _ : st) {
        Klicken(f, "Command19");
        Klicken(f, "Command4");
    }
    st.counters["Zeilen"] = f->findChild<ListBox*>(QStringLiteral("lstDetail"))->ListCount();
}
BENCHMARK(BM_frmGewinnliste_49in18564_TabelleUndGarantie)->Unit(benchmark::kMillisecond)->Iterations(2);

// Each button on its own, measured once.
void Einzeln()
{
    Form* f = Fenster();
    if (!f) return;
    const auto mess = [f](const char* knopf) {
        const auto t0 = std::chrono::steady_clock::now();
        Klicken(f, knopf);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    const double tabelle = mess("Command19");
    const double garantie = mess("Command4");
    std::printf("Gewinnlistenfenster, 49 Zahlen in 18.564 Reihen: Gewinntabelle %.2f s, Garantie danach %.2f s\n", tabelle,
                garantie);
}
}  // namespace

int main(int argc, char** argv)
{
    return FensterbenchMain(argc, argv, Einzeln);
}
