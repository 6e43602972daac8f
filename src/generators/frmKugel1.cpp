/*
 * Runs the animated computer tips. Start calls TipsErzeugen, a loop that keeps pumping events, so
 * Stop, End and the delay bar still work while it runs. Each pass draws six numbers with
 * Zufallsziehung into flags indexed by number, then walks 1..49 and reveals each flagged number
 * after the delay, on the next ball and in the number field, so the balls fill in ascending order.
 * The finished tip is added to the list as a Tippreihenzeile. Angehalten, set by Stop, End or
 * closing, ends the loop once the current tip is done, and Print sends the listed lines out as
 * pages.
 */
#include "generators/frmKugel1.h"

#include <cstdint>

#include "core/kit/Format.h"
#include "generators/Tippreihen.h"
#include "platform/Drucker.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "platform/Pause.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

namespace {
// Left edges, in twips, of the six balls inside Rahmen1; Musterzahlen are the captions shown
// before the first run.
constexpr int BallLinks[6] = {300, 1110, 1950, 2760, 3600, 4410};
const char* const Musterzahlen[6] = {"12", "17", "23", "41", "44", "49"};
}  // namespace

frmKugel1::frmKugel1() : Form(QStringLiteral("frmKugel1"))
{
    setWindowTitle(QStringLiteral("Computertips"));
    setFixedSize(Tw(8655), Tw(4845));

    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Computertip in geordneter Reihenfolge"),
                     TwRect(240, 330, 5385, 1965));
    for (int k = 0; k < 6; ++k) {
        auto* ball = Steuerelement<QLabel>(Rahmen1, ArrayName("Bild1", k), TwRect(BallLinks[k], 960, 525, 525));
        // A border radius of half the ball width in pixels rounds the square label into a circle.
        ball->setStyleSheet(QStringLiteral(
            "border-radius: %1px; background: qradialgradient(cx:0.35, cy:0.35, radius:0.7, fx:0.3, fy:0.3, "
            "stop:0 #ffffff, stop:0.35 #ffe060, stop:1 #c08000);").arg(Tw(525) / 2));
        Bild1[size_t(k)] = ball;
        auto* zahl = Beschriftung(ball, ArrayName("Bezeichnung1", k), QString::fromLatin1(Musterzahlen[k]),
                                  QRect(0, 0, Tw(525), Tw(525)));
        zahl->setAlignment(Qt::AlignCenter);
        zahl->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 9.75, true));
        zahl->setStyleSheet(QStringLiteral("background: transparent;"));
        Bezeichnung1[size_t(k)] = zahl;
    }

    Rahmen6 = Rahmen(this, QStringLiteral("Rahmen6"), QStringLiteral("Tip"), TwRect(5760, 300, 2765, 2835));
    TippfeldWerte w;
    w.links = 120;
    w.oben = 240;
    w.breite = 325;
    w.hoehe = 325;
    w.abstand = 35;
    w.groesse = 8.25;
    Bezeichnung6 = TippfeldBauen(Rahmen6, w);
    for (int n = 1; n <= 49; ++n) TippfeldMarkierung(Bezeichnung6[size_t(n)], false);

    Bezeichnung3 = Beschriftung(this, QStringLiteral("Bezeichnung3"), QStringLiteral("Computertips in Listenform"),
                                TwRect(1200, 2490, 3405, 225));
    Liste1 = Steuerelement<ListBox>(this, QStringLiteral("Liste1"), TwRect(1200, 2730, 3405, 1920));
    Liste1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));

    Rahmen2 = Rahmen(this, QStringLiteral("Rahmen2"), QStringLiteral("Verzögerung"), TwRect(5760, 3210, 2775, 1095));
    HBildlauf1 = Steuerelement<QScrollBar>(Rahmen2, QStringLiteral("HBildlauf1"), TwRect(210, 360, 2235, 255));
    HBildlauf1->setOrientation(Qt::Horizontal);
    Bezeichnung5 = Beschriftung(Rahmen2, QStringLiteral("Bezeichnung5"), QStringLiteral("0 Sek"), TwRect(240, 660, 690, 255));
    Bezeichnung8 = Beschriftung(Rahmen2, QStringLiteral("Bezeichnung8"), QStringLiteral("0,5 Sek"), TwRect(1140, 660, 810, 255));
    Bezeichnung7 = Beschriftung(Rahmen2, QStringLiteral("Bezeichnung7"), QStringLiteral("1 sek"), TwRect(2130, 690, 570, 255));

    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("Start"), TwRect(5760, 4440, 855, 315));
    Befehl3 = Knopf(this, QStringLiteral("Befehl3"), QStringLiteral("Print"), TwRect(7560, 4440, 855, 315));
    Befehl3->setEnabled(false);
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("End"), TwRect(180, 4410, 885, 315));

    KlicksVerbinden(this, {{Befehl1, &frmKugel1::Befehl1_Click},
                           {Befehl2, &frmKugel1::Befehl2_Click},
                           {Befehl3, &frmKugel1::Befehl3_Click}});
    connect(HBildlauf1, &QScrollBar::valueChanged, this, [this] { HBildlauf1_Change(); });
}

