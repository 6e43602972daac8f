#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "listview/ListViewWidget.h"

namespace {

// A host window as the result windows are: it colours cells through ICustomDraw.
struct Gastgeber : ICustomDraw {
    ListView* lv = nullptr;
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override
    {
        if (Row == 1 && Col == 1) {
            BackColor = 0x0000FF;  // red
            ForeColor = 0xFFFFFF;
        } else if (Col == 0) {
            BackColor = lv->ItemSelected(Row) ? 0x00C8FF : 0xFFFFC0;  // light orange / light cyan
        }
        return true;
    }
};

// The list with its drop handler reachable by the test.
struct TestListView : ListView {
    using ListView::dropEvent;
};

struct ListViewFenster : ::testing::Test {
    TestListView lv;
    Gastgeber host;

    void SetUp() override
    {
        lv.setObjectName("ListView1");
        lv.resize(322, 222);  // a 320 x 220 client inside the one-pixel frame
        lv.show();
        host.lv = &lv;
        lv.Redraw(false);
        lv.AddColumn("Jahr", "Jahr", 2, 100);
        lv.AddColumn("SW", "SW", 2, 100);
        lv.DrawCallback(&host);
        lv.Redraw(true);
    }
    void Fuellen(int n)
    {
        lv.Redraw(false);
        lv.Clear();
        for (int i = 0; i < n; ++i) {
            const int32_t z = lv.AddItem();
            lv.ItemText(z, 0, std::to_string(1955 + (i * 7) % 40));
            lv.ItemText(z, 1, std::to_string(i));
        }
        lv.Redraw(true);
    }
    // The middle of row r (shown at the top) and column c, in viewport pixels;
    // header 19 pixels, rows 15.
    static QPoint Zelle(int r, int c) { return QPoint(c * 100 + 2, 19 + r * 15 + 7); }
    QColor Pixel(const QImage& bild, QPoint viewportPunkt)
    {
        const QPoint o = lv.viewport()->geometry().topLeft();
        return bild.pixelColor(viewportPunkt + o);
    }
};

}  // namespace

