/*
 * Builds the brute-force repetition-search window that frmHGDV and its combined-series twin share,
 * and drives one search per button. The constructor lays out one button for each k from 2 to 6, a
 * 7 by 7 field of number labels, the result lists and the timing labels. cmdKombiSuche_Click locks
 * the controls, runs suchen and then unlocks them; suchen hands BruteForceSuche callbacks for
 * animation, abort and found lines. Found lines wait in two buffers that puffernLeeren moves into
 * Liste3 and Liste1 at the yields and before each clipboard copy. Timer2 refreshes the times
 * during a run, and SucheAbbruch is the flag the search polls.
 */
#include "search/exhaustive/frmHGDV.h"

#include <QApplication>
#include <QMouseEvent>

#include <cmath>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "platform/Steuerelemente.h"
#include "platform/TitelHinweise.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "platform/Sanduhr.h"

namespace {
// The window opens without the full stop; a mouse movement over its free part
// writes the title back with it.
const char* const Titel = "Suche nach Wiederholungen (brute force)";
// This is the text handed to TitelHinweise as its base title at the end of the constructor.
const char* const Grundtitel = "Suche nach Wiederholungen (brute force).";



// The colours of the animation: cyan with red text, or the window background
// with black text; the font stays.
void feldFarbe(QLabel* l, bool markiert)
{
    FarbeSetzen(l, {QPalette::Window}, markiert ? FarbeCyan : FarbeFensterHintergrund);
    FarbeSetzen(l, {QPalette::WindowText}, markiert ? FarbeRot : FarbeSchwarz);
}

}  // namespace

