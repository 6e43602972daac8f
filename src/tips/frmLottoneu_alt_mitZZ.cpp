#include "tips/frmLottoneu_alt_mitZZ.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>

#include "core/LOTTO1.h"
#include "platform/MsgBox.h"
#include "tips/Positionsrechner.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "tips/Gewinnklassen.h"
#include "core/Kombinatorik.h"
#include "core/Format.h"
#include "tips/TippFormat.h"

namespace {
struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};
QGroupBox* Rahmen(QWidget* p, const char* name, const QString& titel, int l, int t, int w, int h)
{
    auto* g = new QGroupBox(titel, p);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(TwRect(l, t, w, h));
    return g;
}
QLabel* Beschriftung(QWidget* p, const QString& name, const QString& text, int l, int t, int w, int h)
{
    auto* b = new QLabel(text, p);
    b->setObjectName(name);
    b->setGeometry(TwRect(l, t, w, h));
    return b;
}
QLineEdit* Feld(QWidget* p, const QString& name, const QString& text, int l, int t, int w, int h)
{
    auto* e = new QLineEdit(text, p);
    e->setObjectName(name);
    e->setGeometry(TwRect(l, t, w, h));
    e->setAlignment(Qt::AlignCenter);
    return e;
}
QPushButton* Knopf(QWidget* p, const char* name, const QString& text, int l, int t, int w, int h)
{
    auto* b = new QPushButton(text, p);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(TwRect(l, t, w, h));
    return b;
}
int32_t Ganzzahl(const QString& s)
{
    double w = 0;
    return ZahlLesen(S(s), w) ? static_cast<int32_t>(RundenGerade(w)) : 0;
}
}  // namespace

