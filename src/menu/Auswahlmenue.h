// What the main menu computes: the texts that belong to a series, its status line
// and the random tip of its number field.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/draws/LOTTO1.h"
#include "core/kit/Zufallsziehung.h"

// The window caption while a series loads, e.g.
// " >>>>>>>>>>>     SALOTTO.DAT wird geladen      <<<<<<<<<<<".
std::string Ladeueberschrift(Spielart spielart);
// The title above the buttons, e.g. "Samstagslotto 6 aus 49".
std::string Serientitel(Spielart spielart);
// The label of the draw file in the status line, e.g. "SALOTTO.DAT; Samstagslotto".
std::string Dateibezeichnung(Spielart spielart);

// The status line for the last draw of `h` under the file label. False (and `zeile`
// untouched) when no draw is loaded or the last draw is incomplete.
bool Statuszeile(const DrawHistory& h, const std::string& dateibezeichnung, std::string& zeile);

// Six distinct numbers 1..49 in drawing order: each is Int(49 * r) + 1 for a uniform
// r in [0, 1), drawn again while it is already taken (Zufallsziehung).
std::array<int32_t, 6> Zufallstipp(Zufallsfolge& generator);