// zusammen picks the combined-series variant: Verdana fonts, short captions such as "&>>" and "C",
// and a shorter Liste1 during a search.
BruteForceFenster::BruteForceFenster(const QString& name, bool zusammen) : Form(name), zusammen_(zusammen)
{
    titel_ = QString::fromUtf8(Titel);
    setWindowTitle(titel_);
    setFixedSize(Tw(12000), Tw(7800));
    const QString kleinSchrift = zusammen ? QStringLiteral("Verdana") : QStringLiteral("MS Sans Serif");

    Rahmen2 = Rahmen(this, QStringLiteral("Rahmen2"), QString(), TwRect(120, 540, 2700, 2640));
    static const char* const suchen[] = {"&Zweier-Wiederholungen", "&Dreier-Wiederholungen", "&Vierer-Wiederholungen",
                                         "&Fünfer-Wiederholungen", "&Sechser-Wiederholungen"};
    // The buttons are spaced 465 twips apart, so k = 2 sits at top 240 and k = 6 at 240 + 4 * 465
    // = 2100. Entries 0 and 1 of cmdKombiSuche stay null. The lambda captures k by value, so each
    // button passes its own k.
    for (int k = 2; k <= 6; ++k) {
        QPushButton* b = Knopf(Rahmen2, ArrayName("cmdKombiSuche", k), QString::fromUtf8(suchen[k - 2]),
                               TwRect(150, 240 + (k - 2) * 465, 2400, 390));
        cmdKombiSuche[static_cast<size_t>(k)] = b;
        connect(b, &QPushButton::clicked, this, [this, k] { cmdKombiSuche_Click(k); });
    }

    Rahmen5 = Rahmen(this, QStringLiteral("Rahmen5"), QString(), TwRect(120, 3300, 2700, 900));
    option1 = Steuerelement<QRadioButton>(Rahmen5, QStringLiteral("option1"), TwRect(240, 210, 2300, 285));
    option1->setText(QStringLiteral("mit Animation"));
    Option2 = Steuerelement<QRadioButton>(Rahmen5, QStringLiteral("Option2"), TwRect(240, 525, 2300, 285));
    Option2->setText(QStringLiteral("ohne Animation"));

    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("&Abbrechen"), TwRect(120, 4320, 2700, 420));
    Bezeichnung10 = Beschriftung(this, QStringLiteral("Bezeichnung10"), QStringLiteral("BITTE WARTEN !"),
                                 TwRect(120, 4860, 2700, 330));
    Bezeichnung10->setAlignment(Qt::AlignCenter);
    Bezeichnung10->setFont(VBSchrift(kleinSchrift, 9.75, true));
    Bezeichnung10->setStyleSheet(QStringLiteral("color: %1").arg(FarbeCss(FarbeRot)));
    Bezeichnung10->hide();
    Label3 = Beschriftung(this, QStringLiteral("Label3"), QStringLiteral("Time Elapsed:"), TwRect(120, 5340, 1560, 270));
    Label4 = Beschriftung(this, QStringLiteral("Label4"), QStringLiteral("00:00:00"), TwRect(1740, 5340, 1080, 270));
    Label6 = Beschriftung(this, QStringLiteral("Label6"), QStringLiteral("Time Estimated:"),
                          TwRect(120, 5640, 1560, 270));
    Label5 = Beschriftung(this, QStringLiteral("Label5"), QStringLiteral("00:00:00"), TwRect(1740, 5640, 1080, 270));

    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&Info"), TwRect(120, 6660, 1290, 420));
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), zusammen ? QStringLiteral("&>>") : QString::fromUtf8("Zur&ück"),
                    TwRect(1530, 6660, 1290, 420));

    const QFont fest = VBSchrift(QStringLiteral("Courier New"), 9);
    Text15 = Steuerelement<QLineEdit>(this, QStringLiteral("Text15"), TwRect(3000, 540, 4200, 330));
    Text15->setText(QString::fromUtf8("Häufigkeit   Kombination"));
    Liste3 = new ListBox(this);
    Liste3->setObjectName(QStringLiteral("Liste3"));
    Liste3->setGeometry(TwRect(3000, 900, 4200, 2175));
    Liste3->SetSorted(true);
    Liste3->setFont(fest);
    Befehl6 = Knopf(this, QStringLiteral("Befehl6"), QStringLiteral("&ClipBoard"), TwRect(3000, 3180, 1500, 390));
    Befehl6->setToolTip(QString::fromUtf8("Überträgt die Liste in die Zwischenablage"));
    txtH = Steuerelement<QPlainTextEdit>(this, QStringLiteral("txtH"), TwRect(3000, 3660, 4200, 1860));
    txtH->setFont(fest);
    txtH->setLineWrapMode(QPlainTextEdit::NoWrap);

    Bezeichnung8 = Beschriftung(this, QStringLiteral("Bezeichnung8"),
                                zusammen ? QStringLiteral("Noch nie gezogene Dreierkombinationen")
                                         : QStringLiteral("Nie gezogene 3-er Kombis"),
                                TwRect(7380, 420, 1800, 450));
    Bezeichnung8->setWordWrap(true);
    Liste1 = new ListBox(this);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setGeometry(TwRect(7380, 900, 1800, 2175));
    Liste1->setFont(fest);
    Bezeichnung9 = Beschriftung(this, QStringLiteral("Bezeichnung9"),
                                zusammen ? QStringLiteral("Anzahl :") : QStringLiteral("Anz.:"),
                                TwRect(7380, 3210, 720, 300));
    Text1 = Steuerelement<QLineEdit>(this, QStringLiteral("Text1"), TwRect(8160, 3180, 1020, 330));
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), zusammen ? QStringLiteral("C") : QStringLiteral("Clip&Board"),
                    TwRect(7380, 3660, 1800, 390));
    Befehl3->setToolTip(QString::fromUtf8("Überträgt die Liste in die Zwischenablage."));

    Rahmen6 = Rahmen(this, QStringLiteral("Rahmen6"), QStringLiteral("Kombination"), TwRect(9360, 420, 2520, 2640));
    // Label 1 has its design place; every further label one step (its size plus
    // 25 twips) to the right, and a new row after every seventh.
    const int links = 120, oben = 300, groesse = 300, schritt = groesse + 25;
    // Label 9 lands in column 1, row 1 (left 120 + 325 = 445, top 300 + 325 = 625), and label 49
    // lands at 2070, 2250.
    for (int n = 1; n <= 49; ++n) {
        auto* l = Beschriftung(Rahmen6, ArrayName("Bezeichnung6", n), QString::number(n),
                               TwRect(links + (n - 1) % 7 * schritt, oben + (n - 1) / 7 * schritt, groesse, groesse));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAutoFillBackground(true);
        feldFarbe(l, false);
        Bezeichnung6[static_cast<size_t>(n)] = l;
    }

    lblSL = Beschriftung(this, QStringLiteral("lblSL"), QStringLiteral("-"), TwRect(3000, 5580, 6360, 300));
    Bezeichnung4 = Beschriftung(this, QStringLiteral("Bezeichnung4"), QString(), TwRect(9360, 3180, 2520, 300));
    Bezeichnung4->hide();

    if (zusammen) {
        for (QWidget* w : std::initializer_list<QWidget*>{Befehl1, Befehl2, Befehl5, Befehl6, option1, Option2, Text15,
                                                          Bezeichnung8, Bezeichnung9, Label3, Label4, Label5, Label6})
            w->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
        Text15->setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    }

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // The timer runs only during a search. It ticks about once a second and refreshes the elapsed
    // and estimated times.
    Timer2->setInterval(950);
    connect(Timer2, &QTimer::timeout, this, &BruteForceFenster::Timer2_Timer);

    KlicksVerbinden(this, {{Befehl1, &BruteForceFenster::Befehl1_Click},
                           {Befehl2, &BruteForceFenster::Befehl2_Click},
                           {Befehl3, &BruteForceFenster::Befehl3_Click},
                           {Befehl5, &BruteForceFenster::Befehl5_Click},
                           {Befehl6, &BruteForceFenster::Befehl6_Click}});

    hinweise_ = new TitelHinweise(this);
    hinweise_->Setzen(Befehl1, QStringLiteral("Information zum Programm."));
    hinweise_->Setzen(Befehl2, zusammen ? QString::fromUtf8("Zurück zum Auswahlmenü") : QStringLiteral("<< Zurück"));
    hinweise_->Setzen(Befehl3, QString::fromUtf8("Überträgt die Liste in die Zwischenablage."));
    hinweise_->Setzen(Befehl5, QStringLiteral("Bricht den Suchlauf ab."));
    hinweise_->Grundtitel(QString::fromUtf8(Grundtitel));
}

