/*
 * Shows, for each number 1 to 49, the draw in which it last appeared up to a chosen reference
 * draw. cmbZ lists every held draw, and choosing one copies its draw number into Text1. The three
 * mode buttons store ZuletztModus and call ZuletztBerechnen. That method checks Text1, computes
 * LetztesAuftreten, fills the 7×7 grid and both lists, and records the reference in
 * ergebnisBezug_. Befehl4 then shows the same results as weeks since the reference, and Befehl3
 * prints the grid text. ZuletztBerechnen enables both buttons, and choosing another draw in cmbZ
 * disables Befehl4 again.
 */
#include "stats/frequency/frmZuletzt.h"

#include <QMouseEvent>

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Farben.h"
#include "platform/Menue.h"
#include "platform/Steuerelemente.h"
#include "platform/Drucker.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "core/stats/Ausbleiben.h"
#include "core/kit/Format.h"
#include "core/stats/Haeufigkeit.h"
#include "platform/Sanduhr.h"
#include "platform/TitelHinweise.h"
#include "widgets/ListBox.h"

namespace {
// One title serves the window caption, is restored after each computation, and is the base title
// for the hints.
const char* const Titel = "Wann wurden die Zahlen zuletzt gezogen ?";
}

frmZuletzt::frmZuletzt() : Form(QStringLiteral("frmZuletzt"))
{
    setWindowTitle(QString::fromUtf8(Titel));
    setFixedSize(Tw(12600), Tw(7800));
    setMouseTracking(true);
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 9);

    Bezeichnung5 = Beschriftung(this, QStringLiteral("Bezeichnung5"), QString(), TwRect(240, 120, 4000, 300));
    Bezeichnung5->setFont(VBSchrift(QStringLiteral("Arial"), 12, true));
    HintergrundSetzen(Bezeichnung5, FarbeGelb);
    VordergrundSetzen(Bezeichnung5, FarbeRot);
    Bezeichnung2 = Beschriftung(this, QStringLiteral("Bezeichnung2"), QString(), TwRect(240, 480, 7000, 255));

    Rahmen7 = Rahmen(this, QStringLiteral("Rahmen7"), QString(), TwRect(240, 780, 6000, 4800));
    Label1 = Beschriftung(Rahmen7, QStringLiteral("Label1"), QStringLiteral("Gewinnzahlen und ihr letztes Auftreten"), TwRect(120, 60, 5600, 255));
    for (int n = 1; n <= 49; ++n) {
        // Seven numbers per row: 1 gives row 0 column 0, 8 gives row 1 column 0, and 49 gives row
        // 6 column 6. Each value label sits 240 twips below its number label.
        const int r = (n - 1) / 7, c = (n - 1) % 7;
        QLabel* z = Beschriftung(Rahmen7, ArrayName("bezeichnung59", n), QString::number(n), TwRect(180 + c * 820, 380 + r * 620, 780, 240));
        z->setAlignment(Qt::AlignCenter);
        HintergrundSetzen(z, FarbeGruen);
        VordergrundSetzen(z, FarbeGelb);
        // bezeichnung59 is indexed by the number itself, so slot 0 stays empty, while Bezeichnung1
        // is indexed by number minus one.
        bezeichnung59[static_cast<size_t>(n)] = z;
        QLabel* e = Beschriftung(Rahmen7, ArrayName("Bezeichnung1", n - 1), QStringLiteral("0"), TwRect(180 + c * 820, 620 + r * 620, 780, 255));
        e->setAlignment(Qt::AlignCenter);
        e->setFrameShape(QFrame::Box);
        HintergrundSetzen(e, FarbeWeiss);
        Bezeichnung1[static_cast<size_t>(n - 1)] = e;
    }
    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"), QStringLiteral("max"), TwRect(240, 5700, 600, 255));
    HintergrundSetzen(Bezeichnung3, FarbeRot);
    Bezeichnung4 = Beschriftung(this, QStringLiteral("Bezeichnung4"), QStringLiteral("min"), TwRect(960, 5700, 600, 255));
    HintergrundSetzen(Bezeichnung4, FarbeGelb);

    const char* ueberschriften[5] = {"Auswertung:", "Als Liste (sortiert nach Gewinnzahl",
                                     "Als Liste (sortiert letztes Auftreten)", " Z    JJJJ/SW   Datum",
                                     "JJJJ/SW    Datum           Z"};
    const int lx[5] = {240, 6400, 9400, 6400, 9400}, ly[5] = {6000, 480, 480, 780, 780};
    for (int i = 0; i < 5; ++i) {
        Label2[static_cast<size_t>(i)] = Beschriftung(this, ArrayName("Label2", i), QString::fromUtf8(ueberschriften[i]), TwRect(lx[i], ly[i], i == 4 ? 3060 : 3000, 255));
        // Headings 3 and 4 are column heads above the lists and use the lists' fixed-pitch font so
        // that they line up with the rows.
        if (i >= 3) Label2[static_cast<size_t>(i)]->setFont(mono);
    }
    for (int i = 0; i < 2; ++i) {
        auto* l = new ListBox(this);
        l->setObjectName(ArrayName("lstB114", i));
        l->setFont(mono);
        l->setGeometry(TwRect(i == 0 ? 6400 : 9400, 1080, 2900, 4500));
        lstB114[static_cast<size_t>(i)] = l;
    }
    lstB114[0]->setToolTip(QStringLiteral("Sortiert nach Gewinnzahl"));
    lstB114[1]->setToolTip(QStringLiteral("Sortiert, letztes Auftreten"));
    // The second list orders its rows by their text. The first keeps the order in which
    // ZuletztBerechnen adds them.
    lstB114[1]->SetSorted(true);

    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Auswertung"), TwRect(1800, 5700, 5800, 900));
    Umriss(Rahmen7, QStringLiteral("Shape1"), 0, 0, 0);
    Umriss(Rahmen1, QStringLiteral("Shape2"), 0, 0, 0);
    {
        auto* linie = new QFrame(this);
        linie->setObjectName(QStringLiteral("Linie1"));
        linie->setFrameShape(QFrame::HLine);
        linie->setGeometry(TwRect(240, 5640, 7360, 30));
    }
    Befehl5 = Knopf(Rahmen1, QStringLiteral("Befehl5"), QStringLiteral("&ohne Zusatzzahl"), TwRect(120, 300, 1800, 420));
    Befehl6 = Knopf(Rahmen1, QStringLiteral("Befehl6"), QStringLiteral("&mit Zusatzzahl"), TwRect(2000, 300, 1800, 420));
    Befehl7 = Knopf(Rahmen1, QStringLiteral("Befehl7"), QStringLiteral("&nur Zusatzzahl"), TwRect(3880, 300, 1800, 420));
    lbl99 = Beschriftung(this, QStringLiteral("lbl99"), QStringLiteral("Letzte Ziehung:"), TwRect(6400, 5760, 1400, 255));
    cmbZ = Kombi(this, QStringLiteral("cmbZ"), 7800, 5720, 2400, 315);
    Bezeichnung57 = Beschriftung(this, QStringLiteral("Bezeichnung57"), QStringLiteral(" Anzahl der auszuwertenden Ziehungen ->"), TwRect(6400, 6160, 3400, 255));
    Text1 = Textfeld(this, QStringLiteral("Text1"), QStringLiteral("0"), 9800, 6120, 900, 315);
    Text1->setAlignment(Qt::AlignCenter);
    Befehl4 = Knopf(this, QStringLiteral("Befehl4"), QStringLiteral("vor &Wochen"), TwRect(240, 6900, 1600, 420));
    Befehl4->setEnabled(false);
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("&Drucken"), TwRect(2000, 6900, 1600, 420));
    Befehl3->setEnabled(false);
    Befehl8 = Knopf(this, QStringLiteral("Befehl8"), QStringLiteral("Info"), TwRect(3760, 6900, 1600, 420));
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("Mittwoch (A+B) zusammen"), TwRect(5520, 6900, 2600, 420));
    Befehl1->hide();
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("<< &Zurück"), TwRect(10800, 6900, 1600, 420));

    KlicksVerbinden(this, {{Befehl2, &frmZuletzt::Befehl2_Click}, {Befehl3, &frmZuletzt::Befehl3_Click},
                           {Befehl4, &frmZuletzt::Befehl4_Click}, {Befehl5, &frmZuletzt::Befehl5_Click},
                           {Befehl6, &frmZuletzt::Befehl6_Click}, {Befehl7, &frmZuletzt::Befehl7_Click},
                           {Befehl8, &frmZuletzt::Befehl8_Click}});

    auto* h = new TitelHinweise(this);
    h->Grundtitel(QString::fromUtf8(Titel));
    // The hints are attached to Befehl4 and Rahmen1, with the window title as the base text.
    h->Setzen(Befehl4, QStringLiteral("Ausbleibezeitraum in Wochen."));
    h->Setzen(Rahmen1, QString::fromUtf8(Titel));
}

