/*
 * Builds the window that lists the sum of the winning numbers for each draw. Both mode buttons go
 * through fuellen, which gets the sums from SummenBerechnen, fills the sorted Liste1, shows
 * minimum, maximum and totals, and enables the most-frequent-sum button. Befehl4_Click then reads
 * the filled lines back and passes them to HaeufigsteSummeSuchen. mitZZ_ keeps the last chosen
 * mode for when the list is empty. Closing the window shows the main menu again.
 */
#include "stats/patterns/frmLquer.h"

#include <QGroupBox>

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "stats/patterns/Muster.h"
#include "stats/patterns/Summen.h"
#include "stats/patterns/frmMusterMenue.h"

frmLquer::frmLquer() : Form(QStringLiteral("frmLquer"))
{
    setWindowTitle(QStringLiteral("Ermitteln der Summe der Gewinnzahlen pro Ziehung"));
    setFixedSize(Tw(10500), Tw(7500));

    Bezeichnung8 = Beschriftung(this, QStringLiteral("Bezeichnung8"), QString(), TwRect(240, 120, 5000, 360));
    Bezeichnung8->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 12, true));
    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"), QString(), TwRect(240, 540, 5000, 255));

    auto* r1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Detailierte Auflistung"), TwRect(240, 900, 5400, 6000));
    Bezeichnung2 = Beschriftung(r1, QStringLiteral("Bezeichnung2"), QStringLiteral("    Summe               Ziehung"), TwRect(120, 270, 5100, 255));
    Bezeichnung2->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Liste1 = new ListBox(r1);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setGeometry(TwRect(120, 540, 5160, 5340));
    Liste1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    // fuellen reads the first line as the Minimum and the last line as the Maximum, so it depends
    // on this sorting.
    Liste1->SetSorted(true);

    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"), QStringLiteral("-"), TwRect(5880, 900, 4400, 255));
    Bezeichnung4 = Beschriftung(this, QStringLiteral("Bezeichnung4"), QStringLiteral("-"), TwRect(5880, 1260, 4400, 255));
    Bezeichnung5 = Beschriftung(this, QStringLiteral("Bezeichnung5"), QStringLiteral("-"), TwRect(5880, 1620, 4400, 255));
    Bezeichnung7 = Beschriftung(this, QStringLiteral("Bezeichnung7"), QStringLiteral("-"), TwRect(5880, 1980, 4400, 500));
    Bezeichnung6 = Beschriftung(this, QStringLiteral("Bezeichnung6"), QStringLiteral("-"), TwRect(5880, 2580, 4400, 500));
    for (QLabel* l : {Bezeichnung4, Bezeichnung5}) l->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    for (QLabel* l : {Bezeichnung7, Bezeichnung6}) l->setWordWrap(true);

    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&ohne Zusatzzahl"), TwRect(5880, 3360, 3000, 420));
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("&mit Zusatzzahl"), TwRect(5880, 3900, 3000, 420));
    Befehl4 = Knopf(this, QStringLiteral("Befehl4"), QStringLiteral("&Häufigste Summe suchen"), TwRect(5880, 4440, 3000, 420));
    // Stays disabled until either fill button has run fuellen, so the search cannot start before
    // any sums have been listed.
    Befehl4->setEnabled(false);
    cmdInfo = Knopf(this, QStringLiteral("cmdInfo"), QStringLiteral("&Info"), TwRect(5880, 4980, 3000, 420));
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("&Zurück"), TwRect(5880, 6480, 3000, 420));

    // Each button is tied to its handler here. Any new button needs an entry in this table, or
    // clicking it does nothing.
    KlicksVerbinden(this, {{Befehl1, &frmLquer::Befehl1_Click}, {Befehl2, &frmLquer::Befehl2_Click},
                           {Befehl3, &frmLquer::Befehl3_Click}, {Befehl4, &frmLquer::Befehl4_Click},
                           {cmdInfo, &frmLquer::cmdInfo_Click}});
}

void frmLquer::Form_Load()
{
    Zentrieren();
    Bezeichnung8->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    Bezeichnung3->setText(Q(SummenBereichText(LOTTO1)));
}

void frmLquer::Form_Unload(int& Cancel)
{
    (void)Cancel;
    muster::MenueWiederZeigen();
}

void frmLquer::fuellen(bool mitZZ)
{
    for (QLabel* l : {Bezeichnung4, Bezeichnung5, Bezeichnung6, Bezeichnung7}) l->clear();
    // Lives until fuellen returns, so it covers both the computation and the list fill.
    Sanduhr sanduhr;
    // Befehl4_Click falls back on this value when the list has no lines to take the mode from.
    mitZZ_ = mitZZ;
    // Only the draws loaded count, whatever the arrays could hold beyond them.
    const Summenliste l = SummenBerechnen(LOTTO1, mitZZ);
    // An immediately invoked lambda converts the lines to QString, and the list gets them in one
    // call instead of line by line.
    Liste1->SetzeZeilen([&] {
        std::vector<QString> z;
        z.reserve(l.zeilen.size());
        for (const auto& s : l.zeilen) z.push_back(Q(s));
        return z;
    }());
    Bezeichnung1->setText(Q(SummenAusgewertetText(l.ausgewertet)));
    // An empty list has no first or last line, so Minimum and Maximum stay cleared. left(7) takes
    // the first seven characters of the line.
    if (Liste1->ListCount() > 0) {
        Liste1->SetListIndex(0);
        Bezeichnung4->setText(QStringLiteral("Minimum: ") + Liste1->List(0).left(7));
        Liste1->SetListIndex(Liste1->ListCount() - 1);
        Bezeichnung5->setText(QStringLiteral("Maximum: ") + Liste1->List(Liste1->ListCount() - 1).left(7));
    }
    // This is enabled even when no sums were produced, because Befehl4_Click handles an empty
    // list.
    Befehl4->setEnabled(true);
    if (Liste1->ListCount() > 0) Liste1->SetListIndex(0);
    Bezeichnung7->setText(Q(SummenGesamtText(l.gesamt, mitZZ)));
    // Clears the selection left by the index changes above, so the list ends with no line
    // selected.
    Liste1->SetListIndex(-1);
}

void frmLquer::Befehl1_Click()
{
    fuellen(false);
}

void frmLquer::Befehl2_Click()
{
    fuellen(true);
}

void frmLquer::Befehl3_Click()
{
    Unload();
}

void frmLquer::Befehl4_Click()
{
    // Painting is paused while the lines are copied and the label is set, and resumed at the end
    // of the method.
    setUpdatesEnabled(false);
    std::vector<std::string> zeilen;
    zeilen.reserve(static_cast<size_t>(Liste1->ListCount()));
    for (int32_t k = 0; k < Liste1->ListCount(); ++k) zeilen.push_back(Liste1->ListS(k));
    const HaeufigsteSumme s = HaeufigsteSummeSuchen(zeilen);
    // A line of 50 characters was filled with the Zusatzzahl.
    const bool mitZZ = zeilen.empty() ? mitZZ_ : zeilen.back().size() == 50;
    Bezeichnung6->setText(Q(HaeufigsteSummeText(s, mitZZ)));
    Liste1->SetListIndex(-1);
    setUpdatesEnabled(true);
}

void frmLquer::cmdInfo_Click()
{
    MsgBox(Q(SummenInfoText()), vbInformation, QStringLiteral("Mögliche Summen max/min pro Lottoziehung 6 aus 49"), this);
}

TESSARIL_FORM(frmLquer, "frmLquer");