frmLottoneu_alt_mitZZ::frmLottoneu_alt_mitZZ()
    : Form(QStringLiteral("frmLottoneu_alt_mitZZ")), zufall_(std::random_device{}())
{
    setWindowTitle(QStringLiteral("Vergleich mit allen Ziehungen seit 1955 (altes Gewinnschema mit Zusatzzahl)"));
    setFixedSize(Tw(12210), Tw(7800));
    setMouseTracking(true);
    Label6 = Beschriftung(this, QStringLiteral("Label6"),
                          QStringLiteral("   AUSWERTUNG NACH DEM ALTEN GEWINNSCHEMA MIT ZUSATZZAHL (GALT BIS  04.05.2013)   "),
                          180, 20, 8600, 240);
    Label6->setStyleSheet(QStringLiteral("color:red;font-weight:bold;"));
    Label8 = Beschriftung(this, QStringLiteral("Label8"), QStringLiteral("ALTE GEWINNKLASSEN!"), 9120, 20, 2700, 240);
    Label8->setStyleSheet(QStringLiteral("color:red;font-weight:bold;"));

    Rahmen1 = Rahmen(this, "Rahmen1", QStringLiteral("Ausgabe: Ausgewählte Tipreihe"), 180, 300, 5505, 900);
    Label3 = Beschriftung(Rahmen1, QStringLiteral("Label3"), QStringLiteral("Ausgabe: Ausgewählte Tipreihe"), 120, 180, 4000, 240);
    const char* slotNamen[6] = {"Bezeichnung10", "Bezeichnung11", "Bezeichnung12",
                                "Bezeichnung14", "Bezeichnung15", "Bezeichnung16"};
    const int slotLinks[6] = {195, 1080, 2013, 2922, 3831, 4740};
    for (int j = 0; j < 6; ++j) {
        Slot[j] = Beschriftung(Rahmen1, QLatin1String(slotNamen[j]), QString(), slotLinks[j], 465, 555, 330);
        Slot[j]->setAlignment(Qt::AlignCenter);
        Slot[j]->setFrameShape(QFrame::Box);
    }
    Rahmen2 = Rahmen(this, "Rahmen2", QString(), 180, 1290, 5505, 885);
    Label4 = Beschriftung(Rahmen2, QStringLiteral("Label4"),
                          QStringLiteral("Ausgabe: Häufigkeit der  Zahlen seit 1955 (ohne Zusatzahl)"), 120, 150, 5000, 240);
    for (int j = 0; j < 6; ++j)
        Text[j] = Feld(Rahmen2, QStringLiteral("Text%1").arg(j + 1), QString(), slotLinks[j], 450, 555, 300);

    Rahmen3 = Rahmen(this, "Rahmen3", QStringLiteral("Ausgabe: GewinnAnzahl"), 5820, 300, 3100, 3000);
    Label1 = Beschriftung(Rahmen3, QStringLiteral("Label1"), QStringLiteral("Ausgabe: GewinnAnzahl"), 120, 180, 2800, 240);
    struct Z { QLineEdit** feld; const char* name; const char* cname; const char* text; int spalte, zeile; };
    const Z zaehler[] = {
        {&txtNull, "txtNull", "Bezeichnung7(1)", "Null    ->", 0, 0},
        {&txtEiner, "txtEiner", "Bezeichnung7(0)", "Einer   ->", 0, 1},
        {&txtZweier, "txtZweier", "Bezeichnung2", "Zweier ->", 0, 2},
        {&txtDreier, "txtDreier", "Bezeichnung3", "Dreier      ->", 0, 3},
        {&txtDZ, "txtDZ", "Bezeichnung115(0)", "+ ZZ", 1, 3},
        {&txtVierer, "txtVierer", "Bezeichnung4", "Vierer      ->", 0, 4},
        {&txtVZ, "txtVZ", "Bezeichnung115(1)", "+ ZZ", 1, 4},
        {&txtFuenfer, "txtFünfer", "Bezeichnung5", "Fünfer     ->", 0, 5},
        {&txtFZ, "txtFZ", "Bezeichnung116(0)", "+ ZZ", 1, 5},
        {&txtSechser, "txtSechser", "Bezeichnung9", "Sechser  ->", 0, 6},
        {&txtSSZ, "txtSSZ", "Bezeichnung116(1)", "+ SZ", 1, 6},
    };
    for (const auto& z : zaehler) {
        const int top = 480 + z.zeile * 350;
        const int links = z.spalte == 0 ? 120 : 1700;
        auto* c = Beschriftung(Rahmen3, QString::fromUtf8(z.cname), QString::fromUtf8(z.text), links, top + 30, 800, 240);
        if (QLatin1String(z.cname) == QLatin1String("Bezeichnung115(1)")) Bezeichnung115_1 = c;
        *z.feld = Feld(Rahmen3, QString::fromUtf8(z.name), QStringLiteral("0"), links + 820, top, 560, 300);
        (*z.feld)->setReadOnly(true);
    }
    txtDreier->installEventFilter(this);

    Rahmen6 = Rahmen(this, "Rahmen6", QStringLiteral("Tip"), 9120, 300, 2505, 2655);
    for (int i = 0; i <= 49; ++i) {
        auto* l = new ZahlLabel(Rahmen6);
        l->setObjectName(ArrayName("Bezeichnung6", i));
        l->setAlignment(Qt::AlignCenter);
        TippfeldMarkierung(l, false);
        Bezeichnung6[size_t(i)] = l;
        if (i == 0) {
            l->setVisible(false);
            continue;
        }
        l->setText(QString::number(i));
        l->setGeometry(TwRect(120 + ((i - 1) % 7) * 328, 240 + ((i - 1) / 7) * 335, 300, 300));
        connect(l, &ZahlLabel::geklickt, this, [this, i] { Bezeichnung6_Click(i); });
    }
    Command4 = Knopf(this, "Command4", QStringLiteral("Z"), 9180, 3000, 300, 255);
    Command4->setToolTip(QStringLiteral("Erzeugt einen Zufallstipp."));
    Label5 = Beschriftung(this, QStringLiteral("Label5"), QStringLiteral("Superzahl wählen:"), 9555, 3050, 1350, 240);
    lblSZ = Beschriftung(this, QStringLiteral("lblSZ"), QStringLiteral("0"), 10920, 3040, 300, 240);
    lblSZ->setAlignment(Qt::AlignCenter);
    lblSZ->setStyleSheet(QStringLiteral("background:yellow;"));
    Command1 = Knopf(this, "Command1", QStringLiteral("<"), 11280, 3000, 270, 255);
    Command2 = Knopf(this, "Command2", QStringLiteral(">"), 11565, 3000, 270, 255);

    option1 = new QRadioButton(QStringLiteral("Vollständigen Tip auswerten"), this);
    option1->setObjectName(QStringLiteral("option1"));
    option1->setGeometry(TwRect(9120, 3400, 3000, 255));
    Option2 = new QRadioButton(QStringLiteral("Kombination suchen"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(TwRect(9120, 3700, 3000, 255));

    Bezeichnung17 = Beschriftung(this, QStringLiteral("Bezeichnung17"), QStringLiteral("Positionszahl"), 180, 2280, 1100, 240);
    Bezeichnung13 = Beschriftung(this, QStringLiteral("Bezeichnung13"), QString(), 1300, 2280, 1400, 240);
    Befehl3 = Knopf(this, "Befehl3", QStringLiteral("&K"), 2800, 2250, 285, 225);
    Befehl1 = Knopf(this, "Befehl1", QStringLiteral("&I"), 3150, 2250, 285, 225);
    Rahmen4 = Rahmen(this, "Rahmen4", QString(), 180, 2250, 4815, 900);
    Rahmen4->setVisible(false);
    Bezeichnung18 = Beschriftung(Rahmen4, QStringLiteral("Bezeichnung18"),
                                 QStringLiteral("Kombination aus Positionszahl generieren (von 1 bis 13983816)"), 120, 60, 4600, 195);
    Befehl4 = Knopf(Rahmen4, "Befehl4", QStringLiteral("<"), 60, 420, 315, 285);
    Bezeichnung19 = Beschriftung(Rahmen4, QStringLiteral("Bezeichnung19"), QString(), 420, 260, 600, 195);
    Bezeichnung19->setStyleSheet(QStringLiteral("color:red;"));
    Text7 = Feld(Rahmen4, QStringLiteral("Text7"), QStringLiteral("1"), 1900, 420, 1005, 285);
    const char* sn[6] = {"Befehl10", "Befehl8", "Befehl7", "Befehl5", "Befehl9", "Befehl11"};
    const char* st[6] = {"<<<", "<<", "<", ">", ">>", ">>>"};
    const int sl[6] = {420, 880, 1440, 2950, 3330, 3710};
    const int sw[6] = {-100, -10, -1, 1, 10, 100};
    for (int s = 0; s < 6; ++s) {
        Schritt[s] = Knopf(Rahmen4, sn[s], QString::fromLatin1(st[s]), sl[s], 480, 400, 225);
        Schritt[s]->setEnabled(false);
        Schritt[s]->installEventFilter(this);
        const int w = sw[s];
        connect(Schritt[s], &QPushButton::clicked, this, [this, w] { Schritt_Click(w); });
    }
    Befehl6 = Knopf(Rahmen4, "Befehl6", QStringLiteral("&Start"), 4130, 420, 615, 285);
    Rahmen4->installEventFilter(this);

    Rahmen5 = Rahmen(this, "Rahmen5", QStringLiteral("Ziehungen mit Gewinnen"), 180, 3300, 8745, 4000);
    Umriss(Rahmen3, QStringLiteral("Shape1"), 10, 10, 8);
    Umriss(Rahmen5, QStringLiteral("Shape2"), 0, 0, 4);
    Umriss(Rahmen1, QStringLiteral("Shape3"), 0, 0, 4);
    Umriss(Rahmen2, QStringLiteral("Shape4"), 0, 0, 4);
    Label2 = Beschriftung(Rahmen5, QStringLiteral("Label2"), QStringLiteral("Ziehungen mit Gewinnen"), 120, 0, 3000, 240);
    Label7 = Beschriftung(Rahmen5, QStringLiteral("Label7"), QStringLiteral("Ziehungen mit Gewinnen"), 120, 240, 6000, 240);
    Bezeichnung8 = Beschriftung(Rahmen5, QStringLiteral("Bezeichnung8"), QString(), 6200, 240, 2400, 240);
    ListView1 = new ListView(Rahmen5);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(TwRect(120, 520, 8500, 3000));
    ListView1->Reorder(false);
    ListView1->PicturesVisible(false);
    Befehl19 = Knopf(Rahmen5, "Befehl19", QStringLiteral("&Löschen"), 240, 3600, 900, 255);
    Command3 = Knopf(Rahmen5, "Command3", QStringLiteral("&Info"), 1200, 3600, 900, 255);
    Bezeichnung20 = Beschriftung(this, QStringLiteral("Bezeichnung20"), QString(), 9120, 4100, 2800, 240);
    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"), QString(), 9120, 4400, 3000, 240);
    Befehl2 = Knopf(this, "Befehl2", QStringLiteral("&<<"), 9240, 7000, 2520, 315);
    Befehl12 = Knopf(this, "Befehl12", QString(), -180, -60, 1065, 255);
    Befehl12->setVisible(false);
    for (QPushButton* b : {Befehl1, Befehl3, Befehl4, Befehl19, Befehl2}) b->installEventFilter(this);

    connect(option1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) option1_Click();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) Option2_Click();
    });
    connect(Befehl12, &QPushButton::clicked, this, [this] { Befehl12_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Befehl19, &QPushButton::clicked, this, [this] { Befehl19_Click(); });
    connect(Befehl3, &QPushButton::clicked, this, [this] { Befehl3_Click(); });
    connect(Befehl4, &QPushButton::clicked, this, [this] { Befehl4_Click(); });
    connect(Befehl6, &QPushButton::clicked, this, [this] { Befehl6_Click(); });
    connect(Befehl1, &QPushButton::clicked, this, [] { Forms::Show("frmpos2"); });
    connect(Befehl2, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmLottoneu_alt_mitZZ::Form_Load()
{
    Zentrieren();
    Seriencaptions();
    const bool b = LOTTO1.Spielart == 3;
    txtVZ->setVisible(!b);
    Bezeichnung115_1->setVisible(!b);
    spalten_anlegen();
    option1->setChecked(true);
    Form_Activate();
}

void frmLottoneu_alt_mitZZ::Form_Unload(int&)
{
    Forms::Show("frmLottoneu");
}

void frmLottoneu_alt_mitZZ::changeEvent(QEvent* e)
{
    Form::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

QString frmLottoneu_alt_mitZZ::Jahr() const
{
    return LOTTO1.Spielart == 0 || LOTTO1.Spielart == 1 ? QStringLiteral("1955") : QStringLiteral("1986");
}

bool frmLottoneu_alt_mitZZ::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtDreier && e->type() == QEvent::MouseButtonPress) Bezeichnung8->setVisible(true);
    if (o == txtDreier && e->type() == QEvent::MouseButtonDblClick) Bezeichnung8->setVisible(false);
    if (e->type() == QEvent::Enter) {
        QString t;
        if (o == Befehl1) t = QStringLiteral("Info zur Positionszahl");
        else if (o == Befehl3) t = QStringLiteral("Kombination aus Positionszahl generieren.");
        else if (o == Befehl4) t = QStringLiteral("Schließen");
        else if (o == Befehl19) t = QStringLiteral("Löscht die Gewinnliste.");
        else if (o == Befehl2) t = QStringLiteral("Zurück zum Auswahlmenü.");
        else if (o == Rahmen4) t = QStringLiteral("Vergleich eines Tips mit allen Ziehungen seit 1. Ausspielung ") + Jahr();
        const char* hinweis[6] = {"-100", "-10", "-1", "+1", "+10", "+100"};
        for (int s = 0; s < 6; ++s)
            if (o == Schritt[s]) t = QLatin1String(hinweis[s]);
        if (!t.isEmpty()) setWindowTitle(t);
    }
    return Form::eventFilter(o, e);
}

void frmLottoneu_alt_mitZZ::mouseMoveEvent(QMouseEvent* e)
{
    if (option1->isChecked())
        setWindowTitle(QStringLiteral("Vergleich mit allen Ziehungen seit ") + Jahr() +
                       QStringLiteral(" (altes Gewinnschema mit Zusatzzahl)"));
    else
        setWindowTitle(QStringLiteral("Suche nach einer Kombination in allen Ziehungen seit ") + Jahr());
    Form::mouseMoveEvent(e);
}

void frmLottoneu_alt_mitZZ::Form_Activate()
{
    Befehl2->setFocus();
    const auto& L = LOTTO1;
    const int32_t n = L.AnzahlZiehungen;
    auto w = [](const std::vector<int32_t>& v, int32_t i) { return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : 0; };
    Bezeichnung1->setText(Q(std::to_string(n) + " Ziehungen, von: " + MitNullen(w(L.Spieljahr, 1), 4) + "/" +
                            MitNullen(w(L.Spielwoche, 1), 2) + " bis: " + MitNullen(w(L.Spieljahr, n), 4) + "/" +
                            MitNullen(w(L.Spielwoche, n), 2)));
    Seriencaptions();
}

void frmLottoneu_alt_mitZZ::Seriencaptions()
{
    const int a = LOTTO1.Spielart;
    Bezeichnung20->setText(a == 2 ? QStringLiteral("MITTWOCHSLOTTO ")
                                  : a == 3 ? QStringLiteral("MITTWOCHSLOTTO (B)") : QStringLiteral("SAMSTAGSLOTTO"));
    Rahmen2->setTitle(QStringLiteral("Ausgabe: Häufigkeit der Zahlen seit ") + Jahr() + QStringLiteral(" (ohne Zusatzzahl)"));
}

void frmLottoneu_alt_mitZZ::spalten_anlegen()
{
    ListView1->Redraw(false);
    struct Sp { const char* key; int breite; };
    const Sp d[12] = {{"Jahr", 35}, {"SW", 30}, {"Datum", 85}, {"Z1", 30}, {"Z2", 30}, {"Z3", 30},
                      {"Z4", 30},   {"Z5", 30}, {"Z6", 30},    {"ZZ", 30}, {"SZ", 25}, {"Gewinn", 75}};
    for (int i = 0; i < 12; ++i) {
        ListView1->AddColumn(d[i].key, d[i].key, 2, d[i].breite);
        if (i < 11) ListView1->AddColumn("trenner" + std::to_string(i + 1), "", 2, 1, false, true);
    }
    ListView1->DrawCallback(this);
    ListView1->Redraw(true);
}

bool frmLottoneu_alt_mitZZ::ICustomDraw_CustomDraw(int32_t r, int32_t c, int32_t& back, int32_t& fore)
{
    ZellfarbeAlt(r, c, ListView1->ItemSelected(r), ListView1->ItemText(r, c), back, fore);
    return true;
}

void frmLottoneu_alt_mitZZ::Fuellzeilen(int bis)
{
    while (ListView1->ItemCount() < bis) ListView1->AddItem();
}

void frmLottoneu_alt_mitZZ::option1_Click()
{
    if (laeuft_) return;
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
    Rahmen6->setTitle(QStringLiteral("6 Zahlen auswählen"));
    Rahmen5->setTitle(QStringLiteral("Ziehungen mit Gewinnen"));
    Label2->setText(Rahmen5->title());
    Rahmen3->setTitle(QStringLiteral("Anzahl der Gewinne:"));
    Label1->setText(Rahmen3->title());
    Rahmen1->setTitle(QStringLiteral("Ausgabe: Ausgewählte Tipreihe"));
    Label3->setText(Rahmen1->title());
    for (QWidget* w : std::initializer_list<QWidget*>{Command4, Label5, lblSZ, Command1, Command2}) w->setVisible(true);
    Bezeichnung13->clear();
    setWindowTitle(QStringLiteral("Vergleich mit allen Ziehungen seit ") + Jahr() +
                   QStringLiteral(" (altes Gewinnschema mit Zusatzzahl)"));
    Befehl3->setEnabled(true);
    Label2->setText(QStringLiteral("Die Ziehungen mit Gewinnen"));
    ListView1->Redraw(false);
    ListView1->Clear();
    for (int c = 6; c <= 18; c += 2) ListView1->ColumnWidth(c, 30);
    ListView1->ColumnWidth(20, 25);
    ListView1->ColumnWidth(22, 75);
    ListView1->ColumnCaption(22, "Gewinne");
    Fuellzeilen(12);
    ListView1->Redraw(true);
}

void frmLottoneu_alt_mitZZ::Option2_Click()
{
    if (laeuft_) return;
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
    Rahmen6->setTitle(QStringLiteral("Kombination auswählen"));
    Rahmen3->setTitle(QStringLiteral("Häufigkeit der Kombination:"));
    Label1->setText(Rahmen3->title());
    Rahmen5->setTitle(QStringLiteral("Ziehungen mit gesuchter Kombination"));
    Label2->setText(Rahmen5->title());
    Label7->setText(QStringLiteral("Die Ziehungen mit der gesuchter Kombination"));
    Bezeichnung13->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{Command4, Label5, lblSZ, Command1, Command2}) w->setVisible(false);
    setWindowTitle(QStringLiteral("Suche nach einer Kombination in allen Ziehungen seit 1. Ausspielung ") + Jahr());
    Befehl3->setEnabled(false);
    ListView1->Redraw(false);
    ListView1->Clear();
    for (int c = 6; c <= 16; c += 2) ListView1->ColumnWidth(c, 40);
    ListView1->ColumnWidth(18, 35);
    ListView1->ColumnWidth(20, 35);
    ListView1->ColumnWidth(22, 1);
    Fuellzeilen(12);
    ListView1->ColumnCaption(22, "");
    ListView1->Redraw(true);
    Befehl4_Click();
}

