// The message of an export whose file could not be written: the possible causes and
// the file's path, so that the user knows which file it was.
#pragma once

#include <QDir>
#include <QString>

#include "core/kit/Programm.h"
#include "platform/Schreiben.h"

inline QString Schreibfehlertext(const QString& pfad)
{
    return QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n"
                          "1. Der Ordner befindet sich auf einem schreibgeschützten Datenträger.\r\n"
                          "2. Sie besitzen nicht die erforderlichen Rechte um in diesen Ordner zu schreiben.\r\n"
                          "3. Die Datei ist schreibgeschützt.\r\n\r\nDatei: ") +
           QDir::toNativeSeparators(pfad);
}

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
