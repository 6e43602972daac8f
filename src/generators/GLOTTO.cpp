/*
 * Builds the random tip window: six frames of 49 number labels, each with a drawing-order list and
 * an ascending list placed in the same spot, a hidden 7x7 grid counting how often each number was
 * tipped, and the buttons. Each TIPPEN click draws six tips, marks them on the fields, fills both
 * list sets and raises the counts, which add up for as long as the window exists. Befehl3 and
 * Befehl6 switch which list set is visible, printing reads the ascending lists, and the event
 * filter turns a left click on a frame's free area into the hand-over of that frame's marked
 * numbers.
 */
#include "generators/GLOTTO.h"

#include <QEvent>
#include <QMouseEvent>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/kit/Kalender.h"
#include "generators/Tippreihen.h"
#include "platform/Drucker.h"
#include "platform/Knopfklick.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "platform/TitelHinweise.h"
#include "platform/Tippuebergabe.h"
#include "platform/VB.h"

namespace {
// Tip k (1..6, the order generated) goes to field Feld[k] and its frame Feld[k] - 1;
// its ascending list is Liste(6 + k).
constexpr int Feld[7] = {0, 1, 2, 4, 3, 5, 6};
// The ascending list of each field 1..6.
constexpr int AufsteigendeListe[7] = {0, 7, 8, 10, 9, 11, 12};

// Frame positions for fields 1..6, top row first; an oben below 3000 marks the top row.
struct Rahmenplatz {
    int links, oben, hoehe;
};
constexpr Rahmenplatz Rahmenplaetze[6] = {{720, 750, 2775},  {3700, 750, 2775},  {6600, 780, 2745},
                                          {750, 3780, 2775}, {3700, 3780, 2775}, {6600, 3780, 2775}};

// Creates one hidden single-line list of six cells above a frame, each cell Tw(2595) / 6 wide.
ListBox* Zeilenliste(QWidget* eltern, int nummer, int links, int oben, uint32_t hinten, uint32_t vorn)
{
    auto* l = Steuerelement<ListBox>(eltern, QStringLiteral("Liste%1").arg(nummer), TwRect(links, oben, 2595, 225));
    // Six entries side by side in one line.
    l->setFlow(QListView::LeftToRight);
    l->setWrapping(false);
    l->setGridSize(QSize(Tw(2595) / 6, Tw(225) - 2));
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->SetBackColor(hinten);
    l->SetForeColor(vorn);
    // Stays hidden until Befehl3 or Befehl6 shows one of the two list sets.
    l->setVisible(false);
    return l;
}
}  // namespace

