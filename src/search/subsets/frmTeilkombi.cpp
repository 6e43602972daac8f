/*
 * Lets the user pick draws of the loaded series in Liste1, one tick per line, copies the picked
 * lines into List12 with their count, and counts the 2- to 5-number combinations those draws
 * contain into four result lists. Every selection handler ends in auswahlUebernehmen, so List12
 * follows the ticks; most of them also empty the result lists first, because those belong to the
 * earlier choice. A search reads the numbers back from List12's lines and runs Zerlegungssuche
 * inside a Lauf that disables the search buttons and the selection frame. A click on a result line
 * selects every chosen draw that holds its numbers. Kombigroesse carries the size from the search
 * or click to zerlegen and detail_klein, and abbruch_ and schliessen_ carry a cancel or close into
 * the search's callback.
 */
#include "search/subsets/frmTeilkombi.h"

#include <QApplication>

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/draws/Ziehungszeile.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/kit/clsTimer.h"
#include "platform/Laufkit.h"
#include "platform/Sanduhr.h"
#include "platform/Menue.h"
#include "platform/Knopfklick.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "search/subsets/Teilkombinationen.h"
#include "search/subsets/WiederholungenQt.h"
#include "core/search/Zerlegungssuche.h"

TESSARIL_FORM(frmTeilkombi, "frmTeilkombi");

namespace {
// The same text serves as the window title and as the title hint in the constructor.
const char* const Titel =
    "In ausgewählten Ziehungen enthaltene Zweier-, Dreier-, Vierer- und Fünferkombinationen zaehlen und auflisten";

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Builds a result or info list with its name and twip geometry, in the fixed-width Courier New
// that Liste1 uses as well.
ListBox* liste(QWidget* eltern, const char* name, QRect r)
{
    auto* l = Steuerelement<ListBox>(eltern, QString::fromLatin1(name), r);
    l->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    return l;
}

// A label sized to its text from its left edge.
QLabel* anzahlfeld(QWidget* eltern, const char* name, int links, int oben)
{
    // The 200-twip width only applies until adjustSize, which shrinks or widens the label to fit
    // its text, starting with "0".
    auto* l = Beschriftung(eltern, QString::fromLatin1(name), QStringLiteral("0"), TwRect(links, oben, 200, 195));
    l->adjustSize();
    return l;
}

}  // namespace