// Milliseconds become fractional seconds, so 12345 ms gives 12.345.
double BruteForceFenster::Uhr()
{
    return static_cast<double>(Millisekunden()) / 1000.0;
}

// The never-drawn triple list and its controls stay hidden until a k = 3 search shows them. The
// summary template is in place before the window's own Laden fills its labels.
void BruteForceFenster::Form_Load()
{
    Zentrieren();
    Liste1->Clear();
    for (QWidget* w : std::initializer_list<QWidget*>{Befehl3, Bezeichnung9, Text1, Liste1, Bezeichnung8}) w->hide();
    Liste3->resize(Liste3->width(), Tw(2175));
    option1->setChecked(true);
    Zusammenfassungsvorlage = ::Zusammenfassungsvorlage();
    txtH->setPlainText(Q(Zusammenfassungsvorlage));
    Laden();
}

void BruteForceFenster::cmdKombiSuche_Click(int k)
{
    // Calls for k outside 2..6, or while a run is going, are ignored. SucheErlaubt lets the twin
    // refuse a search before anything changes.
    if (k < 2 || k > 6 || Laeuft()) return;
    if (!SucheErlaubt()) return;
    setWindowTitle(QStringLiteral("Bitte warten !"));
    SucheAbbruch = 0;
    Liste1->Clear();
    Rahmen5->setEnabled(false);
    Bezeichnung4->clear();
    // The combined variant keeps the never-drawn list shorter, at 1320 twips instead of 2175.
    Liste1->resize(Liste1->width(), Tw(zusammen_ ? 1320 : 2175));
    Liste3->Clear();
    txtH->setPlainText(Q(Zusammenfassungsvorlage));
    Befehl5->setFocus();
    Befehl1->setEnabled(false);
    Bezeichnung10->show();
    Befehl2->setEnabled(false);
    // The never-drawn list, its count and its clipboard button are shown only for triples.
    for (QWidget* w : std::initializer_list<QWidget*>{Liste1, Bezeichnung8, Befehl3, Bezeichnung9, Text1})
        w->setVisible(k == 3);
    Text15->setText(Q(Suchname(k)));
    // The number of possible k-combinations is the total that the progress line and the estimate
    // measure against.
    MoeglicheKombinationen = ::MoeglicheKombinationen(k);
    Sekunden = 0;
    Label4->setText(QStringLiteral("00:00:00"));
    Label5->setText(QStringLiteral("00:00:00"));
    lblSL->setText(Q(SuchlaufzeileStart(MoeglicheKombinationen)));
    for (int i = 2; i <= 6; ++i) cmdKombiSuche[static_cast<size_t>(i)]->setEnabled(false);
    Sperren(true);
    // Before the run starts, the field shows the first combination, 1..k.
    const int32_t erste[6] = {1, 2, 3, 4, 5, 6};
    feldZeigen(erste, k);
    // Closed meanwhile: the search returns at its next test, the window closes after it.
    Lauf lauf(*this, {.abbrechen = [this] { SucheAbbruch = 1; }});
    // If the run cannot start, the method returns here, before the clock and Timer2 are started.
    if (!lauf) return;
    {
        Sanduhr sanduhr;
        // The start time is taken before Timer2 starts, so the first tick measures from the start
        // of this search.
        StartzeitMerken();
        Timer2->start();
        suchen(k);
        Befehl2->setEnabled(true);
        Bezeichnung10->hide();
        Befehl1->setEnabled(true);
        txtH->setPlainText(Q(Zusammenfassung(k, Zaehler, Liste3->ListCount())));
        lblSL->setText(Q(SuchlaufzeileEnde(MoeglicheKombinationen)));
        // This scrolls Liste3 so that its last line is in view.
        if (Liste3->ListCount() > 0) Liste3->SetTopIndex(Liste3->ListCount() - 1);
        // After a stop, a notice replaces the summary.
        if (SucheAbbruch == 1) {
            txtH->setPlainText(QString::fromUtf8("Berechnung wurde abgebrochen!"));
            lblSL->clear();
        }
    }
    // Only a finished search copies the elapsed time into the estimate label.
    if (SucheAbbruch == 0) Label5->setText(Label4->text());
    Rahmen5->setEnabled(true);
    for (int i = 2; i <= 6; ++i) cmdKombiSuche[static_cast<size_t>(i)]->setEnabled(true);
    Sperren(false);
    // A finished six-number search that found nothing shows a notice line instead of an empty
    // list.
    if (k == 6 && SucheAbbruch == 0 && Liste3->ListCount() == 0)
        Liste3->AddItem(QStringLiteral("Keine Sechserwiederholungen!"));
    SucheAbbruch = 0;
    Timer2->stop();
}

