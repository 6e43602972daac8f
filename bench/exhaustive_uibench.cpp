// The best-and-worst window: a whole search over the three series, pressed as
// a user presses it, next to the engine's search alone (target: search to filled
// lists under a second), and its sort buttons; the longest list, about 600,000
// Dreier lines, brought into character-code order and filled into the list box as
// held lines and as lines written on demand (as the window fills it), and turned by
// the sort helper.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include "Fensterbench.h"

#include <chrono>
#include <functional>
#include <memory>
#include <cstdio>
#include <random>

#include "../tests/combined/DreiSerien.h"
#include "Dreierliste.h"
#include "platform/Form.h"
#include "platform/TestHooks.h"
#include "search/exhaustive/Trefferbilanz.h"
#include "search/exhaustive/frmTreffer.h"
#include "widgets/Spielartenwahl.h"
#include "widgets/ListBox.h"

namespace {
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

// The same as the window fills it now: the sorted entries, each line written only
// when it is shown.
void BM_DreierlisteAufAbrufFuellen(benchmark::State& st)
{
    ListBox l;
    l.resize(300, 100);
    l.show();
    for (auto _ : st) {
        auto e = std::make_shared<const std::vector<Treffereintrag>>(TrefferlisteSortiert(Dreierliste()));
        l.SetzeZeilen(static_cast<int32_t>(e->size()), [e](int32_t i) {
            char puffer[64];
            return QString::fromLatin1(puffer, static_cast<qsizetype>(Trefferzeile((*e)[static_cast<size_t>(i)], puffer)));
        }, true);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DreierlisteAufAbrufFuellen)->Unit(benchmark::kMillisecond);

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

// The program folder with all three series (about 6,500 draws) and every dialog
// answered, for as long as the benchmarks run.
struct Dreiserienumgebung {
    Dreiserienumgebung() { DreiSerienSchreiben(programm); }
    ProgrammUmgebung programm;
    PlattformAttrappe attrappe;
};

Dreiserienumgebung& Umgebung()
{
    static Dreiserienumgebung u;
    return u;
}

// The draws the window evaluates: it loads the ticked series for itself.
const DrawHistory& Ziehungen(Form* f)
{
    return qobject_cast<frmTreffer*>(f)->serien->Ziehungen();
}

void Klicken(QWidget* f, const char* name)
{
    if (auto* b = f->findChild<QAbstractButton*>(QLatin1String(name))) b->click();
}

// "Suche starten" with all three series ticked: the search, its progress updates
// and the five sorted lists filled, as the user waits for them.
void BM_frmTreffer_DreiSerien(benchmark::State& st)
{
    Umgebung();
    Form* f = Forms::Show("frmTreffer");
    if (!f || Ziehungen(f).AnzahlZiehungen < 6000) return st.SkipWithError("drei Serien nicht geladen");
    for (auto _ : st) {
        Klicken(f, "Command1");
        QApplication::processEvents();
    }
    st.counters["Ziehungen"] = Ziehungen(f).AnzahlZiehungen;
    st.counters["Dreierzeilen"] = f->findChild<ListBox*>(QStringLiteral("lstDrei"))->ListCount();
}
BENCHMARK(BM_frmTreffer_DreiSerien)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The sort buttons on the filled lists of that search: descending, then ascending.
void BM_frmTreffer_Sortierknoepfe(benchmark::State& st)
{
    Umgebung();
    Form* f = Forms::Show("frmTreffer");
    if (!f) return st.SkipWithError("kein Fenster");
    if (f->findChild<ListBox*>(QStringLiteral("lstDrei"))->ListCount() == 0) Klicken(f, "Command1");
    for (auto _ : st) {
        Klicken(f, "cmdSortAb");
        Klicken(f, "cmdSortAuf");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_frmTreffer_Sortierknoepfe)->Unit(benchmark::kMillisecond);

double Sekunden(const std::function<void()>& f)
{
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// The window's run and the engine's search with its sorted lists in one go, so
// that their ratio is measured under the same load.
void Verhaeltnis()
{
    Umgebung();
    Form* f = Forms::Show("frmTreffer");
    if (!f || Ziehungen(f).AnzahlZiehungen < 6000) return;
    const double fenster = Sekunden([f] {
        Klicken(f, "Command1");
        QApplication::processEvents();
    });
    const double engine = Sekunden([f] {
        TrefferListen e;
        TrefferSuchen(Ziehungen(f), TrefferSchwellenFuer(true, true, true), true, e, nullptr);
        for (auto* l : {&e.Drei, &e.Vier, &e.Fuenf, &e.Sechs, &e.Loser}) benchmark::DoNotOptimize(TrefferlisteSortiert(*l));
    });
    std::printf("Bestenliste im Fenster, drei Serien (%d Ziehungen): Fenster %.3f s, Suche allein %.3f s, "
                "Verhaeltnis %.2f\n",
                Ziehungen(f).AnzahlZiehungen, fenster, engine, fenster / engine);
}
}  // namespace

int main(int argc, char** argv)
{
    return FensterbenchMain(argc, argv, Verhaeltnis);
}
