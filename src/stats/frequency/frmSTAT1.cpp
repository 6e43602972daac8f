/*
 * Counts how often each of the 49 winning numbers was drawn over a range of the loaded series. The
 * counts appear in a seven-by-seven grid with the extremes coloured, and the same counts and bar
 * heights go to the chart window. The range runs either from one year to another or from draw 1 to
 * a chosen draw, and is carried by the hidden boxes Text1, Text2 and Text3, which the combo boxes
 * fill. The mode buttons set the Zusatzzahl mode here and on LOTTO1 and run auswertung; for the
 * Wednesday series, Befehl8 counts both Wednesday series together.
 */
#include "stats/frequency/frmSTAT1.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/draws/Ziehungen.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/kit/Programm.h"
#include "platform/Menue.h"
#include "platform/Steuerelemente.h"
#include "platform/Drucker.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "core/kit/Format.h"
#include "stats/frequency/frmGraph.h"
#include "platform/Sanduhr.h"
#include "platform/TitelHinweise.h"

namespace {
const char* const Fenstertitel = "Häufigkeitsverteilung der einzelnen Gewinnzahlen";
const char* const Ergebnistitel = "Häufigkeitsverteilung der einzelnen Zahlen";

}  // namespace

// Looks up the chart and registers this window as its source on every call, so the chart reaches
// the window that last counted. The chart drops that source once this window is destroyed.
frmGraph* frmSTAT1::Graph()
{
    frmGraph* g = Forms::Get<frmGraph>("frmGraph");
    g->QuelleSetzen(this);
    return g;
}

