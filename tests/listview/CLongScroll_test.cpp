#include <gtest/gtest.h>

#include "listview/CLongScroll.h"
#include "listview/ListViewFehler.h"

#include <algorithm>

namespace {

class Zaehler : public CLongScroll {
public:
    int changes = 0;
    int scrolls = 0;

protected:
    void Raise_Change() override { ++changes; }
    void Raise_Scroll() override { ++scrolls; }
};

// A scroll bar as the windows' bars behave: writing a new value raises its Change
// event at once; the user's arrows and pages step by its own step sizes.
class Balken : public ILongScrollClient {
public:
    CLongScroll* ls = nullptr;
    bool istBalken = true;
    int32_t wert = 0, min = 0, max = 32767, klein = 1, gross = 1;

    bool IstScrollbar() const override { return istBalken; }
    int32_t Value() const override { return wert; }
    void Value(int32_t v) override
    {
        v = std::clamp(v, min, max);
        if (v == wert) return;
        wert = v;
        if (ls) ls->OnClientChange();
    }
    int32_t Min() const override { return min; }
    void Min(int32_t v) override { min = v; }
    int32_t Max() const override { return max; }
    void Max(int32_t v) override { max = v; }
    int32_t SmallChange() const override { return klein; }
    void SmallChange(int32_t v) override { klein = v; }
    int32_t LargeChange() const override { return gross; }
    void LargeChange(int32_t v) override { gross = v; }

    void Pfeil(int richtung) { Value(wert + richtung * klein); }
    void Seite(int richtung) { Value(wert + richtung * gross); }
    void Ziehen(int32_t pos)
    {
        wert = pos;
        ls->OnClientScroll();
    }
};

// The all-combinations window's settings.
struct LongScrollAlleKombis : ::testing::Test {
    Zaehler ls;
    Balken b;
    void SetUp() override
    {
        b.ls = &ls;
        ls.Client(&b);
        ls.Min(1);
        ls.Max(13983787);
        ls.SmallChange(1);
        ls.LargeChange(13983787 / 10000);
        ls.Value(1);
        ls.changes = 0;
    }
};

}  // namespace

TEST_F(LongScrollAlleKombis, ClientGetsTheFixedRange)
{
    EXPECT_EQ(b.min, 0);
    EXPECT_EQ(b.max, 32767);
    EXPECT_EQ(b.klein, 1);
    EXPECT_EQ(b.gross, 10);
    EXPECT_EQ(ls.LargeChange(), 1398);
}

TEST_F(LongScrollAlleKombis, ValueToThumbPosition)
{
    struct Fall {
        int32_t wert;
        int32_t thumb;
    };
    for (const Fall f : {Fall{1, 0}, Fall{2, 1}, Fall{428, 1}, Fall{13983787, 32767}, Fall{13983786, 32766},
                         Fall{6992107, 16384}}) {
        ls.Value(f.wert);
        EXPECT_EQ(b.wert, f.thumb) << f.wert;
        EXPECT_EQ(ls.Value(), f.wert);
    }
    ls.changes = 0;
    ls.Value(0);
    EXPECT_EQ(ls.Value(), 1);
    ls.Value(20000000);
    EXPECT_EQ(ls.Value(), 13983787);
    ls.Value(13983787);  // unchanged: Change is still raised
    EXPECT_EQ(ls.changes, 3);
}

TEST_F(LongScrollAlleKombis, ThumbDroppedFarAwayMapsProportionally)
{
    struct Fall {
        int32_t thumb;
        int32_t wert;
    };
    for (const Fall f : {Fall{16384, 6992107}, Fall{1, 428}, Fall{32766, 13983360}, Fall{32767, 13983787},
                         Fall{200, 85354}}) {
        ls.Value(7000000);
        ls.changes = 0;
        b.Value(f.thumb);
        EXPECT_EQ(ls.Value(), f.wert) << f.thumb;
        EXPECT_EQ(ls.changes, 1);
    }
    // Dragging follows with Scroll, without Change and without moving the thumb.
    ls.changes = 0;
    b.Ziehen(16384);
    EXPECT_EQ(ls.Value(), 6992107);
    EXPECT_EQ(ls.scrolls, 1);
    EXPECT_EQ(ls.changes, 0);
    EXPECT_EQ(b.wert, 16384);
}