TEST_F(ListViewFenster, CallbackColoursAppearInThePaintedPixels)
{
    Fuellen(5);
    lv.ItemSelected(2, true);
    const QImage bild = lv.grab().toImage();
    EXPECT_EQ(Pixel(bild, Zelle(1, 1)), QColor(255, 0, 0));
    EXPECT_EQ(Pixel(bild, Zelle(0, 0)), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_EQ(Pixel(bild, Zelle(2, 0)), QColor(0xFF, 0xC8, 0x00));
    // A cell the callback leaves at -1 gets the list's BackColor.
    lv.BackColor(0x00FF00);
    const QImage gruen = lv.grab().toImage();
    EXPECT_EQ(Pixel(gruen, Zelle(0, 1)), QColor(0, 255, 0));
    // Right of the columns and below the rows: BackColor.
    EXPECT_EQ(Pixel(gruen, QPoint(250, 30)), QColor(0, 255, 0));
    EXPECT_EQ(Pixel(gruen, QPoint(50, 200)), QColor(0, 255, 0));
    // Without the host's callback the selection colours return.
    lv.DrawCallback(nullptr);
    lv.SelectedBackColor(0x800000);
    const QImage eigen = lv.grab().toImage();
    EXPECT_EQ(Pixel(eigen, Zelle(2, 1)), QColor(0, 0, 0x80));
    EXPECT_EQ(Pixel(eigen, Zelle(1, 1)), QColor(0, 255, 0));
}

TEST_F(ListViewFenster, TextIsDrawnInTheCellsForeColor)
{
    Fuellen(3);
    lv.ItemText(0, 1, "XXXXXXXX");
    const QImage bild = lv.grab().toImage();
    // Some pixel of row 0, column 1 has the host's absence of a text colour: the
    // list's ForeColor (black on the default palette's window text).
    int dunkel = 0;
    for (int x = 105; x < 195; ++x)
        for (int y = 21; y < 32; ++y)
            if (Pixel(bild, QPoint(x, y)).lightness() < 100) ++dunkel;
    EXPECT_GT(dunkel, 20);
    // Nothing is painted while Redraw is false.
    lv.Redraw(false);
    lv.ItemText(0, 1, "");
    lv.BackColor(0x0000FF);
    const QImage alt = lv.grab().toImage();
    EXPECT_EQ(alt, bild);
    lv.Redraw(true);
    EXPECT_NE(lv.grab().toImage(), bild);
}

TEST_F(ListViewFenster, ClicksSelectAndToggleCheckBoxes)
{
    Fuellen(6);
    QSignalSpy klicks(&lv, &ListView::Click);
    QSignalSpy haken(&lv, &ListView::ItemCheck);
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, Zelle(2, 1));
    EXPECT_TRUE(lv.ItemSelected(2));
    EXPECT_EQ(lv.SelectedItem(), 2);
    ASSERT_EQ(klicks.count(), 1);
    EXPECT_EQ(klicks.at(0).at(0).toInt(), 2);
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, Qt::ShiftModifier, Zelle(4, 1));
    EXPECT_TRUE(lv.ItemSelected(3));
    EXPECT_TRUE(lv.ItemSelected(4));
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, Qt::ControlModifier, Zelle(3, 1));
    EXPECT_FALSE(lv.ItemSelected(3));

    lv.Checkboxes(true);
    lv.Refresh();
    // Rows are 19 pixels high with check boxes; the box lies at x 4..14.
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, QPoint(8, 19 + 19 + 9));
    EXPECT_TRUE(lv.ItemChecked(1));
    ASSERT_EQ(haken.count(), 1);
    EXPECT_EQ(haken.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(lv.ItemSelected(1));
    // The box is painted: its frame in CheckboxColor (black) at x 3.
    const QImage bild = lv.grab().toImage();
    EXPECT_EQ(Pixel(bild, QPoint(3, 19 + 19 + 9)), QColor(0, 0, 0));
}

TEST_F(ListViewFenster, HeaderClicksSort)
{
    Fuellen(8);
    QSignalSpy spalten(&lv, &ListView::ColumnClick);
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, QPoint(50, 9));
    ASSERT_EQ(spalten.count(), 1);
    EXPECT_EQ(spalten.at(0).at(0).toInt(), 0);
    for (int32_t i = 1; i < lv.ItemCount(); ++i) EXPECT_LE(lv.ItemText(i - 1, 0), lv.ItemText(i, 0));
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, QPoint(150, 9));
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, QPoint(150, 9));
    // Column 1 sorted ascending then descending, as text: "7" first.
    EXPECT_EQ(lv.ItemText(0, 1), "7");
    EXPECT_EQ(lv.ItemText(7, 1), "0");
    EXPECT_EQ(spalten.count(), 3);
}

