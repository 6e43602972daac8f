/*
 * Builds and drives the window that compares a tip with every draw of the series in LOTTO1 under
 * the nine prize classes with Superzahl, or searches the draws for a combination of the marked
 * numbers. Hidden radio buttons hold the mode and the list filter, while glyph labels beside them
 * show the choice and set it. A click on the field goes through ZahlUmschalten, which re-reads the
 * tip and then, by mode and filter, starts Auswerten or kombination_suchen. These fill ListView1
 * and the counter boxes under a Lauf guard, so no second run starts inside one. Command3 hands the
 * tip to the window with the former classes, and two buttons export the result list as CSV or
 * HTML.
 */
#include "tips/frmLottoneu.h"

#include <QApplication>
#include <QEvent>

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Farben.h"
#include "core/kit/clsTimer.h"
#include "platform/Laufkit.h"
#include "platform/Schreiben.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "core/tips/Tippauswertung.h"
#include "core/kit/Format.h"
#include "core/tips/TippFormat.h"
#include "core/tips/Tippexport.h"
#include "tips/frmLottoneu_alt_mitZZ.h"

using namespace Tippfenster;

namespace {
// The glyphs lblOPT1 and lblOPT3 show for the chosen and the unchosen entry of each pair;
// lblC_Click, lblc2_Click and the mode handlers swap them.
const QString Voll = QStringLiteral("◉");   // selected choice
const QString Leer = QStringLiteral("○");   // other choice
}  // namespace

