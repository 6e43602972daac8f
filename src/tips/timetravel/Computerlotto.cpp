#include "tips/timetravel/Computerlotto.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <random>

#include "core/kit/Format.h"
#include "core/tips/TippFormat.h"

namespace {
uint64_t SplitMix(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

// Seeded once from the system's entropy source like the kit's Zufallsgenerator; this
// fast generator stays its own (see Computerlotto.h).
Zufallsquelle::Zufallsquelle()
    : Zufallsquelle((uint64_t{std::random_device{}()} << 32) ^ std::random_device{}())
{
}

Zufallsquelle::Zufallsquelle(uint64_t saat)
{
    for (uint64_t& s : s_) s = SplitMix(saat);
}

namespace {
// Takes candidate z when it is free; true when the draw is complete.
inline bool Nehmen(int z, uint64_t& maske, int zahlen[6], int& k)
{
    const uint64_t bit = uint64_t{1} << z;
    if (maske & bit) return false;
    maske |= bit;
    zahlen[k++] = z;
    return k == 6;
}
}  // namespace

namespace {
// Kept inline: the counting loop of Ziehen spends most of its time here.
[[gnu::always_inline]] inline uint64_t Ziehung(Zufallsquelle& q, int zahlen[6])
{
    uint64_t maske = 0;
    int k = 0;
    // Each 64-bit value gives two candidates.
    for (;;) {
        const uint64_t r = q.Naechste();
        if (Nehmen(Zufallsquelle::Kandidat(static_cast<uint32_t>(r >> 32)), maske, zahlen, k)) break;
        if (Nehmen(Zufallsquelle::Kandidat(static_cast<uint32_t>(r)), maske, zahlen, k)) break;
    }
    return maske;
}
}  // namespace

uint64_t Computerziehung(Zufallsquelle& q, int zahlen[6])
{
    return Ziehung(q, zahlen);
}

namespace {
// The lines are built in a buffer: the two lists take up to 32,735 lines each, the
// second during the fast loop. Room for the longest draw number, the two blanks, all
// 64 bits of a mask and the hits after it.
constexpr size_t Zeilenlaenge = 20 + 2 + 64 * 3 + 32;

size_t reiheSchreiben(int64_t nummer, uint64_t maske, char* zeile)
{
    size_t l = MitNullenSchreiben(nummer, 5, zeile);
    zeile[l++] = ' ';
    zeile[l++] = ' ';
    for (uint64_t m = maske; m; m &= m - 1) {
        zeile[l++] = ' ';
        l += MitNullenSchreiben(std::countr_zero(m), 2, zeile + l);
    }
    return l;
}
}  // namespace

std::string Zufallstipreihe(int64_t nummer, uint64_t maske)
{
    char zeile[Zeilenlaenge];
    return std::string(zeile, reiheSchreiben(nummer, maske, zeile));
}

std::string Gewinnreihe(int64_t nummer, uint64_t maske, int treffer)
{
    char zeile[Zeilenlaenge];
    size_t l = reiheSchreiben(nummer, maske, zeile);
    for (const char c : {' ', '('}) zeile[l++] = c;
    l += RechtsbuendigSchreiben(treffer, 1, zeile + l);
    for (const char c : {'-', 'e', 'r', ')'}) zeile[l++] = c;
    return std::string(zeile, l);
}

Computerlotto::Computerlotto(const int32_t tipp[6])
{
    for (int j = 0; j < 6; ++j) {
        tipp_[j] = tipp[j];
        if (tipp[j] >= 1 && tipp[j] <= 49) tippmaske_ |= uint64_t{1} << tipp[j];
    }
}

void Computerlotto::Auswerten(int64_t nummer, uint64_t maske)
{
    ++stand_.Durchgefuehrt;
    const int h = std::popcount(maske & tippmaske_);
    if (h > 0) {
        for (int j = 0; j < 6; ++j)
            if (tipp_[j] >= 1 && tipp_[j] <= 49) stand_.Haeufigkeit[j] += static_cast<int32_t>((maske >> tipp_[j]) & 1u);
        ++stand_.Klasse[h];
    }
    if (stand_.Liste1.size() < static_cast<size_t>(Listengrenze))
        stand_.Liste1.push_back(Zufallstipreihe(nummer, maske));
    else
        stand_.Liste1Voll = true;
    if (h >= 3) {
        if (stand_.Liste2.size() < static_cast<size_t>(Listengrenze))
            stand_.Liste2.push_back(Gewinnreihe(nummer, maske, h));
        else
            stand_.Liste2Voll = true;
    }
}

void Computerlotto::Ziehen(Zufallsquelle& q, int64_t von, int64_t bis)
{
    int zahlen[6];
    int64_t i = von;
    // While the first list still takes lines, every draw goes through Auswerten.
    for (; i <= bis && stand_.Liste1.size() < static_cast<size_t>(Listengrenze); ++i)
        Auswerten(i, Computerziehung(q, zahlen));
    if (i > bis) return;
    // Then the counters go on without a popcount per draw: each draw counts under
    // the subset of tip numbers it holds (six bits), and the classes and
    // per-number counts are summed from those 64 counters at the end. Only a
    // winning draw still makes a line while the second list takes it.
    stand_.Liste1Voll = true;
    const int64_t erste = i;
    int stelle[6];
    for (int j = 0; j < 6; ++j) stelle[j] = (tipp_[j] >= 1 && tipp_[j] <= 49) ? tipp_[j] : 0;  // bit 0 is never drawn
    // Hits of a draw by its subset (a tip number given twice is one hit).
    int trefferVon[64];
    for (unsigned index = 0; index < 64; ++index) {
        uint64_t t = 0;
        for (int j = 0; j < 6; ++j)
            if (index & (1u << j)) t |= (uint64_t{1} << stelle[j]) & tippmaske_;
        trefferVon[index] = std::popcount(t);
    }
    int64_t teilmenge[64] = {};
    for (; i <= bis; ++i) {
        const uint64_t m = Ziehung(q, zahlen);
        unsigned index = 0;
        for (int j = 0; j < 6; ++j) index |= static_cast<unsigned>((m >> stelle[j]) & 1u) << j;
        ++teilmenge[index];
        const int h = trefferVon[index];
        if (h >= 3) {
            if (stand_.Liste2.size() < static_cast<size_t>(Listengrenze))
                stand_.Liste2.push_back(Gewinnreihe(i, m, h));
            else
                stand_.Liste2Voll = true;
        }
    }
    stand_.Durchgefuehrt += static_cast<int32_t>(bis - erste + 1);
    for (unsigned index = 1; index < 64; ++index) {
        const int32_t n = static_cast<int32_t>(teilmenge[index]);
        if (n == 0) continue;
        stand_.Klasse[trefferVon[index]] += n;
        for (int j = 0; j < 6; ++j)
            if (index & (1u << j)) stand_.Haeufigkeit[j] += n;
    }
}

double EingabeAmAnfang(const std::string& text)
{
    std::string t;
    for (char c : text)
        if (c != '.') t += c;
    return Val(t, {.blanks = " \t"});
}

int64_t GewuenschteZiehungen(const std::string& text, bool ganzerText)
{
    std::string t;
    for (char c : text)
        if (c != '.') t += c;
    double w = 0;
    if (ganzerText) {
        if (!ZahlLesen(t, w)) return 0;
    } else {
        w = EingabeAmAnfang(t);
    }
    const int64_t n = RundenGerade(w);
    return n > INT32_MAX || n < INT32_MIN ? 0 : n;
}

std::string EingabeGruppiert(const std::string& text)
{
    std::string t;
    for (char c : text)
        if (c != '.') t += c;
    double w = 0;
    if (!ZahlLesen(t, w)) return t;
    return Format(w, "###,###,###");
}

Zeitspanne ZeitspanneVon(double n)
{
    Zeitspanne z;
    z.Jahre = static_cast<int64_t>(std::floor(n / 52));
    const double rest = n - 52.0 * static_cast<double>(z.Jahre);
    z.Monate = static_cast<int64_t>(std::floor(rest / 4.3333333));
    const int64_t m2 = static_cast<int64_t>(std::floor(rest / 4.333333));
    z.Wochen = static_cast<int64_t>(std::floor(rest - 4.0 * static_cast<double>(m2)));
    if (m2 > 1 && z.Wochen > 4) z.Wochen = 4;
    return z;
}
