// A text helper of the statistics lines. Their numbers are written by the kit
// (core/kit/Format.h: MitNullen, Rechtsbuendig).
#pragma once

#include <string>

namespace statfmt {

// Upper case of ASCII letters and of the German umlauts in UTF-8.
std::string Gross(const std::string& s);

}  // namespace statfmt
