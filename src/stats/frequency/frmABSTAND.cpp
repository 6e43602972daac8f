#include "stats/frequency/frmABSTAND.h"

#include <QApplication>
#include <QMouseEvent>

#include <chrono>

#include "core/LOTTO1.h"
#include "core/menu/frmLSTART.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "stats/frequency/Ausbleiben.h"
#include "stats/frequency/Haeufigkeit.h"
#include "widgets/Tippfeld.h"

namespace {
const char* const Titel = "Ausbleibestatistik, nach wieviel Wochen wurde eine Gewinnzahl wieder gezogen?";
constexpr int32_t Hellorange = 0x0080C0FF;  // RGB(255, 192, 128)
constexpr int32_t Weiss = 0x00FFFFFF;
constexpr int32_t Hellblau = 0x00FDFCD9;    // RGB(217, 252, 253)
constexpr int32_t Grau = 0x00C0C0C0;
constexpr int32_t Cyan = 0x00FFFF80;        // RGB(128, 255, 255)
constexpr int32_t Rot = 0x000000FF;
}  // namespace

frmABSTAND::frmABSTAND() : Form(QStringLiteral("frmABSTAND"))
{
    setWindowTitle(QString::fromUtf8(Titel));
    setFixedSize(Tw(13200), Tw(8400));
    setMouseTracking(true);

    Frame = TwRahmen(this, QStringLiteral("Frame"), QString::fromUtf8("Bitte eine Zahl ausw\xC3\xA4hlen:"), 240, 120, 3500, 3100);
    Feld = new Zahlenfeld(Frame, 240, 360, 390, 345, 28, 35, [this](int k) { zahl_waehlen(k); });
    Bezeichnung6 = Feld->Bezeichnung6;

    Rahmen1 = TwRahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Auswertung"), 240, 3300, 3500, 1200);
    const char* texte[3] = {"ohne Zusatzzahl", "mit Zusatzzahl", "nur Zusatzzahl"};
    for (int i = 0; i < 3; ++i) {
        optZ[static_cast<size_t>(i)] = TwOption(Rahmen1, ArrayName("optZ", i), QString::fromLatin1(texte[i]), 240, 300 + i * 280, 2800, 255);
        connect(optZ[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { optZ_Click(i); });
    }
    optZ[0]->setChecked(true);

    Rahmen3 = TwRahmen(this, QStringLiteral("Rahmen3"), QString(), 240, 4600, 3500, 1900);
    Bezeichnung10 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung10"), QString(), 120, 120, 3200, 255);
    Bezeichnung10->setFont(VBSchrift(QStringLiteral("Arial"), 10, true));
    Bezeichnung1 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung1"), QStringLiteral("Erste Ziehung: "), 120, 420, 1600, 255);
    Bezeichnung4 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung4"), QString(), 1800, 420, 1400, 255);
    Bezeichnung5 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung5"), QStringLiteral("Letzte Ziehung: "), 120, 700, 1600, 255);
    Bezeichnung16 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung16"), QString(), 1800, 700, 1400, 255);
    Bezeichnung57 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung57"), QStringLiteral(" Anzahl der Ziehungen: "), 120, 980, 1700, 255);
    Bezeichnung58 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung58"), QString(), 1800, 980, 1400, 255);
    Bezeichnung7 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung7"), QStringLiteral("Ziehungen mit"), 120, 1260, 1100, 255);
    Bezeichnung8 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung8"), QString(), 1250, 1260, 500, 255);
    Bezeichnung9 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung9"), QStringLiteral("ausgew. Gewinnzahl"), 1800, 1260, 1600, 255);
    Bezeichnung2 = TwLabel(this, QStringLiteral("Bezeichnung2"),
                           QStringLiteral("Hinweis: Eine Zusatzzahl wurde erst ab der 25. Spielwoche 1956 ermittelt."), 240, 6600, 6000, 255);

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(TwRect(3960, 120, 9000, 6300));

    lblmax = TwLabel(this, QStringLiteral("lblmax"), QString(), 3960, 6500, 9000, 600);
    lblmax->setFont(VBSchrift(QStringLiteral("Courier New"), 9));
    cmdMax = TwKnopf(this, QStringLiteral("cmdMax"), QStringLiteral("&Maximum suchen"), 240, 7500, 1800, 420);
    cmdMax->setToolTip(QStringLiteral("Es wird der \u00fcberhaupt gr\u00f6\u00dfte Ausbleibezeitraum gesucht (f\u00fcr alle "
                                      "Gewinnzahlen 1-49 in einem Lauf)."));
    cmdClip = TwKnopf(this, QStringLiteral("cmdClip"), QStringLiteral("ClipBoard"), 2160, 7500, 1500, 420);
    cmdClip->setToolTip(QStringLiteral("\u00dcbertr\u00e4gt die Ergebnisse in die Zwischenablage."));
    cmdClip->setEnabled(false);
    Befehl5 = TwKnopf(this, QStringLiteral("Befehl5"), QStringLiteral("&Info"), 9600, 7500, 1400, 420);
    Befehl2 = TwKnopf(this, QStringLiteral("Befehl2"), QStringLiteral("<< "), 11400, 7500, 1500, 420);

    connect(cmdMax, &QPushButton::clicked, this, [this] { cmdMax_Click(); });
    connect(cmdClip, &QPushButton::clicked, this, [this] { cmdClip_Click(); });
    connect(Befehl5, &QPushButton::clicked, this, [this] { Befehl5_Click(); });
    connect(Befehl2, &QPushButton::clicked, this, [this] { Befehl2_Click(); });
}

frmABSTAND::~frmABSTAND()
{
    if (ListView1) ListView1->DrawCallback(nullptr);
}

void frmABSTAND::Form_Load()
{
    Zentrieren();
    Bezeichnung10->setText(QU(Serienname(LOTTO1.Spielart)));
    modus = 1;
    zahl = 0;
    ListView1->Redraw(false);
    spalten_anlegen();
    ListView1->Redraw(true);
    Bezeichnung4->setText(QU(JahrWoche(LOTTO1, 1)));
    Bezeichnung2->setVisible(LOTTO1.Spielart != 2 && LOTTO1.Spielart != 3);
}

void frmABSTAND::spalten_anlegen()
{
    ListView1->Redraw(false);
    struct Spalte {
        const char* key;
        const char* caption;
        int breite;
    };
    const Spalte daten[12] = {{"Zieh.Nr.", "Zieh.Nr", 45}, {"Jahr", "Jahr", 45}, {"SW", "SW", 39},
                              {"Datum", "Datum", 90},     {"Z1", "Z1", 35},     {"Z2", "Z2", 35},
                              {"Z3", "Z3", 35},           {"Z4", "Z4", 35},     {"Z5", "Z5", 35},
                              {"Z6", "Z6", 35},           {"ZZ", "ZZ", 30},     {"Wochen", "Wochen", 60}};
    for (int i = 0; i < 12; ++i) {
        ListView1->AddColumn(daten[i].key, daten[i].caption, 2, daten[i].breite);
        if (i < 11) ListView1->AddColumn("trenner" + std::to_string(i), std::string(), 2, 1, false, true);
    }
    ListView1->DrawCallback(this);
    ListView1->Redraw(true);
}

void frmABSTAND::Form_QueryUnload(int& Cancel, int)
{
    if (laeuft_) {
        // The search ends first; the window closes when it has returned.
        abbrechen_ = true;
        schliessenNachLauf_ = true;
        hide();
        Cancel = 1;
    }
}

void frmABSTAND::Form_Unload(int&)
{
    ListView1->DrawCallback(nullptr);
    MenueZeigen();
}

void frmABSTAND::mouseMoveEvent(QMouseEvent* e)
{
    setWindowTitle(QString::fromUtf8(Titel));
    Form::mouseMoveEvent(e);
}

void frmABSTAND::zahl_waehlen(int i)
{
    if (i < 1 || i > 49) return;
    Feld->Markieren(i);
    zahl = static_cast<int16_t>(i);
    berechnung();
}

void frmABSTAND::optZ_Click(int i)
{
    optZ[static_cast<size_t>(i)]->setChecked(true);
    modus = static_cast<int16_t>(i + 1);
    lblmax->setText(QString());
    if (zahl > 0)
        berechnung();
    else
        MsgBox(QStringLiteral("Bitte zun\u00e4chst eine Gewinnzahl ausw\u00e4hlen."), vbInformation, QString(), this);
}

void frmABSTAND::berechnung()
{
    setWindowTitle(QStringLiteral("Bitte warten !"));
    Sanduhr s;
    ListView1->Redraw(false);
    ListView1->Clear();
    const auto zeilen = Abstaende(LOTTO1, zahl, modus);
    int32_t groesster = 0;
    for (const auto& z : zeilen) {
        const int32_t r = ListView1->AddItem();
        const auto zellen = AbstandZellen(LOTTO1, z, zahl, modus);
        for (int c = 0; c < 12; ++c) ListView1->ItemText(r, 2 * c, zellen[static_cast<size_t>(c)]);
    }
    const int32_t n = LOTTO1.AnzahlZiehungen;
    Bezeichnung58->setText(QString::number(n));
    Bezeichnung16->setText(QU(JahrWoche(LOTTO1, n)));
    Bezeichnung8->setText(QString::number(ListView1->ItemCount()));
    // The longest gap, read back from the table; every row that has it is marked.
    for (int32_t r = 0; r < ListView1->ItemCount(); ++r)
        groesster = std::max(groesster, QString::fromStdString(ListView1->ItemText(r, 22)).trimmed().toInt());
    for (int32_t r = 0; r < ListView1->ItemCount(); ++r)
        if (QString::fromStdString(ListView1->ItemText(r, 22)).trimmed().toInt() == groesster)
            ListView1->ItemSelected(r, true);
    ListView1->Redraw(true);
    cmdClip->setEnabled(true);
    setWindowTitle(QString::fromUtf8(Titel));
}

bool frmABSTAND::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    if (Row < 0 || Row >= ListView1->ItemCount()) return false;
    if (ListView1->ItemSelected(Row))
        BackColor = Hellorange;
    else
        BackColor = Row % 2 == 1 ? Weiss : Hellblau;
    if (Col % 2 == 1 && Col <= 21) {
        BackColor = Grau;
    } else if (Col >= 8 && Col <= 20) {
        if (ListView1->ItemText(Row, Col).size() >= 3) {
            BackColor = Cyan;
            ForeColor = Rot;
        }
    } else if (Col == 22) {
        ForeColor = Rot;
    }
    return true;
}

