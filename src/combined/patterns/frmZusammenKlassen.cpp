/*
 * Implements one class-count window for all four kinds, with the kind chosen by the subclass
 * constructor. ArtVon supplies each kind's captions and option texts, and the constructor builds
 * either an Info panel or, for primes, a show-primes button with its pause timer. An option click
 * or a series change clicks the hidden Befehl1. Befehl1 counts the loaded draws with
 * KlassenZaehlen, lists the matching draws in List1 and the class table in Liste3. The Tippfeld
 * owns List1, Timer1 and cmdAuto, and this window only repositions and restyles them.
 */
#include "combined/patterns/frmZusammenKlassen.h"

#include <QApplication>
#include <QCursor>

#include "core/kit/Farben.h"
#include "platform/Knopfklick.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

namespace {
// One table per kind of class; the seven option texts run from "all six in the set" to "none",
// matching result index 0..6.
struct Fensterart {
    const char* titel;
    const char* suche;       // caption of Rahmen2
    const char* ueberschrift;  // Bezeichnung1 as designed
    const char* hinweisAuto;
    std::array<const char*, 7> optionen;
    // A null info makes the constructor build the prime button and primPause instead of the Info
    // panel.
    const char* info;        // nullptr: no info panel
};

// Hands out references to function-local statics, so callers may keep the texts for the window's
// whole life.
const Fensterart& ArtVon(Klassenart a)
{
    static const Fensterart hochTief{
        "Tief/Hoch   [7*7 Tippfeld]", "Suche nach:", " Zahlen tief/hoch", "Automatische Anzeige ein/aus",
        {"Alle Zahlen tief  6:0", "Fünf Zahlen tief  5:1", "Vier Zahlen tief  4:2", "Drei Zahlen tief  3:3",
         "Zwei Zahlen tief  2:4", "Eine Zahl   tief  1:5", "Keine Zahl  tief  0:6"},
        "Das Programm durchsucht jede Ziehung und ermittelt wieviele Gewinnzahlen sich im tiefen Bereich (1-24) "
        "oder im hohen Bereich (25-49) des 7*7 Tippscheinfeldes befinden.\n\rEs wird das Verhältnis\n\r"
        "\"Anzahl tiefer Bereich\" : \"Anzahl hoher Bereich\" ermittelt."};
    static const Fensterart prim{
        "Anzahl der Primzahlen pro Ziehung", "Suche nach Ziehungen mit:", " Anzahl der Ziehungen",
        "Automatische Anzeige  im Tippfeld ein/aus",
        {"Sechs Primzahlen ", "Fünf Primzahlen", "Vier Primzahlen", "Drei Primzahlen", "Zwei Primzahlen",
         "Einer Primzahl", "Keiner Primzahl"},
        nullptr};
    static const Fensterart gu{
        "Gerade - Ungerade", "Suche nach:", "Gewinnzahlen gerade : ungerade", "Automatische Anzeige im Tippfeld  ein/aus",
        {"Alle Zahlen gerade 6:0", "Fünf Zahlen gerade 5:1", "Vier Zahlen gerade 4:2", "Drei Zahlen geraded 3:3",
         "Zwei Zahlen gerade 2:4", "Eine Zahl gerade   1:5", "Keine Zahl gerade  0:6"},
        "Dieser Programmteil sucht Ziehungen mit einem gewünschten Verhältnis gerader Gewinnzahlen zu ungeraden "
        "Gewinnzahlen und listet diese Ziehungen auf."};
    static const Fensterart rand{
        "Randzahlen im  [7*7 Tippfeld]", "Suche nach:", " Zahlen am Rand", "Automatische Anzeige im Tippfeld  ein/aus",
        {"Alle Zahlen am Rand 6:0", "Fünf Zahlen am Rand 5:1", "Vier Zahlen am Rand 4:2", "Drei Zahlen am Rand 3:3",
         "Zwei Zahlen am Rand 2:4", "Eine Zahl am Rand   1:5", "Keine Zahl am Rand  0:6"},
        "Das Programm sucht Ziehungen, bei denen sich die gezogenen Gewinnzahlen am Rand des 7*7 Tippscheinfeldes "
        "befinden.          \n\rEs wird das Verhältnis\n\r\"Anzahl der Gewinnzahlen am Rand\" : "
        "\"Anzahl der Gewinnzahlen im Inneren\" ermittelt."};
    switch (a) {
    case Klassenart::HochTief: return hochTief;
    case Klassenart::Prim: return prim;
    case Klassenart::GeradeUngerade: return gu;
    case Klassenart::Rand: return rand;
    }
    // Reached only for a value outside the enumeration; falls back to the low/high table.
    return hochTief;
}

constexpr int PrimzahlenAufFeld[15] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
}  // namespace