void frmLottoneu_alt_mitZZ::Befehl12_Click()
{
    AnstossDurchCode = 1;
    ZahlUmschalten(0);
}

void frmLottoneu_alt_mitZZ::Bezeichnung6_Click(int Index)
{
    ZahlUmschalten(Index);
    Befehl4_Click();
}

void frmLottoneu_alt_mitZZ::ZahlUmschalten(int Index)
{
    if (laeuft_) return;
    if (Index >= 1 && Index <= 49) {
        int anzahl = 0;
        for (int i = 1; i <= 49; ++i) anzahl += IstMarkiert(Bezeichnung6[size_t(i)]);
        ZahlLabel* l = Bezeichnung6[size_t(Index)];
        if (!IstMarkiert(l)) {
            if (anzahl > 5) {
                if (AnstossDurchCode == 0) Befehl2->setFocus();
                AnstossDurchCode = 0;
                return;
            }
            TippfeldMarkierung(l, true);
        } else {
            TippfeldMarkierung(l, false);
            Bezeichnung13->clear();
        }
    }
    for (QLineEdit* e : {txtDreier, txtVierer, txtFuenfer, txtSechser, txtEiner, txtZweier, txtDZ, txtFZ, txtVZ, txtNull,
                         txtSSZ})
        e->setText(QStringLiteral("0"));
    for (QLineEdit* t : Text) t->clear();
    Bezeichnung13->clear();
    AnzahlMarkiert = 0;
    for (int16_t& t : Tippzahl) t = 0;
    for (int i = 1; i <= 49; ++i)
        if (IstMarkiert(Bezeichnung6[size_t(i)]) && AnzahlMarkiert < 6) {
            Tippzahl[AnzahlMarkiert] = int16_t(i);
            Slot[AnzahlMarkiert]->setText(QString::number(i));
            ++AnzahlMarkiert;
        }
    for (int j = AnzahlMarkiert; j < 6; ++j) Slot[j]->clear();
    if (option1->isChecked()) {
        if (AnzahlMarkiert == 6) {
            gewinne();
            PositionszahlBerechnen();
        }
    } else {
        kombination_suchen();
        if (AnzahlMarkiert == 6) PositionszahlBerechnen();
    }
    for (int16_t& t : Tippzahl) t = 0;
    AnzahlMarkiert = 0;
    if (AnstossDurchCode == 0) Befehl2->setFocus();
    AnstossDurchCode = 0;
}

