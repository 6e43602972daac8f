/*
 * Builds and runs the main lottery menu window. A table of button rows creates every button, picks
 * its parent, supplies its status-line hint and names the window it opens. Radio buttons pick the
 * draw series: a single series is loaded and the title and status line are refreshed, while the
 * combined option only raises a panel that holds its own buttons. Mouse moves over children,
 * caught by the event filter, write hints into the status line, and moves over free window area
 * restore the series summary. Unloading the menu unloads every other loaded window and then quits
 * the application.
 */
#include "menu/frmLSTART.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <optional>

#include "core/kit/Dateien.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Farben.h"
#include "core/kit/Programm.h"
#include "menu/Auswahlmenue.h"
#include "platform/Sanduhr.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/VB.h"
#include "widgets/Tippfeld.h"

namespace {
using R = frmLSTART::Reihenfolge;

// A button of the menu: its place (twips), caption, the window it opens and in
// which order, and the hint it writes into the status line.
struct Knopf {
    // Pointer to the member that receives the created button, so one table both builds the button
    // and stores it.
    QPushButton* frmLSTART::*feld;
    // Object name; Hinweis also compares hover targets against it to find the hint, so it must
    // match the member it fills.
    const char* name;
    // Caption; null makes the build loop use the donation service name instead.
    const char* text;
    // Form opened on click through FensterOeffnen; null means the button gets no generic wiring
    // and is connected by hand in aufbauen, or not at all.
    const char* fenster;
    // How the menu hides and shows around opening the window; see FensterOeffnen.
    R reihenfolge;
    // Status-line text on hover; null leaves the status line as it is.
    const char* hinweis;
    // True makes the combined-series panel the parent, so the coordinates are relative to that
    // panel and not to the window.
    bool aufRollo;
    // Geometry in twips, converted by TwRect.
    int links, oben, breite, hoehe;
};

// The donation button's service and page. No page is set up for this build.
const char* const SpendeDienst = "Spende";
// cmdSpende_Click opens something only when this is non-empty.
const char* const SpendeAdresse = "";
const char* const SpendeHinweis =
    "Gefällt Dir das Programm? Möchtest Du seine Weiterentwicklung mit einer Spende unterstützen?";

// Each row becomes one button in aufbauen. Hinweis searches the same rows by name and stops at the
// first row that has a hint, so names must stay unique for each button to keep its own hint.
const Knopf knoepfe[] = {
    {&frmLSTART::Befehl2, "Befehl2", "H&äufigkeitsverteilung", "frmSTAT1", R::ZeigenDannVerbergen, "Berechnet die Häufigkeit der Gewinnzahlen seit 1. Ziehung ", false, 3780, 1080, 2055, 375},
    {&frmLSTART::Befehl22, "Befehl22", "&Häufigkeit pro SW", "frmSWH", R::ZeigenDannVerbergen, "Häufigkeit der Gewinnzahlen für ausgewählte Spielwochen.", false, 6120, 1080, 2055, 375},
    {&frmLSTART::Befehl9, "Befehl9", "Häufigkeit pro &Jahr u. SW", "frmSJAHR", R::ZeigenDannVerbergen, "Berechnet die Häufigkeit der Gewinnzahlen pro Jahr und pro Spielwoche.", false, 8460, 1755, 2055, 375},
    {&frmLSTART::Befehl4, "Befehl4", "Wann &zuletzt gezogen?", "frmZuletzt", R::ZeigenDannVerbergen, "Wann wurden die einzelnen Gewinnzahlen zuletzt gezogen ?", false, 6120, 4440, 2055, 375},
    {&frmLSTART::Befehl8, "Befehl8", "Ausb&leibestatistik", "frmABSTAND", R::ZeigenDannVerbergen, "Ausbleibestatistik, wieviele Wochen wurden die Gewinnzahlen nicht gezogen ?", false, 6120, 3105, 2055, 375},
    {&frmLSTART::cmdFolge, "cmdFolge", "Wann in Folge gezogen?", "frmInFolge", R::ZeigenDannVerbergen, "Wie oft wurden die Gewinnzahlen maximal in Folge gezogen?", false, 6120, 3780, 2055, 375},
    {&frmLSTART::Befehl10, "Befehl10", "Lotto Zeit&reise", "frmLottoneu", R::ZeigenDannVerbergen, "Durchsucht die Historischen-Gewinnzahlen nach bestimmten Zahlenkombinationen.", false, 360, 3600, 3105, 495},
    {&frmLSTART::Befehl14, "Befehl14", "&Positionszahlen", "frmPOSKOM", R::VerbergenDannZeigen, "Positionszahlenrechner, Positionszahlenfilter. Die gezogenen Kombinationen und ihre Positionszahlen (Ordnungszahlen in einer lexikographischen Auflistung).", false, 10800, 3105, 2055, 375},
    {&frmLSTART::Befehl3, "Befehl3", "&Aktualisieren (manuell)", "frmAnzeige", R::ZeigenDannVerbergen, "Die Gewinnzahl-Dateien (SALOTTO.DAT und MALOTTO.DAT) manuell aktualisieren.", false, 6120, 5100, 2055, 375},
    {&frmLSTART::Befehl17, "Befehl17", "&Check", "frmlana", R::ZeigenDannVerbergen, "Überprüft Gewinnzahldatei xxLotto.dat.", false, 8460, 4440, 2055, 375},
    {&frmLSTART::Command5, "Command5", "Aktualisieren (&online)", "frmOnline", R::ZeigenDannVerbergen, "Die Gewinnzahl-Dateien (SALOTTO.DAT und MALOTTO.DAT) online aktualisieren. Eine Verbindung muss aktiv sein.", false, 8460, 5100, 2055, 375},
    {&frmLSTART::Befehl11, "Befehl11", "&Vergleich", "frmSSA", R::ZeigenDannVerbergen, "Vergleicht gespeicherte Spielscheine mit allen Ziehungen seit ", false, 8460, 3780, 2055, 375},
    {&frmLSTART::Befehl18, "Befehl18", "Tipps auswerten/&speich.", "frmTA", R::ZeigenDannVerbergen, "Tipschein-Auswertung. Vergleicht Tip's mit der letzten (aktuellen) Ziehung. Speichert Tip's.", false, 8460, 1080, 2055, 375},
    {&frmLSTART::Command9, "Command9", "Spielscheine bedrucken", "frmTippen", R::ZeigenDannVerbergen, "Für Spielscheinformulare des \"Sachsenlotto\" oder ähnliche Formulare.", false, 10800, 5100, 2055, 375},
    {&frmLSTART::Befehl5, "Befehl5", "Septiden Zehnergruppen", "frmGERADE", R::ZeigenDannVerbergen, "Anzahl der Gewinnzahlen in den Septiden und den Zehnergruppen. Anzahl gerader und ungerader Gewinnzahlen.", false, 10800, 4440, 2055, 375},
    {&frmLSTART::Befehl20, "Befehl20", "Sum&me", "frmLquer", R::ZeigenDannVerbergen, "Ermittelt die Summe der Gewinnzahlen pro Ziehung.", false, 8460, 3105, 2055, 375},
    {&frmLSTART::Command7, "Command7", "Zeilen/Spalten Filter 1", "frmZeileSpalte", R::ZeigenDannVerbergen, "Sucht Ziehungen, bei denen sich alle Gewinnzahlen in ausgewählten Zeilen, Spalten oder gewünschten Bereichen des 7 * 7 Tippscheinfeldes befinden.", false, 3780, 1755, 2055, 375},
    {&frmLSTART::cmdZeileSpalt2, "cmdZeileSpalt2", "Zeilen/Spalten Filter 2", "frmZeileSpalte2", R::ZeigenDannVerbergen, nullptr, false, 3780, 2430, 2055, 375},
    {&frmLSTART::cmdEndziffer, "cmdEndziffer", "Endziffer Filter", "frmEndziffer", R::ZeigenDannVerbergen, "Sucht Ziehungen mit einer bestimmten Endzifferkonstellation.", false, 10800, 2430, 2055, 375},
    {&frmLSTART::cmdDec, "cmdDec", "Dekaden Filter", "frmDekade", R::UnsichtbarDannZeigenDannVerbergen, "Sucht Ziehungen mit einer gewünschten Anzahl von gezogenen Gewinnzahlen innerhalb einer Dekade.", false, 10800, 3780, 2055, 375},
    {&frmLSTART::Befehl7, "Befehl7", "&Wiederholungen ", "frmFÜNFW", R::VerbergenDannZeigen, "Sucht Zweier-, Dreier-, Vierer-, Fünfer- und Sechserwiederholungen.", false, 6120, 1755, 2055, 375},
    {&frmLSTART::cmdTeilkombi, "cmdTeilkombi", "Ziehungen zerlegen", "frmTeilkombi", R::UnsichtbarDannZeigenDannVerbergen, "Zerlegt Ziehungen in die enthaltenne Zweier-, Dreier-, Vierer- und Fünferkombinationen. Zählt die Kombinationen und listet diese auf.", false, 10800, 1080, 2055, 375},
    {&frmLSTART::Befehl21, "Befehl21", "Wie&derholungen (b)", "frmHGDV", R::ZeigenDannVerbergen, "Sucht Zweier-, Dreier-, Vierer-, Fünfer- und Sechserwiederholungen (brute force).", false, 6120, 2430, 2055, 375},
    {&frmLSTART::Befehl6, "Befehl6", "Zahlen&nachbarn", "frmGROUP", R::ZeigenDannVerbergen, "Sucht nach Zahlennachbarn (z.B. 17,18,19,20) .", false, 8460, 2430, 2055, 375},
    {&frmLSTART::Command2, "Command2", "Teilsysteme/Vollsysteme", "frmSystem", R::ZeigenDannVerbergen, "Gewinnauswertung für Systemscheine der staatlichen Teilsysteme (früher VEW) und Vollsysteme.", false, 3780, 3780, 2055, 375},
    {&frmLSTART::Command12, "Command12", "Garantiesysteme", "frmSystem2", R::ZeigenDannVerbergen, "Erstellt 3aus, 4aus4, und 5aus5 Garantiesysteme. Gewinnauswertung für diese Systeme.", false, 3780, 4440, 2055, 375},
    {&frmLSTART::Command13, "Command13", "&Gewinntabellen", "frmGewinnliste", R::ZeigenDannVerbergen, "Erstellt Gewinntabellen (Garantietabellen) für Lottosysteme.", false, 3780, 5100, 2055, 375},
    {&frmLSTART::cmdAScii, "cmdAScii", "Kombinationen -> Datei", "frmKombiAscii", R::ZeigenDannVerbergen, "Generiert alle möglichen Kombinationen 6aus49, 5aus49, 4aus49, 3aus49 und 2aus49 und speichert diese in ASCII-Textdateien.", false, 13080, 3105, 2055, 375},
    {&frmLSTART::Command1, "Command1", "Html- Kompakt", "frmLHTML", R::UnsichtbarDannZeigenDannVerbergen, "Erzeugt eine Lotto-Kompaktstatistik (Häufigkeit, Rückstand, Nachbarn...) als HTML-Seite.", false, 13080, 1080, 2055, 375},
    {&frmLSTART::Command6, "Command6", "Html Tippformat", "frmTippformat", R::ZeigenDannVerbergen, "Die \"Historischen - Gewinnzahlen\" im 7*7 Tippfeldformat als verlinkte HTML-Dateien.", false, 10800, 1755, 2055, 375},
    {&frmLSTART::Command8, "Command8", " Html - Häufigkeit", "frmHJAHR", R::ZeigenDannVerbergen, "Häufigkeit der gezogenen Gewinnzahlen pro Spieljahr als Html-Datei.", false, 13080, 1755, 2055, 375},
    {&frmLSTART::Command10, "Command10", "Excel", nullptr, R::ZeigenDannVerbergen, "Die \"Historischen - Gewinnzahlen\"  als Exceldatei.", false, 13110, 2430, 950, 375},
    {&frmLSTART::Command11, "Command11", "PDF", nullptr, R::ZeigenDannVerbergen, "Die \"Historischen - Gewinnzahlen\"  als PDF-File.", false, 14200, 2430, 950, 375},
    {&frmLSTART::Befehl16, "Befehl16", "&Info", nullptr, R::ZeigenDannVerbergen, nullptr, false, 13080, 3780, 2055, 375},
    {&frmLSTART::Befehl1, "Befehl1", "&Tippreihen erstellen", nullptr, R::ZeigenDannVerbergen, "Erstellt Tipvorschläge unter Einbeziehung der Ziehungsstatistiken oder Zufallstips.", false, 3780, 3105, 2055, 375},
    {&frmLSTART::Befehl15, "Befehl15", "Hil&fe", nullptr, R::ZeigenDannVerbergen, nullptr, false, 14200, 4440, 950, 375},
    {&frmLSTART::cmdInfo2, "cmdInfo2", "I", nullptr, R::ZeigenDannVerbergen, nullptr, false, 3060, 5230, 300, 255},
    {&frmLSTART::cmdSpende, "cmdSpende", nullptr, nullptr, R::ZeigenDannVerbergen, nullptr, false, 13110, 4440, 950, 375},
    {&frmLSTART::Befehl13, "Befehl13", "&Beenden", nullptr, R::ZeigenDannVerbergen, "Beendet das Programm.", false, 13080, 5100, 2055, 375},
    {&frmLSTART::cmdZeitreiseZusammen, "cmdZeitreiseZusammen", "Lotto Zeitreise", "frmZusammenLottoneu", R::ZeigenDannVerbergen, "Durchsucht die Historischen-Gewinnzahlen nach bestimmten Zahlenkombinationen (für das Samstags- und Mittwochslotto zusammen).", true, 240, 900, 3225, 435},
    {&frmLSTART::cmdSAuswertung, "cmdSAuswertung", "Gewinnermittlung für  Systeme", "frmSystemAuswertung", R::ZeigenDannVerbergen, "Vergleicht die Tippreihen eines Lottosystems mit den gezogenen Lottozahlen (Gewinnermittlung). Das System muss als ASCII-Textdatei vorliegen.", true, 240, 1440, 3225, 435},
    {&frmLSTART::cmdHZusammen, "cmdHZusammen", "Häufigkeit ", "frmZusammenHaeufigkeit", R::ZeigenDannVerbergen, "Häufigkeit der Gewinnzahlen. Die Samstags- und Mittwochsziehungen zusammen ausgewertet.", true, 240, 2040, 2065, 375},
    {&frmLSTART::cmdHproJahrall, "cmdHproJahrall", "Häufigkeit pro Jahr", "frmZusammenHJahr", R::ZeigenDannVerbergen, "Häufigkeit der Gewinnzahlen pro Spieljahr. Die Samstags- und Mittwochsziehungen zusammen ausgewertet.", true, 240, 2580, 2065, 375},
    {&frmLSTART::cmdHSW_zusammen, "cmdHSW_zusammen", "Häufigkeit pro Spielwoche", "frmZusammenHSW", R::ZeigenDannVerbergen, "Häufigkeit der Gewinnzahlen zu den einzelnen Spielwochen. Die Samstags- und Mittwochsziehungen zusammen ausgewertet.", true, 240, 3120, 2065, 375},
    {&frmLSTART::Command14, "Command14", "Häufigkeit der Superzahl", "frmZusammenH_SZ", R::ZeigenDannVerbergen, "Ermittelt die Häufigkeit der gezogenen Superzahl für Samstags- und Mittwochslotto zusammen. Wann wurden die Superzahlen zuletzt gezogen?", true, 240, 3660, 2065, 375},
    {&frmLSTART::cmdH_SZ_Jahr_all, "cmdH_SZ_Jahr_all", "Häufigkeit SZ pro Jahr", "frmZusammenH_SZ_Jahr", R::ZeigenDannVerbergen, "Häufigkeit der Superzahlen pro Spieljahr. Die Samstags- und Mittwochsziehungen zusammen ausgewertet.", true, 240, 4200, 2065, 375},
    {&frmLSTART::cmdHSZproWocheZusammen, "cmdHSZproWocheZusammen", "Häufigkeit SZ  pro SW", "frmZusammenH_SZ_SW", R::ZeigenDannVerbergen, "Häufigkeit der Superzahlen an den einzelnen Spielwochen. Die Samstags- und Mittwochsziehungen zusammen ausgewertet.", true, 240, 4770, 2065, 375},
    {&frmLSTART::cmdZuletztZusammen, "cmdZuletztZusammen", "Wann zuletzt gezogen?", "frmZusammenZuletzt", R::ZeigenDannVerbergen, "Wann wurden die Gewinnzahlen zuletzt gezogen. Die Samstags- und Mittwochsziehungen zusammen ausgewertet.", true, 4830, 3660, 2065, 375},
    {&frmLSTART::cmdBank, "cmdBank", "Wie oft zusammen?", "frmZusammenBank", R::VerbergenDannZeigen, "Wie oft wurden bestimmte Gewinnzahlen (z.B. Bankzahlen) zusammen mit anderen  gezogen?", true, 9420, 2580, 2065, 375},
    {&frmLSTART::cmdFolgeziehung, "cmdFolgeziehung", "Wied. in Folgeziehung", "frmZusammenWiederholungenInFolgeziehung", R::ZeigenDannVerbergen, "Suche nach Wiederholungen von Gewinnzahlen in der Folgeziehung.", true, 9420, 3120, 2065, 375},
    {&frmLSTART::cmdPrim, "cmdPrim", "Primzahlen pro Ziehung", "frmZusammenPrim", R::ZeigenDannVerbergen, "Wieviele Primzahlen enthalten die einzelnen Ziehungen?", true, 2520, 4200, 2065, 375},
    {&frmLSTART::cmdZusammenZeileSpalte, "cmdZusammenZeileSpalte", "Zeilen/Spalten Filter", "frmZusammenZeileSpalte", R::ZeigenDannVerbergen, "Sucht Ziehungen, bei denen sich alle Gewinnzahlen in ausgewählten Zeilen, Spalten oder gewünschten Bereichen des 7 * 7 Tippscheinfeldes befinden.", true, 2520, 4770, 2065, 375},
    {&frmLSTART::Command4, "Command4", "Tief : Hoch", "frmZusammenHochTief", R::ZeigenDannVerbergen, "Verhältnis der Gewinnzahlen Tief (1-24) : Hoch (25-49)", true, 4830, 4770, 2065, 375},
    {&frmLSTART::cmdGU, "cmdGU", "Gerade : Ungerade", "frmZusammenGU", R::UnsichtbarDannZeigenDannVerbergen, "Sucht Ziehungen mit einem bestimmten Verhältnis gerade zu ungeraden Gewinnzahlen.", true, 7125, 4770, 2065, 375},
    {&frmLSTART::Command3, "Command3", "Randzahlen", "frmZusammenRand", R::ZeigenDannVerbergen, "Sucht Ziehungen, bei denen sich alle Gewinnzahlen am Rand des Tippscheinfeldes befinden.", true, 9420, 4770, 2065, 375},
    {&frmLSTART::cmd49, "cmd49", "Zahlen in 49-er Linie", "frm49", R::ZeigenDannVerbergen, "Die gezogenen Gewinnzahlen der letzten Wochen übersichtlich in einer 49-spaltigen Tabelle dargestellt. Die Samstags- und Mittwochsziehungen zusammen ausgewertet.", true, 4830, 4200, 2065, 375},
    {&frmLSTART::cmd456Zusammen, "cmd456Zusammen", "Wiederholungen", "frmZusammenFÜNFW", R::ZeigenDannVerbergen, "Sucht Zweier-, Dreier-, Vierer-, Fünfer- und Sechserwiederholungen für Sa + Mi + Mi(B) zusammen.", true, 9420, 3660, 2065, 375},
    {&frmLSTART::cmdAlleKombis, "cmdAlleKombis", "Alle Kombinationen", "frmAlleKombis", R::ZeigenDannVerbergen, "Generiert alle 13.983.816 möglichen Lottokombinationen des Lotto 6 aus 49. Vergleicht jede Kombination mit jeder bisherigen Ziehung (Sa und Mi). Ermittelt die Treffer und listet sie auf.", true, 7125, 3660, 2065, 375},
    {&frmLSTART::cmdTreffer, "cmdTreffer", "Die meisten Treffer", "frmTreffer", R::ZeigenDannVerbergen, "Suche nach Kombinationen, die in der Lottogeschichte die meisten oder wenigsten Treffer erbracht hätten (zusammen für Sa und Mi)", true, 7125, 4200, 2065, 375},
    {&frmLSTART::Command15, "Command15", "Wiederholungen (B)", "frmZusammenHGDV", R::ZeigenDannVerbergen, "Sucht Zweier-, Dreier-, Vierer-, Fünfer- und Sechserwiederholungen für Sa + Mi + Mi(B) zusammen (brute force).", true, 9420, 4200, 2065, 375},
    {&frmLSTART::cmdGroupZusammen, "cmdGroupZusammen", "Zahlennachbarn", "frmZusammenGROUP", R::ZeigenDannVerbergen, "Sucht nach Zahlennachbarn (z.B. 17,18,19,20) für Sa + Mi + Mi(B) zusammen.", true, 2520, 3660, 2065, 375},
    {&frmLSTART::cmdU, "cmdU", "exit ", nullptr, R::ZeigenDannVerbergen, nullptr, true, 10920, 120, 615, 315},
};

// Shown by cmdInfo2_Click in an information box; paragraphs are separated by CR LF.
const char* const InfoText =
    "Bis Juni 2013 wurden für die Mittwochs- und Samstagsziehungen des Lotto 6 aus 49 verschiedenen "
    "Ziehungsgeräte und Kugelsätze verwendet. "
    "Die Samstagsziehungen fanden beim Hessischen Rundfunk in Frankfurt statt. Die Mittwochsziehungen fanden "
    "beim ZDF in Mainz statt (anderes Ziehungsgerät, anderer Kugelsatz).\r\n"
    "Da für die Ziehungen also verschiedene Geräte und Kugeln verwendet wurden, war es sinnvoll die "
    "Lottostatistiken getrennt für Samstag und Mittwoch zu erstellen.\r\n"
    "Seit dem 06.07.2013 werden alle Ziehungen (Sa+Mi) in einem Studio des Saarländischen Rundfunks "
    "durchgeführt. "
    "Da die Ziehungen also jetzt mit nur einem Ziehungsgerät und gleichen Kugeln stattfinden, ist eine strikte "
    "Trennung der Statistiken für das Samstags- und Mittwochlotto eigentlich nicht mehr notwendig.\r\n"
    "Mit Auswahl des Optionsfeldes \"Sa + Mi zusammen\" können die wichtigsten Statistiken deshalb auch "
    "zusammen für das Samstags- und Mittwochslotto ausgewertet werden.";

// Creates a 1 px outline, optionally filled, as a child of eltern and returns it to the caller's
// member.
QFrame* umriss(QWidget* eltern, const char* name, QRect r, uint32_t linie,
               std::optional<uint32_t> fuellung = std::nullopt)
{
    // It is made transparent for mouse events, so clicks and hovers reach the widgets beneath it,
    // and childAt in mouseMoveEvent skips it, so moves over an outline count as free window area.
    auto* f = new QFrame(eltern);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(r);
    // The style sheet is built in two parts; each branch of the next line supplies the closing
    // brace.
    QString css = QStringLiteral("QFrame{border:1px solid %1;").arg(FarbeCss(linie));
    css += fuellung ? QStringLiteral("background-color:%1;}").arg(FarbeCss(*fuellung))
                    : QStringLiteral("background:transparent;}");
    f->setStyleSheet(css);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
}
}  // namespace