frmTeilkombi::frmTeilkombi() : Form(QStringLiteral("frmTeilkombi"))
{
    setWindowTitle(U(Titel));
    setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    setFixedSize(Tw(13815), Tw(8100));
    setMouseTracking(true);
    hinweise_ = new TitelHinweise(this);
    hinweise_->Setzen(this, U(Titel));

    Rahmen4 = Rahmen(this, QStringLiteral("Rahmen4"), U(" Die gewünschten Ziehungen hier auswählen:"), TwRect(165, 225, 5760, 3585));
    Rahmen4->setToolTip(U("Alle Ziehungen auswählen"));
    Liste1 = new ListBox(Rahmen4, 1);  // a check box in front of every line
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setGeometry(TwRect(105, 285, 5550, 2430));
    Liste1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Label99[0] = Beschriftung(Rahmen4, ArrayName("Label99", 0), U("Alle Ziehungen eines bestimmten Spieljahres auswählen:"),
                              TwRect(690, 2805, 3990, 195));
    cmbJahr = Steuerelement<QComboBox>(Rahmen4, QStringLiteral("cmbJahr"), TwRect(4800, 2760, 825, 315));
    Label99[1] = Beschriftung(Rahmen4, ArrayName("Label99", 1), U("Alle Ziehungen einer bestimmten Spielwoche auswählen:"),
                              TwRect(690, 3225, 4020, 195));
    cmbMonat = Steuerelement<QComboBox>(Rahmen4, QStringLiteral("cmbMonat"), TwRect(4980, 3165, 615, 315));
    cmdAll = Knopf(Rahmen4, QStringLiteral("cmdAll"), QStringLiteral("A"), TwRect(135, 2910, 330, 255));
    cmdAll->setToolTip(U("Alle Ziehungen auswählen"));
    cmdClear = Knopf(Rahmen4, QStringLiteral("cmdClear"), QStringLiteral("C"), TwRect(135, 3225, 330, 255));
    cmdClear->setToolTip(U("Auswahl aufheben"));
    // The captions stand whole; a box that a caption reaches moves right.
    for (int i = 0; i < 2; ++i) {
        Label99[static_cast<size_t>(i)]->adjustSize();
        QComboBox* box = i == 0 ? cmbJahr : cmbMonat;
        // Two pixels right of the caption's last pixel: a caption ending at x 280 moves a box that
        // starts at 250 to 282, while a box already right of 282 stays put.
        const int rechts = Label99[static_cast<size_t>(i)]->geometry().right() + 2;
        if (box->x() < rechts) box->move(rechts, box->y());
    }

    Frame22 = Rahmen(this, QStringLiteral("Frame22"), U("Die ausgewählten Ziehungen"), TwRect(180, 3990, 5760, 3600));
    List12 = liste(Frame22, "List12", TwRect(165, 255, 5415, 3000));
    List12->SetMultiSelect(1);
    Label333 = Beschriftung(Frame22, QStringLiteral("Label333"), QStringLiteral("xxx"), TwRect(180, 3315, 225, 195));

    // The result area.
    Rahmen3 = Rahmen(this, QStringLiteral("Rahmen3"), U("Alle enthaltenen Zweierkombinationen"), TwRect(6495, 240, 3225, 7425));
    Liste7 = liste(Rahmen3, "Liste7", TwRect(210, 285, 2775, 2760));
    Befehl11 = Knopf(Rahmen3, QStringLiteral("Befehl11"), U("&Zweierkombinationen auflisten"), TwRect(180, 3270, 2400, 285));
    Bezeichnung11 = anzahlfeld(Rahmen3, "Bezeichnung11", 2955, 3300);
    Bezeichnung10 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung10"), U("Alle enthaltenen  Dreierkombinationen"),
                                 TwRect(195, 3750, 2685, 195));
    Liste8 = liste(Rahmen3, "Liste8", TwRect(210, 3990, 2775, 2760));
    Befehl16 = Knopf(Rahmen3, QStringLiteral("Befehl16"), U("&Dreierkombinationen auflisten"), TwRect(195, 6990, 2400, 285));
    Bezeichnung12 = anzahlfeld(Rahmen3, "Bezeichnung12", 2940, 7050);
    Rahmen5 = Rahmen(this, QStringLiteral("Rahmen5"), U("Alle enthaltenen Viererkombinationen"), TwRect(10185, 240, 3405, 7410));
    Liste4 = liste(Rahmen5, "Liste4", TwRect(165, 300, 3000, 2760));
    Befehl12 = Knopf(Rahmen5, QStringLiteral("Befehl12"), U("&Viererkombinationen auflisten"), TwRect(165, 3240, 2355, 285));
    Bezeichnung7 = anzahlfeld(Rahmen5, "Bezeichnung7", 3120, 3300);
    Bezeichnung5 = Beschriftung(Rahmen5, QStringLiteral("Bezeichnung5"), U("Alle enthaltenen Fünferkombinationen"),
                                TwRect(135, 3750, 2670, 195));
    Liste5 = liste(Rahmen5, "Liste5", TwRect(150, 4005, 3000, 2760));
    Befehl1 = Knopf(Rahmen5, QStringLiteral("Befehl1"), U("&Fünferkombinationen auflisten"), TwRect(165, 6990, 2355, 285));
    Bezeichnung8 = anzahlfeld(Rahmen5, "Bezeichnung8", 3150, 7050);
    Bezeichnung10->adjustSize();
    Bezeichnung5->adjustSize();
    for (ListBox* l : {Liste7, Liste8, Liste4, Liste5}) l->SetSorted(true);
    Befehl14 = Knopf(this, QStringLiteral("Befehl14"), QStringLiteral("&Abbruch"), TwRect(16800, 7245, 1155, 285));
    hinweise_->Setzen(Befehl14, QStringLiteral("Der Suchlauf wird abgebrochen."));
    Bezeichnung2 = Beschriftung(this, QStringLiteral("Bezeichnung2"), QString(), TwRect(14310, 6870, 3390, 195));

    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"), QStringLiteral("##"), TwRect(180, 7785, 5145, 195));
    Bezeichnung13 = Beschriftung(this, QStringLiteral("Bezeichnung13"), QString(), TwRect(6615, 7755, 1230, 225));
    Bezeichnung13->setFont(VBSchrift(QStringLiteral("Times New Roman"), 9.75));
    cmdClip7 = Knopf(this, QStringLiteral("cmdClip7"), QStringLiteral("ClipBoard"), TwRect(10155, 7710, 1050, 285));
    cmdClip7->setToolTip(U("Ergebnisse in die Zwischenablage  Übertragen"));
    cmdInfo = Knopf(this, QStringLiteral("cmdInfo"), QStringLiteral("&Info"), TwRect(11340, 7725, 1050, 285));
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("&<<"), TwRect(12525, 7710, 1050, 285));
    hinweise_->Setzen(Befehl2, QStringLiteral("Zurück"));
    Befehl20 = Knopf(this, QStringLiteral("Befehl20"), QStringLiteral("&Hinweis"), TwRect(15495, 7245, 1155, 285));

    // The position given here is replaced in Form_Load, which centres the frame in the window; it
    // stays hidden until Info or Hinweis is pressed.
    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QString(), TwRect(8430, 7710, 7590, 4830));
    FarbenSetzen(Rahmen1, FarbeRot);
    Liste2 = liste(Rahmen1, "Liste2", TwRect(180, 360, 7125, 3840));
    Liste2->SetForeColor(0xFF0000);  // RGB(0, 0, 255)
    Befehl3 = Knopf(Rahmen1, QStringLiteral("Befehl3"), QStringLiteral(">>"), TwRect(6675, 4410, 720, 300));
    Rahmen1->hide();

    connect(Liste1, &ListBox::MouseUp, this, [this] { Liste1_MouseUp(); });
    // Qt emits activated only on a user's choice, including a repeat of the current entry, so
    // choosing the same year again reselects its draws; setCurrentIndex does not emit it, which is
    // why Form_Load calls cmbJahr_Click itself.
    connect(cmbJahr, &QComboBox::activated, this, [this] { cmbJahr_Click(); });
    connect(cmbMonat, &QComboBox::activated, this, [this] { cmbMonat_Click(); });
    // Both Info and Hinweis open the same info frame.
    KlicksVerbinden(this, {{cmdAll, &frmTeilkombi::cmdAll_Click},
                           {cmdClear, &frmTeilkombi::cmdClear_Click},
                           {cmdClip7, &frmTeilkombi::cmdClip7_Click},
                           {cmdInfo, &frmTeilkombi::Info_Click},
                           {Befehl20, &frmTeilkombi::Info_Click},
                           {Befehl3, &frmTeilkombi::Befehl3_Click},
                           {Befehl2, &frmTeilkombi::Befehl2_Click},
                           {Befehl14, &frmTeilkombi::Befehl14_Click}});
    // The buttons stand in the order of sizes 2 to 5, matching Ergebnisliste and Anzahlfeld, so
    // index k - 2 gives the button of size k; each lambda keeps its own copy of k.
    const std::array<QPushButton*, 4> suche = {Befehl11, Befehl16, Befehl12, Befehl1};
    for (int k = 2; k <= 5; ++k) {
        connect(suche[static_cast<size_t>(k - 2)], &QPushButton::clicked, this, [this, k] { Suchen(k); });
        // The line under the pointer is selected by the time the button is released.
        connect(Ergebnisliste(k), &ListBox::MouseUp, this, [this, k] { ErgebnisKlick(k); });
    }
}