void frmZuletzt::Form_Load()
{
    Zentrieren();
    const auto& h = LOTTO1;
    // The combo gets one entry per held draw, k = 1 to n, each tagged with its draw number.
    const int32_t n = h.GehalteneZiehungen();
    Bezeichnung2->setText(QStringLiteral("Gespeicherte Ziehungen von: ") + Q(h.JahrWoche(1)) + QStringLiteral(" bis: ") +
                          Q(h.JahrWoche(n)) + QStringLiteral(", ") + QString::number(n) + QStringLiteral(" Ziehungen"));
    Bezeichnung5->setText(Q(SeriennameGross(h.Spielart)));
    Text1->setText(QString::number(n));
    QStringList eintraege;
    eintraege.reserve(n);
    for (int32_t k = 1; k <= n; ++k)
        eintraege << Q(h.JahrWoche(k) + " ZNr: " + MitNullen(k, 4));
    cmbZ->addItems(eintraege);
    // After addItems the index is already 0. For n = 1 the setCurrentIndex call below changes
    // nothing and emits no signal, so the explicit call on the last line covers that case and an
    // empty series.
    connect(cmbZ, &QComboBox::currentIndexChanged, this, [this] { cmbZ_Click(); });
    if (n >= 1) cmbZ->setCurrentIndex(n - 1);
    cmbZ_Click();
}

