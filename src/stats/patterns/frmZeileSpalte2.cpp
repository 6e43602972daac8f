/*
 * Builds the black window of the row and column distribution filter. It holds eleven pattern
 * options, a row or column axis, a ticket field with List1 of matching draws, a hidden overview
 * list List2 and a hidden info frame. Every search goes through Command22_Click, which filters the
 * draws with VerteilungFilter, fills List1 with dated draw lines, updates the count label and
 * appends one summary line to List2. The overview runs a search for each option, first for rows
 * and then for columns, so List2 collects a whole table. ZeileOderSpalte carries the axis from
 * optAuswahl_Click to Command22_Click.
 */
#include "stats/patterns/frmZeileSpalte2.h"

#include <QApplication>
#include <QButtonGroup>

#include "core/draws/LOTTO1.h"
#include "core/kit/Farben.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "stats/patterns/Muster.h"
#include "stats/patterns/Verteilung.h"
#include "stats/patterns/frmMusterMenue.h"

namespace {
// A button in the window's Verdana.
QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, int l, int t, int w, int h)
{
    auto* b = Knopf(eltern, QLatin1String(name), text, TwRect(l, t, w, h));
    b->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    return b;
}
}  // namespace

frmZeileSpalte2::frmZeileSpalte2() : Musterfilter(QStringLiteral("frmZeileSpalte2"))
{
    setWindowTitle(QStringLiteral("Zeilen / Spalten Filter 2"));
    setFixedSize(Tw(13815), Tw(5355));
    setStyleSheet(QStringLiteral("frmZeileSpalte2 { background: %1; }").arg(FarbeCss(FarbeSchwarz)));
    HintergrundSetzen(this, FarbeSchwarz);

    // List1 and cmdAuto are positioned straight after this call, so TippfeldBauen must already
    // have created them.
    TippfeldBauen(TwRect(225, 165, 4440, 4515), QStringLiteral("Automatische Anzeige im Tippfeld  ein/aus"));
    List1->setGeometry(TwRect(4950, 405, 5175, 4440));
    cmdAuto->setGeometry(TwRect(2865, 4965, 480, 300));
    cmdAuto->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25));

    Bezeichnung1 = new QLabel(QStringLiteral(" Ziehungen"), this);
    Bezeichnung1->setObjectName(QStringLiteral("Bezeichnung1"));
    Bezeichnung1->setGeometry(TwRect(4950, 210, 5160, 300));
    Bezeichnung1->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    HintergrundSetzen(Bezeichnung1, FarbeGelb);  // as the frame

    Frame1 = new QGroupBox(QStringLiteral("SUCHE ZIEHUNGEN MIT :"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(TwRect(10305, 210, 3240, 4710));
    Frame1->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox, QRadioButton { color: %1; background: %2; }")
                              .arg(FarbeCss(FarbeDunkelgelb), FarbeCss(FarbeSchwarz)));
    // Explicit groups keep the options exclusive also while the window is hidden.
    auto* gruppeZeile = new QButtonGroup(this);
    auto* gruppeAchse = new QButtonGroup(this);
    // Top positions of the eleven options. The steps are 375, except 390 from the eighth to the
    // ninth and 360 from the ninth to the tenth.
    static const int oben[11] = {465, 840, 1215, 1590, 1965, 2340, 2715, 3090, 3480, 3840, 4215};
    for (int k = 0; k < 11; ++k) {
        // The id of each button in the group is k, the same index it has in optZeile and in
        // Verteilungen.
        auto* o = new QRadioButton(QLatin1String(Verteilungen[static_cast<size_t>(k)].zeile), Frame1);
        o->setObjectName(ArrayName("optZeile", k));
        o->setGeometry(TwRect(225, oben[k], 2940, 255));
        o->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
        optZeile[static_cast<size_t>(k)] = o;
        gruppeZeile->addButton(o, k);
    }
    // This is checked before OptionenVerbinden connects the options, so it starts no search during
    // construction.
    optZeile[2]->setChecked(true);

    static const char* const achsen[2] = {"Zeile", "Spalte"};
    for (int j = 0; j < 2; ++j) {
        auto* o = new QRadioButton(QLatin1String(achsen[j]), this);
        o->setObjectName(ArrayName("optAuswahl", j));
        o->setGeometry(TwRect(j == 0 ? 10380 : 12210, 4965, 1215, 330));
        o->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
        o->setStyleSheet(QStringLiteral("color: %1;").arg(FarbeCss(FarbeDunkelgelb)));
        optAuswahl[static_cast<size_t>(j)] = o;
        gruppeAchse->addButton(o, j);
    }
    // This is checked before the toggled connections below exist, so it does not call
    // optAuswahl_Click yet.
    optAuswahl[0]->setChecked(true);

    Befehl2 = knopf(this, "Befehl2", QStringLiteral("<<"), 225, 4965, 525, 300);
    Befehl3 = knopf(this, "Befehl3", QStringLiteral("Info"), 840, 4965, 705, 300);
    cmdUebersicht = knopf(this, "cmdUebersicht", QStringLiteral("Übersicht"), 1635, 4965, 1140, 300);
    cmdUebersicht->setToolTip(QStringLiteral("Zeigt eine Gesamtübersicht  in einer Tabelle"));
    Bezeichnung3 = new QLabel(QStringLiteral("Click auf ListenEintrag->Anzeige der Ziehung im Tippscheinfeld"), this);
    Bezeichnung3->setObjectName(QStringLiteral("Bezeichnung3"));
    Bezeichnung3->setGeometry(TwRect(4635, 5040, 5430, 195));
    Bezeichnung3->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    Bezeichnung3->setStyleSheet(QStringLiteral("color: %1;").arg(FarbeCss(FarbeDunkelgelb)));
    // Kept hidden. It is only the entry point of the search that Suchen, Form_Load and
    // optAuswahl_Click call.
    Command22 = knopf(this, "Command22", QStringLiteral("Berechnung"), 0, 0, 900, 300);
    Command22->hide();

    List2 = new ListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(TwRect(10, 10, 6345, 4890));
    List2->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    List2->SetBackColor(FarbeBlassgelb);
    // Starts hidden, but Command22_Click still appends a summary line to it on every search.
    List2->hide();

    Rahmen1 = new QGroupBox(QStringLiteral("Info"), this);
    Rahmen1->setObjectName(QStringLiteral("Rahmen1"));
    Rahmen1->setGeometry(TwRect(3105, 1875, 4590, 1815));
    HintergrundSetzen(Rahmen1, FarbeGrau);
    // A framed cream panel behind Bezeichnung4. Bezeichnung4 is created after it, so it is drawn
    // on top.
    auto* tafel = new QLabel(Rahmen1);
    tafel->setObjectName(QStringLiteral("Bezeichnung5"));
    tafel->setGeometry(TwRect(120, 240, 4350, 1215));
    tafel->setFrameShape(QFrame::Box);
    HintergrundSetzen(tafel, FarbeCremegelb);
    Bezeichnung4 = new QLabel(Rahmen1);
    Bezeichnung4->setObjectName(QStringLiteral("Bezeichnung4"));
    Bezeichnung4->setGeometry(TwRect(240, 300, 4020, 1035));
    Bezeichnung4->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    Bezeichnung4->setWordWrap(true);
    Befehl4 = knopf(Rahmen1, "Befehl4", QStringLiteral("<<"), 120, 1500, 675, 255);
    // Stays hidden until Befehl3_Click shows it; Befehl4_Click hides it again.
    Rahmen1->hide();

    dummy1 = new QLineEdit(QStringLiteral("dummy"), this);
    dummy1->setObjectName(QStringLiteral("dummy1"));

    KlicksVerbinden(this, {{Befehl2, &frmZeileSpalte2::Befehl2_Click}, {Befehl3, &frmZeileSpalte2::Befehl3_Click},
                           {Befehl4, &frmZeileSpalte2::Befehl4_Click},
                           {cmdUebersicht, &frmZeileSpalte2::cmdUebersicht_Click},
                           {Command22, &frmZeileSpalte2::Command22_Click}});
    // A mouse press on the overview list calls the same handler as the overview button.
    connect(List2, &ListBox::MouseDown, this, [this] { cmdUebersicht_Click(); });
    // Choosing an option or an axis, by the user or in code, runs the search.
    OptionenVerbinden();
    for (int j = 0; j < 2; ++j)
        connect(optAuswahl[static_cast<size_t>(j)], &QRadioButton::toggled, this, [this, j](bool an) {
            // toggled fires for the button being unchecked as well as the one being checked. The
            // check on an makes each axis change run the search once.
            if (an) optAuswahl_Click(j);
        });
}

