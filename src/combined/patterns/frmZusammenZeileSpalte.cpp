/*
 * Sets up the row, column and number filter of Bereichsfilter over the series ticked together.
 * Zusammenlage gives the shared filter its geometry, button texts and the combined date mode. This
 * window adds a series choice whose load feeds the filter through the Ziehungen override. A tick
 * change reloads the series and runs the filter again.
 */
#include "combined/patterns/frmZusammenZeileSpalte.h"

#include "platform/Menue.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

namespace {
const Bereichsfilter::Lage& Zusammenlage()
{
    // One static layout shared by every instance of the window; Bereichsfilter receives it by
    // reference.
    static const Bereichsfilter::Lage lage{
        .fenster = QRect(0, 0, 16275, 5835),
        .bezeichnung1 = QRect(5520, 180, 5625, 210),
        .list1 = QRect(5520, 390, 5625, 4860),
        .bezeichnung3 = QRect(5520, 5400, 9500, 255),
        .leiste = QRect(240, 5280, 4530, 375),
        .rahmen1 = QRect(5520, 420, 5655, 4815),
        .befehl2 = QRect(15180, 5340, 855, 375),
        .befehl3 = QRect(15180, 4890, 855, 375),
        .cmdAuto = QRect(15180, 4440, 855, 375),
        .befehl2Text = ">>",
        .befehl2Hinweis = "Beenden",
        .datum = Bereichsdatum::Zusammen,
        .listeSortiert = true,
    };
    return lage;
}

}  // namespace

frmZusammenZeileSpalte::frmZusammenZeileSpalte() : Bereichsfilter(QStringLiteral("frmZusammenZeileSpalte"), Zusammenlage())
{
    setWindowTitle(QStringLiteral("Zeilen-, Spalten- oder Zahlenbereichsfilter "));
    serien = new Spielartenwahl(this);
    frmArt = serien->RahmenAnlegen(this, TwRect(11280, 180, 4695, 1935));
    // "-" until a load puts the number of draws here.
    serien->lblTipp->setText(QStringLiteral("-"));
    connect(serien, &Spielartenwahl::Click, this, &frmZusammenZeileSpalte::chkArt_Click);
}

void frmZusammenZeileSpalte::Form_Load()
{
    Zentrieren();
    UmrisseAnlegen();
    // Preset ticks before the first filter run.
    for (int k : {1, 4, 6}) cz[static_cast<size_t>(k)]->setChecked(true);
    // The window stands on the screen while the draw files are read.
    show();
    serien->Laden();
    // The description counts the draws of this load and names all three series.
    BeschreibungSetzen(BereichBeschreibung(serien->Ziehungen().AnzahlZiehungen, " (Sa+Mi+Mi(B))"));
    bereich();
}

void frmZusammenZeileSpalte::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // Stops the field's stepping before the menu comes back.
    Feld->Stoppen();
    MenueZeigen();
}

void frmZusammenZeileSpalte::chkArt_Click(int)
{
    if (serien->Maske() == 0) {
        // Nothing is loaded: the window's history keeps the previous load.
        for (QLabel* l : serien->lblZ) l->setText(QStringLiteral("-"));
        serien->lblTipp->setText(QStringLiteral("Anzahl der auszuwertenden Ziehungen: 0"));
        Bezeichnung1->setText(QStringLiteral(" Anzahl der Ziehungen: 0"));
        List1->Clear();
        return;
    }
    // Reloads with the new ticks, then runs the filter again on the fresh history.
    serien->Laden();
    List1->Clear();
    bereich();
}

TESSARIL_FORM(frmZusammenZeileSpalte, "frmZusammenZeileSpalte");
