// Speed of the list view: filling 100,000 rows of 21 columns with painting
// suspended, sorting 50,000 rows, and one repaint of a visible page.
#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include "Fensterbench.h"

#include "listview/ListViewWidget.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A host like the result windows: alternating row tints, grey separators and
// hit cells recognised by their text.
struct Host : ICustomDraw {
    ListView* lv = nullptr;
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override
    {
        if (Col % 2 == 1) {
            BackColor = 0xC0C0C0;
            return true;
        }
        BackColor = lv->ItemSelected(Row) ? 0x80C0FF : (Row % 2 ? 0xFFFFFF : 0xFFF0E0);
        const std::string& t = lv->ItemText(Row, Col);
        if (t.size() == 3 && t[2] == ' ') ForeColor = 0x0000FF;
        return true;
    }
};

std::unique_ptr<ListView> NeueListe(Host& host, int breite, int hoehe)
{
    auto lv = std::make_unique<ListView>();
    lv->resize(breite, hoehe);
    lv->show();
    host.lv = lv.get();
    lv->Redraw(false);
    for (int c = 0; c < 21; ++c) {
        const std::string nummer = std::to_string(c);
        if (c % 2)
            lv->AddColumn(std::string("trenner").append(std::to_string(c / 2 + 1)), std::string(), 2, 1, false, true);
        else
            lv->AddColumn(std::string("s").append(nummer), std::string("S").append(nummer), 2, 45);
    }
    lv->DrawCallback(&host);
    lv->Redraw(true);
    return lv;
}

std::vector<std::string> Texte(size_t n, unsigned saat)
{
    std::mt19937 zufall(saat);
    std::vector<std::string> t(n);
    for (auto& s : t) {
        const unsigned z = zufall();
        s = std::to_string(1955 + z % 72);
        s.push_back('/');
        if (z / 72 % 53 < 9) s.push_back('0');
        s.append(std::to_string(z / 72 % 53 + 1));
    }
    return t;
}

// Fills up to 100,000 rows: column 0 a game year and week, the even columns two-digit numbers.
void Fuellen(ListView& lv, int zeilen)
{
    static const std::vector<std::string> zahlen = [] {
        std::vector<std::string> z;
        for (int i = 1; i <= 49; ++i) {
            std::string t = i < 10 ? std::string("0") : std::string();
            t.append(std::to_string(i));
            if (i % 7 == 0) t.push_back(' ');
            z.push_back(t);
        }
        return z;
    }();
    static const std::vector<std::string> alleJahre = Texte(100000, 1);
    const std::vector<std::string>& jahre = alleJahre;
    lv.Redraw(false);
    lv.Clear();
    for (int r = 0; r < zeilen; ++r) {
        const int32_t z = lv.AddItem();
        lv.ItemText(z, 0, jahre[static_cast<size_t>(r)]);
        for (int c = 2; c < 21; c += 2) lv.ItemText(z, c, zahlen[static_cast<size_t>((r + c) % 49)]);
    }
    lv.Redraw(true);
}

void BM_Fuellen100000x21(benchmark::State& state)
{
    Host host;
    auto lv = NeueListe(host, 1000, 600);
    Fuellen(*lv, 0);  // builds the texts once, outside the timing
    for (auto _ : state) {
        Fuellen(*lv, 100000);
        QApplication::processEvents();
        benchmark::DoNotOptimize(lv->ItemCount());
    }
}
BENCHMARK(BM_Fuellen100000x21)->Unit(benchmark::kMillisecond);

void BM_Sortieren50000(benchmark::State& state)
{
    Host host;
    auto lv = NeueListe(host, 1000, 600);
    lv->Redraw(false);
    const std::vector<std::string> a = Texte(50000, 2), b = Texte(50000, 3);
    for (size_t r = 0; r < a.size(); ++r) {
        const int32_t z = lv->AddItem();
        lv->ItemText(z, 2, a[r]);
        lv->ItemText(z, 4, b[r]);
    }
    bool wechsel = false;
    for (auto _ : state) {
        // Alternating between two independent random columns: each sort starts
        // from an order unrelated to its key.
        wechsel = !wechsel;
        lv->Sort(wechsel ? "s2" : "s4", 0);
        benchmark::DoNotOptimize(lv->ItemText(0, 2));
    }
}
BENCHMARK(BM_Sortieren50000)->Unit(benchmark::kMillisecond);

void BM_SeiteNeuZeichnen(benchmark::State& state)
{
    Host host;
    auto lv = NeueListe(host, 1000, 600);
    Fuellen(*lv, 5000);
    lv->ScrollBars().Value(1, 1234);
    lv->ItemSelected(1240, true);
    // The paint event: the paint cycle into the back buffer and its copy.
    QImage ziel(lv->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        lv->viewport()->render(&ziel);
        benchmark::ClobberMemory();
    }
    state.counters["zeilen"] = lv->VisibleRows() + 1;
}
BENCHMARK(BM_SeiteNeuZeichnen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return FensterbenchMain(argc, argv);
}
