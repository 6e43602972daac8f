/*
 * Checks the Scrollbars wrapper the list view uses: how Max, LargeChange and Value map to the
 * platform range, how positions are clamped, when each callback fires, how scroll requests and
 * wheel notches move the position, and how attaching gates clicks and messages. Protokoll writes
 * each callback into an ordered list of strings, so a test can compare the exact sequence of
 * events. Senkrecht builds bar 1 the same way for every test, with a page of 10 and a chosen Max.
 */
#include <gtest/gtest.h>

#include "listview/Scrollbars.h"

#include <string>
#include <vector>

namespace {

// Writes each callback as "Name bar [args]" into e, in call order. The handlers hold a pointer to
// this object, so it must outlive every call that can fire them.
struct Protokoll {
    std::vector<std::string> e;
    void an(Scrollbars& sb)
    {
        sb.Change = [this](int32_t& bar) { e.push_back("Change " + std::to_string(bar)); };
        sb.Scroll = [this](int32_t& bar) { e.push_back("Scroll " + std::to_string(bar)); };
        // Handlers get their arguments by reference; the wheel test relies on this, because a
        // handler that zeroes menge stops the scroll.
        sb.ScrollClick = [this](int32_t& bar, int32_t& knopf) {
            e.push_back("ScrollClick " + std::to_string(bar) + " " + std::to_string(knopf));
        };
        sb.MouseWheel = [this](int32_t& bar, int32_t& menge) {
            e.push_back("MouseWheel " + std::to_string(bar) + " " + std::to_string(menge));
        };
    }
};

// The vertical bar as the list sets it up.
Scrollbars Senkrecht(int32_t max)
{
    Scrollbars sb;
    sb.Create(1, 3);
    sb.Visible(1, true);
    sb.Enabled(1, true);
    sb.LargeChange(1, 10);
    // Max comes after LargeChange here, so the platform range already includes the page when the
    // tests start.
    sb.Max(1, max);
    return sb;
}

}  // namespace

TEST(ListViewScrollbars, RangeHoldsMaxPlusPageAndValueReachesMaxPlusOne)
{
    Scrollbars sb = Senkrecht(100);
    // The platform range is Max plus the page: 100 + 10 = 110. The highest Value is Max + 1 = 101,
    // so 500 clamps to 101 and -5 clamps to Min 0.
    EXPECT_EQ(sb.Plattform(1).rangeMax, 110);
    EXPECT_EQ(sb.Max(1), 100);
    EXPECT_EQ(sb.LargeChange(1), 10);
    sb.Value(1, 500);
    EXPECT_EQ(sb.Value(1), 101);
    sb.Value(1, -5);
    EXPECT_EQ(sb.Value(1), 0);
    // A smaller Max clamps the position at once.
    sb.Value(1, 90);
    sb.Max(1, 50);
    // Value 90 is above the new top position of 50 + 1 = 51, so it is pulled down to 51.
    EXPECT_EQ(sb.Value(1), 51);
    // A new page keeps Max.
    sb.LargeChange(1, 20);
    EXPECT_EQ(sb.Max(1), 50);
    // HoechstePosition is Max + 1, which stays 51 after the page changes.
    EXPECT_EQ(sb.HoechstePosition(1), 51);
    sb.Min(1, 5);
    EXPECT_EQ(sb.Min(1), 5);
    EXPECT_EQ(sb.Max(1), 50);
}

TEST(ListViewScrollbars, ChangeIsReportedOncePerNewValue)
{
    Scrollbars sb = Senkrecht(100);
    Protokoll p;
    p.an(sb);
    sb.Value(1, 0);
    // Setting the value it already has (0) reports nothing.
    EXPECT_TRUE(p.e.empty());
    sb.Value(1, 7);
    // Only the bar index goes into the Change entry. A repeated 7 adds no entry.
    EXPECT_EQ(p.e, (std::vector<std::string>{"Change 1"}));
    sb.Value(1, 7);
    EXPECT_EQ(p.e.size(), 1u);
    // A Max that clamps the position reports the change.
    sb.Max(1, 3);
    EXPECT_EQ(p.e, (std::vector<std::string>{"Change 1", "Change 1"}));
    // Max 3 gives a top position of 4, so 7 clamps to 4, and that counts as a new value.
    EXPECT_EQ(sb.Value(1), 4);
}

