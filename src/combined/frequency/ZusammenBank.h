// How often every other number was drawn together with one or two chosen numbers,
// over the loaded draws (the six winning numbers only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

struct Bankergebnis {
    std::vector<std::string> List3;    // partner order: "aa kk  -> nnn" or "aa bb kk  -> nnn"
    std::vector<std::string> lstTemp;  // the sort keys "nnn|a|k" or "nnn|a|b|k", partner order
    std::vector<std::string> List2;    // the same lines by frequency, highest first
};

// gruppengroesse 2: partners of a; 3: partners of a and b (a != b; the caller
// checks). Any other size gives empty lists.
Bankergebnis bank_berechnung(const DrawHistory& h, int32_t gruppengroesse, int32_t a, int32_t b);