// Only builds the widgets; the number grid, the panel geometry and the centring wait for
// Form_Load.
frmLSTART::frmLSTART() : Form(QStringLiteral("frmLSTART"))
{
    aufbauen();
}

void frmLSTART::aufbauen()
{
    setWindowTitle(QStringLiteral("Lotto-Auswahlmenü"));
    setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The size must be fixed before picU is placed, because picU's position is computed from
    // height().
    setFixedSize(Tw(15495), Tw(6375));
    setMouseTracking(true);
    FarbeSetzen(this, {QPalette::Window}, FarbeDunkelgruen);

    // Both outlines are decoration only; Shape2 is filled dark green, Shape44 is left transparent.
    Shape44 = umriss(this, "Shape44", TwRect(240, 120, 15105, 5505), FarbeDunkelgelb);
    Shape2 = umriss(this, "Shape2", TwRect(360, 4140, 3105, 1410), FarbeDunkelgelb, FarbeDunkelgruen);

    // Bottom bar with the status line.
    picU = new QWidget(this);
    picU->setObjectName(QStringLiteral("picU"));
    // A bar 615 twips high across the full width at the bottom edge, holding the status label
    // Bezeichnung2.
    picU->setGeometry(0, height() - Tw(615), width(), Tw(615));
    picU->setAutoFillBackground(true);
    ShapeUnten = umriss(picU, "ShapeUnten", TwRect(60, 60, 15375, 390), FarbeDunkelgelb);
    Bezeichnung2 = new QLabel(picU);
    Bezeichnung2->setObjectName(QStringLiteral("Bezeichnung2"));
    Bezeichnung2->setGeometry(TwRect(120, 120, 15165, 270));
    Bezeichnung2->setAlignment(Qt::AlignCenter);
    Bezeichnung2->setStyleSheet(QStringLiteral("QLabel{background-color:%1;color:%2;border:1px solid %3;}")
                                    .arg(FarbeCss(FarbeCremegelb), FarbeCss(FarbeRot), FarbeCss(FarbeSchwarz)));

    // Number field.
    Rahmen1 = new QGroupBox(QStringLiteral("Tipp"), this);
    // Element 0 of the control array Rahmen1, named through ArrayName like the other arrays.
    Rahmen1->setObjectName(ArrayName("Rahmen1", 0));
    Rahmen1->setGeometry(TwRect(360, 240, 3075, 3255));
    Rahmen1->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 9.75, true));
    Rahmen1->setStyleSheet(QStringLiteral("QGroupBox{background-color:%1;border:1px solid %3;margin-top:0px;}"
                                          "QGroupBox::title{color:%2;subcontrol-origin:padding;left:4px;}")
                               .arg(FarbeCss(FarbeHellgelb), FarbeCss(FarbeRot), FarbeCss(FarbeSchwarz)));
    // Only element 1 of the number field is built here; Form_Load clones numbers 2 to 49 from it,
    // copying its alignment, frame shape and font.
    auto* feld1 = new QLabel(QStringLiteral("1"), Rahmen1);
    feld1->setObjectName(ArrayName("Bezeichnung1", 1));
    feld1->setGeometry(TwRect(100, 270, 345, 345));
    feld1->setAlignment(Qt::AlignCenter);
    feld1->setFrameShape(QFrame::Box);
    feld1->setFont(VBSchrift(QStringLiteral("Arial"), 11.25));
    HintergrundSetzen(feld1, FarbeWeiss);
    FarbeSetzen(feld1, {QPalette::WindowText}, FarbeSchwarz);
    Bezeichnung1[1] = feld1;

    // Title: a white copy over a red one.
    for (int i = 0; i < 2; ++i) {
        // Both labels start with the Saturday title; SpielartLaden replaces the text whenever a
        // series is loaded.
        auto* l = new QLabel(Q(Serientitel(Spielart::Samstag)), this);
        l->setObjectName(ArrayName("Bezeichnung3", i));
        l->setGeometry(TwRect(7290, 360, 4155, 495));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(VBSchrift(QStringLiteral("Times New Roman"), 21.75, true, true));
        l->setStyleSheet(
            QStringLiteral("QLabel{background:transparent;color:%1;}").arg(FarbeCss(i == 0 ? FarbeRot : FarbeWeiss)));
        // Index 0 is the red copy and index 1 the white one; Form_Load moves the white copy
        // slightly and raises it above the red.
        Bezeichnung3[static_cast<size_t>(i)] = l;
    }

    // Series options.
    struct Opt { QRadioButton* frmLSTART::*feld; const char* name; const char* text; int oben; uint32_t farbe; };
    // Each row gives the member, object name, caption, top edge in twips and text colour of one
    // series option.
    const Opt optionen[] = {
        {&frmLSTART::option1, "option1", "Samstagslotto", 4200, FarbeDunkelgelb},
        {&frmLSTART::Option2, "Option2", "Mittwochslotto ", 4550, FarbeDunkelgelb},
        {&frmLSTART::Option3, "Option3", "Mittwochslotto (B)", 4920, FarbeGrau},
        {&frmLSTART::Option4, "Option4", "Sa + Mi zusammen", 5220, FarbeDunkelgelb},
    };
    for (const auto& o : optionen) {
        auto* b = new QRadioButton(QString::fromUtf8(o.text), this);
        b->setObjectName(QLatin1String(o.name));
        b->setGeometry(TwRect(660, o.oben, 2300, 255));
        b->setStyleSheet(QStringLiteral("QRadioButton{background-color:%1;color:%2;}")
                             .arg(FarbeCss(FarbeDunkelgruen), FarbeCss(o.farbe)));
        // Mouse tracking plus the event filter let MouseMove reach eventFilter while no button is
        // pressed, which is what shows the hint.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        this->*o.feld = b;
    }
    // Checked before any toggled connection exists, so this first check loads no series.
    option1->setChecked(true);
    // toggled fires for the button being unchecked as well as the one being checked; the test on
    // an keeps only the newly checked one.
    connect(option1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) SerienOption_Click(Spielart::Samstag);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) SerienOption_Click(Spielart::MittwochA);
    });
    connect(Option3, &QRadioButton::toggled, this, [this](bool an) {
        if (an) SerienOption_Click(Spielart::MittwochB);
    });
    // The combined option loads nothing; it only shows the panel.
    connect(Option4, &QRadioButton::toggled, this, [this](bool an) { if (an) Option4_Click(); });

    // The panel of the combined evaluations; it covers the main area when shown.
    frameRollo = new QFrame(this);
    frameRollo->setObjectName(QStringLiteral("frameRollo"));
    frameRollo->setFrameShape(QFrame::NoFrame);
    HintergrundSetzen(frameRollo, FarbeSchwarz);
    // Stays hidden until Option4_Click; its geometry is set in Form_Load.
    frameRollo->hide();
    txtRollo = new QPlainTextEdit(frameRollo);
    txtRollo->setObjectName(QStringLiteral("txtRollo"));
    txtRollo->setGeometry(TwRect(180, 120, 10395, 675));
    txtRollo->setFrameShape(QFrame::NoFrame);
    // Both scrollbars are off, so the box shows only what fits its fixed size.
    txtRollo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRollo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtRollo->document()->setDocumentMargin(1);
    txtRollo->setFont(VBSchrift(QStringLiteral("Verdana"), 12));
    txtRollo->setStyleSheet(
        QStringLiteral("QPlainTextEdit{background-color:%1;color:%2;}").arg(FarbeCss(FarbeSchwarz), FarbeCss(FarbeOliv)));
    txtRollo->setPlainText(QStringLiteral("Mit diesen Programmfunktionen können die Ziehungen des Samstags- und "
                                          "Mittwochslotto zusammen ausgewertet werden.\n"));
    // An outline around imgRollo, 120 twips larger on each side.
    ShapeRollo = umriss(frameRollo, "ShapeRollo", TwRect(3660, 1200, 5595, 2295), FarbeOliv);
    imgRollo = new QLabel(frameRollo);
    imgRollo->setObjectName(QStringLiteral("imgRollo"));
    imgRollo->setGeometry(TwRect(3780, 1320, 5340, 2040));
    imgRollo->setAlignment(Qt::AlignCenter);
    imgRollo->setFont(VBSchrift(QStringLiteral("Times New Roman"), 20, true, true));
    imgRollo->setStyleSheet(QStringLiteral("QLabel{color:%1;background-color:qlineargradient(x1:0,y1:0,x2:0,y2:1,"
                                           "stop:0 %2,stop:1 %3);}")
                                .arg(FarbeCss(FarbeDunkelgelb), FarbeCss(FarbeDunkelgruen), FarbeCss(FarbeSchwarz)));
    imgRollo->setText(QStringLiteral("Samstag + Mittwoch"));

    // Buttons.
    for (const Knopf& k : knoepfe) {
        // Rows marked aufRollo belong to the combined panel and vanish with it.
        QWidget* eltern = k.aufRollo ? static_cast<QWidget*>(frameRollo) : this;
        auto* b = new QPushButton(k.text ? QString::fromUtf8(k.text) : QString::fromUtf8(SpendeDienst), eltern);
        b->setObjectName(QLatin1String(k.name));
        b->setGeometry(TwRect(k.links, k.oben, k.breite, k.hoehe));
        b->setMouseTracking(true);
        // Same hover wiring as the option buttons, so every button in the table can show its hint.
        b->installEventFilter(this);
        this->*k.feld = b;
        if (k.fenster) {
            const char* fenster = k.fenster;
            const R r = k.reihenfolge;
            // fenster points into the static table and r is a copy, so the lambda stays valid for
            // the button's whole life.
            connect(b, &QPushButton::clicked, this, [this, fenster, r] { FensterOeffnen(fenster, r); });
        }
    }
    // Three buttons get larger fonts than the window font set in the constructor.
    Befehl10->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 12, true));
    cmdZeitreiseZusammen->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 12, true));
    cmdSAuswertung->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 9.75, true));
    cmdInfo2->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    cmdInfo2->setToolTip(QStringLiteral("Info"));
    cmdU->setToolTip(QStringLiteral("Programm beenden"));
    // Buttons without a form in the table are wired to their own handlers here.
    connect(Befehl1, &QPushButton::clicked, this, &frmLSTART::Befehl1_Click);
    connect(Befehl13, &QPushButton::clicked, this, &frmLSTART::Befehl13_Click);
    connect(Befehl15, &QPushButton::clicked, this, &frmLSTART::Befehl15_Click);
    connect(Befehl16, &QPushButton::clicked, this, &frmLSTART::Befehl16_Click);
    connect(Command10, &QPushButton::clicked, this, &frmLSTART::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &frmLSTART::Command11_Click);
    connect(cmdInfo2, &QPushButton::clicked, this, &frmLSTART::cmdInfo2_Click);
    connect(cmdSpende, &QPushButton::clicked, this, &frmLSTART::cmdSpende_Click);
    connect(cmdU, &QPushButton::clicked, this, &frmLSTART::cmdU_Click);

    // The popup of the tip generators.
    mnuOption = new QMenu(QStringLiteral("Option"), this);
    mnuOption->setObjectName(QStringLiteral("mnuOption"));
    struct Eintrag { QAction* frmLSTART::*feld; const char* name; const char* text; const char* fenster; };
    const Eintrag eintraege[] = {
        {&frmLSTART::mnuStatistik, "mnuStatistik", "Tippreihen mit Statistikauswertung", "frmVorschlag"},
        {&frmLSTART::mnuSeparate, "mnuSeparate", "-", nullptr},
        {&frmLSTART::mnuDruck, "mnuDruck", "Tipps auf Formulare drucken (nur für Sachsenlotto)", "frmTippen"},
        {&frmLSTART::mnuSchein, "mnuSchein", "Zufallstipps als Tippschein", "GLOTTO"},
        {&frmLSTART::mnuAnimat, "mnuAnimat", "Zufallstipps als Animation", "frmKugel1"},
        {&frmLSTART::mnuComputer, "mnuComputer", "\"Computerlotto\"", "GLottoneu"},
    };
    for (const auto& e : eintraege) {
        // A row without a form becomes a separator; its action is still stored in mnuSeparate but
        // stays uncheckable and unconnected.
        QAction* a = e.fenster ? mnuOption->addAction(QString::fromUtf8(e.text)) : mnuOption->addSeparator();
        a->setObjectName(QLatin1String(e.name));
        this->*e.feld = a;
        if (!e.fenster) continue;
        a->setCheckable(true);
        const char* fenster = e.fenster;
        // The action pointer is captured so PopupEintrag can undo or keep its check.
        connect(a, &QAction::triggered, this, [this, a, fenster] { PopupEintrag(a, fenster); });
    }
    // The first entry starts checked; PopupEintrag keeps at most one entry checked.
    mnuStatistik->setChecked(true);
}

