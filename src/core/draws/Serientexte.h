// The texts that name a series: its names in headings and labels, its short tags in
// lists and log lines, and the tag of a draw read from its date text. Each form has
// one function here, named for what it gives; where the program has always written
// a series in two ways (the B series with or without brackets, a Tuesday draw as
// "Sa" or as "Di"), each way has its own name, so that nobody picks the wrong one
// by a name that looks alike.
#pragma once

#include <string>

#include "core/draws/Spielart.h"

// ---- The name of a series ----

// In capitals, as the statistics windows' series labels show it: "SAMSTAGSLOTTO",
// "MITTWOCHSLOTTO " (trailing blank), "MITTWOCHSLOTTO (B)".
std::string SeriennameGross(Spielart spielart);
// As in a sentence, in the headings of texts and pages: "Samstagslotto",
// "Mittwochslotto " (trailing blank), "Mittwochslotto (B)".
std::string SeriennameKlein(Spielart spielart);
// As in a sentence with the B series unbracketed, as the compact statistics page
// names it: "Samstagslotto", "Mittwochslotto " (trailing blank), "Mittwochslotto B";
// "" for a value that is no series.
std::string SeriennameOhneKlammern(Spielart spielart);

// ---- The first year of a series ----

// "1955" or "1986": Startjahr (core/draws/Spielart.h) as the hints, titles and pages
// write it ("seit 1955").
std::string StartjahrText(Spielart spielart);

// ---- The short tag of a series ----
// Saturday is "Sa" and Wednesday A "Mi" in every form; they differ in the B series.

// "Sa", "Mi", "Mi(B)": the tag SerienkuerzelAusDatum gives for the series' Saturday
// and Wednesday dates (the time travel's result rows).
std::string SerienkuerzelMitKlammern(Spielart spielart);
// "Sa", "Mi", "MiB" (the merged lists of the neighbour search).
std::string SerienkuerzelOhneKlammern(Spielart spielart);
// "Sa", "Mi", "M(B)": the series field of the draw update's log line, written so
// since the first log.
std::string SerienkuerzelProtokoll(Spielart spielart);

// ---- The tag of a draw from its date text ----

// What the tag of a Saturday-series draw held on a Tuesday ("Di, 26.12.1961") is.
// The merged date order tags every Saturday-series draw "Sa", the Tuesday ones too;
// the hit list of the exhaustive search has always shown those as "Di". Both lists
// keep their form, so the caller says which it writes.
enum class DienstagImKuerzel { Sa, Di };

// The series tag of a combined load's date text: its first two characters, "(B)"
// appended when it contains a capital "B"; "So" and "Mo" (early Saturday-series draws
// held on another day) become "Sa", and "Di" too with DienstagImKuerzel::Sa. So "Sa",
// "Mi" or "Mi(B)" for the usual dates; "" for "".
std::string SerienkuerzelAusDatum(const std::string& datumText, DienstagImKuerzel dienstag);

// ---- The series of a combined window ----

// The series text of a combined window from its three series boxes:
// "Samstagslotto ", "Mittwochslotto ", "Mittwochslotto(B)" for those ticked, with
// every blank turned into " - ".
std::string Spielartentitel(bool samstag, bool mittwochA, bool mittwochB);
