/*
 * Builds the filter window's controls and runs the filter. The chosen numbers are simply the
 * outlines that are shown. Every change to a row box, a column box or, in the fourth mode, a
 * clicked number ends in bereich(), which folds the chosen numbers into a bit mask and lists the
 * matching draws. The constructor wires each box's toggled signal, so ticks set in code filter as
 * well. UmrisseAnlegen() has to run first: until the outline of 1 exists, the box handlers return
 * at once. modus_ decides which boxes are visible and whether clicks on numbers count.
 */
#include "widgets/Bereichsfilter.h"

#include "core/kit/Farben.h"
#include "platform/Knopfklick.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

namespace {
// Layout of the ticket field in twips. The first cell starts at (135, 225), and each cell is 525
// wide with 85 between cells, so the cells repeat every 610.
constexpr int FeldLinks = 135, FeldOben = 225, Label = 525, Abstand = 85;

// Colours a button's face: palette and style sheet agree, so every style shows it.
void knopfFarbe(QPushButton* b, uint32_t bgr)
{
    // For the plain face colour the style sheet is emptied instead of holding that colour, so the
    // button goes back to the style's own drawing.
    FarbeSetzen(b, {QPalette::Button}, bgr);
    b->setStyleSheet(bgr == FarbeKnopfflaeche ? QString() : QStringLiteral("background-color: %1;").arg(FarbeCss(bgr)));
}
}  // namespace

