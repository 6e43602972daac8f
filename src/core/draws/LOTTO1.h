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

// Bit mask of series for the combined loader.
enum Serienbit : uint8_t { SerieSamstag = 1, SerieMittwochA = 2, SerieMittwochB = 4 };

// First draw index with a Superzahl within its own series.
constexpr int32_t ErsteSuperzahlZiehungSamstag = 1887;
constexpr int32_t ErsteSuperzahlZiehungMittwoch = 497;
// The Superzahl value a combined load writes for a draw that had none.
constexpr int32_t KeineSuperzahl = 11;
// First draw index with a Superzahl in a single-series load of `spielart`.
int32_t ErsteSuperzahlZiehung(int spielart);

// "jjjj/ww": the year with four digits, "/", the week with two.
std::string JahrWocheText(int32_t jahr, int32_t woche);
// Series name in capitals: "SAMSTAGSLOTTO", "MITTWOCHSLOTTO " (trailing blank),
// "MITTWOCHSLOTTO (B)" for Spielart 0/1, 2, 3.
std::string Serienname(int spielart);

struct Lotto1State : DrawHistory {
    int32_t ZZModus = 0;
    int16_t Spielart = 0;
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

// ---- Loaders
//
// ZiehungenLesen and ZiehungenLesenAlle fill any history. LOTTO1 holds the series
// chosen in the main menu: only the program's start and the menu's seam
// (platform/Menue.h) load it, with ZiehungenLaden. A window that evaluates another
// series, or several together, reads them into a history of its own (the series
// choice of the combined windows holds one, widgets/Spielartenwahl.h), so the menu's
// series is never replaced behind the menu's back.

// Reads the draw file of `spielart` (0/1 Saturday, 2 Wednesday A, 3 Wednesday B)
// from `ordner` (found ignoring case) into `h`, with its dates. A missing file is
// reported through Meldung; then, and when a record cannot be read, h holds no draw
// (AnzahlZiehungen 0) and the result is false.
bool ZiehungenLesen(const std::string& ordner, int spielart, DrawHistory& h);
// Reads the series of the mask (Serienbit) one after another into `h`: Superzahl
// KeineSuperzahl before a series' first Superzahl draw, the dates in DatumZusammen
// (" (B)" after those of Wednesday B). Returns the load report "n  [jjjj/ww]" per
// series, "-" for one not read, joined by ":".
std::string ZiehungenLesenAlle(const std::string& ordner, uint8_t Spielartenmaske, DrawHistory& h);

// Loads the series selected by LOTTO1.Spielart from the program folder into LOTTO1
// (sets Pfad). Windows reach it only through platform/Menue.h.
void ZiehungenLaden(int ignoriert = 0);
// The date tables of the Saturday and of the Wednesday series for h.AnzahlZiehungen
// draws (without an argument: LOTTO1).
void DatumSamstag(DrawHistory& h);
void DatumMittwoch(DrawHistory& h);
void DatumSamstag();
void DatumMittwoch();

// File name of a series' draw file by Spielart (0/1, 2, 3).
std::string Ziehungsdateiname(int Spielart);
// The series' draw file in `ordner`, as every reader and writer of it finds it: its
// name ignoring case, the spelling of Ziehungsdateiname ("SALOTTO.DAT") before any
// other and otherwise the first spelling in byte order ("Salotto.dat" before
// "salotto.dat"); empty when there is none. The loaders read this file, and the update replaces, backs up and
// checks this one, so that two files whose names differ only in case never split them.
std::string ZiehungsdateiFinden(const std::string& ordner, int Spielart);
// Removes in `ordner` what interrupted writes of the three draw files left behind
// (see SchreibresteEntfernen).
void ZiehungsdateiResteEntfernen(const std::string& ordner);
