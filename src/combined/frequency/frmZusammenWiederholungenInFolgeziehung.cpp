/*
 * Finds winning numbers that recur in following draws of the ticked series, which sortlist_fuellen
 * merges into one date order. The eleven count buttons run berechnung_folge for an exact or
 * minimum count. The overlay panel searches runs of single numbers (eins) and of two- to
 * six-number combinations (berechnung_multi_folge). Each search fills the detail list List1, and
 * berechnung_folge also replaces the overview List2. LetzteSuche and LetzteKombisuche remember the
 * last search, so a change of series can repeat it on the new data, and the save handler writes
 * both lists as they stand.
 */
#include "combined/frequency/frmZusammenWiederholungenInFolgeziehung.h"

#include <QDir>
#include <QEvent>

#include "combined/frequency/Folgeziehung.h"
#include "core/kit/Dateien.h"
#include "core/kit/Farben.h"
#include "core/kit/Programm.h"
#include "core/draws/Sortierliste.h"
#include "platform/Dialoge.h"
#include "platform/Knopfklick.h"
#include "platform/Menue.h"
#include "platform/Schreiben.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmZusammenWiederholungenInFolgeziehung, "frmZusammenWiederholungenInFolgeziehung");

namespace {
// The window is created anew at every opening; the choice of the last count button
// stays for the program's run.
bool anzahlGenau = false;

// One count button: its caption, the count k passed to berechnung_folge, whether exactly k (true)
// or at least k numbers are wanted, and its position in twips.
struct Zaehlknopf {
    const char* text;
    int k;
    bool genau;
    int x, y;
};
// Exact searches form the left column (x 540) and "or more" searches the right one (x 3720); index
// 4, for example, asks for four or more numbers.
const Zaehlknopf Zaehlknoepfe[11] = {
    {"6 Zahlen", 6, true, 540, 3600},           {"5 Zahlen", 5, true, 540, 4020},
    {"5 oder mehr Zahlen", 5, false, 3720, 4020}, {"4 Zahlen", 4, true, 540, 4440},
    {"4 oder mehr Zahlen", 4, false, 3720, 4440}, {"3 Zahlen", 3, true, 540, 4860},
    {"3 oder mehr Zahlen", 3, false, 3720, 4860}, {" 2 Zahlen", 2, true, 540, 5280},
    {"2 oder mehr Zahlen", 2, false, 3720, 5280}, {" 1 Zahl", 1, true, 540, 5700},
    {"1 oder mehr Zahlen", 1, false, 3720, 5700}};

// Shown in txtInfo by cmdInfo_Click, which first turns its CR-LF line breaks into plain newlines.
const char* const Infotext =
    "Bei der Suche nach Wiederholungen von Gewinnzahlen in der Folgeziehung ist "
    "zu beachten, ob nur eine oder mehrere Spielarten ausgewählt sind.\r\n\r\n"
    "Beispiel:\r\n"
    "Es wurden samstags zweimal hintereinander die Gewinnzahlen 11,13,27 gezogen. \r\n"
    "Wenn nur die Spielart \"Samstagslotto\" ausgewählt ist, gilt das als eine Wiederholung "
    "von 3 Gewinnzahlen in der Folgeziehung. \r\n"
    "Wenn die Spielarten \"Samstagslotto\" und \"Mittwochslotto\" ausgewählt sind, wäre dies "
    "keine Wiederholung in der Folgeziehung, da dann zwischen den beiden Samstagsziehungen "
    "eine Mittwochsziehung (mit höchstwahrscheinlich anderen Gewinnzahlen) stattfand. \r\n\r\n"
    "Beispiel 2:\r\n"
    "Im Mittwochslotto (Ziehung A) wurde die Zahl 45 zu den Ziehungen 2006/20 -2006/25 6 mal "
    "hintereinander gezogen. Wenn nur die Spielart \"Mittwochslotto\" ausgewählt ist, werden diese "
    "6 Wiederholungen angezeigt. Wenn zusätzlich die Spielart \"Samstagslotto\" ausgewählt ist, werden "
    "diese 6 Wiederholungen nicht angezeigt, da dann Ziehungen des Samstagslotto dazwischen liegen. \r\n\r\n"
    "Wenn man sich also für Wiederholungen von Gewinnzahlen in der Folgeziehung innerhalb nur einer Spielart "
    "interessiert, "
    "darf auch nur eine Spielart ausgewählt sein.\r\n\r\n"
    "Bei der Auswahl von mehreren Spielarten treten dafür wieder neue, für das Samstags- und Mittwochslotto "
    "gemischte, Wiederholungssituationen für die Folgeziehungen auf. ";

// Passed to DateiSchreibenOderMelden as the message shown when saving fails.
const char* const Schreibfehler =
    "Fehler beim Schreiben! Mögliche Ursachen:\r\n"
    "1. Der gewählte Ordner befindet sich auf einen schreibgeschützten Datenträger.\r\n"
    "2. Sie besitzen nicht die erforderlichen Rechte um in diesen Ordner zu schreiben.";

// Copies every entry of a list box, in list order, into a string vector.
std::vector<std::string> Zeilen(const ListBox* l)
{
    std::vector<std::string> z;
    for (int32_t i = 0; i < l->ListCount(); ++i) z.push_back(l->ListS(i));
    return z;
}

// Converts each string with Q, keeping the order, for SetzeZeilen.
std::vector<QString> QZeilen(const std::vector<std::string>& z)
{
    std::vector<QString> q;
    q.reserve(z.size());
    for (const std::string& s : z) q.push_back(Q(s));
    return q;
}
}  // namespace