void frmLottoneu_alt_mitZZ::PositionszahlBerechnen()
{
    Bezeichnung13->clear();
    int z[6];
    for (int j = 0; j < 6; ++j) z[j] = Tippzahl[j];
    Bezeichnung13->setText(Q(Gruppiert(Positionszahl(z, 6))));
}

void frmLottoneu_alt_mitZZ::gewinne()
{
    laeuft_ = true;
    setUpdatesEnabled(false);
    Sanduhr s;
    for (QLineEdit* e : {Text[0], Text[1], Text[2], Text[3], Text[4], Text[5], txtNull, txtEiner, txtZweier, txtDreier,
                         txtVierer, txtFuenfer, txtSechser, txtSSZ, txtDZ, txtVZ, txtFZ})
        e->setText(QStringLiteral("0"));
    QElapsedTimer uhr;
    uhr.start();
    int32_t tipp[6];
    for (int j = 0; j < 6; ++j) tipp[j] = Tippzahl[j];
    const int32_t sz = Ganzzahl(lblSZ->text());
    const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
    ListView1->Redraw(false);
    ListView1->Clear();
    const auto e = GewinneAlt(LOTTO1, LOTTO1.Spielart, tipp, sz);
    const uint64_t m = ZahlenMaske(tipp, 6);
    for (size_t r = 0; r < e.Ziehung.size(); ++r) {
        const int32_t row = ListView1->AddItem();
        const auto z = ErgebniszeileAlt(LOTTO1, e.Ziehung[r], erste, m, e.Klasse[r]);
        for (size_t c = 0; c < z.size(); c += 2) ListView1->ItemText(row, int32_t(c), z[c]);
        ListView1->ItemTag(row, e.Ziehung[r]);
    }
    const double ms = double(uhr.nsecsElapsed()) / 1e6;
    // With no winning draw the heading stays as it was.
    if (ListView1->ItemCount() > 0)
        Label7->setText(QStringLiteral("Ziehungen mit Gewinnen: %1").arg(ListView1->ItemCount()));
    Bezeichnung8->setText(Q(SuchzeitText(ms)));
    const auto& z = e.Zaehler;
    for (int j = 0; j < 6; ++j) Text[j]->setText(QString::number(z.Haeufigkeit[j]));
    txtNull->setText(QString::number(z.Null));
    txtEiner->setText(QString::number(z.Einer));
    txtZweier->setText(QString::number(z.Zweier));
    txtDreier->setText(QString::number(z.Klasse[AltDreier]));
    txtDZ->setText(QString::number(z.Klasse[AltDreierZZ]));
    txtVierer->setText(QString::number(z.Klasse[AltVierer]));
    txtVZ->setText(QString::number(z.Klasse[AltViererZZ]));
    txtFuenfer->setText(QString::number(z.Klasse[AltFuenfer]));
    txtFZ->setText(QString::number(z.Klasse[AltFuenferZZ]));
    txtSechser->setText(QString::number(z.Klasse[AltSechser]));
    txtSSZ->setText(QString::number(z.Klasse[AltSechserSZ]));
    ListView1->Redraw(true);
    setUpdatesEnabled(true);
    laeuft_ = false;
}