frmSTAT1::frmSTAT1() : Form(QStringLiteral("frmSTAT1"))
{
    setWindowTitle(QString::fromUtf8(Fenstertitel));
    setFixedSize(Tw(9300), Tw(7700));
    setMouseTracking(true);

    Bezeichnung7 = Beschriftung(this, QStringLiteral("Bezeichnung7"), QString(), TwRect(240, 120, 4000, 300));
    Bezeichnung7->setFont(VBSchrift(QStringLiteral("Arial"), 12, true));
    VordergrundSetzen(Bezeichnung7, FarbeRot);
    Bezeichnung6 = Beschriftung(this, QStringLiteral("Bezeichnung6"), QString(), TwRect(240, 480, 8800, 255));

    Rahmen7 = Rahmen(this, QStringLiteral("Rahmen7"), QString(), TwRect(240, 780, 5900, 4650));
    Label1 = Beschriftung(Rahmen7, QStringLiteral("Label1"), QString::fromUtf8("Gewinnzahlen und ihre Ziehungshäufigkeit"), TwRect(120, 60, 5600, 255));
    // Seven numbers per row: number n sits in row (n - 1) / 7 and column (n - 1) % 7. For example,
    // 10 is in row 1, column 2, at x = 240 + 2·800 = 1840 and y = 360 + 585 = 945. Its count label
    // lies 225 twips below it.
    for (int n = 1; n <= 49; ++n) {
        const int r = (n - 1) / 7, c = (n - 1) % 7;
        QLabel* z = Beschriftung(Rahmen7, ArrayName("bezeichnung59", n), n == 1 ? QStringLiteral(" 1") : QString::number(n), TwRect(240 + c * 800, 360 + r * 585, 760, 225));
        z->setAlignment(Qt::AlignCenter);
        HintergrundSetzen(z, FarbeGruen);
        VordergrundSetzen(z, FarbeGelb);
        // The number labels are stored under n (1 to 49), while the count labels below are stored
        // under n - 1 (0 to 48), the same index the count arrays use.
        bezeichnung59[static_cast<size_t>(n)] = z;
        QLabel* a = Beschriftung(Rahmen7, ArrayName("bezeichnung114", n - 1), QStringLiteral("0"), TwRect(240 + c * 800, 360 + 225 + r * 585, 740, 255));
        a->setAlignment(Qt::AlignCenter);
        a->setFrameShape(QFrame::Box);
        HintergrundSetzen(a, FarbeFensterHintergrund);
        bezeichnung114[static_cast<size_t>(n - 1)] = a;
    }

    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"), QStringLiteral("max"), TwRect(240, 5520, 600, 255));
    HintergrundSetzen(Bezeichnung3, FarbeRot);
    Bezeichnung4 = Beschriftung(this, QStringLiteral("Bezeichnung4"), QStringLiteral("min"), TwRect(960, 5520, 600, 255));
    HintergrundSetzen(Bezeichnung4, FarbeCyan);
    Bezeichnung57 = Beschriftung(this, QStringLiteral("Bezeichnung57"), QStringLiteral(" Anzahl der ausgewerteten Ziehungen ->"), TwRect(1800, 5520, 3200, 255));
    Bezeichnung58 = Beschriftung(this, QStringLiteral("Bezeichnung58"), QStringLiteral("0"), TwRect(5040, 5520, 900, 255));

    Rahmen8 = Rahmen(this, QStringLiteral("Rahmen8"), QString(), TwRect(6360, 780, 2700, 2000));
    Label4 = Beschriftung(Rahmen8, QStringLiteral("Label4"), QStringLiteral("Auswertung starten"), TwRect(120, 60, 2400, 255));
    Befehl2 = Knopf(Rahmen8, QStringLiteral("Befehl2"), QStringLiteral("&ohne ZZ"), TwRect(240, 400, 2200, 420));
    Befehl3 = Knopf(Rahmen8, QStringLiteral("Befehl3"), QStringLiteral("&mit ZZ"), TwRect(240, 900, 2200, 420));
    Befehl4 = Knopf(Rahmen8, QStringLiteral("Befehl4"), QStringLiteral("&nur ZZ"), TwRect(240, 1400, 2200, 420));

    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QString(), TwRect(6360, 2880, 2700, 1500));
    Label2 = Beschriftung(Rahmen1, QStringLiteral("Label2"), QString::fromUtf8("Auswertebereich wählen"), TwRect(120, 60, 2400, 255));
    Bezeichnung1 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung1"), QStringLiteral("Von:"), TwRect(120, 420, 600, 255));
    cmbVon = Kombi(Rahmen1, QStringLiteral("cmbVon"), 780, 380, 1200, 315);
    Bezeichnung2 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung2"), QStringLiteral("Bis:"), TwRect(120, 900, 600, 255));
    cmbBis = Kombi(Rahmen1, QStringLiteral("cmbBis"), 780, 860, 1200, 315);
    Befehl9 = Knopf(Rahmen1, QStringLiteral("Befehl9"), QStringLiteral("Z"), TwRect(2160, 380, 360, 315));
    Befehl7 = Knopf(Rahmen1, QStringLiteral("Befehl7"), QStringLiteral("i"), TwRect(2160, 860, 360, 315));
    Befehl7->hide();

    Rahmen2 = Rahmen(this, QStringLiteral("Rahmen2"), QString(), TwRect(6360, 4480, 2700, 1500));
    Umriss(Rahmen7, QStringLiteral("Shape1"), 0, 0, 0);
    Umriss(Rahmen8, QStringLiteral("Shape2"), 0, 0, 0);
    Umriss(Rahmen1, QStringLiteral("Shape3"), 0, 0, 0);
    Umriss(Rahmen2, QStringLiteral("Shape4"), 0, 0, 0);
    Label3 = Beschriftung(Rahmen2, QStringLiteral("Label3"), QStringLiteral("Auswertebereich von"), TwRect(120, 60, 2400, 255));
    Bezeichnung8 = Beschriftung(Rahmen2, QStringLiteral("Bezeichnung8"), QStringLiteral(" 1. Ziehung bis Ziehung:"), TwRect(120, 420, 2400, 255));
    cmbT3 = Kombi(Rahmen2, QStringLiteral("cmbT3"), 240, 800, 1400, 315);
    Befehl10 = Knopf(Rahmen2, QStringLiteral("Befehl10"), QStringLiteral("J"), TwRect(2160, 800, 360, 315));
    // The draw-range frame starts hidden; Befehl9 swaps it in for the year frame and Befehl10
    // swaps it back.
    Rahmen2->hide();

    Text1 = Textfeld(this, QStringLiteral("Text1"), QStringLiteral("von"), 0, 0, 600, 285);
    Text2 = Textfeld(this, QStringLiteral("Text2"), QStringLiteral("bis"), 0, 0, 600, 285);
    Text3 = Textfeld(this, QStringLiteral("Text3"), QStringLiteral("1"), 0, 0, 600, 285);
    // The range is always read from these hidden boxes, never from the combo boxes. The combos
    // copy their choice in (see Form_Load), and Befehl9 writes the year boxes directly.
    for (auto* t : {Text1, Text2, Text3}) t->hide();

    Befehl8 = Knopf(this, QStringLiteral("Befehl8"), QStringLiteral("Mittwoch A+B zusammen (ohne ZZ)"), TwRect(240, 5900, 3600, 375));
    // Only auswertung shows this button, and only for a Wednesday series.
    Befehl8->hide();
    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("&Graphik"), TwRect(240, 6900, 1400, 420));
    // The chart button appears only after a count has filled the chart.
    Befehl5->hide();
    Befehl6 = Knopf(this, QStringLiteral("Befehl6"), QStringLiteral("&Drucken"), TwRect(1800, 6900, 1400, 420));
    // Printing needs a finished count to read from the grid.
    Befehl6->setEnabled(false);
    Befehl11 = Knopf(this, QStringLiteral("Befehl11"), QStringLiteral("&Info"), TwRect(3360, 6900, 1400, 420));
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&<<"), TwRect(7680, 6900, 1400, 420));

    KlicksVerbinden(this, {{Befehl1, &frmSTAT1::Befehl1_Click}, {Befehl2, &frmSTAT1::Befehl2_Click},
                           {Befehl3, &frmSTAT1::Befehl3_Click}, {Befehl4, &frmSTAT1::Befehl4_Click},
                           {Befehl5, &frmSTAT1::Befehl5_Click}, {Befehl6, &frmSTAT1::Befehl6_Click},
                           {Befehl8, &frmSTAT1::Befehl8_Click}, {Befehl9, &frmSTAT1::Befehl9_Click},
                           {Befehl10, &frmSTAT1::Befehl10_Click}, {Befehl11, &frmSTAT1::Befehl11_Click}});

    auto* h = new TitelHinweise(this);
    h->Grundtitel(QString::fromUtf8(Fenstertitel));
    h->Setzen(Befehl1, QStringLiteral("<- zurück"));
    h->Setzen(Befehl2, QStringLiteral("Häufigkeitsverteilung ohne Zusatzzahl."));
    h->Setzen(Befehl3, QStringLiteral("Häufigkeitsverteilung mit Zusatzzahl."));
    h->Setzen(Befehl4, QStringLiteral("Häufigkeitsverteilung nur Zusatzzahl."));
    h->Setzen(Befehl5, QStringLiteral("Zeigt die Häufigkeitsverteilung in einer Graphik an."));
    h->Setzen(Befehl7, QStringLiteral("Info"));
    h->Setzen(Befehl9, QStringLiteral("Ermöglicht die Auswertung bis zu einer bestimmten Ziehung."));
    h->Setzen(Befehl10, QStringLiteral("Zurück zur Auswertemöglichkeit \"von Jahr / bis Jahr.\""));
    h->Setzen(Rahmen1, QString::fromUtf8(Fenstertitel));
    h->Setzen(Rahmen2, QString::fromUtf8(Fenstertitel));
}

