// What the system windows give away of a shown system: the lines of the hand-over
// to the win-table window and the clipboard text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/systems/Systemuebergabe.h"
#include "core/systems/Systemreihen.h"

// Display line of a row: " Tipp:" + the row number as four digits + " " + the six
// numbers each followed by a blank (" Tipp:0001 03 11 15 18 28 31 "). The cells are
// taken as they stand; callers trim the hit marks first.
std::string Anzeigezeile(const Reihenzellen& r);
// Row line: the six numbers each followed by "|" ("03|11|15|18|28|31|").
std::string Reihenzeile(const Reihenzellen& r);
// Clipboard text: per row the six numbers each followed by a blank, then CR LF.
std::string Zwischenablagetext(const std::vector<Reihenzellen>& reihen);

// The eight header lines of a full or VEW system: asterisks, the kind, asterisks,
// empty, "    N Systemzahlen in R Reihen", empty, the name, asterisks. The name is
// " Vollsystem " or " Teilsystem " followed by the caption of the chosen system.
std::vector<std::string> VollVEWSystemkopf(bool vew, int32_t n, int32_t r, const std::string& bezeichnung);

// The hand-over of a system: its Systemparameter, the header lines and the rows.
Systemuebergabe SystemuebergabeBilden(const std::string& systemparameter, const std::vector<std::string>& kopf,
                                      const std::vector<Reihenzellen>& reihen);
