/*
 * A window that either compares one full tip with its Superzahl against the ticked lotto series,
 * or searches those series for a combination of one to six numbers. The two labelled rows
 * lblC/lblOPT1 set the mode by checking the hidden radio buttons option1 or Option2. A click on a
 * number goes through ZahlUmschalten, which reads the tip again and starts TippAuswerten or
 * KombinationSuchen. Both runs read the ticked series into the window's own serienDaten_ through
 * SerienLesen, then fill the list, the counters, the labels and the title. gueltig_, set only
 * through Ergebnisgueltig, gates the exports, and Laeuft() makes clicks during a run do nothing.
 */
#include "tips/timetravel/frmZusammenLottoneu.h"

#include <QApplication>
#include <QEvent>
#include <QRadioButton>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "core/kit/Programm.h"
#include "core/tips/TippFormat.h"
#include "core/kit/clsTimer.h"
#include "platform/Laufkit.h"
#include "core/tips/Tippexport.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Sanduhr.h"
#include "platform/Schreiben.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "widgets/Spielartenwahl.h"

using namespace Tippfenster;

namespace {
// The mode marks: a circle with a dot for the chosen mode, an empty one for the other.
const QString Voll = QStringLiteral("◉");
const QString Leer = QStringLiteral("○");
const QString Grundtitel = QStringLiteral("Lottozeitreise, die Treffer einer ausgewählten Tippkombination");
const QString Null = QStringLiteral("0");

// A frame whose caption stays hidden (the design draws its box by a shape).
void OhneRand(QGroupBox* g)
{
    // The rule is scoped to this box's object name, so nested group boxes keep their own style.
    // The caption still takes up its place but is drawn transparent.
    g->setStyleSheet(QStringLiteral("QGroupBox#%1{border:0px;margin-top:0px;}QGroupBox#%1::title{color:transparent;}")
                         .arg(g->objectName()));
}
}  // namespace

