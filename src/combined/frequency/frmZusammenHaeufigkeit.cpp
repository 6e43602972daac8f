/*
 * Counts how often each of the numbers 1 to 49 was drawn across the chosen draw series, and shows
 * the counts on a number grid and as a bar chart. Every input handler leads into berechnung. It
 * refills zeilen_ (copied into the hidden lstSort), passes the ticked options to the free function
 * berechnung, paints the grid and fills Tabelle for the chart. Bereichsmodus decides which
 * controls start a recount: 0 means all draws, -1 means only the last count chosen in cmbAnz. The
 * sort and zoom buttons keep their state in the "Tag" property and only redraw from Tabelle,
 * without counting again.
 */
#include "combined/frequency/frmZusammenHaeufigkeit.h"

#include <QButtonGroup>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "platform/Menue.h"
#include "platform/Knopfklick.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmZusammenHaeufigkeit, "frmZusammenHaeufigkeit");

namespace {
// Stores a button's state as a string in the dynamic "Tag" property; cmdSort4_Click and
// cmdZoom_Click read it back to decide what the next click does.
void Tag(QPushButton* b, const char* wert) { b->setProperty("Tag", QString::fromLatin1(wert)); }
}  // namespace

frmZusammenHaeufigkeit::frmZusammenHaeufigkeit() : Form(QStringLiteral("frmZusammenHaeufigkeit"))
{
    setWindowTitle(QStringLiteral("Häufigkeit der gezogenen Gewinnzahlen"));
    setFixedSize(Tw(16260), Tw(8025));

    Frame5 = Rahmen(this, QStringLiteral("Frame5"), QString(), TwRect(105, 240, 7635, 7680));
    feld.Anlegen(Frame5, 285, 315, 620, 930, 270, VBSchrift(QStringLiteral("Verdana"), 9), FarbeDunkelgruen, FarbeDunkelgelb);
    lblAnz = Beschriftung(Frame5, QStringLiteral("lblAnz"), QStringLiteral("Anzahl der ausgewerteten Ziehungen: 0"), TwRect(285, 4830, 5400, 255));

    serien = new Spielartenwahl(this);
    serien->KaestenAnlegen(Frame5, {{{QStringLiteral("Samstagsziehungen"), TwRect(285, 5145, 2700, 285)},
                                     {QStringLiteral("Mittwochsziehungen -->"), TwRect(285, 5445, 2700, 285)},
                                     {QStringLiteral("Die  Ziehungen des  Mittwochslotto (B)"), TwRect(285, 6105, 4200, 285)}}});
    // Only the first two series boxes get a bold font; the third keeps the default.
    for (int i = 0; i < 2; ++i) {
        QFont f = serien->chkArt[static_cast<size_t>(i)]->font();
        f.setBold(true);
        serien->chkArt[static_cast<size_t>(i)]->setFont(f);
    }
    // Wednesday A's options take its row, so its report stands right below them.
    serien->BerichtAnlegen(Frame5, {TwRect(5610, 5160, 1890, 255), TwRect(5610, 5745, 1890, 255), TwRect(5610, 6120, 1890, 255)});
    for (QLabel* l : serien->lblZ) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(serien, &Spielartenwahl::Click, this, &frmZusammenHaeufigkeit::chkArt_Click);

    auto* gruppe = new QButtonGroup(this);
    optMI[0] = Steuerelement<QRadioButton>(Frame5, ArrayName("optMI", 0), TwRect(3045, 5445, 720, 285));
    optMI[0]->setText(QStringLiteral("Alle"));
    optMI[1] = Steuerelement<QRadioButton>(Frame5, ArrayName("optMI", 1), TwRect(3780, 5445, 3450, 285));
    optMI[1]->setText(QStringLiteral("Nur die Ziehungen ab 06.12.2000"));
    for (QRadioButton* o : optMI) gruppe->addButton(o);
    optMI[0]->setChecked(true);
    for (QRadioButton* o : optMI)
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            // toggled fires both for the button switched off and for the one switched on; acting
            // only on the one switched on keeps a single change from running berechnung twice.
            if (an) optMI_Click();
        });

    Line1 = Steuerelement<QFrame>(Frame5, QStringLiteral("Line1"), TwRect(285, 6030, 7215, 15));
    Line1->setFrameShape(QFrame::HLine);
    HintergrundSetzen(Line1, 0x808080);  // RGB(128, 128, 128)

    chkArt3 = Steuerelement<QCheckBox>(Frame5, ArrayName("chkArt", 3), TwRect(285, 6405, 4800, 285));
    chkArt3->setText(QStringLiteral("Die alten Ziehungen der Spielart 7 aus 38"));
    chkArt3->setChecked(true);
    // The new state is not passed on; berechnung reads it back from the box.
    connect(chkArt3, &QCheckBox::toggled, this, [this] { chkArt_Click(3); });
    chkZusatzzahl = Steuerelement<QCheckBox>(Frame5, QStringLiteral("chkZusatzzahl"), TwRect(285, 6705, 5400, 285));
    chkZusatzzahl->setText(QStringLiteral("Die früher ausgespielte  Zusatzzahl berücksichtigen?"));
    chkZusatzzahl->setChecked(true);
    connect(chkZusatzzahl, &QCheckBox::toggled, this, &frmZusammenHaeufigkeit::chkZusatzzahl_Click);

    Frame22 = Rahmen(Frame5, QStringLiteral("Frame22"), QString(), TwRect(225, 7005, 7275, 600));
    cmdBereich[0] = Knopf(Frame22, ArrayName("cmdBereich", 0), QStringLiteral("Alle"), TwRect(120, 165, 900, 330));
    cmdBereich[0]->setToolTip(QStringLiteral("Alle Ausspielungen der ausgewählten Spielarten werden ausgewertet."));
    lblBereich[1] = Beschriftung(Frame22, ArrayName("lblBereich", 1), QStringLiteral("oder "), TwRect(1110, 210, 480, 255));
    cmdBereich[1] = Knopf(Frame22, ArrayName("cmdBereich", 1), QStringLiteral("Nur die letzten->"), TwRect(1620, 165, 1800, 330));
    cmdBereich[1]->setToolTip(QStringLiteral("Nur die gewählte Anzahl von Ausspielungen wird ausgewertet."));
    cmbAnz = Steuerelement<QComboBox>(Frame22, QStringLiteral("cmbAnz"), TwRect(3510, 165, 900, 330));
    cmbAnz->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    lblBereich[0] = Beschriftung(Frame22, ArrayName("lblBereich", 0), QStringLiteral("Ausspielungen auswerten?"), TwRect(4500, 210, 2600, 255));
    for (int i = 0; i < 2; ++i)
        connect(cmdBereich[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdBereich_Click(i); });

    frmDiagramm = Rahmen(this, QStringLiteral("frmDiagramm"), QStringLiteral("Darstellung der Häufigkeit als Balkendiagramm:"),
                         TwRect(7920, 240, 8235, 7695));
    picContainer = Steuerelement<QWidget>(frmDiagramm, QStringLiteral("picContainer"), TwRect(120, 240, 7695, 6795));
    HintergrundSetzen(picContainer, FarbeBlassgelb);
    // The canvas (11175 twips high) is taller than its container (6795 twips), so only part of it
    // shows at a time and VScroll1 moves it.
    Picture1 = new Diagrammflaeche(picContainer);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwRect(0, 0, 7695, 11175));
    Picture1->setFont(VBSchrift(QStringLiteral("Courier New"), 9.75));
    Picture1->HintergrundSetzen(FarbeOliv);
    VScroll1 = Steuerelement<QScrollBar>(frmDiagramm, QStringLiteral("VScroll1"), TwRect(7860, 240, 255, 6795));
    VScroll1->setOrientation(Qt::Vertical);
    Shape22 = Steuerelement<QFrame>(frmDiagramm, QStringLiteral("Shape22"), TwRect(5220, 7095, 2595, 495));
    Shape22->setFrameShape(QFrame::Box);
    cmdSort4 = Knopf(frmDiagramm, QStringLiteral("cmdSort4"), QStringLiteral("Sort H"), TwRect(5280, 7155, 1200, 375));
    cmdSort4->setToolTip(QStringLiteral("Sortieren nach Häufigkeit oder Gewinnzahl"));
    Tag(cmdSort4, "1");
    cmdZoom = Knopf(frmDiagramm, QStringLiteral("cmdZoom"), QStringLiteral("zoom-in"), TwRect(6555, 7155, 1200, 375));
    cmdZoom->setToolTip(QStringLiteral("Zoom verdeutlicht die Differenzen."));
    // Starts with an empty tag; berechnung sets it to "1" each time it completes a chart.
    Tag(cmdZoom, "");
    KlicksVerbinden(this, {{cmdSort4, &frmZusammenHaeufigkeit::cmdSort4_Click}, {cmdZoom, &frmZusammenHaeufigkeit::cmdZoom_Click}});
    // The zoom button stays disabled while the chart that it started is drawn; any
    // chart that ends (or replaces that one) releases it.
    connect(Picture1, &Diagrammflaeche::Fertig, cmdZoom, [this] { cmdZoom->setEnabled(true); });

    lstSort = new ListBox(this);
    lstSort->setObjectName(QStringLiteral("lstSort"));
    lstSort->SetSorted(true);
    // The list sorts its entries and sits hidden at x = 17000 twips, beyond the 16260-twip width
    // of the window; it only holds a copy of zeilen_.
    lstSort->setGeometry(Tw(17000), 0, 10, 10);
    lstSort->hide();
}

