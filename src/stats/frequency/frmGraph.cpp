/*
 * Window that draws the counts of the numbers 1..49 as coloured bars and explains a bar when the
 * pointer is over it. The bars are plain child widgets of Rahmen1. BalkenSetzen derives their
 * geometry from anzahl_ and from the largest and smallest counts read from Bezeichnung2 and
 * Bezeichnung4. Zoom and Normal switch between two scales; each button hides itself and shows the
 * other. The three Zusatzzahl buttons ask the Haeufigkeitsquelle to recount. The weeks since each
 * number's last draw are cached together with the mode, draw count, loaded series and game type
 * they were computed for.
 */
#include "stats/frequency/frmGraph.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <functional>

#include "core/draws/LOTTO1.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "platform/Knopfklick.h"
#include "core/stats/Ausbleiben.h"
#include "core/stats/Haeufigkeit.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "platform/TitelHinweise.h"

namespace {
const char* const Titel = "Graphische Darstellung der Häufigkeitsverteilung";

// Fill colours of the bars by number, written as the designs write colours (&H00BBGGRR).
constexpr uint32_t Balkenfarben[49] = {
    0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFFFF00, 0xFF00FF, 0x0000FF, 0xC0C000, 0x00C000, 0xC000C0,
    0x00C0C0, 0x0000FF, 0x00FFFF, 0xFFFF80, 0xC00000, 0xFF00FF, 0x80FF80, 0xC0C0FF, 0x0000C0, 0xC0C000,
    0x00FF00, 0xC0C0C0, 0xFF80FF, 0x0000FF, 0xC0E0FF, 0x800080, 0x00FFFF, 0x00FF00, 0x0000FF, 0x00C0C0,
    0x00C000, 0xC00000, 0xFFFF80, 0x0000FF, 0x00FF00, 0xFF0000, 0x00C0C0, 0x00FFFF, 0xFFC0FF, 0xC0C000,
    0x0000FF, 0xC0E0FF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF, 0x00FFFF, 0x00FF00, 0x0000FF};

// An area with black lines painted on it; bars and labels are child controls.
class Linienflaeche : public QWidget {
public:
    Linienflaeche(QWidget* eltern, std::function<void(QPainter&)> linien)
        : QWidget(eltern), linien_(std::move(linien))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The lines are painted in the widget's own paint event, so child widgets such as bars and
        // labels are drawn on top of them.
        QPainter p(this);
        p.setPen(Qt::black);
        linien_(p);
    }

private:
    std::function<void(QPainter&)> linien_;
};

// The chart area's axes and ticks.
void Achsen(QPainter& p)
{
    // Coordinates are given in twips, and Tw converts each end point.
    auto linie = [&](int x1, int y1, int x2, int y2) { p.drawLine(Tw(x1), Tw(y1), Tw(x2), Tw(y2)); };
    // The left axis carries four ticks. The right axis at 7830 has its own four ticks beside the
    // value labels Bezeichnung8..11.
    linie(240, 210, 240, 4050);
    linie(180, 440, 330, 440);
    linie(210, 1340, 300, 1340);
    linie(180, 2180, 330, 2180);
    linie(180, 2960, 300, 2960);
    linie(7830, 210, 7830, 3900);
    for (int y : {440, 1340, 2150, 2990}) linie(7770, y, 7890, y);
}

// The strip under the bars that holds the numbers.
void Grundlinien(QPainter& p)
{
    // One line runs along the top edge of the strip, which lies on the bars' base line at 3890,
    // and one runs below the numbers.
    p.drawLine(0, 0, Tw(7770), 0);
    p.drawLine(0, Tw(590), Tw(7830), Tw(590));
}
}  // namespace

