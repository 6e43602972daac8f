// The decade filter: how the six winning numbers of a draw fall into the decades
// 1-9, 10-19, 20-29, 30-39 and 40-49.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

using Dekadenzahlen = std::array<int32_t, 5>;

// Decade 0..4 of a winning number, or -1 outside 1..49.
int Dekade(int32_t z);
// c0..c4 of draw i.
Dekadenzahlen Dekadenzaehlung(const DrawHistory& h, int32_t i);
// Sum of the weights 16, 8, 4, 2, 1 of the decades that hold a number (0..31).
int Dekadenkonstellation(const Dekadenzahlen& c);

// A draw with its five decade counts (60 characters), the line of the list of all draws.
std::string Dekadenzeile(const DrawHistory& h, int32_t i);

// Per decade, the draws with exactly n winning numbers in it.
std::array<std::vector<int32_t>, 5> DekadenAnzahlFilter(const DrawHistory& h, int32_t n);
// The draws whose constellation equals m (0 matches none).
std::vector<int32_t> DekadenMusterFilter(const DrawHistory& h, int m);
// Number of draws per constellation 0..31 in one pass.
std::array<int32_t, 32> DekadenKonstellationen(const DrawHistory& h);

// Texts of the window.
extern const char* const DekadenTitel[5];     // " Gewinnzahlen im Bereich 0-9", ...
std::string DekadenKopfzeile();                // column header over the list of all draws
std::vector<std::string> DekadenKeinTreffer(Spielart spielart);
std::string DekadenAnzahlText(int32_t n);      // "Anzahl der Ziehungen: n"
std::string DekadenBeschreibung();

// The 63 lines of the constellation overview before its counts are filled in.
std::vector<std::string> KonstellationsuebersichtVorlage();
// A row of the overview with its count: the text before ":" plus the count and " |".
std::string KonstellationsZeileFuellen(const std::string& zeile, int32_t anzahl);
// The filled overview: 63 lines and the total line.
std::vector<std::string> Konstellationsuebersicht(const DrawHistory& h);