void frmZusammenHaeufigkeit::Form_Load()
{
    Zentrieren();
    feld.Leeren();
    // Entries 1 to 104, each right-aligned to width 3, so index 51 holds " 52".
    for (int n = 1; n <= 104; ++n) cmbAnz->addItem(Q(Rechtsbuendig(n, 3)));
    cmbAnz->setCurrentIndex(51);  // " 52", before the list reports choices
    connect(cmbAnz, &QComboBox::currentIndexChanged, this, &frmZusammenHaeufigkeit::cmbAnz_Click);
    // Starts in the all-draws mode, where series and Zusatzzahl changes recount and cmbAnz changes
    // do not.
    Bereichsmodus = 0;

    // The canvas is taller than its container; the scroll bar moves its top between 0
    // and the (negative) difference of the heights.
    Picture1->move(0, 0);
    // With the twip sizes the range runs from about 6795 − 11175 = −4380 twips (in pixels) up to
    // 0.
    VScroll1->setRange(picContainer->height() - Picture1->height(), 0);
    // Inverting puts the maximum 0 at the top, so the handle at the top shows the canvas top, and
    // dragging it down lowers the value and moves the canvas up.
    VScroll1->setInvertedAppearance(true);
    VScroll1->setInvertedControls(true);
    VScroll1->setSingleStep(50);
    VScroll1->setPageStep(100);
    VScroll1->setValue(0);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture1->move(0, v); });

    serien->Laden();
    Show();
    berechnung();
}