frmGraph::frmGraph() : Form(QStringLiteral("frmGraph"))
{
    setWindowTitle(QString::fromUtf8(Titel));
    setFixedSize(Tw(8610), Tw(5820));
    HintergrundSetzen(this, FarbeDunkelgruen);
    setMouseTracking(true);

    // Returns the label, so the call can wrap Beschriftung directly.
    auto gelb = [](QLabel* l, double pt, bool fett) {
        l->setFont(VBSchrift(QStringLiteral("Arial"), pt, fett));
        VordergrundSetzen(l, FarbeGelb);
        return l;
    };
    Bezeichnung1 = gelb(Beschriftung(this, QStringLiteral("Bezeichnung1"), QStringLiteral("Max: Zahl ->"), TwRect(240, 195, 1600, 300)), 12, false);
    Bezeichnung12 = gelb(Beschriftung(this, QStringLiteral("Bezeichnung12"), QString(), TwRect(1920, 200, 500, 300)), 12, true);
    Bezeichnung2 = Beschriftung(this, QStringLiteral("Bezeichnung2"), QString(), TwRect(2460, 150, 700, 340));
    Bezeichnung15 = gelb(Beschriftung(this, QStringLiteral("Bezeichnung15"), QStringLiteral("mal"), TwRect(3360, 195, 600, 300)), 12, false);
    Bezeichnung3 = gelb(Beschriftung(this, QStringLiteral("Bezeichnung3"), QStringLiteral("Min: Zahl ->"), TwRect(4920, 195, 1500, 300)), 12, false);
    Bezeichnung13 = gelb(Beschriftung(this, QStringLiteral("Bezeichnung13"), QString(), TwRect(6480, 195, 560, 300)), 12, true);
    Bezeichnung4 = Beschriftung(this, QStringLiteral("Bezeichnung4"), QString(), TwRect(7080, 150, 705, 345));
    Bezeichnung16 = gelb(Beschriftung(this, QStringLiteral("Bezeichnung16"), QStringLiteral("mal"), TwRect(7890, 195, 600, 300)), 12, false);
    // The two value labels get a box, a white background and black text. zeichne_neu and the zoom
    // read the maximum and minimum back from them.
    for (QLabel* l : {Bezeichnung2, Bezeichnung4}) {
        l->setFont(VBSchrift(QStringLiteral("Arial"), 12, true));
        l->setFrameShape(QFrame::Box);
        HintergrundSetzen(l, FarbeWeiss);
        VordergrundSetzen(l, FarbeSchwarz);
    }

    Rahmen1 = new Linienflaeche(this, Achsen);
    Rahmen1->setObjectName(QStringLiteral("Rahmen1"));
    Rahmen1->setGeometry(TwRect(90, 540, 8445, 4485));
    HintergrundSetzen(Rahmen1, FarbeCremegelb);
    Rahmen1->setMouseTracking(true);
    // Each bar has this window as its event filter, so hover events reach eventFilter. The
    // starting top of 3860 leaves a stub 30 twips high.
    for (int i = 0; i < 49; ++i) {
        auto* b = new QWidget(Rahmen1);
        b->setObjectName(ArrayName("Bild2", i));
        HintergrundSetzen(b, Balkenfarben[i]);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        Bild2[static_cast<size_t>(i)] = b;
        BalkenSetzen(i, 3860);
    }
    // Created after the bars, so it stacks above them. It starts exactly at 3890, where each bar
    // ends.
    Bild1 = new Linienflaeche(Rahmen1, Grundlinien);
    Bild1->setObjectName(QStringLiteral("Bild1"));
    Bild1->setGeometry(TwRect(270, 3890, 7665, 620));
    HintergrundSetzen(Bild1, FarbeCremegelb);
    Bezeichnung5 = Beschriftung(Bild1, QStringLiteral("Bezeichnung5"), QStringLiteral("1  3  5  7  9 11 13 15 17 19 21 23 25 27 29 31 33 35 37 39 41 43 45 47 49"), TwRect(0, 0, 7905, 465));
    // Even numbers sit one line lower and 150 twips to the right, close to the 155-twip spacing of
    // the bars.
    Bezeichnung6 = Beschriftung(Bild1, QStringLiteral("Bezeichnung6"), QStringLiteral("2  4  6  8 10 12 14 16 18 20 22 24 26 28 30 32 34 36 38 40 42 44 46 48"), TwRect(150, 180, 7515, 255));
    for (QLabel* l : {Bezeichnung5, Bezeichnung6}) {
        l->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    auto achse = [&](const char* n, int l, int t, int b, const QString& text) {
        QLabel* a = Beschriftung(Rahmen1, QString::fromLatin1(n), text, TwRect(l, t, b, 225));
        a->setFont(VBSchrift(QStringLiteral("MS Serif"), 6.75));
        return a;
    };
    Bezeichnung8 = achse("Bezeichnung8", 7950, 270, 435, QString());
    Bezeichnung9 = achse("Bezeichnung9", 7950, 1230, 465, QString());
    Bezeichnung10 = achse("Bezeichnung10", 7950, 2040, 435, QString());
    Bezeichnung11 = achse("Bezeichnung11", 7920, 2880, 465, QString());
    Bezeichnung17 = achse("Bezeichnung17", 7890, 3720, 525, QStringLiteral("0"));
    Bezeichnung14 = Beschriftung(Rahmen1, QStringLiteral("Bezeichnung14"), QString(), TwRect(1230, 150, 6500, 240));

    Bezeichnung19 = gelb(Beschriftung(this, QStringLiteral("Bezeichnung19"), QString(), TwRect(3150, 5100, 5400, 260)), 9.75, false);
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&<<"), TwRect(120, 5400, 705, 315));
    Befehl6 = Knopf(this, QStringLiteral("Befehl6"), QStringLiteral("&ohne Zusatzzahl"), TwRect(960, 5400, 1395, 315));
    Befehl5 = Knopf(this, QStringLiteral("Befehl5"), QStringLiteral("&mit Zusatzzahl"), TwRect(2580, 5400, 1395, 315));
    Befehl7 = Knopf(this, QStringLiteral("Befehl7"), QStringLiteral("&nur Zusatzzahl"), TwRect(4140, 5400, 1395, 315));
    Befehl4 = Knopf(this, QStringLiteral("Befehl4"), QStringLiteral("&Info"), TwRect(5640, 5400, 1395, 315));
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("Zoom"), TwRect(7150, 5400, 1395, 315));
    // Shares the place of Befehl2; the two buttons swap visibility.
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("Normal"), TwRect(7150, 5400, 1395, 315));
    Befehl3->hide();

    KlicksVerbinden(this, {{Befehl1, &frmGraph::Befehl1_Click}, {Befehl2, &frmGraph::Befehl2_Click},
                           {Befehl3, &frmGraph::Befehl3_Click}, {Befehl4, &frmGraph::Befehl4_Click},
                           {Befehl5, &frmGraph::Befehl5_Click}, {Befehl6, &frmGraph::Befehl6_Click},
                           {Befehl7, &frmGraph::Befehl7_Click}});

    auto* hinweise = new TitelHinweise(this);
    hinweise->Grundtitel(QString::fromUtf8(Titel));
    hinweise->Setzen(Befehl1, QStringLiteral("Zur numerischen Darstellung der Häufigkeitsverteilung."));
    hinweise->Setzen(Befehl2, QStringLiteral("Die Differenzen werden deutlicher (gezoomt) dargestellt."));
    hinweise->Setzen(Befehl3, QStringLiteral("Normale Darstellung der Differenzen."));
}

