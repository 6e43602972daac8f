// The frequency grid of the combined windows, engine half: the counts of one row
// with their row marks, the cell texts that carry the marks, the overall maximum,
// the yellow marking of the "M" button and the cell colours.
//
// A grid has one row per period (game week, year) and one value column per counted
// value (the numbers 1..49 or the Superzahlen 0..9): column 0 and the last column
// hold the row label, value j (0-based) stands in column 2 + 2j, every odd column
// is a one-pixel separator. The list view half, combined/frequency/Haeufigkeitsraster.h, builds the
// list view's columns, fills the rows and answers the list view's colour callback.
//
// Row marks: after counting a row, every value with the row's largest count gets
// Marke 2, then every value with its smallest count Marke 1 (so a row of equal
// counts is all Marke 1). Cell texts: Marke 0 the bare count, 2 the count followed
// by Chr(10), 1 Chr(10) followed by the count; the "M" button appends Chr(29) to
// every cell whose count equals the overall maximum.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/draws/Zusatzzahlmodus.h"

constexpr char Extremmarke_Zeile = '\n';      // Chr(10): row maximum after, row minimum before the count
constexpr char Extremmarke_Gesamt = '\x1D';   // Chr(29): the overall maximum

enum : int16_t { Marke_Keine = 0, Marke_Minimum = 1, Marke_Maximum = 2 };

struct Zaehlwert {
    int16_t Anzahl = 0;
    int16_t Marke = Marke_Keine;
};

// Gives every value its row mark (see above); an empty row stays as it is.
void ZeileMarkieren(std::vector<Zaehlwert>& zeile);

// The cell text of a count with its row mark.
std::string Zelltext(const Zaehlwert& w);
// The count a cell text stands for: its digits, the marks ignored; 0 without digits.
int32_t Zellwert(const std::string& text);

// The largest row maximum of a fill and where it was found first (row, value index).
struct Gesamtmaximum {
    int32_t zeile = 0, wert = 0;
    int16_t anzahl = 0;
    // Takes a written cell into account: a row maximum with a larger count wins, so a
    // tie keeps the earlier row and the smaller value.
    void Beachten(int32_t zeile, int32_t wert, const Zaehlwert& w);
};

// The cell text after the "M" button: every Chr(29) removed, then, when the count
// equals `gesamtmaximum`, the text trimmed of blanks and Chr(29) appended.
std::string Gesamtmarke(const std::string& text, int32_t gesamtmaximum);

// The colours of a cell (&H00BBGGRR, system colours &H800000nn, -1 normal).
struct Zellfarbe {
    int32_t hinter = -1, vorder = -1;
};
// `letzteSpalte` is the right label column; `auswahlFarbe` the background of a
// selected row.
Zellfarbe RasterZellfarbe(const std::string& text, int32_t zeile, int32_t spalte, int32_t letzteSpalte,
                          bool ausgewaehlt, int32_t auswahlFarbe);

// "ohne Zusatzzahl", "mit Zusatzzahl" or "nur Zusatzzahl" (ZZNichtGewaehlt as
// "ohne").
std::string ZZWahlText(ZusatzzahlModus zzWahl);

// The counts of the numbers 1..49 (entries 0..48) per row, marked: draw i of `h`
// belongs to row `zeileVon(i)` (0-based; a value outside 0..zeilen-1 belongs to no
// row). OhneZZ counts Z1..Z6, MitZZ also ZZ when above 0, NurZZ only ZZ when above
// 0; numbers outside 1..49 are skipped.
std::vector<std::vector<Zaehlwert>> ZahlenProZeile(const DrawHistory& h, int32_t zeilen, ZusatzzahlModus zzWahl,
                                                  const std::function<int32_t(int32_t)>& zeileVon);