void frmZuletzt::cmbZ_Click()
{
    const QString t = cmbZ->currentText();
    const int p = t.indexOf(QStringLiteral("ZNr:"));
    // From "… ZNr: 0042" the text after "ZNr:" trims to "0042". Text without the tag leaves Text1
    // as it was.
    if (p >= 0) Text1->setText(t.mid(p + 4).trimmed());
    // A new reference makes the shown weeks-since view stale, so it stays off until the next
    // computation.
    Befehl4->setEnabled(false);
}

void frmZuletzt::Befehl5_Click()
{
    ZuletztModus = OhneZZ;
    ZuletztBerechnen();
}
void frmZuletzt::Befehl6_Click()
{
    ZuletztModus = MitZZ;
    ZuletztBerechnen();
}
void frmZuletzt::Befehl7_Click()
{
    ZuletztModus = NurZZ;
    ZuletztBerechnen();
}

void frmZuletzt::ZuletztBerechnen()
{
    LetztesAuftreten.fill(0);
    setWindowTitle(QStringLiteral("Bitte warten !"));
    lstB114[0]->Clear();
    lstB114[1]->Clear();
    Label2[3]->setText(QStringLiteral(" Z    JJJJ/SW   Datum"));
    Label2[4]->setText(QStringLiteral("JJJJ/SW    Datum           Z"));
    Bezeichnung5->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    const int32_t n = LOTTO1.AnzahlZiehungen;
    int32_t w = 0;
    // Text1 must read as a rounded number no larger than AnzahlZiehungen; otherwise both the field
    // and the reference fall back to n. For example, "60" with 50 draws becomes 50.
    if (!GerundeteZahlLesen(S(Text1->text()), w) || w > n) {
        Text1->setText(QString::number(n));
        w = n;
    }
    Sanduhr s;
    // All grid backgrounds are reset before the new colours from ZuletztFarben are applied.
    for (QLabel* l : Bezeichnung1) HintergrundSetzen(l, FarbeFensterHintergrund);
    // Every draw from the first on counts, whatever the reference.
    LetztesAuftreten = ::LetztesAuftreten(LOTTO1, ZuletztModus, w);
    // The reference is kept apart from Text1, so a later edit of the field cannot change what
    // Befehl4 and the printout refer to.
    ergebnisBezug_ = w;
    const ZuletztAnzeige a = ZuletztJahrWoche(LOTTO1, LetztesAuftreten);
    for (size_t i = 0; i < 49; ++i) Bezeichnung1[i]->setText(Q(a.beschriftung[i]));
    ListeFuellen(lstB114[0], a.nachZahl);
    ListeFuellen(lstB114[1], a.sortiert);
    // The colours come from both the raw results and the year/week texts just built.
    const auto farben = ZuletztFarben(LetztesAuftreten, a.beschriftung);
    for (size_t i = 0; i < 49; ++i) HintergrundSetzen(Bezeichnung1[i], farben[i]);
    Befehl4->setEnabled(true);
    setWindowTitle(QString::fromUtf8(Titel));
    Befehl3->setEnabled(true);
}