void frmKugel1::Form_Load()
{
    Zentrieren();
    // Ten steps of 0.1 seconds each. setValue(5) moves the value away from 0, so it fires
    // HBildlauf1_Change and the starting delay is 0.5 seconds.
    HBildlauf1->setRange(0, 10);
    HBildlauf1->setSingleStep(1);
    HBildlauf1->setPageStep(2);
    HBildlauf1->setValue(5);
}

void frmKugel1::Form_Unload(int& Cancel)
{
    (void)Cancel;
    MenueZeigen();
}

void frmKugel1::HBildlauf1_Change()
{
    // The bar's value 0..10 becomes 0.0..1.0 seconds: for example 3 gives 0.3, and the middle
    // label shows that value.
    Verzoegerung = HBildlauf1->value() / 10.0;
    Bezeichnung8->setText(Q(Format(Verzoegerung, "0.0")) + QStringLiteral(" Sek"));
}

void frmKugel1::Befehl1_Click()
{
    // The caption carries the state, reading Stop while a run is active. Starting clears the list
    // and the numbering. TipsErzeugen returns only when the run ends, so a Stop click handled
    // inside it arrives at the else branch.
    if (Befehl1->text() != QStringLiteral("Stop")) {
        Befehl1->setText(QStringLiteral("Stop"));
        Angehalten = 0;
        Liste1->Clear();
        TipNr = 0;
        Befehl3->setEnabled(false);
        TipsErzeugen();
    } else {
        // The loop reads Angehalten only after it has finished and listed the current tip, so that
        // tip still completes.
        Angehalten = 1;
        Befehl1->setText(QStringLiteral("Start"));
        Befehl3->setEnabled(true);
    }
}

void frmKugel1::Befehl2_Click()
{
    // Ends a running loop before the window is unloaded.
    Angehalten = 1;
    Unload();
}

// 8 and 50 are passed on as links and rechts, with 53 list lines per page.
void frmKugel1::Befehl3_Click() { TipsDrucken(8, 50, 53); }

bool frmKugel1::Ereignisse()
{
    // Handled events may run the run's abbrechen callback, so geschlossen_ is read only after they
    // have run.
    Weiterlaufen();
    return !geschlossen_;
}

bool frmKugel1::Warten()
{
    Pause(Verzoegerung);
    return !geschlossen_;
}

void frmKugel1::TipsErzeugen()
{
    // Closing the window (End or its close box) ends the run at its next wait; the
    // window is unloaded once the run has returned.
    Lauf lauf(*this, {.abbrechen = [this] {
        Angehalten = 1;
        geschlossen_ = true;
    }});
    // When the run cannot begin, nothing is drawn and the button states stay as Befehl1_Click set
    // them.
    if (!lauf) return;
    geschlossen_ = false;
    do {
        // Each tip starts with the delay, so even the first tip waits.
        if (!Warten()) break;
        ++TipNr;
        TippfeldLeeren(Bezeichnung6);
        for (int k = 0; k < 6; ++k) {
            Bild1[size_t(k)]->setVisible(false);
            Bezeichnung1[size_t(k)]->setVisible(false);
        }
        Gezogen g{};
        // Events run during the draw; a close that happens there is caught on the next line.
        Zufallsziehung(6, g, zufall_, [this] { Ereignisse(); });
        if (geschlossen_) break;
        size_t k = 0;
        std::array<std::string, 6> baelle;
        // The ascending walk over the flags puts the numbers on balls 0..5 in order: a draw of 41,
        // 7, 23, … shows 7 on the first ball. Each revealed number first waits the delay.
        for (int32_t n = 1; n <= 49 && !geschlossen_; ++n) {
            if (!Ereignisse()) break;
            if (g[size_t(n)] == 0) continue;
            if (!Warten()) break;
            TippfeldMarkierung(Bezeichnung6[size_t(n)], true);
            Bezeichnung1[k]->setText(QString::number(n));
            Bild1[k]->setVisible(true);
            Bezeichnung1[k]->setVisible(true);
            baelle[k] = std::to_string(n);
            ++k;
        }
        if (geschlossen_) break;
        // Only complete tips are listed, because a close in the middle of a tip breaks out before
        // this line.
        Liste1->AddItem(Tippreihenzeile(TipNr, baelle));
        // The count is a 16-bit number: the run ends with its last value.
        if (TipNr == INT16_MAX && Angehalten == 0) {
            Angehalten = 1;
            Befehl1->setText(QStringLiteral("Start"));
            Befehl3->setEnabled(true);
        }
    } while (Angehalten == 0);
}

void frmKugel1::TipsDrucken(int links, int rechts, int zeilenProSeite)
{
    std::vector<std::string> zeilen;
    for (int32_t i = 0; i < Liste1->ListCount(); ++i) {
        // Each line is selected as it is read, so the last line is left selected.
        Liste1->SetListIndex(i);
        zeilen.push_back(Liste1->ListS(i));
    }
    // Starts with one page. Each step flagged neueSeite opens the next page, and the step's text
    // goes onto that page.
    std::vector<std::vector<std::string>> seiten(1);
    for (const Druckschritt& s : TippsDruckschritte(zeilen, zeilenProSeite)) {
        if (s.neueSeite) seiten.emplace_back();
        seiten.back().push_back(s.text);
    }
    SeitenDrucken(this, QStringLiteral("Computertips"), links, rechts, seiten);
}

TESSARIL_FORM(frmKugel1, "frmKugel1");