frmZusammenLottoneu::frmZusammenLottoneu() : Tippvergleich(QStringLiteral("frmZusammenLottoneu"))
{
    setWindowTitle(Grundtitel);
    setFixedSize(Tw(12450), Tw(7500));

    Rahmen1 = Rahmen(this, "Rahmen1", QStringLiteral("Ausgabe: Ausgewählte Tipreihe"), 180, 120, 5505, 900);
    OhneRand(Rahmen1);
    Label3 = Beschriftung(Rahmen1, QStringLiteral("Label3"), QStringLiteral("Ausgabe: Ausgewählte Tippreihe"), 120,
                          120, 4000, 240);
    SlotsAnlegen(Rahmen1, true);
    // Only the sixth slot reacts to a double-click.
    connect(static_cast<ZahlLabel*>(Slot[5]), &ZahlLabel::doppelklick, this, [this] { Bezeichnung16_DblClick(); });

    Rahmen2 = Rahmen(this, "Rahmen2", QStringLiteral("Ausgabe: Häufigkeit der  Zahlen seit 1955 (ohne Zusatzahl)"),
                     180, 1110, 5505, 885);
    OhneRand(Rahmen2);
    Label4 = Beschriftung(Rahmen2, QStringLiteral("Label4"), QStringLiteral("Ausgabe: Häufigkeit der ausgewählten Zahlen "),
                          120, 120, 5200, 240);
    HaeufigkeitsfelderAnlegen(Rahmen2, 420);

    Rahmen3 = Rahmen(this, "Rahmen3", QStringLiteral("Ausgabe: GewinnAnzahl"), 5820, 120, 3180, 3200);
    OhneRand(Rahmen3);
    Label1 = Beschriftung(Rahmen3, QStringLiteral("Label1"), QStringLiteral("Anzahl der Gewinne:"), 120, 120, 2700, 240);
    // Each class pair shares its last value, 0 for Sechser down to 6 for Null. The second to last
    // value is 1 for the "mit SZ" box of that pair. Einer and Null have no Superzahl partner.
    const Zaehlerfeld zaehler[] = {
        {&txtSechser, "txtSechser", "Bezeichnung9", "Sechser   ->", 0, 0},
        {&txtSechser_SZ, "txtSechser_SZ", "Bezeichnung116(0)", "mit SZ->", 1, 0},
        {&txtFuenfer, "txtFünfer", "Bezeichnung5", "Fünfer     ->", 0, 1},
        {&txtFZ, "txtFZ", "Bezeichnung116(1)", "mit SZ->", 1, 1},
        {&txtVierer, "txtVierer", "Bezeichnung4", "Vierer      ->", 0, 2},
        {&txtVZ, "txtVZ", "Bezeichnung116(2)", "mit SZ->", 1, 2},
        {&txtDreier, "txtDreier", "Bezeichnung3", "Dreier      ->", 0, 3},
        {&txtDZ, "txtDZ", "Bezeichnung115(0)", "mit SZ->", 1, 3},
        {&txtZweier, "txtZweier", "Bezeichnung2(0)", "Zweier     ->", 0, 4},
        {&txtZZ, "txtZZ", "Bezeichnung115(1)", "mit SZ->", 1, 4},
        {&txtEiner, "txtEiner", "Bezeichnung7(0)", "Einer    ->", 0, 5},
        {&txtNull, "txtNull", "Bezeichnung7(1)", "Null     ->", 0, 6},
    };
    ZaehlerAnlegen(Rahmen3, zaehler, std::size(zaehler), {375, 1620, 900, 915, 585});
    // The design's second "Zweier" caption has no box of its own.
    Beschriftung(Rahmen3, QStringLiteral("Bezeichnung2(1)"), QStringLiteral("Zweier  ->"), 1620, 2760, 780, 240)
        ->setVisible(false);
    txtDreier->installEventFilter(this);

    Frame1 = Rahmen(this, "Frame1", QString(), 9120, 120, 2895, 3150);
    OhneRand(Frame1);
    Frame1->setStyleSheet(Frame1->styleSheet() +
                          QStringLiteral("QGroupBox#Frame1{background:%1;}").arg(FarbeCss(FarbeCremegelb)));
    Rahmen6 = Rahmen(Frame1, "Rahmen6", QStringLiteral("Tipp"), 120, 60, 2505, 2655);
    TippfeldAnlegen(Rahmen6, true);
    SuperzahlwahlAnlegen(Frame1, 60, 2800);

    Frame2 = Rahmen(this, "Frame2", QString(), 180, 3360, 8820, 3975);
    OhneRand(Frame2);
    Umriss(Rahmen3, QStringLiteral("Shape1"), 0, 0, 4);
    Umriss(Rahmen1, QStringLiteral("Shape3"), 0, 0, 4);
    Umriss(Rahmen2, QStringLiteral("Shape4"), 0, 0, 4);
    Umriss(Frame2, QStringLiteral("Shape2"), 0, 0, 4);
    // Through eventFilter, a mouse press on the list frame shows or hides the search-time label
    // Bezeichnung8.
    Frame2->installEventFilter(this);
    Label2 = Beschriftung(Frame2, QStringLiteral("Label2"), QStringLiteral("Die Ziehungen mit Gewinnen"), 120, 60,
                          6200, 240);
    Bezeichnung8 = Beschriftung(Frame2, QStringLiteral("Bezeichnung8"), QString(), 6400, 60, 2300, 240);
    ErgebnislisteAnlegen(Frame2, 120, 330, 8580, 3200);
    Befehl19 = Knopf(Frame2, "Befehl19", QStringLiteral("&Löschen"), 240, 3630, 900, 255,
                     QStringLiteral("Löscht die Tabelleneinträge."));
    Befehl13 = Knopf(Frame2, "Befehl13", QStringLiteral("In&fo"), 1260, 3630, 800, 255);
    Befehl18 = Knopf(Frame2, "Befehl18", QStringLiteral("&Export"), 7110, 3630, 750, 255,
                     QStringLiteral("Exportiert die Ergebnisliste als csv- Datei."));
    // Export and Html stay disabled until Ergebnisgueltig(true) marks a finished run.
    Befehl18->setEnabled(false);
    cmdHtml_Gewinn = Knopf(Frame2, "cmdHtml_Gewinn", QStringLiteral("&Html"), 7890, 3630, 750, 255,
                           QStringLiteral("Erzeugt die Gewinnliste als Html-Datei und legt sie auf dem Desktop ab."));
    cmdHtml_Gewinn->setEnabled(false);
    cmdHtml_Gewinn->setVisible(false);

    Bezeichnung17 = Beschriftung(this, QStringLiteral("Bezeichnung17"), QStringLiteral("Positionszahl des Tipps"), 3600,
                                 2460, 2000, 240);
    Bezeichnung13 = Beschriftung(this, QStringLiteral("Bezeichnung13"), QString(), 4200, 2670, 1000, 240);
    Befehl3 = Knopf(this, "Befehl3", QStringLiteral("&P"), 3840, 2700, 285, 225,
                    QStringLiteral("Aus einer PositioEine Kombination aus einer Positionszahl (Ordnungszahl) generieren."));
    Befehl3->setEnabled(false);
    Befehl1 = Knopf(this, "Befehl1", QStringLiteral("&I"), 5280, 2700, 285, 225,
                    QStringLiteral("Info zur Positionszahl (Ordnungszahl)"));

    PositionsfeldAnlegen();

    // The mode: hidden option buttons, shown as symbol and text labels.
    Frame4 = Rahmen(this, "Frame4", QString(), 0, 0, 100, 100);
    Frame4->setVisible(false);
    // The radio buttons sit in the hidden Frame4. Only their checked state is used, and the four
    // labels below are what the user clicks.
    option1 = new QRadioButton(QStringLiteral("gewinn"), Frame4);
    option1->setObjectName(QStringLiteral("option1"));
    Option2 = new QRadioButton(QStringLiteral("kombination"), Frame4);
    Option2->setObjectName(QStringLiteral("Option2"));
    const QString tipVoll = QStringLiteral("Es müssen 6 Zahlen und die Superzahl ausgewählt werden.");
    const QString tipKomb = QStringLiteral("Auswahl von 1-6 Zahlen.");
    auto marke = [this](const char* name, int i, const QString& text, const QString& tip, int l, int t, int b) {
        auto* g = new ZahlLabel(this);
        g->setObjectName(ArrayName(name, i));
        g->setGeometry(TwRect(l, t, b, 250));
        g->setText(text);
        g->setToolTip(tip);
        return g;
    };
    // Index 1 is the full-tip mode and starts marked; index 0 is the combination search.
    lblOPT1[1] = marke("lblOPT1", 1, Voll, tipVoll, 9120, 3420, 250);
    lblC[1] = marke("lblC", 1, QStringLiteral("Vollständigen Tipp auswerten"), tipVoll, 9420, 3420, 2950);
    lblOPT1[0] = marke("lblOPT1", 0, Leer, tipKomb, 9120, 3720, 250);
    lblC[0] = marke("lblC", 0, QStringLiteral("Kombinationen  suchen"), tipKomb, 9420, 3720, 2950);
    // The symbol and the text of a row both call lblC_Click with the same index, so either one
    // switches the mode.
    for (int i = 0; i < 2; ++i) {
        connect(lblC[i], &ZahlLabel::geklickt, this, [this, i] { lblC_Click(i); });
        connect(lblOPT1[i], &ZahlLabel::geklickt, this, [this, i] { lblC_Click(i); });
    }

    frame3 = Rahmen(this, "frame3", QString(), 9120, 4080, 3200, 1320);
    OhneRand(frame3);
    Umriss(frame3, QStringLiteral("Shape55"), 0, 0, 4);
    lblAuswahl = Beschriftung(frame3, QStringLiteral("lblAuswahl"), QStringLiteral("Diese Ziehungen einbeziehen:"), 120,
                              90, 3000, 240);
    serien_ = new Spielartenwahl(this);
    // The boxes are indexed 0 to 2 in this order, and SerienLesen maps index k to Serienfolge[k].
    serien_->KaestenAnlegen(frame3, {{{QStringLiteral("Samstagslotto"), TwRect(240, 390, 2500, 255)},
                                      {QStringLiteral("Mittwochslotto"), TwRect(240, 660, 2500, 255)},
                                      {QStringLiteral("Mttwochslotto (B)"), TwRect(240, 930, 2500, 255)}}});
    connect(serien_, &Spielartenwahl::Click, this, [this](int i) { chkArt_Click(i); });

    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"), QStringLiteral("Ausgewertete Ziehungen: 0"), 9120,
                                5580, 2895, 240);
    Befehl2 = Knopf(this, "Befehl2", QStringLiteral("Zum  Lotto Auswahl&menü  > "), 9240, 6840, 2640, 315,
                    QStringLiteral("Zurück zum Auswahlmenü."));
    // This button is hidden and placed off the form. chkArt_Click still calls its handler whenever
    // a series box is clicked.
    Befehl12 = Knopf(this, "Befehl12", QStringLiteral("Befehl12"), -180, -60, 1065, 255);
    Befehl12->setVisible(false);

    Verbinden();
    connect(Befehl13, &QPushButton::clicked, this, [this] { Befehl13_Click(); });
    connect(Befehl18, &QPushButton::clicked, this, [this] { Befehl18_Click(); });
    connect(cmdHtml_Gewinn, &QPushButton::clicked, this, [this] { cmdHtml_Gewinn_Click(); });
}

