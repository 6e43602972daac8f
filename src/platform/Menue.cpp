/*
 * Implements the menu seam. The main menu is the loaded window "frmLSTART" cast to Hauptmenue, and
 * each function goes through it when it is there. Without it, the functions work on LOTTO1
 * directly. A file-wide flag lets tests silence MenueZeigen.
 */
#include "platform/Menue.h"

#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "platform/Form.h"

namespace {
bool zeigenAusgesetzt = false;
}  // namespace

Hauptmenue* HauptmenueGeladen()
{
    return dynamic_cast<Hauptmenue*>(Forms::Find("frmLSTART"));
}

void MenueZeigen()
{
    if (zeigenAusgesetzt) return;
    Hauptmenue* m = HauptmenueGeladen();
    if (m && !m->Schliesst()) dynamic_cast<Form*>(m)->Show();
}

void MenueZeigenOhneVorschlag()
{
    if (LOTTO1.VorschlagAktiv == 0) MenueZeigen();
}

void MenueSerieWaehlen(Spielart serie)
{
    // Without a loaded menu, the series goes straight into LOTTO1, and the menu's option and
    // status line are left alone.
    if (Hauptmenue* m = HauptmenueGeladen()) m->SerieWaehlen(serie);
    else SerieLaden(serie);
}

void MenueSerieLaden()
{
    ZiehungenLaden();
}

void SerieLaden(Spielart spielart)
{
    LOTTO1.Spielart = spielart;
    ZiehungenLaden();
}

void MenueZeigenAussetzen(bool aussetzen)
{
    zeigenAusgesetzt = aussetzen;
}
