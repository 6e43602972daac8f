// The series choice of the combined windows, engine half: the mask from the three
// series boxes, the load with its report, and the texts of the report labels.
//
// A combined window holds three boxes chkArt(0..2) (Saturday, Wednesday A,
// Wednesday B), the report labels lblZ(0..2) and the count label lblTipp. Its load
// step reads into a history of the window's own; LOTTO1, the menu's series, stays:
//     const uint8_t maske = Spielartenmaske({wert0, wert1, wert2});
//     const Ladebericht b = SerienLaden(maske, ziehungen);
//     lblZ(k) := b.teile[k];  lblTipp := AuszuwertendeZiehungen(ziehungen.AnzahlZiehungen);
// The Qt half, widgets/Spielartenwahl.h, does exactly this with the controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/draws/LOTTO1.h"

// The value of a check box: 0 clear, 1 ticked, 2 greyed. Only 1 counts as chosen.
constexpr int Kastenwert_Gehakt = 1;

// The sum of the series bits of the ticked boxes (1 Saturday, 2 Wednesday A,
// 4 Wednesday B); 0 when none is ticked.
uint8_t Spielartenmaske(const std::array<int, 3>& kastenwerte);

// The report of a combined load split into its three parts, part k belonging to
// chkArt(k). A report with fewer parts (no load at all) fills the rest with "-".
struct Ladebericht {
    std::string text;                  // as the loader returned it
    std::array<std::string, 3> teile;  // "-" or "n  [jjjj/ww]"
};
Ladebericht LadeberichtTeilen(const std::string& text);

// Reads the series of the mask from the program folder into `h` (ZiehungenLesenAlle)
// and splits the report. With the mask 0 nothing is read and h keeps its draws.
Ladebericht SerienLaden(uint8_t maske, DrawHistory& h);

// The text of lblTipp after a load: "Anzahl der auszuwertenden Ziehugen: " and n.
std::string AuszuwertendeZiehungen(int32_t n);

// Index of the first draw of series block s (0 Saturday, 1 Wednesday A,
// 2 Wednesday B) in a history filled by a combined load; the draws of the block are
// this index and the next Blockgroesse[s] - 1.
int32_t Blockanfang(const DrawHistory& h, int s);