void frmZuletzt::Befehl4_Click()
{
    lstB114[0]->Clear();
    lstB114[1]->Clear();
    // The weeks are counted against the reference draw of the results on show.
    const int32_t w = ergebnisBezug_;
    // The list headings switch to week columns to match the rows of ZuletztWochen.
    Label2[3]->setText(QStringLiteral(" Z      Wo     Datum"));
    Label2[4]->setText(QStringLiteral("   W   Datum            Z"));
    const ZuletztAnzeige a = ZuletztWochen(LOTTO1, LetztesAuftreten, w);
    for (size_t i = 0; i < 49; ++i) Bezeichnung1[i]->setText(Q(a.beschriftung[i]));
    ListeFuellen(lstB114[0], a.nachZahl);
    ListeFuellen(lstB114[1], a.sortiert);
    // The weeks view is already on show, so the button stays off until ZuletztBerechnen enables it
    // again.
    Befehl4->setEnabled(false);
    Befehl3->setEnabled(true);
}

// The left and right margins are 8 and 50; the line count of 53 is not used by ZuletztDrucken.
void frmZuletzt::Befehl3_Click() { ZuletztDrucken(8, 50, 53); }

void frmZuletzt::ZuletztDrucken(int16_t links, int16_t rechts, int16_t zeilen)
{
    (void)zeilen;  // 49 number lines always fit on the one page
    std::array<std::string, 49> beschriftung;
    // The printout takes the grid text as shown, so after Befehl4 it prints weeks since the
    // reference, otherwise year and week.
    for (size_t i = 0; i < 49; ++i) beschriftung[i] = S(Bezeichnung1[i]->text());
    // The heading names the reference draw of the results printed.
    const auto z = ZuletztDruckzeilen(LOTTO1, LOTTO1.Spielart, ZuletztModus, ergebnisBezug_, beschriftung);
    ZeilenDrucken(this, QStringLiteral("Wann zuletzt gezogen"), links, rechts, z);
}

void frmZuletzt::Befehl8_Click()
{
    MsgBox(QStringLiteral("\n\rMit dem Auswahlfeld \"Letzte Ziehung\" kann auch eine frühere Ziehung aus der "
                          "Vergangenheit ausgewählt werden.\n\rDann wird für diese Ziehung ermittelt, wann die "
                          "Gewinnzahlen bis zum Zeitpunkt dieser Ziehung zuletzt gezogen wurden."),
           vbInformation, QStringLiteral("Dezaz-Izer"), this);
}

// Unload leads to Form_Unload, which shows the menu again.
void frmZuletzt::Befehl2_Click() { Unload(); }

void frmZuletzt::Form_Unload(int&)
{
    MenueZeigenOhneVorschlag();
}

TESSARIL_FORM(frmZuletzt, "frmZuletzt");
