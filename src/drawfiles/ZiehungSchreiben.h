// Composing and appending a new draw record.
#pragma once

#include <string>

#include "core/draws/Spielart.h"

struct NeueZiehung {
    std::string jahr;    // as typed in the year box
    std::string woche;   // as typed in the week box
    int zahlen[6] = {0, 0, 0, 0, 0, 0};
    int superzahl = 0;
};

// Empty when the draw may be written; otherwise the German reason. The year must be
// four digits, the week 1..53, the numbers six different ones of 1..49 ascending and
// the Superzahl 0..9, so that no record is written that the loaders cannot read.
std::string ZiehungPruefen(const NeueZiehung& z);

// "2024,51,03,11,23,34,40,47,00,5"
std::string Ziehungsdatensatz(const NeueZiehung& z);
// "2024,51,03,11,23,34,40,47  SZ:5"
std::string Bestaetigungsform(const NeueZiehung& z);
// The ten-line confirmation question (lines joined by CR LF).
std::string Bestaetigungsfrage(const std::string& spielartTitel, const std::string& aktiveDatei,
                               const std::string& bestaetigungsform);
// A line of "sa-mi-mib.dat": record, tag (SerienkuerzelProtokoll) and date text.
std::string Protokollzeile(const std::string& datensatz, Spielart spielart, const std::string& datum);

// Appends one line (CR LF added) to a file, making a read-only file writable first and
// adding the line end that a hand-edited file may lack. Creates the file when missing
// only if `anlegen` is set. False when it could not be written.
bool ZeileAnhaengen(const std::string& pfad, const std::string& zeile, bool anlegen);
// True when the last record of the file (blank lines after it ignored) is `datensatz`.
bool LetzterDatensatzIst(const std::string& pfad, const std::string& datensatz);
