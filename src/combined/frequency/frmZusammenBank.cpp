/*
 * A Qt window showing how often one or two chosen numbers were drawn together with each other
 * number. The constructor builds the series check boxes, the two mode buttons, the two number
 * combos and the result lists. Form_Load centres and shows the window, loads the ticked series,
 * computes once, and only then connects the combos. berechnung clears the lists, reads
 * Gruppengroesse and the combos, and fills lstTemp, List3 and List2 from bank_berechnung over
 * serien->Ziehungen(). The mode buttons switch Gruppengroesse between 2 and 3, and series clicks
 * either reload and recompute or blank everything.
 */
#include "combined/frequency/frmZusammenBank.h"

#include <QButtonGroup>
#include <QSignalBlocker>

#include "combined/frequency/ZusammenBank.h"
#include "core/kit/Format.h"
#include "core/kit/Programm.h"
#include "platform/Knopfklick.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmZusammenBank, "frmZusammenBank");

frmZusammenBank::frmZusammenBank() : Form(QStringLiteral("frmZusammenBank"))
{
    setWindowTitle(QStringLiteral("Wie oft wurden bestimmte Gewinnzahlen (z.B. Bankzahlen) zusammen mit anderen  gezogen?"));
    setFixedSize(Tw(10200), Tw(8160));
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 9.75);

    frmArt = Rahmen(this, QStringLiteral("frmArt"), QStringLiteral("Alle Ziehungen dieser Spielarten einbeziehen:"),
                    TwRect(120, 60, 9960, 1260));
    serien = new Spielartenwahl(this);
    serien->KaestenAnlegen(frmArt, {{{QStringLiteral("Samstagslotto"), TwRect(240, 300, 2400, 255)},
                                     {QStringLiteral("Mittwochslotto"), TwRect(240, 600, 2400, 255)},
                                     {QStringLiteral("Mittwochslotto (B)"), TwRect(240, 900, 2400, 255)}}});
    serien->BerichtAnlegen(frmArt, {TwRect(2760, 300, 2400, 255), TwRect(2760, 600, 2400, 255), TwRect(2760, 900, 2400, 255)});
    serien->TippAnlegen(frmArt, TwRect(5400, 600, 4400, 255));
    serien->lblTipp->setText(QStringLiteral("-"));
    connect(serien, &Spielartenwahl::Click, this, &frmZusammenBank::chkArt_Click);

    Frame1 = Rahmen(this, QStringLiteral("Frame1"), QString(), TwRect(120, 1380, 9960, 840));
    auto* gruppe = new QButtonGroup(this);
    const char* const texte[2] = {"Wie oft wurde   1 Gewinnzahl zusammen mit den restlichen Zahlen gezogen? ",
                                  "Wie oft wurden 2 Gewinnzahlen zusammen mit den restlichen Zahlen gezogen?"};
    for (int i = 0; i < 2; ++i) {
        auto* o = Steuerelement<QRadioButton>(Frame1, ArrayName("optA", i), TwRect(240, 180 + 300 * i, 9500, 270));
        o->setText(QString::fromLatin1(texte[i]));
        gruppe->addButton(o);
        optA[static_cast<size_t>(i)] = o;
    }
    // This is checked before the toggled connections exist, so construction runs no optA_Click.
    optA[0]->setChecked(true);
    for (int i = 0; i < 2; ++i)
        connect(optA[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool an) {
            // toggled fires for the button turned off as well; acting only on the one turned on
            // computes once per click.
            if (an) optA_Click(i);
        });

    Frame2 = Rahmen(this, QStringLiteral("Frame2"), QStringLiteral("Gewinnzahl wählen"), TwRect(120, 2280, 3000, 720));
    QStringList zahlen;
    for (int n = 1; n <= 49; ++n) zahlen << Q(MitNullen(n, 2));
    // Both combos get the same items "01".."49", so index i stands for number i + 1.
    for (QComboBox** c : {&Combo1, &Combo2}) {
        *c = Steuerelement<QComboBox>(Frame2, c == &Combo1 ? QStringLiteral("Combo1") : QStringLiteral("Combo2"),
                                      TwRect(c == &Combo1 ? 240 : 1440, 300, 1000, 315));
        (*c)->addItems(zahlen);
    }
    // Combo2 is needed only in the two-number mode.
    Combo2->hide();

    Label1[1] = Beschriftung(this, ArrayName("Label1", 1), QStringLiteral("Sortiert nach Gewinnzahl:"), TwRect(120, 3120, 4800, 255));
    Label1[0] = Beschriftung(this, ArrayName("Label1", 0), QStringLiteral("Sortiert nach Häufigkeit:"), TwRect(5160, 3120, 4800, 255));
    List3 = new ListBox(this);
    List3->setObjectName(QStringLiteral("List3"));
    List3->setGeometry(TwRect(120, 3390, 4800, 4140));
    List2 = new ListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(TwRect(5160, 3390, 4800, 4140));
    for (ListBox* l : {List3, List2}) l->setFont(mono);
    lstTemp = new ListBox(this);
    lstTemp->setObjectName(QStringLiteral("lstTemp"));
    // lstTemp holds the sort keys and is never shown.
    lstTemp->hide();

    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("<<"), TwRect(120, 7620, 735, 375));
    KlicksVerbinden(this, {{Command1, &frmZusammenBank::Command1_Click}});
}