void frmLSTART::Form_Load()
{
    // The panel's place; it stays hidden until "Sa + Mi zusammen" is chosen.
    frameRollo->setGeometry(TwRect(3540, 240, 11655, 5300));
    Zentrieren();

    // The number field: 7 rows of 7, built from element 1.
    QLabel* eins = Bezeichnung1[1];
    // These values must match element 1's geometry in aufbauen, or the clones would not line up
    // with it. The column step is 345 + 71 = 416 twips and the row step is 345 + 75 = 420 twips.
    const int links = 100, oben = 270, breite = 345, hoehe = 345;
    const int spalte = breite + 71, zeile = hoehe + 75;
    // Number 2 starts right of number 1: x = 100 + 345 + 71 = 516. Numbers 3 to 7 follow at 932,
    // 1348, 1764, 2180 and 2596.
    int x = links + breite + 71, y = oben;
    for (int n = 2; n <= 49; ++n) {
        auto* l = new QLabel(QString::number(n), Rahmen1);
        l->setObjectName(ArrayName("Bezeichnung1", n));
        l->setGeometry(TwRect(x, y, breite, hoehe));
        l->setAlignment(eins->alignment());
        l->setFrameShape(eins->frameShape());
        l->setFont(eins->font());
        HintergrundSetzen(l, FarbeWeiss);
        FarbeSetzen(l, {QPalette::WindowText}, FarbeSchwarz);
        l->setVisible(true);
        Bezeichnung1[static_cast<size_t>(n)] = l;
        x += spalte;
        // After every seventh number the row wraps: after 7, number 8 sits at (100, 690). The last
        // row, 43 to 49, lies at y = 2790 and ends at 3135, inside Rahmen1's height of 3255.
        if (n % 7 == 0) {
            y += zeile;
            x = links;
        }
    }
    // false because the new labels carry no marks yet.
    TippMarkieren(false);

    // The white copy is offset 25 twips right and 20 twips down and raised, so the red copy shows
    // beside it.
    Bezeichnung3[1]->move(Bezeichnung3[0]->x() + Tw(25), Bezeichnung3[0]->y() + Tw(20));
    Bezeichnung3[1]->raise();
    // picU was set to fill its background in aufbauen, so this colour paints the whole bar.
    FarbeSetzen(picU, {QPalette::Window}, 0x001600);  // RGB(0, 22, 0)
}