GLOTTO::GLOTTO() : Form(QStringLiteral("GLOTTO"))
{
    setWindowTitle(QStringLiteral("   Lottozahlen-Generator"));
    setFixedSize(Tw(9855), Tw(7920));

    Bezeichnung7 = Beschriftung(this, QStringLiteral("Bezeichnung7"), QStringLiteral("  Spielart 6 aus 49"),
                                TwRect(720, 90, 2595, 300));
    Bezeichnung7->setFont(VBSchrift(QStringLiteral("Arial"), 12, true));
    HintergrundSetzen(Bezeichnung7, FarbeGelb);
    VordergrundSetzen(Bezeichnung7, FarbeRot);

    TippfeldWerte w;
    w.links = 80;
    w.oben = 270;
    w.breite = 300;
    w.hoehe = 285;
    w.abstand = 55;
    w.schrift = QStringLiteral("Arial");
    w.groesse = 10;
    // For each field: its frame, its 49 labels from TippfeldBauen, all unmarked, and its
    // drawing-order list Liste[f + 1].
    for (int f = 0; f < 6; ++f) {
        const Rahmenplatz& p = Rahmenplaetze[f];
        Rahmen1[size_t(f)] = Rahmen(this, ArrayName("Rahmen1", f), QStringLiteral("Tipp%1").arg(f + 1),
                                    TwRect(p.links, p.oben, 2595, p.hoehe));
        HintergrundSetzen(Rahmen1[size_t(f)], FarbeHellgelb);
        VordergrundSetzen(Rahmen1[size_t(f)], FarbeRot);
        Rahmen1[size_t(f)]->setAutoFillBackground(true);
        // Without this filter eventFilter never sees clicks on the frames and no tip can be handed
        // over.
        Rahmen1[size_t(f)]->installEventFilter(this);
        Bezeichnung[size_t(f)] = TippfeldBauen(Rahmen1[size_t(f)], w);
        for (int n = 1; n <= 49; ++n) {
            TippfeldLabel* l = Bezeichnung[size_t(f)][size_t(n)];
            l->setObjectName(QStringLiteral("Bezeichnung%1(%2)").arg(f + 1).arg(n));
            // Label 1 keeps the height TippfeldBauen gave it; labels 2..49 get Tw(280).
            if (n > 1) l->resize(l->width(), Tw(280));
            TippfeldMarkierung(l, false);
        }
        // Lists sit just above their frame: top 480 for the top row (frames at 750 or 780), 3540
        // for the bottom row (frames at 3780).
        const int listeOben = p.oben < 3000 ? 480 : 3540;
        Liste[size_t(f + 1)] = Zeilenliste(this, f + 1, p.links, listeOben, FarbeCyan, FarbeRot);
    }
    // The ascending lists use the same places as the drawing-order lists, so only one set can be
    // shown at a time.
    for (int f = 1; f <= 6; ++f) {
        const Rahmenplatz& p = Rahmenplaetze[f - 1];
        const int listeOben = p.oben < 3000 ? 480 : 3540;
        Liste[size_t(AufsteigendeListe[f])] = Zeilenliste(this, AufsteigendeListe[f], p.links, listeOben, FarbeHellgruen, FarbeTiefrot);
    }

    const int knopfOben = 6720, knopfHoehe = 615;
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&TIPPEN"), TwRect(240, knopfOben, 1500, knopfHoehe));
    Befehl1->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 12, true));
    Befehl6 = Knopf(this, QStringLiteral("Befehl6"), QStringLiteral("Z&ahlenfolge"), TwRect(1800, knopfOben, 1400, knopfHoehe));
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("&Ziehungsfolge"), TwRect(3260, knopfOben, 1500, knopfHoehe));
    Befehl7 = Knopf(this, QStringLiteral("Befehl7"), QStringLiteral("&Statistik "), TwRect(4820, knopfOben, 1200, knopfHoehe));
    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("&Drucken"), TwRect(6080, knopfOben, 1200, knopfHoehe));
    // Printing is enabled by the first TIPPEN click, when the ascending lists first hold tips.
    Befehl5->setEnabled(false);
    Befehl4 = Knopf(this, QStringLiteral("Befehl4"), QStringLiteral("&Info"), TwRect(7340, knopfOben, 1000, knopfHoehe));
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("&Zurück"), TwRect(8400, knopfOben, 1200, knopfHoehe));

    Bezeichnung109 = Beschriftung(this, QStringLiteral("Bezeichnung109"),
                                  QStringLiteral("Click auf den oberen gelben Rand eines Tips -> zur Auswertung"),
                                  TwRect(720, 7440, 8475, 255));
    VordergrundSetzen(Bezeichnung109, FarbeRot);
    Bezeichnung109->setVisible(false);

    Rahmen7 = Rahmen(this, QStringLiteral("Rahmen7"),
                     QStringLiteral("Häufigkeit der vom Computer getippten Zahlen"), TwRect(2040, 1080, 5655, 5220));
    Rahmen7->setAutoFillBackground(true);
    // Number n sits in column (n − 1) % 7 and row (n − 1) / 7; e.g. n = 23 gives column 1, row 3,
    // so left 1285, header top 2055 and count top 2295.
    for (int n = 1; n <= 49; ++n) {
        const int spalte = (n - 1) % 7, zeile = (n - 1) / 7;
        auto* kopf = Beschriftung(Rahmen7, ArrayName("bezeichnung59", n), n == 1 ? QStringLiteral(" 1") : QString::number(n),
                                  TwRect(660 + spalte * 625, 300 + zeile * 585, 495, 225));
        kopf->setAlignment(Qt::AlignCenter);
        HintergrundSetzen(kopf, FarbeGruen);
        VordergrundSetzen(kopf, FarbeGelb);
        bezeichnung59[size_t(n)] = kopf;
        // The count labels are indexed n − 1, unlike the header labels, which are indexed n.
        auto* zahl = Beschriftung(Rahmen7, ArrayName("bezeichnung114", n - 1), QStringLiteral("0"),
                                  TwRect(660 + spalte * 625, 540 + zeile * 585, 495, 255));
        zahl->setAlignment(Qt::AlignCenter);
        HintergrundSetzen(zahl, FarbeWeiss);
        bezeichnung114[size_t(n - 1)] = zahl;
    }
    Bezeichnung57 = Beschriftung(Rahmen7, QStringLiteral("Bezeichnung57"), QStringLiteral(" Anzahl der ausgewerteten Tipps ->"),
                                 TwRect(480, 4500, 3330, 255));
    Bezeichnung58 = Beschriftung(Rahmen7, QStringLiteral("Bezeichnung58"), QStringLiteral("0"), TwRect(3840, 4500, 840, 255));
    HintergrundSetzen(Bezeichnung58, FarbeWeiss);
    Befehl8 = Knopf(this->Rahmen7, QStringLiteral("Befehl8"), QStringLiteral("OK"), TwRect(4785, 4440, 690, 375));
    // Shown by Befehl7 and hidden again by its own OK button, Befehl8.
    Rahmen7->setVisible(false);

    auto* hinweise = new TitelHinweise(this);
    hinweise->Setzen(Befehl1, QStringLiteral("Erzeugt Zufalls-Tipreihen."));
    hinweise->Setzen(Befehl2, QStringLiteral("Zum Auswahlmenü."));
    hinweise->Setzen(Befehl3, QStringLiteral("Zeigt die gezogenen Zahlen in der Ziehungsreihenfolge an."));
    hinweise->Setzen(Befehl5, QStringLiteral("Druckt die Zufalls-Tip's"));
    hinweise->Setzen(Befehl6, QStringLiteral("Zeigt die gezogenen Zahlen geordnet an."));
    hinweise->Setzen(Befehl7, QStringLiteral("Zeigt die Häufigkeit der gezogenen Zahlen an."));
    for (QGroupBox* r : Rahmen1)
        hinweise->Setzen(r, QStringLiteral("Click auf einen Tip -> Vergleich mit den Historischen Gewinnzahlen."));
    hinweise->Grundtitel(QStringLiteral("Lottozahlen-Generator"));

    KlicksVerbinden(this, {{Befehl1, &GLOTTO::Befehl1_Click},
                           {Befehl2, &GLOTTO::Befehl2_Click},
                           {Befehl3, &GLOTTO::Befehl3_Click},
                           {Befehl4, &GLOTTO::Befehl4_Click},
                           {Befehl5, &GLOTTO::Befehl5_Click},
                           {Befehl6, &GLOTTO::Befehl6_Click},
                           {Befehl7, &GLOTTO::Befehl7_Click},
                           {Befehl8, &GLOTTO::Befehl8_Click}});
}