void frmZusammenLottoneu::Form_Load()
{
    Zentrieren();
    TippfeldAnordnen();
    cmdHtml_Gewinn->setVisible(false);
    const Spalte spalten[11] = {{"Jahr", 65, "Jahr/SW"}, {"Zieh.", 41}, {"Datum", 105}, {"Z1", 35},
                                {"Z2", 35},              {"Z3", 35},    {"Z4", 35},     {"Z5", 35},
                                {"Z6", 35},              {"SZ", 30},    {"Gewinn", 85}};
    SpaltenAnlegen(spalten, 11);
    // setChecked(true) on a button that is already checked changes nothing and emits no toggle, so
    // the mode setup is called directly in that case.
    if (option1->isChecked()) option1_Click();
    else option1->setChecked(true);
    // Resets the marks so the full-tip mode shows as chosen whatever state the labels had.
    lblOPT1[0]->setText(Leer);
    lblOPT1[1]->setText(Voll);
}

void frmZusammenLottoneu::Form_Unload(int&)
{
    // The series are read into the window's own histories: the menu's series in
    // LOTTO1 was never replaced.
    MenueZeigen();
}

void frmZusammenLottoneu::Form_Activate()
{
    Befehl2->setFocus();
}

bool frmZusammenLottoneu::eventFilter(QObject* o, QEvent* e)
{
    // The base filter is still called, so the press is not consumed here.
    if (o == Frame2 && e->type() == QEvent::MouseButtonPress) Bezeichnung8->setVisible(!Bezeichnung8->isVisible());
    return Tippvergleich::eventFilter(o, e);
}