void frmZeileSpalte2::Form_Load()
{
    Zentrieren();
    setWindowTitle(Q(VerteilungTitel(LOTTO1.Spielart)));
    // Moved to a negative x with zero width. optAuswahl_Click gives it the focus after an axis
    // change, so the focus goes to a field nobody can see.
    dummy1->setGeometry(Tw(-600), 0, 0, Tw(285));
    Bezeichnung4->setText(Q(VerteilungBeschreibung()));
    // Set back to rows to match optAuswahl[0], which the constructor checked.
    ZeileOderSpalte = QStringLiteral("zeile");
    // No option signal fires on load, so the first search is called directly.
    Command22_Click();
}

void frmZeileSpalte2::Command22_Click()
{
    Sanduhr sanduhr;
    const int k = GewaehlteOption();
    // A negative k means no option is checked, and both lists are then left as they are.
    if (k < 0) return;
    const bool spalte = ZeileOderSpalte == QLatin1String("spalte");
    List1->Clear();
    Feld->Leeren();
    std::vector<QString> zeilen;
    for (int32_t i : VerteilungFilter(LOTTO1, k, spalte)) zeilen.push_back(Q(muster::ZiehungszeileMitDatum(LOTTO1, i)));
    List1->AddItems(zeilen);
    const int32_t n = List1->ListCount();
    if (n > 0) List1->SetListIndex(0);
    Bezeichnung1->setText(Q(VerteilungZaehlzeile(n, LOTTO1.AnzahlZiehungen)));
    // The line is appended, not replaced, so each search adds one line. The overview table is
    // built from these lines.
    List2->AddItem(Q(Verteilungszeile(k, spalte, n, LOTTO1.AnzahlZiehungen)));
}

