/*
 * Compares one tip with the draws of the loaded series under the former prize classes that
 * included the Zusatzzahl, or, in its second mode, searches those draws for a marked combination
 * of numbers. The constructor builds every widget at twip positions on the shared Tippvergleich
 * base. Each click on a number goes through ZahlUmschalten, which resets the counters and reads
 * the tip. In full-tip mode it runs gewinne once exactly six numbers are marked; in search mode it
 * runs kombination_suchen for any count. option1_Click and Option2_Click switch captions, column
 * widths and the Superzahl controls between the two modes, and closing the window shows
 * frmLottoneu again.
 */
#include "tips/frmLottoneu_alt_mitZZ.h"

#include <QEvent>
#include <QMouseEvent>

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Farben.h"
#include "core/kit/clsTimer.h"
#include "platform/TitelHinweise.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "core/tips/Tippauswertung.h"
#include "core/tips/TippFormat.h"

using namespace Tippfenster;

// The string passed to the base is the form's own name, the same one given to TESSARIL_FORM at the
// end of the file.
frmLottoneu_alt_mitZZ::frmLottoneu_alt_mitZZ()
    : Tippvergleich(QStringLiteral("frmLottoneu_alt_mitZZ"))
{
    setWindowTitle(QStringLiteral("Vergleich mit allen Ziehungen seit 1955 (altes Gewinnschema mit Zusatzzahl)"));
    setFixedSize(Tw(12210), Tw(7800));
    setMouseTracking(true);
    (new TitelHinweise(this))->Grundtitel([this] {
        if (option1->isChecked())
            setWindowTitle(QStringLiteral("Vergleich mit allen Ziehungen seit ") + Q(StartjahrText(LOTTO1.Spielart)) +
                           QStringLiteral(" (altes Gewinnschema mit Zusatzzahl)"));
        else
            setWindowTitle(QStringLiteral("Suche nach einer Kombination in allen Ziehungen seit ") +
                           Q(StartjahrText(LOTTO1.Spielart)));
    });
    Label6 = Beschriftung(this, QStringLiteral("Label6"),
                          QStringLiteral("   AUSWERTUNG NACH DEM ALTEN GEWINNSCHEMA MIT ZUSATZZAHL (GALT BIS  04.05.2013)   "),
                          180, 20, 8600, 240);
    Label6->setStyleSheet(QStringLiteral("color:%1;font-weight:bold;").arg(FarbeCss(FarbeRot)));
    Label8 = Beschriftung(this, QStringLiteral("Label8"), QStringLiteral("ALTE GEWINNKLASSEN!"), 9120, 20, 2700, 240);
    Label8->setStyleSheet(QStringLiteral("color:%1;font-weight:bold;").arg(FarbeCss(FarbeRot)));

    Rahmen1 = Rahmen(this, "Rahmen1", QStringLiteral("Ausgabe: Ausgewählte Tipreihe"), 180, 300, 5505, 900);
    Label3 = Beschriftung(Rahmen1, QStringLiteral("Label3"), QStringLiteral("Ausgabe: Ausgewählte Tipreihe"), 120, 180, 4000, 240);
    SlotsAnlegen(Rahmen1, false);
    Rahmen2 = Rahmen(this, "Rahmen2", QString(), 180, 1290, 5505, 885);
    Label4 = Beschriftung(Rahmen2, QStringLiteral("Label4"),
                          QStringLiteral("Ausgabe: Häufigkeit der  Zahlen seit 1955 (ohne Zusatzahl)"), 120, 150, 5000, 240);
    HaeufigkeitsfelderAnlegen(Rahmen2, 450);

    Rahmen3 = Rahmen(this, "Rahmen3", QStringLiteral("Ausgabe: GewinnAnzahl"), 5820, 300, 3100, 3000);
    Label1 = Beschriftung(Rahmen3, QStringLiteral("Label1"), QStringLiteral("Ausgabe: GewinnAnzahl"), 120, 180, 2800, 240);
    // Entries with the same last number belong to the same hit count. The number before it tells
    // the plain class (0) from its "+ ZZ" or "+ SZ" variant (1); for example, txtDreier is 0,3 and
    // txtDZ is 1,3.
    const Zaehlerfeld zaehler[] = {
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
    // std::size keeps the count tied to the table, so an entry added above needs no second edit
    // here.
    ZaehlerAnlegen(Rahmen3, zaehler, std::size(zaehler), {350, 1620, 890, 900, 520});
    // The caption of "Vierer + ZZ", hidden with its box where the series has no such class.
    Bezeichnung115_1 = Rahmen3->findChild<QLabel*>(QStringLiteral("Bezeichnung115(1)"), Qt::FindDirectChildrenOnly);
    // This class's eventFilter names no hint for txtDreier, so its events reach
    // Tippvergleich::eventFilter unchanged.
    txtDreier->installEventFilter(this);

    Rahmen6 = Rahmen(this, "Rahmen6", QStringLiteral("Tip"), 9120, 300, 2505, 2655);
    TippfeldAnlegen(Rahmen6, false);
    TippfeldAnordnen();
    SuperzahlwahlAnlegen(this, 9180, 3000);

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
    Rahmen4 = Rahmen(this, "Rahmen4", QStringLiteral("Kombination aus Positionszahl generieren (von 1 bis 13983816)"),
                     180, 2250, 4815, 900);
    // Opened, the panel covers the position number and its buttons, as the twin's does.
    Rahmen4->setStyleSheet(QStringLiteral("QGroupBox#Rahmen4{background:%1;}").arg(FarbeCss(FarbeHellgrau)));
    // The panel starts hidden and lies at the height of the position-number caption and its
    // buttons.
    Rahmen4->setVisible(false);
    // Above the entry, its arrow pointing at it.
    Bezeichnung18 = Beschriftung(Rahmen4, QStringLiteral("Bezeichnung18"), QStringLiteral("Positionszahl eingeben->"),
                                 1050, 230, 1860, 195);
    Bezeichnung18->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Befehl4 = Knopf(Rahmen4, "Befehl4", QStringLiteral("<"), 60, 420, 315, 285);
    Bezeichnung19 = Beschriftung(Rahmen4, QStringLiteral("Bezeichnung19"), QString(), 420, 260, 600, 195);
    Bezeichnung19->setStyleSheet(QStringLiteral("color:%1;").arg(FarbeCss(FarbeRot)));
    // Starts at 1, the lowest position number in the range 1 to 13983816 named in the panel title.
    Text7 = Feld(Rahmen4, QStringLiteral("Text7"), QStringLiteral("1"), 1900, 420, 1005, 285);
    // The step buttons name their step in the window title (eventFilter).
    const int schrittLinks[6] = {420, 880, 1440, 2950, 3330, 3710};
    // The six step buttons are placed at the left edges in the array, each 400 twips wide.
    SchrittknoepfeAnlegen(schrittLinks, 400, false);
    Befehl6 = Knopf(Rahmen4, "Befehl6", QStringLiteral("&Start"), 4130, 420, 615, 285);
    // The panel as a whole gets the Enter hint too, so hovering over it puts the series' start
    // year in the title.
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
    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"), QString(), 9120, 4400, 3000, 480);
    Befehl2 = Knopf(this, "Befehl2", QStringLiteral("&<<"), 9240, 7000, 2520, 315);
    // Placed partly outside the window and hidden, so it is never seen or clicked.
    Befehl12 = Knopf(this, "Befehl12", QString(), -180, -60, 1065, 255);
    Befehl12->setVisible(false);
    // These buttons, together with Rahmen4 and the step buttons, are the widgets whose hover text
    // eventFilter writes into the window title.
    for (QPushButton* b : {Befehl1, Befehl3, Befehl4, Befehl19, Befehl2}) b->installEventFilter(this);

    // Called only after every widget of the window has been created.
    Verbinden();
}

void frmLottoneu_alt_mitZZ::Form_Load()
{
    Zentrieren();
    Seriencaptions();
    // The Vierer + ZZ box and its caption are hidden only for Spielart::MittwochB; every other
    // series shows them.
    const bool b = LOTTO1.Spielart == Spielart::MittwochB;
    txtVZ->setVisible(!b);
    Bezeichnung115_1->setVisible(!b);
    spalten_anlegen();
    // The full-tip mode is the starting mode.
    option1->setChecked(true);
    Form_Activate();
}

void frmLottoneu_alt_mitZZ::Form_Unload(int&)
{
    // Cancel is never set, so the window always closes and hands back to frmLottoneu.
    Forms::Show("frmLottoneu");
}

bool frmLottoneu_alt_mitZZ::eventFilter(QObject* o, QEvent* e)
{
    // Only Enter events change anything here. Every other event type goes straight to the base
    // filter below.
    if (e->type() == QEvent::Enter) {
        QString t;
        if (o == Befehl1) t = QStringLiteral("Info zur Positionszahl");
        else if (o == Befehl3) t = QStringLiteral("Kombination aus Positionszahl generieren.");
        else if (o == Befehl4) t = QStringLiteral("Schließen");
        else if (o == Befehl19) t = QStringLiteral("Löscht die Gewinnliste.");
        else if (o == Befehl2) t = QStringLiteral("Zurück zum Auswahlmenü.");
        else if (o == Rahmen4) t = QStringLiteral("Vergleich eines Tips mit allen Ziehungen seit 1. Ausspielung ") +
                                   Q(StartjahrText(LOTTO1.Spielart));
        // The step buttons are checked after the named widgets, so a matching Schritt entry sets
        // the text last.
        for (int s = 0; s < 6; ++s)
            if (o == Schritt[s]) t = QLatin1String(SchrittHinweis[s]);
        // A widget without a hint leaves the current title as it is.
        if (!t.isEmpty()) setWindowTitle(t);
    }
    // The event is always forwarded, and the base's result decides whether it is consumed.
    return Tippvergleich::eventFilter(o, e);
}


void frmLottoneu_alt_mitZZ::Form_Activate()
{
    Befehl2->setFocus();
    Bezeichnung1->setText(Bereichstext());
    Seriencaptions();
}

void frmLottoneu_alt_mitZZ::Seriencaptions()
{
    Serienbezeichnung();
    // The start year comes from the current series, so the caption is rebuilt on each activation
    // rather than fixed at construction.
    Rahmen2->setTitle(QStringLiteral("Ausgabe: Häufigkeit der Zahlen seit ") +
                      Q(StartjahrText(LOTTO1.Spielart)) + QStringLiteral(" (ohne Zusatzzahl)"));
}

void frmLottoneu_alt_mitZZ::spalten_anlegen()
{
    // Widths are per column; the click handlers later resize the same columns by list index.
    const Spalte d[12] = {{"Jahr", 35}, {"SW", 30}, {"Datum", 85}, {"Z1", 30}, {"Z2", 30}, {"Z3", 30},
                          {"Z4", 30},   {"Z5", 30}, {"Z6", 30},    {"ZZ", 30}, {"SZ", 25}, {"Gewinn", 75}};
    SpaltenAnlegen(d, 12);
}

bool frmLottoneu_alt_mitZZ::ICustomDraw_CustomDraw(int32_t r, int32_t c, int32_t& back, int32_t& fore)
{
    // Cell colours come from ZellfarbeAlt, given the row's selection state and the cell text; the
    // method always returns true.
    ZellfarbeAlt(r, c, ListView1->ItemSelected(r), ListView1->ItemText(r, c), back, fore);
    return true;
}

void frmLottoneu_alt_mitZZ::option1_Click()
{
    // Ignored while a search or evaluation is running, so a switch of mode cannot clear the list
    // under it.
    if (Laeuft()) return;
    FeldLeeren();
    Rahmen6->setTitle(QStringLiteral("6 Zahlen auswählen"));
    Rahmen5->setTitle(QStringLiteral("Ziehungen mit Gewinnen"));
    Label2->setText(Rahmen5->title());
    Rahmen3->setTitle(QStringLiteral("Anzahl der Gewinne:"));
    Label1->setText(Rahmen3->title());
    Rahmen1->setTitle(QStringLiteral("Ausgabe: Ausgewählte Tipreihe"));
    Label3->setText(Rahmen1->title());
    UeberRahmentitelLegen(Label1);
    UeberRahmentitelLegen(Label3);
    // Shows again the Superzahl controls and buttons that Option2_Click hides.
    for (QWidget* w : std::initializer_list<QWidget*>{Command4, Label5, lblSZ, Command1, Command2}) w->setVisible(true);
    Bezeichnung13->clear();
    setWindowTitle(QStringLiteral("Vergleich mit allen Ziehungen seit ") + Q(StartjahrText(LOTTO1.Spielart)) +
                   QStringLiteral(" (altes Gewinnschema mit Zusatzzahl)"));
    Befehl3->setEnabled(true);
    // Replaces the frame title that was copied into Label2 a few lines above with a longer
    // heading.
    Label2->setText(QStringLiteral("Die Ziehungen mit Gewinnen"));
    UeberRahmentitelLegen(Label2);
    // Redraw stays off while the list is cleared and resized, and is switched back on at the end.
    ListView1->Redraw(false);
    ListView1->Clear();
    // Column numbers here are twice the position in spalten_anlegen. Z1 to ZZ (positions 3 to 9)
    // are 6 to 18, SZ is 20 and Gewinn is 22, each set back to the width given there.
    for (int c = 6; c <= 18; c += 2) ListView1->ColumnWidth(c, 30);
    ListView1->ColumnWidth(20, 25);
    ListView1->ColumnWidth(22, 75);
    ListView1->ColumnCaption(22, "Gewinne");
    Fuellzeilen(12);
    ListView1->Redraw(true);
}

void frmLottoneu_alt_mitZZ::Option2_Click()
{
    if (Laeuft()) return;
    FeldLeeren();
    Rahmen6->setTitle(QStringLiteral("Kombination auswählen"));
    Rahmen3->setTitle(QStringLiteral("Häufigkeit der Kombination:"));
    Label1->setText(Rahmen3->title());
    UeberRahmentitelLegen(Label1);
    UeberRahmentitelLegen(Label3);
    Rahmen5->setTitle(QStringLiteral("Ziehungen mit gesuchter Kombination"));
    Label2->setText(Rahmen5->title());
    UeberRahmentitelLegen(Label2);
    Label7->setText(QStringLiteral("Die Ziehungen mit der gesuchter Kombination"));
    Bezeichnung13->clear();
    // The Superzahl controls play no part in a combination search, so they are hidden in this
    // mode.
    for (QWidget* w : std::initializer_list<QWidget*>{Command4, Label5, lblSZ, Command1, Command2}) w->setVisible(false);
    setWindowTitle(QStringLiteral("Suche nach einer Kombination in allen Ziehungen seit 1. Ausspielung ") +
                   Q(StartjahrText(LOTTO1.Spielart)));
    Befehl3->setEnabled(false);
    ListView1->Redraw(false);
    ListView1->Clear();
    // In search mode the number columns widen to 40 and the class column 22 shrinks to 1 with no
    // caption, because search rows leave that column empty.
    for (int c = 6; c <= 16; c += 2) ListView1->ColumnWidth(c, 40);
    ListView1->ColumnWidth(18, 35);
    ListView1->ColumnWidth(20, 35);
    ListView1->ColumnWidth(22, 1);
    Fuellzeilen(12);
    ListView1->ColumnCaption(22, "");
    ListView1->Redraw(true);
    // Runs the panel's close handler, as Bezeichnung6_Click does after each number.
    Befehl4_Click();
}

void frmLottoneu_alt_mitZZ::Bezeichnung6_Click(int Index)
{
    ZahlUmschalten(Index);
    Befehl4_Click();
}

void frmLottoneu_alt_mitZZ::ZahlUmschalten(int Index)
{
    if (Laeuft()) return;
    // A click that ZahlMarkieren rejects changes nothing.
    if (!ZahlMarkieren(Index)) return;
    // If six numbers were already marked before this click, only the tip is closed off, with no
    // new evaluation or search.
    if (MarkiertVorher >= 6) {
        TippAbschliessen();
        return;
    }
    // txtSSZ keeps its text until the next evaluation.
    for (QLineEdit* e : {txtDreier, txtVierer, txtFuenfer, txtSechser, txtEiner, txtZweier, txtDZ, txtFZ, txtVZ, txtNull})
        e->setText(QStringLiteral("0"));
    for (QLineEdit* t : Text) t->clear();
    Bezeichnung13->clear();
    TippLesen();
    if (option1->isChecked()) {
        // A full tip is evaluated only at exactly six marks. With 1 to 5 marks the list keeps its
        // previous content, while the counters stay at the "0" set above.
        if (AnzahlMarkiert == 6) {
            gewinne();
            PositionszahlBerechnen();
        }
    } else {
        // The search runs for any count of marked numbers; a position number exists only for a
        // complete six.
        kombination_suchen();
        if (AnzahlMarkiert == 6) PositionszahlBerechnen();
    }
    TippAbschliessen();
}

void frmLottoneu_alt_mitZZ::gewinne()
{
    // If a run is already in progress, lauf is false and the method returns before changing
    // anything.
    Lauf lauf(*this);
    if (!lauf) return;
    // Painting stays off until the end of the method. No return lies between here and the matching
    // setUpdatesEnabled(true).
    setUpdatesEnabled(false);
    Sanduhr s;
    for (QLineEdit* e : {Text[0], Text[1], Text[2], Text[3], Text[4], Text[5], txtNull, txtEiner, txtZweier, txtDreier,
                         txtVierer, txtFuenfer, txtSechser, txtSSZ, txtDZ, txtVZ, txtFZ})
        e->setText(QStringLiteral("0"));
    clsTimer uhr;
    uhr.ResetTimer();
    // The Superzahl is taken from the label's text and passed to GewinneAlt with the six tip
    // numbers.
    const int32_t sz = Ganzzahl(lblSZ->text());
    // The first draw that has a Superzahl is passed to every row, so ErgebniszeileAlt can treat
    // earlier draws differently.
    const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
    ListView1->Redraw(false);
    ListView1->Clear();
    // The result lists each winning draw with its class, in step by index, and gives the totals
    // per class in Zaehler.
    const auto e = GewinneAlt(LOTTO1, LOTTO1.Spielart, Tippzahl, sz);
    // A mask of the six tip numbers, with which each row's row builder marks the hits.
    const uint64_t m = ZahlenMaske(Tippzahl, 6);
    for (size_t r = 0; r < e.Ziehung.size(); ++r) {
        const int32_t row = ListView1->AddItem();
        ZeileSchreiben(row, ErgebniszeileAlt(LOTTO1, e.Ziehung[r], erste, m, e.Klasse[r]));
        // The tag holds the draw number, not the row, so the row keeps pointing to its draw after
        // sorting.
        ListView1->ItemTag(row, e.Ziehung[r]);
    }
    uhr.StopTimer();
    const double ms = uhr.Elapsed();
    // With no winning draw the heading stays as it was.
    if (ListView1->ItemCount() > 0)
        Label7->setText(QStringLiteral("Ziehungen mit Gewinnen: %1").arg(ListView1->ItemCount()));
    Bezeichnung8->setText(Q(SuchzeitTextMs(ms)));
    const auto& z = e.Zaehler;
    // The lines below fill the Dreier to Sechser + SZ boxes, so txtNull, txtEiner and txtZweier
    // are filled here only by this call.
    GrundzaehlerZeigen(z);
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
}

void frmLottoneu_alt_mitZZ::kombination_suchen()
{
    Lauf lauf(*this);
    if (!lauf) return;
    setUpdatesEnabled(false);
    Bezeichnung8->clear();
    txtNull->setText(QStringLiteral("0"));
    for (QLineEdit* t : Text) t->clear();
    // k is the number of marked numbers, from 1 to 6, and sets both the search text and the width
    // of the mask.
    const int k = AnzahlMarkiert;
    const std::string such = Suchtext(Tippzahl, k);
    Sanduhr s;
    clsTimer uhr;
    uhr.ResetTimer();
    ListView1->Clear();
    ListView1->Redraw(false);
    const int32_t erste = ErsteSuperzahlZiehung(LOTTO1.Spielart);
    // Returns the draws that contain all k marked numbers.
    const auto e = KombinationSuchen(LOTTO1, Tippzahl, k);
    const uint64_t m = ZahlenMaske(Tippzahl, k);
    for (int32_t i : e.Ziehung) {
        const int32_t row = ListView1->AddItem();
        // The search list ends with the Superzahl: the class column stays empty.
        ZeileSchreiben(row, ErgebniszeileAlt(LOTTO1, i, erste, m, AltKeine), 0, 20);
        ListView1->ItemTag(row, i);
    }
    uhr.StopTimer();
    // Shows the count, the search text and the elapsed time, with Label7 as the heading it writes
    // to.
    KombinationZeigen(e, k, such, uhr.Elapsed(), Label7);
    setUpdatesEnabled(true);
}

void frmLottoneu_alt_mitZZ::Command3_Click()
{
    MsgBox(QStringLiteral("Die Superzahl spielte bei diesem alten Gewinnklassenschema nur bei 6 Richtigen eine Rolle "
                          "(6er+SZ, Jackpot)."),
           vbInformation, QString::fromLatin1(AppTitel), this);
}

void frmLottoneu_alt_mitZZ::Befehl19_Click()
{
    // Empties the result list; the counters are left as they are.
    ErgebnislisteLeeren();
}

// Registers the class under the same kind of name string that Forms::Show is called with in
// Form_Unload.
TESSARIL_FORM(frmLottoneu_alt_mitZZ, "frmLottoneu_alt_mitZZ");
