// The partial-combinations window's engine: the numbers read back from a draw line
// of its lists (ZiehungszeileMitDatum of core/draws/Ziehungszeile.h), the marking test and
// the clipboard text. Its search is Zerlegungssuche over the chosen draws with every
// combination listed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/search/Teilmengen.h"

// The six numbers of such a line, two characters each from columns 11, 14, .., 26;
// 0 where a field holds no number.
Sechser ZeilenNummern(const std::string& zeile);
// The game year (characters 1-4) and game week (6-7) of such a line; 0 when none.
int32_t ZeilenJahr(const std::string& zeile);
int32_t ZeilenWoche(const std::string& zeile);
// True when the row holds all k numbers.
bool Enthaelt(const Sechser& zeile, const int32_t* zahlen, int k);
// "Anzahl der Ausgewählte Ziehungen: " and n.
std::string Auswahlanzahl(int32_t n);
// The clipboard text: the chosen draws, then each non-empty result list (k = 2..5).
std::string TeilkombiClip(const std::vector<std::string>& auswahl,
                          const std::array<std::vector<std::string>, 4>& ergebnisse);
