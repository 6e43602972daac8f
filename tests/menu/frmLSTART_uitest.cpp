// The main menu driven offscreen: buttons, hints, series, popup, round trip, closing.
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "Fenstertest.h"
#include "menu/frmLOINF.h"
#include "menu/frmLSTART.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "widgets/Tippfeld.h"

namespace {

// Delivers the pending deferred deletions, so windows that were closed or unloaded are really gone
// before a test checks FormGeladen or AllLoaded.
void aufraeumen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends a plain mouse move with no buttons at pos (widget coordinates) straight to w. The menu
// updates its status line on such moves, and sendEvent runs the handlers before it returns.
void mausBewegen(QWidget* w, QPoint pos = QPoint(2, 2))
{
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A function window in place of a real one: notes whether the menu was visible while
// it loaded, returns to the menu when it closes, counts export runs.
class Testfenster : public Form {
public:
    explicit Testfenster(const QString& name) : Form(name) {}
    // Counts loads and records whether the menu was still shown while this window loaded, so a
    // test can tell if the menu was hidden before or after the load.
    void Form_Load() override
    {
        geladen++;
        menueSichtbarBeimLaden = Menue() && Menue()->isVisible();
    }
    // Closing brings the menu back, as the tests expect of real function windows.
    void Form_Unload(int&) override { MenueZeigen(); }
    void Ausfuehren() override { ausgefuehrt++; }
    // These counters are shared by every test window; SetUp and the tests reset them.
    static inline int geladen = 0;
    static inline int ausgefuehrt = 0;
    static inline bool menueSichtbarBeimLaden = false;
};

// Puts a test window under a window's name for the lifetime of the object.
class Ersatz {
public:
    // Keeps the old factory, unloads any instance already loaded under the name, then registers a
    // factory that builds a Testfenster.
    explicit Ersatz(const std::string& name) : name_(name), alt_(Forms::Fabrik(name))
    {
        Forms::Unload(name);
        Forms::Register(name, [name] { return static_cast<Form*>(new Testfenster(QString::fromStdString(name))); });
    }
    ~Ersatz()
    {
        // The destructor unloads and flushes deletions before it restores the old factory, so no
        // test window stays loaded under the real name. If no factory existed before, the name is
        // unregistered.
        Forms::Unload(name_);
        aufraeumen();
        if (alt_) Forms::Register(name_, alt_);
        else Forms::Unregister(name_);
    }

private:
    std::string name_;
    Forms::Factory alt_;
};

// The program as Main starts it, in a temporary program folder with the shipped
// Saturday history.
class Menuetest : public ::testing::Test {
protected:
    // Gives each test the shipped Saturday file, zeroed counters, loaded draws and a shown menu.
    // If the ASSERT fails, the test body does not run.
    void SetUp() override
    {
        u.echteSamstagsdatei();
        Testfenster::geladen = 0;
        Testfenster::ausgefuehrt = 0;
        ZiehungenLaden();
        m = Forms::Get<frmLSTART>("frmLSTART");
        ASSERT_NE(m, nullptr);
        m->Show();
    }
    void TearDown() override
    {
        // Menue() is null when a test already closed the menu, as the closing tests do.
        if (Menue()) Menue()->Unload();
        aufraeumen();
    }
    QString status() const { return m->Bezeichnung2->text(); }
    QPushButton* knopf(const char* name) const { return m->findChild<QPushButton*>(QLatin1String(name)); }

    // u is declared before the reference members so it exists when they bind to its lists; members
    // are initialised in declaration order.
    Fensterumgebung u;
    // The names these tests were written with.
    std::vector<MsgBoxAnfrage>& boxen = u.msgBoxen;
    std::vector<int32_t>& klaenge = u.sounds;
    QStringList& geoeffnet = u.geoeffnet;
    frmLSTART* m = nullptr;
};

// The status line for the last draw in the shipped Saturday file.
const char* const SamstagStatus =
    "*** Letzte eingetragene Ziehung in Gewinnzahl-Datei (SALOTTO.DAT; Samstagslotto) ->  2026/29 vom Sa, 18.07.2026 ***";

struct KnopfText {
    const char* name;
    const char* text;
    const char* hinweis;
};
// One row per button: object name, caption with & mnemonics, and the hint shown on a mouse move. A
// null hint means a move over the button leaves the status line as it was.
const KnopfText knopfTexte[] = {
    {"Befehl2", "H&äufigkeitsverteilung", "Berechnet die Häufigkeit der Gewinnzahlen seit 1. Ziehung "},
    {"Befehl22", "&Häufigkeit pro SW", "Häufigkeit der Gewinnzahlen für ausgewählte Spielwochen."},
    {"Befehl9", "Häufigkeit pro &Jahr u. SW", "Berechnet die Häufigkeit der Gewinnzahlen pro Jahr und pro Spielwoche."},
    {"Befehl4", "Wann &zuletzt gezogen?", "Wann wurden die einzelnen Gewinnzahlen zuletzt gezogen ?"},
    {"Befehl8", "Ausb&leibestatistik", "Ausbleibestatistik, wieviele Wochen wurden die Gewinnzahlen nicht gezogen ?"},
    {"cmdFolge", "Wann in Folge gezogen?", "Wie oft wurden die Gewinnzahlen maximal in Folge gezogen?"},
    {"Befehl10", "Lotto Zeit&reise", "Durchsucht die Historischen-Gewinnzahlen nach bestimmten Zahlenkombinationen."},
    {"Befehl14", "&Positionszahlen", "Positionszahlenrechner, Positionszahlenfilter. Die gezogenen Kombinationen und ihre Positionszahlen (Ordnungszahlen in einer lexikographischen Auflistung)."},
    {"Befehl3", "&Aktualisieren (manuell)", "Die Gewinnzahl-Dateien (SALOTTO.DAT und MALOTTO.DAT) manuell aktualisieren."},
    {"Befehl17", "&Check", "Überprüft Gewinnzahldatei xxLotto.dat."},
    {"Command5", "Aktualisieren (&online)", "Die Gewinnzahl-Dateien (SALOTTO.DAT und MALOTTO.DAT) online aktualisieren. Eine Verbindung muss aktiv sein."},
    {"Befehl11", "&Vergleich", "Vergleicht gespeicherte Spielscheine mit allen Ziehungen seit "},
    {"Befehl18", "Tipps auswerten/&speich.", "Tipschein-Auswertung. Vergleicht Tip's mit der letzten (aktuellen) Ziehung. Speichert Tip's."},
    {"Command9", "Spielscheine bedrucken", "Für Spielscheinformulare des \"Sachsenlotto\" oder ähnliche Formulare."},
    {"Befehl5", "Septiden Zehnergruppen", "Anzahl der Gewinnzahlen in den Septiden und den Zehnergruppen. Anzahl gerader und ungerader Gewinnzahlen."},
    {"Befehl20", "Sum&me", "Ermittelt die Summe der Gewinnzahlen pro Ziehung."},
    {"Command7", "Zeilen/Spalten Filter 1", "Sucht Ziehungen, bei denen sich alle Gewinnzahlen in ausgewählten Zeilen, Spalten oder gewünschten Bereichen des 7 * 7 Tippscheinfeldes befinden."},
    {"cmdZeileSpalt2", "Zeilen/Spalten Filter 2", nullptr},
    {"cmdEndziffer", "Endziffer Filter", "Sucht Ziehungen mit einer bestimmten Endzifferkonstellation."},
    {"cmdDec", "Dekaden Filter", "Sucht Ziehungen mit einer gewünschten Anzahl von gezogenen Gewinnzahlen innerhalb einer Dekade."},
    {"Befehl7", "&Wiederholungen ", "Sucht Zweier-, Dreier-, Vierer-, Fünfer- und Sechserwiederholungen."},
    {"cmdTeilkombi", "Ziehungen zerlegen", "Zerlegt Ziehungen in die enthaltenne Zweier-, Dreier-, Vierer- und Fünferkombinationen. Zählt die Kombinationen und listet diese auf."},
    {"Befehl21", "Wie&derholungen (b)", "Sucht Zweier-, Dreier-, Vierer-, Fünfer- und Sechserwiederholungen (brute force)."},
    {"Befehl6", "Zahlen&nachbarn", "Sucht nach Zahlennachbarn (z.B. 17,18,19,20) ."},
    {"Command2", "Teilsysteme/Vollsysteme", "Gewinnauswertung für Systemscheine der staatlichen Teilsysteme (früher VEW) und Vollsysteme."},
    {"Command12", "Garantiesysteme", "Erstellt 3aus, 4aus4, und 5aus5 Garantiesysteme. Gewinnauswertung für diese Systeme."},
    {"Command13", "&Gewinntabellen", "Erstellt Gewinntabellen (Garantietabellen) für Lottosysteme."},
    {"cmdAScii", "Kombinationen -> Datei", "Generiert alle möglichen Kombinationen 6aus49, 5aus49, 4aus49, 3aus49 und 2aus49 und speichert diese in ASCII-Textdateien."},
    {"Command1", "Html- Kompakt", "Erzeugt eine Lotto-Kompaktstatistik (Häufigkeit, Rückstand, Nachbarn...) als HTML-Seite."},
    {"Command6", "Html Tippformat", "Die \"Historischen - Gewinnzahlen\" im 7*7 Tippfeldformat als verlinkte HTML-Dateien."},
    {"Command8", " Html - Häufigkeit", "Häufigkeit der gezogenen Gewinnzahlen pro Spieljahr als Html-Datei."},
    {"Command10", "Excel", "Die \"Historischen - Gewinnzahlen\"  als Exceldatei."},
    {"Command11", "PDF", "Die \"Historischen - Gewinnzahlen\"  als PDF-File."},
    {"Befehl16", "&Info", nullptr},
    {"Befehl1", "&Tippreihen erstellen", "Erstellt Tipvorschläge unter Einbeziehung der Ziehungsstatistiken oder Zufallstips."},
    {"Befehl15", "Hil&fe", nullptr},
    {"cmdInfo2", "I", nullptr},
    {"Befehl13", "&Beenden", "Beendet das Programm."},
    {"cmdZeitreiseZusammen", "Lotto Zeitreise", "Durchsucht die Historischen-Gewinnzahlen nach bestimmten Zahlenkombinationen (für das Samstags- und Mittwochslotto zusammen)."},
    {"cmdSAuswertung", "Gewinnermittlung für  Systeme", "Vergleicht die Tippreihen eines Lottosystems mit den gezogenen Lottozahlen (Gewinnermittlung). Das System muss als ASCII-Textdatei vorliegen."},
    {"cmdHZusammen", "Häufigkeit ", "Häufigkeit der Gewinnzahlen. Die Samstags- und Mittwochsziehungen zusammen ausgewertet."},
    {"cmdHproJahrall", "Häufigkeit pro Jahr", "Häufigkeit der Gewinnzahlen pro Spieljahr. Die Samstags- und Mittwochsziehungen zusammen ausgewertet."},
    {"cmdHSW_zusammen", "Häufigkeit pro Spielwoche", "Häufigkeit der Gewinnzahlen zu den einzelnen Spielwochen. Die Samstags- und Mittwochsziehungen zusammen ausgewertet."},
    {"Command14", "Häufigkeit der Superzahl", "Ermittelt die Häufigkeit der gezogenen Superzahl für Samstags- und Mittwochslotto zusammen. Wann wurden die Superzahlen zuletzt gezogen?"},
    {"cmdH_SZ_Jahr_all", "Häufigkeit SZ pro Jahr", "Häufigkeit der Superzahlen pro Spieljahr. Die Samstags- und Mittwochsziehungen zusammen ausgewertet."},
    {"cmdHSZproWocheZusammen", "Häufigkeit SZ  pro SW", "Häufigkeit der Superzahlen an den einzelnen Spielwochen. Die Samstags- und Mittwochsziehungen zusammen ausgewertet."},
    {"cmdZuletztZusammen", "Wann zuletzt gezogen?", "Wann wurden die Gewinnzahlen zuletzt gezogen. Die Samstags- und Mittwochsziehungen zusammen ausgewertet."},
    {"cmdBank", "Wie oft zusammen?", "Wie oft wurden bestimmte Gewinnzahlen (z.B. Bankzahlen) zusammen mit anderen  gezogen?"},
    {"cmdFolgeziehung", "Wied. in Folgeziehung", "Suche nach Wiederholungen von Gewinnzahlen in der Folgeziehung."},
    {"cmdPrim", "Primzahlen pro Ziehung", "Wieviele Primzahlen enthalten die einzelnen Ziehungen?"},
    {"cmdZusammenZeileSpalte", "Zeilen/Spalten Filter", "Sucht Ziehungen, bei denen sich alle Gewinnzahlen in ausgewählten Zeilen, Spalten oder gewünschten Bereichen des 7 * 7 Tippscheinfeldes befinden."},
    {"Command4", "Tief : Hoch", "Verhältnis der Gewinnzahlen Tief (1-24) : Hoch (25-49)"},
    {"cmdGU", "Gerade : Ungerade", "Sucht Ziehungen mit einem bestimmten Verhältnis gerade zu ungeraden Gewinnzahlen."},
    {"Command3", "Randzahlen", "Sucht Ziehungen, bei denen sich alle Gewinnzahlen am Rand des Tippscheinfeldes befinden."},
    {"cmd49", "Zahlen in 49-er Linie", "Die gezogenen Gewinnzahlen der letzten Wochen übersichtlich in einer 49-spaltigen Tabelle dargestellt. Die Samstags- und Mittwochsziehungen zusammen ausgewertet."},
    {"cmd456Zusammen", "Wiederholungen", "Sucht Zweier-, Dreier-, Vierer-, Fünfer- und Sechserwiederholungen für Sa + Mi + Mi(B) zusammen."},
    {"cmdAlleKombis", "Alle Kombinationen", "Generiert alle 13.983.816 möglichen Lottokombinationen des Lotto 6 aus 49. Vergleicht jede Kombination mit jeder bisherigen Ziehung (Sa und Mi). Ermittelt die Treffer und listet sie auf."},
    {"cmdTreffer", "Die meisten Treffer", "Suche nach Kombinationen, die in der Lottogeschichte die meisten oder wenigsten Treffer erbracht hätten (zusammen für Sa und Mi)"},
    {"Command15", "Wiederholungen (B)", "Sucht Zweier-, Dreier-, Vierer-, Fünfer- und Sechserwiederholungen für Sa + Mi + Mi(B) zusammen (brute force)."},
    {"cmdGroupZusammen", "Zahlennachbarn", "Sucht nach Zahlennachbarn (z.B. 17,18,19,20) für Sa + Mi + Mi(B) zusammen."},
    {"cmdU", "exit ", nullptr},
};

}  // namespace

TEST_F(Menuetest, StartZustand)
{
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Lotto-Auswahlmenü"));
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(m->option1->isChecked());
    EXPECT_EQ(m->GewaehlteSerie(), Spielart::Samstag);
    EXPECT_FALSE(m->frameRollo->isVisible());
    EXPECT_TRUE(status().isEmpty());
    for (QLabel* l : m->Bezeichnung3) EXPECT_EQ(l->text(), QStringLiteral("Samstagslotto 6 aus 49"));
    // Every caption label shows the series title, and the second sits one pixel right and one
    // pixel down from the first.
    EXPECT_EQ(m->Bezeichnung3[1]->pos() - m->Bezeichnung3[0]->pos(), QPoint(1, 1));

    // 49 numbers in 7 rows of 7, six of them marked.
    int markiert = 0;
    for (int n = 1; n <= 49; ++n) {
        auto* l = m->findChild<QLabel*>(QStringLiteral("Bezeichnung1(%1)").arg(n));
        ASSERT_NE(l, nullptr) << n;
        EXPECT_EQ(l->text(), QString::number(n));
        // Twips: 100 + 416 per column, 270 + 420 per row.
        EXPECT_EQ(l->geometry(), QRect((100 + (n - 1) % 7 * 416) / 15, (270 + (n - 1) / 7 * 420) / 15, 23, 23)) << n;
        if (TippfeldIstMarkiert(l)) {
            ++markiert;
            // A marked number is drawn in pure red.
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        }
    }
    EXPECT_EQ(markiert, 6);

    // The gradient: bright green at the top of the free area, darker below.
    const QImage bild = m->grab().toImage();
    // Checked on a grab of the window: column 2 is pure green in the top row, and at y = 300 it
    // has no red and less than 120 green.
    EXPECT_EQ(bild.pixelColor(2, 0), QColor(0, 255, 0));
    EXPECT_LT(bild.pixelColor(2, 300).green(), 120);
    EXPECT_EQ(bild.pixelColor(2, 300).red(), 0);
}

TEST_F(Menuetest, KnoepfeMitTextUndHinweis)
{
    for (const auto& k : knopfTexte) {
        QPushButton* b = knopf(k.name);
        ASSERT_NE(b, nullptr) << k.name;
        EXPECT_EQ(b->text(), QString::fromUtf8(k.text)) << k.name;
        // The status line is reset before each move, so a button without a hint shows "vorher"
        // afterwards.
        m->Bezeichnung2->setText(QStringLiteral("vorher"));
        mausBewegen(b);
        QString erwartet = k.hinweis ? QString::fromUtf8(k.hinweis) : QStringLiteral("vorher");
        // These two hints end with the first year of the loaded series; the shipped Saturday file
        // starts in 1955.
        if (QLatin1String(k.name) == QLatin1String("Befehl2") || QLatin1String(k.name) == QLatin1String("Befehl11"))
            erwartet += QStringLiteral("1955.");
        EXPECT_EQ(status(), erwartet) << k.name;
    }
    EXPECT_EQ(m->cmdU->toolTip(), QStringLiteral("Programm beenden"));
    EXPECT_EQ(m->cmdInfo2->toolTip(), QStringLiteral("Info"));
    mausBewegen(m->cmdSpende);
    // Only a fragment of the donation hint is checked.
    EXPECT_TRUE(status().contains(QStringLiteral("Du"))) << status().toStdString();

    mausBewegen(m->Option3);
    EXPECT_EQ(status(), QStringLiteral("Statistik für Mittwochslotto-Ziehung B (wurde bis 29.11.2000 ausgespielt !)."));
    mausBewegen(m->Option4);
    EXPECT_EQ(status(), QStringLiteral("Bei Auswahl dieser Option können die Samstags- und Mittwochsziehungen für die "
                                       "wichtigsten Statistiken zusammen auswertet werden."));
    EXPECT_EQ(m->option1->text(), QStringLiteral("Samstagslotto"));
    EXPECT_EQ(m->Option2->text(), QStringLiteral("Mittwochslotto "));
    EXPECT_EQ(m->Option3->text(), QStringLiteral("Mittwochslotto (B)"));
    EXPECT_EQ(m->Option4->text(), QStringLiteral("Sa + Mi zusammen"));
}

TEST_F(Menuetest, StatuszeileNachMausbewegungUndBeendenHinweis)
{
    // A move over the form itself writes the status line for the last draw.
    mausBewegen(m);
    EXPECT_EQ(status(), QString::fromUtf8(SamstagStatus));

    // Over "&Beenden": a new tip of six distinct numbers and the hint.
    std::set<int> vorher;
    for (int runde = 0; runde < 5; ++runde) {
        // Each move over Befehl13 draws a new tip into the grid and shows the hint; every round
        // must leave exactly six numbers marked.
        mausBewegen(m->Befehl13);
        EXPECT_EQ(status(), QStringLiteral("Beendet das Programm."));
        int markiert = 0;
        for (int n = 1; n <= 49; ++n)
            if (TippfeldIstMarkiert(m->Bezeichnung1[static_cast<size_t>(n)])) ++markiert;
        EXPECT_EQ(markiert, 6);
    }
    mausBewegen(m);
    EXPECT_EQ(status(), QString::fromUtf8(SamstagStatus));
}

TEST_F(Menuetest, SerienWechseln)
{
    // Two Mittwoch A draws and three Mittwoch B draws, so the draw count shows which file was
    // loaded.
    u.schreiben("MALOTTO.DAT", "1986,23,04,10,17,28,40,45,13,0\r\n1986,24,01,02,03,04,05,06,07,0\r\n");
    u.schreiben("MBLOTTO.DAT", "1986,23,05,11,18,29,41,46,14,0\r\n1986,24,02,03,04,05,06,07,08,0\r\n"
                               "1986,25,03,04,05,06,07,08,09,0\r\n");
    m->SerieWaehlen(Spielart::MittwochA);
    EXPECT_TRUE(m->Option2->isChecked());
    EXPECT_EQ(LOTTO1.Spielart, Spielart::MittwochA);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 2);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Lotto-Auswahlmenü"));
    for (QLabel* l : m->Bezeichnung3) EXPECT_EQ(l->text(), QStringLiteral("Mittwochslotto 6 aus 49 "));
    // Selecting a series writes its status line at once, with the date of the last draw, Datum[2].
    EXPECT_EQ(status(), QStringLiteral("*** Letzte eingetragene Ziehung in Gewinnzahl-Datei (MALOTTO.DAT; Mittwochslotto A) "
                                       "->  1986/24 vom ") + QString::fromStdString(LOTTO1.Datum[2]) + QStringLiteral(" ***"));
    mausBewegen(m->Befehl2);
    EXPECT_TRUE(status().endsWith(QStringLiteral("seit 1. Ziehung 1986.")));
    mausBewegen(m->Befehl11);
    EXPECT_TRUE(status().endsWith(QStringLiteral("Ziehungen seit 1986.")));

