/*
 * Lists each held draw of the loaded series with its position number among 13983816 combinations,
 * either all draws or only those inside a range the user enters. Liste1 keeps the rows sorted and
 * Liste2 keeps them in draw order. The two share one place, and each listing button shows one list
 * and hides the other. Selecting a row marks its six numbers on a 7x7 field. While automatic
 * display is on, Timer1 moves the selection of each visible list one row every 2000 ms and wraps
 * at the end. A change of option, Befehl1 or Befehl2 clears both lists and lists again, after
 * check has passed when the range option is chosen.
 */
#include "tips/frmPOSKOM.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Farben.h"
#include "platform/Menue.h"
#include "platform/Laufkit.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "core/kit/Kombinatorik.h"
#include "core/tips/Positionsrechner.h"
#include "core/kit/Format.h"
#include "core/tips/TippFormat.h"

frmPOSKOM::frmPOSKOM() : Form(QStringLiteral("frmPOSKOM"))
{
    setWindowTitle(QStringLiteral("Die bisherigen  Ziehungen und ihre Positionszahlen"));
    setFixedSize(Tw(11400), Tw(9500));
    Bezeichnung2 = Beschriftung(this, QStringLiteral("Bezeichnung2"), QString(), 240, 120, 4000, 300);
    QFont f = Bezeichnung2->font();
    f.setBold(true);
    Bezeichnung2->setFont(f);

    Frame2 = new QGroupBox(QStringLiteral("Zeige"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(TwRect(240, 480, 6000, 1700));
    option1[0] = new QRadioButton(QStringLiteral("Alle bisherige Ziehungen und ihre Positionszahlen"), Frame2);
    option1[1] = new QRadioButton(QStringLiteral("Nur Ziehungen aus einem zu wählenden Positionszahlenbereich"), Frame2);
    for (int i = 0; i < 2; ++i) {
        option1[i]->setObjectName(ArrayName("option1", i));
        option1[i]->setGeometry(TwRect(120, 240 + 300 * i, 5700, 255));
    }
    option1[0]->setChecked(true);
    Frame1 = new QGroupBox(Frame2);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(TwRect(120, 840, 5700, 750));
    Frame1->setEnabled(false);
    Beschriftung(Frame1, QStringLiteral("Label2"), QStringLiteral(" Positionszahlen aus dem Bereich:"), 60, 60, 3000, 240);
    Beschriftung(Frame1, ArrayName("Label1", 0), QStringLiteral("von:"), 60, 380, 450, 240);
    Beschriftung(Frame1, ArrayName("Label1", 1), QStringLiteral("bis:"), 2400, 380, 450, 240);
    // The range opens at 40000 to 100000; check enforces the limits that the tooltips name.
    Text1[0] = new QLineEdit(QStringLiteral("40000"), Frame1);
    Text1[0]->setToolTip(QStringLiteral(">=1"));
    Text1[1] = new QLineEdit(QStringLiteral("100000"), Frame1);
    Text1[1]->setToolTip(QStringLiteral("<=13.983.816"));
    for (int i = 0; i < 2; ++i) {
        Text1[i]->setObjectName(ArrayName("Text1", i));
        Text1[i]->setGeometry(TwRect(540 + 2340 * i, 340, 1500, 300));
    }
    Befehl1 = Knopf(this, "Befehl1", QStringLiteral("Auflistung geordnet nach &Position"), 240, 2280, 2900, 375);
    Befehl2 = Knopf(this, "Befehl2", QStringLiteral("Auflistung geordnet in &Ziehungsreihenfolge"), 3240, 2280, 3300, 375);
    auto* kopf = Beschriftung(this, QStringLiteral("Bezeichnung1"), QStringLiteral("Positionszahl    JJJJ/SW    Kombination"),
                              240, 2760, 6000, 240);
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 9);
    kopf->setFont(mono);
    Liste1 = new ListBox(this);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->SetSorted(true);
    Liste2 = new ListBox(this);
    Liste2->setObjectName(QStringLiteral("Liste2"));
    Liste2->setToolTip(QStringLiteral("Ein Click auf eine Ziehung zeigt die Kombination im 7x7 Tippfeldformat."));
    for (ListBox* l : {Liste1, Liste2}) {
        l->setFont(mono);
        l->setGeometry(TwRect(240, 3030, 6000, 4000));
        // which is 1 for Liste1 and 2 for Liste2, and selects the list and its row counter in
        // anzeige and Timer1_Timer.
        const int which = l == Liste1 ? 1 : 2;
        connect(l, &ListBox::Click, this, [this, which] { anzeige(which); });
        // Pressing on a list stops the timer, so automatic stepping cannot move the selection
        // during the click.
        connect(l, &ListBox::MouseDown, this, [this, which] {
            Timer1->stop();
            anzeige(which);
        });
        connect(l, &ListBox::MouseUp, this, [this] {
            // On release the timer restarts only while cmdAuto shows "&E", the caption for
            // automatic display switched on.
            if (cmdAuto->text() == QStringLiteral("&E")) Timer1->start();
        });
    }
    Label3 = Beschriftung(this, QStringLiteral("Label3"), QString(), 240, 8850, 6000, 240);
    Label4 = Beschriftung(this, QStringLiteral("Label4"), QString(), 240, 9130, 6000, 240);
    Label4->setStyleSheet(QStringLiteral("color:%1;").arg(FarbeCss(FarbeRot)));

    Rahmen6 = new QGroupBox(QStringLiteral("Die Ziehung im 7x7 Tippformat"), this);
    Rahmen6->setObjectName(QStringLiteral("Rahmen6"));
    Rahmen6->setGeometry(TwRect(6600, 480, 2505, 2655));
    // The labels are stored by number, 1 to 49, so each drawn number indexes its own label
    // directly; index 0 is not set here.
    for (int i = 1; i <= 49; ++i) {
        auto* l = new QLabel(QString::number(i), Rahmen6);
        l->setObjectName(ArrayName("Bezeichnung6", i));
        l->setAlignment(Qt::AlignCenter);
        TippfeldMarkierung(l, false);
        Bezeichnung6[size_t(i)] = l;
    }
    cmdAuto = Knopf(this, "cmdAuto", QStringLiteral("&E"), 6600, 3240, 400, 300);
    cmdAuto->setToolTip(QStringLiteral("Automatische Anzeige im Tippfeld ein/aus"));
    Command1 = Knopf(this, "Command1", QStringLiteral("Positionszahlen&rechner"), 6600, 3700, 2505, 375);
    Befehl4 = Knopf(this, "Befehl4", QStringLiteral("&Info"), 6600, 4200, 2505, 375);
    Befehl3 = Knopf(this, "Befehl3", QStringLiteral("&<<"), 6600, 8700, 2505, 375);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One step of automatic display every 2000 ms.
    Timer1->setInterval(2000);

    connect(Befehl1, &QPushButton::clicked, this, [this] { Befehl1_Click(); });
    connect(Befehl2, &QPushButton::clicked, this, [this] { Befehl2_Click(); });
    // The timer is stopped before unloading, so no tick runs into a closing window.
    connect(Befehl3, &QPushButton::clicked, this, [this] {
        Timer1->stop();
        Unload();
    });
    connect(Befehl4, &QPushButton::clicked, this, [] { Forms::Show("frmpos2"); });
    connect(Command1, &QPushButton::clicked, this, [] { Forms::Show("frmpos_calc"); });
    connect(cmdAuto, &QPushButton::clicked, this, [this] { cmdAuto_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    for (int i = 0; i < 2; ++i)
        connect(option1[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) option1_Click(i);
        });
}

void frmPOSKOM::Form_Load()
{
    Zentrieren();
    for (int i = 1; i <= 49; ++i)
        Bezeichnung6[size_t(i)]->setGeometry(TwRect(120 + ((i - 1) % 7) * 328, 240 + ((i - 1) / 7) * 335, 300, 300));
    Bezeichnung2->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    Liste1->resize(Liste1->width(), Tw(5730));
    // Liste2 takes the same size as Liste1, so the two lists occupy the same spot.
    Liste2->resize(Liste1->size());
    Label3->clear();
    Label4->clear();
    // The timer starts on load, matching the initial "&E" on cmdAuto.
    Timer1->start();
}

void frmPOSKOM::Form_Unload(int&)
{
    Timer1->stop();
    MenueZeigen();
}

void frmPOSKOM::auflisten()
{
    // The event loop runs during the listing; a second listing never starts inside it.
    Lauf lauf(*this);
    if (!lauf) return;
    Sanduhr sanduhr;
    setWindowTitle(QStringLiteral("Bitte warten, die Positionszahlen werden berechnet !"));
    // von and bis stay 0 unless the range option is on; callers run check first in that case.
    double von = 0, bis = 0;
    const bool bereich = option1[1]->isChecked();
    if (bereich) {
        ZahlLesen(S(Text1[0]->text()), von);
        ZahlLesen(S(Text1[1]->text()), bis);
    }
    struct Z { int64_t pos; QString text; };
    std::vector<Z> zeilen;
    int32_t intervall = 25;  // the wait caption shows at draw 25, then the loop runs every 2000 draws
    const int32_t gehalten = LOTTO1.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        if (i % intervall == 0) {
            Weiterlaufen();
            intervall = 2000;
        }
        int32_t z[6];
        LOTTO1.Zahlen(i, z);
        int n[6];
        for (int j = 0; j < 6; ++j) n[j] = z[j];
        int64_t p = 0;
        if (!PositionAusKombination(n, 6, p)) continue;  // a draw that is not six ascending numbers of 1..49
        // Both bounds are rounded to whole numbers and are inclusive, so a range of 40000 to 40000
        // keeps a draw whose position is exactly 40000.
        if (bereich && (p < RundenGerade(von) || p > RundenGerade(bis))) continue;
        // Year and week are indexed by the same draw number i that was passed to LOTTO1.Zahlen.
        zeilen.push_back({p, Q(Positionszeile(p, LOTTO1.Spieljahr[size_t(i)], LOTTO1.Spielwoche[size_t(i)], z))});
    }
    std::vector<QString> texte;
    texte.reserve(zeilen.size());
    for (const auto& z : zeilen) texte.push_back(z.text);
    // Both lists get the rows in one call each after the loop, not row by row during it.
    Liste1->AddItems(texte);   // kept sorted by the list box
    Liste2->AddItems(texte);
    sanduhr.Ende();
    setWindowTitle(QStringLiteral("Die bisherigen  Ziehungen und ihre Positionszahlen"));
    // The count is taken from Liste1, which holds the same rows as Liste2.
    Label3->setText((bereich ? QStringLiteral("Anzahl der Ziehungen im gewählten Bereich: ")
                             : QStringLiteral("Anzahl der Ziehungen: ")) +
                    QString::number(Liste1->ListCount()));
}

bool frmPOSKOM::check()
{
    Label4->clear();
    double v = 0, b = 0;
    // Each failure writes its reason to Label4 and returns false at the first one, so only one
    // error shows at a time.
    if (!ZahlLesen(S(Text1[0]->text()), v)) {
        Label4->setText(QStringLiteral("Fehler: Bereich 'von' ist nicht numerisch."));
        return false;
    }
    if (!ZahlLesen(S(Text1[1]->text()), b)) {
        Label4->setText(QStringLiteral("Fehler: Bereich 'bis' ist nicht numerisch."));
        return false;
    }
    // Bounds are rounded before testing, as auflisten rounds them before comparing.
    const int64_t von = RundenGerade(v), bis = RundenGerade(b);
    if (von < 1 || von > AnzahlKombinationen) {
        Label4->setText(QStringLiteral("Fehler: 'von' muss im Bereich von 1-13.983.816 liegen"));
        return false;
    }
    if (bis < 1 || bis > AnzahlKombinationen) {
        Label4->setText(QStringLiteral("Fehler: 'bis' muss im Bereich von 1-13.983.816 liegen"));
        return false;
    }
    // Equal bounds pass, and only bis below von is rejected; for example, 500 to 500 is accepted.
    if (bis < von) {
        Label4->setText(QStringLiteral("Fehler: 'bis' muss grösser 'von' sein."));
        return false;
    }
    return true;
}

void frmPOSKOM::anzeige(int which)
{
    // All 49 marks are cleared first, so a row that cannot be parsed leaves an empty field.
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
    ListBox* l = which == 1 ? Liste1 : Liste2;
    const int r = l->ListIndex();
    if (r >= 0) {
        int z[6];
        if (ZahlenAusPositionszeile(l->ListS(r), z))
            for (int n : z)
                if (n >= 1 && n <= 49) TippfeldMarkierung(Bezeichnung6[size_t(n)], true);
    }
    (which == 1 ? zeileListe1 : zeileListe2) = int16_t(r);
}

void frmPOSKOM::Auswaehlen(int which, int index)
{
    ListBox* l = which == 1 ? Liste1 : Liste2;
    // Setting the current row again would change nothing, so the field is redrawn directly.
    if (l->ListIndex() == index) anzeige(which);
    else l->SetListIndex(index);   // raises Click, which shows the draw
}

void frmPOSKOM::Befehl1_Click()
{
    Liste1->Clear();
    Liste2->Clear();
    Liste2->setVisible(false);
    Liste1->setVisible(true);
    // With the counter at 0, the first timer tick selects row index 1, if the list has more than
    // one row.
    zeileListe1 = 0;
    if (option1[0]->isChecked() || check()) auflisten();
}

void frmPOSKOM::Befehl2_Click()
{
    Liste1->Clear();
    Liste2->Clear();
    Liste1->setVisible(false);
    Liste2->setVisible(true);
    zeileListe2 = 0;
    if (option1[0]->isChecked() || check()) auflisten();
}

void frmPOSKOM::option1_Click(int Index)
{
    // The range fields can be edited only while the range option is chosen.
    Frame1->setEnabled(Index == 1);
    Liste1->Clear();
    Liste2->Clear();
    if (Index == 0 || check()) auflisten();
}

void frmPOSKOM::cmdAuto_Click()
{
    // The timer's own state decides the toggle. The caption follows it, "&A" when off and "&E"
    // when on.
    if (Timer1->isActive()) {
        Timer1->stop();
        cmdAuto->setText(QStringLiteral("&A"));
    } else {
        Timer1->start();
        cmdAuto->setText(QStringLiteral("&E"));
    }
}

void frmPOSKOM::Timer1_Timer()
{
    for (int which : {2, 1}) {
        ListBox* l = which == 1 ? Liste1 : Liste2;
        const int n = l->ListCount();
        // Hidden or empty lists are skipped, so only the list being shown advances.
        if (!l->isVisibleTo(this) || n < 1) continue;
        int16_t& idx = which == 1 ? zeileListe1 : zeileListe2;
        // The index wraps at the end; with 3 rows, index 2 steps to 0.
        const int neu = idx < n - 1 ? idx + 1 : 0;
        Auswaehlen(which, neu);
    }
}

TESSARIL_FORM(frmPOSKOM, "frmPOSKOM");