void frmGraph::Form_Load()
{
    Zentrieren();
    // The weeks are computed once on load, so the first hover needs no recount.
    wochen_berechnen();
}

void frmGraph::BalkenSetzen(int i, int32_t oben)
{
    // Indexes outside 0..48 are ignored.
    if (i < 0 || i > 48) return;
    // The top is kept in oben_. Example: bar 0 starts at x 270 and bar 48 at 7710. A top of 3860
    // gives a height of 30 twips, and a top at or below 3890 still keeps one pixel.
    oben_[static_cast<size_t>(i)] = oben;
    // The visible bar runs from its top edge down to the base line.
    Bild2[static_cast<size_t>(i)]->setGeometry(Tw(270 + 155 * i), Tw(oben), Tw(100), std::max(1, Tw(3890 - oben)));
}

void frmGraph::zeichne_neu()
{
    // The axis labels scale from the maximum in Bezeichnung2. A maximum of 200 gives 200, 150, 100
    // and 50 above the fixed 0.00.
    const double m = Feldzahl(S(Bezeichnung2->text().trimmed())).value_or(0);
    Bezeichnung8->setText(Q(Achsenwert(m)));
    Bezeichnung9->setText(Q(Achsenwert(m * 0.75)));
    Bezeichnung10->setText(Q(Achsenwert(m * 0.5)));
    Bezeichnung11->setText(Q(Achsenwert(m * 0.25)));
    Bezeichnung17->setText(QStringLiteral("0.00"));
}

void frmGraph::wochen_berechnen()
{
    Sanduhr s;
    // The cache key is stored with the result so that BalkenHinweis can tell when LOTTO1 has
    // changed since.
    zuletzt_vor = WochenSeitLetztemZug(LOTTO1, LOTTO1.ZZModus);
    wochenModus_ = LOTTO1.ZZModus;
    wochenN_ = LOTTO1.AnzahlZiehungen;
    wochenSerien_ = LOTTO1.GeladeneSerien;
    wochenSpielart_ = LOTTO1.Spielart;
}

