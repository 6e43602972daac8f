// The draw history of the running program and the flags that windows share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

    // Number i (1..6) of draw k, or 0 when k or i is out of range.
    int32_t Zahl(int32_t k, int i) const;
    // The six numbers of draw k (zeros when k is out of range).
    void Zahlen(int32_t k, int32_t out[6]) const;
    // True when k is a draw index 1..AnzahlZiehungen that the arrays hold.
    bool Gueltig(int32_t k) const;
    // Rebuilds Maske from Z1..Z6 for the indexes the arrays hold.
    void MaskenBilden();
    // Resizes all ten draw arrays (and the masks) to hold exactly the indexes 0..k.
    void Groesse(int32_t k);
    void Leeren();
};

// Bit mask of series for the combined loader.
enum Serienbit : uint8_t { SerieSamstag = 1, SerieMittwochA = 2, SerieMittwochB = 4 };

// First draw index with a Superzahl within its own series.
constexpr int32_t ErsteSuperzahlZiehungSamstag = 1887;
constexpr int32_t ErsteSuperzahlZiehungMittwoch = 497;
// The Superzahl value a combined load writes for a draw that had none.
constexpr int32_t KeineSuperzahl = 11;
// First draw index with a Superzahl in a single-series load of `spielart`.
int32_t ErsteSuperzahlZiehung(int spielart);

struct Lotto1State : DrawHistory {
    int32_t ZZModus = 0;
    int16_t Spielart = 0;
    int16_t VorschlagAktiv = 0;
    int16_t TippsGeaendert = 0;
    std::string Pfad;  // program folder with trailing "/"
    int16_t Abbruch = 0;
    int16_t SystemGeaendert = 0;
    // Which series the arrays hold (Serienbit mask); 0 when nothing is loaded.
    uint8_t GeladeneSerien = 0;

    void Reset();  // back to the state at program start
};

extern Lotto1State LOTTO1;

// The program's start procedure: loads the Saturday series and shows the main menu.
// Defined by the user interface library.
void Main();

// Loads the series selected by LOTTO1.Spielart into the arrays.
void ZiehungenLaden(int ignoriert = 0);
// Loads the series of the mask one after another; returns the load report.
std::string ZiehungenLadenAlle(uint8_t Spielartenmaske);
// The date tables of the Saturday and of the Wednesday series.
void DatumSamstag();
void DatumMittwoch();

// File name of a series' draw file by Spielart (0/1, 2, 3).
std::string Ziehungsdateiname(int Spielart);
