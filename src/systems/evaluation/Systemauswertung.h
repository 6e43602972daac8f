// The rows of a shown system against one draw or against every stored draw, under
// the current prize classes (the Superzahl classes from the first Superzahl draw on).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/systems/Systemreihen.h"

// The eleven counters of the win protocol.
struct Gewinnprotokoll {
    int32_t Einer = 0;
    int32_t Zweier = 0;  // every case with two hits, Zweier+SZ included
    int32_t ZweierSZ = 0, Dreier = 0, DreierSZ = 0, Vierer = 0, ViererSZ = 0, Fuenfer = 0, FuenferSZ = 0,
            Sechser = 0, SechserSZ = 0;

    // Counts `anzahl` cases of h hits; `superzahlGilt`: the draw lies in the Superzahl
    // era and its Superzahl is the ticket's.
    void Zaehlen(int h, bool superzahlGilt, int32_t anzahl = 1);
    bool operator==(const Gewinnprotokoll&) const = default;
};

// What the eleven protocol boxes show, in this order: txtEiner, txtZweier (the
// two-hit cases without Zweier+SZ), txtDreier, txtVierer, txtFünfer, txtSechser,
// txtZZ, txtDZ, txtVZ, txtFZ, txtSechser_SZ.
std::array<int32_t, 11> Protokollwerte(const Gewinnprotokoll& p);

// The text of the "Gewinn" cell: "Dreier".."Sechser", "Zweier+SZ".."Sechser+SZ", or
// empty when h hits win nothing.
std::string Gewinntext(int h, bool superzahlGilt);

// The system's rows against one draw.
struct Ziehungsvergleich {
    Gewinnprotokoll protokoll;
    std::vector<uint8_t> treffer;  // per row: bit j set when its (j+1)-th number was drawn
    std::vector<uint8_t> richtige; // per row: how many of the drawn numbers it holds
};
Ziehungsvergleich SystemMitZiehung(const std::vector<Systemreihe>& reihen, const int32_t ziehung[6],
                                   bool superzahlGilt);

// The system's rows against the held draws: one case per row and draw.
// Draws from `ersteSuperzahl` on whose SZ equals `superzahl` count in the Superzahl
// classes. Numbers outside 1..49 (in a row or a draw) never hit.
Gewinnprotokoll SystemMitAllenZiehungen(const std::vector<Systemreihe>& reihen, const DrawHistory& h,
                                        int32_t ersteSuperzahl, int32_t superzahl);
// The same over the draws von..bis only (clipped to the draws the arrays hold).
Gewinnprotokoll SystemImBereich(const std::vector<Systemreihe>& reihen, const DrawHistory& h, int32_t von,
                                int32_t bis, int32_t ersteSuperzahl, int32_t superzahl);
// The same, row by row and draw by draw through a table of 49 marks, as the window
// once did it; the reference for the one above.
Gewinnprotokoll SystemMitAllenZiehungenEinfach(const std::vector<Systemreihe>& reihen, const DrawHistory& h,
                                               int32_t ersteSuperzahl, int32_t superzahl);

// How many of the Systemzahlen are among the six drawn numbers.
int32_t GezogeneSystemzahlen(const std::vector<int32_t>& systemzahlen, const int32_t ziehung[6]);
// The hit line: "Übereinstimmungen: " and the count and a blank, followed by
// "  + SuperZ" when the draw's Superzahl is the ticket's.
std::string Trefferzeile(int32_t anzahl, bool superzahlGleich);
