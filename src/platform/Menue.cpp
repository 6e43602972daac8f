#include "platform/Menue.h"

#include "core/draws/LOTTO1.h"
#include "platform/Form.h"

namespace {
// The series the menu's options loaded last; Main loads Saturday before the menu exists.
int gewaehlteSerie = 1;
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

int MenueSerie()
{
    return gewaehlteSerie;
}

void MenueSerieWaehlen(int serie)
{
    if (Hauptmenue* m = HauptmenueGeladen()) m->SerieWaehlen(serie);
    else SerieLaden(serie);
}

void MenueSerieLaden()
{
    ZiehungenLaden(0);
}

void SerieLaden(int spielart)
{
    LOTTO1.Spielart = static_cast<int16_t>(spielart);
    ZiehungenLaden(0);
}

void MenueSerieSetzen(int serie)
{
    gewaehlteSerie = serie;
}

void MenueZeigenAussetzen(bool aussetzen)
{
    zeigenAusgesetzt = aussetzen;
}
