#include "stats/frequency/frmSJAHR.h"

#include <QMouseEvent>

#include "core/LOTTO1.h"
#include "core/menu/frmLSTART.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "stats/frequency/Haeufigkeit.h"

namespace {
const char* const Ergebnistitel = "Ziehungsh\xC3\xA4ufigkeit pro Jahr  /  Ziehungsh\xC3\xA4ufigkeit pro Spielwoche";
}

frmSJAHR::frmSJAHR() : Form(QStringLiteral("frmSJAHR"))
{
    setWindowTitle(QString::fromUtf8("Ziehungsh\xC3\xA4ufigkeit einer Gewinnzahl pro Jahr  /   pro Spielwoche"));
    setFixedSize(Tw(10200), Tw(7800));
    setMouseTracking(true);
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 9);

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
    Bezeichnung11 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung11"), QString(), 120, 120, 3200, 255);
    Bezeichnung11->setFont(VBSchrift(QStringLiteral("Arial"), 10, true));
    Bezeichnung1 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung1"), QStringLiteral("Erste Ziehung:"), 120, 420, 1600, 255);
    Bezeichnung4 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung4"), QString(), 1800, 420, 1400, 255);
    Bezeichnung5 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung5"), QStringLiteral("Letzte Ziehung:"), 120, 700, 1600, 255);
    Bezeichnung16 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung16"), QString(), 1800, 700, 1400, 255);
    Bezeichnung57 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung57"), QStringLiteral(" Anzahl der Ziehungen "), 120, 980, 1700, 255);
    Bezeichnung58 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung58"), QString(), 1800, 980, 1400, 255);
    Bezeichnung7 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung7"), QStringLiteral("Ziehungen mit"), 120, 1260, 1100, 255);
    Bezeichnung8 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung8"), QString(), 1250, 1260, 500, 255);
    Bezeichnung9 = TwLabel(Rahmen3, QStringLiteral("Bezeichnung9"), QStringLiteral("ausgew. Gewinnzahl"), 1800, 1260, 1600, 255);
    Bezeichnung2 = TwLabel(this, QStringLiteral("Bezeichnung2"),
                           QStringLiteral("Hinweis: Eine Zusatzzahl wurde erst ab der 25. Spielwoche 1956 ermittelt."), 240, 6600, 6000, 255);

    Bezeichnung3 = TwLabel(this, QStringLiteral("Bezeichnung3"), QString::fromUtf8("       Jahr            H\xC3\xA4ufigkeit            "),
                           3960, 120, 3000, 255);
    Liste1 = new ListBox(this);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setGeometry(TwRect(3960, 420, 2900, 5400));
    lblMaximum = TwLabel(this, QStringLiteral("lblMaximum"), QStringLiteral("-"), 3960, 5900, 2900, 255);
    Bezeichnung10 = TwLabel(this, QStringLiteral("Bezeichnung10"), QString::fromUtf8("   Spielwoche     H\xC3\xA4ufigkeit"),
                            7080, 120, 2900, 255);
    Liste2 = new ListBox(this);
    Liste2->setObjectName(QStringLiteral("Liste2"));
    Liste2->setGeometry(TwRect(7080, 420, 2900, 5400));
    lblMax2 = TwLabel(this, QStringLiteral("lblMax2"), QStringLiteral("-"), 7080, 5900, 2900, 255);
    for (ListBox* l : {Liste1, Liste2}) {
        l->setFont(mono);
        l->SetMultiSelect(1);
    }

    Befehl4 = TwKnopf(this, QStringLiteral("Befehl4"), QStringLiteral("Pro Jahr &detailliert"), 3960, 6300, 1800, 375);
    Befehl4->setEnabled(false);
    Befehl5 = TwKnopf(this, QStringLiteral("Befehl5"), QStringLiteral("&ClipBoard"), 5880, 6300, 1000, 375);
    Befehl6 = TwKnopf(this, QStringLiteral("Befehl6"), QStringLiteral("Clip&Board"), 7080, 6300, 1200, 375);
    Befehl3 = TwKnopf(this, QStringLiteral("Befehl3"), QStringLiteral("Info"), 8400, 6300, 600, 375);
    Befehl7 = TwKnopf(this, QStringLiteral("Befehl7"), QStringLiteral("&Info"), 6600, 7100, 1400, 420);
    Befehl2 = TwKnopf(this, QStringLiteral("Befehl2"), QStringLiteral("<< &Zur\u00fcck"), 8400, 7100, 1500, 420);

    connect(Befehl2, &QPushButton::clicked, this, [this] { Befehl2_Click(); });
    connect(Befehl3, &QPushButton::clicked, this, [this] { Befehl3_Click(); });
    connect(Befehl4, &QPushButton::clicked, this, [this] { Befehl4_Click(); });
    connect(Befehl5, &QPushButton::clicked, this, [this] { Befehl5_Click(); });
    connect(Befehl6, &QPushButton::clicked, this, [this] { Befehl6_Click(); });
    connect(Befehl7, &QPushButton::clicked, this, [this] { Befehl7_Click(); });

    auto* h = new TitelHinweise(this);
    h->Setzen(Befehl5, QStringLiteral("Druckt H\u00e4ufigkeit pro Jahr."));
    h->Setzen(Befehl6, QStringLiteral("Druckt H\u00e4ufigkeit pro Spielwoche."));
}

