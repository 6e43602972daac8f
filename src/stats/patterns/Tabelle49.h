// The table view of the draws: Saturday and Wednesday A merged by date, one
// column per number and per Superzahl.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/draws/Sortierliste.h"

// The sort line of draw i of the series just loaded (twelve fields joined by "|"):
// date key, year, week, six numbers, Zusatzzahl, Superzahl or "-" before the first
// Superzahl draw (followed by two blanks), date text. Empty when the date cannot be read.
std::string Sortierzeile49(const DrawHistory& h, int32_t i, bool samstag);
// Appends the sort lines of every loaded draw.
void Sortierzeilen49(const DrawHistory& h, bool samstag, std::vector<std::string>& ziel);

// One table row read back from its sort line.
struct Zeile49 {
    std::string datum;     // date text
    uint64_t zahlen = 0;   // bit k for each winning number k (1..49)
    int superzahl = -1;    // 0..9, or -1 when the draw has none (or another value)
};
Zeile49 Zeile49Lesen(const std::string& zeile);

// Index of the first line to show: all, or only the last `anzahl`.
int32_t Tabelle49Start(int32_t zeilen, bool alle, int32_t anzahl);

// The count label under the table.
std::string Tabelle49Anzahl(int32_t zeilen);