frmZusammenKlassen::frmZusammenKlassen(const QString& name, Klassenart art) : Form(name), art_(art)
{
    const Fensterart& a = ArtVon(art);
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 8.25);
    setWindowTitle(QString::fromUtf8(a.titel));
    setFixedSize(Tw(12500), Tw(7250));
    HintergrundSetzen(this, FarbeSchwarz);
    FarbeSetzen(this, {QPalette::WindowText}, FarbeWeiss);

    Rahmen2 = Rahmen(this, QStringLiteral("Rahmen2"), QString::fromUtf8(a.suche), TwRect(120, 180, 3135, 4900));
    HintergrundSetzen(Rahmen2, FarbeTiefgruen);
    FarbeSetzen(Rahmen2, {QPalette::WindowText}, FarbeDunkelgelb);
    for (int k = 0; k < 7; ++k) {
        auto* o = new QRadioButton(QString::fromUtf8(a.optionen[static_cast<size_t>(k)]), Rahmen2);
        o->setObjectName(ArrayName("option1", k));
        // Stacks the seven options 640 twips apart inside Rahmen2.
        o->setGeometry(TwRect(120, 360 + k * 640, 2900, 375));
        o->setFont(mono);
        FlaecheSetzen(o, {QPalette::Window, QPalette::Button}, FarbeTiefgruen);  // the face of the option too
        FarbeSetzen(o, {QPalette::WindowText}, FarbeDunkelgelb);
        option1[static_cast<size_t>(k)] = o;
        // Each button passes its own index k, which is also the result index of the class it
        // stands for.
        connect(o, &QRadioButton::clicked, this, [this, k] { option1_Click(k); });
    }

    serien = new Spielartenwahl(this);
    frmArt = serien->RahmenAnlegen(this, TwRect(120, 5220, 4695, 1935));
    connect(serien, &Spielartenwahl::Click, this, &frmZusammenKlassen::chkArt_Click);

    frame3 = Rahmen(this, QStringLiteral("frame3"), QStringLiteral("Anzeige der Ziehung"), TwRect(3800, 180, 2415, 2475));
    HintergrundSetzen(frame3, FarbeGelb);
    FarbeSetzen(frame3, {QPalette::WindowText}, FarbeSchwarz);
    TippfeldWerte w;
    w.links = 120;
    w.oben = 240;
    w.breite = w.hoehe = 285;
    w.groesse = 8.25;
    w.abstand = 25;
    w.listeSortiert = true;
    w.listenHintergrund = FarbeZartgelb;
    w.hinweisAuto = QString::fromUtf8(a.hinweisAuto);
    w.fehlerWeiter = false;
    // The field builds List1, Timer1 and cmdAuto itself; the members below only alias them.
    Feld = new Tippfeld(frame3, this, w, this);
    List1 = Feld->List1;
    Timer1 = Feld->Timer1;
    cmdAuto = Feld->cmdAuto;
    List1->setFont(mono);
    List1->SetForeColor(FarbeSchwarz);
    // Moves the field's list out of frame3 onto the right half of the window.
    List1->setGeometry(TwRect(6800, 435, 5500, 4680));

    Bezeichnung7 = Beschriftung(this, QStringLiteral("Bezeichnung7"), QString(), TwRect(3450, 2700, 3100, 230));
    Bezeichnung7->setFrameShape(QFrame::Box);
    HintergrundSetzen(Bezeichnung7, FarbeGelb);
    FarbeSetzen(Bezeichnung7, {QPalette::WindowText}, FarbeSchwarz);
    // Hidden until the first evaluation shows it.
    Bezeichnung7->hide();
    Liste3 = new ListBox(this);
    Liste3->setObjectName(QStringLiteral("Liste3"));
    Liste3->setFont(mono);
    Liste3->SetBackColor(FarbeZartgelb);
    Liste3->SetForeColor(FarbeSchwarz);
    Liste3->setGeometry(TwRect(3450, 2930, 3100, 2160));

    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"), QString::fromUtf8(a.ueberschrift), TwRect(6800, 200, 5500, 230));
    HintergrundSetzen(Bezeichnung1, FarbeGelb);
    FarbeSetzen(Bezeichnung1, {QPalette::WindowText}, FarbeSchwarz);
    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"),
                                QStringLiteral("Click auf ListenEintrag->Anzeige der Ziehung im Tippscheinfeld"),
                                TwRect(6800, 5160, 5500, 460));
    Bezeichnung3->setWordWrap(true);
    Bezeichnung3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    HintergrundSetzen(Bezeichnung3, FarbeSchwarz);
    FarbeSetzen(Bezeichnung3, {QPalette::WindowText}, FarbeGelb);
    Bezeichnung3->hide();

    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("Start"), TwRect(3450, 5300, 900, 375));
    // Never shown: the evaluation runs only through click() calls from option1_Click and
    // chkArt_Click.
    Befehl1->hide();
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral(">>"), TwRect(11700, 6700, 600, 375));
    cmdAuto->setGeometry(TwRect(11040, 6700, 600, 375));
    KlicksVerbinden(this, {{Befehl1, &frmZusammenKlassen::Befehl1_Click}, {Befehl2, &frmZusammenKlassen::Befehl2_Click}});

    // Befehl3, Befehl4, Rahmen1 and Bezeichnung4 exist only in this branch and cmdPrimAnzeigen and
    // primPause only in the other, so code that touches them checks for null or runs only from its
    // own button.
    if (a.info) {
        Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("Info"), TwRect(10200, 6700, 780, 375));
        Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Info"), TwRect(3450, 700, 5600, 4400));
        HintergrundSetzen(Rahmen1, FarbeGrau);
        FarbeSetzen(Rahmen1, {QPalette::WindowText}, FarbeSchwarz);
        auto* Bezeichnung5 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung5"), QString(), TwRect(120, 300, 5360, 3400));
        Bezeichnung5->setFrameShape(QFrame::Box);
        HintergrundSetzen(Bezeichnung5, FarbeCremegelb);
        FarbeSetzen(Bezeichnung5, {QPalette::WindowText}, FarbeSchwarz);
        Bezeichnung4 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung4"), QString(), TwRect(240, 400, 5120, 3200));
        Bezeichnung4->setWordWrap(true);
        Bezeichnung4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Befehl4 = Knopf(Rahmen1, QStringLiteral("Befehl4"), QStringLiteral("<<"), TwRect(120, 3860, 600, 375));
        Rahmen1->hide();
        KlicksVerbinden(this, {{Befehl3, &frmZusammenKlassen::Befehl3_Click}, {Befehl4, &frmZusammenKlassen::Befehl4_Click}});
    } else {
        cmdPrimAnzeigen = Knopf(this, QStringLiteral("cmdPrimAnzeigen"),
                                QStringLiteral("Die 15  möglichen Primzahlen anzeigen"), TwRect(4920, 5700, 4000, 375));
        KlicksVerbinden(this, {{cmdPrimAnzeigen, &frmZusammenKlassen::cmdPrimAnzeigen_Click}});
        primPause = new QTimer(this);
        primPause->setObjectName(QStringLiteral("primPause"));
        primPause->setSingleShot(true);
        primPause->setInterval(2000);
        // When the pause ends, the field's stepping timer starts again and cmdAuto shows "E".
        connect(primPause, &QTimer::timeout, this, [this] {
            Timer1->start();
            cmdAuto->setText(QStringLiteral("E"));
        });
    }
}