frmZusammenWiederholungenInFolgeziehung::frmZusammenWiederholungenInFolgeziehung()
    : Form(QStringLiteral("frmZusammenWiederholungenInFolgeziehung"))
{
    setWindowTitle(QStringLiteral("Wiederholungen von Gewinnzahlen in der Folgeziehung"));
    setFixedSize(Tw(14985), Tw(9360));
    setFont(VBSchrift(QStringLiteral("Verdana"), 9));
    const QFont mono = VBSchrift(QStringLiteral("Courier New"), 11.25);

    Frame = Rahmen(this, QStringLiteral("Frame"), QStringLiteral("Suche nach 2 mal in Folge gezogenen Gewinnzahlen"),
                   TwRect(120, 180, 14685, 9150));
    lblU[0] = Beschriftung(Frame, ArrayName("lblU", 0), QStringLiteral("Übersichtsliste:"), TwRect(120, 280, 3000, 240));
    List2 = new ListBox(Frame);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(TwRect(120, 525, 6735, 2475));
    lblXX = Beschriftung(Frame, QStringLiteral("lblXX"),
                         QStringLiteral("Suche die Ziehungen mit Wiederholungen von Gewinnzahlen in der Folgeziehung:"),
                         TwRect(180, 3060, 6600, 480));
    lblXX->setWordWrap(true);
    // cmdAnz[i] matches Zaehlknoepfe[i], so cmdAnz_Click can look up count and mode by the index
    // it is given.
    for (int i = 0; i < 11; ++i) {
        const Zaehlknopf& z = Zaehlknoepfe[i];
        QPushButton* b = Knopf(Frame, ArrayName("cmdAnz", i), QString::fromLatin1(z.text), TwRect(z.x, z.y, 2400, 350));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAnz_Click(i); });
        cmdAnz[static_cast<size_t>(i)] = b;
    }
    serien = new Spielartenwahl(this);
    serien->TippAnlegen(Frame, TwRect(780, 6300, 6000, 255));
    serien->lblTipp->setText(QStringLiteral("Anzahl der ausgewerteten Ziehungen: 0"));
    serien->KaestenAnlegen(Frame, {{{QStringLiteral("Samstagslotto"), TwRect(810, 6675, 2800, 285)},
                                    {QStringLiteral("Mittwochslotto"), TwRect(810, 7005, 2800, 285)},
                                    {QStringLiteral("Mittwochslotto (B)"), TwRect(810, 7320, 2800, 285)}}});
    serien->BerichtAnlegen(Frame, {TwRect(5250, 6690, 1700, 255), TwRect(5250, 7020, 1700, 255), TwRect(5250, 7335, 1700, 255)});
    for (QLabel* l : serien->lblZ) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(serien, &Spielartenwahl::Click, this, &frmZusammenWiederholungenInFolgeziehung::chkArt_Click);

    const char* const panele[2] = {"Suche nach 2 mal in Folge gezogenen Gewinnzahlen",
                                   "Suche nach mehr als 2 mal in Folge gezogenen Gewinnzahlen"};
    for (int i = 0; i < 2; ++i) {
        auto* o = Steuerelement<QRadioButton>(Frame, ArrayName("option1", i), TwRect(140, 7860 + 360 * i, 6700, 285));
        o->setText(QString::fromLatin1(panele[i]));
        option1[static_cast<size_t>(i)] = o;
    }
    // Checked before the toggled handlers are connected, so no option1_Click runs during
    // construction.
    option1[0]->setChecked(true);
    for (int i = 0; i < 2; ++i)
        connect(option1[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool an) {
            // Only the newly checked option acts; the one switched off also emits toggled.
            if (an) option1_Click(i);
        });
    cmdEnd = Knopf(Frame, QStringLiteral("cmdEnd"), QStringLiteral("<<"), TwRect(180, 8700, 555, 350));
    cmdSave = Knopf(Frame, QStringLiteral("cmdSave"), QStringLiteral("Speichern"), TwRect(1020, 8700, 1275, 350));
    cmdSave->setToolTip(QStringLiteral("Speichert die Ergebnisse in einer Textdatei."));
    cmdInfo = Knopf(Frame, QStringLiteral("cmdInfo"), QStringLiteral("Info"), TwRect(5940, 8700, 735, 350));
    lblU[1] = Beschriftung(Frame, ArrayName("lblU", 1), QStringLiteral("Detailliste:"), TwRect(7020, 240, 3000, 240));
    List1 = new ListBox(Frame);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(TwRect(7020, 520, 7455, 7965));
    for (ListBox* l : {List1, List2}) l->setFont(mono);

    // The panel sits at Frame's own position (120, 180 twips) and fills its background, so when
    // shown it covers the count buttons beneath it.
    frmMehrAlsDrei = Rahmen(this, QStringLiteral("frmMehrAlsDrei"),
                            QStringLiteral("Suche nach mehr als 2 mal in Folge gezogenen Gewinnzahlen"),
                            TwRect(120, 180, 6915, 6135));
    frmMehrAlsDrei->setAutoFillBackground(true);
    frmMehrAlsDrei->hide();
    frmEine = Rahmen(frmMehrAlsDrei, QStringLiteral("frmEine"), QStringLiteral("Eine Gewinnzahl"), TwRect(360, 660, 2655, 2055));
    // Slots 3 to 6 are used so that the index equals the run length; for example, cmdEins[4] reads
    // "4 mal in Folge" and calls eins(4).
    for (int i = 3; i <= 6; ++i) {
        QPushButton* b = Knopf(frmEine, ArrayName("cmdEins", i), QStringLiteral("%1 mal in Folge").arg(i),
                               TwRect(180, 300 + 420 * (i - 3), 2300, 340));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdEins_Click(i); });
        cmdEins[static_cast<size_t>(i)] = b;
    }
    struct Kombirahmen {
        const char* rahmen;
        const char* titel;
        int x, y;
        const char* knopf;
        const char* text;
        QPushButton** ziel;
    };
    // The ziel pointer stores each created button straight into its member, which KlicksVerbinden
    // later connects.
    const Kombirahmen kombis[5] = {
        {"frameZwei", "Zwei Gewinnzahlen", 360, 2880, "cmdZwei", ">=3 mal in Folge", &cmdZwei},
        {"frameDrei", "Drei Gewinnzahlen", 360, 3900, "cmdDrei", ">=3 mal in Folge", &cmdDrei},
        {"FrameVier", "Vier Gewinnzahlen", 3600, 660, "cmdVier", ">=3 mal  in Folge", &cmdVier},
        {"frameFuenf", "Fünf Gewinnzahlen", 3600, 1800, "cmdFuenf", ">=3 mal in Folge", &cmdFuenf},
        {"Frame6", "Sechs Gewinnzahlen", 3600, 2880, "cmdSechs", ">=2 mal in Folge", &cmdSechs}};
    for (const Kombirahmen& k : kombis) {
        QGroupBox* r = Rahmen(frmMehrAlsDrei, QString::fromLatin1(k.rahmen), QString::fromUtf8(k.titel), TwRect(k.x, k.y, 2655, 855));
        *k.ziel = Knopf(r, QString::fromLatin1(k.knopf), QString::fromLatin1(k.text), TwRect(180, 300, 2300, 340));
    }
    cmdInfo2 = Knopf(frmMehrAlsDrei, QStringLiteral("cmdInfo2"), QStringLiteral("Info"), TwRect(5340, 4140, 735, 350));

    frameInfo = Rahmen(this, QStringLiteral("frameInfo"), QStringLiteral("Info"), TwRect(0, 0, 8775, 6800));
    PaletteAusFarbeSetzen(frameInfo, FarbeBlassgelb);
    frameInfo->hide();
    txtInfo = Steuerelement<QPlainTextEdit>(frameInfo, QStringLiteral("txtInfo"), TwRect(240, 300, 8295, 6300));
    txtInfo->setReadOnly(true);
    txtInfo->setPlainText(QStringLiteral("txtInfo"));
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FarbeSetzen(txtInfo, {QPalette::Base}, FarbeWeiss);
    FarbeSetzen(txtInfo, {QPalette::Text}, FarbeDunkelblau);
    // A text edit gets mouse presses on its viewport, not on itself, so the filter watches the
    // viewport and the frame.
    frameInfo->installEventFilter(this);
    txtInfo->viewport()->installEventFilter(this);

    KlicksVerbinden(this, {{cmdZwei, &frmZusammenWiederholungenInFolgeziehung::cmdZwei_Click},
                           {cmdDrei, &frmZusammenWiederholungenInFolgeziehung::cmdDrei_Click},
                           {cmdVier, &frmZusammenWiederholungenInFolgeziehung::cmdVier_Click},
                           {cmdFuenf, &frmZusammenWiederholungenInFolgeziehung::cmdFuenf_Click},
                           {cmdSechs, &frmZusammenWiederholungenInFolgeziehung::cmdSechs_Click},
                           {cmdInfo, &frmZusammenWiederholungenInFolgeziehung::cmdInfo_Click},
                           {cmdInfo2, &frmZusammenWiederholungenInFolgeziehung::cmdInfo2_Click},
                           {cmdSave, &frmZusammenWiederholungenInFolgeziehung::cmdSave_Click},
                           {cmdEnd, &frmZusammenWiederholungenInFolgeziehung::cmdEnd_Click}});
}

