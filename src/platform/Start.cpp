// The program's start: a file-size limit becomes a write error, the engine reports
// through message boxes, the Saturday series is loaded and the main menu shown.
#include "core/draws/LOTTO1.h"
#include "core/kit/Dateien.h"
#include "core/kit/Programm.h"
#include "platform/Form.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"

void PlattformEinrichten()
{
    SetzeMeldungHandler([](const std::string& text, int flags, const std::string& titel) {
        return MsgBox(QString::fromStdString(text), flags, QString::fromStdString(titel));
    });
}

void Main()
{
    // First of all, before anything is written: a file-size limit is a write error.
    DateigrenzeAlsSchreibfehler();
    PlattformEinrichten();
    // A draw file's write that was cut short (the program killed during an update)
    // leaves its temporary file; the draw file itself is whole.
    ZiehungsdateiResteEntfernen(ProgrammOrdner());
    MenueSerieLaden();
    Forms::Show("frmLSTART");
}