void frmLottoneu_alt_mitZZ::kombination_suchen()
{
    laeuft_ = true;
    setUpdatesEnabled(false);
    Bezeichnung8->clear();
    txtNull->setText(QStringLiteral("0"));
    for (QLineEdit* t : Text) t->clear();
    const int k = AnzahlMarkiert;
    int32_t wahl[6];
    for (int j = 0; j < 6; ++j) wahl[j] = Tippzahl[j];
    const std::string such = Suchtext(wahl, k);
    Sanduhr s;
    QElapsedTimer uhr;
    uhr.start();
    ListView1->Clear();
    ListView1->Redraw(false);
    const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
    const auto e = KombinationSuchen(LOTTO1, wahl, k);
    const uint64_t m = ZahlenMaske(wahl, k);
    for (int32_t i : e.Ziehung) {
        const int32_t row = ListView1->AddItem();
        const auto z = ErgebniszeileAlt(LOTTO1, i, erste, m, AltKeine);
        for (size_t c = 0; c <= 20; c += 2) ListView1->ItemText(row, int32_t(c), z[c]);
        ListView1->ItemTag(row, i);
    }
    Bezeichnung8->setText(Q(SuchzeitText(double(uhr.nsecsElapsed()) / 1e6)));
    const int n = int(e.Ziehung.size());
    Label7->setText(n > 0 ? Q("Ziehungen mit der gesuchten Kombination " + such + ":   " + std::to_string(n) + " mal")
                          : Q("Ziehungen mit der gesuchten Kombination " + such + ": 0 (noch nicht gezogen)"));
    if (n < 10) Fuellzeilen(11);
    ListView1->Redraw(true);
    for (int j = 0; j < 6; ++j) Text[j]->setText(e.Haeufigkeit[j] ? QString::number(e.Haeufigkeit[j]) : QString());
    QLineEdit* box[7] = {nullptr, txtEiner, txtZweier, txtDreier, txtVierer, txtFuenfer, txtSechser};
    if (k >= 1 && k <= 6) box[k]->setText(QString::number(n));
    setUpdatesEnabled(true);
    laeuft_ = false;
}

