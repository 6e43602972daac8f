/*
 * Lets the user filter the loaded draw history LOTTO1 by how many winning numbers fall in each
 * decade. The constructor lays out five decade lists, an input cell, a list of all draws, a
 * constellation list with five checkboxes and a hidden info box. Form_Load fills the combo box and
 * lstAll once. Command1_Click fills the five decade lists for the chosen count, and Berech refills
 * lstMuster whenever a checkbox toggles. A click in a decade list selects the matching line in
 * lstAll by its seven-character leading key, and closing the window shows the pattern menu again.
 */
#include "stats/patterns/frmDekade.h"

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "stats/patterns/Dekade.h"
#include "stats/patterns/Muster.h"
#include "stats/patterns/frmMusterMenue.h"

namespace {
// Width and height of one grid cell in twips, the unit of all geometry here; cells sit 120 apart
// across and 60 apart down.
const int ZelleB = 6000, ZelleH = 2640;

// A label in the window's Verdana.
QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, int l, int t, int w, int h)
{
    auto* b = Beschriftung(eltern, name, text, l, t, w, h);
    b->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    return b;
}

ListBox* liste(QWidget* eltern, const QString& name, int l, int t, int w, int h, double punkte)
{
    auto* b = Steuerelement<ListBox>(eltern, name, l, t, w, h);
    b->setFont(VBSchrift(QStringLiteral("Courier New"), punkte));
    return b;
}

}  // namespace