    m->SerieWaehlen(Spielart::MittwochB);
    EXPECT_EQ(LOTTO1.Spielart, Spielart::MittwochB);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
    EXPECT_TRUE(status().contains(QStringLiteral("(MBLOTTO.DAT; Mittwochslotto B) ->  1986/25 vom ")));
    // Under Mittwoch B these three buttons are disabled; going back to Samstag enables them again.
    for (QPushButton* b : {m->Befehl3, m->Befehl1, m->Befehl18}) EXPECT_FALSE(b->isEnabled());

    // Selecting the selected series from code reloads it.
    u.schreiben("MBLOTTO.DAT", "1986,23,05,11,18,29,41,46,14,0\r\n");
    m->SerieWaehlen(Spielart::MittwochB);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 1);

    m->SerieWaehlen(Spielart::Samstag);
    EXPECT_EQ(LOTTO1.Spielart, Spielart::Samstag);
    // The shipped Saturday file holds 3693 draws.
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3693);
    EXPECT_EQ(status(), QString::fromUtf8(SamstagStatus));
    for (QPushButton* b : {m->Befehl3, m->Befehl1, m->Befehl18}) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(u.meldungen.empty());
}

TEST_F(Menuetest, FehlendeMittwochsdateiLaesstStatuszeileStehen)
{
    // The move writes the Saturday status line first, so the test can show that the failed load
    // leaves it as it was.
    mausBewegen(m);
    m->SerieWaehlen(Spielart::MittwochA);
    ASSERT_EQ(u.meldungen.size(), 1u);
    EXPECT_EQ(u.meldungen[0], "ERROR 53: Die Ziehungsdatei MALOTTO.DAT wurde nicht gefunden. Die Datei MALOTTO.DAT muß "
                              "sich im gleichen Verzeichnis wie das Programm TESSARIL.EXE befinden.");
    // The count drops to 0 and the caption labels still switch to Mittwoch, but the status line
    // keeps the Saturday text, even after another move.
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 0);
    EXPECT_EQ(status(), QString::fromUtf8(SamstagStatus));
    for (QLabel* l : m->Bezeichnung3) EXPECT_EQ(l->text(), QStringLiteral("Mittwochslotto 6 aus 49 "));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Lotto-Auswahlmenü"));
    mausBewegen(m);
    EXPECT_EQ(status(), QString::fromUtf8(SamstagStatus));
}

