// Writing a file a window produces (an export, a ticket, a list) or saying why not.
//
//     if (!DateiSchreibenOderMelden(pfad, NachCp1252(text), this)) return;  // nothing opened
//     ShellOeffnen(Q(pfad));
//
//     ExportSchreibenUndOeffnen("gewinnliste.htm", html, this);   // Desktop export, opened
//
// The file is replaced through a temporary file in its folder (the old one stays
// when writing fails); a write-protected file is refused, not renamed over; a
// failure shows a message box, by default the program's
// "Fehler beim Schreiben!" text (SchreibfehlerText), or the window's own text. When
// the disk is full, the message says so with the file's path instead of naming
// causes that do not apply (DatentraegerVollText).
#pragma once

#include <QString>

#include <string>

class QWidget;

// The message of a write that failed on a full disk (DatentraegerVoll of
// core/kit/Dateien.h), naming the file: every window says it so.
QString DatentraegerVollText(const QString& pfad);
// The message of a file the user chose or an export that could not be written: the
// possible causes and the file's path, so that the user knows which file it was.
QString Schreibfehlertext(const QString& pfad);
// Shows the message of a failed write.
void SchreibfehlerMelden(QWidget* fenster, const QString& text = QString(), const QString& titel = QString());
// Replaces `pfad` by `inhalt`; on failure shows the message and returns false.
bool DateiSchreibenOderMelden(const std::string& pfad, const std::string& inhalt, QWidget* fenster,
                              const QString& text = QString(), const QString& titel = QString());

// An export: writes `inhalt` as the file `name` in the export folder (the Desktop)
// and opens it with the program the desktop associates with it. A refused or
// failed write shows the export's "Fehler beim Schreiben!" box over `fenster`
// and opens nothing. Returns whether the file was written.
bool ExportSchreibenUndOeffnen(const QString& name, const std::string& inhalt, QWidget* fenster);