bool frmZusammenWiederholungenInFolgeziehung::AnzahlGenau() const
{
    return anzahlGenau;
}

void frmZusammenWiederholungenInFolgeziehung::Form_Load()
{
    Zentrieren();
    Show();
    serien->Laden();
    sortlist_fuellen();
    // 100 marks "no last search", so a first change of series repeats nothing.
    LetzteSuche = 100;
    LetzteKombisuche.clear();
    berechnung_folge(0);
}

void frmZusammenWiederholungenInFolgeziehung::Form_Unload(int& Cancel)
{
    (void)Cancel;
    MenueZeigen();
}

void frmZusammenWiederholungenInFolgeziehung::sortlist_fuellen()
{
    sortiert_ = Sortierliste(serien->Ziehungen(), Sortierlayout::Referenz);
}

void frmZusammenWiederholungenInFolgeziehung::berechnung_folge(int n)
{
    std::vector<std::string> uebersicht, details;
    ::berechnung_folge(sortiert_, n, anzahlGenau, uebersicht, details);
    List2->SetzeZeilen(QZeilen(uebersicht));
    // Details are appended to List1 rather than replacing it; cmdAnz_Click empties List1 before
    // calling this, while List2 is always replaced.
    if (!details.empty()) List1->AddItems(details);
}