// Creates every control at its place in twips and wires the signals; centring, the arrangement of
// the field, the list's columns and the starting mode wait for Form_Load.
frmLottoneu::frmLottoneu() : Tippvergleich(QStringLiteral("frmLottoneu"))
{
    setWindowTitle(QStringLiteral("Vergleich eines Tipps mit allen Ziehungen seit  1. Ausspielung  1955 "));
    setFixedSize(Tw(12210), Tw(7425));

    Rahmen1 = Rahmen(this, "Rahmen1", QStringLiteral("Ausgabe: Ausgewählte Tipreihe"), 180, 120, 5505, 900);
    Label3 = Beschriftung(Rahmen1, QStringLiteral("Label3"), QStringLiteral("Ausgabe: Ausgewählte Tippreihe"), 120,
                          180, 4000, 240);
    SlotsAnlegen(Rahmen1, true);
    // Only the sixth slot reacts to a double click, which takes the last draw of ZuletztGeladen()
    // as the tip.
    connect(static_cast<ZahlLabel*>(Slot[5]), &ZahlLabel::doppelklick, this, [this] { Bezeichnung16_DblClick(); });

    Rahmen2 = Rahmen(this, "Rahmen2", QStringLiteral("Ausgabe: Häufigkeit der Zahlen seit 1955"), 180, 1110, 5505, 885);
    HaeufigkeitsfelderAnlegen(Rahmen2, 420);

    Rahmen3 = Rahmen(this, "Rahmen3", QStringLiteral("Ausgabe: GewinnAnzahl"), 5820, 120, 2970, 3200);
    Label1 = Beschriftung(Rahmen3, QStringLiteral("Label1"), QStringLiteral("Anzahl der Gewinne:"), 120, 180, 2700, 240);
    // The classes with Superzahl stand to the right of their hit count; the captions have no names.
    const Zaehlerfeld zaehler[] = {
        {&txtNull, "txtNull", nullptr, "Null", 0, 0},        {&txtEiner, "txtEiner", nullptr, "Einer", 0, 1},
        {&txtZweier, "txtZweier", nullptr, "Zweier", 0, 2},  {&txtZZ, "txtZZ", nullptr, "+ SZ", 1, 2},
        {&txtDreier, "txtDreier", nullptr, "Dreier", 0, 3},  {&txtDZ, "txtDZ", nullptr, "+ SZ", 1, 3},
        {&txtVierer, "txtVierer", nullptr, "Vierer", 0, 4},  {&txtVZ, "txtVZ", nullptr, "+ SZ", 1, 4},
        {&txtFuenfer, "txtFünfer", nullptr, "Fünfer", 0, 5}, {&txtFZ, "txtFZ", nullptr, "+ SZ", 1, 5},
        {&txtSechser, "txtSechser", nullptr, "Sechser", 0, 6},
        {&txtSechser_SZ, "txtSechser_SZ", nullptr, "+ SZ", 1, 6},
    };
    // Counter rows stand at 480 + zeile * 375 twips, so the Sechser row (zeile 6) sits at 480 +
    // 2250 = 2730, inside the 3200-twip frame.
    ZaehlerAnlegen(Rahmen3, zaehler, std::size(zaehler), {375, 1560, 700, 720, 600});
    txtDreier->installEventFilter(this);

    Frame1 = Rahmen(this, "Frame1", QString(), 9120, 180, 2775, 3095);
    // The selector names Frame1 itself, so the cream background does not pass on to the group box
    // Rahmen6 inside it.
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1{background:%1;}").arg(FarbeCss(FarbeCremegelb)));
    Rahmen6 = Rahmen(Frame1, "Rahmen6", QStringLiteral("Tipp"), 120, 60, 2505, 2655);
    // The field is placed when the window loads.
    TippfeldAnlegen(Rahmen6, true);
    SuperzahlwahlAnlegen(Frame1, 60, 2760);

    Frame2 = Rahmen(this, "Frame2", QString(), 180, 3360, 8625, 3915);
    Umriss(Rahmen3, QStringLiteral("Shape1"), 0, 0, 4);
    Umriss(Rahmen1, QStringLiteral("Shape3"), 0, 0, 4);
    Umriss(Rahmen2, QStringLiteral("Shape4"), 0, 0, 4);
    Umriss(Frame2, QStringLiteral("Shape2"), 0, 0, 4);
    // Frame2 is watched so that a click on it toggles the search time in Bezeichnung8, as
    // eventFilter shows.
    Frame2->installEventFilter(this);
    Label2 = Beschriftung(Frame2, QStringLiteral("Label2"), QString(), 120, 60, 6000, 240);
    Bezeichnung8 = Beschriftung(Frame2, QStringLiteral("Bezeichnung8"), QString(), 6200, 60, 2300, 240);
    ErgebnislisteAnlegen(Frame2, 120, 330, 8385, 3200);
    Befehl19 = Knopf(Frame2, "Befehl19", QStringLiteral("&Löschen"), 240, 3600, 900, 255, QStringLiteral("Löscht die Tabelleneinträge."));
    Command3 = Knopf(Frame2, "Command3", QStringLiteral("&Alte Gewinnklassen"), 1200, 3600, 1700, 255,
                     QStringLiteral(" Tipp nach dem alten Gewinnklassenschema mit Zusatzzahl auswerten (galt vor dem 04.05.2013)."));
    Befehl13 = Knopf(Frame2, "Befehl13", QStringLiteral("In&fo"), 3000, 3600, 800, 255);
    Befehl18 = Knopf(Frame2, "Befehl18", QStringLiteral("&Export"), 6960, 3600, 750, 255,
                     QStringLiteral("Exportiert die Ergebnisliste als csv- Datei."));
    // Both export buttons start disabled; only an evaluation or a search enables them.
    Befehl18->setEnabled(false);
    cmdHtml_Gewinn = Knopf(Frame2, "cmdHtml_Gewinn", QStringLiteral("&Html"), 7740, 3600, 750, 255,
                           QStringLiteral("Erzeugt die Gewinnliste als Html-Datei und legt sie auf dem Desktop ab."));
    cmdHtml_Gewinn->setEnabled(false);
    cmdHtml_Gewinn->setVisible(false);

    Bezeichnung17 = Beschriftung(this, QStringLiteral("Bezeichnung17"), QStringLiteral("Positionszahl des Tipps"), 3900, 2460, 1740, 240);
    Bezeichnung13 = Beschriftung(this, QStringLiteral("Bezeichnung13"), QString(), 4200, 2670, 1000, 240);
    Befehl3 = Knopf(this, "Befehl3", QStringLiteral("&P"), 3840, 2700, 285, 225,
                    QStringLiteral("Aus einer PositioEine Kombination aus einer Positionszahl (Ordnungszahl) generieren."));
    Befehl1 = Knopf(this, "Befehl1", QStringLiteral("&I"), 5280, 2700, 285, 225, QStringLiteral("Info zur Positionszahl (Ordnungszahl)"));

    PositionsfeldAnlegen();

    // Mode and filter: hidden option buttons, visible text and glyph labels.
    Frame4 = Rahmen(this, "Frame4", QString(), 0, 0, 100, 100);
    // Frame4 and Frame5 are never shown: their radio buttons hold the mode and filter state that
    // the handlers test with isChecked, while the ZahlLabel glyphs and captions below are what the
    // user clicks.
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
    // The prize filter is the starting filter, matching the full glyph set on lblOPT3[1] further
    // down.
    Option3[1]->setChecked(true);
    const QString tipVoll = QStringLiteral("Es müssen 6 Zahlen und die Superzahl ausgewählt werden.");
    const QString tipKomb = QStringLiteral("Auswahl von 1-6 Zahlen.");
    const QString tipGew = QStringLiteral("Nur die Gewinne werden aufgelistet.");
    const QString tipAlle = QStringLiteral("Es werden alle Treffer gezeigt. Also auch Einer oder Zweier ohne Superzahl.");
    option1->setToolTip(tipVoll);
    Option2->setToolTip(tipKomb);
    Option3[1]->setToolTip(tipGew);
    Option3[0]->setToolTip(tipAlle);
    // A glyph is a 250-twip square that starts unselected; a text label is 2600 twips wide and
    // stands 300 twips right of its glyph.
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
    // Glyph and caption of a pair lead to the same handler; index 0 means combination search or
    // all hits, index 1 tip evaluation or prizes only. Option3 runs its handler only when switched
    // on, so the button switched off in the same exchange does not run it too.
    for (int i = 0; i < 2; ++i) {
        connect(lblC[i], &ZahlLabel::geklickt, this, [this, i] { lblC_Click(i); });
        connect(lblOPT1[i], &ZahlLabel::geklickt, this, [this, i] { lblC_Click(i); });
        connect(lblc2[i], &ZahlLabel::geklickt, this, [this, i] { lblc2_Click(i); });
        connect(lblOPT3[i], &ZahlLabel::geklickt, this, [this, i] { lblc2_Click(i); });
        connect(Option3[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) Option3_Click(i);
        });
    }

    Bezeichnung20 = Beschriftung(this, QStringLiteral("Bezeichnung20"), QString(), 9550, 3420, 1900, 240);
    QFont fett = Bezeichnung20->font();
    fett.setBold(true);
    Bezeichnung20->setFont(fett);
    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"), QString(), 8950, 6200, 3200, 480);
    Befehl2 = Knopf(this, "Befehl2", QStringLiteral("Zum  Lotto Auswahl&menü  > "), 9240, 6720, 2520, 315,
                    QStringLiteral("Zurück zum Auswahlmenü."));
    // Befehl12 stays hidden at the window's edge; the code reaches it only through Befehl12_Click.
    Befehl12 = Knopf(this, "Befehl12", QStringLiteral("Befehl12"), -180, -60, 1065, 255);
    Befehl12->setVisible(false);

    Verbinden();
    // Verbinden covers the signals both windows share; the three buttons only this window has are
    // connected here.
    connect(Befehl13, &QPushButton::clicked, this, [this] { Befehl13_Click(); });
    connect(Befehl18, &QPushButton::clicked, this, [this] { Befehl18_Click(); });
    connect(cmdHtml_Gewinn, &QPushButton::clicked, this, [this] { cmdHtml_Gewinn_Click(); });
}