void BruteForceFenster::suchen(int k)
{
    // Lines left over from a search that was stopped are discarded.
    neueMehrfach_.clear();
    neueNie_.clear();
    takt_.Neu(Takt::Beginn::NachAbstand);
    BruteForceRueckmeldung r;
    r.Ausweichen = [this] { ausweichen(); };
    // Without animation, the search still yields through r.Ausweichen but leaves the field as it
    // is.
    if (option1->isChecked())
        r.Animation = [this](const int32_t* kombination, int n) {
            // The field follows the search at the yields, which come at most every 30 ms.
            if (!takt_.Faellig()) return;
            feldZeigen(kombination, n);
            ausweichen();
        };
    r.Abbruch = [this] { return SucheAbbruch == 1; };
    r.Mehrfach = [this](std::string&& z) { neueMehrfach_.push_back(std::move(z)); };
    r.Nie = [this](std::string&& z) { neueNie_.push_back(std::move(z)); };
    BruteForceSuche(Ziehungen(), k, Zaehler, r);
    // Lines found since the last yield go into the lists here.
    puffernLeeren();
    // The window title for k = 4 and k = 6 is set only after the search has ended.
    if (k == 4) setWindowTitle(QStringLiteral("Suche nach Viererkombinationen"));
    if (k == 6) setWindowTitle(QStringLiteral("Suche nach Sechserwiederholungen"));
}

void BruteForceFenster::puffernLeeren()
{
    // Text1 shows Liste1's line count and is updated only when new never-drawn lines arrive.
    if (!neueMehrfach_.empty()) {
        Liste3->AddItems(neueMehrfach_);
        neueMehrfach_.clear();
    }
    if (!neueNie_.empty()) {
        Liste1->AddItems(neueNie_);
        neueNie_.clear();
        Text1->setText(QString::number(Liste1->ListCount()));
    }
}

void BruteForceFenster::ausweichen()
{
    // The window's events run at most every 30 ms; the lists get the lines found
    // since the last time first, so that the clipboard buttons copy them.
    takt_.Zwischendurch([this] { puffernLeeren(); });
}

// Numbers outside 1..49 are skipped. With {3, 17, 42} and k = 3, those three labels turn cyan and
// the other 46 are reset.
void BruteForceFenster::feldZeigen(const int32_t* kombination, int k)
{
    std::array<bool, 50> an{};
    for (int i = 0; i < k; ++i)
        if (kombination[i] >= 1 && kombination[i] <= 49) an[static_cast<size_t>(kombination[i])] = true;
    for (int z = 1; z <= 49; ++z) feldFarbe(Bezeichnung6[static_cast<size_t>(z)], an[static_cast<size_t>(z)]);
}

void BruteForceFenster::Timer2_Timer()
{
    // BruteForceFortschritt derives the elapsed, estimated and progress texts from the seconds and
    // the search count. The estimate is kept in Schaetzzeit.
    const BruteForceTick t = BruteForceFortschritt(VergangeneSekunden(), Zaehler.Suchlaeufe, MoeglicheKombinationen);
    Sekunden = t.Sekunden;
    SuchlaeufeStand = t.SuchlaeufeStand;
    Label4->setText(Q(t.Label4));
    Schaetzzeit = t.Label5;
    Label5->setText(Q(Schaetzzeit));
    lblSL->setText(Q(t.lblSL));
}

