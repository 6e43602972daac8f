/*
 * Shows the 6-aus-49 combinations page by page in a list that is driven by a separate long-range
 * scroll control, each line built by Kombiseite from the draws of the ticked series and the
 * Superzahl chosen in the combo box. The series boxes, the Superzahl combo and the two search
 * fields all end in a refill of the current page. The searches do this by moving the scroll value
 * to the requested number and selecting the first line. Clicking a line reads its six numbers back
 * from the line text and fills the detail view and the nine class counts through Gewinnfaelle.
 * Leaving sets the static Rueckziel, which Form_Unload reads to open either the hit search window
 * or the start menu.
 */
#include "search/exhaustive/frmAlleKombis.h"

#include <QApplication>

#include "core/kit/Format.h"
#include "platform/Knopfklick.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "search/exhaustive/AlleKombis.h"
#include "search/exhaustive/GewinnfallansichtQt.h"
#include "platform/Sanduhr.h"
#include "search/exhaustive/Trefferbilanz.h"
#include "widgets/Spielartenwahl.h"

// Read by Form_Unload after every Unload: 1 opens frmTreffer, any other value the start menu.
// Being static, it still holds its value after the form has unloaded.
int frmAlleKombis::Rueckziel = 0;


frmAlleKombis::frmAlleKombis() : Form(QStringLiteral("frmAlleKombis"))
{
    setWindowTitle(QString::fromUtf8("Alle möglichen Lottokombinationen der Spielart 6 aus 49 und ihre Treffer in allen "
                                     "bisherigen Lottoziehungen"));
    setFixedSize(Tw(16020), Tw(10560));
    const QFont fest = VBSchrift(QStringLiteral("Courier New"), 8.25);

    FrameAlle = Rahmen(this, QStringLiteral("FrameAlle"),
                       QStringLiteral("Alle möglichen 13.983.816 Lottokombinationen und ihre Treffer"),
                       TwRect(120, 60, 9480, 7080));
    lblHeader = Beschriftung(FrameAlle, QStringLiteral("lblHeader"),
                             QStringLiteral(" Kombi.-Nr.   Kombination       |6-SZ|6-er|5-SZ|5-er|4-SZ|4-er|3-SZ| 3-er|2-SZ|"
                                            "Gewinnfälle"),
                             TwRect(120, 270, 9000, 240));
    lblHeader->setFont(fest);
    List1 = new ListBox(FrameAlle);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(TwRect(120, 525, 8940, 6420));
    List1->setFont(fest);
    // The list shows no bar of its own. VScroll1 stands in for it and, through hsb, pages over all
    // combinations rather than over the lines the list holds.
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VScroll1 = Steuerelement<QScrollBar>(FrameAlle, QStringLiteral("VScroll1"), TwRect(9075, 525, 270, 6420));
    VScroll1->setOrientation(Qt::Vertical);
    // This range is only the bar's own; the page numbers come from the Min and Max that Form_Load
    // sets on hsb.
    VScroll1->setRange(0, 32767);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    connect(List1, &ListBox::Click, this, &frmAlleKombis::List1_Click);

    FrameZ = Rahmen(this, QStringLiteral("FrameZ"), QStringLiteral("Alle Ziehungen dieser Spielarten einbeziehen"),
                    TwRect(120, 7260, 4560, 1260));
    serien = new Spielartenwahl(this);
    serien->KaestenAnlegen(FrameZ, {{{QStringLiteral("Samstagslotto"), TwRect(120, 270, 2280, 285)},
                                     {QStringLiteral("Mittwochslotto"), TwRect(120, 585, 2280, 285)},
                                     {QStringLiteral("Mittwochslotto (B)"), TwRect(120, 900, 2280, 285)}}});
    serien->BerichtAnlegen(FrameZ, {TwRect(2460, 285, 2000, 255), TwRect(2460, 600, 2000, 255),
                                    TwRect(2460, 915, 2000, 255)});
    serien->TippAnlegen(this, TwRect(120, 8580, 4560, 285));
    // Every box click goes to chkArt_Click with the box index, which that method ignores.
    connect(serien, &Spielartenwahl::Click, this, [this](int i) { chkArt_Click(i); });

    lblSZ = Beschriftung(this, QStringLiteral("lblSZ"), QStringLiteral("Superahl wählen:"), TwRect(4920, 7335, 1500, 285));
    ComboSZ = Steuerelement<QComboBox>(this, QStringLiteral("ComboSZ"), TwRect(6480, 7290, 780, 330));
    // activated fires only on a user choice, not on the setCurrentIndex in Form_Load, so loading
    // does not refill the page through this connection.
    connect(ComboSZ, &QComboBox::activated, this, [this](int) { ComboSZ_Click(); });

    lblV = Beschriftung(this, QStringLiteral("lblV"), QStringLiteral("Suche  KombiNr:"), TwRect(4920, 7800, 1500, 285));
    txtV = Steuerelement<QLineEdit>(this, QStringLiteral("txtV"), TwRect(6480, 7755, 1560, 330));
    txtV->setText(QStringLiteral("12.000.000"));
    Command = Knopf(this, QStringLiteral("Command"), QStringLiteral("Start"), TwRect(8160, 7740, 900, 360));
    Command->setToolTip(QStringLiteral("Sucht die Kombinationsnummer und zeigt sie an 1.Stelle der linken Liste an."));
    lblK = Beschriftung(this, QStringLiteral("lblK"), QStringLiteral("Suche  Kombination:"), TwRect(4890, 8265, 1560, 285));
    Text1 = Steuerelement<QLineEdit>(this, QStringLiteral("Text1"), TwRect(6480, 8220, 1560, 330));
    Text1->setText(QStringLiteral("11 13 24 35 46 48"));
    cmdKombisearch = Knopf(this, QStringLiteral("cmdKombisearch"), QStringLiteral("Start"), TwRect(8160, 8205, 900, 360));
    cmdKombisearch->setToolTip(QStringLiteral("Sucht die Kombination und zeigt sie an 1.Stelle der linken Liste an."));

    labelInfo = Beschriftung(this, QStringLiteral("labelInfo"),
                             QStringLiteral("Ein Click auf eine Kombination zeigt die Gewinne detailliert in der Detailliste->"),
                             TwRect(4920, 8700, 4680, 480));
    labelInfo->setWordWrap(true);
    cmdTreffer = Knopf(this, QStringLiteral("cmdTreffer"), QStringLiteral("Die erfolgreichsten Kombinationen suchen"),
                       TwRect(120, 9540, 4560, 480));
    cmdTreffer->setToolTip(QString::fromUtf8(
        "Wechselt zum Programmteil \"Kombinationen mit den meisten oder wenigsten Treffern suchen\"."));
    cmdInfo = Knopf(this, QStringLiteral("cmdInfo"), QStringLiteral("Info"), TwRect(4920, 9540, 1500, 480));
    cmdEnd = Knopf(this, QStringLiteral("cmdEnd"), QStringLiteral("Beenden"), TwRect(6540, 9540, 1500, 480));
    cmdEnd->setToolTip(QString::fromUtf8("Zum Startmenü"));

    FrameDetail = Rahmen(this, QStringLiteral("FrameDetail"), QStringLiteral("Detailliste"), TwRect(9720, 60, 6180, 10380));
    ListView1 = new ListView(FrameDetail);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(TwRect(120, 270, 5940, 7800));
    // Captions and counts: the classes without Superzahl in the left column, those
    // with it to their right, "Zweier SZ:" one line higher.
    static const char* const namen[9] = {"lblZSZ", "lblDSZ", "lblVSZ", "lblFSZ", "lblSSZ",
                                         "lblDreier", "lblVierer", "lblFuenfer", "lblSechser"};
    static const char* const texte[9] = {"Zweier SZ:", "Dreier SZ:", "Vierer SZ:", "Fünfer SZ:", "Sechser SZ:",
                                         "Dreier:", "Vierer:", "Fünfer:", "Sechser:"};
    std::array<QLabel*, 9> werte{};
    // Worked positions: i = 1 (Dreier SZ) is row 1 at x 3000, y 8460; i = 5 (Dreier) is also row
    // 1, at x 120, y 8460; i = 0 (Zweier SZ) sits at y 8160. Each caption goes into lblG and its
    // value 1560 twips to the right.
    for (int i = 0; i < 9; ++i) {
        const bool mitSz = i < 5;
        const int zeile = mitSz ? i : i - 4;  // Dreier SZ and Dreier share a line
        const int x = mitSz ? 3000 : 120;
        const int y = 8160 + zeile * 300;
        lblG[static_cast<size_t>(i)] =
            Beschriftung(FrameDetail, ArrayName("lblG", i), QString::fromUtf8(texte[i]), TwRect(x, y, 1500, 270));
        werte[static_cast<size_t>(i)] =
            Beschriftung(FrameDetail, QLatin1String(namen[i]), QStringLiteral("0"), TwRect(x + 1560, y, 900, 270));
    }
    // werte follows the order of namen, so the five SZ counts come first and the four plain counts
    // last.
    lblZSZ = werte[0], lblDSZ = werte[1], lblVSZ = werte[2], lblFSZ = werte[3], lblSSZ = werte[4];
    lblDreier = werte[5], lblVierer = werte[6], lblFuenfer = werte[7], lblSechser = werte[8];
    lblDetail = Beschriftung(FrameDetail, QStringLiteral("lblDetail"), QStringLiteral("0"), TwRect(120, 9840, 5940, 285));

    KlicksVerbinden(this, {{Command, &frmAlleKombis::Command_Click},
                           {cmdKombisearch, &frmAlleKombis::cmdKombisearch_Click},
                           {cmdTreffer, &frmAlleKombis::cmdTreffer_Click},
                           {cmdInfo, &frmAlleKombis::cmdInfo_Click},
                           {cmdEnd, &frmAlleKombis::cmdEnd_Click}});
}

