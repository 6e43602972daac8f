// Texts and checks around the position number of a 6-of-49 combination.
#pragma once

#include <cstdint>
#include <string>

constexpr int64_t AnzahlKombinationen = 13983816;

// The six ascending numbers at position `pos`; false when pos is outside 1..13,983,816.
bool KombinationAusPosition(int64_t pos, int zahlen[6]);
// The position of six numbers; false unless they are ascending numbers of 1..49.
bool PositionAusKombination(const int zahlen[6], int anzahl, int64_t& pos);

// A line of the position-number list: the number right-aligned in 11 characters with
// "." grouping, "  ->  ", year "0000", "/", week "00", two blanks, the six numbers "00".
std::string Positionszeile(int64_t pos, int32_t jahr, int32_t woche, const int32_t zahlen[6]);
// The six numbers of such a line (characters 27, 30, ..., 42); false when it is shorter.
bool ZahlenAusPositionszeile(const std::string& zeile, int zahlen[6]);

// "Die Kombination:  " with the six numbers right-aligned in two characters,
// " -> steht an Position: " and the grouped position.
std::string Kombinationszeile(const int zahlen[6], int64_t pos);

// The position number typed into a position panel, or 0 when the text is no number
// or lies outside 1..13,983,816.
int64_t PositionAusEingabe(const std::string& text);
// The panel's entry moved by `schritt`; an empty entry or one that is no number stays.
std::string PositionSchritt(const std::string& text, int schritt);
