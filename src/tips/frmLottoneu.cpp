#include "tips/frmLottoneu.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "core/Cp1252.h"
#include "core/Dateien.h"
#include "core/LOTTO1.h"
#include "core/menu/frmLSTART.h"
#include "platform/MsgBox.h"
#include "tips/Positionsrechner.h"
#include "platform/Ordner.h"
#include "platform/Shell.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "tips/Gewinnklassen.h"
#include "core/Kombinatorik.h"
#include "core/Format.h"
#include "tips/TippFormat.h"
#include "tips/Tippexport.h"
#include "tips/frmLottoneu_alt_mitZZ.h"

namespace {
const QString Voll = QStringLiteral("\u25C9");   // selected choice
const QString Leer = QStringLiteral("\u25CB");   // other choice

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
QPushButton* Knopf(QWidget* p, const char* name, const QString& text, int l, int t, int w, int h,
                   const QString& hinweis = QString())
{
    auto* b = new QPushButton(text, p);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(TwRect(l, t, w, h));
    if (!hinweis.isEmpty()) b->setToolTip(hinweis);
    return b;
}
// A file in the export folder (the Desktop); the program folder Pfad is not touched.
QString Ausgabedatei(const QString& name)
{
    return QDir(AusgabeOrdner()).filePath(name);
}
int32_t Ganzzahl(const QString& s)
{
    double w = 0;
    return ZahlLesen(S(s), w) ? static_cast<int32_t>(RundenGerade(w)) : 0;
}
}  // namespace

