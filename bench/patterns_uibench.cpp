// The table view with all draws: the real Saturday history and a Wednesday A
// history of 2,100 draws fill the 125-column list view (target: under 0.5 s).
#include <QApplication>

#include <benchmark/benchmark.h>

#include "Fensterbench.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "core/kit/Programm.h"
#include "stats/patterns/frm49.h"

namespace {
// Ordner sets up a temporary program folder only on its first call, because the static initializer
// runs its lambda once per process. It copies the shipped SALOTTO.DAT there, writes a generated
// MALOTTO.DAT and points the program at that folder.
void Ordner()
{
    static bool fertig = [] {
        const auto ordner = std::filesystem::temp_directory_path() / "tessaril_patterns_bench";
        std::filesystem::create_directories(ordner);
        std::filesystem::copy_file(std::string(TESSARIL_SOURCE_DIR) + "/data/SALOTTO.DAT", ordner / "SALOTTO.DAT",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream mi(ordner / "MALOTTO.DAT", std::ios::binary);
        for (int i = 1; i <= 2100; ++i) {
            char z[64];
            // Each of the six numbers comes from its own band: 1–8, 9–15, 17–21, 23–31, 33–38 and
            // 40–49. That keeps every line distinct and ascending. For example, i = 1 writes
            // "1986,02,02,10,18,24,34,41,00,1".
            std::snprintf(z, sizeof z, "%04d,%02d,%02d,%02d,%02d,%02d,%02d,%02d,00,%d\r\n", 1986 + i / 52, 1 + i % 52,
                          1 + i % 8, 9 + i % 7, 17 + i % 5, 23 + i % 9, 33 + i % 6, 40 + i % 10, i % 10);
            mi << z;
        }
        SetzeProgrammOrdner(ordner.string());
        return true;
    }();
    (void)fertig;
}

void BM_frm49_alle(benchmark::State& s)
{
    Ordner();
    LOTTO1.Spielart = Spielart::Samstag;
    ZiehungenLaden();
    auto* f = Forms::Get<frm49>("frm49");
    f->show();
    // Signals are blocked while the option is checked, so its connected handlers do not fire. The
    // list is then filled explicitly inside the timed loop.
    f->optAnz[0]->blockSignals(true);
    f->optAnz[0]->setChecked(true);
    f->optAnz[0]->blockSignals(false);
    for (auto _ : s) {
        f->sortlist_fuellen();
        // processEvents lets the UI work queued by each fill run inside the timed pass.
        QApplication::processEvents();
    }
    // The row count is read once after the loop and reported as a counter.
    s.counters["Zeilen"] = f->ListView1->ItemCount();
    f->Unload();
}
BENCHMARK(BM_frm49_alle)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    return FensterbenchMain(argc, argv);
}
