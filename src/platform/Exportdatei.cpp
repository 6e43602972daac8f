#include "platform/Exportdatei.h"

#include <QDir>
#include <QFileInfo>

#include "core/Dateien.h"
#include "core/Programm.h"
#include "platform/MsgBox.h"
#include "platform/Ordner.h"
#include "platform/Shell.h"
#include "platform/VB.h"

bool ExportSchreibenUndOeffnen(const QString& name, const std::string& inhalt, QWidget* fenster)
{
    const QString pfad = QDir(AusgabeOrdner()).filePath(name);
    // A write-protected file is refused like a folder that takes no files; the
    // rename of the temporary file would otherwise replace it all the same.
    const QFileInfo info(pfad);
    const bool geschuetzt = info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
    if (geschuetzt || !DateiAtomarSchreiben(S(pfad), inhalt)) {
        SchreibfehlerMelden(fenster);
        return false;
    }
    ShellOeffnen(pfad);
    return true;
}

void SchreibfehlerMelden(QWidget* fenster)
{
    MsgBox(QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Der aktuelle Ordner befindet sich auf "
                          "einen schreibgeschützten Datenträger.\r\n2. Sie besitzen nicht die erforderlichen Rechte "
                          "um in diesen Ordner zu schreiben."),
           vbExclamation, QString::fromLatin1(AppTitel), fenster);
}
