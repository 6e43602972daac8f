/*
 * Sets up the row, column and number-range filter as a Bereichsfilter with one fixed layout. On
 * load the window is centred and titled for the current game, its outlines are created and the
 * number of draws is described. Three preset boxes are checked, and bereich then runs the first
 * evaluation. Closing stops the field first and then shows the main menu again.
 */
#include "stats/patterns/frmZeileSpalte.h"

#include "core/draws/LOTTO1.h"
#include "platform/VB.h"
#include "stats/patterns/ZeileSpalte.h"
#include "stats/patterns/frmMusterMenue.h"

namespace {
// Built on the first call and returned by reference, so every window of this kind shares the same
// layout data.
const Bereichsfilter::Lage& Einzellage()
{
    static const Bereichsfilter::Lage lage{
        .fenster = QRect(0, 0, 11265, 5835),
        .bezeichnung1 = QRect(5700, 180, 5415, 300),
        .list1 = QRect(5700, 390, 5445, 4860),
        .bezeichnung3 = QRect(6420, 5520, 4785, 210),
        .leiste = QRect(1395, 5415, 4530, 375),
        .rahmen1 = QRect(5700, 450, 5415, 4695),
        .befehl2 = QRect(240, 5460, 375, 300),
        .befehl3 = QRect(660, 5460, 615, 300),
        .cmdAuto = QRect(5910, 5460, 480, 300),
        .befehl2Text = "<<",
        .befehl2Hinweis = nullptr,
        .datum = Bereichsdatum::Serie,
        .listeSortiert = false,
    };
    return lage;
}
}  // namespace

frmZeileSpalte::frmZeileSpalte() : Bereichsfilter(QStringLiteral("frmZeileSpalte"), Einzellage())
{
    setWindowTitle(QStringLiteral("Zeilen-, Spalten- oder Zahlenbereichsfilter"));
}

void frmZeileSpalte::Form_Load()
{
    Zentrieren();
    setWindowTitle(Q(ZeileSpalteTitel(LOTTO1.Spielart)));
    UmrisseAnlegen();
    BeschreibungSetzen(BereichBeschreibung(LOTTO1.AnzahlZiehungen));
    // Entries 1, 4 and 6 of cz are checked before bereich runs, so the first result already uses
    // these three choices.
    for (int k : {1, 4, 6}) cz[static_cast<size_t>(k)]->setChecked(true);
    bereich();
}

void frmZeileSpalte::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // The field is stopped before the menu is shown again.
    Feld->Stoppen();
    muster::MenueWiederZeigen();
}

TESSARIL_FORM(frmZeileSpalte, "frmZeileSpalte");