void frmSTAT1::Form_Load()
{
    Zentrieren();
    const auto& h = LOTTO1;
    const int32_t n = h.GehalteneZiehungen();
    // With no draws loaded, the range lists stay empty and the boxes keep their placeholder texts.
    if (n >= 1) {
        const int32_t erstes = h.Spieljahr[1], letztes = h.Spieljahr[static_cast<size_t>(n)];
        Text1->setText(Q(MitNullen(erstes, 4)));
        Text2->setText(Q(MitNullen(letztes, 4)));
        // One entry per year from the first to the last held draw: first year y0 and last year y1
        // give y1 − y0 + 1 entries. Von starts at the first entry and Bis at the last.
        for (int32_t y = erstes; y <= letztes; ++y) {
            cmbVon->addItem(Q(MitNullen(y, 4)));
            cmbBis->addItem(Q(MitNullen(y, 4)));
        }
        cmbVon->setCurrentIndex(0);
        cmbBis->setCurrentIndex(cmbBis->count() - 1);
        QStringList eintraege;
        eintraege.reserve(n);
        // Draw numbers 1 to n are padded to four places; index n - 1 preselects the latest draw,
        // and Text3 gets it unpadded.
        for (int32_t i = 1; i <= n; ++i) eintraege << Q(Rechtsbuendig(i, 4));
        cmbT3->addItems(eintraege);
        cmbT3->setCurrentIndex(n - 1);
        Text3->setText(QString::number(n));
        Bezeichnung6->setText(QStringLiteral("Gespeicherte Ziehungen: ") + Q(h.JahrWoche(1)) + QStringLiteral(" bis: ") +
                              Q(h.JahrWoche(n)) + QStringLiteral("    Anzahl der Ziehungen: ") + QString::number(n));
    }
    seriennameZeigen();
    // Choices copy their text into the range boxes (connected after the lists are built).
    connect(cmbVon, &QComboBox::currentIndexChanged, this, [this] { Text1->setText(cmbVon->currentText()); });
    connect(cmbBis, &QComboBox::currentIndexChanged, this, [this] { Text2->setText(cmbBis->currentText()); });
    // Trimming removes the padding that Rechtsbuendig added, so Text3 holds a plain number.
    connect(cmbT3, &QComboBox::currentIndexChanged, this, [this] { Text3->setText(cmbT3->currentText().trimmed()); });
}