void frmZusammenKlassen::Form_Load()
{
    Zentrieren();
    // Non-null only for kinds with an info text.
    if (Bezeichnung4) {
        // The text's breaks are LF CR pairs: one line break each.
        Bezeichnung4->setText(QString::fromUtf8(ArtVon(art_).info).replace(QLatin1String("\n\r"), QLatin1String("\n")));
    }
    // Shown before the draws are read so the window is already on screen during the load.
    show();
    serien->Laden();
    Bezeichnung7->setText(QStringLiteral(" Anzahl der Ziehungen: %1").arg(serien->Ziehungen().AnzahlZiehungen));
}

void frmZusammenKlassen::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // Stops the field's stepping and the prime pause so no timer fires into a closing window.
    Feld->Stoppen();
    if (primPause) primPause->stop();
    MenueZeigen();
}

int frmZusammenKlassen::GewaehlteOption() const
{
    // Returns the first checked option; radio buttons in one frame exclude each other, so at most
    // one is checked.
    for (int k = 0; k < 7; ++k)
        if (option1[static_cast<size_t>(k)]->isChecked()) return k;
    return -1;
}

void frmZusammenKlassen::Befehl1_Click()
{
    // Kept alive for the whole evaluation, until the method returns.
    Sanduhr sanduhr;
    List1->Clear();
    Liste3->Clear();
    const int option = GewaehlteOption();
    const DrawHistory& h = serien->Ziehungen();
    // Counts every loaded draw; with no option chosen (-1) List1 stays empty but the table is
    // still filled.
    const Klassenergebnis r = KlassenZaehlen(h, art_, option);
    List1->AddItems(r.zeilen);
    // The percentages are taken of all loaded draws, not of the listed ones.
    Liste3->AddItems(Klassentabelle(art_, r.anzahl, h.AnzahlZiehungen));
    // Selecting the first line only when one exists avoids an index into an empty list.
    if (List1->ListCount() > 0) List1->SetListIndex(0);
    const QString titel = option >= 0 ? option1[static_cast<size_t>(option)]->text() : QString();
    Bezeichnung1->setText(Q(KlassenUeberschrift(List1->ListCount(), S(titel))));
    // Only the prime window clears its field when nothing matched.
    if (art_ == Klassenart::Prim && List1->ListCount() == 0) Feld->Leeren();
    Bezeichnung7->show();
    Bezeichnung3->show();
}

