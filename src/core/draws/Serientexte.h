// Names of the series in the texts of the repetition searches (clipboard headings).
#pragma once

#include <string>

#include "core/draws/Spielart.h"

// "Samstagslotto", "Mittwochslotto " or "Mittwochslotto (B)".
std::string SerieKlein(Spielart spielart);
// The series text of a combined window from its three series boxes:
// "Samstagslotto ", "Mittwochslotto ", "Mittwochslotto(B)" for those ticked, with
// every blank turned into " - ".
std::string Spielartentitel(bool samstag, bool mittwochA, bool mittwochB);
