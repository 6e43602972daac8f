// The stored row tables of the guaranteed systems (families 3 aus 3, 4 aus 4,
// 5 aus 5) and of the reduced (VEW) systems. A row holds six positions 1..N in
// ascending order; position p stands for the p-th smallest chosen number.
// The data file SystemTabellenDaten.cpp is written by
// tools/systemtabellen/erzeugen.py.
#pragma once

#include <string>
#include <vector>

struct SystemTabelle {
    int familie;               // 3, 4 or 5 for a guarantee family, 0 for a VEW system
    int n;                     // number of Systemzahlen: positions 1..n
    int r;                     // number of rows
    const char* const* reihen; // the r row texts in table order
    const char* bezeichnung;   // caption of a VEW system ("VEW  12 (9/12)"), nullptr otherwise
};

// 3 aus 3 N = 7..24, then 4 aus 4 N = 7..18, then 5 aus 5 N = 7..14.
extern const SystemTabelle GarantiesystemTabellen[38];
// By the index 0..10 of the VEW option.
extern const SystemTabelle VEWTabellen[11];

// The table of family t (3, 4 or 5) for n Systemzahlen, or nullptr when the
// family has none for that n.
const SystemTabelle* GarantiesystemTabelle(int t, int n);
// The VEW table of option index 0..10, or nullptr.
const SystemTabelle* VEWTabelle(int index);

// The row texts of a table in table order: blank-separated texts
// (" 1  2  3  4  5  7", first rows may lack the leading blank, some tables end
// every row with a blank) for the guarantee systems, comma-separated texts
// ("1,2,3,4,7,8") for the VEW systems.
std::vector<std::string> Reihentexte(const SystemTabelle& tabelle);

// The comma-separated form of a blank-separated row text, as the guarantee
// generation reads it: blanks at both ends removed, every pair of blanks made
// one blank in a single left-to-right pass, the remaining blanks turned into
// commas.
std::string ReihentextNormalisieren(const std::string& text);
