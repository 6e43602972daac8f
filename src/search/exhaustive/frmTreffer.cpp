/*
 * Runs the search for the combinations that would have won most or least over the draws of the
 * ticked series, and shows the results. A search (Command1_Click) reads the series from the
 * Spielartenwahl, gets its thresholds from TrefferSchwellenFuer and runs TrefferSuchen. The
 * progress callback fortschritt passes events through takt_ and hands back the flag SucheAbbruch.
 * Cancel, close, query-unload, unload and the run guard's abbrechen all set that flag. At the end
 * the five result vectors are sorted and handed to the list boxes as line functions. A click on a
 * line parses its numbers and fills the detail ListView through Gewinnfaelle. cmdClip_Click
 * gathers every visible text into TrefferClipDaten.
 */
#include "search/exhaustive/frmTreffer.h"

#include <QApplication>

#include <memory>

#include "core/kit/clsTimer.h"
#include "core/kit/Format.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "search/exhaustive/GewinnfallansichtQt.h"
#include "platform/Sanduhr.h"
#include "widgets/Spielartenwahl.h"

namespace {
const char* const Titel =
    "Suche nach Kombinationen, die in der Lottogeschichte die meisten oder wenigsten Treffer erbracht hätten";
const char* const Kopfzeile = "6er  5er  4er  3er      Kombination";
// Trefferzeile writes one result line into the buffer and returns its length. Only that many bytes
// are read back, as Latin-1.
QString alsQt(const Treffereintrag& e)
{
    char puffer[64];
    return QString::fromLatin1(puffer, static_cast<qsizetype>(Trefferzeile(e, puffer)));
}

// A result list in the order of a list box sorted by character code; its lines
// are written only when they are shown or read.
void Fuellen(ListBox* liste, const std::vector<Treffereintrag>& gefunden)
{
    // The sorted copy is owned through a shared pointer that the line function captures. It
    // therefore outlives the caller's vector, which in Command1_Click is a local that ends with
    // the search. It lives as long as the list box keeps the function, and each line is formatted
    // by alsQt only on request.
    auto eintraege = std::make_shared<const std::vector<Treffereintrag>>(TrefferlisteSortiert(gefunden));
    liste->SetzeZeilen(static_cast<int32_t>(eintraege->size()),
                       [eintraege](int32_t i) { return alsQt((*eintraege)[static_cast<size_t>(i)]); }, true);
}
}  // namespace