// Maps a size from 2 to 5 to its result list; any other size gives nullptr, which Suchen checks
// before it does anything else.
ListBox* frmTeilkombi::Ergebnisliste(int k) const
{
    switch (k) {
    case 2: return Liste7;
    case 3: return Liste8;
    case 4: return Liste4;
    case 5: return Liste5;
    default: return nullptr;
    }
}

// Same mapping for the count labels; callers reach it only with 2 to 5, either in loops or after
// Ergebnisliste has accepted k.
QLabel* frmTeilkombi::Anzahlfeld(int k) const
{
    switch (k) {
    case 2: return Bezeichnung11;
    case 3: return Bezeichnung12;
    case 4: return Bezeichnung7;
    case 5: return Bezeichnung8;
    default: return nullptr;
    }
}

// The order matters: the year box must be filled and Liste1 must hold its lines before
// cmbJahr_Click can pick the draws of a year.
void frmTeilkombi::Form_Load()
{
    Label333->setText(QString());
    Zentrieren();
    // Centres the info frame, whose size is fixed in the constructor.
    Rahmen1->move((width() - Rahmen1->width()) / 2, (height() - Rahmen1->height()) / 2);
    Bezeichnung13->setText(Q(SeriennameGross(LOTTO1.Spielart)));
    Bezeichnung13->adjustSize();
    for (const char* z : {"                       *** INFO ***",
                          "",
                          "Mit diesem Programmteil können für ausgewählte Ziehungen",
                          "die enthaltenen Zweier,Dreier, Vierer und Fünferkombinationen ",
                          "gezählt und aufgelistet werden.",
                          "Im linken, oberen Listenfeld werden alle bisherigen Ziehungen",
                          "angezeigt. Die auszuwertenden Ziehungen können dort ausgewählt",
                          "werden. Die ausgewählten Ziehungen und ihre Anzahl werden  ",
                          "nochmal im linken, unteren Listenfeld aufgelistet. ",
                          "Mit den KomboBoxen können auch alle Ziehungen einer gewünschten ",
                          "Spielwoche oder eines Spieljahres auf einmal ausgewählt werden.",
                          "Mit den einzelnen Buttons unter den vier rechten Listenfeldern",
                          "wird die Auswertung gestartet. Die in den Ziehungen enthaltenen",
                          "Kombinationen werden in den vier Listenfeldern (aufsteigend",
                          "sortiert nach Häufigkeit) angezeigt.",
                          "Die Ergebnisse der Auswertungen können in die Zwischenablage ",
                          "übertragen werden."})
        Liste2->AddItem(U(z));
    ziehungsliste_fuellen();
    Bezeichnung3->setText(Q(Ziehungsbereich(LOTTO1)));
    for (int w = 1; w <= 53; ++w) cmbMonat->addItem(Q(MitNullen(w, 2)));
    cmbMonat->setCurrentIndex(0);
    const int32_t n = LOTTO1.GehalteneZiehungen();
    // Spieljahr is indexed from 1 to the number of held draws; with no draws the year box stays
    // empty.
    if (n >= 1) {
        // Counted in 64 bits: a damaged record may hold the largest year, past which a
        // 32-bit year cannot step. At most a thousand years.
        const int64_t erstes = LOTTO1.Spieljahr[1], letztes = LOTTO1.Spieljahr[static_cast<size_t>(n)];
        for (int64_t j = erstes; j <= letztes && j - erstes < 1000; ++j) cmbJahr->addItem(Q(MitNullenVorzeichenInnen(j, 4)));
    }
    // The Saturday series opens with the draws of its first year chosen; the
    // Wednesday series, whose years begin later, open with nothing chosen.
    cmbJahr->setCurrentIndex(cmbJahr->findText(QStringLiteral("1955")));
    if (cmbJahr->currentIndex() >= 0) cmbJahr_Click();
    else {
        // Without a year choice nothing is ticked, so the count shows the text for zero draws.
        Label333->setText(Q(Auswahlanzahl(0)));
        Label333->adjustSize();
    }
    SetListIndex(Liste1, -1);
}