TEST_F(Menuetest, SaUndMiZusammen)
{
    mausBewegen(m);
    // The combined panel shows, Befehl10 hides, and the series becomes SamstagBeimStart.
    m->ZusammenWaehlen();
    EXPECT_TRUE(m->frameRollo->isVisible());
    EXPECT_FALSE(m->Befehl10->isVisible());
    EXPECT_EQ(LOTTO1.Spielart, Spielart::SamstagBeimStart);
    EXPECT_EQ(m->frameRollo->geometry(), QRect(236, 16, 777, 353));
    QScreen* s = m->screen();
    const QRect g = s->availableGeometry();
    // The frame is centred horizontally in the screen's available area.
    EXPECT_EQ(m->frameGeometry().left(), g.left() + (g.width() - m->frameGeometry().width()) / 2);
    EXPECT_EQ(m->txtRollo->toPlainText(), QStringLiteral("Mit diesen Programmfunktionen können die Ziehungen des "
                                                         "Samstags- und Mittwochslotto zusammen ausgewertet werden.\n"));

    // With the combined panel a movement over the window resets only the caption.
    mausBewegen(m->cmdBank);
    m->setWindowTitle(QStringLiteral("x"));
    mausBewegen(m, QPoint(2, 2));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Lotto-Auswahlmenü"));
    EXPECT_TRUE(status().startsWith(QStringLiteral("Wie oft wurden bestimmte")));

    // Choosing a single series hides the panel and shows Befehl10 again.
    m->SerieWaehlen(Spielart::Samstag);
    EXPECT_FALSE(m->frameRollo->isVisible());
    EXPECT_TRUE(m->Befehl10->isVisible());
    EXPECT_EQ(LOTTO1.Spielart, Spielart::Samstag);
}

