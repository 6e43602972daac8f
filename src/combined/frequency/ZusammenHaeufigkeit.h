// How often each number was drawn over the ticked series together, optionally with
// the totals of the former Wednesday game "7 aus 38", and the bar chart's order
// and bar lengths.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// How often each number 1..38 was among the seven winning numbers of the 214 draws
// of "7 aus 38" (28.04.1982 to 28.05.1986), and the same with the Zusatzzahl.
extern const std::array<int32_t, 38> Zaehlung7aus38;
extern const std::array<int32_t, 38> Zaehlung7aus38mitZZ;
constexpr int32_t Ziehungen7aus38 = 214;

// The merged lines of the frequency window (no series tag). With `nurAb2000` the
// first 757 Wednesday A draws (up to 29.11.2000) are left out; the Wednesday A block
// starts behind the Saturday block, whose size the loader recorded.
std::vector<std::string> HaeufigkeitSortierliste(const DrawHistory& h, bool nurAb2000);

struct Haeufigkeitswahl {
    bool samstag = true;       // chkArt(0)
    bool serie = true;         // any of chkArt(0..2)
    bool siebenAus38 = true;   // chkArt(3)
    bool zusatzzahl = true;    // chkZusatzzahl
    bool nurLetzte = false;    // Bereichsmodus -1
    std::string anzahlText;    // the text of cmbAnz, for example " 52"
};

struct Haeufigkeitsergebnis {
    bool abgebrochen = false;            // nothing to count: grid and chart stay blank
    std::array<int32_t, 50> anzahl{};    // index 1..49
    std::string rahmen;                  // caption of Frame5
    std::string lblAnz;
    int32_t groesste = 0, kleinste = 1000000;
    std::array<bool, 50> rot{}, cyan{};  // cyan wins where both hold
};

// The count over the merged lines (date order) as the chosen range asks: all lines,
// or the latest N (fewer when there are fewer lines).
Haeufigkeitsergebnis berechnung(const std::vector<std::string>& lstSort, const Haeufigkeitswahl& wahl);

// The chart's table: rows 1..49 (index 0 unused), column 0 the number, column 1 the count.
using Diagrammtabelle = std::array<std::array<int32_t, 2>, 50>;
Diagrammtabelle DiagrammtabelleNachZahl(const std::array<int32_t, 50>& anzahl);

// Sorts rows first..last ascending by column c with the old quicksort (pivot the
// middle row, a half rounded to the even row; not stable: equal values end in the
// order exactly these steps give).
void tabelle_sortieren(Diagrammtabelle& t, int16_t c, int32_t first = 1, int32_t last = 49);

// Bar lengths in pixels for `breite` pixels: the largest value spans 98 % of the
// width; zoomed, every value counts less the smallest plus 1. All values 0 give no
// bars.
std::vector<double> Balkenlaengen(const std::vector<int32_t>& werte, double breite, bool zoom);