void frmLSTART::Form_Unload(int&)
{
    // Every other window goes too; their requests to show the menu are ignored now.
    schliesst_ = true;
    // Each pass first copies the window list into QPointers: unloading one window may delete
    // others, and the copy keeps the loop off a changing list while deleted windows turn null and
    // are skipped. The second pass unloads any window still loaded after the first.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        std::vector<QPointer<Form>> fenster;
        for (Form* f : Forms::AllLoaded())
            if (f != this) fenster.emplace_back(f);
        for (auto& f : fenster)
            if (f && !f->IsUnloading()) f->Unload();
    }
    // Quits once the other windows have been unloaded.
    QApplication::quit();
}

// ---- opening windows

void frmLSTART::FensterOeffnen(const char* fenster, Reihenfolge reihenfolge)
{
    // A window that is not part of this build: the button does nothing.
    if (!Forms::Known(fenster)) return;
    SoundSpielen(1);
    // The three orders differ only in when the menu hides relative to showing the target.
    switch (reihenfolge) {
    case Reihenfolge::ZeigenDannVerbergen:
        // The menu hides only after the target has been shown; if Show fails, the menu stays
        // visible.
        if (Forms::Show(fenster)) Hide();
        break;
    case Reihenfolge::VerbergenDannZeigen:
        // The menu hides first; the next line brings it back when the target does not come up.
        Hide();
        // A window that unloads itself while loading leaves nothing to come back from.
        if (!Forms::Show(fenster) && !schliesst_) Show();
        break;
    case Reihenfolge::UnsichtbarDannZeigenDannVerbergen:
        // The menu is made invisible before the target loads, then either hidden for good or shown
        // again, depending on whether Show succeeded.
        setVisible(false);
        if (Forms::Show(fenster)) Hide();
        else if (!schliesst_) Show();
        break;
    }
}

