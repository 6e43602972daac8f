// The merged date order of the combined windows: one text line per loaded draw
// (a Sortierzeile), kept in the order of a sorted list box. Every line begins with
// the draw's calendar date written year first, so the text order is the date order
// across all loaded series: line 0 is the earliest draw, the last line the latest.
//
// How a window uses it (its sortlist_fuellen):
//     std::vector<std::string> z = Sortierliste(serien->Ziehungen(), Sortierlayout::Referenz);
//     lstSort->SetzeZeilen(...z...);             // a hidden sorted ListBox, if it keeps one
//     for (const auto& zeile : z) { Sortierziehung d = SortierzeileLesen(zeile, Sortierlayout::Referenz); ... }
// A window that leaves out some draws passes `aufnehmen` (the draw index of the
// history -> whether it gets a line). Draws whose date text cannot be read get
// no line.
//
// Layouts (fields joined by "|", numbered from 0):
//   Referenz (13 fields): 0 date key "yyyy-mm-dd Wt", 1 game year, 2 game week "00",
//       3..8 the six numbers "00", 9 Zusatzzahl "00", 10 Superzahl (11 = none),
//       11 the series tag (SerienkuerzelAusDatum, a Tuesday as "Sa") followed by two
//       blanks, 12 the DatumZusammen text.
//   OhneKennung (12 fields): as Referenz without field 11; field 11 is the date text.
//   System (13 fields): 0 date key, 1 "B" for a Wednesday B draw else one blank,
//       2 game year, 3 game week, 4..9 numbers, 10 Zusatzzahl, 11 Superzahl or "-"
//       for a draw without one, 12 the date text. On a shared date Wednesday A
//       sorts before Wednesday B.
// In Referenz and OhneKennung a Wednesday A and a Wednesday B draw of one date are
// ordered by the rest of the line (game year, game week, numbers as two-digit texts).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

enum class Sortierlayout { Referenz, OhneKennung, System };

// "yyyy-mm-dd Wt" of the second blank-separated word ("dd.mm.yyyy") of a date
// text, with the German weekday abbreviation of that date itself (the Saturday
// series' draw "Di, 26.12.1961" gives "1961-12-26 Di"); empty when it is no date.
std::string Datumsschluessel(const std::string& datumText);

// The line of draw i of `h` (dates from DatumZusammen); empty when i is no loaded
// draw or its date text cannot be read.
std::string Sortierzeile(const DrawHistory& h, int32_t i, Sortierlayout layout = Sortierlayout::Referenz);

// The lines of every loaded draw (or of those `aufnehmen` accepts), in the order of
// a sorted list box (ListBoxOrdnung; equal lines keep their array order).
std::vector<std::string> Sortierliste(const DrawHistory& h, Sortierlayout layout = Sortierlayout::Referenz,
                                      const std::function<bool(int32_t)>& aufnehmen = {});

// A line split at every "|".
std::vector<std::string> SortierFelder(const std::string& zeile);

// A draw read back from its line. Fields the line lacks read as 0 or "".
struct Sortierziehung {
    int32_t jahr = 0, woche = 0;
    int32_t z[6] = {0, 0, 0, 0, 0, 0};
    int32_t zz = 0;
    int32_t sz = KeineSuperzahl;  // 0..9, or 11 for none ("-" in the System layout)
    std::string kennung;          // Referenz only: "Sa", "Mi" or "Mi(B)" (without the blanks)
    std::string datum;            // the date text
    // Only Saturday lines contain "Sa", only Wednesday lines "Mi", only Wednesday B "(B)".
    bool Samstag() const { return datum.find("Mi") == std::string::npos; }
    bool MittwochB() const { return datum.find("(B)") != std::string::npos; }
};
Sortierziehung SortierzeileLesen(const std::string& zeile, Sortierlayout layout = Sortierlayout::Referenz);
