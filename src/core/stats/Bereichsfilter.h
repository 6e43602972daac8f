// The row, column and number filter: draws whose six winning numbers all lie in a
// chosen set of numbers of the ticket field. Serves the filter window of one series
// and the one over the series chosen together.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// Bit n set for every number n of row r (1..7: 7r-6..7r) or column c (1..7: c, c+7, ..., c+42).
uint64_t ZeilenBits(int r);
uint64_t SpaltenBits(int c);

// Indexes of the draws, in stored order, whose six winning numbers all lie in
// `auswahl` (bit n for number n). Zusatzzahl and Superzahl play no part; a number
// outside 1..49 is never chosen.
std::vector<int32_t> BereichSuchen(const DrawHistory& h, uint64_t auswahl);

// Where the date of a found draw's line comes from: the loaded series' own dates,
// or the dates of a combined load (Wednesday B ending in " (B)").
enum class Bereichsdatum { Serie, Zusammen };

// A found draw as a list line: draw line, five blanks, date.
std::string BereichZeile(const DrawHistory& h, int32_t k, Bereichsdatum datum = Bereichsdatum::Serie);

// " n Ziehung(en) (p%) von N" with the share rounded to two decimals in its shortest form.
std::string BereichZaehlzeile(int32_t n, int32_t anzahl);
// The count line right after a change to the mode "Bereich".
std::string BereichModusZaehlzeile(int32_t anzahl);

// The description of the info panel; `serien` follows the number of draws
// (" (Sa+Mi+Mi(B))" over the series together, empty for one series).
std::string BereichBeschreibung(int32_t anzahl, const std::string& serien = std::string());