void frmZusammenKlassen::option1_Click(int)
{
    // A mask of 0 means no series is ticked, so there is nothing to count.
    if (serien->Maske() == 0) {
        Bezeichnung7->setText(QStringLiteral(" Anzahl der Ziehungen: 0"));
        Liste3->Clear();
        List1->Clear();
        MsgBox(QStringLiteral("Es ist noch keine Spielart ausgewählt!"), vbInformation, QString(), this);
        return;
    }
    // Restarts the field's display at the first entry of the new list.
    Feld->AnzeigeIndex = 0;
    Befehl1->click();
    // Only the edge window starts stepping through the list by itself.
    if (art_ == Klassenart::Rand) Timer1->start();
}

void frmZusammenKlassen::chkArt_Click(int)
{
    if (serien->Maske() == 0) {
        // Resets the per-series count labels to "-" and the total to 0.
        for (QLabel* l : serien->lblZ) l->setText(QStringLiteral("-"));
        serien->lblTipp->setText(QStringLiteral("Anzahl der auszuwertenden Ziehungen: 0"));
        if (art_ == Klassenart::Prim) {
            Bezeichnung1->setText(QString());
            Bezeichnung7->setText(QStringLiteral(" Anzahl der ausgewerteten Ziehungen: 0"));
        } else {
            Bezeichnung7->setText(QStringLiteral(" Anzahl der Ziehungen: 0"));
        }
        Liste3->Clear();
        List1->Clear();
        return;
    }
    // Reloads the ticked series before evaluating again with the option already chosen.
    serien->Laden();
    Bezeichnung7->setText(QStringLiteral(" Anzahl der Ziehungen: %1").arg(serien->Ziehungen().AnzahlZiehungen));
    Liste3->Clear();
    List1->Clear();
    Befehl1->click();
}

void frmZusammenKlassen::cmdPrimAnzeigen_Click()
{
    // Marks all 15 primes of 1..49 on the field.
    Feld->Markieren(std::vector<int32_t>(std::begin(PrimzahlenAufFeld), std::end(PrimzahlenAufFeld)));
    // Paints at once, before the stepping timer stops.
    repaint();
    // Stopped so the next step does not overwrite the marks during the pause.
    Timer1->stop();
    // The window stays answering while the primes are shown; the stepping comes back after the pause.
    primPause->start();
}

void frmZusammenKlassen::Befehl2_Click()
{
    Unload();
}

void frmZusammenKlassen::Befehl3_Click()
{
    Rahmen1->show();
    Rahmen1->raise();
}

void frmZusammenKlassen::Befehl4_Click()
{
    Rahmen1->hide();
}

// Each subclass only fixes the object name and the kind; the name matches its TESSARIL_FORM
// registration below.
frmZusammenHochTief::frmZusammenHochTief() : frmZusammenKlassen(QStringLiteral("frmZusammenHochTief"), Klassenart::HochTief) {}
frmZusammenPrim::frmZusammenPrim() : frmZusammenKlassen(QStringLiteral("frmZusammenPrim"), Klassenart::Prim) {}
frmZusammenGU::frmZusammenGU() : frmZusammenKlassen(QStringLiteral("frmZusammenGU"), Klassenart::GeradeUngerade) {}
frmZusammenRand::frmZusammenRand() : frmZusammenKlassen(QStringLiteral("frmZusammenRand"), Klassenart::Rand) {}

TESSARIL_FORM(frmZusammenHochTief, "frmZusammenHochTief");
TESSARIL_FORM(frmZusammenPrim, "frmZusammenPrim");
TESSARIL_FORM(frmZusammenGU, "frmZusammenGU");
TESSARIL_FORM(frmZusammenRand, "frmZusammenRand");