frmDekade::frmDekade() : Form(QStringLiteral("frmDekade"))
{
    setWindowTitle(
        QStringLiteral("Ziehungen mit einer gewünschten Anzahl von gezogenen Gewinnzahlen innerhalb einer Dekade"));
    setFixedSize(Tw(18645), Tw(8535));

    static const char* const titel[5] = {"Gewinnzahlen im Bereich 1-9", "Gewinnzahlen im Bereich 10-19",
                                         "Gewinnzahlen im Bereich 20-29", "Gewinnzahlen im Bereich 30-39",
                                         "Gewinnzahlen im Bereich 40-49"};
    // Six cells in two columns of three: k 0-2 fill the left column and 3-5 the right. For example
    // k = 4 gives spalte 1 and zeile 1, so l = 120 + 6120 = 6240 and t = 120 + 2700 = 2820.
    for (int k = 0; k < 6; ++k) {
        const int spalte = k < 3 ? 0 : 1, zeile = k % 3;
        const int l = 120 + spalte * (ZelleB + 120), t = 120 + zeile * (ZelleH + 60);
        Kasten(this, ArrayName("Shape1", k), l, t, ZelleB, ZelleH);
        // Cell 5 (right column, bottom row) holds the text, the combo box and the start button
        // instead of a decade list.
        if (k == 5) {
            Text1 = new QPlainTextEdit(this);
            Text1->setObjectName(QStringLiteral("Text1"));
            Text1->setGeometry(TwRect(l + 120, t + 120, ZelleB - 240, 1200));
            Text1->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
            lblG = beschriftung(this, QStringLiteral("lblG"),
                                QStringLiteral("Gewünschte Anzehl von Gewinnzahlen in einer Dekade:"), l + 120, t + 1380,
                                4300, 480);
            Combo1 = new QComboBox(this);
            Combo1->setObjectName(QStringLiteral("Combo1"));
            Combo1->setGeometry(TwRect(l + 4500, t + 1440, 900, 315));
            Command1 = new QPushButton(QStringLiteral("Start"), this);
            Command1->setObjectName(QStringLiteral("Command1"));
            Command1->setGeometry(TwRect(l + 120, t + 1980, 1500, 420));
            // Skipping the decade widgets keeps Label1, Liste and lblC at indices 0-4, in step
            // with titel.
            continue;
        }
        const size_t i = static_cast<size_t>(k);
        Label1[i] = beschriftung(this, ArrayName("Label1", k), QLatin1String(titel[k]), l + 120, t + 60, ZelleB - 240, 255);
        Liste[i] = liste(this, QStringLiteral("List%1").arg(k), l + 120, t + 360, ZelleB - 240, ZelleH - 720, 9);
        Liste[i]->setToolTip(QStringLiteral("Ein Click auf einen Listeneintrag selektiert die Ziehung in der Gesamtliste."));
        lblC[i] = beschriftung(this, ArrayName("lblC", k), QStringLiteral("Anzahl:"), l + 120, t + ZelleH - 330,
                               ZelleB - 240, 255);
        // k is captured by value so each list reports its own decade index to Liste_MouseDown.
        connect(Liste[i], &ListBox::MouseDown, this, [this, k](int, int, double, double) { Liste_MouseDown(k); });
    }

    // Left edge and width, in twips, of the right-hand panel that holds lstAll and lstMuster.
    const int rl = 12480, rb = 6000;
    Kasten(this, QStringLiteral("ShapeAll"), rl - 60, 60, rb + 120, 4500);
    lblAll[1] = beschriftung(this, ArrayName("lblAll", 1),
                             QStringLiteral(" Alle bisherigen Ziehungen und ihre Dekaden - Konstellation "), rl, 120, rb, 255);
    lblAll[0] = beschriftung(this, ArrayName("lblAll", 0), Q(DekadenKopfzeile()), rl, 420, rb, 255);
    lblAll[0]->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    lstAll = liste(this, QStringLiteral("lstAll"), rl, 690, rb, 3480, 8.25);
    lblGesamt = beschriftung(this, QStringLiteral("lblGesamt"), QStringLiteral("0"), rl, 4230, rb, 255);
    lblGesamt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Kasten(this, QStringLiteral("Shapek"), rl - 60, 4620, rb + 120, 3480);
    lstMuster = liste(this, QStringLiteral("lstMuster"), rl, 4680, rb, 2520, 8.25);
    lblMuster = new QLabel(QStringLiteral("| 1-9 |10-19|20-29|30-39|40-49|"), this);
    lblMuster->setObjectName(QStringLiteral("lblMuster"));
    lblMuster->setFont(VBSchrift(QStringLiteral("Courier New"), 9.75));
    lblMuster->setGeometry(TwRect(rl + 720, 7260, 3900, 255));
    // Pixel width of one character in the label's monospaced font, used to place each checkbox
    // under its column of the header text.
    const int zeichen = QFontMetrics(lblMuster->font()).horizontalAdvance(QLatin1Char('0'));
    for (int j = 0; j < 5; ++j) {
        const int index = 4 - j;  // Check1(4) stands under 1-9, Check1(0) under 40-49
        auto* c = new QCheckBox(this);
        c->setObjectName(ArrayName("Check1", index));
        // Each column of lblMuster's text is six characters wide, and the offset of 2 characters
        // puts box j under column j, to the right of the label's twip-converted left edge.
        c->move(Tw(rl + 720) + zeichen * (6 * j + 2), Tw(7530));
        Check1[static_cast<size_t>(index)] = c;
        // Every toggle recomputes with mask 0, so Berech reads the boxes themselves.
        connect(c, &QCheckBox::toggled, this, [this] { Berech(0); });
    }
    cmdInfo = new QPushButton(QStringLiteral("Ü"), this);
    cmdInfo->setObjectName(QStringLiteral("cmdInfo"));
    cmdInfo->setGeometry(TwRect(rl, 7260, 495, 495));
    cmdInfo->setToolTip(QStringLiteral("Gesamtübersicht der Dekaden Konstellationen"));
    lblK = beschriftung(this, QStringLiteral("lblK"), QStringLiteral("0"), rl + 4680, 7560, rb - 4680, 255);
    lblK->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Bezeichnung13 = beschriftung(this, QStringLiteral("Bezeichnung13"), QStringLiteral("Lotto"), rl, 8160, rb, 300);
    Bezeichnung13->setAlignment(Qt::AlignCenter);
    Bezeichnung13->setStyleSheet(QStringLiteral("color: %1;").arg(FarbeCss(FarbeDunkelrot)));
    cmdExit = new QPushButton(QStringLiteral("<<"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(TwRect(120, 8160, 600, 330));
    cmdExit->setToolTip(QStringLiteral("Beenden"));

    frmInfo = new QGroupBox(QStringLiteral("Info"), this);
    frmInfo->setObjectName(QStringLiteral("frmInfo"));
    frmInfo->setGeometry(TwRect(11474, 2270, 7050, 6000));
    frmInfo->setAutoFillBackground(true);
    lstInfo = liste(frmInfo, QStringLiteral("lstInfo"), 120, 300, 6810, 5100, 8.25);
    lstInfo->SetBackColor(FarbeBlassgelb);
    lstInfo->SetForeColor(FarbeDunkelblau);
    cmdWeg = new QPushButton(QStringLiteral("<<"), frmInfo);
    cmdWeg->setObjectName(QStringLiteral("cmdWeg"));
    cmdWeg->setGeometry(TwRect(120, 5520, 600, 330));
    frmInfo->hide();

    KlicksVerbinden(this, {{Command1, &frmDekade::Command1_Click}, {cmdInfo, &frmDekade::cmdInfo_Click},
                           {cmdWeg, &frmDekade::cmdWeg_Click}, {cmdExit, &frmDekade::cmdExit_Click}});
}

void frmDekade::Form_Load()
{
    Zentrieren();
    Bezeichnung13->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    // The combo box offers 1 to 6, and index 3 preselects "4".
    for (int n = 1; n <= 6; ++n) Combo1->addItem(QString::number(n));
    Combo1->setCurrentIndex(3);
    Text1->setPlainText(Q(DekadenBeschreibung()));
    lblGesamt->setText(Q(DekadenAnzahlText(LOTTO1.AnzahlZiehungen)));
    // lstAll is filled only here, so its lines stay as loaded for the window's life.
    listAll();
}

void frmDekade::Form_Unload(int& Cancel)
{
    (void)Cancel;
    muster::MenueWiederZeigen();
}

void frmDekade::listAll()
{
    std::vector<QString> z;
    const int32_t n = LOTTO1.GehalteneZiehungen();
    z.reserve(static_cast<size_t>(n));
    // Draws are numbered from 1 to GehalteneZiehungen inclusive.
    for (int32_t i = 1; i <= n; ++i) z.push_back(Q(Dekadenzeile(LOTTO1, i)));
    lstAll->AddItems(z);
}

void frmDekade::Berech(int mask)
{
    // A nonzero mask is used as given; with 0, bit k is set for each ticked Check1[k]. Ticking
    // only the box under 1-9, which is Check1[4], gives m = 16.
    int m = mask;
    if (m == 0)
        for (size_t k = 0; k < 5; ++k)
            if (Check1[k]->isChecked()) m += 1 << k;
    std::vector<std::string> z;
    for (int32_t i : DekadenMusterFilter(LOTTO1, m)) z.push_back(Dekadenzeile(LOTTO1, i));
    // treffer_ is taken before the no-hit text replaces an empty result, so Trefferzahl reports 0
    // in that case.
    treffer_ = static_cast<int32_t>(z.size());
    lblK->setText(Q(DekadenAnzahlText(treffer_)));
    if (z.empty()) z = DekadenKeinTreffer(LOTTO1.Spielart);
    ListeFuellen(lstMuster, z);
}

void frmDekade::Command1_Click()
{
    // Updates on lstAll are paused while its selection is cleared and the decade lists refill,
    // then resumed at the end.
    lstAll->setUpdatesEnabled(false);
    lstAll->SetListIndex(-1);
    for (ListBox* l : Liste) l->Clear();
    // Text that is not a number gives a count of 0.
    const int32_t n = Feldzahl(S(Combo1->currentText())).value_or(0);
    // With no draws loaded, the decade lists stay empty and their labels keep their earlier text.
    if (LOTTO1.AnzahlZiehungen > 0) {
        const auto treffer = DekadenAnzahlFilter(LOTTO1, n);
        for (size_t k = 0; k < 5; ++k) {
            std::vector<QString> z;
            z.reserve(treffer[k].size());
            for (int32_t i : treffer[k]) z.push_back(Q(muster::ZiehungszeileMitDatum(LOTTO1, i)));
            Liste[k]->AddItems(z);
            // The count shown is read back from the list after filling it.
            lblC[k]->setText(Q(DekadenAnzahlText(Liste[k]->ListCount())));
            Label1[k]->setText(QStringLiteral("Ziehungen mit ") + QString::number(n) + QLatin1String(DekadenTitel[k]));
        }
    }
    lstAll->setUpdatesEnabled(true);
}

void frmDekade::Liste_MouseDown(int k)
{
    if (k < 0 || k > 4) return;
    ListBox* l = Liste[static_cast<size_t>(k)];
    // Returns before clearing the other lists when there is nothing to match against.
    if (l->ListCount() == 0 || lstAll->ListCount() == 0) return;
    // Only the clicked decade list keeps a selection.
    for (size_t j = 0; j < 5; ++j)
        if (static_cast<int>(j) != k) Liste[j]->SetListIndex(-1);
    const int32_t gewaehlt = l->ListIndex();
    if (gewaehlt < 0) return;
    const QString schluessel = l->List(gewaehlt).left(7);
    // lstAll keeps one selected line: the last line of that year and week.
    int32_t treffer = -1;
    // The scan has no break, so the last matching line wins.
    for (int32_t i = 0; i < lstAll->ListCount(); ++i)
        if (lstAll->List(i).left(7) == schluessel) treffer = i;
    if (treffer >= 0) lstAll->SetListIndex(treffer);
}

void frmDekade::cmdInfo_Click()
{
    lstInfo->Clear();
    // Moves the box back to its built position before showing it, then raises it above the
    // right-hand panel it overlaps.
    frmInfo->move(Tw(11474), Tw(2270));
    frmInfo->show();
    frmInfo->raise();
    ListeFuellen(lstInfo, Konstellationsuebersicht(LOTTO1));
    lstMuster->Clear();
    // Unticking a ticked box emits toggled, which runs Berech again; lblK is set back to "0" after
    // each box.
    for (size_t k = 0; k < 5; ++k) {
        Check1[k]->setChecked(false);
        lblK->setText(QStringLiteral("0"));
    }
}

void frmDekade::cmdWeg_Click()
{
    frmInfo->hide();
}

void frmDekade::cmdExit_Click()
{
    Unload();
}

TESSARIL_FORM(frmDekade, "frmDekade");
