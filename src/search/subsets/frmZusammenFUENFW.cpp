/*
 * Runs the repetition searches of Wiederholungsfenster over several series loaded together. The
 * constructor moves the inherited controls, adds a Spielartenwahl with three series boxes, report
 * labels and a tip line, and a frame for the never-drawn triples. The base class takes its draws
 * from Ziehungen(), which is serien's load, and asks SucheErlaubt, Serientext, LetzteZeile and
 * Sperren while it runs a search. Ticking a box reloads serien; with no box ticked the labels show
 * dashes and zero and no search may start. The triple scan runs under a Lauf and fills lstNGD only
 * when it has not been stopped.
 */
#include "search/subsets/frmZusammenFUENFW.h"

#include <QApplication>

#include "core/kit/Farben.h"
#include "core/kit/clsTimer.h"
#include "platform/Sanduhr.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"

TESSARIL_FORM(frmZusammenFUENFW, "frmZusammenFÜNFW");


namespace {
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QFont verdana()
{
    return VBSchrift(QStringLiteral("Verdana"), 8.25);
}

// Shown by serieGewaehlt whenever a search or triple scan is asked for with no series ticked.
const char* const KeineSerie = "Bitte mindestens eine Spielart auswählen.";
}  // namespace

frmZusammenFUENFW::frmZusammenFUENFW() : Wiederholungsfenster(U("frmZusammenFÜNFW"), true)
{
    setFixedSize(Tw(15000), Tw(8445));

    // What differs from the window of the selected series: the detail list takes
    // the whole height on the right, the buttons stand along the bottom.
    Rahmen3->setTitle(QStringLiteral(" Zweier-Wiederholungen"));
    Bezeichnung10[0] = Beschriftung(Rahmen3, ArrayName("Bezeichnung10", 0), QStringLiteral(" Dreier-Wiederholungen "),
                                    TwRect(150, 1860, 2000, 195));
    Bezeichnung10[1] = Beschriftung(Rahmen3, ArrayName("Bezeichnung10", 1), QStringLiteral(" Zusammenfassung  "),
                                    TwRect(180, 3855, 1700, 195));
    // The inherited detail frame and its list take the whole height on the right.
    Rahmen2->setGeometry(TwRect(9240, 120, 5580, 7605));
    Text15->setGeometry(TwRect(105, 270, 5355, 285));
    Liste3->setGeometry(TwRect(105, 540, 5355, 6540));
    Befehl18->setGeometry(TwRect(2280, 7260, 1065, 255));
    Befehl2->setText(QStringLiteral("&>>"));
    Befehl2->setGeometry(TwRect(13800, 7980, 1050, 285));
    Befehl20->setGeometry(TwRect(9300, 7980, 1155, 285));
    Bezeichnung2->setGeometry(TwRect(240, 8160, 100, 195));
    Bezeichnung2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The series choice.
    frmArt = Rahmen(this, QStringLiteral("frmArt"), U("Alle Ziehungen dieser Spielarten einbeziehen:"),
                    TwRect(180, 6180, 5295, 1875));
    FarbenSetzen(frmArt, FarbeDunkelgruen, FarbeGelb);
    serien = new Spielartenwahl(this);
    // The boxes stand in index order 0 to 2, the same order Gehakt, lblZ and Spielartentitel use.
    serien->KaestenAnlegen(frmArt, {{{QStringLiteral("Samstagslotto"), TwRect(120, 360, 1875, 255)},
                                     {QStringLiteral("Mittwochslotto"), TwRect(120, 720, 2955, 255)},
                                     {QStringLiteral("Mittwochslotto (B)"), TwRect(120, 1080, 2895, 255)}}});
    // The report labels end where the frame's inner edge is.
    serien->BerichtAnlegen(frmArt, {TwRect(3100, 420, 2075, 195), TwRect(3100, 780, 2075, 195), TwRect(3100, 1080, 2075, 195)});
    serien->TippAnlegen(frmArt, TwRect(120, 1500, 5055, 195));
    serien->lblTipp->setText(QStringLiteral("-"));
    for (QLabel* l : {serien->lblZ[0], serien->lblZ[1], serien->lblZ[2], serien->lblTipp}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FarbenSetzen(l, FarbeDunkelgruen, FarbeGelb);
    }
    // The box index that Click passes is ignored; any change is handled the same way.
    connect(serien, &Spielartenwahl::Click, this, &frmZusammenFUENFW::chkArt_Click);

    // The never-drawn triples.
    frmNGD = Rahmen(this, QStringLiteral("frmNGD"), QString(), TwRect(5820, 6180, 2355, 2115));
    FarbenSetzen(frmNGD, FarbeDunkelgruen, FarbeGelb);
    lblCaption = Beschriftung(frmNGD, QStringLiteral("lblCaption"), QStringLiteral("Nie gezogene Dreierkominationen"),
                              TwRect(120, 60, 2115, 435));
    lblCaption->setAlignment(Qt::AlignCenter);
    lblCaption->setWordWrap(true);
    FarbenSetzen(lblCaption, FarbeGelb, FarbeSchwarz);
    lstNGD = Steuerelement<ListBox>(frmNGD, QStringLiteral("lstNGD"), TwRect(120, 480, 2115, 1290));
    lstNGD->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    lstNGD->SetBackColor(FarbeBlassgelb);
    lstNGD->SetForeColor(FarbeSchwarz);
    lblNGD = Beschriftung(frmNGD, QStringLiteral("lblNGD"), QStringLiteral("0"), TwRect(120, 1860, 850, 195));
    FarbenSetzen(lblNGD, FarbeDunkelgruen, FarbeDunkelgelb);
    cmdClipNGD = Knopf(frmNGD, QStringLiteral("cmdClipNGD"), QStringLiteral("Clip"), TwRect(1020, 1800, 495, 255));
    cmdClipNGD->setToolTip(U("Überträgt die Liste in die Zwischenablage."));
    cmdNGD = Knopf(frmNGD, QStringLiteral("cmdNGD"), QStringLiteral("Start"), TwRect(1620, 1800, 615, 255));

    // Verdana for the frames, captions, buttons and series controls named here.
    for (QWidget* w : std::initializer_list<QWidget*>{Rahmen5, Rahmen3, Rahmen2, Bezeichnung5, Bezeichnung6, Bezeichnung10[0],
                                                       Bezeichnung10[1], Text15, Bezeichnung2, Befehl2, Befehl3, Befehl18,
                                                       Befehl20, frmArt, serien->chkArt[0], serien->chkArt[1],
                                                       serien->chkArt[2], serien->lblZ[0], serien->lblZ[1], serien->lblZ[2],
                                                       serien->lblTipp, frmNGD, lblCaption, cmdClipNGD, cmdNGD})
        w->setFont(verdana());
    Bezeichnung2->setText(QStringLiteral("-"));
    Bezeichnung2->adjustSize();
    for (QLabel* l : {Bezeichnung5, Bezeichnung6, Bezeichnung10[0], Bezeichnung10[1]}) Abschnittstitel(l);
    // The frames' Verdana reaches the controls inside them; the section buttons keep theirs.
    for (int k = 2; k <= 6; ++k)
        for (QWidget* w : {static_cast<QWidget*>(Suchknopf(k)), static_cast<QWidget*>(Detailknopf(k)),
                           static_cast<QWidget*>(Clipknopf(k))})
            w->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25));

    KlicksVerbinden(this, {{cmdNGD, &frmZusammenFUENFW::cmdNGD_Click}, {cmdClipNGD, &frmZusammenFUENFW::cmdClipNGD_Click}});
}