frmAlleKombis::~frmAlleKombis()
{
    // Clears the draw callback so the list cannot call ICustomDraw_CustomDraw on a form that is
    // being destroyed; Form_Unload does the same.
    if (ListView1) ListView1->DrawCallback(nullptr);
}

void frmAlleKombis::Form_Load()
{
    Zentrieren();
    // hsb is created here rather than in the constructor and is deleted in Form_Unload, so each
    // load gets a fresh controller.
    hsb = new CLongScrollQt(this);
    hsb->Client(VScroll1);
    // Taking the bar as its client gives it steps of 1 and 10; this window keeps
    // both at 1, so that every arrow click and track click moves a large step.
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    // Connected before Min, Max and Value are set, so the Value(1) below can already fill the
    // first page if hsb reports it as a change.
    connect(hsb, &CLongScrollQt::Change, this, &frmAlleKombis::hsb_Change);
    // Loads the draws of the ticked series before any page is built, since Kombiseite reads them
    // through ausgewertet.
    serien->Laden();
    hsb->Min(1);
    hsb->Max(HoechsteSeitennummer);
    hsb->SmallChange(1);
    // Integer division: a large step moves a ten-thousandth of all pages, and it is 0 when there
    // are fewer than 10000 pages.
    hsb->LargeChange(HoechsteSeitennummer / 10000);
    hsb->Value(1);
    spalten_anlegen();
    ListView1->Redraw(false);
    // Fills the detail view with 31 empty rows while its drawing is switched off.
    for (int i = 0; i < 31; ++i) ListView1->AddItem();
    ListView1->Redraw(true);
    // Superzahl choices 0 to 9. Index 0 selects 0, which is also what superzahl() returns when the
    // text does not parse.
    for (int i = 0; i <= 9; ++i) ComboSZ->addItem(QString::number(i));
    ComboSZ->setCurrentIndex(0);
}