TEST(ListViewScrollbars, RequestsOfTheScrollNotice)
{
    Scrollbars sb = Senkrecht(100);
    sb.SmallChange(1, 1);
    Protokoll p;
    p.an(sb);
    struct Fall {
        int32_t vorher;
        int32_t anfrage;
        int32_t nachher;
    };
    // Each case sets vorher, sends one request and expects nachher. With SmallChange 1 and a page
    // of 10: a line down from 100 reaches the top position 101; a page down from 98 is capped at
    // 101; Ende goes to Max (100), not to Max + 1; DaumenLos, BewegungEnde and the unknown request
    // 9 leave the position alone.
    const Fall faelle[] = {
        {101, Scrollbars::ZeileRunter, 101}, {100, Scrollbars::ZeileRunter, 101}, {0, Scrollbars::ZeileHoch, 0},
        {5, Scrollbars::ZeileHoch, 4},       {5, Scrollbars::SeiteRunter, 15},    {5, Scrollbars::SeiteHoch, 0},
        {98, Scrollbars::SeiteRunter, 101},  {50, Scrollbars::Anfang, 0},         {50, Scrollbars::Ende, 100},
        {50, Scrollbars::DaumenLos, 50},     {50, Scrollbars::BewegungEnde, 50},  {50, 9, 50},
    };
    for (const Fall& f : faelle) {
        sb.Value(1, f.vorher);
        sb.Anforderung(1, f.anfrage);
        EXPECT_EQ(sb.Value(1), f.nachher) << f.vorher << " request " << f.anfrage;
    }
    // Thumb tracking writes the position through the Value setter, which already
    // reports Change; Scroll comes only for a position not yet reported.
    sb.Value(1, 10);
    p.e.clear();
    // The extra argument is the thumb position. Moving from 10 to 40 gives a single Change and no
    // Scroll entry.
    sb.Anforderung(1, Scrollbars::DaumenZiehen, 40);
    EXPECT_EQ(sb.Value(1), 40);
    EXPECT_EQ(p.e, (std::vector<std::string>{"Change 1"}));
}

TEST(ListViewScrollbars, WheelScrollsByLinesAndHandlerCanCancel)
{
    Scrollbars sb = Senkrecht(100);
    Protokoll p;
    p.an(sb);
    sb.Value(1, 10);
    p.e.clear();
    // -120 is one notch toward the end and moves 3 lines, 10 → 13. The wheel handler runs before
    // the Change entry.
    EXPECT_TRUE(sb.Rad(-120));
    EXPECT_EQ(p.e, (std::vector<std::string>{"MouseWheel 1 3", "Change 1"}));
    EXPECT_EQ(sb.Value(1), 13);
    // +240 is two notches back: 13 − 2·3 = 7.
    EXPECT_TRUE(sb.Rad(240));
    EXPECT_EQ(sb.Value(1), 7);
    EXPECT_FALSE(sb.Rad(60));  // less than a notch: no line
    EXPECT_EQ(sb.Value(1), 7);

    // The handler sets the amount to 0, so Rad returns false and the position stays.
    sb.MouseWheel = [](int32_t&, int32_t& menge) { menge = 0; };
    EXPECT_FALSE(sb.Rad(-120));
    EXPECT_EQ(sb.Value(1), 7);

    // A disabled bar does not scroll.
    sb.MouseWheel = nullptr;
    sb.Enabled(1, false);
    EXPECT_FALSE(sb.Rad(-120));
    EXPECT_EQ(sb.Value(1), 7);
}

TEST(ListViewScrollbars, ClicksAndAttachment)
{
    Scrollbars sb;
    Protokoll p;
    p.an(sb);
    sb.Klick(0, 1);
    sb.Anforderung(1, Scrollbars::ZeileRunter);
    // Before any Create, clicks and requests fire no callbacks.
    EXPECT_TRUE(p.e.empty());  // not attached: the window's messages do not reach it
    sb.Create(0, 3);
    // Create(0, 3) leaves the bar detached; Create(7, 0) attaches it, and RadZeilen still reads 3.
    EXPECT_FALSE(sb.Attached());
    sb.Create(7, 0);
    EXPECT_TRUE(sb.Attached());
    EXPECT_EQ(sb.RadZeilen(), 3);
    sb.Klick(0, 1);
    sb.Klick(1, 2);
    sb.Klick(1, 4);
    // Klick(1, 4) leaves no ScrollClick entry; only the first two clicks appear.
    EXPECT_EQ(p.e, (std::vector<std::string>{"ScrollClick 0 1", "ScrollClick 1 2"}));
    sb.Terminate();
    EXPECT_FALSE(sb.Attached());

    // Orientation(1) shows only bar 1 on the platform and leaves Visible(1) at its stored false.
    sb.Orientation(1);
    EXPECT_FALSE(sb.Plattform(0).sichtbar);
    EXPECT_TRUE(sb.Plattform(1).sichtbar);
    EXPECT_FALSE(sb.Visible(1));  // the stored value is not touched
}