void frmZusammenHaeufigkeit::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // The chart is cleared before the main menu is shown; Cancel is never set, so closing is never
    // refused.
    Picture1->Cls();
    MenueZeigen();
}

bool frmZusammenHaeufigkeit::irgendeinKasten() const
{
    // chkArt3 is tested on its own because it is not part of the series mask.
    return serien->Maske() != 0 || chkArt3->isChecked();
}

void frmZusammenHaeufigkeit::sortlist_fuellen()
{
    // The date filter applies only when the Wednesday series is ticked and its second option is
    // chosen; otherwise all loaded draws are taken.
    zeilen_ = HaeufigkeitSortierliste(serien->Ziehungen(), serien->Gehakt(1) && optMI[1]->isChecked());
    lstSort->Clear();
    lstSort->AddItems(zeilen_);
    if (zeilen_.empty()) lblAnz->setText(QStringLiteral("Anzahl der ausgewerteten Ziehungen: 0"));
}

void frmZusammenHaeufigkeit::berechnung()
{
    // With no box ticked, the chart is wiped and the zoom button is re-enabled here directly
    // instead of waiting for Fertig.
    if (!irgendeinKasten()) {
        Picture1->Cls();
        cmdZoom->setEnabled(true);
    }
    // Only the mask decides whether draw lines are built; the 7-aus-38 box alone leaves zeilen_
    // empty, and its totals reach ::berechnung through w.siebenAus38.
    if (serien->Maske() == 0) {
        zeilen_.clear();
        lstSort->Clear();
    } else {
        sortlist_fuellen();
    }
    // Grid and counts are cleared first, so an aborted calculation leaves them empty rather than
    // stale.
    feld.Leeren();
    Haeufigkeit.fill(0);

    Haeufigkeitswahl w;
    w.samstag = serien->Gehakt(0);
    w.serie = serien->Maske() != 0;
    w.siebenAus38 = chkArt3->isChecked();
    w.zusatzzahl = chkZusatzzahl->isChecked();
    w.nurLetzte = Bereichsmodus == -1;
    w.anzahlText = S(cmbAnz->currentText());
    // The global-scope qualifier calls the free function of the same name instead of this method.
    const Haeufigkeitsergebnis r = ::berechnung(zeilen_, w);
    lblAnz->setText(Q(r.lblAnz));
    Frame5->setTitle(Q(r.rahmen));
    // On abort only the label and frame title change; Haeufigkeit stays all zero and the chart
    // keeps its earlier bars.
    if (r.abgebrochen) return;

    Haeufigkeit = r.anzahl;
    for (size_t k = 1; k <= 49; ++k) {
        QLabel* l = feld.bezeichnung114[k];
        l->setText(QString::number(r.anzahl[k]));
        // Cyan wins over red when a number carries both flags; a number with neither flag is
        // white.
        HintergrundSetzen(l, r.cyan[k] ? FarbeCyan : r.rot[k] ? FarbeRot : FarbeWeiss);
    }
    // Tabelle starts in number order, which is why the sort button is then reset to "Sort H" with
    // tag "1"; the fresh chart is unzoomed, matching "zoom-in" with tag "1".
    Tabelle = DiagrammtabelleNachZahl(Haeufigkeit);
    kleinsteHaeufigkeit = r.kleinste;
    diagramm_zeichnen();
    Tag(cmdSort4, "1");
    cmdSort4->setText(QStringLiteral("Sort H"));
    cmdZoom->setText(QStringLiteral("zoom-in"));
    Tag(cmdZoom, "1");
}