void frmSJAHR::Form_Load()
{
    Zentrieren();
    Bezeichnung11->setText(QU(Serienname(LOTTO1.Spielart)));
    standZeigen();
    Bezeichnung2->setVisible(LOTTO1.Spielart != 2 && LOTTO1.Spielart != 3);
    modus = 1;
    zahl = 0;
}

void frmSJAHR::standZeigen()
{
    Bezeichnung4->setText(QU(JahrWoche(LOTTO1, 1)));
    Bezeichnung16->setText(QU(JahrWoche(LOTTO1, LOTTO1.AnzahlZiehungen)));
    Bezeichnung58->setText(QString::number(LOTTO1.AnzahlZiehungen));
}

void frmSJAHR::Form_Unload(int&) { MenueZeigen(); }

void frmSJAHR::mouseMoveEvent(QMouseEvent* e)
{
    setWindowTitle(QString::fromUtf8("Ziehungsh\xC3\xA4ufigkeit einer Gewinnzahl pro Jahr / pro Spielwoche."));
    Form::mouseMoveEvent(e);
}

void frmSJAHR::zahl_waehlen(int k)
{
    if (k < 1 || k > 49) return;
    Feld->Markieren(k);
    zahl = static_cast<int16_t>(k);
    zaehlen();
    Befehl4->setEnabled(true);
}

void frmSJAHR::optZ_Click(int i)
{
    optZ[static_cast<size_t>(i)]->setChecked(true);
    modus = static_cast<int16_t>(i + 1);
    if (zahl > 0)
        zaehlen();
    else
        MsgBox(QStringLiteral("Bitte zun\u00e4chst eine Gewinnzahl ausw\u00e4hlen."), vbInformation, QString(), this);
}

void frmSJAHR::zaehlen()
{
    setWindowTitle(QStringLiteral("Bitte warten !"));
    Sanduhr s;
    Liste1->Clear();
    Liste2->Clear();
    const Jahresauswertung a = JahreZaehlen(LOTTO1, zahl, modus, LOTTO1.Spielart);
    Bezeichnung8->setText(QString::number(a.gesamt));
    standZeigen();
    Liste1->hide();
    Liste2->hide();
    ListeFuellen(Liste1, a.jahreszeilen);
    ListeFuellen(Liste2, a.wochenzeilen);
    Befehl4->setEnabled(true);
    setWindowTitle(QString::fromUtf8(Ergebnistitel));
    for (int32_t i : a.jahrMarkiert) Liste1->SetSelected(i, true);
    for (int32_t i : a.wocheMarkiert) Liste2->SetSelected(i, true);
    Liste1->setCurrentIndex(QModelIndex());
    Liste2->setCurrentIndex(QModelIndex());
    Liste1->show();
    Liste2->show();
    lblMaximum->setText(QStringLiteral("Maximum: ") + QString::number(a.maxJahr));
    lblMax2->setText(QStringLiteral("Maximum: ") + QString::number(a.maxWoche));
}

void frmSJAHR::Befehl4_Click()
{
    setWindowTitle(QStringLiteral("Bitte warten !"));
    Sanduhr s;
    Liste1->Clear();
    int32_t gesamt = 0;
    ListeFuellen(Liste1, JahreDetail(LOTTO1, zahl, modus, LOTTO1.Spielart, gesamt));
    Bezeichnung8->setText(QString::number(gesamt));
    standZeigen();
    setWindowTitle(QString::fromUtf8(Ergebnistitel));
    Befehl4->setEnabled(false);
}

namespace {
std::vector<std::string> Zeilen(const ListBox* l)
{
    std::vector<std::string> z;
    z.reserve(static_cast<size_t>(l->ListCount()));
    for (int32_t i = 0; i < l->ListCount(); ++i) z.push_back(l->ListS(i));
    return z;
}
}  // namespace

void frmSJAHR::clip1()
{
    if (Liste1->ListCount() == 0) return;
    Sanduhr s;
    ZwischenablageSetzen(QU(Haeufigkeitstabelle(true, zahl, LOTTO1.Spielart, modus, SU(Bezeichnung16->text()),
                                                Zeilen(Liste1), SU(Bezeichnung8->text()))));
}

void frmSJAHR::clip2()
{
    if (Liste2->ListCount() == 0) return;
    Sanduhr s;
    ZwischenablageSetzen(QU(Haeufigkeitstabelle(false, zahl, LOTTO1.Spielart, modus, SU(Bezeichnung16->text()),
                                                Zeilen(Liste2), SU(Bezeichnung8->text()))));
}

void frmSJAHR::Befehl5_Click() { clip1(); }
void frmSJAHR::Befehl6_Click() { clip2(); }

void frmSJAHR::Befehl3_Click()
{
    MsgBox(QStringLiteral("Alle ca. f\u00fcnf Jahre hat das Spieljahr\n53 Spielwochen."), vbInformation,
           QStringLiteral("DEZAZ-IZER"), this);
}

void frmSJAHR::Befehl7_Click()
{
    MsgBox(QStringLiteral("Das Programm ermittelt wie h\u00e4ufig eine bestimmte Gewinnzahl seit 9.10.1955 (im "
                          "Mittwochslotto ab 04.06.1986) pro Jahr und pro Spielwoche gezogen wurde. Das Maximum ist in "
                          "der Liste markiert. In der Detailansicht wird ermittelt an welchen Spielwochen die Zahl in "
                          "jedem Jahr gezogen wurde."),
           vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

void frmSJAHR::Befehl2_Click() { Unload(); }

TESSARIL_FORM(frmSJAHR, "frmSJAHR");
