/*
 * Runs CLongScrollQt against a real QScrollBar. Attaching the bar fixes its range and page step,
 * and value writes move the thumb. The bar's arrow, page and drag actions come back as Change and
 * Scroll signals, which QSignalSpy counts. A widget that is no scroll bar is refused, and the old
 * bar stays attached.
 */
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "listview/CLongScrollQt.h"
#include "listview/ListViewFehler.h"

TEST(CLongScrollQtFenster, DrivesAQScrollBar)
{
    QScrollBar VScroll1(Qt::Vertical);
    VScroll1.setObjectName("VScroll1");
    CLongScrollQt hsb;
    hsb.Client(&VScroll1);
    EXPECT_EQ(hsb.ClientBar(), &VScroll1);
    EXPECT_EQ(VScroll1.maximum(), 32767);
    EXPECT_EQ(VScroll1.pageStep(), 10);
    hsb.Min(1);
    hsb.Max(13983787);
    hsb.SmallChange(1);
    hsb.LargeChange(1398);
    QSignalSpy changes(&hsb, &CLongScrollQt::Change);
    QSignalSpy scrolls(&hsb, &CLongScrollQt::Scroll);
    hsb.Value(100000);
    // 100000 in the range 1..13983787 maps to (100000 - 1) * 32767 / 13983786, about 234.3, so the
    // thumb sits at 234.
    EXPECT_EQ(VScroll1.value(), 234);
    EXPECT_EQ(changes.count(), 1);

    VScroll1.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(hsb.Value(), 100001);
    EXPECT_EQ(VScroll1.value(), 234);
    // The thumb moves from 234 to 224, a difference equal to the bar's page step of 10, so the
    // value moves by LargeChange rather than by a thumb position.
    VScroll1.triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(hsb.Value(), 100001 - 1398);
    EXPECT_EQ(changes.count(), 3);

    // Dragging the thumb: Scroll while it moves, Change where it is dropped.
    VScroll1.setSliderDown(true);
    VScroll1.setSliderPosition(16384);
    EXPECT_EQ(scrolls.count(), 1);
    EXPECT_EQ(hsb.Value(), 6992107);
    EXPECT_EQ(changes.count(), 3);
    VScroll1.setSliderDown(false);
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(hsb.Value(), 6992107);

    QLineEdit text;
    try {
        hsb.Client(&text);
        FAIL();
    } catch (const ListViewFehler& e) {
        EXPECT_EQ(e.Text(), "Client object must be a scrollbar.");
    }
    EXPECT_EQ(hsb.ClientBar(), &VScroll1);
    hsb.Client(static_cast<QObject*>(nullptr));
    EXPECT_EQ(hsb.ClientBar(), nullptr);
    // Once the bar is detached its actions no longer reach the wrapper, so the Change count stays
    // at 4.
    VScroll1.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(changes.count(), 4);
}
