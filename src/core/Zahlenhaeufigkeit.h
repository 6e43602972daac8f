// How often and how lately each number was drawn in a draw history: the counts over
// a range of draws, the counts of one game week over all years, and the last draw
// of each number. The statistics windows show them; the tip-row generator ranks the
// numbers by them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/LOTTO1.h"

// The draws 1..n that every array of the history holds (never more than AnzahlZiehungen).
int32_t GehalteneZiehungen(const DrawHistory& h);

// Zusatzzahl modes: the six winning numbers, the six and the Zusatzzahl, the Zusatzzahl alone.
enum ZusatzzahlModus : int { OhneZZ = 1, MitZZ = 2, NurZZ = 3 };

// Calls f(n) for every number 1..49 that draw k counts in `modus` (a number drawn
// and the Zusatzzahl both count; values outside 1..49, among them a Zusatzzahl of 0,
// count for nothing).
template <class F>
void GezaehlteZahlen(const DrawHistory& h, int32_t k, int modus, F&& f)
{
    if (k < 0) return;
    const size_t i = static_cast<size_t>(k);
    if (modus != NurZZ) {
        for (const auto* v : {&h.Z1, &h.Z2, &h.Z3, &h.Z4, &h.Z5, &h.Z6}) {
            if (i < v->size()) {
                const int32_t n = (*v)[i];
                if (n >= 1 && n <= 49) f(n);
            }
        }
    }
    if (modus == MitZZ || modus == NurZZ) {
        if (i < h.ZZ.size()) {
            const int32_t n = h.ZZ[i];
            if (n >= 1 && n <= 49) f(n);
        }
    }
}
// Whether draw k holds number n in `modus`.
bool ZiehungEnthaelt(const DrawHistory& h, int32_t k, int32_t n, int modus);

// ---- The frequency count over a range of draws ----

struct Haeufigkeitszaehlung {
    std::array<int32_t, 49> anzahl{};  // element i: count of number i + 1
    int32_t ziehungen = 0;             // draws counted
    int32_t letzteZiehung = 0;         // index of the last draw counted (series counted last)
    // Game year and week of the latest draw counted over all series added (0 when none).
    int32_t letztesJahr = 0;
    int32_t letzteWoche = 0;
};

// Adds the draws 1..letzte (cut to the history) whose game year lies in von..bis.
void HaeufigkeitZaehlen(const DrawHistory& h, int modus, int32_t von, int32_t bis, int32_t letzte,
                        Haeufigkeitszaehlung& z);
Haeufigkeitszaehlung Haeufigkeit(const DrawHistory& h, int modus, int32_t von, int32_t bis, int32_t letzte);

// ---- Counts per game week over all years ----

// Default week of the per-week window: the week after the latest draw, "01" after week 53.
int32_t VorgabeSpielwoche(const DrawHistory& h);
// "jjjj/ww  z1 z2 z3 z4 z5 z6" and, with the Zusatzzahl, "  zz".
std::string Spielwochenzeile(const DrawHistory& h, int32_t k, bool mitZZ);

struct Spielwochenauswertung {
    std::vector<std::string> liste1;  // draws of the week
    std::vector<std::string> liste2;  // "@@@ mal die @@", in ascending text order
    std::vector<std::string> liste3;  // " Zahl @@ -> @@@ mal", numbers 1..49
    std::array<int32_t, 49> anzahl{};
};
Spielwochenauswertung SpielwocheAuswerten(const DrawHistory& h, int32_t woche, bool mitZZ);
// The counts and the two ranked lists from the lines of the draw list: the numbers at
// columns 10, 13, 16, 19, 22, 25 and, with the Zusatzzahl, 29; values outside 1..49
// count for nothing. Fills everything but liste1.
Spielwochenauswertung SpielwochenzeilenZaehlen(const std::vector<std::string>& zeilen, bool mitZZ);

// ---- Last occurrences ----

// For every number the index of the last draw 1..W (cut to the history) that counts
// it in `modus`; 0 when there is none. The scan always starts at the first draw.
std::array<int32_t, 49> LetztesAuftreten(const DrawHistory& h, int modus, int32_t w);
// Weeks since each number was last drawn, up to the latest draw: N - last index.
std::array<int32_t, 49> WochenSeitLetztemZug(const DrawHistory& h, int modus);
