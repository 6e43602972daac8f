/*
 * Sets up a fixed-size info window with a monospaced list of the info lines for the loaded series,
 * and an OK button that unloads the window.
 */
#include "menu/frmLOINF.h"

#include <QEvent>

#include "core/kit/Kalender.h"
#include "core/draws/LOTTO1.h"
#include "core/stats/Infotext.h"
#include "platform/VB.h"

frmLOINF::frmLOINF() : Form(QStringLiteral("frmLOINF"))
{
    setWindowTitle(QStringLiteral("INFO"));
    setFixedSize(520, 460);
    Liste15 = new ListBox(this);
    Liste15->setObjectName(QStringLiteral("Liste15"));
    Liste15->setGeometry(8, 8, 504, 404);
    Liste15->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Befehl1 = new QPushButton(QStringLiteral("&OK"), this);
    Befehl1->setObjectName(QStringLiteral("Befehl1"));
    Befehl1->setGeometry(215, 420, 90, 30);
    connect(Befehl1, &QPushButton::clicked, this, &frmLOINF::Befehl1_Click);
}

void frmLOINF::Form_Load()
{
    Zentrieren();
    // The lines are built from the loaded series' game type, its number of draws and the current
    // year.
    Liste15->AddItems(Infozeilen(LOTTO1.Spielart, LOTTO1.AnzahlZiehungen, Heute().jahr));
}

void frmLOINF::Befehl1_Click()
{
    Unload();
}

void frmLOINF::Form_Activate()
{
    // Focus moves to OK each time the window activates, so Enter closes it.
    Befehl1->setFocus();
}

TESSARIL_FORM(frmLOINF, "frmLOINF");
