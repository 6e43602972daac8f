// The ticket field and its draw display.
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "TestZiehungen.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungszeile.h"
#include "platform/VB.h"
#include "widgets/Tippfeld.h"

namespace {
// Walks the numbers 1 to 49 in order and keeps those whose label TippfeldIstMarkiert reports as
// marked, so the result is always ascending and can be compared with sorted vectors.
std::vector<int> markierte(const Tippfeld& f)
{
    std::vector<int> m;
    for (int n = 1; n <= 49; ++n)
        if (TippfeldIstMarkiert(f.Bezeichnung6(n))) m.push_back(n);
    return m;
}

// Test window holding the outer widget, the frame and the field; fenster and rahmen are declared
// before feld, so both exist when feld's constructor receives their addresses.
struct Fenster {
    explicit Fenster(TippfeldWerte w = {}) : feld(&rahmen, &fenster, w)
    {
        rahmen.setParent(&fenster);
        rahmen.setGeometry(TwRect(240, 195, 5115, 4995));
        // List1 and Timer1 are there because a window is passed; with a null window they stay
        // null, as OhneAnzeigeNurDasFeld shows.
        feld.List1->setGeometry(TwRect(5700, 390, 5445, 4860));
        // Without this stop the running timer could step AnzeigeIndex and change the marks between
        // assertions.
        feld.Timer1->stop();  // the tests tick by hand
    }
    void zeilen(std::initializer_list<const char*> z)
    {
        for (const char* s : z) feld.List1->AddItem(QString::fromLatin1(s));
    }
    QWidget fenster;
    QWidget rahmen;
    Tippfeld feld;
};
}  // namespace

// The labels form a grid of seven per row: 7 shares the top of 1, 8 starts the next row under 1,
// 43 starts the last row, and indices outside 1..49 give null.
TEST(Tippfeld, LageDerZahlen)
{
    Fenster f;
    Tippfeld& t = f.feld;
    for (int n = 1; n <= 49; ++n) {
        ASSERT_NE(t.Bezeichnung6(n), nullptr);
        EXPECT_EQ(t.Bezeichnung6(n)->objectName(), ArrayName("Bezeichnung6", n));
        EXPECT_EQ(t.Bezeichnung6(n)->text(), QString::number(n));
        EXPECT_EQ(f.fenster.findChild<QLabel*>(ArrayName("Bezeichnung6", n)), t.Bezeichnung6(n));
    }
    const auto g = [&](int n) { return t.Bezeichnung6(n)->geometry(); };
    EXPECT_EQ(g(1), TwRect(135, 225, 525, 525));
    EXPECT_EQ(g(8).left(), g(1).left());
    EXPECT_GT(g(8).top(), g(1).bottom());
    EXPECT_EQ(g(7).top(), g(1).top());
    EXPECT_EQ(g(7).left(), Tw(3795));
    EXPECT_EQ(g(43).left(), g(1).left());
    EXPECT_EQ(g(49).topLeft(), QPoint(Tw(3795), Tw(3885)));
    EXPECT_EQ(t.Bezeichnung6(0), nullptr);
    EXPECT_EQ(t.Bezeichnung6(50), nullptr);
    // The small field of the combined windows.
    TippfeldWerte klein;
    klein.links = 120;
    klein.oben = 240;
    klein.breite = klein.hoehe = 285;
    klein.abstand = 25;
    klein.groesse = 8.25;
    Fenster k(klein);
    // Number 9 sits in the second row and second column, so both offsets are breite plus abstand:
    // 285 + 25 = 310 added to links and oben.
    EXPECT_EQ(k.feld.Bezeichnung6(9)->geometry(), TwRect(120 + 310, 240 + 310, 285, 285));
}

TEST(Tippfeld, MarkierungUndUrsprungsbild)
{
    Fenster f;
    QLabel* l = f.feld.Bezeichnung6(5);
    // Before the first clearing the labels are white.
    EXPECT_EQ(VBWert(l->palette().color(QPalette::Window)), 0xFFFFFFu);
    TippfeldMarkierung(l, true);
    EXPECT_EQ(VBWert(l->palette().color(QPalette::Window)), 0xFFFF00u);
    EXPECT_EQ(VBWert(l->palette().color(QPalette::WindowText)), 0xFFu);
    EXPECT_TRUE(l->font().bold());
    TippfeldMarkierung(l, false);
    // Clearing sets the window colour to VBFarbe(0x80000005) rather than back to the white the
    // labels start with.
    EXPECT_EQ(l->palette().color(QPalette::Window), VBFarbe(0x80000005));
    EXPECT_EQ(VBWert(l->palette().color(QPalette::WindowText)), 0u);
    EXPECT_FALSE(l->font().bold());

    // The plain marking function: exactly these numbers, whatever was marked before.
    f.feld.Markieren({1, 2, 3});
    // Marking replaces the earlier set: 1 and 3 are gone, 2 stays only because it is listed again,
    // and 0 and 50 lie outside 1..49 and mark nothing.
    f.feld.Markieren({2, 8, 10, 12, 22, 35, 0, 50});
    EXPECT_EQ(markierte(f.feld), (std::vector<int>{2, 8, 10, 12, 22, 35}));
}

