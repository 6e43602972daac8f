// Systems on chosen numbers: the stored tables mapped from their positions onto the
// Systemzahlen, the full systems generated, and the header texts of the guarantee
// systems.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/systems/SystemTabellen.h"

// Six numbers (or positions) of one row, ascending.
using Systemreihe = std::array<int32_t, 6>;

// The six positions of a stored row text: a blank-separated text is normalised as
// the guarantee generation reads it, a comma-separated text is split at ",".
// False when the text does not give six positions within 1..n.
bool ReihentextLesen(const std::string& text, int n, Systemreihe& positionen);

// The rows of a stored table in table order with position p replaced by
// systemzahlen[p - 1]. A table needs at least its n numbers; with fewer, or for a
// row text that does not give six positions (no stored row is such a text), the
// row is left out.
std::vector<Systemreihe> TabelleAbbilden(const SystemTabelle& tabelle, const std::vector<int32_t>& systemzahlen);

// Every six-element subset of the positions 1..N (N = systemzahlen.size()) in
// lexicographic order, mapped onto the Systemzahlen: the full system 6 aus N,
// C(N, 6) rows. Empty for fewer than six numbers.
std::vector<Systemreihe> VollsystemReihen(const std::vector<int32_t>& systemzahlen);

// The result-list cells of system row i (counted from 1): the row number under
// `tippMuster` ("000" in the guarantee window, "0000" in the full and VEW window)
// and the six numbers as two digits.
struct Reihenzellen {
    std::string tipp;
    std::array<std::string, 6> zahlen;
};
Reihenzellen Listenzellen(int32_t i, const Systemreihe& reihe, const std::string& tippMuster);

// The six header lines of a guarantee system of family t (3, 4 or 5) on n numbers
// in r rows: the box of asterisks, the family line, the guarantee line, the size
// line, the design line. Empty for another family.
std::vector<std::string> Garantiesystemkopf(int t, int n, int r);
// The one-line summary under the header: "CoveringDesign C(n,6,t), in r Reihen".
std::string Garantiesystemzeile(int t, int n, int r);