// Centres the window, places the 49 numbers, sets the series captions and the range text, builds
// the columns with redrawing held off, then enters the tip mode.
void frmLottoneu::Form_Load()
{
    Zentrieren();
    TippfeldAnordnen();
    Seriencaptions(false);
    Bezeichnung1->setText(Bereichstext());
    cmdHtml_Gewinn->setVisible(false);
    ListView1->Redraw(false);
    spalten_anlegen();
    ListView1->Redraw(true);
    // setChecked emits no toggled signal for a button already checked, so in that case
    // option1_Click is called directly.
    if (option1->isChecked()) option1_Click();
    else option1->setChecked(true);
    lblOPT1[0]->setText(Leer);
    lblOPT1[1]->setText(Voll);
}

void frmLottoneu::Form_Unload(int&)
{
    // Closing this window brings the menu back.
    MenueZeigen();
}

bool frmLottoneu::eventFilter(QObject* o, QEvent* e)
{
    // A mouse press on Frame2 toggles the search-time label; the event still goes on to the base
    // filter.
    if (o == Frame2 && e->type() == QEvent::MouseButtonPress) Bezeichnung8->setVisible(!Bezeichnung8->isVisible());
    return Tippvergleich::eventFilter(o, e);
}

void frmLottoneu::Form_Activate()
{
    // Each activation refreshes the range text and the captions, so they follow the series LOTTO1
    // holds at that moment.
    Befehl2->setFocus();
    Bezeichnung1->setText(Bereichstext());
    Seriencaptions(true);
}