TEST(Tippfeld, KlickAufZeileMarkiertGenauSechsZahlen)
{
    Fenster f;
    // Each line holds a draw label, then six two-digit numbers; selecting a line marks exactly
    // those six and records its index in AnzeigeIndex.
    f.zeilen({"2001/07   02 08 10 12 22 35     Sa, 17.02.2001", "2001/08   01 02 03 04 05 49     Sa, 24.02.2001"});
    f.feld.List1->SetListIndex(0);
    EXPECT_EQ(markierte(f.feld), (std::vector<int>{2, 8, 10, 12, 22, 35}));
    EXPECT_EQ(f.feld.AnzeigeIndex, 0);
    f.feld.List1->SetListIndex(1);
    EXPECT_EQ(markierte(f.feld), (std::vector<int>{1, 2, 3, 4, 5, 49}));
    EXPECT_EQ(f.feld.AnzeigeIndex, 1);
    // A line built by the engine is read back the same way.
    const DrawHistory h = TestHistorie({{2024, 1, {3, 17, 25, 31, 40, 49}}});
    // The engine's line for draw 1 of a one-draw history must parse like the hand-written lines
    // above.
    f.feld.List1->AddItem(QString::fromStdString(Ziehungszeile(h, 1)));
    f.feld.List1->SetListIndex(2);
    EXPECT_EQ(markierte(f.feld), (std::vector<int>{3, 17, 25, 31, 40, 49}));
}