void frmSTAT1::seriennameZeigen()
{
    Bezeichnung7->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    // Only hides the button; showing it for a Wednesday series is left to auswertung.
    if (!IstMittwoch(LOTTO1.Spielart)) Befehl8->hide();
}

void frmSTAT1::Form_Activate() { seriennameZeigen(); }

void frmSTAT1::Form_Unload(int&)
{
    // The chart closes with this window, since it draws this window's counts.
    Forms::Unload("frmGraph");
    MenueZeigenOhneVorschlag();
}

void frmSTAT1::Befehl1_Click() { Unload(); }

void frmSTAT1::Befehl2_Click()
{
    // The mode is stored here for printing and for the chart, and on LOTTO1 as well.
    modus = OhneZZ;
    LOTTO1.ZZModus = modus;
    auswertung();
}
void frmSTAT1::Befehl3_Click()
{
    modus = MitZZ;
    LOTTO1.ZZModus = modus;
    auswertung();
}
void frmSTAT1::Befehl4_Click()
{
    modus = NurZZ;
    LOTTO1.ZZModus = modus;
    auswertung();
}

void frmSTAT1::labelsZuruecksetzen()
{
    for (QLabel* l : bezeichnung114) {
        l->setText(QStringLiteral("0"));
        HintergrundSetzen(l, FarbeFensterHintergrund);
        l->setAlignment(Qt::AlignCenter);
    }
    Graph()->AnzahlenSetzen({});
}

void frmSTAT1::auswertung()
{
    setWindowTitle(QStringLiteral("Bitte warten !"));
    // A normal count clears the A+B flag that printing reads, and gives the chart back the mode
    // buttons that Befehl8 hides.
    mittwochAB = 0;
    frmGraph* g = Graph();
    for (QPushButton* b : {g->Befehl5, g->Befehl6, g->Befehl7}) b->show();
    // Both year boxes must hold exactly four characters, even when the draw range is active; for
    // example, "955" is refused.
    if (Text1->text().size() != 4 || Text2->text().size() != 4) {
        MsgBox(QStringLiteral("Jahreszahlen 4-stellig eingeben !"), vbInformation, QStringLiteral("Lotto-Nachricht"), this);
        setWindowTitle(QString::fromUtf8(Ergebnistitel));
        return;
    }
    const Spielart sa = LOTTO1.Spielart;
    if (IstMittwoch(sa)) {
        Bezeichnung7->setText(Q(SeriennameGross(sa)));
        Befehl8->show();
    } else {
        Befehl8->hide();
    }
    letzteZiehung = 0;
    labelsZuruecksetzen();
    // Unreadable text counts as 0. If bis equals von, exactly one year is counted.
    const int32_t von = Feldzahl(S(Text1->text())).value_or(0), bis = Feldzahl(S(Text2->text())).value_or(0);
    if (bis < von) {
        MsgBox(QStringLiteral("\"Bis\" muss grösser \"Von\" sein!"), vbOKOnly, QString(), this);
        setWindowTitle(QString::fromUtf8(Ergebnistitel));
        return;
    }
    Sanduhr s;
    const int32_t n = LOTTO1.AnzahlZiehungen;
    int32_t e = n;
    // Counting ends at the last loaded draw unless the draw range is active. A chosen draw above
    // that is cut down and written back; for example, 9999 with 3000 draws becomes 3000.
    if (ZahlenbereichAktiv()) {
        e = Feldzahl(S(Text3->text().trimmed())).value_or(0);
        if (e > n) {
            e = n;
            Text3->setText(QString::number(n));
        }
    }
    const Haeufigkeitszaehlung z = Haeufigkeit(LOTTO1, modus, von, bis, e);
    // druckJahr_ and druckWoche_ record the end of the range, which the printed heading names.
    letzteZiehung = static_cast<int16_t>(z.letzteZiehung);
    druckJahr_ = Feldzahl(S(Text2->text())).value_or(0);
    druckWoche_ = LOTTO1.Woche(z.letzteZiehung);
    // 3460 is the scale handed to BalkenOben for a single series; the A+B count passes 3500
    // instead.
    ergebnisZeigen(z, 3460.0);
    g->Bezeichnung14->setText(Q(Diagrammtitel(sa, modus, ZahlenbereichAktiv(), S(Text1->text()), S(Text2->text()),
                                               S(Text3->text()), z.ziehungen)));
    g->Bezeichnung14->adjustSize();
    setWindowTitle(QString::fromUtf8(Ergebnistitel));
    Befehl6->setEnabled(true);
    Befehl5->show();
}

