// Class counts over the loaded draws: every draw falls into one of seven classes
// by how many of its six winning numbers lie in a set (low numbers, primes, even
// numbers, edge numbers of the ticket field).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

enum class Klassenart { HochTief, Prim, GeradeUngerade, Rand };

// Whether number z belongs to the set of the kind.
bool InKlassenmenge(Klassenart art, int32_t z);

// How many of the six numbers of draw k lie in the set (0..6).
int KlasseVon(const DrawHistory& h, Klassenart art, int32_t k);

struct Klassenergebnis {
    // Draws per option index: index i holds the class 6 - i.
    std::array<int32_t, 7> anzahl{};
    // The list lines of the draws of the chosen option, in load order.
    std::vector<std::string> zeilen;
};

// Counts every loaded draw; `option` 0..6 picks the class whose lines are listed,
// -1 lists none.
Klassenergebnis KlassenZaehlen(const DrawHistory& h, Klassenart art, int option);

// "jjjj/ww   zz zz zz zz zz zz  " and the date text of the combined load.
std::string KlassenZiehungszeile(const DrawHistory& h, int32_t k);

// The table: header line, dash line, the rows of the classes 6..0.
std::vector<std::string> Klassentabelle(Klassenart art, const std::array<int32_t, 7>& anzahl, int32_t gesamt);

// " n Ziehungen [caption]" over the draw list.
std::string KlassenUeberschrift(int32_t zeilen, const std::string& option);
