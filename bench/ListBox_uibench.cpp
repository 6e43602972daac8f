// Filling the shared list box with the long result lists of the searches.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "Fensterbench.h"

#include "widgets/ListBox.h"

// Each round clears the shown list box, appends all n lines and lets the view catch up, so the
// time covers both the appends and the repaint, sorted or not as asked.
static void FuellenUndAnzeigen(benchmark::State& state, bool sortiert)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<QString> zeilen;
    zeilen.reserve(static_cast<size_t>(n));
    // Because 7919 shares no factor with 600,000, each number 0 to n-1 turns up once, scattered (i
    // = 1 gives 7919, i = 2 gives 15838); the seven-digit zero padding makes text order equal
    // number order.
    for (int i = 0; i < n; ++i) zeilen.push_back(QStringLiteral("%1 Zeile").arg((i * 7919) % n, 7, 10, QLatin1Char('0')));
    ListBox l;
    l.SetSorted(sortiert);
    l.resize(400, 600);
    l.show();
    for (auto _ : state) {
        // Clearing first makes every round fill from an empty list.
        l.Clear();
        for (const QString& z : zeilen) l.AddItem(z);
        QApplication::processEvents();  // the view learns of the lines and paints
        benchmark::DoNotOptimize(l.ListCount());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The appends alone, before the view learns of them.
static void BM_ListBoxNurAnhaengen(benchmark::State& state)
{
    // This list box is never shown and is built anew each round, so its construction and
    // destruction are timed along with the appends, which come in ascending order.
    const int n = static_cast<int>(state.range(0));
    std::vector<QString> zeilen;
    for (int i = 0; i < n; ++i) zeilen.push_back(QStringLiteral("%1 Zeile").arg(i, 7, 10, QLatin1Char('0')));
    for (auto _ : state) {
        ListBox l;
        for (const QString& z : zeilen) l.AddItem(z);
        benchmark::DoNotOptimize(l.ListCount());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ListBoxNurAnhaengen)->Arg(600000)->Unit(benchmark::kMillisecond);

static void BM_ListBoxFuellen(benchmark::State& s) { FuellenUndAnzeigen(s, false); }
static void BM_ListBoxSortiertFuellen(benchmark::State& s) { FuellenUndAnzeigen(s, true); }
BENCHMARK(BM_ListBoxFuellen)->Arg(600000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBoxSortiertFuellen)->Arg(600000)->Unit(benchmark::kMillisecond);

// Marking the big wins of a ticket file: every second line of 20,000, in one
// step against line by line.
static void Markieren(benchmark::State& state, bool einzeln)
{
    const int n = 20000;
    std::vector<int32_t> gross;
    for (int i = 0; i < n; i += 2) gross.push_back(i);
    ListBox l;
    l.SetMultiSelect(2);
    for (int i = 0; i < n; ++i) l.AddItem(QString::number(i));
    for (auto _ : state) {
        // Clearing the previous round's marks is left out of the timing, so every round starts
        // with nothing selected.
        state.PauseTiming();
        l.clearSelection();
        state.ResumeTiming();
        if (einzeln)
            for (int32_t i : gross) l.SetSelected(i, true);
        else
            l.ZeilenMarkieren(gross);
        benchmark::DoNotOptimize(l.SelCount());
    }
}
static void BM_ListBoxMarkierenEinzeln(benchmark::State& s) { Markieren(s, true); }
static void BM_ListBoxMarkierenAufEinmal(benchmark::State& s) { Markieren(s, false); }
// One round only for the line-by-line marking of 10,000 lines.
BENCHMARK(BM_ListBoxMarkierenEinzeln)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ListBoxMarkierenAufEinmal)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return FensterbenchMain(argc, argv);
}
