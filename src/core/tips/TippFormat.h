// The few number texts the tip windows show, through the shared formats.
#pragma once

#include <cstdint>
#include <string>

#include "core/kit/Format.h"  // MitNullen, RundenGerade, SuchzeitTextMs

// "#,###,###": groups of three with "." ("13.983.816").
std::string Gruppiert(int64_t n);
// A cell text through the pattern "00": a whole number gets two digits, other
// texts (also the empty one) stay as they are.
std::string ZweistelligText(const std::string& text);