void frmLottoneu::Seriencaptions(bool aktiv)
{
    Serienbezeichnung();
    // Wednesday series count from 1986 and the rest from 1955; only the Wednesday caption depends
    // on aktiv, which Form_Load passes as false and Form_Activate as true.
    if (!IstMittwoch(LOTTO1.Spielart)) {
        Rahmen2->setTitle(QStringLiteral("Ausgabe: Häufigkeit der Zahlen seit 1955"));
        return;
    }
    Rahmen2->setTitle(aktiv ? QStringLiteral("Ausgabe: Häufigkeit der ausgewählten Zahlen seit 1986")
                            : QStringLiteral("Ausgabe: Häufigkeit der Zahlen seit 1986"));
}

void frmLottoneu::spalten_anlegen()
{
    const Spalte daten[11] = {{"Jahr", 45}, {"SW", 39}, {"Datum", 105}, {"Z1", 35}, {"Z2", 35}, {"Z3", 35},
                              {"Z4", 35},   {"Z5", 35}, {"Z6", 35},      {"SZ", 30}, {"Gewinn", 85}};
    // Eleven columns; the Gewinn column is the eleventh, which Option3_Click addresses as cell 20
    // because the list's cells go in steps of two.
    SpaltenAnlegen(daten, 11);
}

void frmLottoneu::ZaehlerLeeren(bool auchSechserSZ)
{
    // Sets eleven counter boxes to "0"; txtSechser_SZ is reset only with auchSechserSZ, so a
    // recount after a click keeps it, while Auswerten and kombination_suchen reset it.
    for (QLineEdit* e : {txtDreier, txtVierer, txtFuenfer, txtSechser, txtEiner, txtZweier, txtDZ, txtFZ, txtVZ, txtZZ,
                         txtNull})
        e->setText(QStringLiteral("0"));
    if (auchSechserSZ) txtSechser_SZ->setText(QStringLiteral("0"));
}

// ---- mode and filter ----

void frmLottoneu::lblC_Click(int Index)
{
    // Index 0 shows the combination search as chosen and checks Option2, index 1 the tip
    // evaluation and option1; ZahlUmschalten tests these hidden buttons.
    lblOPT1[0]->setText(Index == 0 ? Voll : Leer);
    lblOPT1[1]->setText(Index == 0 ? Leer : Voll);
    (Index == 0 ? Option2 : option1)->setChecked(true);
}

