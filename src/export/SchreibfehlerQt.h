// An export whose file could not be written says so with its causes and the file's
// path (Schreibfehlertext of platform/Schreiben.h).
#pragma once

#include <QString>

#include "core/kit/Programm.h"
#include "platform/Schreiben.h"

inline void Schreibfehler(const QString& pfad, QWidget* fenster)
{
    SchreibfehlerMelden(fenster, Schreibfehlertext(pfad), QString::fromLatin1(AppTitel));
}

// Writes an export's file (replacing an old one only when complete); a failure shows
// the message above for it, or the full disk's. False when it was not written.
inline bool ExportdateiSchreiben(const QString& pfad, const std::string& inhalt, QWidget* fenster)
{
    return DateiSchreibenOderMelden(pfad.toStdString(), inhalt, fenster, Schreibfehlertext(pfad),
                                    QString::fromLatin1(AppTitel));
}