void frmTeilkombi::Form_Unload(int&)
{
    // The Cancel argument is ignored; unloading only brings the menu back.
    MenueZeigen();
}

// One line per held draw, from draw 1 to n, so line i stands for draw i + 1; ZeilenJahr,
// ZeilenWoche and ZeilenNummern read year, week and numbers back from these texts.
void frmTeilkombi::ziehungsliste_fuellen()
{
    std::vector<QString> zeilen;
    const int32_t n = LOTTO1.GehalteneZiehungen();
    for (int32_t d = 1; d <= n; ++d) zeilen.push_back(Q(ZiehungszeileMitDatum(LOTTO1, d)));
    Liste1->AddItems(zeilen);
    SetListIndex(Liste1, -1);
}

// Called with "0" after a tick, after All and at the start of no search; with an empty text after
// a year or week choice.
void frmTeilkombi::ergebnisseLeeren(const QString& anzeige)
{
    for (int k = 2; k <= 5; ++k) {
        Ergebnisliste(k)->Clear();
        Anzahlfeld(k)->setText(anzeige);
        Anzahlfeld(k)->adjustSize();
    }
}

// Copies the ticked lines in Liste1's order, so List12 keeps the draws in draw order, and shows
// their count in Label333.
void frmTeilkombi::auswahlUebernehmen()
{
    std::vector<QString> gewaehlt;
    for (int32_t i = 0; i < Liste1->ListCount(); ++i)
        if (Liste1->Selected(i)) gewaehlt.push_back(Liste1->List(i));
    List12->SetzeZeilen(gewaehlt);
    Label333->setText(Q(Auswahlanzahl(List12->ListCount())));
    Label333->adjustSize();
}