// Only what both windows share is placed at fixed spots. What differs comes from lage, and the
// outlines are left to UmrisseAnlegen().
Bereichsfilter::Bereichsfilter(const QString& name, const Lage& lage) : Form(name), datum_(lage.datum)
{
    setFixedSize(Tw(lage.fenster.width()), Tw(lage.fenster.height()));
    HintergrundSetzen(this, FarbeSchwarz);

    frame3 = Rahmen(this, QStringLiteral("frame3"), QStringLiteral("Anzeige der Ziehung"), TwRect(240, 195, 5115, 4995));
    HintergrundSetzen(frame3, FarbeGelb);
    // The olive strips behind the boxes.
    for (QRect r : {TwRect(120, 4560, 4815, 315), TwRect(4560, 240, 375, 4635), TwRect(4380, 4580, 315, 285)}) {
        auto* streifen = new QFrame(frame3);
        streifen->setGeometry(r);
        HintergrundSetzen(streifen, FarbeOliv);
    }

    TippfeldWerte w;
    w.links = FeldLinks;
    w.oben = FeldOben;
    w.abstand = Abstand;
    w.hinweisAuto = QStringLiteral("Automatische Anzeige im Tippfeld  ein/aus");
    w.fehlerWeiter = true;
    w.listeSortiert = lage.listeSortiert;
    // The Tippfeld creates the list, its timer and the auto button. The window keeps pointers to
    // them so that handlers and derived windows can reach them directly.
    Feld = new Tippfeld(frame3, this, w, this);
    List1 = Feld->List1;
    Timer1 = Feld->Timer1;
    cmdAuto = Feld->cmdAuto;
    List1->setGeometry(TwRect(lage.list1.x(), lage.list1.y(), lage.list1.width(), lage.list1.height()));
    cmdAuto->setGeometry(TwRect(lage.cmdAuto.x(), lage.cmdAuto.y(), lage.cmdAuto.width(), lage.cmdAuto.height()));

    // Row boxes sit at the right edge beside each row of the field, and column boxes sit under
    // each column. The column boxes start hidden because the window opens in row mode (modus_ 0).
    static const int zeilenOben[7] = {420, 1020, 1620, 2220, 2880, 3480, 4080};
    static const int spaltenLinks[7] = {300, 900, 1500, 2085, 2700, 3300, 3900};
    for (int k = 0; k < 7; ++k) {
        auto* z = new QCheckBox(frame3);
        z->setObjectName(ArrayName("cz", k));
        z->move(Tw(4640), Tw(zeilenOben[k]));
        cz[static_cast<size_t>(k)] = z;
        auto* s = new QCheckBox(frame3);
        s->setObjectName(ArrayName("cs", k));
        s->move(Tw(spaltenLinks[k]), Tw(4620));
        s->hide();
        cs[static_cast<size_t>(k)] = s;
    }

    const QRect b1 = lage.bezeichnung1;
    Bezeichnung1 = Beschriftung(this, QStringLiteral("Bezeichnung1"), QStringLiteral(" Ziehungen"),
                                TwRect(b1.x(), b1.y(), b1.width(), b1.height()));
    Bezeichnung1->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    HintergrundSetzen(Bezeichnung1, FarbeGelb);

    const QRect k2 = lage.befehl2, k3 = lage.befehl3;
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QLatin1String(lage.befehl2Text), TwRect(k2.x(), k2.y(), k2.width(), k2.height()));
    if (lage.befehl2Hinweis) Befehl2->setToolTip(QString::fromUtf8(lage.befehl2Hinweis));
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("Info"), TwRect(k3.x(), k3.y(), k3.width(), k3.height()));
    const QRect l = lage.leiste;
    Frame1 = Steuerelement<QFrame>(this, QStringLiteral("Frame1"), TwRect(l.x(), l.y(), l.width(), l.height()));
    static const char* const modi[4] = {"Zeile", "Spalte", "Beides", "Bereich"};
    static const int modusLinks[4] = {30, 1020, 2025, 3015};
    for (int k = 0; k < 4; ++k) {
        auto* b = Knopf(Frame1, ArrayName("option1", k), QLatin1String(modi[k]), TwRect(modusLinks[k], 30, 885, 300));
        option1[static_cast<size_t>(k)] = b;
        // Button 0 ("Zeile") starts yellow to match modus_ 0. option1_Click recolours all four
        // buttons on every change.
        knopfFarbe(b, k == 0 ? FarbeGelb : FarbeKnopfflaeche);
        connect(b, &QPushButton::clicked, this, [this, k] { option1_Click(k); });
    }
    option1[3]->setToolTip(
        QStringLiteral("Gewünschten Zahlenbereich im Tippfeld auswählen. 6 Zahlen sind mindestens erforderlich. "
                       "Wahrscheinlicher ist aber, dass  mehr  als 6 Zahlen ausgewählt werden müssen."));
    cmdClear = Knopf(Frame1, QStringLiteral("cmdClear"), QStringLiteral("C"), TwRect(3960, 30, 420, 300));
    cmdClear->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    cmdClear->setToolTip(QStringLiteral("Zahlenauswahl löschen"));

    const QRect b3 = lage.bezeichnung3;
    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"),
                                QStringLiteral("Click auf  ListenEintrag -> Anzeige der Ziehung im Tippscheinfeld"),
                                TwRect(b3.x(), b3.y(), b3.width(), b3.height()));
    Bezeichnung3->setStyleSheet(QStringLiteral("color: %1;").arg(FarbeCss(FarbeDunkelgelb)));

    const QRect r1 = lage.rahmen1;
    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Info"), TwRect(r1.x(), r1.y(), r1.width(), r1.height()));
    HintergrundSetzen(Rahmen1, FarbeGrau);
    auto* tafel = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung5"), QString(), TwRect(120, 240, 5100, 3945));
    tafel->setFrameShape(QFrame::Box);
    HintergrundSetzen(tafel, FarbeCremegelb);
    Bezeichnung4 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung4"), QString(), TwRect(240, 300, 4845, 3750));
    Bezeichnung4->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    Bezeichnung4->setWordWrap(true);
    Bezeichnung4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Befehl4 = Knopf(Rahmen1, QStringLiteral("Befehl4"), QStringLiteral("<<"), TwRect(150, 4305, 495, 255));
    Rahmen1->hide();

    // dummy1 takes the focus after a mode change or "C", so that no button keeps it.
    // UmrisseAnlegen later moves it left of the window with zero width.
    dummy1 = Steuerelement<QLineEdit>(this, QStringLiteral("dummy1"), QRect());
    dummy1->setText(QStringLiteral("dummy"));

    KlicksVerbinden(this, {{Befehl2, &Bereichsfilter::Befehl2_Click}, {Befehl3, &Bereichsfilter::Befehl3_Click},
                           {Befehl4, &Bereichsfilter::Befehl4_Click}, {cmdClear, &Bereichsfilter::cmdClear_Click}});
    // A number clicked in the field matters only in the "Bereich" mode; Zahl_Click ignores it
    // otherwise.
    connect(Feld, &Tippfeld::ZahlGeklickt, this, [this](int n) { Zahl_Click(n); });
    // A tick that changes, by the user or in code, runs the box's handling.
    for (int k = 0; k < 7; ++k) {
        connect(cz[static_cast<size_t>(k)], &QCheckBox::toggled, this, [this, k] { cz_Click(k); });
        connect(cs[static_cast<size_t>(k)], &QCheckBox::toggled, this, [this, k] { cs_Click(k); });
    }
}