TEST_F(Menuetest, ReihenfolgeBeimOeffnen)
{
    struct Fall { const char* knopf; const char* fenster; bool menueSichtbarBeimLaden; };
    // menueSichtbarBeimLaden tells the two orders apart: true means the window loaded while the
    // menu was still shown, false means the menu was hidden first. Either way each click plays
    // sound 1 once and ends with the menu hidden.
    const Fall faelle[] = {
        {"Befehl2", "frmSTAT1", true},         {"Befehl14", "frmPOSKOM", false},
        {"Befehl7", "frmFÜNFW", false},        {"cmdDec", "frmDekade", false},
        {"cmdTeilkombi", "frmTeilkombi", false}, {"Command1", "frmLHTML", false},
        {"cmdBank", "frmZusammenBank", false}, {"cmdGU", "frmZusammenGU", false},
        {"cmd49", "frm49", true},              {"Command13", "frmGewinnliste", true},
    };
    for (const auto& f : faelle) {
        Ersatz e(f.fenster);
        Testfenster::geladen = 0;
        klaenge.clear();
        knopf(f.knopf)->click();
        EXPECT_EQ(klaenge, std::vector<int32_t>{1}) << f.knopf;
        Form* w = Forms::Find(f.fenster);
        ASSERT_NE(w, nullptr) << f.knopf;
        EXPECT_EQ(Testfenster::geladen, 1) << f.knopf;
        EXPECT_EQ(Testfenster::menueSichtbarBeimLaden, f.menueSichtbarBeimLaden) << f.knopf;
        EXPECT_TRUE(w->isVisible()) << f.knopf;
        EXPECT_FALSE(m->isVisible()) << f.knopf;
        // Closing runs Form_Unload, which shows the menu again. aufraeumen destroys the window, so
        // FormGeladen reports it unloaded.
        w->close();
        aufraeumen();
        EXPECT_TRUE(m->isVisible()) << f.knopf;
        EXPECT_FALSE(FormGeladen(f.fenster)) << f.knopf;
    }
}