void frmABSTAND::eingabenSperren(bool sperren)
{
    cmdMax->setEnabled(!sperren);
    Rahmen1->setEnabled(!sperren);
    Frame->setEnabled(!sperren);
}

void frmABSTAND::cmdMax_Click()
{
    if (laeuft_) return;
    laeuft_ = true;
    abbrechen_ = false;
    eingabenSperren(true);
    setWindowTitle(QStringLiteral("Bitte warten !"));
    // The mode is fixed for the whole run.
    const int m = modus;
    const int sa = LOTTO1.Spielart;
    {
        Sanduhr s;
        auto letzte = std::chrono::steady_clock::now() - std::chrono::milliseconds(30);
        const auto r = LaengsterAbstandSuchen(
            LOTTO1, sa, m,
            [&](int32_t) {
                const auto jetzt = std::chrono::steady_clock::now();
                if (jetzt - letzte >= std::chrono::milliseconds(30)) {
                    letzte = jetzt;
                    QApplication::processEvents();
                }
                return !abbrechen_;
            },
            [&](const LaengsterAbstand& x) { lblmax->setText(QU(LaengsterAbstandZeile(LOTTO1, x, m))); });
        if (!abbrechen_) {
            const int32_t n = LOTTO1.AnzahlZiehungen;
            Bezeichnung16->setText(QU(JahrWoche(LOTTO1, n)));
            Bezeichnung58->setText(QString::number(n));
            const std::string zeile = r.wochen > 0 ? LaengsterAbstandZeile(LOTTO1, r, m) : std::string();
            lblmax->setText(QU(zeile + LaengsterAbstandSchluss(m)));
        }
    }
    eingabenSperren(false);
    laeuft_ = false;
    if (schliessenNachLauf_) Unload();
}

