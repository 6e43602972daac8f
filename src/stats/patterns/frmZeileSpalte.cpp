#include "stats/patterns/frmZeileSpalte.h"

#include "core/LOTTO1.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "stats/patterns/Muster.h"
#include "stats/patterns/ZeileSpalte.h"
#include "stats/patterns/frmMusterMenue.h"

namespace {
constexpr int FeldLinks = 135, FeldOben = 225, Label = 525, Abstand = 85;

// Colours a button's face: palette and style sheet agree, so every style shows it.
void knopfFarbe(QPushButton* b, uint32_t bgr)
{
    QPalette p = b->palette();
    const QColor c = VBFarbe(bgr);
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
    b->setStyleSheet(bgr == 0x8000000F ? QString() : QStringLiteral("background-color: %1;").arg(c.name()));
}
}  // namespace

frmZeileSpalte::frmZeileSpalte() : Form(QStringLiteral("frmZeileSpalte"))
{
    setWindowTitle(QStringLiteral("Zeilen-, Spalten- oder Zahlenbereichsfilter"));
    setFixedSize(Tw(11265), Tw(5835));
    setAutoFillBackground(true);
    setPalette(muster::Hintergrund(this, 0));

    frame3 = new QGroupBox(QStringLiteral("Anzeige der Ziehung"), this);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setGeometry(TwRect(240, 195, 5115, 4995));
    frame3->setAutoFillBackground(true);
    frame3->setPalette(muster::Hintergrund(frame3, 0xFFFF));
    for (QRect r : {TwRect(120, 4560, 4815, 315), TwRect(4560, 240, 375, 4635), TwRect(4380, 4580, 315, 285)}) {
        auto* streifen = new QFrame(frame3);
        streifen->setGeometry(r);
        streifen->setAutoFillBackground(true);
        streifen->setPalette(muster::Hintergrund(streifen, 0x8080));
    }

    TippfeldWerte w;
    w.links = FeldLinks;
    w.oben = FeldOben;
    w.abstand = Abstand;
    w.hinweisAuto = QStringLiteral("Automatische Anzeige im Tippfeld  ein/aus");
    w.fehlerWeiter = true;
    Feld = new Tippfeld(frame3, this, w, this);
    List1 = Feld->List1;
    Timer1 = Feld->Timer1;
    cmdAuto = Feld->cmdAuto;
    List1->setGeometry(TwRect(5700, 390, 5445, 4860));
    cmdAuto->setGeometry(TwRect(5910, 5460, 480, 300));

    static const int zeilenOben[7] = {420, 1020, 1620, 2220, 2880, 3480, 4080};
    static const int spaltenLinks[7] = {300, 900, 1500, 2085, 2700, 3300, 3900};
    for (int k = 0; k < 7; ++k) {
        auto* z = new QCheckBox(frame3);
        z->setObjectName(ArrayName("cz", k));
        z->move(Tw(4640), Tw(zeilenOben[k]));
        cz[static_cast<size_t>(k)] = z;
        auto* s = new QCheckBox(frame3);
        s->setObjectName(ArrayName("cs", k));
        s->move(Tw(spaltenLinks[k]), Tw(4620));
        s->hide();
        cs[static_cast<size_t>(k)] = s;
    }

    Bezeichnung1 = new QLabel(this);
    Bezeichnung1->setObjectName(QStringLiteral("Bezeichnung1"));
    Bezeichnung1->setGeometry(TwRect(5700, 180, 5415, 300));
    Bezeichnung1->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    Bezeichnung1->setAutoFillBackground(true);
    Bezeichnung1->setPalette(muster::Hintergrund(Bezeichnung1, 0xFFFF));

    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("<<"), TwRect(240, 5460, 375, 300));
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("Info"), TwRect(660, 5460, 615, 300));
    auto* leiste = new QFrame(this);
    leiste->setGeometry(TwRect(1395, 5415, 4530, 375));
    static const char* const modi[4] = {"Zeile", "Spalte", "Beides", "Bereich"};
    static const int modusLinks[4] = {30, 1020, 2025, 3015};
    for (int k = 0; k < 4; ++k) {
        auto* b = new QPushButton(QLatin1String(modi[k]), leiste);
        b->setObjectName(ArrayName("option1", k));
        b->setGeometry(TwRect(modusLinks[k], 30, 885, 300));
        option1[static_cast<size_t>(k)] = b;
        knopfFarbe(b, k == 0 ? 0xFFFF : 0x8000000F);
        connect(b, &QPushButton::clicked, this, [this, k] { option1_Click(k); });
    }
    option1[3]->setToolTip(
        QStringLiteral("Gewünschten Zahlenbereich im Tippfeld auswählen. 6 Zahlen sind mindestens erforderlich. "
                       "Wahrscheinlicher ist aber, dass  mehr  als 6 Zahlen ausgewählt werden müssen."));
    cmdClear = Knopf(leiste, QStringLiteral("cmdClear"), QStringLiteral("C"), TwRect(3960, 30, 420, 300));
    cmdClear->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    cmdClear->setToolTip(QStringLiteral("Zahlenauswahl löschen"));

    auto* hinweis = new QLabel(QStringLiteral("Click auf  ListenEintrag -> Anzeige der Ziehung im Tippscheinfeld"), this);
    hinweis->move(Tw(6480), Tw(5520));
    hinweis->setStyleSheet(QStringLiteral("color: #C0C000;"));

    Rahmen1 = new QGroupBox(QStringLiteral("Info"), this);
    Rahmen1->setObjectName(QStringLiteral("Rahmen1"));
    Rahmen1->setGeometry(TwRect(5700, 450, 5415, 4695));
    Rahmen1->setAutoFillBackground(true);
    Rahmen1->setPalette(muster::Hintergrund(Rahmen1, 0xC0C0C0));
    auto* tafel = new QLabel(Rahmen1);
    tafel->setGeometry(TwRect(120, 240, 5100, 3945));
    tafel->setFrameShape(QFrame::Box);
    tafel->setAutoFillBackground(true);
    tafel->setPalette(muster::Hintergrund(tafel, 0xE0FFFF));
    Bezeichnung4 = new QLabel(Rahmen1);
    Bezeichnung4->setObjectName(QStringLiteral("Bezeichnung4"));
    Bezeichnung4->setGeometry(TwRect(240, 300, 4845, 3750));
    Bezeichnung4->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    Bezeichnung4->setWordWrap(true);
    Bezeichnung4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Befehl4 = Knopf(Rahmen1, QStringLiteral("Befehl4"), QStringLiteral("<<"), TwRect(150, 4305, 495, 255));
    Rahmen1->hide();

    dummy1 = new QLineEdit(this);
    dummy1->setObjectName(QStringLiteral("dummy1"));

    KlicksVerbinden(this, {{Befehl2, &frmZeileSpalte::Befehl2_Click}, {Befehl3, &frmZeileSpalte::Befehl3_Click},
                           {Befehl4, &frmZeileSpalte::Befehl4_Click}, {cmdClear, &frmZeileSpalte::cmdClear_Click}});
    connect(Feld, &Tippfeld::ZahlGeklickt, this, [this](int n) { Zahl_Click(n); });
    // A tick that changes, by the user or in code, runs the box's handling.
    for (int k = 0; k < 7; ++k) {
        connect(cz[static_cast<size_t>(k)], &QCheckBox::toggled, this, [this, k] { cz_Click(k); });
        connect(cs[static_cast<size_t>(k)], &QCheckBox::toggled, this, [this, k] { cs_Click(k); });
    }
}