TEST(Tippfeld, TimerSchrittUndUmlauf)
{
    Fenster f;
    // With no lines a tick neither moves AnzeigeIndex nor selects anything, so ListIndex stays -1.
    f.feld.Timer1_Timer();  // empty list: nothing happens
    EXPECT_EQ(f.feld.AnzeigeIndex, 0);
    EXPECT_EQ(f.feld.List1->ListIndex(), -1);
    f.zeilen({"2001/01   01 02 03 04 05 06", "2001/02   07 08 09 10 11 12", "2001/03   13 14 15 16 17 18"});
    f.feld.List1->SetListIndex(0);
    f.feld.Timer1_Timer();
    EXPECT_EQ(f.feld.List1->ListIndex(), 1);
    EXPECT_EQ(markierte(f.feld), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    f.feld.Timer1_Timer();
    EXPECT_EQ(f.feld.AnzeigeIndex, 2);
    f.feld.Timer1_Timer();  // after the last line the first comes again
    EXPECT_EQ(f.feld.AnzeigeIndex, 0);
    EXPECT_EQ(markierte(f.feld), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    f.feld.AnzeigeIndex = 17;  // beyond the end also restarts at 0
    f.feld.Timer1_Timer();
    EXPECT_EQ(f.feld.AnzeigeIndex, 0);

    // A list of one line: every tick shows line 0 again.
    Fenster e;
    e.zeilen({"2001/01   01 02 03 04 05 06"});
    for (int i = 0; i < 3; ++i) {
        e.feld.Timer1_Timer();
        EXPECT_EQ(e.feld.List1->ListIndex(), 0);
        EXPECT_EQ(markierte(e.feld), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }
}

TEST(Tippfeld, ZustaendeAutomatischAngehaltenManuell)
{
    QWidget fenster, rahmen;
    // Built without the Fenster helper so the timer keeps the running state the constructor gives
    // it.
    Tippfeld t(&rahmen, &fenster, TippfeldWerte{});
    // Automatic at open: timer running, caption "E".
    EXPECT_TRUE(t.Timer1->isActive());
    EXPECT_EQ(t.Timer1->interval(), 2000);
    EXPECT_EQ(t.cmdAuto->text(), QStringLiteral("E"));
    EXPECT_EQ(t.cmdAuto->toolTip(), QStringLiteral("Automatische Anzeige im Tippfeld  ein/aus"));
    EXPECT_EQ(t.AnzeigeIndex, 0);
    for (const char* z : {"2001/01   01 02 03 04 05 06", "2001/02   07 08 09 10 11 12", "2001/03   13 14 15 16 17 18"})
        t.List1->AddItem(QString::fromLatin1(z));
    // The window is shown and events processed so the list has a real layout and visualRect gives
    // a usable point for the mouse.
    fenster.resize(800, 600);
    t.List1->setGeometry(10, 10, 300, 200);
    fenster.show();
    QApplication::processEvents();

    // Pressing on line 1 pauses and shows it at once; releasing goes on from it.
    const QPoint p = t.List1->visualRect(t.List1->model()->index(1, 0)).center();
    QTest::mousePress(t.List1->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_FALSE(t.Timer1->isActive());
    EXPECT_EQ(markierte(t), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(t.AnzeigeIndex, 1);
    QTest::mouseRelease(t.List1->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_TRUE(t.Timer1->isActive());
    t.Timer1_Timer();
    EXPECT_EQ(t.List1->ListIndex(), 2);

    // Manual: "A" stops the timer, and releasing the mouse does not restart it.
    QTest::mouseClick(t.cmdAuto, Qt::LeftButton);
    EXPECT_EQ(t.cmdAuto->text(), QStringLiteral("A"));
    EXPECT_FALSE(t.Timer1->isActive());
    // A full click on a line while manual still shows that line but must leave the timer stopped.
    QTest::mouseClick(t.List1->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_FALSE(t.Timer1->isActive());
    EXPECT_EQ(t.AnzeigeIndex, 1);
    QTest::mouseClick(t.cmdAuto, Qt::LeftButton);
    EXPECT_EQ(t.cmdAuto->text(), QStringLiteral("E"));
    EXPECT_TRUE(t.Timer1->isActive());
    // Stoppen halts the timer even though the button was just switched back to automatic.
    t.Stoppen();
    EXPECT_FALSE(t.Timer1->isActive());
}

TEST(Tippfeld, FehlerhafteZeileInBeidenFehlerarten)
{
    // Two faults in one line: "xx" cannot be read and 60 is outside 1..49; 3, 17, 22 and 35 are
    // readable.
    const char* schlecht = "2001/01   03 xx 17 60 22 35";
    // Carrying on: the field is cleared, the readable numbers are marked and
    // AnzeigeIndex is still set.
    {
        Fenster f;
        f.zeilen({"2001/01   01 02 03 04 05 06", schlecht});
        f.feld.List1->SetListIndex(0);
        f.feld.List1->SetListIndex(1);
        EXPECT_EQ(markierte(f.feld), (std::vector<int>{3, 17, 22, 35}));
        EXPECT_EQ(f.feld.AnzeigeIndex, 1);
    }
    // Ending at the first failing step: the numbers before it stay marked, the
    // others are cleared, AnzeigeIndex keeps its value.
    {
        TippfeldWerte w;
        // With fehlerWeiter false the parse ends at "xx", so only 3 gets marked and AnzeigeIndex
        // keeps 0 from the previous line.
        w.fehlerWeiter = false;
        Fenster f(w);
        f.zeilen({"2001/01   01 02 03 04 05 06", schlecht});
        f.feld.List1->SetListIndex(0);
        f.feld.List1->SetListIndex(1);
        EXPECT_EQ(markierte(f.feld), (std::vector<int>{3}));
        EXPECT_EQ(f.feld.AnzeigeIndex, 0);
    }
}

TEST(Tippfeld, KlickAufEineZahl)
{
    Fenster f;
    f.fenster.resize(900, 500);
    f.fenster.show();
    std::vector<int> geklickt;
    QObject::connect(&f.feld, &Tippfeld::ZahlGeklickt, [&](int n) { geklickt.push_back(n); });
    QTest::mouseClick(f.feld.Bezeichnung6(17), Qt::LeftButton);
    QTest::mouseClick(f.feld.Bezeichnung6(49), Qt::LeftButton);
    // A right-button click emits nothing, so only 17 and 49 appear in the result.
    QTest::mouseClick(f.feld.Bezeichnung6(1), Qt::RightButton);
    EXPECT_EQ(geklickt, (std::vector<int>{17, 49}));
}

TEST(Tippfeld, OhneAnzeigeNurDasFeld)
{
    QWidget w;
    // Without a window only the numbered labels are built; the tick, the list click and Markieren
    // must still run without touching the missing list, timer or button.
    Tippfeld t(&w, nullptr, TippfeldWerte{});
    EXPECT_EQ(t.List1, nullptr);
    EXPECT_EQ(t.Timer1, nullptr);
    EXPECT_EQ(t.cmdAuto, nullptr);
    t.Timer1_Timer();
    t.List1_Click();
    t.Markieren({49});
    EXPECT_TRUE(TippfeldIstMarkiert(t.Bezeichnung6(49)));
}
