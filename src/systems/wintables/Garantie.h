// The guarantee table of a system (k aus m: whenever m Systemzahlen are drawn, some
// row holds k of them) and the six-combination check.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "systems/wintables/Detailzeilen.h"
#include "systems/wintables/Trefferzaehlung.h"

// The 21 frame lines of the table (lines 0..20 of the detailed view).
std::vector<std::string> Garantierahmen();
// Line 0 of the table; a cancelled check says so there.
std::string Garantietitel(bool abgebrochen);
// Whether the detailed view starts with a guarantee table.
bool HatGarantietabelle(const std::vector<std::string>& zeilen);
// Removes an earlier table (lines 20 down to 0) and puts the frame above the rest.
void GarantierahmenEinsetzen(std::vector<std::string>& zeilen);
void GarantierahmenEinsetzen(Detailzeilen& zeilen);

// The line of the detailed view that holds k aus m (5..18), -1 for none.
int Garantiezeilennummer(int k, int m);
// The result line of k aus m.
std::string Garantiezeile(int k, int m, int32_t getestet, int32_t abgedeckt);

// One check for m: the m-subsets counted and, for k = 2 .. min(m, 5), those in which
// some row has k or more hits (Abdeckung). Progress every 1,000 subsets for m = 2 and
// 3 and every 10,000 for m = 4..6; the subset at which a cancel is seen is still
// scored. `bekannt`: the complete check of the same system for m as a win table
// counted it along (Gewinntabellenstand::abdeckung); its progress points are then
// walked over those counts, and only a cancel counts the subsets up to it again.
Abdeckung AbdeckungPruefen(const Gewinnsystem& s, int m, const std::function<bool(int32_t)>& fortschritt,
                           Zaehlverfahren verfahren = Zaehlverfahren::Automatisch, const Abdeckung* bekannt = nullptr);
// The result lines of a check with their line numbers.
std::vector<std::pair<int, std::string>> Abdeckungszeilen(const Abdeckung& a);

// The six-combination check: summed over every six of the Systemzahlen taken as a
// draw, the rows with exactly 3, 4, 5 and 6 hits. Progress every 10,000 subsets; a
// cancel lets the innermost loop finish its run. A complete run over N distinct
// Systemzahlen is counted in closed form (sum over the rows of C(a, j) C(N - a, 6 - j),
// a the row's Systemzahlen); the enumeration counts a cancelled run.
struct Sechserpruefung {
    int32_t C = 0;
    int32_t getestet = 0;
    std::array<int64_t, 7> treffer{};  // index 3..6 (a sum over draws and rows: 64-bit)
    bool abgebrochen = false;
};
Sechserpruefung Checker6(const Gewinnsystem& s, const std::function<bool(int32_t)>& fortschritt,
                         Zaehlverfahren verfahren = Zaehlverfahren::Automatisch);
// The four lines the check appends ("  Dreier: " ... " Sechser: ").
std::vector<std::string> Checker6Zeilen(const Sechserpruefung& p);