void frmZusammenWiederholungenInFolgeziehung::eins(int Anzahl)
{
    // Without a ticked series the detail list is emptied and nothing is computed; this guard also
    // covers cmdEins_Click, and berechnung_multi_folge has the same one for cmdDrei_Click.
    if (KeineSerie()) {
        List1->Clear();
        return;
    }
    List1->SetzeZeilen(QZeilen(::eins(sortiert_, Anzahl)));
}

void frmZusammenWiederholungenInFolgeziehung::berechnung_multi_folge(int k, int mal)
{
    if (KeineSerie()) {
        List1->Clear();
        return;
    }
    List1->SetzeZeilen(QZeilen(::berechnung_multi_folge(sortiert_, k, mal)));
}

void frmZusammenWiederholungenInFolgeziehung::chkArt_Click(int)
{
    // With no series ticked, the lists keep their last results and the remembered search is not
    // repeated.
    if (KeineSerie()) return;
    serien->Laden();
    // Draws are reloaded and re-sorted first, so the repeated search runs on the new series.
    sortlist_fuellen();
    // The last search again, with the buttons of the panel shown now.
    if (!LetzteKombisuche.isEmpty()) {
        // A remembered combination search comes first; its button is found by the stored name and
        // clicked again, which stores the same name again.
        if (auto* b = findChild<QPushButton*>(LetzteKombisuche)) b->click();
    } else if (LetzteSuche >= 0 && LetzteSuche < 100) {
        // The index is shared by the count buttons (0 to 10) and the single-number buttons (3 to
        // 6), so the panel visible now decides which array it refers to.
        if (frmMehrAlsDrei->isHidden()) {
            if (LetzteSuche <= 10) cmdAnz[static_cast<size_t>(LetzteSuche)]->click();
        } else if (LetzteSuche >= 3 && LetzteSuche <= 6) {
            cmdEins[static_cast<size_t>(LetzteSuche)]->click();
        }
    }
}