void BruteForceFenster::Befehl5_Click()
{
    // The search reads this flag through r.Abbruch at its next test. The search counter is zeroed,
    // and the back button is usable again at once.
    SucheAbbruch = 1;
    Zaehler.Suchlaeufe = 0;
    Timer2->stop();
    Befehl2->setEnabled(true);
}

void BruteForceFenster::Befehl1_Click()
{
    Forms::Show("frmInfoHGDV");
}

void BruteForceFenster::Befehl2_Click()
{
    Unload();
}

void BruteForceFenster::clip(const std::string& kopf, ListBox* liste)
{
    // Lines still held in the buffers are added first, so the copy includes them. An empty list
    // leaves the clipboard untouched.
    puffernLeeren();
    if (liste->ListCount() < 1) return;
    Sanduhr sanduhr;
    ZwischenablageLeeren();
    std::vector<std::string> zeilen;
    zeilen.reserve(static_cast<size_t>(liste->ListCount()));
    for (int32_t i = 0; i < liste->ListCount(); ++i) zeilen.push_back(liste->ListS(i));
    // The summary's lines end in CR LF, as the text box was given them.
    QString summe = txtH->toPlainText();
    summe.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    ZwischenablageSetzen(Q(BruteForceClip(kopf, zeilen, summe.toStdString(), ClipSchluss())));
}

void BruteForceFenster::Befehl6_Click()
{
    // The header combines the search name from Text15 with the series name.
    clip(Text15->text().toStdString() + " im " + ClipSerie(), Liste3);
}

void BruteForceFenster::Befehl3_Click()
{
    clip("Noch nie gezogene Dreierkombinationen im " + ClipSerie(), Liste1);
}

void BruteForceFenster::Form_QueryUnload(int&, int)
{
    // A search still running stops at its next test of the flag.
    SucheAbbruch = 1;
}

void BruteForceFenster::Form_Unload(int&)
{
    Timer2->stop();
    Zurueck();
}

// ---------------------------------------------------------------------------

frmHGDV::frmHGDV() : BruteForceFenster(QStringLiteral("frmHGDV"), false)
{
    // These labels are extra to the base layout: the series name, the data status and the range of
    // draws.
    Bezeichnung7 = Beschriftung(this, QStringLiteral("Bezeichnung7"), QString(), TwRect(120, 60, 5400, 420));
    Bezeichnung7->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 12, true));
    S = Beschriftung(this, QStringLiteral("S"), QStringLiteral("Erfassungsstand:"), TwRect(7380, 120, 1800, 300));
    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"), QString(), TwRect(9240, 120, 1200, 300));
    lblAnz = Beschriftung(this, QStringLiteral("lblAnz"), QStringLiteral("-"), TwRect(120, 7380, 11760, 300));
}

const DrawHistory& frmHGDV::Ziehungen() const
{
    return LOTTO1;
}

void frmHGDV::Laden()
{
    const Lotto1State& L = LOTTO1;
    Bezeichnung7->setText(Q(SeriennameGross(L.Spielart)));
    const int32_t n = L.AnzahlZiehungen;
    Bezeichnung3->setText(Q(L.JahrWoche(n)));
    // For n draws, this line names the count and the year/week and date of draws 1 and n.
    lblAnz->setText(Q("Anzahl der auszuwertenden Ziehungen: " + std::to_string(n) + ",  von  " + L.JahrWoche(1) +
                       " (" + L.DatumVon(1) + ")  bis  " + L.JahrWoche(n) + " (" + L.DatumVon(n) + ")"));
}

void frmHGDV::StartzeitMerken()
{
    Startzeit = Uhr();
}

int32_t frmHGDV::VergangeneSekunden() const
{
    // With Startzeit 100.4 and the clock at 112.7, the clock rounds to 113, and 113 - 100.4 = 12.6
    // rounds down to 12 seconds.
    return static_cast<int32_t>(std::floor(static_cast<double>(RundenGerade(Uhr())) - Startzeit));
}

std::string frmHGDV::ClipSerie() const
{
    return SeriennameKlein(LOTTO1.Spielart);
}

std::string frmHGDV::ClipSchluss() const
{
    const int32_t n = LOTTO1.AnzahlZiehungen;
    // The year and week are those of the last loaded draw.
    return "Erfassungstand der Ziehungen: " + std::to_string(LOTTO1.Jahr(n)) + "/" + std::to_string(LOTTO1.Woche(n));
}

void frmHGDV::Zurueck()
{
    MenueZeigen();
}

TESSARIL_FORM(frmHGDV, "frmHGDV");