TEST_F(ListViewFenster, ScrollBarsFollowTheModel)
{
    Fuellen(100);
    QScrollBar* v = lv.verticalScrollBar();
    const int32_t vis = lv.VisibleRows();
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(v->isEnabled());
    EXPECT_EQ(lv.ScrollBars().Max(1), 100 - vis);
    EXPECT_EQ(v->maximum(), 100 - vis + 1);
    EXPECT_FALSE(lv.horizontalScrollBar()->isVisible());
    EXPECT_EQ(lv.viewport()->width(), lv.ClientRect().Right);
    EXPECT_EQ(lv.viewport()->height(), lv.ClientRect().Bottom);

    // An arrow step, a page step and the wheel.
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(lv.ScrollBars().Value(1), 1);
    EXPECT_EQ(v->value(), 1);
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(lv.ScrollBars().Value(1), 11);
    QWheelEvent rad(QPointF(50, 50), lv.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(lv.viewport(), &rad);
    EXPECT_EQ(lv.ScrollBars().Value(1), 11 + QApplication::wheelScrollLines());
    v->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(lv.ScrollBars().Value(1), 100 - vis);
    // Row 1 is now the top row: its red cell shows in the first painted row.
    lv.MakeSureVisible(1);
    const QImage bild = lv.grab().toImage();
    EXPECT_EQ(Pixel(bild, Zelle(0, 1)), QColor(255, 0, 0));

    // Columns wider than the window: the horizontal bar appears and shifts them.
    lv.ColumnWidth(1, 400);
    EXPECT_TRUE(lv.horizontalScrollBar()->isVisible());
    EXPECT_EQ(lv.viewport()->height(), lv.ClientRect().Bottom);
    lv.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(lv.ScrollBars().Value(0), lv.ScrollBars().Max(0));
    lv.ScrollBars().Value(0, 1000);
    EXPECT_EQ(lv.ScrollBars().Value(0), 500 - lv.ClientRect().Right);
    const QImage rechts = lv.grab().toImage();
    // Row 1, column 1 (red) now reaches the left edge.
    EXPECT_EQ(Pixel(rechts, QPoint(2, 19 + 7)), QColor(255, 0, 0));
}

TEST_F(ListViewFenster, KeysMoveTheFocusedRow)
{
    Fuellen(30);
    lv.setFocus();
    QApplication::processEvents();
    lv.SelectedItem(0);
    QSignalSpy klicks(&lv, &ListView::Click);
    QSignalSpy tasten(&lv, &ListView::KeyDown);
    QTest::keyClick(&lv, Qt::Key_Down);
    EXPECT_EQ(lv.SelectedItem(), 1);
    EXPECT_TRUE(lv.ItemSelected(1));
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_EQ(tasten.count(), 1);
    QTest::keyClick(&lv, Qt::Key_PageDown);
    EXPECT_EQ(lv.SelectedItem(), lv.VisibleRows());
    // The host may swallow a key by changing it.
    QObject::connect(&lv, &ListView::KeyDown, &lv, [](int16_t& k, int16_t&) { k = 0; });
    QTest::keyClick(&lv, Qt::Key_Down);
    EXPECT_EQ(lv.SelectedItem(), lv.VisibleRows());
}

TEST_F(ListViewFenster, DisabledListStillReleasesAndClicks)
{
    Fuellen(5);
    lv.SelectedItem(3);
    lv.Enabled(false);
    EXPECT_TRUE(lv.isEnabled());
    QSignalSpy runter(&lv, &ListView::MouseDown);
    QSignalSpy hoch(&lv, &ListView::MouseUp);
    QSignalSpy klicks(&lv, &ListView::Click);
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, Zelle(1, 1));
    EXPECT_EQ(runter.count(), 0);
    EXPECT_FALSE(lv.ItemSelected(1));
    ASSERT_EQ(hoch.count(), 1);
    EXPECT_EQ(hoch.at(0).at(0).toInt(), 3);
    ASSERT_EQ(klicks.count(), 1);
    EXPECT_EQ(klicks.at(0).at(0).toInt(), 3);
}

TEST_F(ListViewFenster, DroppedFilesReachTheHostInDropMode)
{
    Fuellen(2);
    int abgelegt = 0;
    QString datei;
    QObject::connect(&lv, &ListView::OLEDragDrop, &lv,
            [&](const QMimeData* d, int32_t&, int16_t&, int16_t&, float&, float&) {
                ++abgelegt;
                datei = d->urls().value(0).toLocalFile();
            });
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile("/tmp/system.txt")});
    // The offscreen platform delivers no drop without a real drag, so the drop
    // handler is called as the window system would.
    auto ablegen = [&] {
        QDropEvent e(QPointF(20, 40), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        lv.dropEvent(&e);
    };
    EXPECT_FALSE(lv.viewport()->acceptDrops());
    lv.OLEDropMode(1);
    EXPECT_TRUE(lv.viewport()->acceptDrops());
    ablegen();
    EXPECT_EQ(abgelegt, 1);
    EXPECT_EQ(datei, "/tmp/system.txt");
    lv.Enabled(false);
    ablegen();
    EXPECT_EQ(abgelegt, 1);
}