template <class F>
void frmTeilkombi::auswaehlen(F passt)
{
    // Every line is set, so ticks that no longer match are removed as well as new ones added.
    for (int32_t i = 0; i < Liste1->ListCount(); ++i) Liste1->SetSelected(i, passt(Liste1->ListS(i)));
    auswahlUebernehmen();
}

void frmTeilkombi::Liste1_MouseUp()
{
    // While a search runs the choice stays as it was when the search started.
    if (Laeuft()) return;
    ergebnisseLeeren(QStringLiteral("0"));
    auswahlUebernehmen();
}

void frmTeilkombi::cmbJahr_Click()
{
    if (Laeuft()) return;
    ergebnisseLeeren(QString());
    // A box text that Feldzahl cannot read gives 0, so only lines whose year reads as 0 get
    // ticked.
    const int32_t jahr = Feldzahl(S(cmbJahr->currentText())).value_or(0);
    auswaehlen([jahr](const std::string& z) { return ZeilenJahr(z) == jahr; });
    SetListIndex(Liste1, -1);
}

void frmTeilkombi::cmbMonat_Click()
{
    if (Laeuft()) return;
    ergebnisseLeeren(QString());
    // Same for the week: an unreadable entry selects by week 0.
    const int32_t woche = Feldzahl(S(cmbMonat->currentText())).value_or(0);
    auswaehlen([woche](const std::string& z) { return ZeilenWoche(z) == woche; });
    SetListIndex(Liste1, -1);
}

void frmTeilkombi::cmdAll_Click()
{
    if (Laeuft()) return;
    Sanduhr sanduhr;
    // With updates off the window is not repainted after each of the possibly thousands of ticks,
    // only once at the end.
    setUpdatesEnabled(false);
    ergebnisseLeeren(QStringLiteral("0"));
    auswaehlen([](const std::string&) { return true; });
    SetListIndex(Liste1, -1);
    setUpdatesEnabled(true);
}

void frmTeilkombi::cmdClear_Click()
{
    if (Laeuft()) return;
    // Unticks every line; auswahlUebernehmen then empties List12 and shows the count for zero.
    auswaehlen([](const std::string&) { return false; });
}

void frmTeilkombi::cmdClip7_Click()
{
    Sanduhr sanduhr;
    // The clipboard text is built from the chosen draws and the four result lists in the order of
    // sizes 2 to 5.
    ZwischenablageSetzen(Q(TeilkombiClip(zeilenVon(List12), {zeilenVon(Liste7), zeilenVon(Liste8), zeilenVon(Liste4),
                                                            zeilenVon(Liste5)})));
}

void frmTeilkombi::Info_Click()
{
    // raise puts the info frame above the frames it overlaps.
    Rahmen1->raise();
    Rahmen1->show();
}

void frmTeilkombi::Befehl3_Click()
{
    Rahmen1->hide();
}

void frmTeilkombi::Befehl2_Click()
{
    Unload(1);
}

void frmTeilkombi::Befehl14_Click()
{
    // The search's callback sees this at its next stop during the counting; the back button is
    // enabled so the window can be left.
    abbruch_ = 1;
    Befehl2->setEnabled(true);
}

void frmTeilkombi::sperren(bool an)
{
    // Disabling Rahmen4 also disables everything inside it: Liste1, both boxes and the A and C
    // buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{Befehl11, Befehl16, Befehl12, Befehl1, Rahmen4})
        w->setEnabled(!an);
}

