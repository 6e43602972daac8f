// The last-digit filter: how the last digits of the six winning numbers of a draw group.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// The last digit of z (the right-most character of its decimal text).
int32_t Endziffer(int32_t z);

using Endzifferzahlen = std::array<int32_t, 10>;
// a0..a9 of draw i: how many winning numbers end in 0..9 (numbers outside 1..49 count nowhere).
Endzifferzahlen Endzifferzaehlung(const DrawHistory& h, int32_t i);
// The non-zero counts in ascending order read as one decimal number (111111, 11112, ..., 33).
int32_t Konstellationszahl(const Endzifferzahlen& a);

struct Endzifferkonstellation {
    const char* beschriftung;    // caption of the option
    int32_t zahl;                // Konstellationszahl
    const char* moeglicheFaelle; // fixed 38-character text of the possible cases
};
extern const std::array<Endzifferkonstellation, 10> Endzifferkonstellationen;

// The draws whose constellation is that of option k.
std::vector<int32_t> EndzifferFilter(const DrawHistory& h, int k);
// The draws per option 0..9 (other Konstellationszahlen are not counted) in one pass.
std::array<int32_t, 10> EndzifferUebersichtZaehlen(const DrawHistory& h);

// The list line of all draws: draw line, date, the ten digit counts and E, Z, D, V, F (84 characters).
std::string Endzifferzeile(const DrawHistory& h, int32_t i);
std::string EndzifferKopfzeile();   // header of that list
std::string EndzifferBeispiel();    // the worked example beside it (lines joined by CR LF)

// "Ziehungen" or, for one draw, "Ziehung " (eight characters).
std::string EndzifferWort(int32_t n);
// The share n of `anzahl` draws with three decimals ("0,283"); 0 when no draw is loaded.
std::string EndzifferAnteil(int32_t n, int32_t anzahl);
// " n Ziehungen (p%) von N".
std::string EndzifferZaehlzeile(int32_t n, int32_t anzahl);
// The overview row of option k (103 characters, also for one draw).
std::string EndzifferUebersichtszeile(int k, int32_t n, int32_t anzahl);
// Lines before and after the ten rows of the overview.
std::vector<std::string> EndzifferUebersichtKopf();
std::vector<std::string> EndzifferUebersichtFuss(int32_t anzahl);
// The whole overview table (16 lines).
std::vector<std::string> EndzifferUebersicht(const DrawHistory& h);

std::string EndzifferTitel(Spielart spielart);
std::string EndzifferSerienText(Spielart spielart, int32_t anzahl);  // lblArt
extern const char* const EndzifferKeinTreffer;
