// The draw history of the running program and the flags that windows share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/Spielart.h"
#include "core/draws/Zusatzzahlmodus.h"

// The draws of the loaded series as parallel arrays, index 1..AnzahlZiehungen
// (element 0 is never written by a loader).
struct DrawHistory {
    std::vector<int32_t> Z1, Z2, Z3, Z4, Z5, Z6, ZZ, SZ, Spieljahr, Spielwoche;
    std::vector<std::string> Datum;          // date texts of the series loaded last
    std::vector<std::string> DatumZusammen;  // date texts of a combined load
    // One bit per winning number 1..49 (bit n for number n); numbers outside 1..49 set no bit.
    std::vector<uint64_t> Maske;
    int32_t AnzahlZiehungen = 0;
    // Draws per series block as the last load left them: Saturday, Wednesday A,
    // Wednesday B. A combined load puts the blocks one behind the other in this order,
    // so block s starts at index 1 + the sizes of the blocks before it.
    std::array<int32_t, 3> Blockgroesse{};
    // Which series the arrays hold (Serienbit mask); 0 when nothing is loaded.
    uint8_t GeladeneSerien = 0;

    // Safe reads of draw k: 0 or "" when k lies outside the arrays.
    int32_t Jahr(int32_t k) const;
    int32_t Woche(int32_t k) const;
    // "jjjj/ww" of draw k (game year with four digits, game week with two).
    std::string JahrWoche(int32_t k) const;
    // The date text of draw k, e.g. "Sa, 18.07.2026".
    std::string DatumVon(int32_t k) const;

    // Number i (1..6) of draw k, or 0 when k or i is out of range.
    int32_t Zahl(int32_t k, int i) const;
    // The Zusatzzahl and the Superzahl of draw k as the arrays hold them (a value
    // outside its range is not corrected: counting code checks it), or 0 when k lies
    // outside the arrays.
    int32_t Zusatzzahl(int32_t k) const;
    int32_t Superzahl(int32_t k) const;
    // The six numbers of draw k (zeros when k is out of range).
    void Zahlen(int32_t k, int32_t out[6]) const;
    // True when k is a draw index 1..AnzahlZiehungen that every one of the ten draw
    // arrays holds: 1 <= k <= GehalteneZiehungen().
    bool Gueltig(int32_t k) const;
    // How many draws are held: AnzahlZiehungen, but never more than every one of the
    // ten draw arrays holds (indexes 1..n can be read in each of them); 0 for none.
    int32_t GehalteneZiehungen() const;
    // Rebuilds Maske from Z1..Z6 for the indexes the arrays hold.
    void MaskenBilden();
    // Resizes all ten draw arrays (and the masks) to hold exactly the indexes 0..k.
    void Groesse(int32_t k);
    void Leeren();
};

// Calls f(n) for every number 1..49 that draw k counts in `modus` (a number drawn
// and the Zusatzzahl both count; values outside 1..49, among them a Zusatzzahl of 0,
// count for nothing).
template <class F>
void GezaehlteZahlen(const DrawHistory& h, int32_t k, ZusatzzahlModus modus, F&& f)
{
    if (k < 0) return;
    const size_t i = static_cast<size_t>(k);
    if (modus != NurZZ) {
        for (const auto* v : {&h.Z1, &h.Z2, &h.Z3, &h.Z4, &h.Z5, &h.Z6}) {
            if (i < v->size()) {
                const int32_t n = (*v)[i];
                if (n >= 1 && n <= 49) f(n);
            }
        }
    }
    if (modus == MitZZ || modus == NurZZ) {
        if (i < h.ZZ.size()) {
            const int32_t n = h.ZZ[i];
            if (n >= 1 && n <= 49) f(n);
        }
    }
}
// Whether draw k holds number n in `modus`.
bool ZiehungEnthaelt(const DrawHistory& h, int32_t k, int32_t n, ZusatzzahlModus modus);

// First draw index with a Superzahl within its own series.
constexpr int32_t ErsteSuperzahlZiehungSamstag = 1887;
constexpr int32_t ErsteSuperzahlZiehungMittwoch = 497;
// The Superzahl value a combined load writes for a draw that had none.
constexpr int32_t KeineSuperzahl = 11;
// First draw index with a Superzahl in a single-series load of `spielart`.
int32_t ErsteSuperzahlZiehung(Spielart spielart);

// "jjjj/ww": the year with four digits, "/", the week with two.
std::string JahrWocheText(int32_t jahr, int32_t woche);

struct Lotto1State : DrawHistory {
    // A state of its own, not OhneZZ: the frequency chart can read it before the first count.
    ZusatzzahlModus ZZModus = ZZNichtGewaehlt;
    // The menu's series; only the menu's seam (platform/Menue.h) sets it.
    ::Spielart Spielart = ::Spielart::SamstagBeimStart;
    // Nothing sets it (the tip-row generator uses the engines); it stays for the statistics windows' unseen run.
    int16_t VorschlagAktiv = 0;
    int16_t TippsGeaendert = 0;
    std::string Pfad;  // program folder with trailing "/"
    int16_t Abbruch = 0;
    int16_t SystemGeaendert = 0;

    void Reset();  // back to the state at program start
};

extern Lotto1State LOTTO1;

// The program's start procedure: makes a file-size limit a write error (SIGXFSZ
// ignored), loads the Saturday series and shows the main menu.
// Defined by the user interface library.
void Main();
