// The row, column and number filter of one series; the filter itself is in
// core/stats/Bereichsfilter.h.
#pragma once

#include <cstdint>
#include <string>

#include "core/draws/Spielart.h"
#include "core/stats/Bereichsfilter.h"

// Window caption by series.
std::string ZeileSpalteTitel(Spielart spielart);