void frmZeileSpalte::Form_Load()
{
    Zentrieren();
    setWindowTitle(Q(ZeileSpalteTitel(LOTTO1.Spielart)));
    dummy1->setGeometry(Tw(-600), 0, 0, Tw(285));
    for (int n = 1; n <= 49; ++n) {
        auto* f = new QFrame(frame3);
        f->setObjectName(ArrayName("shapeZahl", n));
        const int l = FeldLinks + ((n - 1) % 7) * (Label + Abstand), t = FeldOben + ((n - 1) / 7) * (Label + Abstand);
        f->setGeometry(TwRect(l - 3, t - 3, Label + 8, Label + 8));
        f->setStyleSheet(QStringLiteral("QFrame { border: 3px solid #FF0000; background: transparent; }"));
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        f->hide();
        f->raise();
        shapeZahl[static_cast<size_t>(n)] = f;
    }
    Bezeichnung4->setText(Q(ZeileSpalteBeschreibung(LOTTO1.AnzahlZiehungen)).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    for (int k : {1, 4, 6}) cz[static_cast<size_t>(k)]->setChecked(true);
    bereich();
}

void frmZeileSpalte::Form_Unload(int& Cancel)
{
    (void)Cancel;
    Feld->Stoppen();
    muster::MenueWiederZeigen();
}

bool frmZeileSpalte::Gewaehlt(int n) const
{
    return n >= 1 && n <= 49 && shapeZahl[static_cast<size_t>(n)] && !shapeZahl[static_cast<size_t>(n)]->isHidden();
}

void frmZeileSpalte::zeigen(uint64_t zahlen, bool an)
{
    for (int n = 1; n <= 49; ++n)
        if ((zahlen >> n & 1) && shapeZahl[static_cast<size_t>(n)]) shapeZahl[static_cast<size_t>(n)]->setVisible(an);
}

void frmZeileSpalte::bereich()
{
    Sanduhr sanduhr;
    setUpdatesEnabled(false);
    List1->Clear();
    Feld->Leeren();
    uint64_t auswahl = 0;
    for (int n = 1; n <= 49; ++n)
        if (Gewaehlt(n)) auswahl |= uint64_t{1} << n;
    std::vector<QString> zeilen;
    for (int32_t k : BereichSuchen(LOTTO1, auswahl)) zeilen.push_back(Q(BereichZeile(LOTTO1, k)));
    List1->AddItems(zeilen);
    if (List1->ListCount() > 0) List1->SetListIndex(0);
    Bezeichnung1->setText(Q(BereichZaehlzeile(List1->ListCount(), LOTTO1.AnzahlZiehungen)));
    setUpdatesEnabled(true);
}

void frmZeileSpalte::cz_Click(int k)
{
    if (!shapeZahl[1]) return;  // before Load builds the outlines
    if (cz[static_cast<size_t>(k)]->isChecked()) {
        zeigen(ZeilenBits(k + 1), true);
    } else {
        zeigen(ZeilenBits(k + 1), false);
        // Numbers of the row that lie in a ticked column stay chosen.
        if (modus_ == 2)
            for (int j = 0; j < 7; ++j)
                if (cs[static_cast<size_t>(j)]->isChecked()) cs_Click(j);
    }
    bereich();
    Feld->AnzeigeIndex = 0;
}

void frmZeileSpalte::cs_Click(int k)
{
    if (!shapeZahl[1]) return;
    if (cs[static_cast<size_t>(k)]->isChecked()) {
        zeigen(SpaltenBits(k + 1), true);
    } else {
        zeigen(SpaltenBits(k + 1), false);
        if (modus_ == 2)
            for (int j = 0; j < 7; ++j)
                if (cz[static_cast<size_t>(j)]->isChecked()) cz_Click(j);
    }
    bereich();
    Feld->AnzeigeIndex = 0;
}

void frmZeileSpalte::Zahl_Click(int n)
{
    if (modus_ != 3 || n < 1 || n > 49) return;
    QFrame* f = shapeZahl[static_cast<size_t>(n)];
    if (f->isHidden()) {
        f->show();
    } else {
        List1->Clear();
        f->hide();
    }
    bereich();
}

void frmZeileSpalte::option1_Click(int k)
{
    List1->Clear();
    Feld->Leeren();
    for (int n = 1; n <= 49; ++n) shapeZahl[static_cast<size_t>(n)]->hide();
    modus_ = k;
    for (int j = 0; j < 4; ++j) knopfFarbe(option1[static_cast<size_t>(j)], j == k ? 0xFFFF : 0x8000000F);
    for (size_t i = 0; i < 7; ++i) {
        cz[i]->setVisible(k == 0 || k == 2);
        cs[i]->setVisible(k == 1 || k == 2);
        cz[i]->setChecked(false);
        cs[i]->setChecked(false);
    }
    if (k == 3) Bezeichnung1->setText(Q(BereichModusZaehlzeile(LOTTO1.AnzahlZiehungen)));
    dummy1->setFocus();
}

void frmZeileSpalte::cmdClear_Click()
{
    List1->Clear();
    Bezeichnung1->setText(QStringLiteral(" Anzahl der Ziehungen: 0"));
    Feld->Leeren();
    for (int n = 1; n <= 49; ++n) shapeZahl[static_cast<size_t>(n)]->hide();
    for (size_t k = 0; k < 7; ++k) {
        cz[k]->setChecked(false);
        cs[k]->setChecked(false);
    }
    dummy1->setFocus();
}

void frmZeileSpalte::Befehl2_Click()
{
    Unload();
}

void frmZeileSpalte::Befehl3_Click()
{
    Rahmen1->show();
    Rahmen1->raise();
}

void frmZeileSpalte::Befehl4_Click()
{
    Rahmen1->hide();
}

TESSARIL_FORM(frmZeileSpalte, "frmZeileSpalte");