void GLOTTO::Form_Load() { Zentrieren(); }

void GLOTTO::Form_Unload(int& Cancel)
{
    (void)Cancel;
    MenueZeigen();
}

bool GLOTTO::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // A click on a number label reaches its frame too, passed on by the label:
        // only the frame's own free part hands the tip over.
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        // Returning true consumes the click so it is not handled again by Form's filter.
        for (int i = 0; i < 6; ++i)
            if (o == Rahmen1[size_t(i)] && !Rahmen1[size_t(i)]->childAt(p)) {
                Rahmen1_Click(i);
                return true;
            }
    }
    return Form::eventFilter(o, e);
}

void GLOTTO::Befehl1_Click()
{
    Sanduhr sanduhr;
    // The total counts six tips per click and is shown in the statistics grid.
    tipps_ += 6;
    Bezeichnung58->setText(QString::number(tipps_));
    Befehl5->setEnabled(true);
    // Only the drawing-order lists are hidden; the ascending lists keep their visibility, and all
    // twelve are emptied.
    for (int i = 1; i <= 6; ++i) Liste[size_t(i)]->setVisible(false);
    for (int i = 1; i <= 12; ++i) Liste[size_t(i)]->Clear();
    for (int n = 1; n <= 49; ++n) {
        QFont f = bezeichnung114[size_t(n - 1)]->font();
        f.setBold(false);
        bezeichnung114[size_t(n - 1)]->setFont(f);
    }
    for (const auto& feld : Bezeichnung) TippfeldLeeren(feld);
    // Tip k goes to field Feld[k], so tips 3 and 4 land in fields 4 and 3, and their ascending
    // list AufsteigendeListe[Feld[k]] is 6 + k.
    for (int k = 1; k <= 6; ++k) {
        const int f = Feld[k];
        // Gezogen_ collects the flags of the current tip; Aufsteigend reads them for the ascending
        // list, and they are cleared after each tip so the next tip starts empty.
        for (int32_t x : Zufallsziehung(6, Gezogen_, zufall_)) {
            TippfeldMarkierung(Bezeichnung[size_t(f - 1)][size_t(x)], true);
            Liste[size_t(f)]->AddItem(k == 6 ? Q(Rechtsbuendig(x, 2)) : QString::number(x));
            // anzahl_ is never reset, so the grid shows counts since the window was created.
            bezeichnung114[size_t(x - 1)]->setText(QString::number(++anzahl_[size_t(x - 1)]));
        }
        for (int32_t n : Aufsteigend(Gezogen_)) Liste[size_t(AufsteigendeListe[f])]->AddItem(Q(Rechtsbuendig(n, 2)));
        Gezogen_.fill(0);
    }
    sanduhr.Ende();
    Bezeichnung109->setVisible(true);
}

