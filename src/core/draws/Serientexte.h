// Names of the series in the texts of the repetition searches (clipboard headings).
#pragma once

#include <string>

// "Samstagslotto" (Spielart 0 or 1), "Mittwochslotto " (2) or "Mittwochslotto (B)" (3).
std::string SerieKlein(int spielart);
// The series text of a combined window from its three series boxes:
// "Samstagslotto ", "Mittwochslotto ", "Mittwochslotto(B)" for those ticked, with
// every blank turned into " - ".
std::string Spielartentitel(bool samstag, bool mittwochA, bool mittwochB);
