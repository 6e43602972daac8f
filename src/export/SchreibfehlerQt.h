// The message of an export whose file could not be written.
#pragma once

#include <QDir>
#include <QString>

#include "core/kit/Programm.h"
#include "platform/Schreiben.h"

inline void Schreibfehler(const QString& pfad, QWidget* fenster)
{
    SchreibfehlerMelden(fenster,
                        QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n"
                                       "1. Der Ordner befindet sich auf einem schreibgeschützten Datenträger.\r\n"
                                       "2. Sie besitzen nicht die erforderlichen Rechte um in diesen Ordner zu schreiben.\r\n"
                                       "3. Die Datei ist schreibgeschützt.\r\n\r\nDatei: ") +
                            QDir::toNativeSeparators(pfad),
                        QString::fromLatin1(AppTitel));
}