void frmLottoneu_alt_mitZZ::Command1_Click()
{
    const int v = Ganzzahl(lblSZ->text());
    lblSZ->setText(QString::number(v >= 1 ? v - 1 : 9));
    bool voll = true;
    for (QLabel* l : Slot) voll = voll && !l->text().isEmpty();
    if (voll) Befehl12_Click();
}

void frmLottoneu_alt_mitZZ::Command2_Click()
{
    const int v = Ganzzahl(lblSZ->text());
    lblSZ->setText(QString::number(v < 9 ? v + 1 : 0));
    bool voll = true;
    for (QLabel* l : Slot) voll = voll && !l->text().isEmpty();
    if (voll) Befehl12_Click();
}

void frmLottoneu_alt_mitZZ::Command3_Click()
{
    MsgBox(QStringLiteral("Die Superzahl spielte bei diesem alten Gewinnklassenschema nur bei 6 Richtigen eine Rolle "
                          "(6er+SZ, Jackpot)."),
           vbInformation, QString::fromLatin1(AppTitel), this);
}

void frmLottoneu_alt_mitZZ::Command4_Click()
{
    if (laeuft_) return;
    {
        Sanduhr s;
        for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        bool gezogen[50] = {};
        for (int n = 0; n < 6; ++n) {
            int z;
            do {
                z = int(49 * u(zufall_)) + 1;
            } while (z < 1 || z > 49 || gezogen[z]);
            gezogen[z] = true;
            TippfeldMarkierung(Bezeichnung6[size_t(z)], true);
        }
    }
    Befehl12_Click();
    Command4->setFocus();
}