void frmTeilkombi::Suchen(int k)
{
    // Refuses a second search while one runs, and any size outside 2 to 5.
    if (Laeuft() || !Ergebnisliste(k)) return;
    if (List12->ListCount() == 0) {
        MsgBox(U("Es wurden noch keine Ziehungen ausgewählt."), vbInformation | vbOKOnly);
        return;
    }
    setUpdatesEnabled(false);
    // The count label of this size stays empty until the search has finished.
    Anzahlfeld(k)->setText(QString());
    // One search at a time, on the draws chosen when it started. Closed meanwhile,
    // the search stops at its next stop and the window unloads when it has returned.
    Lauf lauf(*this, {.abbrechen = [this] {
                          // schliessen_ also stops the splitting phase, where the cancel flags are
                          // not consulted.
                          schliessen_ = true;
                          abbruch_ = 1;
                      },
                      .sperren = [this](bool an) { sperren(an); }});
    // A Lauf that did not start, for instance under another running search, leaves nothing to do.
    if (!lauf) return;
    // zerlegen reads the size from here.
    Kombigroesse = static_cast<int16_t>(k);
    zerlegen();
    lauf.Entsperren();
    // The count shown is the number of lines the search put into the result list.
    Anzahlfeld(k)->setText(QString::number(Ergebnisliste(k)->ListCount()));
    Anzahlfeld(k)->adjustSize();
    setUpdatesEnabled(true);
}

void frmTeilkombi::zerlegen()
{
    const int k = Kombigroesse;
    Bezeichnung2->setText(QString());
    Sanduhr sanduhr;
    // Cleared at the start so that a cancel pressed before this search does not stop it.
    abbruch_ = 0;
    clsTimer uhr;
    uhr.ResetTimer();
    std::vector<Sechser> zeilen;
    // The numbers are parsed from List12's text lines, so the search sees exactly the draws listed
    // there, in their order.
    for (int32_t j = 0; j < List12->ListCount(); ++j) zeilen.push_back(ZeilenNummern(List12->ListS(j)));
    ListBox* ergebnis = Ergebnisliste(k);
    ergebnis->Clear();
    // A cancel takes effect when the counting starts, not while the draws are split.
    Takt takt;
    const Zerlegungsergebnis e = Zerlegungssuche(zeilen, k, {2, true}, [&](int32_t d) {
        takt.Zwischendurch();
        // The callback returns true to go on: with a positive d only a close stops the search,
        // otherwise the cancel button, LOTTO1.Abbruch or a close.
        return d > 0 ? !schliessen_ : !(abbruch_ == 1 || LOTTO1.Abbruch == 1 || schliessen_);
    });
    std::vector<QString> q;
    for (const std::string& s : e.Zeilen) q.push_back(Q(s));
    // SetzeZeilen puts all result lines into the list in one step.
    ergebnis->SetzeZeilen(q);
    uhr.StopTimer();
    Bezeichnung2->setText(Q(SuchzeitTextSekunden(uhr.Elapsed())));
    sanduhr.Ende();
    // Cleared again so that a cancel pressed during this run does not carry over to the next.
    abbruch_ = 0;
}

void frmTeilkombi::ErgebnisKlick(int k)
{
    if (Laeuft()) return;
    // Makes detail_klein read the list that was clicked, whatever size the last search had.
    Kombigroesse = static_cast<int16_t>(k);
    detail_klein(Ergebnisliste(k)->ListIndex());
    // The other three lists lose their current line, so only the clicked one appears chosen.
    for (int j = 2; j <= 5; ++j)
        if (j != k) SetListIndex(Ergebnisliste(j), -1);
}

// First unselects every line of List12, then selects each chosen draw that contains all k numbers
// of the result line: for k = 2 and a line with 7 and 19, every listed draw holding both 7 and 19
// is selected.
void frmTeilkombi::detail_klein(int32_t index)
{
    Sanduhr sanduhr;
    for (int32_t j = 0; j < List12->ListCount(); ++j) List12->SetSelected(j, false);
    setUpdatesEnabled(false);
    const int k = Kombigroesse;
    int32_t zahlen[6] = {};
    // An index outside the list, or a line from which ZeilenZahlen cannot read k numbers, leaves
    // every draw unselected.
    if (ListBox* l = Ergebnisliste(k); l && index >= 0 && index < l->ListCount() && ZeilenZahlen(l->ListS(index), k, zahlen))
        for (int32_t j = 0; j < List12->ListCount(); ++j)
            if (Enthaelt(ZeilenNummern(List12->ListS(j)), zahlen, k)) List12->SetSelected(j, true);
    setUpdatesEnabled(true);
}