void frmAlleKombis::spalten_anlegen()
{
    ListView1->Redraw(false);
    struct Spalte {
        const char* key;
        const char* caption;
        int breite;
    };
    const Spalte spalten[10] = {{"Jahr/SW", "Jahr/SW", 57}, {"zahl1", "Z1", 28}, {"zahl2", "Z2", 28},
                                {"zahl3", "Z3", 28},       {"zahl4", "Z4", 28}, {"zahl5", "Z5", 28},
                                {"zahl6", "Z6", 28},       {"SZ", "SZ", 28},   {"Gew.", "Gew.", 42},
                                {"S/M", "S/M", 38}};
    // Every data column except the last is followed by a column of width 1 keyed
    // "trenner1".."trenner9", giving 19 columns in all.
    for (int i = 0; i < 10; ++i) {
        ListView1->AddColumn(spalten[i].key, spalten[i].caption, 2, spalten[i].breite);
        if (i < 9) ListView1->AddColumn("trenner" + std::to_string(i + 1), std::string(), 2, 1, false, true);
    }
    // Registers this form as the drawer, so ICustomDraw_CustomDraw colours the cells.
    ListView1->DrawCallback(this);
    ListView1->Redraw(true);
}

bool frmAlleKombis::keineSerie() const
{
    return !serien->Gehakt(0) && !serien->Gehakt(1) && !serien->Gehakt(2);
}

