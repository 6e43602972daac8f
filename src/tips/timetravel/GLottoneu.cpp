/*
 * Plays one six-number tip against any number of random draws and counts the hits. Clicks on the
 * upper field toggle the tip, which ZahlUmschalten mirrors into six labels. LaufStarten reads the
 * tip from those labels and the count from Text7, and the window's generator zufall_ then feeds
 * draws into a Computerlotto. The fast run lets Computerlotto::Ziehen draw in blocks and refreshes
 * at intervals; the animated run draws each number singly, shows it on the lower field and calls
 * Auswerten. Both stop when abbruchFlag is 1, which the Abbruch and back buttons or the run kit's
 * cancel callback set.
 */
#include "tips/timetravel/GLottoneu.h"

#include <QApplication>
#include <QEvent>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "platform/TitelHinweise.h"
#include "platform/VB.h"
#include "widgets/ListBox.h"

namespace {
const QString Titel = QStringLiteral("\"Computerlotto\", vergleicht einen Tip mit Computer-Zufallsziehungen");
// The tip the labels show when the window opens; Form_Load marks these numbers on the field.
const char* const Tipp[6] = {"2", "9", "11", "16", "33", "47"};

// The two fields: element 1 at (30, 190) twips, 285 x 225, steps of 18 and 22 twips.
TippfeldWerte Feldwerte()
{
    TippfeldWerte w;
    w.links = 30;
    w.oben = 190;
    w.breite = 285;
    w.hoehe = 225;
    w.abstand = 18;
    w.abstandVertikal = 22;
    w.schrift = QStringLiteral("MS Sans Serif");
    w.groesse = 8.25;
    return w;
}

// A Textfeld with its text centred, used for the counter and output fields.
QLineEdit* Feld(QWidget* eltern, const QString& name, const QString& text, int l, int t, int b, int h)
{
    QLineEdit* e = Textfeld(eltern, name, text, l, t, b, h);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

}  // namespace

GLottoneu::GLottoneu() : Form(QStringLiteral("GLottoneu"))
{
    setWindowTitle(Titel);
    setFixedSize(Tw(9480), Tw(7320));

    auto* Rahmen6 = Rahmen(this, QStringLiteral("Rahmen6"), QStringLiteral("Tip auswählen:"), 120, 120, 2265, 2040);
    Bezeichnung6 = TippfeldBauen(Rahmen6, Feldwerte());
    // The label passes its own number, so ZahlUmschalten gets 1..49.
    for (int n = 1; n <= 49; ++n)
        connect(Bezeichnung6[size_t(n)], &TippfeldLabel::Click, this, [this](int z) { ZahlUmschalten(z); });

    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Ausgabe: Der ausgewählte Tip"), 2520, 120, 4215, 690);
    for (int j = 0; j < 6; ++j) {
        // One label per tip place, named Label11 to Label16 and spaced 675 apart.
        Label[size_t(j)] = Beschriftung(Rahmen1, QStringLiteral("Label1%1").arg(j + 1), QString::fromLatin1(Tipp[j]),
                                        150 + j * 675, 300, 555, 285);
        Label[size_t(j)]->setAlignment(Qt::AlignCenter);
        Label[size_t(j)]->setFrameShape(QFrame::Box);
    }
    auto* Rahmen2 = Rahmen(this, QStringLiteral("Rahmen2"), QStringLiteral("Ausgabe : Häufigkeit der ausgewählten Zahlen"),
                           2520, 900, 4215, 690);
    for (int j = 0; j < 6; ++j)
        Text[size_t(j)] = Feld(Rahmen2, QStringLiteral("Text%1").arg(j + 1), QStringLiteral("0"), 150 + j * 675, 300, 555, 285);

    auto* Rahmen3 = Rahmen(this, QStringLiteral("Rahmen3"), QStringLiteral("Gewinnanzeige"), 6870, 120, 2490, 2160);
    // Row h is for h hits, matching ComputerlottoStand::Klasse, and row 0 stays unused; each row
    // holds the field name, the caption's name and the caption's text.
    const char* klassen[7][3] = {{nullptr, nullptr, nullptr},
                                 {"txtEiner", "Bezeichnung7", "Einer    ->"},
                                 {"txtZweier", "Bezeichnung2", "Zweier  ->"},
                                 {"txtDreier", "Bezeichnung3", "Dreier   ->"},
                                 {"txtVierer", "Bezeichnung4", "Vierer   ->"},
                                 {"txtFünfer", "Bezeichnung5", "Fünfer  ->"},
                                 {"txtSechser", "Bezeichnung9", "Sechser->"}};
    for (int h = 6; h >= 1; --h) {
        // Sechser goes on top: h = 6 gives 270, h = 1 gives 1770.
        const int oben = 270 + (6 - h) * 300;
        Beschriftung(Rahmen3, QString::fromUtf8(klassen[h][1]), QString::fromUtf8(klassen[h][2]), 150, oben + 30, 1000, 240);
        Klasse[size_t(h)] = Feld(Rahmen3, QString::fromUtf8(klassen[h][0]), QStringLiteral("0"), 1200, oben, 1140, 270);
    }

    auto* Rahmen7 = Rahmen(this, QStringLiteral("Rahmen7"), QStringLiteral("Computer-Ziehung"), 120, 2280, 2265, 2040);
    Bezeichnung100 = TippfeldBauen(Rahmen7, Feldwerte());
    for (int n = 1; n <= 49; ++n) {
        Bezeichnung100[size_t(n)]->setObjectName(ArrayName("Bezeichnung100", n));
        // The draw field starts fully unmarked; the animated run marks it draw by draw.
        TippfeldMarkierung(Bezeichnung100[size_t(n)], false);
    }

    Beschriftung(this, QStringLiteral("Bezeichnung1"), QStringLiteral("Eingabe:  Anzahl der gewünschten Ziehungen   -->"),
                 2520, 2340, 4300, 240);
    Text7 = Textfeld(this, QStringLiteral("Text7"), QStringLiteral("10000"), 6870, 2280, 1500, 315);
    Text7->setMaxLength(9);
    // Mouse releases on Text7 pass through eventFilter, which refreshes the time span.
    Text7->installEventFilter(this);
    Beschriftung(this, QStringLiteral("Bezeichnung13"), QStringLiteral("Ausgabe: Anzahl der durchgeführten Ziehungen -->"),
                 2520, 2760, 4300, 240);
    Text9 = Textfeld(this, QStringLiteral("Text9"), QStringLiteral("0"), 6870, 2700, 1500, 315);
    // Hidden until LaufStarten shows it for a run.
    Text9->setVisible(false);

    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("Ziehungen mit &Animation"), 2520, 3240, 2600, 420);
    Befehl7 = Knopf(this, QStringLiteral("Befehl7"), QStringLiteral("&Ziehungen ohne Animation"), 5160, 3240, 2600, 420);
    Befehl8 = Knopf(this, QStringLiteral("Befehl8"), QStringLiteral("Ab&bruch"), 7800, 3240, 1200, 420);
    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("Zie&hungen anzeigen"), 2520, 3780, 2600, 420);
    // Enabled once a run has ended and there are lists to show.
    Befehl5->setEnabled(false);
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("&Info2"), 5160, 3780, 1000, 420);
    Befehl9 = Knopf(this, QStringLiteral("Befehl9"), QStringLiteral("In&fo1"), 6240, 3780, 1000, 420);
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("&<<"), 7800, 3780, 1200, 420);
    auto* Bild1 = Beschriftung(this, QStringLiteral("Bild1"), QStringLiteral("6 aus 49"), 2520, 4380, 6480, 480);
    Bild1->setAlignment(Qt::AlignCenter);
    Bild1->setFont(VBSchrift(QStringLiteral("Times New Roman"), 18, true));

    // The list panel lies over the lower part of the window when it is shown.
    Rahmen5 = Rahmen(this, QStringLiteral("Rahmen5"), QStringLiteral("Vom Computer generierte Ziehungen"), 120, 2640, 9240, 4560);
    // A filled background keeps the widgets beneath from showing through when the panel is raised
    // over them.
    Rahmen5->setAutoFillBackground(true);
    Rahmen5->setVisible(false);
    const QFont fest = VBSchrift(QStringLiteral("Courier New"), 9);
    auto* Text15 = Textfeld(Rahmen5, QStringLiteral("Text15"), QStringLiteral("Zieh.-Nr.                          Ziehung"),
                            120, 270, 4440, 285);
    auto* Text16 = Textfeld(Rahmen5, QStringLiteral("Text16"),
                            QStringLiteral("Zieh.-Nr.                    Zeihungen mit Gewinnen"), 4680, 270, 4440, 285);
    for (QLineEdit* e : {Text15, Text16}) {
        e->setReadOnly(true);
        e->setFont(fest);
    }
    Liste1 = Steuerelement<ListBox>(Rahmen5, QStringLiteral("Liste1"), 120, 570, 4440, 3300);
    Liste2 = Steuerelement<ListBox>(Rahmen5, QStringLiteral("Liste2"), 4680, 570, 4440, 3300);
    for (ListBox* l : {Liste1, Liste2}) l->setFont(fest);
    Bezeichnung14 = Beschriftung(Rahmen5, QStringLiteral("Bezeichnung14"), QStringLiteral("Listenfeld voll ! (max. 32735 Einträge)"),
                                 120, 3960, 3600, 240);
    Labelvoll = Beschriftung(Rahmen5, QStringLiteral("Labelvoll"), QStringLiteral("Listenfeld voll!"), 4680, 3960, 2000, 240);
    // Both notes start hidden; after a run their visibility follows Liste1Voll and Liste2Voll.
    for (QLabel* l : {Bezeichnung14, Labelvoll}) {
        l->setStyleSheet(QStringLiteral("color:%1;").arg(FarbeCss(FarbeRot)));
        l->setVisible(false);
    }
    Command1 = Knopf(Rahmen5, QStringLiteral("Command1"), QStringLiteral("In&fo"), 6840, 3960, 1000, 360);
    Befehl6 = Knopf(Rahmen5, QStringLiteral("Befehl6"), QStringLiteral("O&K."), 7920, 3960, 1200, 360);

    Rahmen4 = Rahmen(this, QStringLiteral("Rahmen4"), QStringLiteral("Hinweis"), 2520, 900, 5760, 1800);
    Rahmen4->setAutoFillBackground(true);
    Rahmen4->setVisible(false);
    auto* Text11 = Textfeld(Rahmen4, QStringLiteral("Text11"),
                            QStringLiteral("Die ausgewählte Anzahl von Ziehungen entspricht einer Zeitspanne von ca:"), 120,
                            270, 5520, 285);
    Text11->setReadOnly(true);
    Text12 = Feld(Rahmen4, QStringLiteral("Text12"), QStringLiteral("0"), 120, 720, 700, 285);
    Beschriftung(Rahmen4, QStringLiteral("Bezeichnung8"), QStringLiteral("Jahre"), 870, 750, 700, 240);
    Text13 = Feld(Rahmen4, QStringLiteral("Text13"), QStringLiteral("0"), 1620, 720, 700, 285);
    Beschriftung(Rahmen4, QStringLiteral("Bezeichnung10"), QStringLiteral("Monate"), 2370, 750, 800, 240);
    Text14 = Feld(Rahmen4, QStringLiteral("Text14"), QStringLiteral("0"), 3240, 720, 700, 285);
    Beschriftung(Rahmen4, QStringLiteral("Bezeichnung11"), QStringLiteral("Wochen"), 3990, 750, 800, 240);
    Beschriftung(Rahmen4, QStringLiteral("Bezeichnung12"), QStringLiteral("(bei 1-er Ziehung/ Wo.)"), 120, 1170, 3000, 240);
    Befehl4 = Knopf(Rahmen4, QStringLiteral("Befehl4"), QStringLiteral("&OK"), 4680, 1260, 960, 360);

    auto* hinweise = new TitelHinweise(this);
    const QString ziehen = QStringLiteral("Erzeugt Zufallsziehungen und vergleicht mit gewähltem mit Tip.");
    hinweise->Setzen(Befehl1, ziehen);
    hinweise->Setzen(Befehl7, ziehen);
    hinweise->Setzen(Befehl2, QStringLiteral("Zurück zum Vergleichsprogramm 1 (alle Ziehungen seit 1955 o. 1986 Mi)."));
    hinweise->Setzen(Befehl5, QStringLiteral("Zeigt die Zufallstipreihen und Gewinnreihen an."));
    hinweise->Setzen(Rahmen1, QStringLiteral("Hier kann eine Tipreihe eingegeben werden."));
    hinweise->Grundtitel(Titel + QStringLiteral("."));

    connect(Befehl1, &QPushButton::clicked, this, [this] { Befehl1_Click(); });
    connect(Befehl7, &QPushButton::clicked, this, [this] { Befehl7_Click(); });
    // Only sets the flag; the run loops read it after Weiterlaufen and stop there.
    connect(Befehl8, &QPushButton::clicked, this, [this] { abbruchFlag = 1; });
    connect(Befehl2, &QPushButton::clicked, this, [this] { Befehl2_Click(); });
    connect(Befehl3, &QPushButton::clicked, this, [this] { Befehl3_Click(); });
    connect(Befehl4, &QPushButton::clicked, this, [this] { Rahmen4->setVisible(false); });
    connect(Befehl5, &QPushButton::clicked, this, [this] {
        Rahmen5->setVisible(true);
        Rahmen5->raise();
    });
    connect(Befehl6, &QPushButton::clicked, this, [this] { Rahmen5->setVisible(false); });
    connect(Befehl9, &QPushButton::clicked, this, [this] { Befehl9_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // textEdited reacts only to typing, not to the setText calls in LaufStarten, which refresh the
    // time span themselves.
    connect(Text7, &QLineEdit::textEdited, this, [this] { Text7_Change(); });
}

void GLottoneu::Form_Load()
{
    Zentrieren();
    // With the preset "10000" this gives 10000.
    gewuenschteZiehungen = EingabeAmAnfang(S(Text7->text()));
    for (QLabel* l : Label) {
        // Only labels holding a number 1..49 are rewritten in plain form and marked; the others
        // are left as they are.
        const int32_t n = Feldzahl(S(l->text())).value_or(0);
        if (n >= 1 && n <= 49) {
            l->setText(QString::number(n));
            TippfeldMarkierung(Bezeichnung6[size_t(n)], true);
        }
    }
    for (int n = 1; n <= 49; ++n)
        if (!TippfeldIstMarkiert(Bezeichnung6[size_t(n)])) TippfeldMarkierung(Bezeichnung6[size_t(n)], false);
}

void GLottoneu::Form_Activate()
{
    Text7->setFocus();
    // Puts the cursor at the end, so typing appends to the count.
    Text7->setCursorPosition(int(Text7->text().size()));
}

void GLottoneu::Form_Unload(int&)
{
    // A run still drawing is asked to stop by the window kit before the unload.
    MenueZeigen();
}

bool GLottoneu::eventFilter(QObject* o, QEvent* e)
{
    // The event is passed on, not consumed.
    if (o == Text7 && e->type() == QEvent::MouseButtonRelease) Zeitspanne();
    return Form::eventFilter(o, e);
}

void GLottoneu::Markieren(TippfeldLabels& feld, int n, bool an)
{
    // Numbers outside 1..49 are ignored.
    if (n >= 1 && n <= 49) TippfeldMarkierung(feld[size_t(n)], an);
}

void GLottoneu::ZahlUmschalten(int n)
{
    // Any change of the tip wipes the counters, the frequencies and the six labels, since they
    // belonged to the old tip.
    for (int h = 1; h <= 6; ++h) Klasse[size_t(h)]->setText(QStringLiteral("0"));
    for (QLineEdit* t : Text) t->clear();
    for (QLabel* l : Label) l->clear();
    int m = 0;
    // m is counted before the click. Below six, an unmarked number is marked; a marked one is
    // unmarked; and a seventh number is refused.
    for (int k = 1; k <= 49; ++k) m += TippfeldIstMarkiert(Bezeichnung6[size_t(k)]);
    const bool markiert = n >= 1 && n <= 49 && TippfeldIstMarkiert(Bezeichnung6[size_t(n)]);
    if (m < 6 && !markiert) Markieren(Bezeichnung6, n, true);
    else if (markiert) Markieren(Bezeichnung6, n, false);
    int platz = 0;
    // The labels are refilled from the field in ascending order; for example, clicks on 33 and
    // then 2 put 2 and 33 into the first two labels.
    for (int k = 1; k <= 49; ++k)
        if (TippfeldIstMarkiert(Bezeichnung6[size_t(k)]) && platz < 6) Label[size_t(platz++)]->setText(QString::number(k));
    // A run needs all six numbers; with five marked, both run buttons stay disabled.
    Befehl1->setEnabled(platz == 6);
    Befehl7->setEnabled(platz == 6);
}

void GLottoneu::Zeitspanne()
{
    gewuenschteZiehungen = EingabeAmAnfang(S(Text7->text()));
    // The member function Zeitspanne hides the struct, hence ::Zeitspanne. At 52 draws a year,
    // 10000 draws give 192 years with 16 weeks left over, which is 3 months and 4 weeks.
    const ::Zeitspanne z = ZeitspanneVon(gewuenschteZiehungen);
    Text12->setText(QString::number(z.Jahre));
    Text13->setText(QString::number(z.Monate));
    Text14->setText(QString::number(z.Wochen));
}

void GLottoneu::Text7_Change()
{
    Zeitspanne();
    // Moves the cursor back to the end after each keystroke.
    Text7->setCursorPosition(int(Text7->text().size()));
}

void GLottoneu::Befehl3_Click()
{
    Zeitspanne();
    Rahmen4->setVisible(true);
    // raise puts the hint panel above the fields it overlaps.
    Rahmen4->raise();
}

void GLottoneu::Befehl2_Click()
{
    // The flag is set before unloading, so a run in progress stops at its next check.
    abbruchFlag = 1;
    Unload();
}

void GLottoneu::Befehl9_Click()
{
    const QString lf = QStringLiteral("\n\r");
    const QStringList z = {
        QStringLiteral("1. Gewünschte Tipreihe eingeben."),
        QStringLiteral("2. Anzahl der gewünschten Ziehungen eingeben."),
        QStringLiteral("3. Ziehungen starten."),
        QString(),
        QStringLiteral("Das Programm vergleicht die eingegebene Tipreihe mit den vom Computer"),
        QStringLiteral("erzeugten Zufallsziehungen (nicht mit den Historischen Gewinnzahlen)."),
        QStringLiteral("(Nur Spielerei, interessant nur für Lotto- oder Zahlen-Fans.) "),
    };
    MsgBox(z.join(lf), vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

void GLottoneu::Command1_Click()
{
    const QString lf = QStringLiteral("\n\r");
    const QStringList z = {
        QStringLiteral("In den Listenfeldern können maximal 32735 Ziehungen angezeigt werden."),
        QStringLiteral("Wird eine grössere Anzahl von Ziehungen gewählt (>32735), "),
        QStringLiteral("werden im linken Listenfeld nur die ersten 32735 Ziehungen ausgegeben. "),
        QStringLiteral("Die Gewinnauswertung wird aber für alle Ziehungen fortgesetzt "),
        QStringLiteral("und die einzelnen Gewinne werden gezählt."),
    };
    MsgBox(z.join(lf), vbOKOnly | vbInformation, QStringLiteral("Tessaril-Info"), this);
}

// ---- runs ----

Form::Laufart GLottoneu::Computerlauf()
{
    // The run kit's cancel callback sets the same flag the loops poll, so a stop from outside ends
    // a run just like the Abbruch button.
    return {.abbrechen = [this] { abbruchFlag = 1; }};
}

void GLottoneu::LaufStarten(int32_t tipp[6], bool ganzerText, int64_t& n)
{
    Text9->setVisible(true);
    Text9->setText(QStringLiteral("0"));
    // Reset for each run; a stop left over from an earlier run would otherwise end the new one at
    // once.
    abbruchFlag = 0;
    Bezeichnung14->setVisible(false);
    Labelvoll->setVisible(false);
    Liste1->Clear();
    Liste2->Clear();
    // A tip label that is not a number gives 0, which Computerlotto leaves out of its mask.
    for (int j = 0; j < 6; ++j) tipp[j] = Feldzahl(S(Label[size_t(j)]->text())).value_or(0);
    for (QLineEdit* t : Text) t->setText(QStringLiteral("0"));
    for (int h = 1; h <= 6; ++h) Klasse[size_t(h)]->setText(QStringLiteral("0"));
    // The entry without its "." and, when it is a number, grouped again.
    QString eingabe = Text7->text();
    eingabe.remove(QLatin1Char('.'));
    Text7->setText(eingabe);
    // The fast run (ganzerText true) needs the whole text to be a number, while the animated run
    // takes the number at its start, so "12abc" gives 0 and 12 respectively; a count that does not
    // fit 32 bits gives 0.
    n = GewuenschteZiehungen(S(eingabe), ganzerText);
    // The entry is written back grouped, so "10000" shows as "10.000"; setText does not fire
    // textEdited, so Zeitspanne is called explicitly below.
    Text7->setText(Q(EingabeGruppiert(S(eingabe))));
    Zeitspanne();
}

void GLottoneu::StandZeigen(const ComputerlottoStand& s)
{
    // Klasse[h] and the per-number Text fields take the counts of the same index.
    for (int h = 1; h <= 6; ++h) Klasse[size_t(h)]->setText(QString::number(s.Klasse[h]));
    for (int j = 0; j < 6; ++j) Text[size_t(j)]->setText(QString::number(s.Haeufigkeit[j]));
}

void GLottoneu::ListenZeigen(const ComputerlottoStand& s)
{
    // The lists are replaced as a whole, and the red notes show whether any lines were left out.
    ListeFuellen(Liste1, s.Liste1);
    ListeFuellen(Liste2, s.Liste2);
    Bezeichnung14->setVisible(s.Liste1Voll);
    Labelvoll->setVisible(s.Liste2Voll);
}

void GLottoneu::Befehl7_Click()
{
    int32_t tipp[6];
    int64_t n = 0;
    Lauf lauf(*this, Computerlauf());
    // When the run does not start, nothing is reset.
    if (!lauf) return;
    LaufStarten(tipp, true, n);
    Computerlotto lotto(tipp);
    {
        Sanduhr sanduhr;
        // The window answers, the counters show and a stop ends the run at a
        // multiple of 2000 draws: at the first one, then at the first one at least
        // 30 ms after the last of these refreshes. Answering at every 2000th draw
        // would cost the run far more than the drawing itself.
        Takt takt;
        for (int64_t von = 1; von <= n;) {
            // Each block ends one before a multiple of 2000. For n = 5000 the blocks are 1..1999,
            // 2000..3999 and 4000..5000, so a refresh sees von at 2000 or 4000, the number of the
            // next draw.
            const int64_t bis = std::min(n, (von / 2000 + 1) * 2000 - 1);
            lotto.Ziehen(zufall_, von, bis);
            von = bis + 1;
            // After the last block the loop ends without a refresh; the final figures are written
            // below in either case.
            if (von > n) break;
            if (!takt.Faellig()) continue;
            Weiterlaufen();
            Text9->setText(QString::number(von));
            StandZeigen(lotto.Stand());
            takt.Neu(Takt::Beginn::NachAbstand);  // the interval counts from the end of this refresh
            // A stop takes effect only at a refresh, so further blocks may still run after the
            // button is pressed.
            if (abbruchFlag == 1) break;
        }
        StandZeigen(lotto.Stand());
        Text9->setText(QString::number(lotto.Stand().Durchgefuehrt));
    }
    // The final count in grouped form replaces the plain number written inside the block.
    Text9->setText(Q(Format(int64_t{lotto.Stand().Durchgefuehrt}, "###,###,###")));
    // The lists are filled once, at the end of the run.
    ListenZeigen(lotto.Stand());
    Befehl5->setEnabled(true);
}

void GLottoneu::Befehl1_Click()
{
    int32_t tipp[6];
    int64_t n = 0;
    Lauf lauf(*this, Computerlauf());
    if (!lauf) return;
    LaufStarten(tipp, false, n);
    Computerlotto lotto(tipp);
    Sanduhr sanduhr;
    bool vollstaendig = true;
    for (int64_t i = 1; i <= n; ++i) {
        // The window answers before each draw, and a stop ends the run before the next draw
        // begins.
        Weiterlaufen();
        if (abbruchFlag == 1) {
            vollstaendig = false;
            break;
        }
        // The draw field is cleared for each new draw.
        for (int k = 1; k <= 49; ++k) TippfeldMarkierung(Bezeichnung100[size_t(k)], false);
        Text9->setText(QString::number(i));
        uint64_t maske = 0;
        for (int k = 0; k < 6; ++k) {
            int z;
            // A number already in the mask is drawn again, by the same rule as Computerziehung but
            // with one candidate per generator value.
            do z = zufall_.Zufallszahl();
            while ((maske >> z) & 1u);
            maske |= uint64_t{1} << z;
            // The window answers after every number, so the marks appear one by one.
            Weiterlaufen();
            Markieren(Bezeichnung100, z, true);
        }
        // The list sizes taken before Auswerten tell whether it added a line; only that new line
        // is appended to the list box.
        const size_t l1 = lotto.Stand().Liste1.size(), l2 = lotto.Stand().Liste2.size();
        lotto.Auswerten(i, maske);
        const ComputerlottoStand& s = lotto.Stand();
        StandZeigen(s);
        if (s.Liste1.size() > l1) Liste1->AddItem(s.Liste1.back());
        if (s.Liste2.size() > l2) Liste2->AddItem(s.Liste2.back());
        Bezeichnung14->setVisible(s.Liste1Voll);
        Labelvoll->setVisible(s.Liste2Voll);
    }
    // After a stop, Text9 keeps the plain number of the last finished draw.
    if (vollstaendig) Text9->setText(Q(Format(int64_t{lotto.Stand().Durchgefuehrt}, "###,###,###")));
    // The hourglass ends before the list button is enabled.
    sanduhr.Ende();
    Befehl5->setEnabled(true);
}

TESSARIL_FORM(GLottoneu, "GLottoneu");