void frmLSTART::Exportieren(const char* fenster)
{
    if (!Forms::Known(fenster)) return;
    SoundSpielen(1);
    // The export window is loaded for the run and never shown; a failing export
    // reports through its own messages, the menu shows none.
    try {
        // Any exception from the export is caught here, so the click handler always returns
        // normally.
        if (Form* f = Forms::Get(fenster)) f->Ausfuehren();
    } catch (...) {
    }
}

void frmLSTART::PopupEintrag(QAction* eintrag, const char* fenster)
{
    // The click has already toggled the entry's check, so an unknown form has it flipped back.
    if (!Forms::Known(fenster)) {
        eintrag->setChecked(!eintrag->isChecked());  // undo the toggle of the click
        return;
    }
    // The five checkable entries behave like a radio group: only the chosen one stays checked. The
    // separator is not in this list.
    for (QAction* a : {mnuStatistik, mnuDruck, mnuSchein, mnuAnimat, mnuComputer}) a->setChecked(a == eintrag);
    SoundSpielen(1);
    // As with ZeigenDannVerbergen, the menu hides only when the window was shown.
    if (Forms::Show(fenster)) Hide();
}

void frmLSTART::Befehl1_Click()
{
    // popup does not block; the chosen entry reaches PopupEintrag through its triggered
    // connection.
    mnuOption->popup(QCursor::pos());
}