// Leaves the summary empty and loads the series ticked at start, so a search can run on them at
// once.
void frmZusammenFUENFW::Form_Load()
{
    Zentrieren();
    Infotext(false);
    LeereZusammenfassungSetzen();
    serien->Laden();
}

void frmZusammenFUENFW::Form_Unload(int&)
{
    MenueZeigen();
}

// True when at least one box is ticked; otherwise it shows the message with this window as parent
// and gives false.
bool frmZusammenFUENFW::serieGewaehlt()
{
    if (serien->Maske() != 0) return true;
    MsgBox(U(KeineSerie), vbInformation, QString(), this);
    return false;
}

void frmZusammenFUENFW::chkArt_Click(int)
{
    // With nothing ticked no load is made; only the report labels and the tip line are reset.
    if (serien->Maske() == 0) {
        for (QLabel* l : serien->lblZ) l->setText(QStringLiteral("-"));
        serien->lblTipp->setText(QStringLiteral("Anzahl der auszuwertenden Ziehungen: 0"));
        return;
    }
    serien->Laden();
}

std::string frmZusammenFUENFW::Spielartentitel() const
{
    // Passes the three boxes' states, so the title always matches what is ticked at the moment of
    // the call.
    return ::Spielartentitel(serien->Gehakt(0), serien->Gehakt(1), serien->Gehakt(2));
}