void frmZusammenHaeufigkeit::zeichnen(bool zoom)
{
    std::vector<int32_t> werte;
    // Column 1 of each row is the count, taken in the current row order, which may be count order
    // after cmdSort4_Click.
    for (size_t i = 1; i <= 49; ++i) werte.push_back(Tabelle[i][1]);
    const std::vector<double> laenge = Balkenlaengen(werte, Picture1->width(), zoom);
    const int h = Picture1->TextHoehe();
    std::vector<Diagrammflaeche::Balken> balken;
    for (int i = 1; i <= 49; ++i) {
        const auto& zeile = Tabelle[static_cast<size_t>(i)];
        // Rows lie 15 units apart and hold 12-unit bars; for example, row 49 starts at y = 720 and
        // ends at 732.
        const double y = (i - 1) * 15;
        // The colour follows the row position (i % 10), not the number, so after a sort the
        // colours stay in place while the numbers move; the text offset (12 − h)/2 centres a text
        // of height h in the bar, e.g. h = 10 gives y + 1.
        balken.push_back({QRectF(0, y, laenge[static_cast<size_t>(i - 1)], 12), Balkenfarben10[i % 10],
                          Q(Rechtsbuendig(zeile[0], 2) + ": " + Rechtsbuendig(zeile[1], 4)),
                          QPointF(2, y + (12 - h) / 2.0)});
    }
    // One bar every 5 ms, so that the bars appear one after another.
    Picture1->Zeichnen(std::move(balken), 5);
}

void frmZusammenHaeufigkeit::diagramm_zeichnen()
{
    zeichnen(false);
}

void frmZusammenHaeufigkeit::diagramm_zoom()
{
    zeichnen(true);
}

