// The text of the info window: prize classes, odds, shares, combination counts and
// three lines about the loaded draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/Spielart.h"
#include "core/kit/Programmversion.h"

// The 131 lines of the info window for the series `spielart` (the Wednesday series
// share their lines) with `anzahlZiehungen` draws loaded; `jahr` ends the copyright line.
std::vector<std::string> Infozeilen(Spielart spielart, int32_t anzahlZiehungen, int jahr);

// The share of all 13,983,816 combinations in percent, pattern "0.0000" with a
// decimal comma, e.g. "0,0264" for 3,693 draws.
std::string Anteiltext(int32_t anzahlZiehungen);