// The base class asks this before each search; with no series ticked the search does not start.
bool frmZusammenFUENFW::SucheErlaubt()
{
    return serieGewaehlt();
}

std::string frmZusammenFUENFW::Serientext() const
{
    return Spielartentitel();
}

std::string frmZusammenFUENFW::LetzteZeile() const
{
    // The tip line that the series choice fills, read as text for the clipboard's last line.
    return S(serien->lblTipp->text());
}

void frmZusammenFUENFW::Sperren(bool sperren)
{
    // A load under a running search or triple scan would change the draws it reads.
    for (QCheckBox* c : serien->chkArt) c->setEnabled(!sperren);
    // The triple buttons are disabled too, so no scan starts and no copy is taken while a search
    // runs.
    cmdNGD->setEnabled(!sperren);
    cmdClipNGD->setEnabled(!sperren);
}

void frmZusammenFUENFW::cmdNGD_Click()
{
    // Refuses a scan while a search runs or with no series ticked.
    if (Laeuft() || !serieGewaehlt()) return;
    clsTimer uhr;
    uhr.ResetTimer();
    // Cleared before the run, so a refused or stopped scan leaves an empty list and label.
    Bezeichnung2->setText(QString());
    lblNGD->setText(QString());
    lstNGD->Clear();
    Lauf lauf(*this, Suchlauf());
    if (!lauf) return;
    ngd_suchen();
    // Entsperren comes before the time is shown, which covers the whole scan.
    lauf.Entsperren();
    uhr.StopTimer();
    ZeitZeigen(uhr.Elapsed());
}

void frmZusammenFUENFW::ngd_suchen()
{
    Sanduhr sanduhr;
    Takt takt;
    // NieGezogeneDreier reports through this pointer whether its callback stopped it.
    bool abgebrochen = false;
    const std::vector<std::string> zeilen = NieGezogeneDreier(
        serien->Ziehungen(),
        [&](int32_t) {
            takt.Zwischendurch();
            // Only a close of the window stops the scan; the callback's argument is not used.
            return !schliessen_;
        },
        &abgebrochen);
    // A stopped scan adds no lines, so a partial list is never shown.
    if (!abgebrochen) {
        lstNGD->AddItems(zeilen);
        lblNGD->setText(QString::number(lstNGD->ListCount()));
        lblNGD->adjustSize();
    }
}

void frmZusammenFUENFW::cmdClipNGD_Click()
{
    // The title follows the boxes as ticked at the press, not as they were when the scan ran.
    const std::string titel = Spielartentitel();
    Sanduhr sanduhr;
    // Every press empties the clipboard; only a list with lines gives a text.
    const std::string text = NieGezogenClip(titel, zeilenVon(lstNGD), S(lblNGD->text()), LetzteZeile());
    if (text.empty())
        ZwischenablageLeeren();
    else
        ZwischenablageSetzen(Q(text));
}