void frmSTAT1::ergebnisZeigen(const Haeufigkeitszaehlung& z, double skala)
{
    for (size_t i = 0; i < 49; ++i) bezeichnung114[i]->setText(QString::number(z.anzahl[i]));
    // Extremwertmarkierung gives a colour for each number and the largest and smallest counts with
    // their numbers; the colours go straight onto the count labels.
    const Extremwerte e = Extremwertmarkierung(z.anzahl);
    for (size_t i = 0; i < 49; ++i) HintergrundSetzen(bezeichnung114[i], e.farbe[i]);
    frmGraph* g = Graph();
    // The chart receives the counts before its bars, so it holds the same counts the bars are
    // built from.
    g->AnzahlenSetzen(z.anzahl);
    g->Bezeichnung12->setText(QString::number(e.maxZahl));
    g->Bezeichnung2->setText(QString::number(e.max));
    // Each bar top comes from BalkenOben using the count, the maximum and the scale, measured
    // against the chart's 3890-twip base line.
    for (int i = 0; i < 49; ++i) g->BalkenSetzen(i, BalkenOben(z.anzahl[static_cast<size_t>(i)], e.max, skala));
    g->Bezeichnung13->setText(QString::number(e.minZahl));
    g->Bezeichnung4->setText(QString::number(e.min));
    Bezeichnung58->setText(QString::number(z.ziehungen));
}

void frmSTAT1::Befehl5_Click()
{
    SoundSpielen(1);
    Weiterlaufen();
    Forms::Show("frmGraph");
    // Hidden once the chart is shown; the next count shows the button again.
    Befehl5->hide();
}

void frmSTAT1::Befehl9_Click()
{
    // The draw-range frame takes the year frame's place. The year boxes are reset to the series'
    // first and last year, so the count spans every year up to the chosen draw.
    Rahmen2->move(Rahmen2->x(), Rahmen1->y());
    Rahmen2->show();
    Rahmen1->hide();
    Befehl5->hide();
    const int32_t n = LOTTO1.AnzahlZiehungen;
    if (n >= 1) {
        Text1->setText(Q(MitNullen(LOTTO1.Jahr(1), 4)));
        Text2->setText(Q(MitNullen(LOTTO1.Jahr(n), 4)));
    }
}

void frmSTAT1::Befehl10_Click()
{
    // Back to the year range; the chart button waits for a new count.
    Befehl5->hide();
    Rahmen2->hide();
    Rahmen1->show();
}

