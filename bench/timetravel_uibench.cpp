// The computer lotto window without animation: "&Ziehungen ohne Animation" pressed
// with 100 million draws, as a user presses it (target: at least 50 million draws
// a second), next to the engine drawing the same number alone.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include "Fensterbench.h"

#include <chrono>
#include <cstdio>
#include <functional>

#include "platform/Form.h"
#include "platform/TestHooks.h"
#include "tips/timetravel/Computerlotto.h"

namespace {
constexpr int64_t Ziehungen = 100'000'000;

Form* Fenster()
{
    static PlattformAttrappe attrappe;
    Form* f = Forms::Show("GLottoneu");
    if (f) f->findChild<QLineEdit*>(QStringLiteral("Text7"))->setText(QString::number(Ziehungen));
    return f;
}

void Starten(Form* f)
{
    f->findChild<QLineEdit*>(QStringLiteral("Text7"))->setText(QString::number(Ziehungen));
    f->findChild<QAbstractButton*>(QStringLiteral("Befehl7"))->click();
    QApplication::processEvents();
}

void BM_GLottoneu_OhneAnimation(benchmark::State& st)
{
    Form* f = Fenster();
    if (!f) return st.SkipWithError("kein Fenster");
    for (auto _ : st) Starten(f);
    st.SetItemsProcessed(st.iterations() * Ziehungen);
    st.counters["Ziehungen_pro_s"] = benchmark::Counter(double(st.iterations() * Ziehungen), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GLottoneu_OhneAnimation)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

double Sekunden(const std::function<void()>& f)
{
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// The window's run and the engine alone over the same draws, one after the other.
void Verhaeltnis()
{
    Form* f = Fenster();
    if (!f) return;
    const double fenster = Sekunden([f] { Starten(f); });
    const double engine = Sekunden([] {
        const int32_t tipp[6] = {2, 9, 11, 16, 33, 47};
        Zufallsquelle q;
        Computerlotto l(tipp);
        l.Ziehen(q, 1, Ziehungen);
        benchmark::DoNotOptimize(l.Stand().Klasse[3]);
    });
    std::printf("Computerlotto ohne Animation, %lld Ziehungen: Fenster %.3f s (%.1f Mio./s), Engine allein %.3f s "
                "(%.1f Mio./s), Verhaeltnis %.2f\n",
                static_cast<long long>(Ziehungen), fenster, double(Ziehungen) / fenster / 1e6, engine,
                double(Ziehungen) / engine / 1e6, fenster / engine);
}
}  // namespace

int main(int argc, char** argv)
{
    return FensterbenchMain(argc, argv, Verhaeltnis);
}
