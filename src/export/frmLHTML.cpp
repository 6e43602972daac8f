/*
 * Builds the compact statistics window for the series selected in LOTTO1, runs the statistics
 * engine on Start and writes the resulting page into the program folder, from where a button opens
 * it in the default browser. During a run the engine reports each finished section through
 * callbacks that mark its line in List2 as done and let events through, and it polls the shared
 * flag LOTTO1.Abbruch, which the Abbruch button and closing the window both set. A 300 ms timer
 * blinks the upper lamp while a run is active, and the lower lamp turns red when it ends. The page
 * lines are shown in Liste1 before they are written.
 */
#include "export/frmLHTML.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include "core/kit/Exportdatei.h"
#include "core/kit/Farben.h"
#include "core/kit/Kalender.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Programm.h"
#include "export/Kompaktstatistik.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "platform/Sanduhr.h"
#include "platform/Schreiben.h"
#include "platform/Shell.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmLHTML, "frmLHTML");

namespace {

// Zeit1_Timer toggles by comparing with Grau, so the blink depends on Grau matching the colour the
// lamp holds exactly.
const QColor Grau = VBFarbe(FarbeGrau), Gruen = VBFarbe(FarbeHellgruen), LampeRot = VBFarbe(FarbeRot);

// The progress lines; Start writes the fifth with an "r" before the question mark.
const char* const Fortschritt[11] = {"Häufigkeit der gezogenen Gewinnzahlen?",
                                     "Wann wurden die Zahlen zuletzt gezogen?",
                                     "Wieviele gerade/ungerade Gewinnzahlen?",
                                     "Wieviele Vierernachbarn?",
                                     "Wieviele Fünfernachbarn?",
                                     "Wieviele Sechsernachbarn?",
                                     "Die häufigsten Zweierkombinationen?",
                                     "Die häufigsten Dreierkombinationen?",
                                     "Die häufigsten Viererkombinationen?",
                                     "Wieviele Fünferwiederholungen?",
                                     "Wieviele Sechserwiederholungen?"};

}  // namespace

// The circle is inset by one pixel on each side so the black outline is not cut off at the
// widget's edges.
void KompaktLampe::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(farbe_);
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

