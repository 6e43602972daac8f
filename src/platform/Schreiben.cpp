#include "platform/Schreiben.h"

#include "core/Dateien.h"
#include "platform/MsgBox.h"

void SchreibfehlerMelden(QWidget* fenster, const QString& text, const QString& titel)
{
    MsgBox(text.isEmpty() ? QString::fromUtf8(SchreibfehlerText) : text, vbExclamation, titel, fenster);
}

bool DateiSchreibenOderMelden(const std::string& pfad, const std::string& inhalt, QWidget* fenster,
                              const QString& text, const QString& titel)
{
    // DateiAtomarSchreiben also refuses a write-protected file.
    if (DateiAtomarSchreiben(pfad, inhalt)) return true;
    SchreibfehlerMelden(fenster, text, titel);
    return false;
}