void GLOTTO::Befehl2_Click() { Unload(); }

void GLOTTO::Befehl3_Click()
{
    for (int i = 7; i <= 12; ++i) Liste[size_t(i)]->setVisible(false);
    for (int i = 1; i <= 6; ++i) Liste[size_t(i)]->setVisible(true);
}

void GLOTTO::Befehl6_Click()
{
    for (int i = 1; i <= 6; ++i) Liste[size_t(i)]->setVisible(false);
    for (int i = 7; i <= 12; ++i) Liste[size_t(i)]->setVisible(true);
}

void GLOTTO::Befehl7_Click()
{
    Rahmen7->setVisible(true);
    Rahmen7->raise();
}

void GLOTTO::Befehl8_Click() { Rahmen7->setVisible(false); }

void GLOTTO::Befehl4_Click()
{
    const QString lb = QStringLiteral("\n\r");
    MsgBox(QStringLiteral("Click auf oberen, gelben Rand eines Tips -> ") + lb +
               QStringLiteral("Der ausgewählte Tip wird zur Auswertung an ein Unterprogramm  übergeben.") + lb +
               QStringLiteral("Der Tip wird dort mit allen Historischen Gewinnzahlen seit 1955 (Mi=1986) verglichen.") + lb +
               QStringLiteral("Es wird bestimmt ob der Tip in der Vergangenheit große Gewinne erzielt hätte."),
           vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

// 8 and 50 are the left and right margins in millimetres; 53 is ignored by TipsDrucken.
void GLOTTO::Befehl5_Click() { TipsDrucken(8, 50, 53); }

void GLOTTO::TipsDrucken(int links, int rechts, int zeilenProSeite)
{
    (void)zeilenProSeite;
    std::array<std::string, 6> reihen;
    for (int f = 1; f <= 6; ++f) {
        ListBox* l = Liste[size_t(AufsteigendeListe[f])];
        std::vector<std::string> eintraege;
        // Each entry is read by selecting it and reading the selected item, which leaves a
        // selection behind; the loop after it clears the selections of all ascending lists.
        for (int32_t k = 0; k < l->ListCount(); ++k) {
            l->SetListIndex(k);
            eintraege.push_back(S(l->List(l->ListIndex())));
        }
        reihen[size_t(f - 1)] = Reihentext(eintraege);
    }
    for (int i = 7; i <= 12; ++i) Liste[size_t(i)]->SetListIndex(-1);
    Befehl6->setFocus();
    // The print lines carry today's date and one row per field in field order 1..6.
    ZeilenDrucken(this, QStringLiteral("Zufallstipps"), links, rechts, GeneratorDruckzeilen(TagText(Heute()), reihen));
}

void GLOTTO::Rahmen1_Click(int i)
{
    // Collects the marked numbers 1..49 in ascending order; before the first TIPPEN click all
    // labels are unmarked and an empty list is handed over.
    std::vector<int32_t> zahlen;
    for (int n = 1; n <= 49; ++n)
        if (TippfeldIstMarkiert(Bezeichnung[size_t(i)][size_t(n)])) zahlen.push_back(n);
    TippUebergeben(zahlen);
}

TESSARIL_FORM(GLOTTO, "GLOTTO");
