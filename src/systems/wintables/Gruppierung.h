// The two grouped views of the win table: per class key a short block of rows,
// each a group of win cases with one value or a range per prize class, their share
// of the subsets and their number.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The nine class keys in the order of an assembled view with Superzahl.
extern const std::array<const char*, 9> Klassenschluessel;

class Auflistung;

// Builds the block of one class key from the cases of its listing, taken in the
// order of their sorted key texts ("0 0 0 0 1 0 3 2|17", Auflistung::Ordnung) from
// the last. View 1 (`ansicht` 1) lets the grouping field move on to the next lower
// class while a case has no row in it; view 2 groups by the key's own class only.
// `gesamt` is the number of subsets the percentages refer to.
std::vector<std::string> GruppiertBlock(int ansicht, const std::string& klasse, const Auflistung& liste, int32_t gesamt,
                                        bool mitSZ);

// The assembled view: the two title lines of the detailed view, the heading and
// the stored block of every key of the mode, each closed by the separator.
// `bloecke` holds the blocks in the order of Klassenschluessel.
std::vector<std::string> GruppiertAnsicht(const std::string& titel1, const std::string& titel2,
                                          const std::array<std::vector<std::string>, 9>& bloecke, bool mitSZ);

// Index of a class key in Klassenschluessel, -1 for another text.
int Klassenindex(const std::string& klasse);