void frmGraph::BalkenHinweis(int i)
{
    if (i < 0 || i > 48) return;
    // Without a Haeufigkeitsquelle no hint is shown.
    Haeufigkeitsquelle* f = Quelle();
    if (!f) return;
    // The weeks belong to the history and mode in force now.
    if (wochenModus_ != LOTTO1.ZZModus || wochenN_ != LOTTO1.AnzahlZiehungen ||
        wochenSerien_ != LOTTO1.GeladeneSerien || wochenSpielart_ != LOTTO1.Spielart)
        wochen_berechnen();
    const int32_t n = LOTTO1.AnzahlZiehungen;
    bool wochen = false;
    // ZaehltBis is asked only while Befehl7 is shown. Otherwise the hint is built without the
    // weeks flag.
    if (!Befehl7->isHidden()) wochen = f->ZaehltBis(n);
    const std::string c = std::to_string(anzahl_[static_cast<size_t>(i)]);
    // Bar index i shows number i + 1.
    Bezeichnung19->setText(Q(Balkenhinweis(i + 1, c, wochen, zuletzt_vor[static_cast<size_t>(i)], LOTTO1.ZZModus)));
    // Fits the label to the length of the new text.
    Bezeichnung19->adjustSize();
}

void frmGraph::Befehl1_Click()
{
    setWindowTitle(QString::fromUtf8(Titel));
    Befehl2->show();
    Befehl3->hide();
    // Restores the normal scale and axis labels before the window unloads.
    Befehl3_Click();
    Unload();
}

void frmGraph::Befehl2_Click()
{
    Sanduhr s;
    // The largest and smallest count as the frequency window wrote them, in the counts'
    // own 32 bits: the bars match the first drawing whatever the counts.
    const int32_t gross = Feldzahl(S(Bezeichnung2->text().trimmed())).value_or(0),
                  klein = Feldzahl(S(Bezeichnung4->text().trimmed())).value_or(0);
    for (int i = 0; i < 49; ++i) {
        const int32_t c = anzahl_[static_cast<size_t>(i)];
        // Each bar's top comes from BalkenObenZoom, given the count and both extremes.
        BalkenSetzen(i, BalkenObenZoom(c, gross, klein));
    }
    // The difference is taken in double, so two 32-bit counts cannot overflow it. Example: gross
    // 220 and klein 180 give d 40 and the labels 220, 210, 200, 190 and 180.
    const double d = static_cast<double>(gross) - klein;
    Bezeichnung8->setText(Q(Achsenwert(gross)));
    Bezeichnung9->setText(Q(Achsenwert(d * 0.75 + klein)));
    Bezeichnung10->setText(Q(Achsenwert(d / 2 + klein)));
    Bezeichnung11->setText(Q(Achsenwert(d * 0.25 + klein)));
    Bezeichnung17->setText(Q(Achsenwert(klein)));
    Befehl3->show();
    Befehl2->hide();
}

void frmGraph::Befehl3_Click()
{
    Sanduhr s;
    const int32_t gross = Feldzahl(S(Bezeichnung2->text().trimmed())).value_or(0);
    for (int i = 0; i < 49; ++i) {
        const int32_t c = anzahl_[static_cast<size_t>(i)];
        // The leading :: selects the free function BalkenOben.
        BalkenSetzen(i, ::BalkenOben(c, gross));
    }
    // zeichne_neu resets the axis labels to the scale from 0 to the maximum.
    zeichne_neu();
    Befehl2->show();
    Befehl3->hide();
}

void frmGraph::Befehl4_Click()
{
    MsgBox(QStringLiteral("Wird der Mauszeiger auf einen Farbbalken bewegt, wird in einer Textzeile angezeigt wann die "
                          "entsprechende Gewinnzahl zuletzt gezogen wurde."),
           vbOKOnly, QStringLiteral("Dezaz-Izer"), this);
}

void frmGraph::zusatzzahlSchalter(ZusatzzahlModus modus)
{
    // A recount leaves any zoom, so the buttons return to the Zoom state.
    Befehl2->show();
    Befehl3->hide();
    Haeufigkeitsquelle* f = Quelle();
    // The recount is requested only when there is a source, but the weeks and axis labels are
    // rebuilt either way.
    if (f) f->ModusZaehlen(modus);
    Bezeichnung19->setText(QString());
    // Runs after the recount, so it reads LOTTO1.ZZModus as it stands then.
    wochen_berechnen();
    zeichne_neu();
    if (f) f->GraphikknopfVerbergen();
}

void frmGraph::Befehl5_Click() { zusatzzahlSchalter(MitZZ); }
void frmGraph::Befehl6_Click() { zusatzzahlSchalter(OhneZZ); }
void frmGraph::Befehl7_Click() { zusatzzahlSchalter(NurZZ); }

bool frmGraph::eventFilter(QObject* o, QEvent* e)
{
    // Enter covers the case where the pointer arrives on a bar without moving over it.
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        for (int i = 0; i < 49; ++i)
            if (o == Bild2[static_cast<size_t>(i)]) BalkenHinweis(i);
    }
    // The event is always passed on, so this filter never consumes events.
    return Form::eventFilter(o, e);
}

TESSARIL_FORM(frmGraph, "frmGraph");
