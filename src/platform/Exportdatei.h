// Exports: a file written into the export folder (the Desktop) and opened with
// the program the desktop associates with it.
#pragma once

#include <QString>

#include <string>

class QWidget;

// Writes `inhalt` as the file `name` in the export folder and opens it. An older
// file of that name is replaced through a temporary file; one that may not be
// written (read-only) is left as it is. A refused or failed write is reported in
// the "Fehler beim Schreiben!" message box over `fenster` and nothing is opened.
// Returns whether the file was written.
bool ExportSchreibenUndOeffnen(const QString& name, const std::string& inhalt, QWidget* fenster);

// The "Fehler beim Schreiben! Mögliche Ursachen: ..." message box over `fenster`, for
// a file that could not be written or replaced.
void SchreibfehlerMelden(QWidget* fenster);