void frmLSTART::Befehl16_Click()
{
    SoundSpielen(1);
    // The info window opens on top, and the menu stays visible.
    Forms::Show("frmLOINF");
}

void frmLSTART::Command10_Click()
{
    Exportieren("frmExcel");
}

void frmLSTART::Command11_Click()
{
    Exportieren("formConvertToPDF");
}

void frmLSTART::Befehl15_Click()
{
    // The help file next to the program, opened with its associated program; when
    // it is missing nothing happens.
    const std::string pfad = DateiFinden(ProgrammOrdner(), "lotto-hilfe.chm");
    // The result of DateiFinden is empty when the file is not found, and then nothing is opened.
    if (!pfad.empty()) ShellOeffnen(Q(pfad));
}

void frmLSTART::cmdInfo2_Click()
{
    // Shows the information text with no caption of its own, owned by the menu.
    MsgBox(QString::fromUtf8(InfoText), vbInformation, QString(), this);
}

void frmLSTART::cmdSpende_Click()
{
    // Opens the address with the shell only when it has text.
    if (*SpendeAdresse) ShellOeffnen(QString::fromUtf8(SpendeAdresse));
}

void frmLSTART::Befehl13_Click()
{
    // Both exit buttons take the same path.
    Unload();
}

void frmLSTART::cmdU_Click()
{
    Unload();
}