TEST_F(Menuetest, FensterBleibtGeladenUndNichtGebautesTutNichts)
{
    {
        Ersatz e("frmSWH");
        // The first click hides the menu, so Show brings it back. The second click then reuses the
        // loaded window, and the load count stays 1.
        knopf("Befehl22")->click();
        Form* erstes = Forms::Find("frmSWH");
        m->Show();
        knopf("Befehl22")->click();
        EXPECT_EQ(Forms::Find("frmSWH"), erstes);
        EXPECT_EQ(Testfenster::geladen, 1);

        // While the tip-row generator drives a window, its close leaves the menu hidden.
        LOTTO1.VorschlagAktiv = 1;
        MenueZeigenOhneVorschlag();
        EXPECT_FALSE(m->isVisible());
        LOTTO1.VorschlagAktiv = 0;
        MenueZeigenOhneVorschlag();
        EXPECT_TRUE(m->isVisible());
    }
    // A window this build lacks: nothing happens.
    const auto alt = Forms::Fabrik("frmSJAHR");
    Forms::Unregister("frmSJAHR");
    klaenge.clear();
    knopf("Befehl9")->click();
    EXPECT_TRUE(klaenge.empty());
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(FormGeladen("frmSJAHR"));
    if (alt) Forms::Register("frmSJAHR", alt);
}

