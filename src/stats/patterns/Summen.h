// The sum of the winning numbers of every draw, listed in order of the sum.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// Sum of Z1..Z6 of draw i, plus the Zusatzzahl when `mitZZ`; 64 bits, so that the
// values of a damaged record add up without overflow.
int64_t Ziehungssumme(const DrawHistory& h, int32_t i, bool mitZZ);

// "   132       2024/05   3  12  18  25  33  41" (44 characters; 50 with Zusatzzahl).
std::string Summenzeile(const DrawHistory& h, int32_t i, bool mitZZ);

struct Summenliste {
    std::vector<std::string> zeilen;  // one per loaded draw, in text order (ascending sum)
    int64_t gesamt = 0;               // total of all sums
    int32_t ausgewertet = 0;          // draws evaluated
};
// The lines of every held draw (1..GehalteneZiehungen()), sorted as the sorted list keeps them.
Summenliste SummenBerechnen(const DrawHistory& h, bool mitZZ);

// "Minimum: " / "Maximum: " followed by the first seven characters of the line.
std::string SummenMinimum(const Summenliste& l);
std::string SummenMaximum(const Summenliste& l);
std::string SummenAusgewertetText(int32_t ausgewertet);
std::string SummenGesamtText(int64_t gesamt, bool mitZZ);

struct HaeufigsteSumme {
    int32_t summe = 0;
    int32_t anzahl = 0;
};
// The sum shared by most consecutive lines of the sorted list (the smaller one on a tie).
HaeufigsteSumme HaeufigsteSummeSuchen(const std::vector<std::string>& zeilen);
// The result text; the wording follows the length of the last line (50 means with Zusatzzahl).
std::string HaeufigsteSummeText(const HaeufigsteSumme& s, bool mitZZ);

// "Auswertung von 1955/41 bis 2026/29".
std::string SummenBereichText(const DrawHistory& h);
// The text of the message of possible sums.
std::string SummenInfoText();