// ---- series

void frmLSTART::SerieWaehlen(Spielart serie)
{
    // Any series other than the two Wednesday series selects option1.
    QRadioButton* o = serie == Spielart::MittwochA ? Option2 : serie == Spielart::MittwochB ? Option3 : option1;
    // An option that is already checked emits no toggled, so the handler is called directly. A
    // series that is not a Wednesday series is loaded as Samstag.
    if (o->isChecked()) SerienOption_Click(IstMittwoch(serie) ? serie : Spielart::Samstag);
    else o->setChecked(true);  // runs the click handler through toggled
}

void frmLSTART::ZusammenWaehlen()
{
    // Same pattern as SerieWaehlen: call directly when already checked, otherwise let toggled do
    // it.
    if (Option4->isChecked()) Option4_Click();
    else Option4->setChecked(true);  // runs the click handler through toggled
}

std::optional<Spielart> frmLSTART::GewaehlteSerie() const
{
    // The checks run in this order, and Samstag is returned whenever none of the others is
    // checked, including when option1 is. The combined option yields nullopt.
    if (Option2->isChecked()) return Spielart::MittwochA;
    if (Option3->isChecked()) return Spielart::MittwochB;
    if (Option4->isChecked()) return std::nullopt;
    return Spielart::Samstag;
}

