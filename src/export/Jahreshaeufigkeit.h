// The per-year frequency page: how often each number 1..49 was drawn in each game
// year of the loaded series, one table row per year with the year's maxima red
// and its minima blue, and the number drawn most often within a single year.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/draws/Zusatzzahlmodus.h"  // what a year counts: OhneZZ, MitZZ, NurZZ

struct JahresZahl {
    int32_t Anzahl = 0;
    int16_t Markierung = 0;  // 0 none, 1 minimum of the year, 2 maximum of the year
};
// Element n - 1 holds number n.
using Zahlhaeufigkeit = std::array<JahresZahl, 49>;

// Counts the draws of year `jahr` (the calendar year of a draw's date text
// "ddd, dd.mm.yyyy" when `nachDatum`, else its game year) and marks the year's extremes. Maxima are marked
// first, then minima, so a year whose 49 counts are all equal ends all minimum.
Zahlhaeufigkeit JahrZaehlen(const DrawHistory& h, int32_t jahr, ZusatzzahlModus zzArt, bool nachDatum);

// The page's lines (UTF-8, without line ends), one row per game year from the first
// to the last loaded draw; `proJahr` is called before each year is counted. Empty
// when no draw is loaded.
std::vector<std::string> JahreshaeufigkeitSeite(const DrawHistory& h, Spielart spielart, ZusatzzahlModus zzArt, bool nachDatum,
                                                const std::function<void()>& proJahr = {});

// The folder below the program folder and the page's file name for the series
// evaluated ("pro_jahr_samstag_ohne_ZZ.htm", ...).
inline const std::string JahreshaeufigkeitOrdner = "haeufigkeit-pro-jahr";
std::string JahreshaeufigkeitDateiname(Spielart spielart, ZusatzzahlModus zzArt);

// The two texts of the window: what a start button does, and the info box.
std::string JahreshaeufigkeitErklaerung();
std::string JahreshaeufigkeitInfo();