void frmZusammenLottoneu::Ergebnisgueltig(bool gueltig)
{
    // gueltig_ is the one flag both export handlers check. Each change also enables or disables
    // their buttons.
    gueltig_ = gueltig;
    Befehl18->setEnabled(gueltig);
    cmdHtml_Gewinn->setEnabled(gueltig);
}

void frmZusammenLottoneu::ZaehlerNull()
{
    for (QLineEdit* e : {txtEiner, txtZweier, txtDreier, txtVierer, txtFuenfer, txtSechser, txtDZ, txtVZ, txtFZ, txtZZ,
                         txtNull})
        e->setText(Null);
}

// ---- mode ----

void frmZusammenLottoneu::lblC_Click(int Index)
{
    // Switching modes is ignored while a run is going.
    if (Laeuft()) return;
    lblOPT1[0]->setText(Index == 0 ? Voll : Leer);
    lblOPT1[1]->setText(Index == 0 ? Leer : Voll);
    if (Index == 0) {
        Option2->setChecked(true);
        setWindowTitle(QStringLiteral("Lottozeitreise - Wie oft wurde eine Kombination gezogen?"));
    } else {
        setWindowTitle(QStringLiteral("Lottozeitreise - Die Treffer einer ausgewählten Tippkombination"));
        option1->setChecked(true);
    }
    // The count is reset because the earlier number belongs to the other mode's run.
    Bezeichnung1->setText(QStringLiteral("Ausgewertete Ziehungen: 0"));
}