// Builds every control at a fixed twip layout. The result lists and the hidden info overlay are
// created in the same pass, and each button is then bound to its handler through KlicksVerbinden.
frmTreffer::frmTreffer() : Form(QStringLiteral("frmTreffer"))
{
    setWindowTitle(QString::fromUtf8(Titel));
    setFixedSize(Tw(16020), Tw(10800));

    Frame1 = Rahmen(this, QStringLiteral("Frame1"), QStringLiteral("Alle Ziehungen dieser Spielarten einbeziehen:"),
                    TwRect(120, 60, 4200, 1380));
    serien = new Spielartenwahl(this);
    serien->KaestenAnlegen(Frame1, {{{QStringLiteral("Samstagsziehungen"), TwRect(120, 300, 2280, 285)},
                                     {QStringLiteral("Mittwochsziehungen"), TwRect(120, 630, 2280, 285)},
                                     {QStringLiteral("Mittwochsziehungen (B)"), TwRect(120, 960, 2280, 285)}}});
    serien->BerichtAnlegen(Frame1, {TwRect(2460, 315, 1680, 255), TwRect(2460, 645, 1680, 255),
                                    TwRect(2460, 975, 1680, 255)});
    serien->TippAnlegen(this, TwRect(120, 1500, 4200, 285));
    connect(serien, &Spielartenwahl::Click, this, [this](int i) { chkArt_Click(i); });

    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("Suche starten"), TwRect(4440, 120, 1560, 420));
    cmdAbbruch = Knopf(this, QStringLiteral("cmdAbbruch"), QStringLiteral("Abbrechen"), TwRect(6060, 120, 1320, 420));
    cmdInfo = Knopf(this, QStringLiteral("cmdInfo"), QStringLiteral("Info"), TwRect(7440, 120, 1080, 420));
    cmdEnd = Knopf(this, QStringLiteral("cmdEnd"), QStringLiteral("<<"), TwRect(8580, 120, 1260, 420));
    cmdSortAuf = Knopf(this, QStringLiteral("cmdSortAuf"), QString(QChar(0x25B2)), TwRect(4440, 660, 420, 420));
    cmdSortAuf->setToolTip(QStringLiteral("Listen aufsteigend sortieren"));
    cmdSortAb = Knopf(this, QStringLiteral("cmdSortAb"), QString(QChar(0x25BC)), TwRect(4920, 660, 420, 420));
    cmdSortAb->setToolTip(QStringLiteral("Listen absteigend sortieren"));
    cmdClip = Knopf(this, QStringLiteral("cmdClip"), QStringLiteral("Clip"), TwRect(5400, 660, 900, 420));
    cmdClip->setToolTip(QString::fromUtf8("Überträgt die Ergebnislisten in die Zwischenablage"));
    lbl8 = Beschriftung(this, QStringLiteral("lbl8"), QStringLiteral("0"), TwRect(6420, 735, 3420, 285));
    lblK = Beschriftung(this, QStringLiteral("lblK"), QStringLiteral("Generierte Kombinationen:  "),
                        TwRect(4440, 1200, 2040, 255));
    Label1 = Beschriftung(this, QStringLiteral("Label1"), QStringLiteral("0"), TwRect(6480, 1200, 3360, 255));
    lblV = Beschriftung(this, QStringLiteral("lblV"), QStringLiteral("Kombinationsvergleiche:"),
                        TwRect(4440, 1470, 2040, 255));
    lblVergleich = Beschriftung(this, QStringLiteral("lblVergleich"), QStringLiteral("0"), TwRect(6480, 1470, 3360, 255));
    chkHoeher = Steuerelement<QCheckBox>(this, QStringLiteral("chkHoeher"), TwRect(120, 1860, 9720, 300));
    chkHoeher->setText(QString::fromUtf8(
        "Auch die Kombinationen suchen, die zusätzlich Gewinne in den nächst höheren Gewinnrängen gehabt hätten?"));
    chkHoeher->setChecked(true);

    // The result frames: Dreier and Vierer, Fünfer and Sechser side by side, the
    // worst combinations below across the whole width.
    static const char* const titel[5] = {" Kombinationen, die die meisten Dreier erbracht hätten:",
                                         "Kombinationen, die die meisten Vierer erbracht hätten:",
                                         "Kombinationen, die die meisten Fünfer erbracht hätten:",
                                         "Die erfogreichsten Sechserkombinationen:", "Die schlechtesten Kombinationen:"};
    static const char* const titelNamen[5] = {"lblDrei", "lblVier", "lblFuenf", "lblSechs", "lblLoser"};
    static const char* const listenNamen[5] = {"lstDrei", "lstVier", "lstFuenf", "lstSechs", "lstLoser"};
    const QFont fest = VBSchrift(QStringLiteral("Courier New"), 8.25);
    std::array<QLabel*, 5> t{};
    std::array<ListBox*, 5> l{};
    for (int i = 0; i < 5; ++i) {
        // Lists 0 and 2 take the left column and 1 and 3 the right, with two per row. Worked: i=3
        // gives x=5040, y=2220+1*2820=5040. i=4 gives x=120, y=2220+2*2820=7860, with the full
        // width of 9720.
        const int x = i % 2 == 0 || i == 4 ? 120 : 5040;
        const int y = 2220 + (i / 2) * 2820;
        const int breite = i == 4 ? 9720 : 4800;
        QGroupBox* f = Rahmen(this, ArrayName("frameGewinne", i), QString(), TwRect(x, y, breite, 2760));
        frameGewinne[static_cast<size_t>(i)] = f;
        t[static_cast<size_t>(i)] =
            Beschriftung(f, QLatin1String(titelNamen[i]), QString::fromUtf8(titel[i]), TwRect(90, 150, breite - 180, 420));
        t[static_cast<size_t>(i)]->setWordWrap(true);
        t[static_cast<size_t>(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QLabel* kopf = Beschriftung(f, ArrayName("lblHeader", i), QLatin1String(Kopfzeile), TwRect(90, 600, 4620, 240));
        kopf->setFont(fest);
        lblHeader[static_cast<size_t>(i)] = kopf;
        auto* liste = new ListBox(f);
        liste->setObjectName(QLatin1String(listenNamen[i]));
        liste->setGeometry(TwRect(90, 840, breite - 180, 1560));
        liste->setFont(fest);
        liste->setToolTip(QStringLiteral("Ein Click auf eine gefundene Kombination zeigt die Gewinne in der Detailliste."));
        // The press first selects the line under the pointer; the pick reads the
        // selection afterwards.
        connect(liste, &ListBox::MouseDown, this, [this, i](int, int, double, double) { Liste_MouseDown(i); },
                Qt::QueuedConnection);
        l[static_cast<size_t>(i)] = liste;
        lblCount[static_cast<size_t>(i)] =
            Beschriftung(f, ArrayName("lblCount", i), QString(), TwRect(90, 2430, breite - 180, 255));
    }
    // The named members alias the array entries, so listen() and titel() return the lists and
    // titles in index order 0..4.
    lblDrei = t[0], lblVier = t[1], lblFuenf = t[2], lblSechs = t[3], lblLoser = t[4];
    lstDrei = l[0], lstVier = l[1], lstFuenf = l[2], lstSechs = l[3], lstLoser = l[4];

    FrameDetail = Rahmen(this, QStringLiteral("FrameDetail"), QStringLiteral("Detailliste"), TwRect(10020, 60, 5880, 10620));
    ListView1 = new ListView(FrameDetail);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(TwRect(120, 240, 5640, 9960));
    lblDetail = Beschriftung(FrameDetail, QStringLiteral("lblDetail"), QStringLiteral("0"), TwRect(120, 10260, 5640, 285));

    // The info overlay lies over the window's top-left area and stays hidden until cmdInfo_Click
    // centres and raises it.
    frameInfo = Rahmen(this, QStringLiteral("frameInfo"), QStringLiteral("Info"), TwRect(0, 0, 7800, 5400));
    txtInfo = Steuerelement<QPlainTextEdit>(frameInfo, QStringLiteral("txtInfo"), TwRect(120, 240, 7560, 4440));
    txtInfo->setReadOnly(true);
    cmdOK = Knopf(frameInfo, QStringLiteral("cmdOK"), QStringLiteral("<<"), TwRect(6600, 4800, 1080, 420));
    frameInfo->hide();

    KlicksVerbinden(this, {{Command1, &frmTreffer::Command1_Click},
                           {cmdAbbruch, &frmTreffer::cmdAbbruch_Click},
                           {cmdEnd, &frmTreffer::cmdEnd_Click},
                           {cmdInfo, &frmTreffer::cmdInfo_Click},
                           {cmdOK, &frmTreffer::cmdOK_Click},
                           {cmdSortAuf, &frmTreffer::cmdSortAuf_Click},
                           {cmdSortAb, &frmTreffer::cmdSortAb_Click},
                           {cmdClip, &frmTreffer::cmdClip_Click}});
}

frmTreffer::~frmTreffer()
{
    // Detaches the window from the list view's draw callback before the members go.
    if (ListView1) ListView1->DrawCallback(nullptr);
}

// The columns must exist before rows are added. The 35 empty rows give the detail grid a filled
// look before any combination is picked.
void frmTreffer::Form_Load()
{
    Zentrieren();
    lbl8->clear();
    serien->lblTipp->clear();
    spalten_anlegen();
    ListView1->Redraw(false);
    for (int i = 0; i < 35; ++i) ListView1->AddItem();
    ListView1->Redraw(true);
    txtInfo->setPlainText(Q(TrefferInfotext()));
    cmdSortAuf->setEnabled(false);
    cmdSortAb->setEnabled(false);
    serienLaden();
}

void frmTreffer::spalten_anlegen()
{
    ListView1->Redraw(false);
    struct Spalte {
        const char* key;
        const char* caption;
        int breite;
    };
    // Each data column is followed by a one-unit separator column, except the last one. That gives
    // 9+8=17 columns, and data column k sits at index 2k, so "Gewinn" is at 14.
    const Spalte spalten[9] = {{"Jahr/SW", "Jahr/SW", 55}, {"zahl1", "Z1", 35}, {"zahl2", "Z2", 35},
                               {"zahl3", "Z3", 35},       {"zahl4", "Z4", 35}, {"zahl5", "Z5", 35},
                               {"zahl6", "Z6", 35},       {"Gewinn", "Gewinn", 45}, {"Spielart", "Sa/Mi", 40}};
    for (int i = 0; i < 9; ++i) {
        ListView1->AddColumn(spalten[i].key, spalten[i].caption, 2, spalten[i].breite);
        if (i < 8) ListView1->AddColumn("trenner" + std::to_string(i + 1), std::string(), 2, 1, false, true);
    }
    ListView1->DrawCallback(this);
    ListView1->Redraw(true);
}

void frmTreffer::serienLaden()
{
    serien->Laden();
}

// Ignored during a search: the running search and fortschritt read the history that serienLaden
// would replace.
void frmTreffer::chkArt_Click(int)
{
    if (Laeuft()) return;
    serienLaden();
}

// Before anything changes, the search refuses to start with no series ticked or with an empty
// history. Lauf then has to be granted; otherwise nothing is touched.
void frmTreffer::Command1_Click()
{
    if (Laeuft()) return;
    const bool sa = serien->Gehakt(0), ma = serien->Gehakt(1), mb = serien->Gehakt(2);
    // A search without a series would list nearly every combination, one over no
    // draws every combination as one of the worst: neither is started.
    if (!sa && !ma && !mb) {
        MsgBox(QString::fromUtf8("Bitte mindestens eine Spielart auswählen."), vbInformation, QString(), this);
        return;
    }
    const DrawHistory& h = serien->Ziehungen();
    if (h.AnzahlZiehungen < 1) {
        MsgBox(QString::fromUtf8("Es sind keine Ziehungen geladen."), vbInformation, QString(), this);
        return;
    }
    // Closed meanwhile: the search ends at its next progress update, the window closes after it.
    Lauf lauf(*this, {.abbrechen = [this] { SucheAbbruch = true; }});
    if (!lauf) return;
    // Locking Frame1 keeps the series, and with them the history h, fixed for the whole run.
    // Sorting and the clipboard wait for complete lists.
    Frame1->setEnabled(false);
    Command1->setEnabled(false);
    cmdSortAuf->setEnabled(false);
    cmdSortAb->setEnabled(false);
    cmdClip->setEnabled(false);
    for (QLabel* c : lblCount) c->clear();
    lbl8->clear();
    clsTimer uhr;
    uhr.ResetTimer();
    const bool hoeher = chkHoeher->isChecked();
    // The thresholds depend on which series are ticked, and the titles of four frames show them.
    // The Sechser title keeps its fixed text.
    const TrefferSchwellen s = TrefferSchwellenFuer(sa, ma, mb);
    lblDrei->setText(Q(TrefferTitelDrei(s.dreier)));
    lblVier->setText(Q(TrefferTitelVier(s.vierer)));
    lblFuenf->setText(Q(TrefferTitelFuenf(s.fuenfer)));
    lblLoser->setText(Q(TrefferTitelLoser(s.schlecht)));
    serien->lblTipp->setText(Q("Anzahl der auszuwertenden Ziehungen: " + std::to_string(h.AnzahlZiehungen)));
    {
        Sanduhr sanduhr;
        SucheAbbruch = false;
        for (ListBox* l : listen()) l->Clear();
        // The pacing restarts for each run. It is set to begin after a full interval, so the first
        // progress call does not yield at once.
        takt_.Neu(Takt::Beginn::NachAbstand);
        TrefferListen e;
        TrefferSuchen(h, s, hoeher, e, [this](const TrefferListen& stand) { return fortschritt(stand); });
        Label1->setText(Q(TrefferKombinationenText(e.Kombinationen)));
        lblVergleich->setText(Q(TrefferVergleicheText(e.Kombinationen, h.AnzahlZiehungen)));
        // The lists are filled once, at the end: feeding lists of hundreds of
        // thousands of lines during the search would lay them out again at every
        // progress update.
        const std::array<const std::vector<Treffereintrag>*, 5> ergebnis = {&e.Drei, &e.Vier, &e.Fuenf, &e.Sechs,
                                                                           &e.Loser};
        for (size_t i = 0; i < 5; ++i) Fuellen(listen()[i], *ergebnis[i]);
        // The counts are taken before any placeholder lines are added. An empty Sechser list
        // therefore reports 0, not the number of its explanatory lines.
        for (size_t i = 0; i < 4; ++i) lblCount[i]->setText(QString::number(listen()[i]->ListCount()));
        lblCount[4]->setText(Q(TrefferAnzahlGesamt(e.OhneHoeher, s.schlecht, lstLoser->ListCount())));
        // The placeholder text goes in only after a search that ran to the end. A cancelled run
        // leaves the list empty.
        if (lstSechs->ListCount() == 0 && !e.Abgebrochen)
            for (const char* z : KeineSechserZeilen) lstSechs->AddItem(QString::fromUtf8(z));
    }
    // The hourglass scope has ended here. The time shown covers the search and the filling of the
    // lists.
    uhr.StopTimer();
    lbl8->setText(Q(TrefferSuchzeit(uhr.Elapsed())));
    Frame1->setEnabled(true);
    Command1->setEnabled(true);
    cmdSortAuf->setEnabled(true);
    cmdSortAb->setEnabled(true);
    cmdClip->setEnabled(true);
}

// The return value is the search's stop signal: true ends TrefferSuchen at this update. Events
// passed through takt_ are what let a cancel click set the flag during the run.
bool frmTreffer::fortschritt(const TrefferListen& stand)
{
    // The window's events and the progress texts at most every 30 ms.
    takt_.Zwischendurch([&] {
        Label1->setText(Q(TrefferKombinationenText(stand.Kombinationen)));
        // serien->Ziehungen() is the same history as the search's h, because the series cannot
        // change while Frame1 is locked and chkArt_Click returns early.
        lblVergleich->setText(Q(TrefferVergleicheText(stand.Kombinationen, serien->Ziehungen().AnzahlZiehungen)));
    });
    return SucheAbbruch;
}

// The flag is read at the search's next progress call, so the stop is not immediate.
void frmTreffer::cmdAbbruch_Click()
{
    Weiterlaufen();
    SucheAbbruch = true;
}

void frmTreffer::cmdEnd_Click()
{
    // Setting the flag first makes a running search end at its next progress call. The window's
    // unload then completes after it.
    SucheAbbruch = true;
    Unload();
}

void frmTreffer::cmdInfo_Click()
{
    // Centres the overlay in the window's client area.
    frameInfo->move((width() - frameInfo->width()) / 2, (height() - frameInfo->height()) / 2);
    frameInfo->show();
    frameInfo->raise();
}

void frmTreffer::cmdOK_Click()
{
    frameInfo->hide();
}

// All five lists are sorted in the same direction. The lines are compared as text, so the counts
// at the start of each line decide the order.
void frmTreffer::sortieren(bool absteigend)
{
    Sanduhr sanduhr;
    for (ListBox* l : listen()) ListBoxSortieren(*l, absteigend);
}

void frmTreffer::cmdSortAuf_Click()
{
    sortieren(false);
}

void frmTreffer::cmdSortAb_Click()
{
    sortieren(true);
}

// Collects, in this order, the series' boxes and reports, the tip text, the Höher option, the
// header and each list's title and lines. The lines are taken as currently sorted, and TrefferClip
// turns them into one clipboard text.
void frmTreffer::cmdClip_Click()
{
    Sanduhr sanduhr;
    TrefferClipDaten d;
    d.titel = Titel;
    for (size_t k = 0; k < 3; ++k) {
        d.serien[k].angehakt = serien->Gehakt(static_cast<int>(k));
        d.serien[k].name = serien->chkArt[k]->text().toStdString();
        d.serien[k].bericht = serien->lblZ[k]->text().toStdString();
    }
    d.tipp = serien->lblTipp->text().toStdString();
    d.hoeherText = chkHoeher->text().toStdString();
    d.hoeher = chkHoeher->isChecked();
    d.kopf = Kopfzeile;
    for (size_t i = 0; i < 5; ++i) {
        d.listen[i].titel = titel()[i]->text().toStdString();
        ListBox* l = listen()[i];
        for (int32_t z = 0; z < l->ListCount(); ++z) d.listen[i].zeilen.push_back(l->ListS(z));
    }
    ZwischenablageLeeren();
    ZwischenablageSetzen(Q(TrefferClip(d)));
}

// Runs queued after the press, so ListIndex already names the line under the pointer.
void frmTreffer::Liste_MouseDown(int i)
{
    if (i < 0 || i > 4) return;
    ListBox* l = listen()[static_cast<size_t>(i)];
    const QString zeile = l->List(l->ListIndex());
    if (zeile.isEmpty()) return;
    ListView1->Clear();
    // The numbers follow the last '|' in a line; a line without one is taken whole. Worked: "... |
    // 3 14 22 31 40 45" gives "3 14 22 31 40 45", split into six fields.
    const qsizetype strich = zeile.lastIndexOf(QLatin1Char('|'));
    const QString zahlen = (strich < 0 ? zeile : zeile.mid(strich + 1)).trimmed();
    FrameDetail->setTitle(QString::fromUtf8("Trefferliste für die Kombination: ") + zahlen);
    const QStringList teile = zahlen.split(QLatin1Char(' '));
    int32_t z[6] = {};
    // A field that does not parse, or is missing, becomes 0 through value_or.
    for (int k = 0; k < 6 && k < teile.size(); ++k) z[k] = Feldzahl(S(teile[k].trimmed())).value_or(0);
    details(z[0], z[1], z[2], z[3], z[4], z[5]);
    // Clears the selection in the other four lists, so only the list whose combination is shown
    // keeps a marked line.
    for (int k = 0; k < 5; ++k)
        if (k != i) listen()[static_cast<size_t>(k)]->SetListIndex(-1);
}

// Lists every draw of the current history in which the six numbers would have won, with the
// Superzahl left out. GewinnfaelleZeigen fills ListView1, and the label shows the resulting row
// count.
void frmTreffer::details(int32_t z1, int32_t z2, int32_t z3, int32_t z4, int32_t z5, int32_t z6)
{
    Sanduhr sanduhr;
    const int32_t z[6] = {z1, z2, z3, z4, z5, z6};
    const std::vector<Gewinnfall> faelle = Gewinnfaelle(serien->Ziehungen(), z, OhneSuperzahl);
    GewinnfaelleZeigen(*ListView1, faelle, false);
    lblDetail->setText(QString::fromUtf8("Anzahl der Gewinnfälle: ") + QString::number(ListView1->ItemCount()));
}

bool frmTreffer::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    // The row and column colours come from the shared Gewinnfall colouring, called with the same
    // false flag used when filling the rows.
    return GewinnfallFarben(*ListView1, Row, Col, false, BackColor, ForeColor);
}

void frmTreffer::Form_QueryUnload(int&, int)
{
    // Any close request raises the flag, so a running search stops at its next progress call.
    SucheAbbruch = true;
}

void frmTreffer::Form_Unload(int&)
{
    SucheAbbruch = true;
    // The list view drops its callback to this window before the menu is shown again.
    ListView1->DrawCallback(nullptr);
    MenueZeigen();
}

TESSARIL_FORM(frmTreffer, "frmTreffer");