void frmSTAT1::Befehl11_Click()
{
    MsgBox(QStringLiteral("Bei ausgewählter Spielart Mittwochslotto wird die zusätzliche "
                          "Befehlsschaltfläche Mittwochslotto (A+B) sichtbar. Mit dieser Befehlsschaltfläche "
                          "werden zusätzlich die Ziehungen der Ziehung B ausgewertet. Die Ziehung B wurde im "
                          "Mittwochslotto bis 29.11.2000 ausgespielt. Ausgewertet wird dabei ohne Zusatzzahl."),
           vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

void frmSTAT1::Befehl8_Click()
{
    const Spielart sa = LOTTO1.Spielart;
    // Only the Wednesday series have a second series to add.
    if (!IstMittwoch(sa)) return;
    mittwochAB = 1;
    frmGraph* g = Graph();
    // The chart's mode buttons are hidden because this count is made without Zusatzzahl only;
    // auswertung shows them again.
    for (QPushButton* b : {g->Befehl5, g->Befehl6, g->Befehl7}) b->hide();
    setWindowTitle(QStringLiteral("Bitte warten !"));
    Sanduhr s;
    modus = OhneZZ;
    letzteZiehung = 0;
    labelsZuruecksetzen();
    const int32_t von = Feldzahl(S(Text1->text())).value_or(0), bis = Feldzahl(S(Text2->text())).value_or(0);
    // Caps the chosen end draw at the size of the series it is applied to. Each series is checked
    // against its own count, and a capped value is written back into Text3.
    auto letzte = [this](int32_t n) {
        if (!ZahlenbereichAktiv()) return n;
        int32_t e = Feldzahl(S(Text3->text().trimmed())).value_or(0);
        if (e > n) {
            e = n;
            Text3->setText(QString::number(n));
        }
        return e;
    };
    Haeufigkeitszaehlung z;
    // Both calls add into the same z: LOTTO1 first, then the other series.
    HaeufigkeitZaehlen(LOTTO1, OhneZZ, von, bis, letzte(LOTTO1.AnzahlZiehungen), z);
    // The other Wednesday series is read for the count only.
    DrawHistory andere;
    // The other series is B when A is loaded, and A otherwise.
    ZiehungenLesen(ProgrammOrdner(), sa == Spielart::MittwochA ? Spielart::MittwochB : Spielart::MittwochA, andere);
    HaeufigkeitZaehlen(andere, OhneZZ, von, bis, letzte(andere.AnzahlZiehungen), z);
    letzteZiehung = static_cast<int16_t>(z.letzteZiehung);
    // The heading names the latest draw counted in either series.
    druckJahr_ = z.letztesJahr;
    druckWoche_ = z.letzteWoche;
    ergebnisZeigen(z, 3500.0);
    g->Bezeichnung14->setText(Q(DiagrammtitelAB(ZahlenbereichAktiv(), S(Text1->text()), S(Text2->text()),
                                                 S(Text3->text()), z.ziehungen)));
    g->Bezeichnung14->adjustSize();
    setWindowTitle(QString::fromUtf8(Ergebnistitel));
    Bezeichnung7->setText(QStringLiteral("MITTWOCHSLOTTO (A+B)"));
    Befehl5->show();
    Befehl6->setEnabled(true);
    // LOTTO1 is left in OhneZZ, the mode this count used.
    LOTTO1.ZZModus = OhneZZ;
    // The window goes on with Wednesday A.
    if (sa != Spielart::MittwochA) MenueSerieWaehlen(Spielart::MittwochA);
}

// For the chart. With the draw range active, returns true when the chosen end draw is n. Otherwise
// returns true when n is a real draw and the Bis year equals the year of draw n.
bool frmSTAT1::ZaehltBis(int32_t n) const
{
    if (ZahlenbereichAktiv()) return Feldzahl(S(Text3->text().trimmed())).value_or(0) == n;
    return n >= 1 && Feldzahl(S(Text2->text().trimmed())).value_or(0) == LOTTO1.Jahr(n);
}

void frmSTAT1::ModusZaehlen(ZusatzzahlModus modus)
{
    // Runs the same handler as the matching button; any mode other than MitZZ or NurZZ counts
    // without Zusatzzahl.
    if (modus == MitZZ) Befehl3_Click();
    else if (modus == NurZZ) Befehl4_Click();
    else Befehl2_Click();
}

void frmSTAT1::Befehl6_Click() { drucken(8, 50, 53); }

void frmSTAT1::drucken(int16_t links, int16_t rechts, int16_t zeilen)
{
    (void)zeilen;  // 53 lines always fit on the one page
    HaeufigkeitDruck d;
    d.spielart = LOTTO1.Spielart;
    d.modus = modus;
    d.mittwochAB = mittwochAB == 1;
    // A visible year frame means the year range was the one counted.
    d.jahresbereich = !Rahmen1->isHidden();
    d.text1 = S(Text1->text());
    d.text2 = S(Text2->text());
    d.text3 = S(Text3->text());
    // After an A+B count, the heading takes the latest year counted in either series, falling back
    // to the Bis text when no year was recorded.
    d.jahrBis = mittwochAB == 1 && druckJahr_ > 0 ? std::to_string(druckJahr_) : d.text2;
    d.endWoche = druckWoche_;
    d.gezaehlt = S(Bezeichnung58->text());
    // The counts are taken from the labels, so the printout matches the grid as shown.
    for (size_t i = 0; i < 49; ++i) d.anzahl[i] = S(bezeichnung114[i]->text());

    ZeilenDrucken(this, QStringLiteral("Haeufigkeitsverteilung"), links, rechts, HaeufigkeitDruckzeilen(d));
}

TESSARIL_FORM(frmSTAT1, "frmSTAT1");