void frmLottoneu::lblc2_Click(int Index)
{
    lblOPT3[Index]->setText(Voll);
    lblOPT3[1 - Index]->setText(Leer);
    // Checking Option3[Index] runs Option3_Click through its toggled connection only when that
    // button was not checked before.
    Option3[Index]->setChecked(true);
}

// Puts a tip handed over by another window into the field in tip mode; numbers outside 1..49 are
// skipped, then Befehl12_Click runs and the window shows.
void frmLottoneu::TippUebernehmen(const std::vector<int32_t>& zahlen)
{
    if (option1->isChecked()) option1_Click();
    else option1->setChecked(true);
    FeldLeeren();
    for (int32_t n : zahlen)
        if (n >= 1 && n <= 49) TippfeldMarkierung(Bezeichnung6[size_t(n)], true);
    Befehl12_Click();
    Show();
}

void frmLottoneu::option1_Click()
{
    // Ignored while an evaluation runs, like the other mode and filter handlers.
    if (Laeuft()) return;
    ModusBeschriften(true);
    setWindowTitle(QStringLiteral("Vergleich eines Tipps mit allen Ziehungen seit 1. Ausspielung ") +
                   Q(StartjahrText(LOTTO1.Spielart)));
    Befehl3->setEnabled(true);
    // The tip mode shows the Superzahl controls and the filter frame; the CSV button is hidden in
    // this mode.
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, lblSZ, Command1, Command2, Command3, Command4, frame3,
                                                      Label6, cmdHtml_Gewinn})
        w->setVisible(true);
    Befehl18->setVisible(false);
    // The field is empty now: nothing evaluated may be exported. The counters keep
    // the last results until the next evaluation.
    cmdHtml_Gewinn->setEnabled(false);
    SpaltenTippmodus();
    // When "alle" was chosen, checking Option3[1] fires Option3_Click(1), which empties the list
    // into filler rows.
    Option3[1]->setChecked(true);
    lblOPT3[0]->setText(Leer);
    lblOPT3[1]->setText(Voll);
    Label2->setText(QStringLiteral("Die Ziehungen mit Gewinnen"));
}

void frmLottoneu::Option2_Click()
{
    if (Laeuft()) return;
    // The combination search reads no Superzahl, so its chooser, Command3 and the filter frame are
    // hidden and Befehl3 is disabled.
    ModusBeschriften(false);
    setWindowTitle(QStringLiteral("Suche nach einer Kombination in allen Ziehungen seit 1. Ausspielung ") +
                   Q(StartjahrText(LOTTO1.Spielart)));
    Befehl3->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdHtml_Gewinn, Label5, lblSZ, Command1, Command2, Command3,
                                                      Command4})
        w->setVisible(false);
    Befehl18->setVisible(true);
    Befehl4_Click();
    Label2->setText(QStringLiteral("Die Ziehungen mit der gesuchter Kombination"));
    SpaltenKombinationsmodus();
    Option3[1]->setChecked(true);
    frame3->setVisible(false);
    Label6->setVisible(false);
}