TEST_F(Menuetest, PopupDerTippgeneratoren)
{
    ASSERT_NE(m->mnuOption, nullptr);
    EXPECT_EQ(m->mnuOption->title(), QStringLiteral("Option"));
    // Six entries: index 1 is the separator, and only mnuStatistik starts checked.
    const QList<QAction*> eintraege = m->mnuOption->actions();
    ASSERT_EQ(eintraege.size(), 6);
    const char* namen[] = {"mnuStatistik", "mnuSeparate", "mnuDruck", "mnuSchein", "mnuAnimat", "mnuComputer"};
    const char* texte[] = {"Tippreihen mit Statistikauswertung", "", "Tipps auf Formulare drucken (nur für Sachsenlotto)",
                           "Zufallstipps als Tippschein", "Zufallstipps als Animation", "\"Computerlotto\""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(eintraege[i]->objectName(), QLatin1String(namen[i]));
        EXPECT_EQ(eintraege[i]->isSeparator(), i == 1);
        if (i != 1) {
            EXPECT_EQ(eintraege[i]->text(), QString::fromUtf8(texte[i]));
        }
        EXPECT_EQ(eintraege[i]->isChecked(), i == 0);
    }

    // Befehl1 only opens the popup, with no sound and no window, so the menu stays visible.
    m->Befehl1->click();
    EXPECT_TRUE(m->mnuOption->isVisible());
    EXPECT_TRUE(klaenge.empty());
    EXPECT_TRUE(m->isVisible());
    m->mnuOption->hide();

    Ersatz e("frmKugel1");
    // Triggering an entry plays the sound, loads the window, hides the menu, checks this entry and
    // unchecks the others. The choice is still checked after the window closes and the menu comes
    // back.
    m->mnuAnimat->trigger();
    EXPECT_EQ(klaenge, std::vector<int32_t>{1});
    EXPECT_TRUE(FormGeladen("frmKugel1"));
    EXPECT_FALSE(m->isVisible());
    EXPECT_TRUE(m->mnuAnimat->isChecked());
    for (QAction* a : {m->mnuStatistik, m->mnuDruck, m->mnuSchein, m->mnuComputer}) EXPECT_FALSE(a->isChecked());
    Forms::Find("frmKugel1")->close();
    aufraeumen();
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(m->mnuAnimat->isChecked());
}