void frmZusammenBank::Form_Load()
{
    Zentrieren();
    Combo1->setCurrentIndex(0);
    // Starting at 01 and 02 keeps the two combos different when the two-number mode is first
    // chosen.
    Combo2->setCurrentIndex(1);
    Show();
    repaint();
    serien->Laden();
    // Gruppengroesse must be set before the first berechnung.
    Gruppengroesse = 2;
    berechnung();
    // The combos recompute only after the opening has set them.
    for (QComboBox* c : {Combo1, Combo2})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { berechnung(); });
}

void frmZusammenBank::Form_Unload(int& Cancel)
{
    (void)Cancel;
    MenueZeigen();
}

void frmZusammenBank::berechnung()
{
    lstTemp->Clear();
    List2->Clear();
    List3->Clear();
    // With no series ticked the window's history still holds the previous load; the
    // lists stay empty, as lblTipp says 0.
    if (serien->Maske() == 0) return;
    // Combo indices 0..48 become the numbers 1..49.
    const int32_t a = Combo1->currentIndex() + 1, b = Combo2->currentIndex() + 1;
    // Equal numbers in the two-number mode stop after the message, with the lists already cleared.
    if (Gruppengroesse == 3 && a == b) {
        MsgBox(QStringLiteral("Abbruch. Es wurden gleiche Zahle ausgewählt!"), vbCritical, QString::fromLatin1(AppTitel), this);
        return;
    }
    const Bankergebnis r = bank_berechnung(serien->Ziehungen(), Gruppengroesse, a, b);
    lstTemp->AddItems(r.lstTemp);
    List3->AddItems(r.List3);
    List2->AddItems(r.List2);
}

void frmZusammenBank::chkArt_Click(int)
{
    // With no series ticked nothing is loaded: the labels show "-", the count 0, and the lists are
    // emptied.
    if (serien->Maske() == 0) {
        for (QLabel* l : serien->lblZ) l->setText(QStringLiteral("-"));
        serien->lblTipp->setText(QStringLiteral("Anzahl der auszuwertenden Ziehungen: 0"));
        lstTemp->Clear();
        List2->Clear();
        List3->Clear();
        return;
    }
    serien->Laden();
    berechnung();
}

void frmZusammenBank::optA_Click(int index)
{
    if (index == 0) {
        Combo2->hide();
        Combo1->show();
        Gruppengroesse = 2;
        Frame2->setTitle(QStringLiteral("Gewinnzahl wählen"));
    } else {
        Combo2->show();
        Combo1->show();
        Gruppengroesse = 3;
        Frame2->setTitle(QStringLiteral("Gewinnzahlen wählen"));
        // The blocker keeps this index change from running berechnung, so only the call below
        // computes. With Combo1 at 49 (index 48), Combo2 wraps to index 0, i.e. 01.
        const QSignalBlocker still(Combo2);
        Combo2->setCurrentIndex((Combo1->currentIndex() + 1) % 49);
    }
    // Before the window is shown, mode changes only set the state; Form_Load does the first
    // computation.
    if (isVisible()) berechnung();
}

void frmZusammenBank::Command1_Click()
{
    Unload();
}