void frmLottoneu::Option3_Click(int Index)
{
    if (Laeuft()) return;
    {
        Sanduhr s;
        // Index 0 lists every held draw with no tip mask and class 0, tagged with its draw number;
        // index 1 empties the list to 11 filler rows. Both end with Befehl12_Click.
        if (Index == 0) {
            const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
            ListView1->Redraw(false);
            ListView1->Clear();
            const int32_t n = LOTTO1.GehalteneZiehungen();
            for (int32_t i = 1; i <= n; ++i) {
                const int32_t r = ListView1->AddItem();
                ZeileSchreiben(r, ErgebniszeileNeu(LOTTO1, i, erste, 0, 0));
                // The tag lets Auswerten find each draw's row again later instead of rebuilding
                // the list.
                ListView1->ItemTag(r, i);
            }
            ListView1->Redraw(true);
            Label2->setText(QStringLiteral("Alle %1 Ziehungen mit ihren Treffern").arg(LOTTO1.AnzahlZiehungen));
            // A list of every draw is no prize list, so the page export and the clear button are
            // disabled.
            cmdHtml_Gewinn->setEnabled(false);
            Befehl19->setEnabled(false);
        } else {
            Label2->setText(QStringLiteral("Die Ziehungen mit Gewinnen"));
            ListView1->Redraw(false);
            ListView1->Clear();
            Fuellzeilen(11);
            // Gewinn is column 10; with cells in steps of two its caption sits at 20.
            ListView1->ColumnCaption(20, "Gewinne");
            ListView1->Redraw(true);
            cmdHtml_Gewinn->setEnabled(true);
            Befehl19->setEnabled(true);
        }
    }
    Befehl12_Click();
}

// ---- the field ----

void frmLottoneu::Bezeichnung6_Click(int Index)
{
    ZahlUmschalten(Index);
    // While the position panel is open, each click on the field also runs Befehl4_Click after the
    // toggle.
    if (Rahmen4->isVisible()) Befehl4_Click();
}

void frmLottoneu::ZahlUmschalten(int Index)
{
    // A click that arrives while an evaluation runs must not start another inside it.
    if (Laeuft()) return;
    if (!ZahlMarkieren(Index)) return;
    // MarkiertVorher is the count before this click: going from six to five keeps the results of
    // the complete tip, so only the read tip is cleared.
    if (MarkiertVorher >= 6) {
        TippAbschliessen();
        return;
    }
    // Recount: the slots always show what the field holds. The Sechser+SZ counter keeps
    // its text until an evaluation or a search writes it.
    ZaehlerLeeren(false);
    for (QLineEdit* t : Text) t->clear();
    Bezeichnung13->clear();
    TippLesen();

    // A position number exists only for a complete tip of six.
    if (AnzahlMarkiert == 6) PositionszahlBerechnen();
    if (option1->isChecked()) {
        // With six numbers the filter decides: gewinne lists only draws with a prize, treffer
        // every draw with its hits.
        if (AnzahlMarkiert == 6) {
            if (Option3[1]->isChecked()) gewinne();
            else treffer();
        } else {
            // An incomplete tip has no results to export.
            cmdHtml_Gewinn->setEnabled(false);
            Befehl18->setEnabled(false);
        }
    } else if (Option2->isChecked()) {
        // The combination search runs with however many numbers are marked.
        kombination_suchen();
    }

    TippAbschliessen();
}

void frmLottoneu::Ruhen()
{
    // One pass of the event loop so the hourglass shows; input waits until the run is over.
    Weiterlaufen(Eingaben::Zurueckhalten);
}

// ---- evaluations ----

void frmLottoneu::gewinne()
{
    // gewinne and treffer are the two filters of one evaluation, Auswerten.
    Auswerten(false);
}

void frmLottoneu::treffer()
{
    Auswerten(true);
}