const DrawHistory& frmAlleKombis::ausgewertet() const
{
    // With no box ticked the history keeps its draws, but none of them is evaluated.
    static const DrawHistory keine;
    // Returned by reference; the empty history is a function-local static, so the reference stays
    // valid after the call.
    return keineSerie() ? keine : serien->Ziehungen();
}

int32_t frmAlleKombis::superzahl() const
{
    return Feldzahl(S(ComboSZ->currentText().trimmed())).value_or(0);
}

void frmAlleKombis::hsb_Change()
{
    // Updates stay off while all lines are replaced, so the list repaints once instead of once per
    // line.
    List1->setUpdatesEnabled(false);
    std::vector<QString> zeilen;
    for (const std::string& z : Kombiseite(ausgewertet(), hsb->Value(), superzahl())) zeilen.push_back(Q(z));
    List1->SetzeZeilen(zeilen);
    List1->setUpdatesEnabled(true);
}

void frmAlleKombis::seiteNeuMitAuswahl()
{
    // ListIndex is -1 when nothing is selected, and then nothing is reselected after the refill.
    const int32_t zeile = List1->ListIndex();
    hsb_Change();
    if (zeile >= 0) List1->SetListIndex(zeile);
}

void frmAlleKombis::chkArt_Click(int)
{
    // With no box ticked, the reports show "-", the tip shows 0 draws, the details and counts are
    // cleared, and the page is rebuilt from the empty history so that no line shows hits. Laden is
    // not called in this case.
    if (keineSerie()) {
        for (QLabel* l : serien->lblZ) l->setText(QStringLiteral("-"));
        serien->lblTipp->setText(QStringLiteral("Anzahl der auszuwertenden Ziehungen: 0"));
        ListView1->Clear();
        for (QLabel* l : klassenLabels()) l->setText(QStringLiteral("0"));
        hsb_Change();
        return;
    }
    // Reloads the draws for the new choice, then rebuilds the page and keeps the selected row.
    serien->Laden();
    seiteNeuMitAuswahl();
}

void frmAlleKombis::ComboSZ_Click()
{
    seiteNeuMitAuswahl();
}

void frmAlleKombis::List1_Click()
{
    const QString zeile = List1->List(List1->ListIndex());
    // An empty line text ends the click before the details are cleared.
    if (zeile.isEmpty()) return;
    ListView1->Clear();
    for (QLabel* l : klassenLabels()) l->setText(QStringLiteral("0"));
    // The combination column is read as text: 21 characters from position 10 of the line, split at
    // blanks. Numbers that are missing or fail to parse stay 0, which Gewinnfaelle marks as
    // nothing.
    const QString zahlen = zeile.mid(10, 21).trimmed();
    FrameDetail->setTitle(QString::fromUtf8("Trefferliste für die Kombination: ") + zahlen);
    const QStringList teile = zahlen.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int32_t z[6] = {};
    for (int k = 0; k < 6 && k < teile.size(); ++k) z[k] = Feldzahl(S(teile[k])).value_or(0);
    details(z[0], z[1], z[2], z[3], z[4], z[5]);
}

void frmAlleKombis::details(int32_t z1, int32_t z2, int32_t z3, int32_t z4, int32_t z5, int32_t z6)
{
    // The hourglass lasts as long as sanduhr does, that is, until details returns.
    Sanduhr sanduhr;
    const int32_t z[6] = {z1, z2, z3, z4, z5, z6};
    int32_t klassen[9];
    // Gewinnfaelle fills all nine counts: 3-er..6-er at 0..3 and 2-SZ..6-SZ at 4..8. klassenLabels
    // has to list its labels in that same order. With no box ticked, the empty history yields no
    // cases and all counts are zero.
    const std::vector<Gewinnfall> faelle = Gewinnfaelle(ausgewertet(), z, superzahl(), klassen);
    GewinnfaelleZeigen(*ListView1, faelle, true);
    const auto labels = klassenLabels();
    for (size_t i = 0; i < 9; ++i) labels[i]->setText(QString::number(klassen[i]));
    // Counts the rows the view holds after GewinnfaelleZeigen, not the entries of faelle.
    lblDetail->setText(QString::fromUtf8("Anzahl der Gewinnfälle: ") + QString::number(ListView1->ItemCount()));
}

