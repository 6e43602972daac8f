// Pieces shared by the pattern filters of the selected series:
// the draw line and the share texts.
#pragma once

#include <cstdint>
#include <string>

#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungszeile.h"

namespace muster {

// True for a winning number of the ticket field (1..49).
inline bool ZahlImFeld(int32_t z) { return z >= 1 && z <= 49; }

// The draw line with three blanks and the date as its tail (44 characters).
using ::ZiehungszeileMitDatum;

// v rounded to two decimals (half to even) in its shortest form with a comma
// ("0,27", "100", "12,5").
std::string KurzProzent(double v);

// The share of n among `anzahl` draws in percent; 0 when no draw is loaded.
double Anteil(int32_t n, int32_t anzahl);

}  // namespace muster