// The tip against every draw: only the draws with a prize, or every draw with its hits.
void frmLottoneu::Auswerten(bool alleZiehungen)
{
    Lauf lauf(*this);
    // When the guard does not take hold, no evaluation starts.
    if (!lauf) return;
    // Painting stays off for the whole fill and is switched back on at the end.
    setUpdatesEnabled(false);
    Sanduhr s;
    for (int j = 0; j < 6; ++j) Text[j]->setText(QStringLiteral("0"));
    ZaehlerLeeren(true);
    clsTimer uhr;
    uhr.ResetTimer();
    // Ganzzahl gives 0 when lblSZ holds no number.
    const int32_t sz = Ganzzahl(lblSZ->text());
    const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
    // One pass of the event loop before the long computation lets the hourglass appear.
    Ruhen();
    ListView1->Redraw(false);
    // With every draw listed the rows are kept, so they can be reused below.
    if (!alleZiehungen) ListView1->Clear();
    const auto e = GewinneNeu(LOTTO1, LOTTO1.Spielart, Tippzahl, sz, alleZiehungen);
    // The mask of the six tip numbers goes into each row written below.
    const uint64_t m = ZahlenMaske(Tippzahl, 6);
    if (alleZiehungen) {
        // Each draw's row is found by its tag, so a list the user sorted keeps its order.
        const int32_t n = int32_t(e.Ziehung.size());
        // zeileVon maps a draw number to its row, -1 while unset. Example: three rows tagged 2, 3,
        // 1 give zeileVon[2] = 0, [3] = 1, [1] = 2; a row count other than n, a tag outside 1..n
        // or a repeated tag sets passt to false, and the rows are rebuilt in draw order.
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
            // On reused rows writing starts at cell 6, so cells 0, 2 and 4 stay as they were
            // written; rebuilt rows are written whole.
            ZeileSchreiben(zeileVon[size_t(i)], zellen, passt ? 6 : 0);
        }
    } else {
        for (size_t r = 0; r < e.Ziehung.size(); ++r) {
            const int32_t row = ListView1->AddItem();
            ZeileSchreiben(row, ErgebniszeileNeu(LOTTO1, e.Ziehung[r], erste, m, e.Klasse[r]));
            ListView1->ItemTag(row, e.Ziehung[r]);
        }
    }
    uhr.StopTimer();
    const double ms = uhr.Elapsed();
    Label2->setText(alleZiehungen ? QStringLiteral("Alle %1 Ziehungen mit ihren Treffern").arg(ListView1->ItemCount())
                                  : QStringLiteral("Ziehungen mit Gewinnen: %1").arg(ListView1->ItemCount()));
    ListView1->Redraw(true);
    Bezeichnung8->setText(Q(SuchzeitTextMs(ms)));
    const auto& z = e.Zaehler;
    GrundzaehlerZeigen(z);
    // Boxes by prize class: 1 Sechser+SZ, 2 Sechser, 3 Fünfer+SZ, 4 Fünfer, 5 Vierer+SZ, 6 Vierer,
    // 7 Dreier+SZ, 8 Dreier, 9 Zweier+SZ; index 0 is unused.
    QLineEdit* boxen[10] = {nullptr, txtSechser_SZ, txtSechser, txtFZ, txtFuenfer, txtVZ, txtVierer, txtDZ, txtDreier, txtZZ};
    for (int k = 1; k <= 9; ++k) boxen[k]->setText(QString::number(z.Klasse[k]));
    cmdHtml_Gewinn->setVisible(true);
    // Every draw's hits are no prize list: the page export stays as it was.
    if (!alleZiehungen) cmdHtml_Gewinn->setEnabled(true);
    Befehl18->setEnabled(true);
    setUpdatesEnabled(true);
}

void frmLottoneu::kombination_suchen()
{
    Lauf lauf(*this);
    if (!lauf) return;
    // The field and the Superzahl chooser in Frame1 accept no clicks until the search is over.
    Frame1->setEnabled(false);
    setUpdatesEnabled(false);
    ZaehlerLeeren(true);
    for (int j = 0; j < 6; ++j) Text[j]->clear();
    Sanduhr s;
    // k is the marked count; the search text, the search and the mask all use the first k entries
    // of Tippzahl.
    const int k = AnzahlMarkiert;
    const std::string such = Suchtext(Tippzahl, k);
    const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
    clsTimer uhr;
    uhr.ResetTimer();
    Bezeichnung8->clear();
    Ruhen();
    ListView1->Redraw(false);
    ListView1->Clear();
    const auto e = KombinationSuchen(LOTTO1, Tippzahl, k);
    const uint64_t m = ZahlenMaske(Tippzahl, k);
    // Each found draw gets a row with class 0, tagged with its draw number.
    for (int32_t i : e.Ziehung) {
        const int32_t row = ListView1->AddItem();
        auto zellen = ErgebniszeileNeu(LOTTO1, i, erste, m, 0);
        ZeileSchreiben(row, zellen);
        ListView1->ItemTag(row, i);
    }
    uhr.StopTimer();
    KombinationZeigen(e, k, such, uhr.Elapsed(), Label2);
    Frame1->setEnabled(true);
    Befehl18->setEnabled(true);
    setUpdatesEnabled(true);
}

