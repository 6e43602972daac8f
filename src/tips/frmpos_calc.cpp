/*
 * Converts between a position number from 1 to 13983816 and its six-number combination, and shows
 * a short window defining that number. In the first mode, pos1 reads Text1, turns it into a
 * combination with KombinationAusPosition, writes the line to Text2 and marks six labels of the
 * 49-number field. In the second, clicks mark up to six numbers, Scannen collects them into
 * zahlen_ and anzahl_, and pos2 ranks them with PositionAusKombination and writes the position
 * back to Text1. berechnung picks the mode from the radio buttons, and every change of Text1,
 * including the step buttons, reaches it through Text1_Change.
 */
#include "tips/frmpos_calc.h"

#include <QApplication>
#include <QEvent>

#include "core/kit/Farben.h"
#include "platform/Sanduhr.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "core/tips/Positionsrechner.h"
#include "core/kit/Format.h"
#include "core/tips/TippFormat.h"

frmpos_calc::frmpos_calc() : Form(QStringLiteral("frmpos_calc"))
{
    setWindowTitle(QStringLiteral("Positionszahl->Kombination;   Kombination -> Positionszahl"));
    setFixedSize(Tw(9390), Tw(3210));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(TwRect(120, 60, 6300, 1300));
    Label2 = new QLabel(QStringLiteral("Eine Positionszahl eingeben (von >= 1 bis <=13983816):"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(TwRect(240, 120, 6000, 240));
    Text1 = new QLineEdit(QStringLiteral("1"), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    // Text1 starts at "1"; eight characters hold the largest position, 13983816.
    Text1->setMaxLength(8);
    Text1->setGeometry(TwRect(2500, 420, 1300, 300));
    Label4 = new QLabel(Frame1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(TwRect(120, 860, 6000, 240));
    struct K { int nr; const char* text; const char* tip; int links; };
    // Each button is stored under its number nr in Command and passes nr to Schritt_Click; the
    // numbers 2 to 9 leave slot 1 for the Info button.
    const K knoepfe[8] = {{8, "<<<<", "-1000", 120}, {5, "<<<", "-100", 720}, {4, "<<", "-10", 1320},
                          {2, "<", "-1", 1920},      {3, ">", "+1", 3900},    {6, ">>", "+10", 4500},
                          {7, ">>>", "+100", 5100},  {9, ">>>>", "+1000", 5700}};
    for (const auto& k : knoepfe) {
        auto* b = new QPushButton(QString::fromLatin1(k.text), Frame1);
        b->setObjectName(QStringLiteral("Command%1").arg(k.nr));
        b->setToolTip(QString::fromLatin1(k.tip));
        b->setGeometry(TwRect(k.links, 420, 540, 300));
        Command[k.nr] = b;
        const int nr = k.nr;
        connect(b, &QPushButton::clicked, this, [this, nr] { Schritt_Click(nr); });
    }
    option1[0] = new QRadioButton(QStringLiteral("Positionszahl (Ordnungszahl) ->  Kombination "), this);
    option1[1] = new QRadioButton(QStringLiteral("Kombination                                  -> Positionszahl (Ordnungszahl)"), this);
    for (int i = 0; i < 2; ++i) {
        option1[i]->setObjectName(ArrayName("option1", i));
        option1[i]->setGeometry(TwRect(120, 1500 + 300 * i, 6300, 255));
        // toggled also fires for the button being switched off; only the one switched on calls
        // option1_Click, so a switch runs it once.
        connect(option1[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) option1_Click(i);
        });
    }
    Rahmen6 = new QGroupBox(QStringLiteral("Kombination"), this);
    Rahmen6->setObjectName(QStringLiteral("Rahmen6"));
    Rahmen6->setGeometry(TwRect(6600, 60, 2505, 2655));
    // Starts disabled because the window opens in the position-to-combination mode; option1_Click
    // enables it for the other mode.
    Rahmen6->setEnabled(false);
    for (int i = 1; i <= 49; ++i) {
        auto* l = new ZahlLabel(QString::number(i), Rahmen6);
        l->setObjectName(ArrayName("Bezeichnung6", i));
        l->setAlignment(Qt::AlignCenter);
        TippfeldMarkierung(l, false);
        Bezeichnung6[size_t(i)] = l;
        // The label's number i is captured by the lambda, so auswahl gets 1..49 directly.
        connect(l, &ZahlLabel::geklickt, this, [this, i] {
            Sanduhr sanduhr;
            auswahl(i);
        });
    }
    Label3 = new QLabel(QStringLiteral("6 Zahlen auswählen >>"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(TwRect(4200, 1000, 2300, 240));
    Label3->setVisible(false);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setFont(VBSchrift(QStringLiteral("Courier New"), 9, true));
    Text2->setGeometry(TwRect(120, 2760, 9150, 330));
    auto* info = new QPushButton(QStringLiteral("Info"), this);
    info->setObjectName(QStringLiteral("Command1"));
    info->setGeometry(TwRect(120, 2200, 900, 300));
    Command[1] = info;
    connect(info, &QPushButton::clicked, this, [this] { Command1_Click(); });
    auto* l5 = new QLabel(QStringLiteral("- vandrel -"), this);
    l5->setObjectName(QStringLiteral("Label5"));
    l5->setGeometry(TwRect(1200, 2250, 1500, 240));
    // Connected last, after Text1 got its "1", so building the window runs no calculation;
    // textChanged also fires for setText, which is how Schritt_Click and pos2 reach Text1_Change.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
}

void frmpos_calc::Form_Load()
{
    move(Tw(10), Tw(10));
    // Seven labels per row: number i goes to column (i - 1) % 7 and row (i - 1) / 7, so 9 lands in
    // column 1, row 1, at (448, 575) in TwRect units.
    for (int i = 1; i <= 49; ++i)
        Bezeichnung6[size_t(i)]->setGeometry(TwRect(120 + ((i - 1) % 7) * 328, 240 + ((i - 1) / 7) * 335, 300, 300));
    Text2->clear();
    // Signals are blocked so that checking the first option does not call option1_Click; the
    // widgets already stand as that mode needs, and berechnung below runs the single calculation.
    option1[0]->blockSignals(true);
    option1[0]->setChecked(true);
    option1[0]->blockSignals(false);
    berechnung();
}

void frmpos_calc::berechnung()
{
    Text2->clear();
    // Text2 is emptied first, so a failed calculation leaves no stale line.
    if (option1[0]->isChecked()) pos1();
    else pos2();
}

void frmpos_calc::pos1()
{
    double w = 0;
    // Text that is not a number gives the target 0, which is passed on to KombinationAusPosition
    // like any other value.
    const int64_t ziel = ZahlLesen(S(Text1->text()), w) ? RundenGerade(w) : 0;
    Text2->clear();
    // All marks are cleared before the conversion, so when it fails, both the field and Text2 stay
    // empty.
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
    int z[6];
    if (!KombinationAusPosition(ziel, z)) return;
    Text2->setText(Q(Kombinationszeile(z, ziel)));
    // Bezeichnung6 is indexed by number, so each of the six results marks its own label.
    for (int n : z) TippfeldMarkierung(Bezeichnung6[size_t(n)], true);
}

void frmpos_calc::pos2()
{
    Text2->clear();
    int64_t p = 0;
    // zahlen_ and anzahl_ come from the Scannen call made just before; on failure Text2 stays
    // empty.
    if (!PositionAusKombination(zahlen_, anzahl_, p)) return;
    Text2->setText(Q(Kombinationszeile(zahlen_, p)));
    // Writing a new position fires Text1_Change, which runs berechnung and so pos2 again while
    // zahlen_ still holds the scan; the callers clear zahlen_ only after this returns.
    Text1->setText(QString::number(p));
}

void frmpos_calc::Scannen()
{
    anzahl_ = 0;
    for (int& z : zahlen_) z = 0;
    // The scan runs upward from 1, so zahlen_ holds the first six marked numbers in ascending
    // order; anzahl_ counts every mark and can exceed six. For example, seven marks give anzahl_
    // 7, with zahlen_ holding the six lowest.
    for (int i = 1; i <= 49; ++i)
        if (IstMarkiert(Bezeichnung6[size_t(i)])) {
            if (anzahl_ < 6) zahlen_[anzahl_] = i;
            ++anzahl_;
        }
}

void frmpos_calc::auswahl(int i)
{
    Text2->clear();
    // m is the number of marks before this click. Below six, an unmarked label is marked; a marked
    // one is always unmarked; and with six already marked, a click on an unmarked label changes
    // nothing.
    int m = 0;
    for (int k = 1; k <= 49; ++k) m += IstMarkiert(Bezeichnung6[size_t(k)]);
    ZahlLabel* l = Bezeichnung6[size_t(i)];
    if (m < 6 && !IstMarkiert(l)) TippfeldMarkierung(l, true);
    else if (IstMarkiert(l)) TippfeldMarkierung(l, false);
    // Only a click that started below six can complete a combination. With five marked, marking a
    // sixth makes anzahl_ 6 and the position is computed; unmarking one of six just leaves Text2
    // cleared.
    if (m != 6) {
        Scannen();
        if (anzahl_ == 6) {
            // repaint shows the new mark before the calculation runs.
            repaint();
            berechnung();
        }
    }
    // The scan is dropped so that pos2, when reached later through Text1_Change, sees anzahl_ 0
    // rather than an old combination.
    anzahl_ = 0;
    for (int& z : zahlen_) z = 0;
}

void frmpos_calc::option1_Click(int Index)
{
    // Index 1 is combination to position. The position entry hides, the number field becomes
    // clickable and, when six numbers are already marked (as pos1 leaves them), their position is
    // computed at once.
    if (Index == 1) {
        Label2->setVisible(false);
        Frame1->setVisible(false);
        Rahmen6->setEnabled(true);
        Label3->setVisible(true);
        Scannen();
        if (anzahl_ == 6) berechnung();
        anzahl_ = 0;
        for (int& z : zahlen_) z = 0;
    } else {
        Label2->setVisible(true);
        Frame1->setVisible(true);
        Rahmen6->setEnabled(false);
        Label3->setVisible(false);
        // Index 0 recomputes from Text1, which also redraws the marks for that position.
        berechnung();
    }
}

void frmpos_calc::Text1_Change()
{
    Label4->clear();
    double w = 0;
    if (ZahlLesen(S(Text1->text()), w)) {
        const int64_t v = RundenGerade(w);
        // A number outside 1..13983816, such as 0 or 14000000, only shows the error in Label4,
        // leaving the last result and marks standing; text that is no number at all still goes to
        // berechnung.
        if (v >= 1 && v <= AnzahlKombinationen) berechnung();
        else Label4->setText(QStringLiteral(" Fehler: Die Positionszahl muss >=1 und <=13.983.816 sein."));
    } else {
        berechnung();
    }
}

void frmpos_calc::Schritt_Click(int nr)
{
    double w = 0;
    if (!ZahlLesen(S(Text1->text()), w)) return;  // a text that is not a number: nothing to step
    const int64_t v = RundenGerade(w);
    int64_t neu = v;
    // Each step applies only when the result stays within 1..13983816 and is otherwise skipped
    // rather than clamped. At 5, "<<" (-10) leaves 5; at 13983810, ">>" (+10) needs a value below
    // 13983806 and does nothing.
    switch (nr) {
    case 8: if (v > 1000) neu = v - 1000; break;
    case 5: if (v > 100) neu = v - 100; break;
    case 4: if (v > 10) neu = v - 10; break;
    case 2: if (v > 1) neu = v - 1; break;
    case 3: if (v < 13983816) neu = v + 1; break;
    case 6: if (v < 13983806) neu = v + 10; break;
    case 7: if (v < 13983716) neu = v + 100; break;
    case 9: if (v < 13982816) neu = v + 1000; break;
    default: break;
    }
    // setText fires Text1_Change, which recomputes; an unchanged value causes no recalculation.
    if (neu != v) Text1->setText(QString::number(neu));
}

void frmpos_calc::Command1_Click()
{
    MsgBox(QStringLiteral("Das Programm ermittelt die lexikographische Ordnungszahl (hier als Positionszahl bezeichnet) "
                          "einer gegebenen Kombination.\r\nAuch der umgekehrte Weg, die Ermittlung der Kombination zu "
                          "einer gegebenen Ordnungszahl, ist möglich. \r\nBeispiel:\r\nKombination: 1 2 3 4 5 6 -> "
                          "Ordnungszahl: 1\r\nOrdnungszahl: 13.983.816 -> Kombination: 44 45 46 47 48 49"),
           vbInformation, QString::fromLatin1(AppTitel), this);
}

TESSARIL_FORM(frmpos_calc, "frmpos_calc");

frmpos2::frmpos2() : Form(QStringLiteral("frmpos2"))
{
    setWindowTitle(QStringLiteral("Definition Positionszahl"));
    setFixedSize(Tw(6135), Tw(4695));
    Liste1 = new QListWidget(this);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Liste1->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg(FarbeCss(FarbeCremegelb), FarbeCss(FarbeSchwarz)));
    Liste1->setGeometry(TwRect(120, 120, 5880, 3900));
    Befehl1 = new QPushButton(QStringLiteral("&<<"), this);
    Befehl1->setObjectName(QStringLiteral("Befehl1"));
    Befehl1->setGeometry(TwRect(4400, 4150, 1600, 375));
    // The only button closes the window.
    connect(Befehl1, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmpos2::Form_Load()
{
    Zentrieren();
    // Widens the list to at least Tw(3810) without ever narrowing it; the height stays.
    Liste1->resize(Tw(3810) > Liste1->width() ? Tw(3810) : Liste1->width(), Liste1->height());
    const char* zeilen[17] = {
        "Positionszahl (oder auch Ordnungszahl):",
        "Position einer Tip-Kombination innerhalb einer ",
        "lexikographisch geordneten Auflistung aller ",
        "13.983.816 möglichen Kombinationen.",
        "",
        "Beispiel:",
        "",
        "   1  2  3  4  5  6   -> an Position:          1",
        "   1  2  3  4  5  7   -> an Position:          2",
        "   1  2  3  4  5  8   -> an Position:          3",
        "       ........",
        "   5 10 20 30 40 49   -> an Position:  6.324.251",
        "       ........",
        "  11 12 23 34 35 48   -> an Position: 10.771.741",
        "       ........",
        "  43,45,46,47,48,49   -> an Position: 13.983.815",
        "  44,45,46,47,48,49   -> an Position: 13.983.816",
    };
    // Some lines hold non-ASCII text, so they are read as UTF-8.
    for (const char* z : zeilen) Liste1->addItem(QString::fromUtf8(z));
}

void frmpos2::Form_Activate()
{
    // Gives the close button the focus each time the window becomes active.
    Befehl1->setFocus();
}

TESSARIL_FORM(frmpos2, "frmpos2");
