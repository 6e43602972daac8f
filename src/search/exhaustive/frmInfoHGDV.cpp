/*
 * Shows a fixed text about the running times of the brute-force search and its faster alternative,
 * in a fixed-pitch list box with an ok button. Closing only hides the window, and both the button
 * and unloading lead there.
 */
#include "search/exhaustive/frmInfoHGDV.h"

#include "platform/Knopfklick.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

frmInfoHGDV::frmInfoHGDV() : Form(QStringLiteral("frmInfoHGDV"))
{
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(Tw(9600), Tw(5400));
    Liste1 = new ListBox(this);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setGeometry(TwRect(120, 120, 9360, 4500));
    Liste1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&ok"), TwRect(8160, 4740, 1320, 420));
    KlicksVerbinden(this, {{Befehl1, &frmInfoHGDV::Befehl1_Click}});
}

void frmInfoHGDV::Form_Load()
{
    Zentrieren();
    // Form_Load appends these lines to the list one per entry, in this order.
    static const char* const zeilen[] = {
        "Rechenzeit für Samstagslotto: ",
        "Zweier:  ca:       24 sek, ohne Animation        4 sek",
        "Dreier:  ca:     1:20 min, ohne Animation       23 sek",
        "Vierer:  ca:    14:00 min, ohne Animation     2:20 min",
        "Fünfer:  ca:  1:58:00 h  , ohne Animation    23:00 min",
        "Sechser: ca: 14:00:00 h  , ohne Animation 02:40:00 h",
        "",
        "Zeiten gelten für: Erfassungsstand 1998/17, 2200 Ziehungen, CPU AMD K6/200 Mhz.",
        "",
        "Für die Dreier wird auch eine Liste  \"Noch nie gezogene Dreierkombinationen\" ",
        "erstellt. Diese Liste wird nur für Dreierkombinationen erzeugt, da es sehr ",
        "viele Vierer-, Fünfer- oder Sechserkombinationen gibt, die noch nie gezogen",
        "wurden. (Zweierkombinationen wurden schon alle gezogen.)",
        "",
        "Hinweis:          *** Schnelleres Verfahren ***",
        "Wiederholungen können deshalb auch nach einem anderen Verfahren gesucht  ",
        "werden. (Siehe Lottoauswahlmenü -> Wiederholungen)",
        "Dabei werden nur Wiederholungen von bereits gezogenen Kombinationen gesucht.",
        "Die Suche dauert mit dem anderen Verfahren nur wenige Sekunden.",
        "",
        "Hinweis: Wiederholungen von Sechserkombinationen sind bis heute (1998/17) ",
        "innerhalb einer Spielart noch nicht aufgetreten.",
    };
    for (const char* z : zeilen) Liste1->AddItem(QString::fromUtf8(z));
}

void frmInfoHGDV::showEvent(QShowEvent* e)
{
    Form::showEvent(e);
    // Focus goes to the ok button each time the window is shown, so the keyboard acts on it.
    Befehl1->setFocus();
}

void frmInfoHGDV::Befehl1_Click()
{
    hide();
}

void frmInfoHGDV::Form_Unload(int&)
{
    // Unloading only hides the window, the same as pressing the button.
    Befehl1_Click();
}

TESSARIL_FORM(frmInfoHGDV, "frmInfoHGDV");