void frmLottoneu_alt_mitZZ::Befehl19_Click()
{
    ListView1->Clear();
    ListView1->Redraw(false);
    Fuellzeilen(11);
    ListView1->Redraw(true);
}

void frmLottoneu_alt_mitZZ::Befehl3_Click()
{
    for (QLabel* l : Slot) l->clear();
    Bezeichnung13->clear();
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
    for (QLineEdit* e : {txtDreier, txtVierer, txtFuenfer, txtSechser, txtEiner, txtZweier, txtDZ, txtFZ, txtVZ})
        e->setText(QStringLiteral("0"));
    for (QLineEdit* t : Text) t->clear();
    Rahmen4->setVisible(true);
    Rahmen4->resize(Tw(4815), Rahmen4->height());
    Rahmen4->raise();
    Text7->setFocus();
    Befehl6->setFocus();
}

void frmLottoneu_alt_mitZZ::Befehl4_Click()
{
    for (QPushButton* b : Schritt) b->setEnabled(false);
    Rahmen4->setVisible(false);
    Befehl2->setFocus();
}

void frmLottoneu_alt_mitZZ::Befehl6_Click()
{
    if (laeuft_) return;
    Bezeichnung19->clear();
    for (QPushButton* b : Schritt) b->setEnabled(true);
    const int64_t p = PositionAusEingabe(S(Text7->text()));
    if (p == 0) {
        Bezeichnung19->setText(QStringLiteral("Fehler"));
        return;
    }
    Text7->setText(Q(Gruppiert(p)));
    int z[6];
    AusPositionszahl(p, 6, z);
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
    for (int j = 0; j < 6; ++j) TippfeldMarkierung(Bezeichnung6[size_t(z[j])], true);
    Befehl12_Click();
}

void frmLottoneu_alt_mitZZ::Schritt_Click(int schritt)
{
    Text7->setText(Q(PositionSchritt(S(Text7->text()), schritt)));
    Befehl6_Click();
}

TESSARIL_FORM(frmLottoneu_alt_mitZZ, "frmLottoneu_alt_mitZZ");