void frmZusammenWiederholungenInFolgeziehung::cmdAnz_Click(int index)
{
    List1->Clear();
    // List1 is cleared first, even when the click is then ignored.
    if (KeineSerie() || index < 0 || index > 10) return;
    // anzahlGenau must be set before berechnung_folge, which passes it on.
    anzahlGenau = Zaehlknoepfe[index].genau;
    berechnung_folge(Zaehlknoepfe[index].k);
    LetzteSuche = index;
    // Clearing the combination name lets chkArt_Click repeat this count search.
    LetzteKombisuche.clear();
}

void frmZusammenWiederholungenInFolgeziehung::cmdEins_Click(int index)
{
    eins(index);
    // The index is recorded even when eins found no ticked series.
    LetzteSuche = index;
    LetzteKombisuche.clear();
}

void frmZusammenWiederholungenInFolgeziehung::cmdZwei_Click()
{
    // Returning the void Clear call ends the handler after emptying the detail list.
    if (KeineSerie()) return List1->Clear();
    // The pairs, triples, fours and fives all ask for 3 following draws, as the ">=3 mal" captions
    // say.
    berechnung_multi_folge(2, 3);
    LetzteKombisuche = QStringLiteral("cmdZwei");
}

void frmZusammenWiederholungenInFolgeziehung::cmdDrei_Click()
{
    berechnung_multi_folge(3, 3);
    LetzteKombisuche = QStringLiteral("cmdDrei");
}

void frmZusammenWiederholungenInFolgeziehung::cmdVier_Click()
{
    if (KeineSerie()) return List1->Clear();
    berechnung_multi_folge(4, 3);
    LetzteKombisuche = QStringLiteral("cmdVier");
}

void frmZusammenWiederholungenInFolgeziehung::cmdFuenf_Click()
{
    if (KeineSerie()) return List1->Clear();
    berechnung_multi_folge(5, 3);
    LetzteKombisuche = QStringLiteral("cmdFuenf");
}

void frmZusammenWiederholungenInFolgeziehung::cmdSechs_Click()
{
    if (KeineSerie()) return List1->Clear();
    // Six numbers ask for 2 following draws, matching the caption ">=2 mal in Folge".
    berechnung_multi_folge(6, 2);
    LetzteKombisuche = QStringLiteral("cmdSechs");
}

