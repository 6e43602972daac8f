// Short names for the formats the statistics lines use most: numbers with leading
// zeros ("00", "0000") and texts right-aligned in a fixed width ("@@@@").
#pragma once

#include <cstdint>
#include <string>

#include "core/kit/Format.h"

namespace statfmt {

// The number with at least `stellen` digits, leading zeros ("00", "0000").
inline std::string Null(int64_t v, int stellen) { return MitNullen(v, stellen); }

// The text right-aligned in `breite` characters; a longer text stays as it is ("@@@@").
inline std::string Rechts(const std::string& t, int breite) { return Rechtsbuendig(t, static_cast<size_t>(breite)); }
inline std::string Rechts(int64_t v, int breite) { return Rechts(std::to_string(v), breite); }

// Upper case of ASCII letters and of the German umlauts in UTF-8.
std::string Gross(const std::string& s);

}  // namespace statfmt
