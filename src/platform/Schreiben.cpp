#include "platform/Schreiben.h"

#include <QFileInfo>

#include "core/Dateien.h"
#include "platform/MsgBox.h"

void SchreibfehlerMelden(QWidget* fenster, const QString& text, const QString& titel)
{
    MsgBox(text.isEmpty() ? QString::fromUtf8(SchreibfehlerText) : text, vbExclamation, titel, fenster);
}

bool DateiSchreibenOderMelden(const std::string& pfad, const std::string& inhalt, QWidget* fenster,
                              const QString& text, const QString& titel)
{
    // A file that may not be written is refused, never renamed over.
    const QFileInfo info(QString::fromStdString(pfad));
    const bool geschuetzt = info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
    if (!geschuetzt && DateiAtomarSchreiben(pfad, inhalt)) return true;
    SchreibfehlerMelden(fenster, text, titel);
    return false;
}