bool frmAlleKombis::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    // Colours come from GewinnfallFarben with the same true flag that details passes to
    // GewinnfaelleZeigen.
    return GewinnfallFarben(*ListView1, Row, Col, true, BackColor, ForeColor);
}

void frmAlleKombis::aufNummer(int32_t nr)
{
    // Clamped to 1..HoechsteSeitennummer, so 0 jumps to page 1. The list is refilled through
    // hsb_Change when hsb reports the change, and row 0 is then selected.
    hsb->Value(std::clamp(nr, 1, HoechsteSeitennummer));
    List1->SetListIndex(0);
}

void frmAlleKombis::Command_Click()
{
    // Both searches do nothing while no series is ticked.
    if (keineSerie()) return;
    QString text = txtV->text();
    // Dots are thousands separators: "12.000.000" becomes "12000000" before parsing, and the
    // stripped text stays in the field if parsing fails.
    text.remove(QLatin1Char('.'));
    txtV->setText(text);
    int32_t nr = 0;
    if (!KombinummerLesen(text.toStdString(), nr)) {
        MsgBox(QString::fromUtf8(KombinummerMeldung), vbInformation, QString(), this);
        return;
    }
    aufNummer(nr);
    // On success the number is written back grouped by Format with the mask "##,###,###".
    txtV->setText(Q(Format(text.toStdString(), "##,###,###")));
}

void frmAlleKombis::cmdKombisearch_Click()
{
    if (keineSerie()) return;
    const Kombisuche s = KombinationSuchen(Text1->text().toStdString());
    // Every message is shown, and any message at all stops the jump.
    for (const std::string& m : s.meldungen) MsgBox(Q(m), vbInformation, QString(), this);
    if (!s.meldungen.empty()) return;
    aufNummer(s.nummer);
}

void frmAlleKombis::cmdInfo_Click()
{
    MsgBox(QString::fromUtf8(
               "Es werden alle 13.983.816 möglichen Lottokombinationen des Lotto 6-aus-49  generiert. "
               "Jede dieser Kombinationen wird mit allen bisherigen Lottoziehungen verglichen. "
               "Die erzielten Treffer werden gezählt und aufgelistet. "
               "Nach einem Click auf eine Kombination in der linken Liste, werden die Treffer in "
               "der rechten Liste detailliert dargestellt (Jahr, Spielwoche, Gewinn, Spielart Sa o. Mi)."
               "\r\n\r\n"
               "Hinweis: Die Superzahl wurde im Samstagslotto erst am 07.12.1991 eingeführt. Im Mittwochslotto "
               "gibt es die Superzahl seit dem 06.12.1995 eingeführt."
               "\r\n\r\n"
               "Mit der ScrollBar der linken Liste ist es etwas mühsam eine bestimmte Kombination aus den 13.983.816 "
               "Kombinationen zu finden. Deshalb kann man eine Kombination oder eine Kombinationsnummer "
               "auch direkt über die unteren Suchfelder suchen. Die gefundene Kombination wird dann an 1. Stelle der "
               "linken "
               "Liste angezeigt. Die 6 Zahlen einer zu suchenden Kombination sind durch ein Komma oder ein Leerzeichen "
               "zu trennen."),
           vbInformation, QString(), this);
}

void frmAlleKombis::cmdTreffer_Click()
{
    // Set before Unload, since Form_Unload reads it to choose the next window.
    Rueckziel = 1;
    Unload();
}

void frmAlleKombis::cmdEnd_Click()
{
    Rueckziel = 0;
    Unload();
}

void frmAlleKombis::Form_Unload(int&)
{
    if (hsb) {
        // The bar is detached before hsb is deleted, and hsb is set to null so that a second
        // unload skips this block.
        hsb->Client(static_cast<QObject*>(nullptr));
        delete hsb;
        hsb = nullptr;
    }
    ListView1->DrawCallback(nullptr);
    if (Rueckziel == 1) Forms::Show("frmTreffer");
    else MenueZeigen();
}

TESSARIL_FORM(frmAlleKombis, "frmAlleKombis");
