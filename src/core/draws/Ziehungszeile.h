// The common start of a draw's list line: "jjjj/ww   zz zz zz zz zz zz".
#pragma once

#include <cstdint>
#include <string>

#include "core/draws/LOTTO1.h"

// Columns 1-27 of the list line of draw k: game year (four digits), "/", game week
// (two digits), three blanks, the six winning numbers as two digits joined by one
// blank. Empty when k is no draw index of `h`. Each window appends its own tail.
std::string Ziehungszeile(const DrawHistory& h, int32_t k);

// The list line with three blanks and the draw's date text as its tail.
std::string ZiehungszeileMitDatum(const DrawHistory& h, int32_t k);

// The 1-based columns of the six numbers in such a line.
constexpr int ZiehungszeileSpalten[6] = {11, 14, 17, 20, 23, 26};