void frmZusammenLottoneu::option1_Click()
{
    if (Laeuft()) return;
    ModusBeschriften(true);
    Befehl3->setEnabled(true);
    // The Superzahl controls and the Html button belong only to the full-tip mode; in this mode
    // the csv Export button is hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, lblSZ, Command1, Command2, Command4}) w->setVisible(true);
    Befehl18->setVisible(false);
    cmdHtml_Gewinn->setVisible(true);
    Ergebnisgueltig(false);
    SpaltenTippmodus();
    Label2->setText(QStringLiteral("Die Ziehungen mit Gewinnen"));
}

void frmZusammenLottoneu::Option2_Click()
{
    if (Laeuft()) return;
    ModusBeschriften(false);
    Befehl3->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdHtml_Gewinn, Label5, lblSZ, Command1, Command2, Command4})
        w->setVisible(false);
    Befehl18->setVisible(true);
    Ergebnisgueltig(false);
    Befehl4_Click();
    Label2->setText(QStringLiteral("Die Ziehungen mit der gesuchter Kombination"));
    SpaltenKombinationsmodus();
}

// ---- tip entry ----

void frmZusammenLottoneu::chkArt_Click(int)
{
    Befehl12_Click();
}

void frmZusammenLottoneu::Bezeichnung6_Click(int Index)
{
    ZahlUmschalten(Index);
    if (Rahmen4->isVisible()) Befehl4_Click();
}

void frmZusammenLottoneu::ZahlUmschalten(int Index)
{
    // A click while a run lets events through must not start a run inside it.
    if (Laeuft()) return;
    // Counts the numbers marked before the click, for the rule applied below.
    int vorher = 0;
    for (int i = 1; i <= 49; ++i) vorher += IstMarkiert(Bezeichnung6[size_t(i)]);
    const bool aenderung = ZahlMarkieren(Index);
    // A changed number invalidates the last result for export. A change by Index 0 alone does not
    // reset gueltig_ here.
    if (aenderung && Index >= 1) Ergebnisgueltig(false);
    // With six numbers marked before the click the slots, counters and list keep
    // the last run until the next accepted change.
    if (aenderung && (Index == 0 || vorher <= 5)) {
        ZaehlerNull();
        for (QLineEdit* t : Text) t->clear();
        Bezeichnung13->clear();
        TippLesen();
        // A position number exists only for a complete six-number tip.
        if (AnzahlMarkiert == 6) PositionszahlBerechnen();
        if (option1->isChecked()) TippAuswerten();
        else if (Option2->isChecked()) KombinationSuchen();
    }
    // Runs after every click, whether or not anything changed.
    TippAbschliessen();
}

void frmZusammenLottoneu::Befehl19_Click()
{
    ErgebnislisteLeeren();
    cmdHtml_Gewinn->setVisible(false);
    Ergebnisgueltig(false);
}