TEST_F(LongScrollAlleKombis, ArrowAndPageStepsMoveByExactSteps)
{
    struct Fall {
        int32_t von;
        int pfeil;   // +1/-1 arrow, 0 none
        int seite;   // +1/-1 page, 0 none
        int32_t nach;
    };
    const Fall faelle[] = {
        {100000, 1, 0, 100001},  // client 234 -> 235: one arrow step
        {100000, 0, -1, 98602},  // client 234 -> 224: one page step
        {500, 0, -1, 499},       // client 1 -> 0: a difference of 1 counts as an arrow
        {1000, 0, -1, 1},        // client 2 -> 0: no step size matches, the thumb rule
        {13983787, 1, 0, 13983787},
        {13983000, 0, 1, 13983787},
    };
    for (const Fall& f : faelle) {
        ls.Value(f.von);
        const int32_t thumbVorher = b.wert;
        ls.changes = 0;
        if (f.pfeil) b.Pfeil(f.pfeil);
        if (f.seite) b.Seite(f.seite);
        EXPECT_EQ(ls.Value(), f.nach) << f.von;
        if (b.wert != thumbVorher || ls.Value() != f.von) {
            EXPECT_EQ(ls.changes, 1) << f.von;
        }
        // The thumb returns to the place computed for the new value.
        EXPECT_EQ(b.wert, ls.ClientValue()) << f.von;
    }
    ls.Value(100000);
    EXPECT_EQ(b.wert, 234);
    b.Pfeil(1);
    EXPECT_EQ(b.wert, 234);
}

TEST(CLongScrollFaelle, RefusesObjectsThatAreNoScrollBar)
{
    Zaehler ls;
    Balken alt, textfeld;
    ls.Client(&alt);
    textfeld.istBalken = false;
    try {
        ls.Client(&textfeld);
        FAIL();
    } catch (const ListViewFehler& e) {
        EXPECT_EQ(static_cast<uint32_t>(e.Nummer()), 0x80040201u);
        EXPECT_EQ(e.Text(), "Client object must be a scrollbar.");
        EXPECT_EQ(e.Quelle(), "CLongScroll");
    }
    EXPECT_EQ(ls.Client(), &alt);
    ls.Client(nullptr);
    EXPECT_EQ(ls.Client(), nullptr);
}

TEST(CLongScrollFaelle, ReversedAndEmptyRanges)
{
    Zaehler ls;
    Balken b;
    b.ls = &ls;
    ls.Client(&b);
    ls.Min(100);
    ls.Max(0);
    ls.Value(100);
    EXPECT_EQ(b.wert, 0);
    ls.Value(0);
    EXPECT_EQ(b.wert, 32767);
    ls.Value(50);
    // An arrow step toward the bottom lowers the value.
    b.Pfeil(1);
    EXPECT_EQ(ls.Value(), 49);

    Zaehler gleich;
    Balken g;
    g.ls = &gleich;
    gleich.Client(&g);
    gleich.Max(5);
    gleich.Min(5);
    EXPECT_EQ(gleich.Value(), 5);
    EXPECT_EQ(g.wert, 0);
}

TEST(CLongScrollFaelle, BoundsPullTheValueIn)
{
    Zaehler ls;
    Balken b;
    b.ls = &ls;
    ls.Client(&b);
    ls.Max(1000);
    ls.Value(600);
    ls.changes = 0;
    ls.Max(500);  // above the new Max
    EXPECT_EQ(ls.Value(), 500);
    ls.Max(800);  // inside: nothing happens
    EXPECT_EQ(ls.Value(), 500);
    EXPECT_EQ(ls.changes, 1);
    ls.Min(700);
    EXPECT_EQ(ls.Value(), 700);
    ls.Value(750);
    ls.Max(600);  // below Min with Value above Min: Value becomes Min
    EXPECT_EQ(ls.Value(), 700);
    EXPECT_EQ(ls.changes, 4);
}