frmLHTML::frmLHTML() : Form(QStringLiteral("frmLHTML"))
{
    setWindowTitle(QStringLiteral("Samstagslotto-Kompaktstatistik als HTML-Seite"));
    setFixedSize(Tw(7800), Tw(6480));
    const QFont verdana = VBSchrift(QStringLiteral("Verdana"), 8.25);

    Label3 = Beschriftung(this, QStringLiteral("Label3"), QStringLiteral("Label1"), 240, 120, 7320, 360);
    Label3->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 12, true));

    Figur3 = Kasten(this, QStringLiteral("Figur3"), 120, 540, 5160, 5040);
    Text1 = Steuerelement<QPlainTextEdit>(this, QStringLiteral("Text1"), 240, 600, 4920, 900);
    Text1->setFont(verdana);
    Text1->setReadOnly(true);
    Text1->setPlainText(QStringLiteral("Was wird nach dem Start geschehen?\r\nEs wird eine Html-Seite mit folgenden "
                                       "Statistiken erzeugt.\r\n"));
    List2 = Steuerelement<ListBox>(this, QStringLiteral("List2"), 240, 1560, 4920, 3960);
    List2->setFont(verdana);
    // The list starts with all eleven section lines; the engine's section index is the row index
    // here.
    for (const char* t : Fortschritt) List2->AddItem(QString::fromUtf8(t));

    Figur2 = Kasten(this, QStringLiteral("Figur2"), 5400, 540, 2280, 1200);
    for (int i = 0; i < 2; ++i) {
        // Lamp 0 (top 660) sits beside "CPU-aktiv" and lamp 1 (top 1140) beside "fertig", 480
        // apart like their labels.
        Figur1[static_cast<size_t>(i)] = new KompaktLampe(this);
        Figur1[static_cast<size_t>(i)]->setObjectName(ArrayName("Figur1", i));
        Figur1[static_cast<size_t>(i)]->setGeometry(TwRect(5520, 660 + 480 * i, 270, 270));
    }
    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"), QStringLiteral("CPU-aktiv"), 5940, 690, 1620, 255);
    Bezeichnung4 = Beschriftung(this, QStringLiteral("Bezeichnung4"), QStringLiteral("fertig"), 5940, 1170, 1620, 255);

    Shape1 = Kasten(this, QStringLiteral("Shape1"), 5400, 1860, 2280, 2100);
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("Start"), 5520, 1980, 2040, 420);
    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("Abbruch"), 5520, 2520, 2040, 420);
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("<<"), 5520, 3060, 2040, 420,
                    QStringLiteral("Zum Startmenü"));

    Liste1 = Steuerelement<ListBox>(this, QStringLiteral("Liste1"), 5400, 4080, 2280, 1500);
    Liste1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));

    Figur4 = Kasten(this, QStringLiteral("Figur4"), 120, 5700, 7560, 660);
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"),
                    QStringLiteral("Die erzeugte HTML-Seite mit dem StandardBrowser anzeigen"), 240, 5820, 7320, 420);
    // The only place shown that enables it again is the sperren callback of a run, when called
    // with false.
    Befehl2->setEnabled(false);

    Zeit1 = new QTimer(this);
    Zeit1->setObjectName(QStringLiteral("Zeit1"));
    // 300 ms per toggle gives a full green and grey blink every 600 ms.
    Zeit1->setInterval(300);
    connect(Zeit1, &QTimer::timeout, this, [this] { Zeit1_Timer(); });

    KlicksVerbinden(this, {{Befehl1, &frmLHTML::Befehl1_Click},
                           {Command1, &frmLHTML::Command1_Click},
                           {Befehl2, &frmLHTML::Befehl2_Click},
                           {Befehl3, &frmLHTML::Befehl3_Click}});
}

void frmLHTML::Form_Load()
{
    // Any other series keeps the constructor's Samstag title and Label3's initial text.
    switch (LOTTO1.Spielart) {
    case Spielart::SamstagBeimStart:
    case Spielart::Samstag:
        setWindowTitle(QStringLiteral("Samstagslotto-Kompaktstatistik als HTML-Seite"));
        Label3->setText(QStringLiteral("Samstagslotto"));
        break;
    case Spielart::MittwochA:
        setWindowTitle(QStringLiteral("Mittwochslotto-Kompaktstatistik als HTML-Seite "));
        Label3->setText(QStringLiteral("Mittwochslotto"));
        break;
    case Spielart::MittwochB:
        setWindowTitle(QStringLiteral("Mittwochslotto (B)-Kompaktstatistik als HTML-Seite"));
        Label3->setText(QStringLiteral("Mittwochslotto B"));
        break;
    default: break;
    }
    // Clears a cancel left over from elsewhere so it cannot stop the first run.
    LOTTO1.Abbruch = 0;
    Zentrieren();
}

void frmLHTML::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // Stops the blinking first so no timer tick reaches the lamps while the window goes away.
    Zeit1->stop();
    LOTTO1.Abbruch = 0;
    MenueZeigen();
}

void frmLHTML::fortschrittZuruecksetzen()
{
    List2->Clear();
    // The list is rebuilt on every start, so the "ok!" marks of an earlier run are removed.
    for (int i = 0; i < 11; ++i)
        List2->AddItem(i == 4 ? QStringLiteral("Wieviele Fünfernachbarnr?") : QString::fromUtf8(Fortschritt[i]));
}

