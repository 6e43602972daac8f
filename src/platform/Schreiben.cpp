/*
 * Reports failed file writes in message boxes and writes exports to the Desktop folder.
 * DateiSchreibenOderMelden writes through DateiAtomarSchreiben and, on failure, shows the
 * full-disk text when the error code says so, else the caller's text. ExportSchreibenUndOeffnen
 * builds the path in the export folder, writes, and opens the file only after a successful write.
 */
#include "platform/Schreiben.h"

#include <QDir>

#include "core/kit/Dateien.h"
#include "core/kit/Programm.h"
#include "platform/MsgBox.h"
#include "platform/Ordner.h"
#include "platform/Shell.h"
#include "platform/VB.h"

void SchreibfehlerMelden(QWidget* fenster, const QString& text, const QString& titel)
{
    // An empty text falls back to the program's SchreibfehlerText.
    MsgBox(text.isEmpty() ? QString::fromUtf8(SchreibfehlerText) : text, vbExclamation, titel, fenster);
}

QString Schreibfehlertext(const QString& pfad)
{
    // The path is shown with native separators, so "C:/a.txt" appears as "C:\a.txt" on Windows.
    return QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n"
                          "1. Der Ordner befindet sich auf einem schreibgeschützten Datenträger.\r\n"
                          "2. Sie besitzen nicht die erforderlichen Rechte um in diesen Ordner zu schreiben.\r\n"
                          "3. Die Datei ist schreibgeschützt.\r\n\r\nDatei: ") +
           QDir::toNativeSeparators(pfad);
}

QString DatentraegerVollText(const QString& pfad)
{
    return QStringLiteral("Fehler beim Schreiben! Der Datenträger ist voll.\r\n\r\nDatei: ") +
           QDir::toNativeSeparators(pfad);
}

bool DateiSchreibenOderMelden(const std::string& pfad, const std::string& inhalt, QWidget* fenster,
                              const QString& text, const QString& titel)
{
    // DateiAtomarSchreiben also refuses a write-protected file.
    int fehler = 0;
    if (DateiAtomarSchreiben(pfad, inhalt, &fehler)) return true;
    // A full disk overrides the caller's text; otherwise an empty caller text ends as
    // SchreibfehlerText.
    SchreibfehlerMelden(fenster, DatentraegerVoll(fehler) ? DatentraegerVollText(Q(pfad)) : text, titel);
    return false;
}

bool ExportSchreibenUndOeffnen(const QString& name, const std::string& inhalt, QWidget* fenster)
{
    const QString pfad = QDir(AusgabeOrdner()).filePath(name);
    const QString text = QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Der aktuelle Ordner befindet sich "
                                        "auf einen schreibgeschützten Datenträger.\r\n2. Sie besitzen nicht die "
                                        "erforderlichen Rechte um in diesen Ordner zu schreiben.");
    // On failure the box carries the program's title and nothing is opened.
    if (!DateiSchreibenOderMelden(S(pfad), inhalt, fenster, text, QString::fromLatin1(AppTitel))) return false;
    ShellOeffnen(pfad);
    return true;
}