void frmZeileSpalte2::optAuswahl_Click(int j)
{
    ZeileOderSpalte = j == 0 ? QStringLiteral("zeile") : QStringLiteral("spalte");
    // Only the first two options have different texts for columns; the other nine keep their row
    // text.
    optZeile[0]->setText(QLatin1String(j == 0 ? Verteilungen[0].zeile : Verteilungen[0].spalte));
    optZeile[1]->setText(QLatin1String(j == 0 ? Verteilungen[1].zeile : Verteilungen[1].spalte));
    Command22_Click();
    dummy1->setFocus();
}

void frmZeileSpalte2::cmdUebersicht_Click()
{
    List2->move(Tw(10), Tw(10));
    // When UebersichtUmschalten returns false the method stops here. Otherwise it builds the
    // table: the row header, eleven row searches, then the columns.
    if (!UebersichtUmschalten()) return;
    optAuswahl[0]->setChecked(true);
    List2->Clear();
    repaint();
    for (const auto& z : VerteilungKopf(false)) List2->AddItem(Q(z));
    // Selects each option in turn. Through the connections made in the constructor, each choice
    // runs a search and appends its line, giving eleven lines per axis.
    for (int k = 0; k <= 10; ++k) optZeileWaehlen(k);
    // Checking the column axis calls optAuswahl_Click(1). That runs one more search, whose extra
    // line is removed on the next line before the column header.
    optAuswahl[1]->setChecked(true);
    List2->RemoveItem(List2->ListCount() - 1);
    for (const auto& z : VerteilungKopf(true)) List2->AddItem(Q(z));
    for (int k = 0; k <= 10; ++k) optZeileWaehlen(k);
    // The text "<" marks that the overview is now open.
    cmdUebersicht->setText(QStringLiteral("<"));
}

void frmZeileSpalte2::Befehl3_Click()
{
    Rahmen1->show();
    Rahmen1->raise();
}

void frmZeileSpalte2::Befehl4_Click()
{
    Rahmen1->hide();
}

TESSARIL_FORM(frmZeileSpalte2, "frmZeileSpalte2");