void frmABSTAND::cmdClip_Click()
{
    if (ListView1->ItemCount() == 0 || ListView1->ItemText(0, 0).empty()) return;
    AusbleibetabelleDaten d;
    d.fenstertitel = SU(windowTitle());
    d.zahl = zahl;
    d.serie = SU(Bezeichnung10->text());
    for (QRadioButton* o : optZ)
        if (o->isChecked()) {
            d.modus = SU(o->text());
            break;
        }
    for (int32_t r = 0; r < ListView1->ItemCount(); ++r) {
        std::array<std::string, 12> z;
        for (int c = 0; c < 12; ++c) z[static_cast<size_t>(c)] = ListView1->ItemText(r, 2 * c);
        d.zeilen.push_back(std::move(z));
    }
    d.stand = SU(Bezeichnung16->text());
    d.datumLetzte = DatumVon(LOTTO1, LOTTO1.AnzahlZiehungen);
    d.anzahl = SU(Bezeichnung58->text());
    d.treffer = SU(Bezeichnung8->text());
    ZwischenablageLeeren();
    ZwischenablageSetzen(QU(Ausbleibetabelle(d)));
}

void frmABSTAND::Befehl5_Click()
{
    MsgBox(QStringLiteral("Das Programm ermittelt wieviele Wochen eine bestimmte Gewinnzahl in der Vergangenheit nicht "
                          "gezogen wurde, bzw. nach wievielen Wochen die Zahl wieder gezogen wurde. Der gr\u00f6\u00dfte "
                          "Ausbleibezeitraum wird in der Liste markiert.\r\n\r\nButton \"Maximum suchen\" -> Es wird der "
                          "\u00fcberhaupt gr\u00f6\u00dfte Ausbleibezeitraum gesucht (f\u00fcr alle Gewinnzahlen 1-49 in "
                          "einem Lauf)."),
           vbInformation, QString(), this);
}

void frmABSTAND::Befehl2_Click() { Unload(); }

TESSARIL_FORM(frmABSTAND, "frmABSTAND");
