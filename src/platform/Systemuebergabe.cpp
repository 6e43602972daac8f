/*
 * Hands a system to the registered receiver window, and later shows a loaded system window again.
 */
#include "platform/Systemuebergabe.h"

#include "core/draws/LOTTO1.h"
#include "platform/Form.h"

bool SystemUebergeben(Form* sender, const Systemuebergabe& s)
{
    if (!Forms::Known(SystemEmpfaengerName)) return false;
    Form* fenster = Forms::Get(SystemEmpfaengerName);
    auto* empfaenger = dynamic_cast<SystemEmpfaenger*>(fenster);
    if (!empfaenger) return false;
    // Reset before the hand-over, because SystemUebernehmen sets it to -1 when s.alsEigenes is
    // set.
    LOTTO1.SystemGeaendert = 0;
    empfaenger->SystemUebernehmen(s);
    if (sender) sender->Hide();
    fenster->Show();
    return true;
}

bool SystemfensterZeigen()
{
    for (const char* name : {"frmSystem2", "frmSystem", "frmSystemAuswertung"}) {
        if (Form* f = Forms::Find(name)) {
            f->Show();
            return true;
        }
    }
    return false;
}