frmLottoneu::frmLottoneu() : Form(QStringLiteral("frmLottoneu")), zufall_(std::random_device{}())
{
    setWindowTitle(QStringLiteral("Vergleich eines Tipps mit allen Ziehungen seit  1. Ausspielung  1955 "));
    setFixedSize(Tw(12210), Tw(7425));

    Rahmen1 = Rahmen(this, "Rahmen1", QStringLiteral("Ausgabe: Ausgewählte Tipreihe"), 180, 120, 5505, 900);
    Label3 = Beschriftung(Rahmen1, QStringLiteral("Label3"), QStringLiteral("Ausgabe: Ausgewählte Tippreihe"), 120,
                          180, 4000, 240);
    const char* slotNamen[6] = {"Bezeichnung10", "Bezeichnung11", "Bezeichnung12",
                                "Bezeichnung14", "Bezeichnung15", "Bezeichnung16"};
    const int slotLinks[6] = {195, 1080, 2013, 2922, 3831, 4740};
    for (int j = 0; j < 6; ++j) {
        auto* l = new ZahlLabel(Rahmen1);
        l->setObjectName(QLatin1String(slotNamen[j]));
        l->setGeometry(TwRect(slotLinks[j], 465, 555, 330));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        Slot[j] = l;
    }
    connect(static_cast<ZahlLabel*>(Slot[5]), &ZahlLabel::doppelklick, this, [this] { Bezeichnung16_DblClick(); });

    Rahmen2 = Rahmen(this, "Rahmen2", QStringLiteral("Ausgabe: Häufigkeit der Zahlen seit 1955"), 180, 1110, 5505, 885);
    for (int j = 0; j < 6; ++j)
        Text[j] = Feld(Rahmen2, QStringLiteral("Text%1").arg(j + 1), QString(), slotLinks[j], 420, 555, 300);

    Rahmen3 = Rahmen(this, "Rahmen3", QStringLiteral("Ausgabe: GewinnAnzahl"), 5820, 120, 2970, 3200);
    Label1 = Beschriftung(Rahmen3, QStringLiteral("Label1"), QStringLiteral("Anzahl der Gewinne:"), 120, 180, 2700, 240);
    struct Z { QLineEdit** feld; const char* name; const char* text; int spalte, zeile; };
    const Z zaehler[] = {
        {&txtNull, "txtNull", "Null", 0, 0},        {&txtEiner, "txtEiner", "Einer", 0, 1},
        {&txtZweier, "txtZweier", "Zweier", 0, 2},  {&txtZZ, "txtZZ", "+ SZ", 1, 2},
        {&txtDreier, "txtDreier", "Dreier", 0, 3},  {&txtDZ, "txtDZ", "+ SZ", 1, 3},
        {&txtVierer, "txtVierer", "Vierer", 0, 4},  {&txtVZ, "txtVZ", "+ SZ", 1, 4},
        {&txtFuenfer, "txtFünfer", "Fünfer", 0, 5}, {&txtFZ, "txtFZ", "+ SZ", 1, 5},
        {&txtSechser, "txtSechser", "Sechser", 0, 6}, {&txtSechser_SZ, "txtSechser_SZ", "+ SZ", 1, 6},
    };
    for (const auto& z : zaehler) {
        const int top = 480 + z.zeile * 375;
        const int links = z.spalte == 0 ? 120 : 1560;
        Beschriftung(Rahmen3, QString(), QString::fromUtf8(z.text), links, top + 30, 700, 240);
        *z.feld = Feld(Rahmen3, QString::fromUtf8(z.name), QStringLiteral("0"), links + 720, top, 600, 300);
        (*z.feld)->setReadOnly(true);
    }
    txtDreier->installEventFilter(this);

    Frame1 = Rahmen(this, "Frame1", QString(), 9120, 180, 2775, 3095);
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1{background:#FFFFE0;}"));
    Rahmen6 = Rahmen(Frame1, "Rahmen6", QStringLiteral("Tipp"), 120, 60, 2505, 2655);
    for (int i = 0; i <= 49; ++i) {
        auto* l = new ZahlLabel(Rahmen6);
        l->setObjectName(ArrayName("Bezeichnung6", i));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25));
        TippfeldMarkierung(l, false);
        Bezeichnung6[size_t(i)] = l;
        if (i == 0) {
            l->setVisible(false);
            continue;
        }
        l->setText(QString::number(i));
        connect(l, &ZahlLabel::geklickt, this, [this, i] { Bezeichnung6_Click(i); });
    }
    Command4 = Knopf(Frame1, "Command4", QStringLiteral("Z"), 60, 2760, 300, 255, QStringLiteral("Erzeugt einen Zufallstipp."));
    Label5 = Beschriftung(Frame1, QStringLiteral("Label5"), QStringLiteral("Superzahl wählen:"), 435, 2810, 1350, 240);
    lblSZ = Beschriftung(Frame1, QStringLiteral("lblSZ"), QStringLiteral("0"), 1800, 2800, 300, 240);
    lblSZ->setAlignment(Qt::AlignCenter);
    lblSZ->setStyleSheet(QStringLiteral("background:yellow;"));
    Command1 = Knopf(Frame1, "Command1", QStringLiteral("<"), 2160, 2760, 270, 255);
    Command2 = Knopf(Frame1, "Command2", QStringLiteral(">"), 2445, 2760, 270, 255);

    Frame2 = Rahmen(this, "Frame2", QString(), 180, 3360, 8625, 3915);
    Umriss(Rahmen3, QStringLiteral("Shape1"), 0, 0, 4);
    Umriss(Rahmen1, QStringLiteral("Shape3"), 0, 0, 4);
    Umriss(Rahmen2, QStringLiteral("Shape4"), 0, 0, 4);
    Umriss(Frame2, QStringLiteral("Shape2"), 0, 0, 4);
    Frame2->installEventFilter(this);
    Label2 = Beschriftung(Frame2, QStringLiteral("Label2"), QString(), 120, 60, 6000, 240);
    Bezeichnung8 = Beschriftung(Frame2, QStringLiteral("Bezeichnung8"), QString(), 6200, 60, 2300, 240);
    ListView1 = new ListView(Frame2);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(TwRect(120, 330, 8385, 3200));
    ListViewSchrift schrift;
    schrift.Name = "Tahoma";
    schrift.Size = 9.75;
    ListView1->Font(schrift);
    ListView1->Reorder(false);
    ListView1->PicturesVisible(false);
    Befehl19 = Knopf(Frame2, "Befehl19", QStringLiteral("&Löschen"), 240, 3600, 900, 255, QStringLiteral("Löscht die Tabelleneinträge."));
    Command3 = Knopf(Frame2, "Command3", QStringLiteral("&Alte Gewinnklassen"), 1200, 3600, 1700, 255,
                     QStringLiteral(" Tipp nach dem alten Gewinnklassenschema mit Zusatzzahl auswerten (galt vor dem 04.05.2013)."));
    Befehl13 = Knopf(Frame2, "Befehl13", QStringLiteral("In&fo"), 3000, 3600, 800, 255);
    Befehl18 = Knopf(Frame2, "Befehl18", QStringLiteral("&Export"), 6960, 3600, 750, 255,
                     QStringLiteral("Exportiert die Ergebnisliste als csv- Datei."));
    Befehl18->setEnabled(false);
    cmdHtml_Gewinn = Knopf(Frame2, "cmdHtml_Gewinn", QStringLiteral("&Html"), 7740, 3600, 750, 255,
                           QStringLiteral("Erzeugt die Gewinnliste als Html-Datei und legt sie auf dem Desktop ab."));
    cmdHtml_Gewinn->setEnabled(false);
    cmdHtml_Gewinn->setVisible(false);

    Bezeichnung17 = Beschriftung(this, QStringLiteral("Bezeichnung17"), QStringLiteral("Positionszahl des Tipps"), 3900, 2460, 1700, 240);
    Bezeichnung13 = Beschriftung(this, QStringLiteral("Bezeichnung13"), QString(), 4200, 2670, 1000, 240);
    Befehl3 = Knopf(this, "Befehl3", QStringLiteral("&P"), 3840, 2700, 285, 225,
                    QStringLiteral("Aus einer PositioEine Kombination aus einer Positionszahl (Ordnungszahl) generieren."));
    Befehl1 = Knopf(this, "Befehl1", QStringLiteral("&I"), 5280, 2700, 285, 225, QStringLiteral("Info zur Positionszahl (Ordnungszahl)"));

    Rahmen4 = Rahmen(this, "Rahmen4", QStringLiteral("Eine Kombination aus Positionszahl generieren (von 1 bis 13983816)"),
                     240, 2280, 5385, 825);
    Rahmen4->setStyleSheet(QStringLiteral("QGroupBox#Rahmen4{background:#E0E0E0;}"));
    Rahmen4->setVisible(false);
    Befehl4 = Knopf(Rahmen4, "Befehl4", QStringLiteral("<"), 120, 400, 315, 285, QStringLiteral("Schließen"));
    Bezeichnung19 = Beschriftung(Rahmen4, QStringLiteral("Bezeichnung19"), QString(), 420, 180, 600, 195);
    Bezeichnung19->setStyleSheet(QStringLiteral("color:red;"));
    Bezeichnung18 = Beschriftung(Rahmen4, QStringLiteral("Bezeichnung18"), QStringLiteral("Positionszahl eingeben:"), 1680, 210, 1680, 195);
    Text7 = Feld(Rahmen4, QStringLiteral("Text7"), QStringLiteral("1"), 1980, 420, 1005, 285);
    const char* schrittNamen[6] = {"Befehl10", "Befehl8", "Befehl7", "Befehl5", "Befehl9", "Befehl11"};
    const char* schrittText[6] = {"<<<", "<<", "<", ">", ">>", ">>>"};
    const char* schrittHinweis[6] = {"-100", "-10", "-1", "+1", "+10", "+100"};
    const int schrittLinks[6] = {705, 1185, 1605, 3030, 3390, 3810};
    const int schrittWert[6] = {-100, -10, -1, 1, 10, 100};
    for (int s = 0; s < 6; ++s) {
        Schritt[s] = Knopf(Rahmen4, schrittNamen[s], QString::fromLatin1(schrittText[s]), schrittLinks[s], 480, 360, 225,
                           QString::fromLatin1(schrittHinweis[s]));
        Schritt[s]->setEnabled(false);
        const int w = schrittWert[s];
        connect(Schritt[s], &QPushButton::clicked, this, [this, w] { Schritt_Click(w); });
    }
    Befehl6 = Knopf(Rahmen4, "Befehl6", QStringLiteral("&Start"), 4620, 420, 615, 285);

    // Mode and filter: hidden option buttons, visible text and glyph labels.
    Frame4 = Rahmen(this, "Frame4", QString(), 0, 0, 100, 100);
    Frame4->setVisible(false);
    option1 = new QRadioButton(QStringLiteral("gewinn"), Frame4);
    option1->setObjectName(QStringLiteral("option1"));
    Option2 = new QRadioButton(QStringLiteral("kombination"), Frame4);
    Option2->setObjectName(QStringLiteral("Option2"));
    Frame5 = Rahmen(this, "Frame5", QString(), 0, 0, 100, 100);
    Frame5->setVisible(false);
    Option3[0] = new QRadioButton(QStringLiteral("alle"), Frame5);
    Option3[0]->setObjectName(ArrayName("Option3", 0));
    Option3[1] = new QRadioButton(QStringLiteral("Gewinn"), Frame5);
    Option3[1]->setObjectName(ArrayName("Option3", 1));
    Option3[1]->setChecked(true);
    const QString tipVoll = QStringLiteral("Es müssen 6 Zahlen und die Superzahl ausgewählt werden.");
    const QString tipKomb = QStringLiteral("Auswahl von 1-6 Zahlen.");
    const QString tipGew = QStringLiteral("Nur die Gewinne werden aufgelistet.");
    const QString tipAlle = QStringLiteral("Es werden alle Treffer gezeigt. Also auch Einer oder Zweier ohne Superzahl.");
    option1->setToolTip(tipVoll);
    Option2->setToolTip(tipKomb);
    Option3[1]->setToolTip(tipGew);
    Option3[0]->setToolTip(tipAlle);
    auto glyph = [this](QWidget* p, const char* name, int i, const QString& tip, int l, int t) {
        auto* g = new ZahlLabel(p);
        g->setObjectName(ArrayName(name, i));
        g->setGeometry(TwRect(l, t, 250, 250));
        g->setText(Leer);
        g->setToolTip(tip);
        return g;
    };
    auto text = [this](QWidget* p, const char* name, int i, const QString& caption, const QString& tip, int l, int t) {
        auto* g = new ZahlLabel(p);
        g->setObjectName(ArrayName(name, i));
        g->setGeometry(TwRect(l, t, 2600, 250));
        g->setText(caption);
        g->setToolTip(tip);
        return g;
    };
    lblOPT1[1] = glyph(this, "lblOPT1", 1, tipVoll, 9000, 3750);
    lblC[1] = text(this, "lblC", 1, QStringLiteral("Vollständigen Tipp auswerten"), tipVoll, 9300, 3750);
    lblOPT1[0] = glyph(this, "lblOPT1", 0, tipKomb, 9000, 4050);
    lblC[0] = text(this, "lblC", 0, QStringLiteral("Kombinationen  suchen"), tipKomb, 9300, 4050);
    frame3 = Rahmen(this, "frame3", QString(), 8950, 4450, 3100, 1100);
    Label6 = Beschriftung(frame3, QStringLiteral("Label6"), QStringLiteral("Zeige in der Ergebnisliste:"), 60, 120, 2900, 240);
    lblOPT3[1] = glyph(frame3, "lblOPT3", 1, tipGew, 60, 420);
    lblc2[1] = text(frame3, "lblc2", 1, QStringLiteral("Nur Ziehungen mit  Gewinnen"), tipGew, 360, 420);
    lblOPT3[0] = glyph(frame3, "lblOPT3", 0, tipAlle, 60, 720);
    lblc2[0] = text(frame3, "lblc2", 0, QStringLiteral("Alle Treffer"), tipAlle, 360, 720);
    lblOPT1[1]->setText(Voll);
    lblOPT3[1]->setText(Voll);
    for (int i = 0; i < 2; ++i) {
        connect(lblC[i], &ZahlLabel::geklickt, this, [this, i] { lblC_Click(i); });
        connect(lblOPT1[i], &ZahlLabel::geklickt, this, [this, i] { lblC_Click(i); });
        connect(lblc2[i], &ZahlLabel::geklickt, this, [this, i] { lblc2_Click(i); });
        connect(lblOPT3[i], &ZahlLabel::geklickt, this, [this, i] { lblc2_Click(i); });
        connect(Option3[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) Option3_Click(i);
        });
    }
    connect(option1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) option1_Click();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) Option2_Click();
    });

    Bezeichnung20 = Beschriftung(this, QStringLiteral("Bezeichnung20"), QString(), 9705, 3420, 1485, 240);
    QFont fett = Bezeichnung20->font();
    fett.setBold(true);
    Bezeichnung20->setFont(fett);
    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"), QString(), 8950, 6300, 3200, 240);
    Befehl2 = Knopf(this, "Befehl2", QStringLiteral("Zum  Lotto Auswahl&menü  > "), 9240, 6720, 2520, 315,
                    QStringLiteral("Zurück zum Auswahlmenü."));
    Befehl12 = Knopf(this, "Befehl12", QStringLiteral("Befehl12"), -180, -60, 1065, 255);
    Befehl12->setVisible(false);

    connect(Befehl12, &QPushButton::clicked, this, [this] { Befehl12_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Befehl19, &QPushButton::clicked, this, [this] { Befehl19_Click(); });
    connect(Befehl13, &QPushButton::clicked, this, [this] { Befehl13_Click(); });
    connect(Befehl18, &QPushButton::clicked, this, [this] { Befehl18_Click(); });
    connect(cmdHtml_Gewinn, &QPushButton::clicked, this, [this] { cmdHtml_Gewinn_Click(); });
    connect(Befehl3, &QPushButton::clicked, this, [this] { Befehl3_Click(); });
    connect(Befehl4, &QPushButton::clicked, this, [this] { Befehl4_Click(); });
    connect(Befehl6, &QPushButton::clicked, this, [this] { Befehl6_Click(); });
    connect(Befehl1, &QPushButton::clicked, this, [this] { Befehl1_Click(); });
    connect(Befehl2, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmLottoneu::Form_Load()
{
    Zentrieren();
    // L3-L4: the field, seven to a row from the template of number 1.
    const int w = 300, h = 300, dx = 28 + w, dy = h + 35;
    for (int i = 1; i <= 49; ++i)
        Bezeichnung6[size_t(i)]->setGeometry(TwRect(120 + ((i - 1) % 7) * dx, 240 + ((i - 1) / 7) * dy, w, h));
    Seriencaptions(false);
    Bezeichnung1->setText(Bereichstext());
    cmdHtml_Gewinn->setVisible(false);
    ListView1->Redraw(false);
    spalten_anlegen();
    ListView1->Redraw(true);
    if (option1->isChecked()) option1_Click();
    else option1->setChecked(true);
    lblOPT1[0]->setText(Leer);
    lblOPT1[1]->setText(Voll);
}

void frmLottoneu::Form_Unload(int&)
{
    MenueZeigen();
}

void frmLottoneu::changeEvent(QEvent* e)
{
    Form::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

bool frmLottoneu::eventFilter(QObject* o, QEvent* e)
{
    if (o == Frame2 && e->type() == QEvent::MouseButtonPress) Bezeichnung8->setVisible(!Bezeichnung8->isVisible());
    if (o == txtDreier && e->type() == QEvent::MouseButtonPress) Bezeichnung8->setVisible(true);
    if (o == txtDreier && e->type() == QEvent::MouseButtonDblClick) Bezeichnung8->setVisible(false);
    return Form::eventFilter(o, e);
}

void frmLottoneu::Form_Activate()
{
    Befehl2->setFocus();
    Bezeichnung1->setText(Bereichstext());
    Seriencaptions(true);
}

QString frmLottoneu::Bereichstext() const
{
    const auto& L = LOTTO1;
    const int32_t n = L.AnzahlZiehungen;
    auto w = [](const std::vector<int32_t>& v, int32_t i) { return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : 0; };
    return Q(std::to_string(n) + " Ziehungen, von: " + MitNullen(w(L.Spieljahr, 1), 4) + "/" +
             MitNullen(w(L.Spielwoche, 1), 2) + " bis: " + MitNullen(w(L.Spieljahr, n), 4) + "/" +
             MitNullen(w(L.Spielwoche, n), 2));
}

void frmLottoneu::Seriencaptions(bool aktiv)
{
    switch (LOTTO1.Spielart) {
    case 2:
        Bezeichnung20->setText(QStringLiteral("MITTWOCHSLOTTO "));
        break;
    case 3:
        Bezeichnung20->setText(QStringLiteral("MITTWOCHSLOTTO (B)"));
        break;
    default:
        Bezeichnung20->setText(QStringLiteral("SAMSTAGSLOTTO"));
        Rahmen2->setTitle(QStringLiteral("Ausgabe: Häufigkeit der Zahlen seit 1955"));
        return;
    }
    Rahmen2->setTitle(aktiv ? QStringLiteral("Ausgabe: Häufigkeit der ausgewählten Zahlen seit 1986")
                            : QStringLiteral("Ausgabe: Häufigkeit der Zahlen seit 1986"));
}

void frmLottoneu::Ausspielungsjahr(QString& y) const
{
    y = LOTTO1.Spielart == 0 || LOTTO1.Spielart == 1 ? QStringLiteral("1955") : QStringLiteral("1986");
}

void frmLottoneu::spalten_anlegen()
{
    ListView1->Redraw(false);
    struct S { const char* key; int breite; };
    const S daten[11] = {{"Jahr", 45}, {"SW", 39}, {"Datum", 105}, {"Z1", 35}, {"Z2", 35}, {"Z3", 35},
                         {"Z4", 35},   {"Z5", 35}, {"Z6", 35},      {"SZ", 30}, {"Gewinn", 85}};
    for (int i = 0; i < 11; ++i) {
        ListView1->AddColumn(daten[i].key, daten[i].key, 2, daten[i].breite);
        if (i < 10) ListView1->AddColumn("trenner" + std::to_string(i + 1), "", 2, 1, false, true);
    }
    ListView1->DrawCallback(this);
    ListView1->Redraw(true);
}

bool frmLottoneu::ICustomDraw_CustomDraw(int32_t ItemIndex, int32_t ColumnIndex, int32_t& BackColor, int32_t& ForeColor)
{
    const bool textNoetig = ColumnIndex >= 6 && ColumnIndex <= 18 && ColumnIndex % 2 == 0;
    ZellfarbeNeu(ItemIndex, ColumnIndex, ListView1->ItemSelected(ItemIndex),
                 textNoetig ? ListView1->ItemText(ItemIndex, ColumnIndex) : std::string(), BackColor, ForeColor);
    return true;
}

void frmLottoneu::Fuellzeilen(int bis)
{
    while (ListView1->ItemCount() < bis) ListView1->AddItem();
}

void frmLottoneu::ZeileSchreiben(int32_t row, const std::vector<std::string>& z, int von)
{
    for (size_t c = size_t(von); c < z.size(); c += 2) ListView1->ItemText(row, int32_t(c), z[c]);
}

void frmLottoneu::ZaehlerLeeren(bool auchSechserSZ)
{
    for (QLineEdit* e : {txtDreier, txtVierer, txtFuenfer, txtSechser, txtEiner, txtZweier, txtDZ, txtFZ, txtVZ, txtZZ,
                         txtNull})
        e->setText(QStringLiteral("0"));
    if (auchSechserSZ) txtSechser_SZ->setText(QStringLiteral("0"));
}

// ---- mode and filter ----

void frmLottoneu::lblC_Click(int Index)
{
    lblOPT1[0]->setText(Index == 0 ? Voll : Leer);
    lblOPT1[1]->setText(Index == 0 ? Leer : Voll);
    (Index == 0 ? Option2 : option1)->setChecked(true);
}

void frmLottoneu::lblc2_Click(int Index)
{
    lblOPT3[Index]->setText(Voll);
    lblOPT3[1 - Index]->setText(Leer);
    Option3[Index]->setChecked(true);
}

void frmLottoneu::option1_Click()
{
    if (laeuft_) return;
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
    Rahmen6->setTitle(QStringLiteral("6 Zahlen auswählen"));
    Rahmen3->setTitle(QStringLiteral("Anzahl der Gewinne:"));
    Label1->setText(Rahmen3->title());
    Rahmen1->setTitle(QStringLiteral("Ausgabe: Ausgewählte Tippreihe"));
    Label3->setText(Rahmen1->title());
    Bezeichnung13->clear();
    QString y;
    Ausspielungsjahr(y);
    setWindowTitle(QStringLiteral("Vergleich eines Tipps mit allen Ziehungen seit 1. Ausspielung ") + y);
    Befehl3->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, lblSZ, Command1, Command2, Command3, Command4, frame3,
                                                      Label6, cmdHtml_Gewinn})
        w->setVisible(true);
    Befehl18->setVisible(false);
    // The field is empty now: nothing evaluated may be exported.
    ZaehlerLeeren(true);
    cmdHtml_Gewinn->setEnabled(false);
    ListView1->Redraw(false);
    ListView1->Clear();
    ListView1->ColumnWidth(4, 105);
    for (int c = 6; c <= 16; c += 2) ListView1->ColumnWidth(c, 35);
    ListView1->ColumnWidth(18, 30);
    ListView1->ColumnWidth(20, 85);
    Fuellzeilen(11);
    ListView1->ColumnCaption(20, "Gewinne");
    ListView1->Redraw(true);
    Option3[1]->setChecked(true);
    lblOPT3[0]->setText(Leer);
    lblOPT3[1]->setText(Voll);
    Label2->setText(QStringLiteral("Die Ziehungen mit Gewinnen"));
}

void frmLottoneu::Option2_Click()
{
    if (laeuft_) return;
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
    Rahmen6->setTitle(QStringLiteral("Kombination auswählen"));
    Rahmen3->setTitle(QStringLiteral("Häufigkeit der Kombination:"));
    Label1->setText(Rahmen3->title());
    Rahmen1->setTitle(QStringLiteral("Ausgabe: Ausgewählte Kombination"));
    Label3->setText(Rahmen1->title());
    Bezeichnung13->clear();
    QString y;
    Ausspielungsjahr(y);
    setWindowTitle(QStringLiteral("Suche nach einer Kombination in allen Ziehungen seit 1. Ausspielung ") + y);
    Befehl3->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdHtml_Gewinn, Label5, lblSZ, Command1, Command2, Command3,
                                                      Command4})
        w->setVisible(false);
    Befehl18->setVisible(true);
    Befehl4_Click();
    Label2->setText(QStringLiteral("Die Ziehungen mit der gesuchter Kombination"));
    ListView1->Redraw(false);
    ListView1->Clear();
    ListView1->ColumnWidth(4, 108);
    for (int c = 6; c <= 18; c += 2) ListView1->ColumnWidth(c, 46);
    ListView1->ColumnWidth(20, 1);
    Fuellzeilen(11);
    ListView1->ColumnCaption(20, "");
    ListView1->Redraw(true);
    Option3[1]->setChecked(true);
    frame3->setVisible(false);
    Label6->setVisible(false);
}

