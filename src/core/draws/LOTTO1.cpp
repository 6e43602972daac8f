/*
 * Defines the shared history LOTTO1 and the bounds-checked reads of DrawHistory, each of which
 * gives 0 or an empty text when draw k lies outside its array. GehalteneZiehungen caps
 * AnzahlZiehungen by the shortest of the ten draw arrays, and Gueltig is built on it. MaskenBilden
 * rebuilds the per-draw bit masks from Z1..Z6. Groesse and Leeren resize or reset the arrays
 * together, so that they stay parallel.
 */
#include "core/draws/LOTTO1.h"

#include <algorithm>

#include "core/kit/Format.h"

Lotto1State LOTTO1;

int32_t DrawHistory::Zahl(int32_t k, int i) const
{
    // A negative k is turned away before the cast to size_t; i picks one of the six arrays, so an
    // i of 0 or 7 would index outside z.
    if (k < 0 || i < 1 || i > 6) return 0;
    const std::vector<int32_t>* z[6] = {&Z1, &Z2, &Z3, &Z4, &Z5, &Z6};
    const auto& v = *z[i - 1];
    return static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : 0;
}

namespace {
// Shared by the one-array reads below: a negative k or one past the end gives 0.
int32_t wert(const std::vector<int32_t>& v, int32_t k)
{
    return k >= 0 && static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : 0;
}
}  // namespace

int32_t DrawHistory::Jahr(int32_t k) const { return wert(Spieljahr, k); }
int32_t DrawHistory::Woche(int32_t k) const { return wert(Spielwoche, k); }
int32_t DrawHistory::Zusatzzahl(int32_t k) const { return wert(ZZ, k); }
int32_t DrawHistory::Superzahl(int32_t k) const { return wert(SZ, k); }
std::string DrawHistory::JahrWoche(int32_t k) const { return JahrWocheText(Jahr(k), Woche(k)); }
std::string DrawHistory::DatumVon(int32_t k) const
{
    return k >= 0 && static_cast<size_t>(k) < Datum.size() ? Datum[static_cast<size_t>(k)] : std::string();
}

void DrawHistory::Zahlen(int32_t k, int32_t out[6]) const
{
    for (int i = 0; i < 6; ++i) out[i] = Zahl(k, i + 1);
}

bool DrawHistory::Gueltig(int32_t k) const
{
    // Callers read any of the ten arrays at k once it is valid, so every one must hold it.
    return k >= 1 && k <= GehalteneZiehungen();
}

int32_t DrawHistory::GehalteneZiehungen() const
{
    int64_t n = AnzahlZiehungen;
    for (const auto* v : {&Z1, &Z2, &Z3, &Z4, &Z5, &Z6, &ZZ, &SZ, &Spieljahr, &Spielwoche})
        n = std::min<int64_t>(n, static_cast<int64_t>(v->size()) - 1);
    return static_cast<int32_t>(std::max<int64_t>(n, 0));
}

void DrawHistory::MaskenBilden()
{
    // assign clears every old mask and sizes Maske like Z1, index 0 included.
    Maske.assign(Z1.size(), 0);
    // Every index the arrays hold, counted or not: a failed read keeps its records with a count of 0.
    for (size_t k = 0; k < Z1.size(); ++k) {
        uint64_t m = 0;
        for (int i = 1; i <= 6; ++i) {
            int32_t n = Zahl(static_cast<int32_t>(k), i);
            // Bit n stands for number n, so bit 0 is never set and 49 bits fit in uint64_t; a draw
            // holding 3 and 5 sets bits 3 and 5.
            if (n >= 1 && n <= 49) m |= uint64_t{1} << n;
        }
        Maske[k] = m;
    }
}

void DrawHistory::Groesse(int32_t k)
{
    // k + 1 elements hold the indexes 0..k; new elements are 0 and shrinking drops the later
    // draws. Datum and DatumZusammen are not resized here.
    const size_t n = static_cast<size_t>(k) + 1;
    for (auto* v : {&Z1, &Z2, &Z3, &Z4, &Z5, &Z6, &ZZ, &SZ, &Spieljahr, &Spielwoche}) v->resize(n, 0);
    Maske.resize(n, 0);
}

// Also clears AnzahlZiehungen, the dates, Blockgroesse and GeladeneSerien.
void DrawHistory::Leeren()
{
    *this = DrawHistory();
}

bool ZiehungEnthaelt(const DrawHistory& h, int32_t k, int32_t n, ZusatzzahlModus modus)
{
    bool ja = false;
    // The OR keeps the result true after the first match; values outside 1..49 never reach the
    // lambda, so they never match.
    GezaehlteZahlen(h, k, modus, [&](int32_t z) { ja = ja || z == n; });
    return ja;
}

// Resets the inherited history together with the mode, the series, Pfad and the flags.
void Lotto1State::Reset()
{
    *this = Lotto1State();
}

int32_t ErsteSuperzahlZiehung(Spielart spielart)
{
    // Wednesday A and B share one index; SamstagBeimStart and Samstag both get the Saturday index.
    return IstMittwoch(spielart) ? ErsteSuperzahlZiehungMittwoch : ErsteSuperzahlZiehungSamstag;
}

std::string JahrWocheText(int32_t jahr, int32_t woche)
{
    return MitNullen(jahr, 4) + "/" + MitNullen(woche, 2);
}