TEST_F(Menuetest, ExporteLaufenOhneFensterUndMenue)
{
    // The export buttons run the window's Ausfuehren once without showing it, and the menu stays
    // visible.
    for (const char* fenster : {"frmExcel", "formConvertToPDF"}) {
        Ersatz e(fenster);
        Testfenster::ausgefuehrt = 0;
        if (std::string(fenster) == "frmExcel") m->Command10->click();
        else m->Command11->click();
        EXPECT_EQ(Testfenster::ausgefuehrt, 1) << fenster;
        // Sounds build up over both runs of the loop, so only the last one is checked.
        EXPECT_EQ(klaenge.back(), 1);
        ASSERT_NE(Forms::Find(fenster), nullptr);
        EXPECT_FALSE(Forms::Find(fenster)->isVisible());
        EXPECT_TRUE(m->isVisible());
    }
}

TEST_F(Menuetest, InfoFensterNebenDemMenue)
{
    m->Befehl16->click();
    EXPECT_EQ(klaenge, std::vector<int32_t>{1});
    auto* info = Forms::Find<frmLOINF>("frmLOINF");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(info->windowTitle(), QStringLiteral("INFO"));
    EXPECT_EQ(info->Befehl1->text(), QStringLiteral("&OK"));
    ASSERT_EQ(info->Liste15->ListCount(), 131);
    EXPECT_EQ(info->Liste15->List(0), QStringLiteral("Die neuen Gewinnklassen ab 04.05.2013:"));
    EXPECT_EQ(info->Liste15->List(123), QStringLiteral("Anzahl der seit 9.10.1955 gezogenen Kombinationen: 3693"));
    EXPECT_EQ(info->Liste15->List(124),
              QStringLiteral("Entspricht  0,0264% von 13.983.816 möglichen Kombinationen."));
    EXPECT_EQ(info->Liste15->List(125), QStringLiteral("(Lotto am Samstag)"));
    EXPECT_EQ(info->Liste15->List(85), QStringLiteral("Vierer                   :        13545       135450"));

    m->Befehl16->click();
    // A second click keeps the same info window, and its OK button unloads it while the menu stays
    // visible.
    EXPECT_EQ(Forms::Find<frmLOINF>("frmLOINF"), info);
    info->Befehl1->click();
    aufraeumen();
    EXPECT_FALSE(FormGeladen("frmLOINF"));
    EXPECT_TRUE(m->isVisible());
}