void frmLottoneu::Option3_Click(int Index)
{
    if (laeuft_) return;
    {
        Sanduhr s;
        if (Index == 0) {
            const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
            ListView1->Redraw(false);
            ListView1->Clear();
            for (int32_t i = 1; i <= LOTTO1.AnzahlZiehungen && LOTTO1.Gueltig(i); ++i) {
                const int32_t r = ListView1->AddItem();
                ZeileSchreiben(r, ErgebniszeileNeu(LOTTO1, i, erste, 0, 0));
                ListView1->ItemTag(r, i);
            }
            ListView1->Redraw(true);
            Label2->setText(QStringLiteral("Alle %1 Ziehungen mit ihren Treffern").arg(LOTTO1.AnzahlZiehungen));
            cmdHtml_Gewinn->setEnabled(false);
            Befehl19->setEnabled(false);
        } else {
            Label2->setText(QStringLiteral("Die Ziehungen mit Gewinnen"));
            ListView1->Redraw(false);
            ListView1->Clear();
            Fuellzeilen(11);
            ListView1->ColumnCaption(20, "Gewinne");
            ListView1->Redraw(true);
            cmdHtml_Gewinn->setEnabled(true);
            Befehl19->setEnabled(true);
        }
    }
    Befehl12_Click();
}

