// The engine side of the system-file evaluation window: its merged draw list and
// the frequency list of a loaded system.
#pragma once

#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// The loaded draws of `geladen` (all series of a combined load) merged into date
// order, Wednesday A before Wednesday B on one date, as a history of its own with
// index 1..N: game year and week, the six numbers, Zusatzzahl, Superzahl (11 for a
// draw without one) and the date text in DatumZusammen. `zeilen`, when given,
// receives the merged list's sort lines.
DrawHistory Auswertungsliste(const DrawHistory& geladen, std::vector<std::string>* zeilen = nullptr);

// The frequency list of the row lines (six numbers joined by "|"): for every number
// 1..49 that occurs, ascending, the number right-aligned in 3, " =>  " and how
// often it stands in the rows' six fields right-aligned in 9.
std::vector<std::string> Haeufigkeitszeilen(const std::vector<std::string>& list3);

// The weekday of a draw for the window's captions: the first two characters of its
// date text, followed by " B" for a Wednesday B draw ("Sa", "Mi B").
std::string Ziehungstag(const std::string& datum);