// Skips numbers that already have an outline, so a second call creates nothing. Example for 10:
// column (10-1)%7 = 2 and row (10-1)/7 = 1 put the cell at (135+2*610, 225+610) = (1355, 835). Its
// outline starts 3 twips up and left of that and is 8 larger each way.
void Bereichsfilter::UmrisseAnlegen()
{
    dummy1->setGeometry(Tw(-600), 0, 0, Tw(285));
    for (int n = 1; n <= 49; ++n) {
        if (shapeZahl[static_cast<size_t>(n)]) continue;
        auto* f = new QFrame(frame3);
        f->setObjectName(ArrayName("shapeZahl", n));
        const int l = FeldLinks + ((n - 1) % 7) * (Label + Abstand), t = FeldOben + ((n - 1) / 7) * (Label + Abstand);
        f->setGeometry(TwRect(l - 3, t - 3, Label + 8, Label + 8));
        f->setStyleSheet(QStringLiteral("QFrame { border: 3px solid %1; background: transparent; }").arg(FarbeCss(FarbeRot)));
        // Clicks pass through the outline to the number beneath it, and raise() keeps the red
        // border above the field's cells.
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        f->hide();
        f->raise();
        shapeZahl[static_cast<size_t>(n)] = f;
    }
}

void Bereichsfilter::BeschreibungSetzen(const std::string& text)
{
    Bezeichnung4->setText(Q(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

bool Bereichsfilter::Gewaehlt(int n) const
{
    // isHidden reads the outline's own flag, so a number counts as chosen even before the window
    // itself is shown.
    return n >= 1 && n <= 49 && shapeZahl[static_cast<size_t>(n)] && !shapeZahl[static_cast<size_t>(n)]->isHidden();
}

void Bereichsfilter::zeigen(uint64_t zahlen, bool an)
{
    // Bit n stands for number n and bit 0 is unused. Passing ~0 hides or shows all 49 outlines.
    for (int n = 1; n <= 49; ++n)
        if ((zahlen >> n & 1) && shapeZahl[static_cast<size_t>(n)]) shapeZahl[static_cast<size_t>(n)]->setVisible(an);
}

void Bereichsfilter::bereich()
{
    Sanduhr sanduhr;
    // Repainting is off while the list and field are cleared and refilled, so the window repaints
    // once at the end.
    setUpdatesEnabled(false);
    List1->Clear();
    Feld->Leeren();
    uint64_t auswahl = 0;
    // Example: outlines shown on 3, 7 and 12 give the mask (1<<3)|(1<<7)|(1<<12). BereichSuchen
    // returns the indices of the matching draws, and each index becomes one line formatted with
    // datum_.
    for (int n = 1; n <= 49; ++n)
        if (Gewaehlt(n)) auswahl |= uint64_t{1} << n;
    std::vector<QString> zeilen;
    const DrawHistory& h = Ziehungen();
    for (int32_t k : BereichSuchen(h, auswahl)) zeilen.push_back(Q(BereichZeile(h, k, datum_)));
    List1->AddItems(zeilen);
    // The first matching draw is selected; with no match the list is left without a selection.
    if (List1->ListCount() > 0) List1->SetListIndex(0);
    Bezeichnung1->setText(Q(BereichZaehlzeile(List1->ListCount(), h.AnzahlZiehungen)));
    setUpdatesEnabled(true);
}

void Bereichsfilter::cz_Click(int k)
{
    // Toggles also fire from setChecked in code, and this guard keeps them away from outlines that
    // do not exist yet.
    if (!shapeZahl[1]) return;  // before Load builds the outlines
    if (cz[static_cast<size_t>(k)]->isChecked()) {
        zeigen(ZeilenBits(k + 1), true);
    } else {
        // In "Beides", each ticked column's handler then runs its ticked branch and shows that
        // column again. The final bereich() below lists the resulting set, even though each of
        // those calls has already filtered once.
        zeigen(ZeilenBits(k + 1), false);
        // Numbers of the row that lie in a ticked column stay chosen.
        if (modus_ == 2)
            for (int j = 0; j < 7; ++j)
                if (cs[static_cast<size_t>(j)]->isChecked()) cs_Click(j);
    }
    bereich();
    Feld->AnzeigeIndex = 0;
}

void Bereichsfilter::cs_Click(int k)
{
    if (!shapeZahl[1]) return;
    if (cs[static_cast<size_t>(k)]->isChecked()) {
        zeigen(SpaltenBits(k + 1), true);
    } else {
        zeigen(SpaltenBits(k + 1), false);
        // The mirror case: in "Beides" the ticked rows are shown again through cz_Click's ticked
        // branch.
        if (modus_ == 2)
            for (int j = 0; j < 7; ++j)
                if (cz[static_cast<size_t>(j)]->isChecked()) cz_Click(j);
    }
    bereich();
    Feld->AnzeigeIndex = 0;
}

void Bereichsfilter::Zahl_Click(int n)
{
    // Only in mode 3 ("Bereich") and only once the outline exists does a click toggle the number
    // in or out of the chosen set and filter again.
    if (modus_ != 3 || n < 1 || n > 49 || !shapeZahl[static_cast<size_t>(n)]) return;
    QFrame* f = shapeZahl[static_cast<size_t>(n)];
    if (f->isHidden()) {
        f->show();
    } else {
        List1->Clear();
        f->hide();
    }
    bereich();
}

void Bereichsfilter::option1_Click(int k)
{
    List1->Clear();
    Feld->Leeren();
    // A mode change drops every chosen number and the list. It then shows the new mode's boxes:
    // rows for 0 and 2, columns for 1 and 2, and none for 3, where numbers are clicked instead.
    zeigen(~uint64_t{0}, false);
    modus_ = k;
    for (int j = 0; j < 4; ++j) knopfFarbe(option1[static_cast<size_t>(j)], j == k ? FarbeGelb : FarbeKnopfflaeche);
    for (size_t i = 0; i < 7; ++i) {
        cz[i]->setVisible(k == 0 || k == 2);
        cs[i]->setVisible(k == 1 || k == 2);
        // setChecked(false) emits toggled only for boxes that were ticked, so only those run their
        // handler. By then modus_ already holds the new mode.
        cz[i]->setChecked(false);
        cs[i]->setChecked(false);
    }
    // Only "Bereich" writes its count line here; the other modes get theirs from the next
    // bereich().
    if (k == 3) Bezeichnung1->setText(Q(BereichModusZaehlzeile(Ziehungen().AnzahlZiehungen)));
    dummy1->setFocus();
}

void Bereichsfilter::cmdClear_Click()
{
    // Clears like a mode change but keeps the mode, its button colours and which boxes are
    // visible.
    List1->Clear();
    Bezeichnung1->setText(QStringLiteral(" Anzahl der Ziehungen: 0"));
    Feld->Leeren();
    zeigen(~uint64_t{0}, false);
    for (size_t k = 0; k < 7; ++k) {
        cz[k]->setChecked(false);
        cs[k]->setChecked(false);
    }
    dummy1->setFocus();
}

void Bereichsfilter::Befehl2_Click()
{
    Unload();
}

void Bereichsfilter::Befehl3_Click()
{
    // Shows the info panel above the other controls; Befehl4 on the panel hides it again.
    Rahmen1->show();
    Rahmen1->raise();
}

void Bereichsfilter::Befehl4_Click()
{
    Rahmen1->hide();
}