void frmLSTART::SerienOption_Click(Spielart serie)
{
    // Undoes Option4_Click: hides the panel and shows Befehl10 again.
    frameRollo->hide();
    Befehl10->setVisible(true);
    // For MittwochB, manual update, the tip popup and tip evaluation are disabled; every other
    // series enables them again.
    const bool erlaubt = serie != Spielart::MittwochB;
    Befehl3->setEnabled(erlaubt);
    Befehl1->setEnabled(erlaubt);
    Befehl18->setEnabled(erlaubt);
    SpielartLaden(serie);
}

void frmLSTART::Option4_Click()
{
    frameRollo->show();
    frameRollo->raise();
    // Befehl10 is hidden because the panel brings its own time-travel button.
    Befehl10->setVisible(false);
    Zentrieren();
}

void frmLSTART::SpielartLaden(Spielart serie)
{
    // The title shows the loading heading while the series loads, and the general title is
    // restored afterwards.
    setWindowTitle(Q(Ladeueberschrift(serie)));
    for (QLabel* l : Bezeichnung3) l->setText(Q(Serientitel(serie)));
    // The hourglass covers only SerieLaden, ended explicitly before the title changes back.
    Sanduhr sanduhr;
    SerieLaden(serie);
    sanduhr.Ende();
    setWindowTitle(QStringLiteral("Lotto-Auswahlmenü"));
    std::string zeile;
    // With no draws loaded the status line keeps its previous text.
    if (LOTTO1.AnzahlZiehungen < 1) return;
    // Statuszeile fills zeile and reports success; only then is the label replaced.
    if (Statuszeile(LOTTO1, Dateibezeichnung(serie), zeile)) Bezeichnung2->setText(Q(zeile));
}

void frmLSTART::StatuszeileErneuern()
{
    // Resets the title on every call, even for the combined option.
    setWindowTitle(QStringLiteral("Lotto-Auswahlmenü"));
    const std::optional<Spielart> serie = GewaehlteSerie();
    // The combined option has no single series, so the status line is left unchanged.
    if (!serie) return;
    std::string zeile;
    if (Statuszeile(LOTTO1, Dateibezeichnung(*serie), zeile)) Bezeichnung2->setText(Q(zeile));
}

// ---- hints, number field, painting

void frmLSTART::Hinweis(QObject* steuerelement)
{
    const QString name = steuerelement->objectName();
    // Hovering over the exit button also draws a new random tip; the search for its hint below
    // still runs.
    if (name == QLatin1String("Befehl13")) NeuerZufallstipp();
    // Option3, Option4 and the donation button have fixed texts and skip the table.
    if (name == QLatin1String("Option3")) {
        Bezeichnung2->setText(QStringLiteral("Statistik für Mittwochslotto-Ziehung B (wurde bis 29.11.2000 ausgespielt !)."));
        return;
    }
    if (name == QLatin1String("Option4")) {
        Bezeichnung2->setText(QStringLiteral("Bei Auswahl dieser Option können die Samstags- und Mittwochsziehungen für "
                                             "die wichtigsten Statistiken zusammen auswertet werden."));
        return;
    }
    if (name == QLatin1String("cmdSpende")) {
        Bezeichnung2->setText(QString::fromUtf8(SpendeHinweis));
        return;
    }
    for (const Knopf& k : knoepfe) {
        // Rows with no hint are skipped, so hovering over those buttons leaves the status line as
        // it was.
        if (!k.hinweis || name != QLatin1String(k.name)) continue;
        QString text = QString::fromUtf8(k.hinweis);
        // These two name the year of the series' first draw.
        if (name == QLatin1String("Befehl2") || name == QLatin1String("Befehl11"))
            text += Q(StartjahrText(LOTTO1.Spielart)) + QLatin1Char('.');
        Bezeichnung2->setText(text);
        return;
    }
}

void frmLSTART::NeuerZufallstipp()
{
    // Clears the previous marks before drawing, unlike the first call in Form_Load.
    TippMarkieren(true);
}

void frmLSTART::TippMarkieren(bool vorherLoeschen)
{
    // Unmarks all 49 labels first, so only the new tip stays marked.
    if (vorherLoeschen)
        for (int n = 1; n <= 49; ++n) TippfeldMarkierung(Bezeichnung1[static_cast<size_t>(n)], false);
    // Each number from Zufallstipp indexes Bezeichnung1 directly, so it must lie in 1..49.
    for (int32_t z : Zufallstipp(zufall_)) TippfeldMarkierung(Bezeichnung1[static_cast<size_t>(z)], true);
}

bool frmLSTART::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Every filtered child reports its hint on mouse move; the event is then passed on unchanged.
    if (ereignis->type() == QEvent::MouseMove) Hinweis(objekt);
    return Form::eventFilter(objekt, ereignis);
}

void frmLSTART::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Only the free part of the window rewrites the status line.
    if (!childAt(ereignis->position().toPoint())) StatuszeileErneuern();
    Form::mouseMoveEvent(ereignis);
}

void frmLSTART::paintEvent(QPaintEvent*)
{
    // A vertical gradient from bright green at the top to black at the bottom,
    // 256 bands over the client area.
    QPainter p(this);
    // Painted in pixels of the current client size on every paint.
    const int h = height(), w = width();
    for (int i = 0; i < 256; ++i) {
        // Band edges come from integer division, so bands differ by at most a row. For a height of
        // 400, band 1 spans rows 1 to 2 in green 254; for heights under 256 some bands are empty.
        const int y0 = i * h / 256, y1 = (i + 1) * h / 256;
        p.fillRect(0, y0, w, y1 - y0, QColor(0, 255 - i, 0));
    }
}

TESSARIL_FORM(frmLSTART, "frmLSTART");

// Returns the loaded menu window, found by its form name, as a typed pointer.
frmLSTART* Menue()
{
    return Forms::Find<frmLSTART>("frmLSTART");
}