// ---- buttons ----

void frmLottoneu::Befehl19_Click()
{
    // Clears the result list and hides the page button until the next evaluation shows it again.
    ErgebnislisteLeeren();
    cmdHtml_Gewinn->setVisible(false);
}

void frmLottoneu::Befehl13_Click()
{
    // Shows the info text on the prize classes and the two modes.
    MsgBox(Gewinninfo(), vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

// Hands the slots' numbers and the Superzahl to the former-classes window: its 49 numbers are
// unmarked, each slot holding a number 1..49 marks that number there, then it shows and runs its
// Befehl12_Click.
void frmLottoneu::Command3_Click()
{
    if (Laeuft()) return;
    hide();
    auto* alt = Forms::Get<frmLottoneu_alt_mitZZ>("frmLottoneu_alt_mitZZ");
    if (!alt) return;
    for (int i = 1; i <= 49; ++i) TippfeldMarkierung(alt->Bezeichnung6[size_t(i)], false);
    for (QLabel* l : Slot) {
        // Slot text that is not a number counts as 0 and marks nothing.
        const int32_t n = Feldzahl(S(l->text())).value_or(0);
        if (n >= 1 && n <= 49) TippfeldMarkierung(alt->Bezeichnung6[size_t(n)], true);
    }
    alt->lblSZ->setText(lblSZ->text());
    alt->Show();
    alt->Befehl12_Click();
}

// ---- exports ----

void frmLottoneu::Befehl18_Click()
{
    ErgebnislisteExportieren();
}

void frmLottoneu::cmdHtml_Gewinn_Click()
{
    // Nothing is written for an empty list.
    if (ListView1->ItemCount() < 1) return;
    Sanduhr s;
    GewinnlisteDaten d;
    d.Serientitel = S(Bezeichnung20->text());
    for (int j = 0; j < 6; ++j) d.Tippzahlen[j] = S(Slot[j]->text());
    d.Superzahl = S(lblSZ->text());
    // The cells of columns 0, 2, ..., 20, up to the Gewinn column.
    d.Zeilen = Listenzellen(20);
    for (int k = 1; k <= 49; ++k) d.Markiert[k] = IstMarkiert(Bezeichnung6[size_t(k)]);
    // The same class-to-box table as in Auswerten, read back into the page data.
    QLineEdit* boxen[10] = {nullptr, txtSechser_SZ, txtSechser, txtFZ, txtFuenfer, txtVZ, txtVierer, txtDZ, txtDreier, txtZZ};
    for (int k = 1; k <= 9; ++k) d.Zaehler[k] = Ganzzahl(boxen[k]->text());
    const int32_t n = LOTTO1.AnzahlZiehungen;
    d.AnzahlZiehungen = n;
    // Year and week of the last draw are filled in only when draw n is valid.
    if (LOTTO1.Gueltig(n)) {
        d.LetztesJahr = LOTTO1.Spieljahr[size_t(n)];
        d.LetzteWoche = LOTTO1.Spielwoche[size_t(n)];
    }
    ExportSchreibenUndOeffnen(QStringLiteral("gewinnliste.htm"), GewinnlisteHtml(d), this);
}

// ---- position-number panel ----

void frmLottoneu::PositionsfeldVorbereiten()
{
    // The field is empty: the last results can no longer be exported.
    cmdHtml_Gewinn->setEnabled(false);
    Befehl18->setEnabled(false);
}

TESSARIL_FORM(frmLottoneu, "frmLottoneu");
