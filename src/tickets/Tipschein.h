// Tips and ticket files: the twelve tip rows of the tip entry window, their check
// against one draw, and the weekly ticket files "S_"/"M_" + year + week + ".dat".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/Spielart.h"
#include "core/kit/Format.h"

constexpr int AnzahlTipReihen = 12;

// One tip row as the window holds it: six field texts and the Superzahl text.
struct TipReihe {
    std::array<std::string, 6> felder;
    std::string sz = "0";
};
using TipReihen = std::array<TipReihe, AnzahlTipReihen>;

// ---- Entering tips ----

// A click on number n while field `feld` of the row is current: n goes into that
// field, the row's numbers 1..49 are written back sorted and without repeats from
// field 0 on (other texts drop out). Returns the index of the last field written
// (-1 when the row ends up empty).
int ReiheNachZahlKlick(std::array<std::string, 6>& felder, int feld, int n);

// The cursor moves of the arrow buttons over rows 1..12 and fields 0..5.
struct Cursor {
    int zeile = 1;
    int feld = 0;
};
Cursor CursorVor(Cursor c);      // one field forward, wrapping to the next row and to row 1
Cursor CursorZurueck(Cursor c);  // one field back, wrapping to the previous row and to row 12
Cursor CursorRunter(Cursor c);
Cursor CursorHoch(Cursor c);

// ---- Comparison with one draw ----

struct ReihenErgebnis {
    bool fehler = false;                 // "Fehler"
    std::string gewinn;                  // the hit class text, may be empty
    std::array<bool, 6> treffer{};       // field coloured as drawn
    bool szTreffer = false;              // Superzahl field coloured
    int trefferzahl = 0;
};
struct VergleichsErgebnis {
    bool ziehungGueltig = false;         // false: the draw fields failed the check
    std::array<ReihenErgebnis, AnzahlTipReihen> reihen{};
};
// Checks the draw fields (Z1..Z6 from 1..49 ascending, equal neighbours allowed,
// SZ 0..9) and compares every row with them.
VergleichsErgebnis TippsVergleichen(const std::array<std::string, 7>& ziehung, const TipReihen& reihen);
// Message of a draw that fails the check.
extern const char* const ZiehungsfelderFehlerText;

// ---- Ticket files ----

// "S_" for Saturday, "M_" for Wednesday (A and B).
std::string TipscheinPraefix(Spielart spielart);
// "s_*.dat" or "m_*.dat".
std::string TipscheinMuster(Spielart spielart);
// The proposed year-week text after the last stored draw: same year and week + 1,
// or the next year and "01" after week 53 (week 52 gives week 53).
std::string JahrWocheVorschlag(int32_t jahr, int32_t woche);
// Whether an input-box entry may become a ticket file name: exactly six characters,
// four digits of a year and a week 01..53. Anything else is asked for again, so
// that no typed text reaches a path.
bool JahrWocheGueltig(const std::string& eingabe);
// Whether the last two characters (the whole entry when shorter) read as a number
// at all; an entry that does not ends the save without asking again.
bool JahrWocheWocheLesbar(const std::string& eingabe);

// One ticket line: year-week, ".", the six fields right-aligned in two characters
// joined by ".", ":" and the Superzahl text.
std::string Tipscheinzeile(const std::string& jahrWoche, const TipReihe& reihe);
// The content of a ticket file: one line with CR LF for every row whose first field
// is not empty and that the comparison did not mark as faulty.
std::string TipscheinInhalt(const std::string& jahrWoche, const TipReihen& reihen,
                            const std::array<bool, AnzahlTipReihen>& fehler);

// Whether characters 7 and 8 of a file name are "al" in any case (an annual file).
bool IstJahresTipscheindatei(const std::string& name);
// The rows that a ticket file's content fills: line k (up to 12) gives row k with
// the two characters at columns 8, 11, ..., 23 as they stand and the character at
// column 26 as Superzahl (empty when the line is shorter); other rows stay cleared.
TipReihen TipscheinZeilenLesen(const std::string& inhalt);

// The lines of a text file, accepting CR LF, LF and CR; no empty last line for a
// final line end.
std::vector<std::string> TextZeilen(const std::string& inhalt);

// Ticket files of a series in a folder: the names matching the pattern ignoring
// case, sorted by name ignoring case.
std::vector<std::string> Tipscheindateien(const std::string& ordner, Spielart spielart);