void frmZusammenWiederholungenInFolgeziehung::option1_Click(int index)
{
    // Both lists are emptied on every switch, while the remembered search is kept.
    List1->Clear();
    List2->Clear();
    if (index == 1) {
        // Moved to Frame's own position before showing, then raised above Frame's controls.
        frmMehrAlsDrei->move(Tw(120), Tw(180));
        frmMehrAlsDrei->show();
        frmMehrAlsDrei->raise();
    } else {
        frmMehrAlsDrei->hide();
    }
}

void frmZusammenWiederholungenInFolgeziehung::cmdInfo_Click()
{
    // A second click hides the info; the text is rebuilt at each opening.
    if (frameInfo->isVisible()) {
        frameInfo->hide();
        return;
    }
    txtInfo->setPlainText(QString::fromUtf8(Infotext).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    frameInfo->resize(frameInfo->width(), Tw(6800));
    const QRect aussen = frameGeometry();
    // Centred using frameGeometry, the window size including its border and title bar.
    frameInfo->move((aussen.width() - frameInfo->width()) / 2, (aussen.height() - frameInfo->height()) / 2);
    // The text box is 500 twips shorter than its frame: 6800 − 500 = 6300, the height it was built
    // with.
    txtInfo->resize(txtInfo->width(), frameInfo->height() - Tw(500));
    frameInfo->show();
    frameInfo->raise();
    txtInfo->document()->setDocumentMargin(8);
}

bool frmZusammenWiederholungenInFolgeziehung::eventFilter(QObject* o, QEvent* e)
{
    // The event is not consumed: after hiding, it still goes on to Form::eventFilter.
    if (e->type() == QEvent::MouseButtonPress && (o == frameInfo || o == txtInfo->viewport())) frameInfo->hide();
    return Form::eventFilter(o, e);
}

void frmZusammenWiederholungenInFolgeziehung::cmdInfo2_Click()
{
    MsgBox(QStringLiteral("Die Wahrscheinlichkeit für die Wiederholung von 4, 5, oder 6 Gewinzzahlen in "
                          "mehr als 2 Folgeziehungen ist sehr gering. Bis zum Jahr 2015 ist so ein Wiederholungsfall "
                          "noch nicht aufgetreten."),
           vbInformation, QString::fromLatin1(AppTitel), this);
}

void frmZusammenWiederholungenInFolgeziehung::cmdSave_Click()
{
    QString ordner = Q(ProgrammOrdner()), pfad;
    const QString name = DateiSpeichern(this, QStringLiteral("Wiederholungen speichern unter"), ordner,
                                        QStringLiteral("Wiederholungen_in_der_Folgeziehung"),
                                        QStringLiteral("Wiederholungen (*.txt)|*.txt"), QStringLiteral("*.txt"), &pfad);
    // A cancelled dialog leaves the name or the path empty, and nothing is written.
    if (name.isEmpty() || pfad.isEmpty()) return;
    Folgeziehungsbericht b;
    b.List2 = Zeilen(List2);
    b.List1 = Zeilen(List1);
    b.lblTipp = S(serien->lblTipp->text());
    // For each of the three series, the report takes the tick state, the box caption and its
    // report label.
    for (size_t k = 0; k < 3; ++k) {
        b.gehakt[k] = serien->Gehakt(static_cast<int>(k));
        b.kasten[k] = S(serien->chkArt[k]->text());
        b.lblZ[k] = S(serien->lblZ[k]->text());
    }
    // A failed write leaves the old file and opens nothing.
    if (!DateiSchreibenOderMelden(S(pfad), FolgeziehungsberichtText(b), this, QString::fromUtf8(Schreibfehler),
                                  QString::fromLatin1(AppTitel)))
        return;
    // Opens the written file with the program the system shell assigns to it.
    ShellOeffnen(pfad);
}

void frmZusammenWiederholungenInFolgeziehung::cmdEnd_Click()
{
    Unload();
}