void frmLHTML::Befehl1_Click()
{
    // Closing the window during a run cancels it: the run then writes nothing.
    Lauf lauf(*this, {.abbrechen = [] { LOTTO1.Abbruch = 1; },
                      .sperren = [this](bool an) {
                          Befehl1->setEnabled(!an);
                          Befehl2->setEnabled(!an);
                      }});
    // When lauf tests false no run begins and the lamps, timer and lists stay untouched.
    if (!lauf) return;
    fortschrittZuruecksetzen();
    // Cleared after lauf exists, so an Abbruch click made while idle does not cancel the new run.
    LOTTO1.Abbruch = 0;
    Figur1[0]->Farbe(Gruen);
    Figur1[1]->Farbe(Grau);
    Zeit1->start();
    Liste1->Clear();

    {
        // Scoped to the block so the hourglass also ends when the engine fails or is cancelled;
        // Ende is called early before writing because a failed write shows a message.
        Sanduhr sanduhr;
        Takt takt(Takt::Beginn::NachAbstand);
        KompaktRueckmeldung r;
        // zeile must be 0..10, the index into Fortschritt; the line is removed and reinserted at
        // the same index so the order of the list is kept.
        r.Abschnitt = [this](int zeile) {
            List2->RemoveItem(zeile);
            List2->AddItem(QString::fromUtf8(Fortschritt[zeile]) + QStringLiteral("   ok!"), zeile);
            // Each finished section shows at once.
            Weiterlaufen();
        };
        // Command1_Click and closing the window both set the flag; the engine sees it only when it
        // calls this.
        r.Abbruch = [] { return LOTTO1.Abbruch == 1; };
        r.Ausweichen = [&takt] { takt.Zwischendurch(); };
        const Datumswert heute = Heute();
        Kompaktwerte w;
        // Read once so the computed series and the file name agree even if events processed during
        // the run change LOTTO1.Spielart.
        const Spielart spielart = LOTTO1.Spielart;
        // The second test makes a cancel after the last section still write nothing.
        if (KompaktwerteBerechnen(LOTTO1, spielart, TagText(heute), heute.jahr, w, r) &&
            LOTTO1.Abbruch == 0) {
            // The same lines go to Liste1 for display and, one by one, into the export file.
            const std::vector<std::string> seite = Kompaktseite(w);
            Liste1->AddItems(seite);
            Exportdatei datei;
            for (const auto& z : seite) datei.Zeile(z);
            const std::string name = KompaktDateiname(spielart);
            // Befehl2_Click builds this same path, but from the series selected at click time.
            const QString pfad = QDir(Q(ProgrammOrdner())).filePath(Q(name));
            sanduhr.Ende();
            DateiSchreibenOderMelden(
                S(pfad), datei.Bytes(), this,
                QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Die Datei ") + Q(name) +
                    QStringLiteral(" besteht schon und ist schreibgeschützt.\r\n2. Sie besitzen nicht die "
                                   "erforderlichen Rechte um in diesen Ordner zu schreiben.\r\n3. Der aktuelle Ordner "
                                   "befindet sich auf einen schreibgeschützten Datenträger."));
        }
    }

    // The end of every run, cancelled, failed or not.
    Zeit1->stop();
    // The timer is stopped first so a late tick cannot turn lamp 0 green again after it is set to
    // grey.
    Figur1[1]->Farbe(LampeRot);
    Figur1[0]->Farbe(Grau);
}

// Only sets the flag; the run stops when the engine next calls r.Abbruch.
void frmLHTML::Command1_Click() { LOTTO1.Abbruch = 1; }

void frmLHTML::Befehl2_Click()
{
    // The file name comes from the series selected now, not from the one of the last run.
    ShellOeffnen(QDir(Q(ProgrammOrdner())).filePath(Q(KompaktDateiname(LOTTO1.Spielart))));
}

void frmLHTML::Befehl3_Click() { Unload(); }

// Any colour other than Grau becomes Grau and Grau becomes Gruen, so the first tick after Start
// (green) turns the lamp grey.
void frmLHTML::Zeit1_Timer() { Figur1[0]->Farbe(Figur1[0]->Farbe() != Grau ? Grau : Gruen); }
