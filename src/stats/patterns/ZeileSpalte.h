// The row, column and number filter: draws whose six winning numbers all lie in
// a chosen set of numbers of the ticket field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/LOTTO1.h"

// Bit n set for every number n of row r (1..7: 7r-6..7r) or column c (1..7: c, c+7, ..., c+42).
uint64_t ZeilenBits(int r);
uint64_t SpaltenBits(int c);

// Indexes of the draws, in stored order, whose six winning numbers all lie in
// `auswahl` (bit n for number n). Zusatzzahl and Superzahl play no part.
std::vector<int32_t> BereichSuchen(const DrawHistory& h, uint64_t auswahl);

// A found draw as a list line: draw line, five blanks, date (46 characters).
std::string BereichZeile(const DrawHistory& h, int32_t k);

// " n Ziehung(en) (p%) von N" with the share rounded to two decimals in its shortest form.
std::string BereichZaehlzeile(int32_t n, int32_t anzahl);
// The count line right after a change to the mode "Bereich".
std::string BereichModusZaehlzeile(int32_t anzahl);

// Window caption by series and the description of the info frame.
std::string ZeileSpalteTitel(int16_t spielart);
std::string ZeileSpalteBeschreibung(int32_t anzahl);