// ---- the field ----

void frmLottoneu::Befehl12_Click()
{
    AnstossDurchCode = 1;
    ZahlUmschalten(0);
}

void frmLottoneu::Bezeichnung6_Click(int Index)
{
    ZahlUmschalten(Index);
    if (Rahmen4->isVisible()) Befehl4_Click();
}

void frmLottoneu::ZahlUmschalten(int Index)
{
    // A click that arrives while an evaluation runs must not start another inside it.
    if (laeuft_) return;
    if (Index >= 1 && Index <= 49) {
        int anzahl = 0;
        for (int i = 1; i <= 49; ++i) anzahl += IstMarkiert(Bezeichnung6[size_t(i)]);
        ZahlLabel* l = Bezeichnung6[size_t(Index)];
        if (!IstMarkiert(l)) {
            if (anzahl > 5) {
                // a seventh number is refused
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
    // Recount: the slots always show what the field holds.
    ZaehlerLeeren(option1->isChecked());
    for (int j = 0; j < 6; ++j) {
        Text[j]->clear();
        Tippzahl[j] = 0;
    }
    Bezeichnung13->clear();
    AnzahlMarkiert = 0;
    for (int k = 1; k <= 49; ++k) {
        if (IstMarkiert(Bezeichnung6[size_t(k)]) && AnzahlMarkiert < 6) {
            Tippzahl[AnzahlMarkiert] = k;
            Slot[AnzahlMarkiert]->setText(QString::number(k));
            ++AnzahlMarkiert;
        }
    }
    for (int j = AnzahlMarkiert; j < 6; ++j) Slot[j]->clear();

    if (AnzahlMarkiert == 6) PositionszahlBerechnen();
    if (option1->isChecked()) {
        if (AnzahlMarkiert == 6) {
            if (Option3[1]->isChecked()) gewinne();
            else treffer();
        } else {
            // An incomplete tip has no results to export.
            cmdHtml_Gewinn->setEnabled(false);
            Befehl18->setEnabled(false);
        }
    } else if (Option2->isChecked()) {
        kombination_suchen();
    }

    for (int j = 0; j < 6; ++j) Tippzahl[j] = 0;
    AnzahlMarkiert = 0;
    if (AnstossDurchCode == 0) Befehl2->setFocus();
    AnstossDurchCode = 0;
}

void frmLottoneu::PositionszahlBerechnen()
{
    Bezeichnung13->clear();
    int z[6];
    for (int j = 0; j < 6; ++j) z[j] = Tippzahl[j];
    Bezeichnung13->setText(Q(Gruppiert(Positionszahl(z, 6))));
}

void frmLottoneu::Ruhen()
{
    // One pass of the event loop so the hourglass shows; input waits until the run is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- evaluations ----

void frmLottoneu::gewinne()
{
    laeuft_ = true;
    setUpdatesEnabled(false);
    Sanduhr s;
    for (int j = 0; j < 6; ++j) Text[j]->setText(QStringLiteral("0"));
    ZaehlerLeeren(true);
    QElapsedTimer uhr;
    uhr.start();
    const int32_t sz = Ganzzahl(lblSZ->text());
    const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
    Ruhen();
    ListView1->Redraw(false);
    ListView1->Clear();
    const auto e = GewinneNeu(LOTTO1, LOTTO1.Spielart, Tippzahl, sz, false);
    const uint64_t m = ZahlenMaske(Tippzahl, 6);
    for (size_t r = 0; r < e.Ziehung.size(); ++r) {
        const int32_t row = ListView1->AddItem();
        ZeileSchreiben(row, ErgebniszeileNeu(LOTTO1, e.Ziehung[r], erste, m, e.Klasse[r]));
        ListView1->ItemTag(row, e.Ziehung[r]);
    }
    const double ms = double(uhr.nsecsElapsed()) / 1e6;
    Label2->setText(QStringLiteral("Ziehungen mit Gewinnen: %1").arg(ListView1->ItemCount()));
    ListView1->Redraw(true);
    Bezeichnung8->setText(Q(SuchzeitText(ms)));
    const auto& z = e.Zaehler;
    for (int j = 0; j < 6; ++j) Text[j]->setText(QString::number(z.Haeufigkeit[j]));
    txtNull->setText(QString::number(z.Null));
    txtEiner->setText(QString::number(z.Einer));
    txtZweier->setText(QString::number(z.Zweier));
    QLineEdit* boxen[10] = {nullptr, txtSechser_SZ, txtSechser, txtFZ, txtFuenfer, txtVZ, txtVierer, txtDZ, txtDreier, txtZZ};
    for (int k = 1; k <= 9; ++k) boxen[k]->setText(QString::number(z.Klasse[k]));
    cmdHtml_Gewinn->setVisible(true);
    cmdHtml_Gewinn->setEnabled(true);
    Befehl18->setEnabled(true);
    setUpdatesEnabled(true);
    laeuft_ = false;
}

void frmLottoneu::treffer()
{
    laeuft_ = true;
    setUpdatesEnabled(false);
    Sanduhr s;
    for (int j = 0; j < 6; ++j) Text[j]->setText(QStringLiteral("0"));
    ZaehlerLeeren(true);
    QElapsedTimer uhr;
    uhr.start();
    const int32_t sz = Ganzzahl(lblSZ->text());
    const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
    Ruhen();
    ListView1->Redraw(false);
    const auto e = GewinneNeu(LOTTO1, LOTTO1.Spielart, Tippzahl, sz, true);
    const uint64_t m = ZahlenMaske(Tippzahl, 6);
    // Each draw's row is found by its tag, so a list the user sorted keeps its order.
    const int32_t n = int32_t(e.Ziehung.size());
    std::vector<int32_t> zeileVon(size_t(n) + 1, -1);
    bool passt = ListView1->ItemCount() == n;
    for (int32_t r = 0; passt && r < n; ++r) {
        const int32_t t = ListView1->ItemTag(r);
        if (t < 1 || t > n || zeileVon[size_t(t)] != -1) passt = false;
        else zeileVon[size_t(t)] = r;
    }
    if (!passt) {
        ListView1->Clear();
        for (int32_t i = 1; i <= n; ++i) {
            zeileVon[size_t(i)] = ListView1->AddItem();
            ListView1->ItemTag(zeileVon[size_t(i)], i);
        }
    }
    for (size_t k = 0; k < e.Ziehung.size(); ++k) {
        const int32_t i = e.Ziehung[k];
        const auto zellen = ErgebniszeileNeu(LOTTO1, i, erste, m, e.Klasse[k]);
        ZeileSchreiben(zeileVon[size_t(i)], zellen, passt ? 6 : 0);
    }
    const double ms = double(uhr.nsecsElapsed()) / 1e6;
    Label2->setText(QStringLiteral("Alle %1 Ziehungen mit ihren Treffern").arg(ListView1->ItemCount()));
    ListView1->Redraw(true);
    Bezeichnung8->setText(Q(SuchzeitText(ms)));
    const auto& z = e.Zaehler;
    for (int j = 0; j < 6; ++j) Text[j]->setText(QString::number(z.Haeufigkeit[j]));
    txtNull->setText(QString::number(z.Null));
    txtEiner->setText(QString::number(z.Einer));
    txtZweier->setText(QString::number(z.Zweier));
    QLineEdit* boxen[10] = {nullptr, txtSechser_SZ, txtSechser, txtFZ, txtFuenfer, txtVZ, txtVierer, txtDZ, txtDreier, txtZZ};
    for (int k = 1; k <= 9; ++k) boxen[k]->setText(QString::number(z.Klasse[k]));
    cmdHtml_Gewinn->setVisible(true);
    Befehl18->setEnabled(true);
    setUpdatesEnabled(true);
    laeuft_ = false;
}

void frmLottoneu::kombination_suchen()
{
    laeuft_ = true;
    Frame1->setEnabled(false);
    setUpdatesEnabled(false);
    ZaehlerLeeren(true);
    for (int j = 0; j < 6; ++j) Text[j]->clear();
    Sanduhr s;
    const int k = AnzahlMarkiert;
    const std::string such = Suchtext(Tippzahl, k);
    const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
    QElapsedTimer uhr;
    uhr.start();
    Bezeichnung8->clear();
    Ruhen();
    ListView1->Redraw(false);
    ListView1->Clear();
    const auto e = KombinationSuchen(LOTTO1, Tippzahl, k);
    const uint64_t m = ZahlenMaske(Tippzahl, k);
    for (int32_t i : e.Ziehung) {
        const int32_t row = ListView1->AddItem();
        auto zellen = ErgebniszeileNeu(LOTTO1, i, erste, m, 0);
        ZeileSchreiben(row, zellen);
        ListView1->ItemTag(row, i);
    }
    Bezeichnung8->setText(Q(SuchzeitText(double(uhr.nsecsElapsed()) / 1e6)));
    const int gefunden = int(e.Ziehung.size());
    if (gefunden > 0)
        Label2->setText(Q("Ziehungen mit der gesuchten Kombination " + such + ":   " + std::to_string(gefunden) + " mal"));
    else
        Label2->setText(Q("Ziehungen mit der gesuchten Kombination " + such + ": 0 (noch nicht gezogen)"));
    if (gefunden < 10) Fuellzeilen(11);
    ListView1->Redraw(true);
    for (int j = 0; j < 6; ++j)
        Text[j]->setText(e.Haeufigkeit[j] ? QString::number(e.Haeufigkeit[j]) : QString());
    QLineEdit* box[7] = {nullptr, txtEiner, txtZweier, txtDreier, txtVierer, txtFuenfer, txtSechser};
    if (k >= 1 && k <= 6) box[k]->setText(QString::number(gefunden));
    Frame1->setEnabled(true);
    Befehl18->setEnabled(true);
    setUpdatesEnabled(true);
    laeuft_ = false;
}

// ---- buttons ----

void frmLottoneu::Command1_Click()
{
    const int v = Ganzzahl(lblSZ->text());
    lblSZ->setText(QString::number(v >= 1 ? v - 1 : 9));
    bool voll = true;
    for (QLabel* l : Slot) voll = voll && !l->text().isEmpty();
    if (voll) Befehl12_Click();
}

void frmLottoneu::Command2_Click()
{
    const int v = Ganzzahl(lblSZ->text());
    lblSZ->setText(QString::number(v < 9 ? v + 1 : 0));
    bool voll = true;
    for (QLabel* l : Slot) voll = voll && !l->text().isEmpty();
    if (voll) Befehl12_Click();
}

void frmLottoneu::Command4_Click()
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

void frmLottoneu::Bezeichnung16_DblClick()
{
    if (laeuft_) return;
    {
        Sanduhr s;
        for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
        const int32_t n = LOTTO1.AnzahlZiehungen;
        if (LOTTO1.Gueltig(n)) {
            for (int k = 1; k <= 6; ++k) {
                const int32_t z = LOTTO1.Zahl(n, k);
                if (z >= 1 && z <= 49) TippfeldMarkierung(Bezeichnung6[size_t(z)], true);
            }
            lblSZ->setText(QString::number(LOTTO1.SZ[size_t(n)]));
        }
    }
    Befehl12_Click();
    Command4->setFocus();
}

void frmLottoneu::Befehl19_Click()
{
    ListView1->Clear();
    ListView1->Redraw(false);
    Fuellzeilen(11);
    ListView1->Redraw(true);
    cmdHtml_Gewinn->setVisible(false);
}

void frmLottoneu::Befehl13_Click()
{
    const QString lf = QStringLiteral("\n\r");
    const QStringList z = {
        QStringLiteral("Die Gewinne werden nach dem seit 04.05.2013 gültigen Gewinnklassenplan ermittelt."),
        QStringLiteral("Die alte Zusatzzahl wird bei der Gewinnermittlung nicht mehr berücksichtigt."),
        QStringLiteral("Mit dem Button \"Alte Gewinnklassen\" besteht aber auch weiterhin die "),
        QStringLiteral("Möglichkeit den Tipp nach dem alten Gewinnklassenplan auszuwerten."),
        QString(),
        QStringLiteral("- Vollständigen Tip auswerten -"),
        QStringLiteral("Im Tippfeld muß ein vollständiger Tip (6 Zahlen) eingegeben werden."),
        QStringLiteral("Mit dem Kombofeld ist die gewünschte Superzahl auzuwählen."),
        QStringLiteral("Das Programm vergleicht den Tipp mit allen bisherigen Ziehungen und"),
        QStringLiteral("zeigt die Gewinne in einer Liste an."),
        QStringLiteral("Anmerkung: \r\nDie Superzahl gibt es im Samstagslotto erst seit 7.12.1991, im Mittwochslotto"),
        QStringLiteral("seit 6.12.1995."),
        QString(),
        QStringLiteral("- Kombination suchen - "),
        QStringLiteral("Im Tippfeld kann eine beliebige Kombination (1 - 6 Zahlen) eingegeben"),
        QStringLiteral("werden. Nach jeder Eingabe werden die Ziehungen angezeigt, bei denen"),
        QStringLiteral("die gesuchte Kombination auftrat."),
    };
    MsgBox(z.join(lf), vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

void frmLottoneu::Command3_Click()
{
    if (laeuft_) return;
    hide();
    auto* alt = Forms::Get<frmLottoneu_alt_mitZZ>("frmLottoneu_alt_mitZZ");
    if (!alt) return;
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(alt->Bezeichnung6[size_t(i)], false);
    for (QLabel* l : Slot) {
        bool ok = false;
        const int n = l->text().toInt(&ok);
        if (ok && n >= 1 && n <= 49) TippfeldMarkierung(alt->Bezeichnung6[size_t(n)], true);
    }
    alt->lblSZ->setText(lblSZ->text());
    alt->Show();
    alt->Befehl12_Click();
}

// ---- exports ----

void frmLottoneu::Befehl18_Click()
{
    if (ListView1->ItemCount() < 1 || ListView1->ItemText(0, 0).empty()) return;
    std::vector<int32_t> markiert;
    for (int k = 1; k <= 49; ++k)
        if (IstMarkiert(Bezeichnung6[size_t(k)])) markiert.push_back(k);
    std::vector<std::vector<std::string>> zeilen;
    for (int32_t r = 0; r < ListView1->ItemCount(); ++r) {
        std::vector<std::string> z;
        for (int c = 0; c <= 18; c += 2) z.push_back(ListView1->ItemText(r, c));
        zeilen.push_back(std::move(z));
    }
    // The Desktop is the output folder; the program folder (Pfad) stays as it is.
    const QString pfad = Ausgabedatei(Q(CsvDateiname(markiert)));
    if (!DateiAtomarSchreiben(S(pfad), NachCp1252(ErgebnislisteCsv(zeilen)))) {
        MsgBox(QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Der aktuelle Ordner befindet sich auf "
                              "einen schreibgeschützten Datenträger.\r\n2. Sie besitzen nicht die erforderlichen Rechte "
                              "um in diesen Ordner zu schreiben."),
               vbExclamation, QString::fromLatin1(AppTitel), this);
        return;
    }
    ShellOeffnen(pfad);
}

void frmLottoneu::cmdHtml_Gewinn_Click()
{
    if (ListView1->ItemCount() < 1) return;
    Sanduhr s;
    GewinnlisteDaten d;
    d.Serientitel = S(Bezeichnung20->text());
    for (int j = 0; j < 6; ++j) d.Tippzahlen[j] = S(Slot[j]->text());
    d.Superzahl = S(lblSZ->text());
    for (int32_t r = 0; r < ListView1->ItemCount(); ++r) {
        std::vector<std::string> z;
        for (int c = 0; c <= 20; c += 2) z.push_back(ListView1->ItemText(r, c));
        d.Zeilen.push_back(std::move(z));
    }
    for (int k = 1; k <= 49; ++k) d.Markiert[k] = IstMarkiert(Bezeichnung6[size_t(k)]);
    QLineEdit* boxen[10] = {nullptr, txtSechser_SZ, txtSechser, txtFZ, txtFuenfer, txtVZ, txtVierer, txtDZ, txtDreier, txtZZ};
    for (int k = 1; k <= 9; ++k) d.Zaehler[k] = Ganzzahl(boxen[k]->text());
    const int32_t n = LOTTO1.AnzahlZiehungen;
    d.AnzahlZiehungen = n;
    if (LOTTO1.Gueltig(n)) {
        d.LetztesJahr = LOTTO1.Spieljahr[size_t(n)];
        d.LetzteWoche = LOTTO1.Spielwoche[size_t(n)];
    }
    const QString pfad = Ausgabedatei(QStringLiteral("gewinnliste.htm"));
    if (!DateiAtomarSchreiben(S(pfad), GewinnlisteHtml(d))) {
        MsgBox(QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Der aktuelle Ordner befindet sich auf "
                              "einen schreibgeschützten Datenträger.\r\n2. Sie besitzen nicht die erforderlichen Rechte "
                              "um in diesen Ordner zu schreiben."),
               vbExclamation, QString::fromLatin1(AppTitel), this);
        return;
    }
    ShellOeffnen(pfad);
}

// ---- position-number panel ----

void frmLottoneu::Befehl3_Click()
{
    for (QLabel* l : Slot) l->clear();
    Bezeichnung13->clear();
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(Bezeichnung6[size_t(i)], false);
    for (QLineEdit* e : {txtDreier, txtVierer, txtFuenfer, txtSechser, txtEiner, txtZweier, txtDZ, txtFZ, txtVZ})
        e->setText(QStringLiteral("0"));
    for (QLineEdit* t : Text) t->clear();
    // The field is empty: the last results can no longer be exported.
    cmdHtml_Gewinn->setEnabled(false);
    Befehl18->setEnabled(false);
    txtZZ->setText(QStringLiteral("0"));
    txtNull->setText(QStringLiteral("0"));
    txtSechser_SZ->setText(QStringLiteral("0"));
    Rahmen4->setVisible(true);
    Rahmen4->resize(Tw(5400), Rahmen4->height());
    Rahmen4->raise();
    Text7->setFocus();
    Befehl6->setFocus();
}

void frmLottoneu::Befehl4_Click()
{
    for (QPushButton* b : Schritt) b->setEnabled(false);
    Rahmen4->setVisible(false);
    Befehl2->setFocus();
}

void frmLottoneu::Befehl6_Click()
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

void frmLottoneu::Schritt_Click(int schritt)
{
    Text7->setText(Q(PositionSchritt(S(Text7->text()), schritt)));
    Befehl6_Click();
}

void frmLottoneu::Befehl1_Click()
{
    Forms::Show("frmpos2");
}

TESSARIL_FORM(frmLottoneu, "frmLottoneu");
