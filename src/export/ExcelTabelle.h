// The draw history of one series as a worksheet file.
#pragma once

#include <cstdint>
#include <string>

#include "core/draws/LOTTO1.h"

// "tessaril_samstag.xls", "tessaril_mittwoch_a.xls" or "tessaril_mittwoch_b.xls".
std::string ExcelDateiname(Spielart spielart);

// Writes the heading row and one row per draw of `h` (date, number, year, week,
// the six numbers, Zusatzzahl, Superzahl) with the page settings, fonts and
// column widths of the export into `pfad`. The Superzahl column holds "-" before
// the series' first draw with a Superzahl, the Zusatzzahl column "-" for a 0.
// Returns 0, or the status of the first failing writer call; after a failure
// `pfad` is as it was before.
int16_t ZiehungenAlsExcel(const DrawHistory& h, Spielart spielart, const std::string& pfad);
