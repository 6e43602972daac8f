// The rows of the per-year and Superzahl grids of the combined windows: the year a
// draw belongs to, the years that hold draws, and the Superzahl counts per row.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/stats/Haeufigkeitsraster.h"
#include "core/draws/LOTTO1.h"

// The year of draw i: the calendar year of its date text ("ddd, dd.mm.yyyy",
// characters 11 to 14) when `nachDatum`, else its game year; 0 when the date text
// is too short to hold one.
int32_t JahrDerZiehung(const DrawHistory& h, int32_t i, bool nachDatum);

// The smallest and largest year of the loaded draws, taken as JahrDerZiehung takes
// it; leer when no draw is loaded.
struct Jahresbereich {
    int32_t erstes = 0, letztes = 0;
    bool leer = true;
};
Jahresbereich JahreDerZiehungen(const DrawHistory& h, bool nachDatum);

// The rows von..bis as texts ("1991", "1992", ...).
std::vector<std::string> Jahresbeschriftungen(int32_t von, int32_t bis);

// The counts of the Superzahlen 0..9 per row, marked: draw i belongs to row
// `zeileVon(i)` (0-based; a value outside 0..zeilen-1 belongs to no row); draws
// without a Superzahl (11) or with a value outside 0..9 are not counted.
std::vector<std::vector<Zaehlwert>> SuperzahlenProZeile(const DrawHistory& h, int32_t zeilen,
                                                       const std::function<int32_t(int32_t)>& zeileVon);

// The explanation of the two ways of taking the year (the info box of the per-year
// grids), with CR LF line breaks.
extern const char* const JahresInfoText;
