// The best-and-worst window's longest list: about 600,000 Dreier lines, brought
// into character-code order, filled into the list box and turned by the sort
// buttons.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>

#include "search/exhaustive/Trefferbilanz.h"
#include "widgets/ListBox.h"

namespace {
// 600,000 entries in generation order, with Dreier counts as the default
// thresholds leave them (135 and more).
const std::vector<Treffereintrag>& Dreierliste()
{
    static const std::vector<Treffereintrag> l = [] {
        std::mt19937 g(600000);
        std::vector<Treffereintrag> e;
        int32_t rang = 0;
        for (int i = 0; i < 600000; ++i) {
            rang += 1 + static_cast<int32_t>(g() % 44);
            e.push_back({rang, {135 + static_cast<int32_t>(g() % 40), static_cast<int32_t>(g() % 20),
                                static_cast<int32_t>(g() % 3), 0}});
        }
        return e;
    }();
    return l;
}

std::vector<QString> Zeilen(const std::vector<Treffereintrag>& l)
{
    std::vector<QString> z;
    z.reserve(l.size());
    char puffer[64];
    for (const Treffereintrag& e : l) {
        const size_t n = Trefferzeile(e, puffer);
        z.push_back(QString::fromLatin1(puffer, static_cast<qsizetype>(n)));
    }
    return z;
}

// What the window does at the end of a search: the sorted lines into the list.
void BM_DreierlisteSortiertFuellen(benchmark::State& st)
{
    ListBox l;
    l.resize(300, 100);
    l.show();
    for (auto _ : st) {
        l.SetzeZeilen(Zeilen(TrefferlisteSortiert(Dreierliste())));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DreierlisteSortiertFuellen)->Unit(benchmark::kMillisecond);

// The sort buttons on the filled list: descending, then ascending again.
void BM_DreierlisteUmsortieren(benchmark::State& st)
{
    ListBox l;
    l.SetzeZeilen(Zeilen(TrefferlisteSortiert(Dreierliste())));
    for (auto _ : st) {
        ListBoxSortieren(l, true);
        ListBoxSortieren(l, false);
    }
}
BENCHMARK(BM_DreierlisteUmsortieren)->Unit(benchmark::kMillisecond);

// A list in generation order sorted by the list box helper alone.
void BM_DreierlisteUnsortiertSortieren(benchmark::State& st)
{
    const std::vector<QString> zeilen = Zeilen(Dreierliste());
    ListBox l;
    for (auto _ : st) {
        st.PauseTiming();
        l.SetzeZeilen(zeilen);
        st.ResumeTiming();
        ListBoxSortieren(l, false);
    }
}
BENCHMARK(BM_DreierlisteUnsortiertSortieren)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
