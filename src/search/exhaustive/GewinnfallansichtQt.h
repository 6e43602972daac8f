// The detail view of a combination's wins, as the best-and-worst window and the
// all-combinations window show it: one list view row per winning draw, the hit
// numbers and a matching Superzahl coloured.
#pragma once

#include <cstdint>
#include <vector>

#include "listview/ListViewWidget.h"
#include "search/exhaustive/Trefferbilanz.h"

// Replaces the rows of `lv` by the draws of `faelle` and sorts them by "Jahr/SW".
// Cells: 0 "Jahr/SW", 2..12 the numbers, then with `mitSuperzahl` 14 the Superzahl,
// then the class and the series tag; the separator columns stay empty. Painting
// is off meanwhile.
void GewinnfaelleZeigen(ListView& lv, const std::vector<Gewinnfall>& faelle, bool mitSuperzahl);

// The cell colours of such a view: a selected row light orange, else white for an
// odd and the inactive border colour for an even row; separators grey; a hit
// number (three characters) light cyan with red text; with `mitSuperzahl` a
// Superzahl equal to the chosen one (three characters) yellow. Always true.
bool GewinnfallFarben(const ListView& lv, int32_t Row, int32_t Col, bool mitSuperzahl, int32_t& BackColor,
                      int32_t& ForeColor);
