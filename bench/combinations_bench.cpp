// Writing all 13,983,816 combinations of 6 out of 49: the writer against writing as
// many bytes straight from memory to the same disk (what dd does), in the same run.
// Every run checks the files it wrote: their sizes, their lines and the first line of
// the last part.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchHelfer.h"
#include "combinations/Kombinationsdateien.h"

namespace {
constexpr int64_t AlleZeilen = 13983816;
constexpr int64_t AlleBytes = 265692504;  // 19 bytes a line with CR LF

struct Zaehlung {
    int64_t bytes = 0;
    int64_t zeilen = 0;
};

Zaehlung zaehlen(const std::string& pfad)
{
    Zaehlung z;
    FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) return z;
    std::vector<char> puffer(size_t(1) << 20);
    size_t n;
    while ((n = std::fread(puffer.data(), 1, puffer.size(), f)) > 0) {
        z.bytes += static_cast<int64_t>(n);
        z.zeilen += std::count(puffer.begin(), puffer.begin() + static_cast<std::ptrdiff_t>(n), '\n');
    }
    std::fclose(f);
    return z;
}

// Sizes and lines of all files of a run, and what the last part begins with.
bool pruefen(benchmark::State& s, const KombiErgebnis& e, size_t teile)
{
    Zaehlung summe;
    for (const std::string& d : e.dateien) {
        const Zaehlung z = zaehlen(d);
        summe.bytes += z.bytes;
        summe.zeilen += z.zeilen;
    }
    std::string anfang(19, '\0');
    if (FILE* f = std::fopen(e.dateien.empty() ? "" : e.dateien.back().c_str(), "rb")) {
        anfang.resize(std::fread(anfang.data(), 1, anfang.size(), f));
        std::fclose(f);
    }
    const std::string erwartet = teile == 70 ? "24 32 37 43 44 47\r\n" : "01 02 03 04 05 06\r\n";
    s.counters["Zeilen"] = static_cast<double>(summe.zeilen);
    s.counters["Bytes"] = static_cast<double>(summe.bytes);
    if (e.schreibfehler || e.zeilen != AlleZeilen || e.dateien.size() != teile || summe.zeilen != AlleZeilen ||
        summe.bytes != AlleBytes || anfang != erwartet) {
        s.SkipWithError("the files written are not the complete combinations");
        return false;
    }
    return true;
}

// Writes `bytes` bytes in 1 MiB blocks, then syncs when asked (dd conv=fsync).
void direktSchreiben(const std::string& pfad, int64_t bytes, bool sync)
{
    static const std::vector<char> block(size_t(1) << 20, '0');
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    for (int64_t rest = bytes; rest > 0;) {
        const ssize_t n = ::write(fd, block.data(), static_cast<size_t>(std::min<int64_t>(rest, 1 << 20)));
        if (n <= 0) break;
        rest -= n;
    }
    if (sync) ::fsync(fd);
    ::close(fd);
}

template <class F>
double sekunden(F&& f)
{
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One file or the 70 parts (argument 1), without numbering.
void BM_AlleSechser(benchmark::State& s)
{
    Samstagsordner o;
    KombiAuftrag a;
    a.k = 6;
    a.teildateien = s.range(0) == 1;
    a.ordner = o.pfad();
    KombiErgebnis e;
    for (auto _ : s) e = KombinationenSchreiben(a);
    if (pruefen(s, e, a.teildateien ? 70 : 1)) s.SetBytesProcessed(s.iterations() * AlleBytes);
}
BENCHMARK(BM_AlleSechser)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The writer and the same bytes written directly, in turns, in one run: the ratios
// of the median times to the direct write with and without the final sync.
void BM_AlleSechserGegenDirekt(benchmark::State& s)
{
    Samstagsordner o;
    KombiAuftrag a;
    a.k = 6;
    a.teildateien = false;
    a.ordner = o.pfad();
    KombiErgebnis e;
    std::vector<double> schreiber, mitSync, ohneSync;
    for (auto _ : s) {
        schreiber.push_back(sekunden([&] { e = KombinationenSchreiben(a); }));
        mitSync.push_back(sekunden([&] { direktSchreiben(o.pfad() + "direkt.txt", AlleBytes, true); }));
        ohneSync.push_back(sekunden([&] { direktSchreiben(o.pfad() + "direkt.txt", AlleBytes, false); }));
        std::remove((o.pfad() + "direkt.txt").c_str());
    }
    if (!pruefen(s, e, 1)) return;
    s.counters["Schreiber_s"] = median(schreiber);
    s.counters["direkt_sync_s"] = median(mitSync);
    s.counters["direkt_s"] = median(ohneSync);
    s.counters["gegen_direkt_sync"] = median(schreiber) / median(mitSync);
    s.counters["gegen_direkt"] = median(schreiber) / median(ohneSync);
}
BENCHMARK(BM_AlleSechserGegenDirekt)->Unit(benchmark::kMillisecond)->Iterations(5);

// A filtered run with one Bank number: 1,712,304 lines with both number columns.
void BM_BankSechserNummeriert(benchmark::State& s)
{
    Samstagsordner o;
    KombiAuftrag a;
    a.k = 6;
    a.bankzahlen = {7};
    a.nummerierung = true;
    a.ordner = o.pfad();
    KombiErgebnis e;
    for (auto _ : s) e = KombinationenSchreiben(a);
    s.counters["Zeilen"] = static_cast<double>(e.zeilen);
    if (e.zeilen != 1712304 || e.dateien.size() != 9) s.SkipWithError("wrong number of lines or parts");
}
BENCHMARK(BM_BankSechserNummeriert)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