void frmZusammenLottoneu::Befehl13_Click()
{
    MsgBox(Gewinninfo(), vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

void frmZusammenLottoneu::PositionsfeldVorbereiten()
{
    Ergebnisgueltig(false);
}

// ---- runs ----

std::vector<Zeitreiseserie> frmZusammenLottoneu::SerienLesen()
{
    // Each ticked series is read again on every run into its own slot of serienDaten_. The
    // returned pointers point into that member array. zuletzt_ ends as the highest ticked index.
    std::vector<Zeitreiseserie> serien;
    for (int k = 0; k < 3; ++k) {
        if (!serien_->Gehakt(k)) continue;
        // A missing file is reported by the reader and leaves the series without draws.
        const Spielart spielart = Serienfolge[size_t(k)];
        ZiehungenLesen(ProgrammOrdner(), spielart, serienDaten_[size_t(k)]);
        serien.push_back({spielart, &serienDaten_[size_t(k)]});
        zuletzt_ = k;
    }
    return serien;
}

const DrawHistory& frmZusammenLottoneu::ZuletztGeladen() const
{
    // A negative zuletzt_ means no series has been read by this window yet, so the base class
    // history is used.
    return zuletzt_ < 0 ? Tippvergleich::ZuletztGeladen() : serienDaten_[size_t(zuletzt_)];
}

void frmZusammenLottoneu::ZeilenEintragen(const std::vector<std::vector<std::string>>& zeilen)
{
    for (const auto& z : zeilen) ZeileSchreiben(ListView1->AddItem(), z);
}

void frmZusammenLottoneu::TippAuswerten()
{
    AusgewerteteZiehungen = 0;
    for (QLineEdit* t : Text) t->setText(Null);
    ZaehlerNull();
    txtSechser_SZ->setText(Null);
    setWindowTitle(Grundtitel);
    Ergebnisgueltig(false);
    // With no series ticked there is nothing to evaluate: the list is cleared and the counters
    // stay at 0.
    if (serien_->Maske() == 0) {
        ListView1->Clear();
        Label2->clear();
        return;
    }
    // Any empty tip place stops the run, with the boxes already reset to 0.
    for (int32_t z : Tippzahl)
        if (z == 0) return;

    // The run lasts while lauf is in scope. A false lauf means no run was started, which leaves
    // the method.
    Lauf lauf(*this);
    if (!lauf) return;
    // Painting is turned off while the rows are added and turned back on at the end. No return
    // lies between the two steps.
    setUpdatesEnabled(false);
    Sanduhr sanduhr;
    clsTimer uhr;
    uhr.ResetTimer();
    // One pass of the event loop so that the hourglass shows; input waits for the run.
    Weiterlaufen(Eingaben::Zurueckhalten);
    ListView1->Redraw(false);
    ListView1->Clear();
    const std::vector<Zeitreiseserie> serien = SerienLesen();
    // The Superzahl is taken from the text of lblSZ.
    const ZeitreiseAuswertung e = ZeitreiseAuswerten(serien, Tippzahl, Ganzzahl(lblSZ->text()));
    AusgewerteteZiehungen = e.Ausgewertet;
    ZeilenEintragen(e.Zeilen);
    uhr.StopTimer();
    const double ms = uhr.Elapsed();
    Label2->setText(QStringLiteral("Ziehungen mit Gewinnen: %1").arg(ListView1->ItemCount()));
    ListView1->Redraw(true);
    Bezeichnung8->setText(Q(SuchzeitTextMs(ms)));
    GrundzaehlerZeigen(e.Zaehler);
    // Slot k belongs to prize class k: 1 is Sechser with SZ, 2 Sechser, and so on down to 9,
    // Zweier with SZ (txtZZ). The odd classes are the ones with a Superzahl. cmdHtml_Gewinn_Click
    // reads the boxes back with this same mapping.
    QLineEdit* boxen[10] = {nullptr, txtSechser_SZ, txtSechser, txtFZ, txtFuenfer, txtVZ, txtVierer, txtDZ, txtDreier, txtZZ};
    for (int k = 1; k <= 9; ++k) boxen[k]->setText(QString::number(e.Zaehler.Klasse[k]));
    cmdHtml_Gewinn->setVisible(true);
    Ergebnisgueltig(true);
    Bezeichnung1->setText(QStringLiteral("Ausgewertete Ziehungen: %1").arg(AusgewerteteZiehungen));
    setWindowTitle(Q(Zeitreisetitel(e.Spanne)));
    setUpdatesEnabled(true);
}

void frmZusammenLottoneu::KombinationSuchen()
{
    Ergebnisgueltig(false);
    if (serien_->Maske() == 0) {
        ListView1->Clear();
        Label2->clear();
        return;
    }
    // A search needs at least the first number; k below is how many numbers are marked.
    if (Tippzahl[0] == 0) return;

    Lauf lauf(*this);
    if (!lauf) return;
    // The tip field is locked for the search so that the numbers cannot change, and it is unlocked
    // once the results are shown.
    Frame1->setEnabled(false);
    setUpdatesEnabled(false);
    AusgewerteteZiehungen = 0;
    for (QLineEdit* e : {txtNull, txtZZ, txtEiner, txtZweier, txtDreier, txtVierer, txtFuenfer, txtSechser, txtSechser_SZ})
        e->setText(Null);
    for (QLineEdit* t : Text) t->clear();
    Sanduhr sanduhr;
    const int k = AnzahlMarkiert;
    clsTimer uhr;
    uhr.ResetTimer();
    Bezeichnung8->clear();
    Weiterlaufen(Eingaben::Zurueckhalten);
    ListView1->Redraw(false);
    ListView1->Clear();
    const ZeitreiseSuche e = ZeitreiseSuchen(SerienLesen(), Tippzahl, k);
    uhr.StopTimer();
    Bezeichnung8->setText(Q(SuchzeitTextMs(uhr.Elapsed())));
    AusgewerteteZiehungen = e.Ausgewertet;
    ZeilenEintragen(e.Zeilen);
    Label2->setText(Q(Suchueberschrift(Tippzahl, k, e.Zeilen.size())));
    ListView1->Redraw(true);
    // A place whose number appeared in no draw shows an empty box instead of 0.
    for (int j = 0; j < 6; ++j) Text[j]->setText(e.Haeufigkeit[j] ? QString::number(e.Haeufigkeit[j]) : QString());
    QLineEdit* box[7] = {nullptr, txtEiner, txtZweier, txtDreier, txtVierer, txtFuenfer, txtSechser};
    // The count of matching draws goes into the box for k numbers. For example, k = 3 with 5 rows
    // puts "5" into txtDreier.
    if (k >= 1 && k <= 6) box[k]->setText(QString::number(e.Zeilen.size()));
    Frame1->setEnabled(true);
    Bezeichnung1->setText(QStringLiteral("Ausgewertete Ziehungen: %1").arg(AusgewerteteZiehungen));
    Ergebnisgueltig(true);
    setUpdatesEnabled(true);
}

// ---- exports ----

void frmZusammenLottoneu::Befehl18_Click()
{
    if (gueltig_) ErgebnislisteExportieren();
}

void frmZusammenLottoneu::cmdHtml_Gewinn_Click()
{
    // Nothing is written without a valid run that found at least one row.
    if (!gueltig_ || ListView1->ItemCount() < 1) return;
    Sanduhr s;
    GewinnlisteDaten d;
    d.Zeitreise = true;
    for (int j = 0; j < 6; ++j) d.Tippzahlen[j] = S(Slot[j]->text());
    d.Superzahl = S(lblSZ->text());
    d.Zeilen = Listenzellen(20);
    for (int k = 1; k <= 49; ++k) d.Markiert[k] = IstMarkiert(Bezeichnung6[size_t(k)]);
    QLineEdit* boxen[10] = {nullptr, txtSechser_SZ, txtSechser, txtFZ, txtFuenfer, txtVZ, txtVierer, txtDZ, txtDreier, txtZZ};
    for (int k = 1; k <= 9; ++k) d.Zaehler[k] = Ganzzahl(boxen[k]->text());
    // The names of the ticked series come from their checkbox texts, in box order.
    for (int k = 0; k < 3; ++k)
        if (serien_->Gehakt(k)) d.Serien.push_back(S(serien_->chkArt[size_t(k)]->text()));
    d.MitSamstag = serien_->Gehakt(0);
    d.Titel = S(windowTitle());
    d.AnzahlZiehungen = AusgewerteteZiehungen;
    ExportSchreibenUndOeffnen(QStringLiteral("gewinnliste.htm"), GewinnlisteHtml(d), this);
}

TESSARIL_FORM(frmZusammenLottoneu, "frmZusammenLottoneu");