TEST(InfoFenster, UngezeigtGeladenMitMittwochsreihe)
{
    ProgrammUmgebung u;
    LOTTO1.Spielart = Spielart::MittwochB;
    LOTTO1.AnzahlZiehungen = 0;
    // Get loads the info window without showing it. With Mittwoch B and zero draws, the list shows
    // the Wednesday start date and 0,0000 %.
    auto* info = Forms::Get<frmLOINF>("frmLOINF");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisible());
    ASSERT_EQ(info->Liste15->ListCount(), 131);
    EXPECT_EQ(info->Liste15->List(123), QStringLiteral("Anzahl der seit 4.6.1986 gezogenen Kombinationen: 0"));
    EXPECT_EQ(info->Liste15->List(124), QStringLiteral("Entspricht  0,0000% von 13.983.816 möglichen Kombinationen."));
    EXPECT_EQ(info->Liste15->List(125), QStringLiteral("(Lotto am Mittwoch)"));
    info->close();
    aufraeumen();
    EXPECT_FALSE(FormGeladen("frmLOINF"));
}

TEST_F(Menuetest, InfoMeldungHilfeUndSpende)
{
    // cmdInfo2 shows one information box with the app title; its text holds exactly three CRLF
    // breaks.
    m->cmdInfo2->click();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].flags, vbInformation);
    EXPECT_EQ(boxen[0].titel, QString::fromUtf8(AppTitel));
    EXPECT_TRUE(boxen[0].text.startsWith(QStringLiteral("Bis Juni 2013 wurden für die Mittwochs- und Samstagsziehungen "
                                                        "des Lotto 6 aus 49 verschiedenen Ziehungsgeräte und Kugelsätze "
                                                        "verwendet. Die Samstagsziehungen fanden")));
    EXPECT_EQ(boxen[0].text.count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(boxen[0].text.endsWith(QStringLiteral("Mit Auswahl des Optionsfeldes \"Sa + Mi zusammen\" können die "
                                                      "wichtigsten Statistiken deshalb auch zusammen für das Samstags- "
                                                      "und Mittwochslotto ausgewertet werden.")));
    // Help without a help file and the donation button without an address: nothing.
    m->Befehl15->click();
    m->cmdSpende->click();
    EXPECT_EQ(boxen.size(), 1u);
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_TRUE(m->isVisible());
    // With the help file next to the program it is opened.
    u.schreiben("lotto-hilfe.chm", "x");
    m->Befehl15->click();
    EXPECT_EQ(geoeffnet, QStringList{QString::fromStdString(u.datei("lotto-hilfe.chm"))});
    EXPECT_TRUE(klaenge.empty());
}

TEST_F(Menuetest, SchliessenSchliesstAlleFenster)
{
    Ersatz e("frmGROUP");
    // The info window opens beside the menu, but Befehl6 hides the menu, so Show brings it back
    // before Befehl13 is clicked.
    m->Befehl16->click();
    knopf("Befehl6")->click();
    ASSERT_TRUE(FormGeladen("frmLOINF"));
    ASSERT_TRUE(FormGeladen("frmGROUP"));
    ASSERT_FALSE(m->isVisible());
    m->Show();
    m->Befehl13->click();
    aufraeumen();
    EXPECT_FALSE(FormGeladen("frmLSTART"));
    EXPECT_FALSE(FormGeladen("frmLOINF"));
    EXPECT_FALSE(FormGeladen("frmGROUP"));
    // Befehl13 unloads the menu and every other loaded window.
    EXPECT_TRUE(Forms::AllLoaded().empty());
}

TEST_F(Menuetest, SchliessenUeberExitUndFensterrahmen)
{
    m->ZusammenWaehlen();
    m->Befehl16->click();
    // cmdU also unloads everything, even with the combined panel and the info window open.
    m->cmdU->click();
    aufraeumen();
    EXPECT_TRUE(Forms::AllLoaded().empty());

    // The draws are loaded again and a new menu is fetched. m is reassigned, so TearDown works on
    // this instance when closing the frame has not already unloaded it.
    ZiehungenLaden();
    m = Forms::Get<frmLSTART>("frmLSTART");
    m->Show();
    m->Befehl16->click();
    m->close();
    aufraeumen();
    EXPECT_TRUE(Forms::AllLoaded().empty());
}

TEST_F(Menuetest, SerieBleibtWennEinZusammenfensterLaedt)
{
    // One Mittwoch A draw. The combined window adds it to the 3693 Saturday draws, giving 3694.
    u.schreiben("MALOTTO.DAT", "1986,23,04,10,17,28,40,45,13,0\r\n");
    m->SerieWaehlen(Spielart::MittwochA);
    // A combined window reads the Saturday and Wednesday series into its own draws
    // (Wednesday B is missing and reported); the menu's series stays loaded while it
    // is open and after it closed.
    Form* f = AusDemMenue("cmdBank", "frmZusammenBank", true);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Text(f, "lblTipp"), "Anzahl der auszuwertenden Ziehugen: 3694");
    EXPECT_EQ(LOTTO1.Spielart, Spielart::MittwochA);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 1);
    f->close();
    aufraeumen();
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(LOTTO1.Spielart, Spielart::MittwochA);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 1);
    m->ZusammenWaehlen();
    EXPECT_EQ(LOTTO1.Spielart, Spielart::MittwochA);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 1);
}