void frmZusammenHaeufigkeit::chkArt_Click(int)
{
    // The date options are enabled exactly when the Wednesday box is ticked.
    const bool mittwoch = serien->Gehakt(1);
    for (QRadioButton* o : optMI) o->setEnabled(mittwoch);
    // Draws are reloaded on every change; in the last-n mode no recount follows here.
    serien->Laden();
    if (Bereichsmodus == 0) berechnung();
}

void frmZusammenHaeufigkeit::chkZusatzzahl_Click()
{
    // In the last-n mode this box is disabled and unchecked, so only the all-draws mode recounts.
    if (Bereichsmodus == 0) berechnung();
}

void frmZusammenHaeufigkeit::cmbAnz_Click()
{
    // The chosen count matters only in the last-n mode; in the all-draws mode a new choice is only
    // stored.
    if (Bereichsmodus == -1) berechnung();
}

void frmZusammenHaeufigkeit::optMI_Click()
{
    // Recounts in either mode, since the date filter changes zeilen_ itself.
    berechnung();
}

void frmZusammenHaeufigkeit::cmdBereich_Click(int index)
{
    // With nothing ticked the click is ignored and the mode stays as it is.
    if (!irgendeinKasten()) return;
    if (index == 0) {
        Bereichsmodus = 0;
        // Re-enables the boxes that the last-n mode turned off; their ticks stay cleared.
        for (QCheckBox* c : {serien->chkArt[2], chkArt3, chkZusatzzahl}) c->setEnabled(true);
        berechnung();
        return;
    }
    // The mode is set before the boxes are unchecked, so the toggled handlers of chkArt3 and
    // chkZusatzzahl see -1 and skip their own berechnung.
    Bereichsmodus = -1;
    for (QCheckBox* c : {serien->chkArt[2], chkArt3, chkZusatzzahl}) {
        c->setEnabled(false);
        c->setChecked(false);
    }
    const QString anzahl = QStringLiteral("Anzahl der ausgewerteten Ziehungen: ") + cmbAnz->currentText();
    lblAnz->setText(anzahl);
    // berechnung rewrites the label from its result; the check below decides which text stays,
    // e.g. choosing " 52" with 200 lines brings back the text ending in " 52", while 30 lines keep
    // berechnung's text.
    berechnung();
    // Fewer lines than chosen: berechnung has written the number counted.
    if (static_cast<int32_t>(zeilen_.size()) >= Feldzahl(S(cmbAnz->currentText().trimmed())).value_or(0))
        lblAnz->setText(anzahl);
}

void frmZusammenHaeufigkeit::cmdSort4_Click()
{
    if (!irgendeinKasten()) return;
    // Tag "1" means number order; sorting by column 1 (the counts) flips it to "Sort GZ" with tag
    // "0", and the next click sorts by column 0 back to number order.
    if (cmdSort4->property("Tag").toString() == QStringLiteral("1")) {
        cmdSort4->setText(QStringLiteral("Sort GZ"));
        Tag(cmdSort4, "0");
        tabelle_sortieren(Tabelle, 1);
    } else {
        cmdSort4->setText(QStringLiteral("Sort H"));
        Tag(cmdSort4, "1");
        tabelle_sortieren(Tabelle, 0);
    }
    // A re-sort always draws unzoomed, so the zoom button is reset to offer zoom-in.
    diagramm_zeichnen();
    Tag(cmdZoom, "1");
    cmdZoom->setText(QStringLiteral("zoom-in"));
}

void frmZusammenHaeufigkeit::cmdZoom_Click()
{
    if (!irgendeinKasten()) return;
    // Tag "1" asks for the zoomed drawing and any other tag for the plain one; tag and caption
    // flip before drawing so the next click does the opposite.
    const bool zoom = Feldzahl(S(cmdZoom->property("Tag").toString().trimmed())).value_or(0) == 1;
    Tag(cmdZoom, zoom ? "0" : "1");
    cmdZoom->setText(zoom ? QStringLiteral("zoom-out") : QStringLiteral("zoom-in"));
    cmdZoom->setEnabled(false);
    zeichnen(zoom);
}
