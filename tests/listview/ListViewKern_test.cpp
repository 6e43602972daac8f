/*
 * Drives ListViewKern through a fake window. TestListe supplies the client size, cursor, pointer
 * and move timer, and records every raised event as a string. Its Maler records each fill, edge,
 * text, line and focus rectangle of the most recent paint. Tests call the UserControl_ handlers in
 * the order a window sends them, then read back selection, row order, scroll bar state and drawn
 * commands. The settings tests use a bare subclass to see the defaults before and after
 * ReadProperties.
 */
#include <gtest/gtest.h>

#include "ListViewTestHelfer.h"
#include "listview/ListViewFehler.h"
#include "listview/ListViewKern.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Records what the paint cycle draws.
struct Maler : IListViewMaler {
    // One recorded drawing call: its kind, rectangle (for lines the two end points), colour (-1
    // where the call has none) and text.
    struct Befehl {
        std::string art;
        Rechteck r;
        int32_t farbe = -1;
        std::string text;
    };
    std::vector<Befehl> b;
    void Fuellen(const Rechteck& r, int32_t farbe) override { b.push_back({"fill", r, farbe, {}}); }
    void Kante(const Rechteck& r, bool geaetzt, bool ohneRechts) override
    {
        // The kind carries the edge style, so tests can count pressed header cells ("etched") and
        // the filler right of the columns ("raised-noright").
        b.push_back({std::string(geaetzt ? "etched" : "raised") + (ohneRechts ? "-noright" : ""), r, -1, {}});
    }
    void Text(const Rechteck& r, std::string_view text, int32_t align, int32_t farbe) override
    {
        // The alignment is appended to the kind: column "SW" was added with alignment 1, so its
        // caption shows up as "text1".
        b.push_back({"text" + std::to_string(align), r, farbe, std::string(text)});
    }
    void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t farbe) override
    {
        b.push_back({"line", {x1, y1, x2, y2}, farbe, {}});
    }
    void Fokusrahmen(const Rechteck& r) override { b.push_back({"focus", r, -1, {}}); }
    // Returns the recorded calls of one kind from the last paint, in drawing order.
    std::vector<Befehl> Art(const std::string& art) const
    {
        std::vector<Befehl> r;
        for (const auto& x : b)
            if (x.art == art) r.push_back(x);
        return r;
    }
};

// The list with a fake window: a client area that loses 17 pixels of height while
// the horizontal bar is shown, a settable cursor, and every event recorded.
class TestListe : public ListViewKern {
public:
    int32_t breite = 400;
    int32_t hoehe = 200;
    int32_t cursorX = 0, cursorY = 0;
    bool timer = false;
    // Last pointer shape set by the control; the tests compare it with raw numbers.
    int32_t zeiger = 0;
    int malZaehler = 0;
    Maler maler;
    std::vector<std::string> ereignisse;
    // Optional hook run inside Raise_KeyDown; it may overwrite the key and shift passed by
    // reference, and the control then acts on the new values.
    std::function<void(int16_t&, int16_t&)> beiKeyDown;

    // Reading empty settings with true attaches the scroll bars and applies the stored defaults,
    // which differ from the bare constructor's values.
    TestListe() { ReadProperties(ListViewEigenschaften{}, true); }

    void Groesse(int32_t w, int32_t h)
    {
        breite = w;
        hoehe = h;
        // The new size only takes effect through UserControl_Resize, which recomputes the visible
        // rows and both bars.
        UserControl_Resize();
    }
    // Rows with the texts "r<i>" in column 0 and "<i>" in column 1.
    void Fuellen(int32_t n)
    {
        // Redraw stays off while the rows are added, so the whole batch costs one paint, made by
        // Redraw(true).
        Redraw(false);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t z = AddItem();
            ItemText(z, 0, "r" + std::to_string(i));
            // Column 1 is only written when it exists, since writing a missing column raises error
            // 9.
            if (ColumnCount() > 1) ItemText(z, 1, std::to_string(i));
        }
        Redraw(true);
    }
    std::string Auswahl() const
    {
        std::string s;
        // One character per row, '1' for selected, so selections compare as strings such as
        // "00100".
        for (int32_t i = 0; i < ItemCount(); ++i) s += ItemSelected(i) ? '1' : '0';
        return s;
    }
    std::string Folge(int32_t spalte = 0) const
    {
        std::string s;
        for (int32_t i = 0; i < ItemCount(); ++i) s += (i ? "," : "") + ItemText(i, spalte);
        return s;
    }
    using ListViewKern::VisibleRows;

protected:
    void ClientGroesse(int32_t& w, int32_t& h) const override
    {
        w = breite;
        // The horizontal bar's platform state is read here, so showing it takes 17 pixels off the
        // rows area: 200 becomes 183.
        h = hoehe - (ScrollBars().Plattform(0).sichtbar ? 17 : 0);
    }
    void CursorClient(int32_t& x, int32_t& y) const override
    {
        x = cursorX;
        y = cursorY;
    }
    void ZeigerSetzen(int32_t z) override { zeiger = z; }
    void TimerMoveSetzen(bool an) override { timer = an; }
    // Each paint starts with an emptied record, so maler only ever holds the last paint, and
    // malZaehler counts how many paints happened.
    IListViewMaler* MalenBeginnen() override
    {
        ++malZaehler;
        maler.b.clear();
        return &maler;
    }
    void Raise_ItemsMoved() override { ereignisse.push_back("ItemsMoved"); }
    void Raise_DblClick(int32_t i) override { ereignisse.push_back("DblClick " + std::to_string(i)); }
    void Raise_Click(int32_t i) override { ereignisse.push_back("Click " + std::to_string(i)); }
    void Raise_ColumnClick(int32_t i) override { ereignisse.push_back("ColumnClick " + std::to_string(i)); }
    void Raise_MouseDown(int32_t i, int16_t b, int16_t s, float x, float y) override
    {
        ereignisse.push_back("MouseDown " + std::to_string(i) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                             std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    }
    void Raise_MouseUp(int32_t i, int16_t b, int16_t s, float x, float y) override
    {
        ereignisse.push_back("MouseUp " + std::to_string(i) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                             std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    }
    void Raise_KeyDown(int16_t& k, int16_t& s) override
    {
        ereignisse.push_back("KeyDown " + std::to_string(k));
        if (beiKeyDown) beiKeyDown(k, s);
    }
    void Raise_KeyUp(int16_t& k, int16_t&) override { ereignisse.push_back("KeyUp " + std::to_string(k)); }
    void Raise_KeyPress(int16_t& k) override { ereignisse.push_back("KeyPress " + std::to_string(k)); }
    void Raise_ItemCheck(int32_t i) override { ereignisse.push_back("ItemCheck " + std::to_string(i)); }
};

// Two columns of 100 pixels; the header is 19 pixels high and rows 15 (8 pt at 96 dpi).
struct ListViewListe : ::testing::Test {
    TestListe l;
    void SetUp() override
    {
        // "Jahr" is left aligned and "SW" has alignment 1, both 100 wide, so the column edges lie
        // at 0, 100 and 200.
        l.AddColumn("Jahr", "Jahr", 0, 100);
        l.AddColumn("SW", "SW", 1, 100);
    }
    // Client Y of the middle of a row shown at position `sichtbar`.
    static float ZeileY(int32_t sichtbar) { return 19.0f + 15.0f * static_cast<float>(sichtbar) + 7.0f; }
    // Sends press, release and Click in a window's order; shift 1 and 2 act as Shift and Ctrl in
    // the tests below.
    void Klick(int16_t shift, float x, float y, int16_t knopf = 1)
    {
        l.UserControl_MouseDown(knopf, shift, x, y);
        l.UserControl_MouseUp(knopf, shift, x, y);
        l.UserControl_Click();
    }
};

}  // namespace

TEST_F(ListViewListe, NumberedErrors)
{
    TestListe leer;
    try {
        leer.AddItem();
        FAIL();
    } catch (const ListViewFehler& e) {
        // A list without columns refuses rows with error 31.
        EXPECT_EQ(e.Nummer(), 31);
        EXPECT_EQ(e.Text(), "Kann Items nicht hinzufügen, wenn keine Spalten definiert wurden!");
    }
    l.Fuellen(3);
    try {
        l.AddColumn("Datum");
        FAIL();
    } catch (const ListViewFehler& e) {
        EXPECT_EQ(e.Nummer(), 33);
        EXPECT_EQ(e.Text(), "Kann Spalten nicht hinzufügen oder entfernen wenn Items in Liste!");
    }
    EXPECT_EQ(FehlerNummer([&] { l.RemoveColumn(0); }), 33);
    // With rows present error 33 is raised before any duplicate-key check, so even the existing
    // key "jahr" gives 33.
    EXPECT_EQ(FehlerNummer([&] { l.AddColumn("jahr"); }), 33);
    // Every row, column and text position is checked.
    const std::vector<std::function<void()>> falsch = {
        [&] { l.ItemText(3, 0); },          [&] { l.ItemText(0, 2, "x"); },   [&] { l.ItemText(-1, 0, "x"); },
        [&] { l.ItemSelected(3, true); },   [&] { l.ItemChecked(5); },        [&] { l.ItemTag(-1, 1); },
        [&] { l.RemoveItem(3); },           [&] { l.MoveItem(0, 3); },        [&] { l.SelectedItem(3); },
        [&] { l.SelectedItem(-2); },        [&] { l.ColumnWidth("Woche"); }, [&] { l.ColumnCaption(2, "x"); },
        [&] { l.ColumnVisible(-1); },       [&] { l.AddItem(4); },           [&] { l.MakeSureVisible(3); },
        [&] { l.MakeSureVisible(0, 2); },
    };
    // Every out-of-range call raises 9 and leaves the list unchanged, which the row count of 3
    // confirms.
    for (size_t i = 0; i < falsch.size(); ++i) EXPECT_EQ(FehlerNummer(falsch[i]), 9) << i;
    EXPECT_EQ(l.ItemCount(), 3);
    l.Clear();
    l.AddColumn("Datum");
    // Once the list is empty columns may be added again, and a key that differs only in case gives
    // 300.
    EXPECT_EQ(FehlerNummer([&] { l.AddColumn("DATUM"); }), 300);
    EXPECT_EQ(l.ColumnCount(), 3);
}

TEST_F(ListViewListe, CurrentRowFollowsInsertsAndRemovals)
{
    l.Fuellen(6);
    l.SelectedItem(4);
    // Inserting before the focused row 4 moves the focus to 5, so it stays on "r4".
    EXPECT_EQ(l.AddItem(0, "neu"), 0);
    EXPECT_EQ(l.SelectedItem(), 5);
    EXPECT_EQ(l.ItemText(5, 0), "r4");
    EXPECT_EQ(l.AddItem(), 7);
    EXPECT_EQ(l.SelectedItem(), 5);
    // Inserting at 6, behind the focused row 5, leaves the focus index alone.
    EXPECT_EQ(l.AddItem(6), 6);
    EXPECT_EQ(l.SelectedItem(), 5);

    l.SelectedItem(l.ItemCount() - 1);
    // Removing the focused last row moves the focus to the new last row.
    l.RemoveItem(l.ItemCount() - 1);
    EXPECT_EQ(l.SelectedItem(), l.ItemCount() - 1);
    l.SelectedItem(2);
    l.RemoveItem(2);
    // Removing the focused middle row keeps index 2, which now holds the following row.
    EXPECT_EQ(l.SelectedItem(), 2);
    l.MoveItem(2, 0);
    EXPECT_EQ(l.SelectedItem(), 2);

    l.Clear();
    EXPECT_EQ(l.SelectedItem(), -1);
    l.AddItem();
    l.SelectedItem(0);
    l.RemoveItem(0);
    // Removing the only row leaves no focused row, -1.
    EXPECT_EQ(l.SelectedItem(), -1);
}

TEST_F(ListViewListe, ColumnIndexIsCaseSensitiveWhileKeysAreNot)
{
    EXPECT_EQ(l.ColumnIndex("SW"), 1);
    // ColumnIndex matches keys exactly and yields 0 for "sw", while ColumnWidth and ColumnKey
    // below find "SW" regardless of case.
    EXPECT_EQ(l.ColumnIndex("sw"), 0);
    EXPECT_EQ(l.ColumnIndex(1), 0);
    l.ColumnWidth("sw", 77);
    EXPECT_EQ(l.ColumnWidth(1), 77);
    // "1" is read as a position, the same column 1.
    EXPECT_EQ(l.ColumnWidth("1"), 77);
    EXPECT_EQ(l.ColumnKey(1), "SW");

    TestListe s;
    for (const char* k : {"Jahr", "SW", "Datum", "Z1"}) s.AddColumn(k);
    s.Redraw(false);
    const char* texte[][4] = {{"b", "1", "", ""}, {"a", "3", "", ""}, {"c", "2", "", ""}};
    for (auto& t : texte) {
        const int32_t z = s.AddItem();
        for (int c = 0; c < 4; ++c) s.ItemText(z, c, t[c]);
    }
    s.Sort(3, 0);  // no key "3": column 0
    EXPECT_EQ(s.Folge(0), "a,b,c");
    s.Sort("SW", 1);
    EXPECT_EQ(s.Folge(1), "3,2,1");
}

TEST_F(ListViewListe, RowHeightFromTheFont)
{
    // Text height 11 plus 4 of padding gives rows of 15; the header is 11 + 8 = 19.
    EXPECT_EQ(l.TextHeight(), 11);
    EXPECT_EQ(l.ItemHeight(), 15);
    EXPECT_EQ(l.HeaderRect().Bottom, 19);
    l.Checkboxes(true);
    // Check boxes raise the row height to 19.
    EXPECT_EQ(l.ItemHeight(), 19);
    l.ItemsAutoSize(false);
    EXPECT_EQ(l.ItemHeight(), 19);
    l.ItemPaddingTop(0);
    l.ItemPaddingBottom(1);
    // With auto size off the height is padding 0 + text 11 + padding 1 = 12, and the check box
    // minimum of 19 no longer applies.
    EXPECT_EQ(l.ItemHeight(), 12);
    ListViewSchrift f;
    f.Name = "Tahoma";
    f.Size = 9.75;  // rounds to 10 points
    l.Font(f);
    // A 10-point font gives text 13 and a header of 13 + 8 = 21.
    EXPECT_EQ(l.TextHeight(), 13);
    EXPECT_EQ(l.HeaderRect().Bottom, 21);
}

TEST_F(ListViewListe, VisibleRowsAndVerticalRange)
{
    l.ColumnsVisible(false);
    struct Fall {
        int32_t band;
        int32_t sichtbar;
    };
    // (bottom - top + 1) / 15 + 0.5, halves to even.
    for (const Fall f : {Fall{100, 7}, Fall{90, 6}, Fall{105, 8}, Fall{180, 12}, Fall{14, 1}}) {
        // The client height is band - 1; for 99 the band is 100, 100 / 15 + 0.5 = 7.17 gives 7,
        // while 90 gives 6.5, rounded to 6, and 105 gives 7.5, rounded to 8.
        l.Groesse(400, f.band - 1);
        EXPECT_EQ(l.VisibleRows(), f.sichtbar) << f.band;
    }
    l.Groesse(400, 99);
    l.Fuellen(20);
    // 20 rows with 7 visible give Max 20 - 7 = 13.
    EXPECT_EQ(l.ScrollBars().Max(1), 13);
    EXPECT_TRUE(l.ScrollBars().Enabled(1));
    l.ScrollBars().Value(1, 1000);
    // The oversized value is held at 14, one past Max.
    EXPECT_EQ(l.ScrollBars().Value(1), 14);

    // As many rows as fit: still enabled with Max 0; one fewer: disabled at 0.
    l.Clear();
    l.Fuellen(7);
    EXPECT_TRUE(l.ScrollBars().Enabled(1));
    // Seven rows fill the 7 visible places exactly: the bar stays enabled with Max 0; after one
    // removal it is disabled and its value reset to 0.
    EXPECT_EQ(l.ScrollBars().Max(1), 0);
    l.ScrollBars().Value(1, 1);
    l.RemoveItem(6);
    EXPECT_FALSE(l.ScrollBars().Enabled(1));
    EXPECT_EQ(l.ScrollBars().Value(1), 0);

    // A disabled list disables the vertical bar.
    l.Fuellen(30);
    l.Enabled(false);
    EXPECT_FALSE(l.ScrollBars().Enabled(1));
}

TEST_F(ListViewListe, HorizontalBarAndAutoSizedColumns)
{
    l.ColumnWidth(1, 200);
    l.Groesse(250, 200);
    EXPECT_TRUE(l.ScrollBars().Visible(0));
    // 300 pixels of columns in a width of 250 leave 50 to scroll, and Max is 49.
    EXPECT_EQ(l.ScrollBars().Max(0), 49);
    EXPECT_EQ(l.ScrollBars().LargeChange(0), 150);
    EXPECT_EQ(l.ScrollBars().SmallChange(0), 3);
    EXPECT_EQ(l.ClientRect().Bottom, 183);  // the bar takes its height
    l.ScrollBars().Value(0, 500);
    // 500 ends at 50, one past Max, and the content is drawn shifted by that offset.
    EXPECT_EQ(l.ScrollBars().Value(0), 50);
    EXPECT_EQ(l.QuellX(), 50);
    l.Groesse(300, 200);
    EXPECT_FALSE(l.ScrollBars().Visible(0));
    // Wide enough again: the bar hides and the offset returns to 0.
    EXPECT_EQ(l.ScrollBars().Value(0), 0);
    EXPECT_EQ(l.HeaderRect().Right, 300);

    TestListe a;
    // The column added with false keeps its 100 pixels while the other two share what is left.
    a.AddColumn("fest", "", 0, 100, false);
    a.AddColumn("a", "", 0, 100);
    a.AddColumn("b", "", 0, 300);
    a.ColumnsAutoSize(true);
    a.Groesse(500, 200);
    EXPECT_EQ(a.Columns().Item(0).WidthAutoSized, 100);
    EXPECT_EQ(a.Columns().Item(1).WidthAutoSized, 100);
    EXPECT_EQ(a.Columns().Item(2).WidthAutoSized, 300);
    EXPECT_EQ(a.ContentWidth(), 500);
    a.Groesse(300, 200);
    // 300 - 100 leaves 200, split in the ratio 100:300 into 50 and 150.
    EXPECT_EQ(a.Columns().Item(1).WidthAutoSized, 50);
    EXPECT_EQ(a.Columns().Item(2).WidthAutoSized, 150);
    // The last column is cut so that nothing sticks out.
    a.Groesse(101, 200);
    // Only 1 pixel is left for the two scaled columns: 1 and 0.
    EXPECT_EQ(a.Columns().Item(1).WidthAutoSized, 1);
    EXPECT_EQ(a.Columns().Item(2).WidthAutoSized, 0);
}

TEST_F(ListViewListe, MakeSureVisibleBringsRowToTop)
{
    l.Fuellen(100);
    const int32_t vis = l.VisibleRows();
    l.MakeSureVisible(5);
    EXPECT_EQ(l.ScrollBars().Value(1), 5);
    l.MakeSureVisible(99);
    // Row 99 becomes the last visible row: top 100 - 13 + 1 = 88.
    EXPECT_EQ(l.ScrollBars().Value(1), 100 - vis + 1);
    l.ColumnWidth(1, 500);
    l.MakeSureVisible(3, 1);
    // Column 1 starts at content x 100, so the horizontal offset becomes 100.
    EXPECT_EQ(l.ScrollBars().Value(0), 100);
}

TEST_F(ListViewListe, PaintsHeaderRowsAndFillers)
{
    l.Refresh();
    // No rows: header, filler and the rows area in BackColor, no focus.
    EXPECT_EQ(l.maler.Art("raised").size(), 2u);
    ASSERT_EQ(l.maler.Art("raised-noright").size(), 1u);
    EXPECT_EQ(l.maler.Art("raised-noright")[0].r, (Rechteck{200, 0, 400, 19}));
    ASSERT_EQ(l.maler.Art("text0").size(), 1u);
    // Caption text is inset 4 pixels on the left and 5 on the right of the 0..100 cell.
    EXPECT_EQ(l.maler.Art("text0")[0].r, (Rechteck{4, 0, 95, 19}));
    EXPECT_EQ(l.maler.Art("text1")[0].text, "SW");
    EXPECT_EQ(l.maler.b.back().art, "fill");
    // The last call fills the whole rows area under the header, since there are no rows.
    EXPECT_EQ(l.maler.b.back().r, (Rechteck{0, 19, 400, 200}));
    EXPECT_EQ(l.maler.b.back().farbe, 0xFFFFFF);

    // A pressed header cell is etched; TextAlign 3 draws no text.
    l.ColumnTextAlign(1, 3);
    // Press at x 50 in the header band on column 0: while held its cell is drawn etched, and the
    // release draws it raised again.
    l.UserControl_MouseDown(1, 0, 50, 5);
    EXPECT_EQ(l.maler.Art("etched").size(), 1u);
    EXPECT_TRUE(l.maler.Art("text1").empty());
    l.UserControl_MouseUp(1, 0, 50, 5);
    EXPECT_TRUE(l.maler.Art("etched").empty());
}

TEST_F(ListViewListe, PaintsOneRowMoreThanFitsAndAsksForEveryCell)
{
    struct Zaehler : ICustomDraw {
        std::vector<std::pair<int32_t, int32_t>> zellen;
        bool ICustomDraw_CustomDraw(int32_t r, int32_t c, int32_t& b, int32_t& f) override
        {
            EXPECT_EQ(b, -1);
            EXPECT_EQ(f, -1);
            zellen.push_back({r, c});
            return false;
        }
    } z;
    // The hidden third column (last argument false) is skipped by painting, so only two cells per
    // row are asked.
    l.AddColumn("versteckt", "", 0, 100, true, false);
    l.DrawCallback(&z);
    l.Fuellen(100);
    l.ScrollBars().Value(1, 10);
    z.zellen.clear();
    l.Refresh();
    // Band 182 pixels: 13 rows counted, 14 painted; the hidden column is not asked.
    EXPECT_EQ(l.VisibleRows(), 13);
    // 14 painted rows times 2 columns make 28 calls, rows 10 to 23.
    ASSERT_EQ(z.zellen.size(), 28u);
    EXPECT_EQ(z.zellen.front(), (std::pair<int32_t, int32_t>{10, 0}));
    EXPECT_EQ(z.zellen.back(), (std::pair<int32_t, int32_t>{23, 1}));
    // The row remainder right of the columns is filled in BackColor.
    bool rest = false;
    // The first painted row, 10, lies at y 19..34, and its part from x 200 to the client width 400
    // is filled.
    for (const auto& b : l.maler.Art("fill")) rest = rest || b.r == Rechteck{200, 19, 400, 34};
    EXPECT_TRUE(rest);
}

TEST_F(ListViewListe, CellColoursFromTheCallback)
{
    struct Farben : ICustomDraw {
        bool ICustomDraw_CustomDraw(int32_t r, int32_t c, int32_t& b, int32_t& f) override
        {
            // Returning true with both colours left at -1 keeps the normal colours, even for the
            // selected row 0.
            if (r == 0) return true;  // both -1: normal colours, even when selected
            if (r == 1 && c == 1) {
                b = 0x0000FF;
                f = static_cast<int32_t>(0x80000008);
                return true;
            }
            b = 0x123456;  // ignored: the result is false
            return false;
        }
    } cb;
    l.BackColor(0x00FFFF);
    l.ForeColor(0x000080);
    l.SelectedBackColor(0x800000);
    l.SelectedForeColor(0xFFFFFF);
    l.Fuellen(3);
    l.ItemSelected(0, true);
    l.ItemSelected(2, true);
    l.DrawCallback(&cb);
    auto zelle = [&](int32_t r, int32_t c) {
        // Cell r, c is 100 wide and 15 high, from x 100 * c and y 19 + 15 * r.
        const Rechteck z{100 * c, 19 + 15 * r, 100 * c + 100, 34 + 15 * r};
        // -2 marks a cell whose fill or text was not found, distinct from a recorded colour of -1.
        int32_t back = -2, text = -2;
        for (const auto& b : l.maler.b) {
            if (b.art == "fill" && b.r == z) back = b.farbe;
            // Text rectangles are inset, so text is matched by its top and a left edge 4 past the
            // cell's.
            if (b.art.rfind("text", 0) == 0 && b.r.Top == z.Top && b.r.Left == z.Left + 4) text = b.farbe;
        }
        return std::pair<int32_t, int32_t>{back, text};
    };
    EXPECT_EQ(zelle(0, 0), (std::pair<int32_t, int32_t>{0x00FFFF, 0x000080}));
    // The foreground 0x80000008 comes out of the control's colour translation as 0x000000.
    EXPECT_EQ(zelle(1, 1), (std::pair<int32_t, int32_t>{0x0000FF, 0x000000}));
    // The callback returned false here, so its write of 0x123456 is ignored and the normal colours
    // stay.
    EXPECT_EQ(zelle(1, 0), (std::pair<int32_t, int32_t>{0x00FFFF, 0x000080}));
    // Row 2 is selected and the callback returned false, so the selection colours apply.
    EXPECT_EQ(zelle(2, 0), (std::pair<int32_t, int32_t>{0x800000, 0xFFFFFF}));
    // Back to the control's own callback: the selection colours return.
    l.DrawCallback(nullptr);
    EXPECT_EQ(zelle(0, 0), (std::pair<int32_t, int32_t>{0x800000, 0xFFFFFF}));
    // An untranslatable colour draws nothing.
    l.BackColor(0x7F000001);
    EXPECT_EQ(l.BackColor(), 0x7F000001);
    // The stored BackColor is kept as given, but the fill for a normal cell is recorded with
    // colour -1.
    EXPECT_EQ(zelle(1, 0).first, -1);
}

TEST_F(ListViewListe, FocusRectangleOnlyWithFocusAndEnabled)
{
    l.Fuellen(3);
    l.SelectedItem(1);
    // Without focus the focused row gets no outline.
    EXPECT_TRUE(l.maler.Art("line").empty());
    l.UserControl_GotFocus();
    auto linien = l.maler.Art("line");
    ASSERT_EQ(linien.size(), 4u);
    // Focused row 1 covers y 34..48 and the columns x 0..199; the solid outline uses these
    // inclusive end points, the dotted one below ends at 200 and 49.
    EXPECT_EQ(linien[0].r, (Rechteck{0, 34, 199, 34}));
    EXPECT_EQ(linien[1].r, (Rechteck{199, 34, 199, 48}));
    EXPECT_EQ(linien[0].farbe, 0x6A240A);
    l.SolidFocusRect(false);
    ASSERT_EQ(l.maler.Art("focus").size(), 1u);
    EXPECT_EQ(l.maler.Art("focus")[0].r, (Rechteck{0, 34, 200, 49}));
    l.Enabled(false);
    // Disabling removes the focus rectangle even though the list still has focus.
    EXPECT_TRUE(l.maler.Art("focus").empty());
    l.Enabled(true);
    l.UserControl_LostFocus();
    EXPECT_TRUE(l.maler.Art("focus").empty());
}

TEST_F(ListViewListe, CheckboxGeometry)
{
    l.Checkboxes(true);
    l.CheckboxColor(0x112233);
    l.Fuellen(1);
    l.ItemChecked(0, true);
    auto linien = l.maler.Art("line");
    // Two squares of four lines and the seven lines of the check mark; row 19..38.
    ASSERT_EQ(linien.size(), 15u);
    // Row 0 covers y 19..38; the inner square's top edge runs at y 22 from x 3 to 15, the outer
    // one a pixel further out.
    EXPECT_EQ(linien[0].r, (Rechteck{3, 22, 15, 22}));
    EXPECT_EQ(linien[4].r, (Rechteck{2, 21, 16, 21}));
    EXPECT_EQ(linien[8].r, (Rechteck{12, 27, 8, 31}));
    EXPECT_EQ(linien[0].farbe, 0x112233);
    // The text moves 18 pixels right of the box.
    EXPECT_EQ(l.maler.Art("text0").back().r.Left, 22);
}

TEST_F(ListViewListe, RedrawOffPaintsNothingAndNestedRepaintsAreDropped)
{
    l.Fuellen(5);
    const int vorher = l.malZaehler;
    l.Redraw(false);
    l.ItemText(0, 0, "x");
    l.ItemSelected(1, true);
    l.BackColor(0xFF);
    EXPECT_EQ(l.malZaehler, vorher);
    l.Redraw(true);
    // The changes made with Redraw off cost no paint; switching it on paints exactly once.
    EXPECT_EQ(l.malZaehler, vorher + 1);

    struct Schreiber : ICustomDraw {
        TestListe* l = nullptr;
        int aufrufe = 0;
        bool ICustomDraw_CustomDraw(int32_t r, int32_t c, int32_t&, int32_t&) override
        {
            ++aufrufe;
            l->ItemText(r, c, "neu");  // asks for a repaint while painting
            return false;
        }
    } s;
    s.l = &l;
    l.DrawCallback(&s);
    // Setting the callback paints once; its 10 ItemText calls, one per cell of 5 rows by 2
    // columns, each ask for a repaint while painting, and none of them paints.
    EXPECT_EQ(l.malZaehler, vorher + 2);
    EXPECT_EQ(s.aufrufe, 10);
    // The callback's writes are kept, down to the last cell.
    EXPECT_EQ(l.ItemText(4, 1), "neu");

    // A callback that empties the list ends the paint without touching lost rows.
    struct Leerer : ICustomDraw {
        TestListe* l = nullptr;
        bool ICustomDraw_CustomDraw(int32_t, int32_t, int32_t&, int32_t&) override
        {
            l->Clear();
            return true;
        }
    } leer;
    leer.l = &l;
    l.DrawCallback(&leer);
    EXPECT_EQ(l.ItemCount(), 0);
    // The painting flag is cleared although the rows disappeared during the paint.
    EXPECT_FALSE(l.IsPainting());
}

// ---------------------------------------------------------------- input

TEST_F(ListViewListe, PressRightOfTheColumnsClearsSelection)
{
    l.Fuellen(5);
    l.SelectAll();
    // x 200 lies just right of the columns, which span 0..199.
    l.UserControl_MouseDown(1, 0, 200, ZeileY(2));
    EXPECT_EQ(l.Auswahl(), "11111");
    l.UserControl_MouseUp(1, 0, 200, ZeileY(2));
    // The press left the selection alone; the release leaves only row 2 selected.
    EXPECT_EQ(l.Auswahl(), "00100");
    l.SelectAll();
    l.ereignisse.clear();
    l.UserControl_MouseDown(1, 0, 201, 5);  // also in the header band
    EXPECT_EQ(l.Auswahl(), "00000");
    // A press in the header band right of the columns clears at once and reports row -1.
    EXPECT_EQ(l.ereignisse, (std::vector<std::string>{"MouseDown -1 1 0 201 5"}));
    // The right button leaves the selection.
    l.SelectAll();
    l.UserControl_MouseDown(2, 0, 201, ZeileY(1));
    // The right button leaves the selection as it is.
    EXPECT_EQ(l.Auswahl(), "11111");
}

TEST_F(ListViewListe, HeaderZonesResizeAndPress)
{
    l.ColumnResizable(1, false);
    struct Fall {
        float x;
        int32_t modus;
    };
    // Right edge of column 0 at 100: |x - 100| < 5 resizes; 5 pixels inside a
    // column's edges is dead; column 1 is not resizable.
    for (const Fall f : {Fall{95, 0}, Fall{96, 1}, Fall{104, 1}, Fall{105, 0}, Fall{106, 4}, Fall{50, 4},
                         Fall{197, 0}, Fall{5, 0}, Fall{6, 4}}) {
        l.ereignisse.clear();
        l.UserControl_MouseDown(1, 0, f.x, 10);
        EXPECT_EQ(l.MouseMode(), f.modus) << f.x;
        l.UserControl_MouseUp(1, 0, f.x, 10);
        EXPECT_EQ(l.MouseMode(), 0);
        // Header presses raise no MouseDown event.
        EXPECT_EQ(l.ereignisse.front().rfind("MouseDown", 0), std::string::npos) << f.x;
    }
    l.UserControl_MouseDown(1, 0, 98, 10);
    l.UserControl_MouseMove(1, 0, 150, 10);
    // Dragging the edge from 98 to 150 sets column 0 to 150, so the content is 150 + 100 = 250
    // wide.
    EXPECT_EQ(l.ColumnWidth(0), 150);
    EXPECT_EQ(l.ContentWidth(), 250);
    l.UserControl_MouseMove(1, 0, 2, 10);
    // The width cannot go below 5.
    EXPECT_EQ(l.ColumnWidth(0), 5);
    l.UserControl_MouseUp(1, 0, 2, 10);

    // The pointer over the header edge of a resizable column.
    l.UserControl_MouseMove(0, 0, 7, 10);
    // Column 0's edge is now at 5, and 7 lies within 5 pixels of it, so the resize pointer is set.
    EXPECT_EQ(l.zeiger, 9);
    l.UserControl_MouseMove(0, 0, 100, 10);
    // x 100 is only near column 1's edge at 105, which is not resizable.
    EXPECT_EQ(l.zeiger, 0);
    l.UserControl_MouseMove(0, 0, 50, 40);
    EXPECT_EQ(l.zeiger, 1);
}

TEST_F(ListViewListe, HeaderClicksSortAscendingThenDescending)
{
    l.Redraw(false);
    for (const char* t : {"b", "c", "a"}) l.ItemText(l.AddItem(), 0, t);
    l.Redraw(true);
    l.ereignisse.clear();
    Klick(0, 50, 10);
    EXPECT_EQ(l.Folge(), "a,b,c");
    // Released far away: still sorts.
    l.UserControl_MouseDown(1, 0, 50, 10);
    l.UserControl_MouseUp(1, 0, 390, 180);
    // A second click on the same column reverses the order, even when released far from the
    // header.
    EXPECT_EQ(l.Folge(), "c,b,a");
    // ColumnClick is raised before MouseUp.
    EXPECT_EQ(l.ereignisse[0], "ColumnClick 0");
    EXPECT_EQ(l.ereignisse[1].rfind("MouseUp", 0), 0u);
    l.Sortable(false);
    Klick(0, 50, 10);
    EXPECT_EQ(l.Folge(), "c,b,a");
    int klicks = 0;
    for (const auto& e : l.ereignisse) klicks += e == "ColumnClick 0";
    // All three clicks raise ColumnClick, although the third one sorts nothing.
    EXPECT_EQ(klicks, 3);
}

TEST_F(ListViewListe, CheckboxHitsToggleWithoutSelecting)
{
    l.Checkboxes(true);
    l.Fuellen(3);
    // Rows are 19 high with check boxes.
    const float y = 19 + 19 + 9;
    struct Fall {
        float x;
        bool kippt;
    };
    // Only x 4..14 hits the check box.
    for (const Fall f : {Fall{3, false}, Fall{4, true}, Fall{14, true}, Fall{15, false}}) {
        l.UnSelectAll();
        l.ItemChecked(1, false);
        l.ereignisse.clear();
        l.UserControl_MouseDown(1, 0, f.x, y);
        l.UserControl_MouseUp(1, 0, f.x, y);
        // A hit toggles the box, raises ItemCheck first and selects nothing; a miss is a normal
        // press that selects row 1.
        EXPECT_EQ(l.ItemChecked(1), f.kippt) << f.x;
        if (f.kippt) {
            EXPECT_EQ(l.ereignisse.front(), "ItemCheck 1");
            EXPECT_EQ(l.Auswahl(), "000");
        } else {
            EXPECT_EQ(l.ereignisse.front().rfind("MouseDown 1", 0), 0u);
            EXPECT_EQ(l.Auswahl(), "010");
        }
    }
    // Space toggles the focused row's box without ItemCheck; Ctrl+Space also its selection.
    l.SelectedItem(2);
    l.ereignisse.clear();
    l.UserControl_KeyDown(32, 0);
    EXPECT_TRUE(l.ItemChecked(2));
    // Key 32 toggles the focused row's box; only KeyDown is raised.
    EXPECT_EQ(l.ereignisse, (std::vector<std::string>{"KeyDown 32"}));
    const bool sel = l.ItemSelected(2);
    // With shift 2 the same key toggles the box back and flips the row's selection.
    l.UserControl_KeyDown(32, 2);
    EXPECT_FALSE(l.ItemChecked(2));
    EXPECT_EQ(l.ItemSelected(2), !sel);
}

TEST_F(ListViewListe, ClicksSelectRangesAndToggles)
{
    l.Fuellen(6);
    Klick(0, 50, ZeileY(1));
    EXPECT_EQ(l.Auswahl(), "010000");
    EXPECT_EQ(l.SelectedItem(), 1);
    Klick(1, 50, ZeileY(4));  // Shift: range from the focused row
    // Shift extends from focused row 1 to row 4.
    EXPECT_EQ(l.Auswahl(), "011110");
    Klick(2, 50, ZeileY(2));  // Ctrl: toggles one row
    EXPECT_EQ(l.Auswahl(), "010110");
    Klick(1, 50, ZeileY(0));  // Shift after a deselecting Ctrl: rows reached are deselected
    // After the Ctrl click deselected row 2, the Shift range 0..2 is deselected.
    EXPECT_EQ(l.Auswahl(), "000110");
    // A plain click on a row of a multi-row selection, released without moving,
    // leaves only that row; with Reorder off as well.
    l.SelectAll();
    Klick(0, 50, ZeileY(3));
    EXPECT_EQ(l.Auswahl(), "000100");
    l.Reorder(false);
    l.SelectAll();
    Klick(0, 50, ZeileY(5));
    EXPECT_EQ(l.Auswahl(), "000001");
    // Without MultiSelect a Ctrl click selects one row only.
    l.MultiSelect(false);
    Klick(2, 50, ZeileY(1));
    // The Ctrl click still moves the focus and leaves only row 1 selected.
    EXPECT_EQ(l.Auswahl(), "010000");
    // A press below the last row clears (left button) and reports -1.
    l.ereignisse.clear();
    // The resize shows 12 rows, so ZeileY(8) lies below the last of the 6 rows.
    l.Groesse(400, 200);
    l.UserControl_MouseDown(1, 0, 50, ZeileY(8));
    EXPECT_EQ(l.Auswahl(), "000000");
    EXPECT_EQ(l.ereignisse.front(), "MouseDown -1 1 0 50 " + std::to_string(static_cast<int>(ZeileY(8))));
}

TEST_F(ListViewListe, ClickEventsReportTheCurrentRow)
{
    l.Fuellen(4);
    l.ereignisse.clear();
    Klick(0, 50, ZeileY(2));
    l.UserControl_DblClick();
    // Press, release, Click and DblClick all report row 2.
    EXPECT_EQ(l.ereignisse, (std::vector<std::string>{"MouseDown 2 1 0 50 " + std::to_string(static_cast<int>(ZeileY(2))),
                                                      "MouseUp 2 1 0 50 " + std::to_string(static_cast<int>(ZeileY(2))),
                                                      "Click 2", "DblClick 2"}));
    l.ItemSelected(2, false);
    l.ereignisse.clear();
    l.UserControl_DblClick();
    // DblClick raises nothing while the focused row is not selected.
    EXPECT_TRUE(l.ereignisse.empty());
}

TEST_F(ListViewListe, MouseDownReportsContentXAndMouseUpClientX)
{
    l.ColumnWidth(1, 600);
    l.Fuellen(3);
    l.ScrollBars().Value(0, 40);
    l.ereignisse.clear();
    l.UserControl_MouseDown(1, 0, 30, ZeileY(0));
    l.UserControl_MouseUp(1, 0, 30, ZeileY(0));
    // MouseDown reports x 30 + horizontal offset 40 = 70; MouseUp keeps the client x of 30.
    EXPECT_EQ(l.ereignisse[0], "MouseDown 0 1 0 70 26");
    EXPECT_EQ(l.ereignisse[1], "MouseUp 0 1 0 30 26");
    EXPECT_EQ(l.ColumnFromPoint(70, 0), 0);
    EXPECT_EQ(l.ColumnFromPoint(100, 0), 1);
    EXPECT_EQ(l.ColumnFromPoint(699, 0), 1);
    // ColumnFromPoint takes content x: column 1 spans 100..699, and 700 lies past the last column.
    EXPECT_EQ(l.ColumnFromPoint(700, 0), -1);
}

TEST_F(ListViewListe, DraggingSelectedRowsMovesThemAsABlock)
{
    l.Fuellen(8);
    l.UnSelectAll();
    for (int i = 3; i <= 5; ++i) l.ItemSelected(i, true);
    l.SelectedItem(4);
    // Pressing the selected row 4 starts a row drag.
    l.UserControl_MouseDown(1, 0, 50, ZeileY(4));
    // Pressing a selected row with Reorder on starts mode 3 and the move timer.
    EXPECT_EQ(l.MouseMode(), 3);
    EXPECT_TRUE(l.timer);
    l.ereignisse.clear();
    // Moving the block 3..5 up by 4 would put row 3 at -1, so nothing moves and no ItemsMoved is
    // raised.
    l.UserControl_MouseMove(1, 0, 50, ZeileY(0));  // up by 4: row 3 would leave
    EXPECT_EQ(l.Folge(), "r0,r1,r2,r3,r4,r5,r6,r7");
    EXPECT_TRUE(l.ereignisse.empty());
    l.UserControl_MouseMove(1, 0, 50, ZeileY(1));  // up by 3
    EXPECT_EQ(l.Folge(), "r3,r4,r5,r0,r1,r2,r6,r7");
    // The focus follows its row r4 to index 1.
    EXPECT_EQ(l.SelectedItem(), 1);
    EXPECT_EQ(l.ereignisse, (std::vector<std::string>{"ItemsMoved"}));
    l.UserControl_MouseMove(1, 0, 50, ZeileY(3));  // down by 2
    // The block moves from 0..2 to 2..4.
    EXPECT_EQ(l.Folge(), "r0,r1,r3,r4,r5,r2,r6,r7");
    l.UserControl_MouseUp(1, 0, 50, ZeileY(3));
    EXPECT_EQ(l.Auswahl(), "00111000");  // moved rows stay selected
    EXPECT_FALSE(l.timer);

    // With Reorder off nothing moves and no timer runs.
    l.Reorder(false);
    l.UserControl_MouseDown(1, 0, 50, ZeileY(3));
    // With Reorder off a press on a selected row starts no timer, and moving rows nothing.
    EXPECT_FALSE(l.timer);
    l.UserControl_MouseMove(1, 0, 50, ZeileY(6));
    EXPECT_EQ(l.Folge(), "r0,r1,r3,r4,r5,r2,r6,r7");
    l.UserControl_MouseUp(1, 0, 50, ZeileY(6));
}

TEST_F(ListViewListe, DragSelectionFollowsTheMouseAndAutoScrolls)
{
    l.Fuellen(50);
    const int32_t vis = l.VisibleRows();
    l.UserControl_MouseDown(1, 0, 50, ZeileY(2));
    // A press on an unselected row starts mode 2 and the timer.
    EXPECT_EQ(l.MouseMode(), 2);
    EXPECT_TRUE(l.timer);
    l.cursorY = 100;
    l.UserControl_MouseMove(1, 0, 50, ZeileY(5));
    // Rows 2..5 are selected and the focus follows the mouse to 5.
    EXPECT_EQ(l.Auswahl().substr(0, 8), "00111100");
    EXPECT_EQ(l.SelectedItem(), 5);
    l.UserControl_MouseMove(1, 0, 50, ZeileY(0));
    // Moving above the anchor row 2 selects 0..2 and drops 3..5.
    EXPECT_EQ(l.Auswahl().substr(0, 8), "11100000");
    // The timer scrolls by one row while the cursor is below the rows.
    l.cursorY = 199;
    l.tmrMove_Timer();
    EXPECT_EQ(l.ScrollBars().Value(1), 2);  // once by the timer, once by the drag move
    EXPECT_EQ(l.SelectedItem(), 13);        // row 12 of the view when the top was 1
    l.cursorY = 10;
    l.tmrMove_Timer();
    // With the cursor in the header band the timer scrolls back up, here to 0.
    EXPECT_EQ(l.ScrollBars().Value(1), 0);
    l.UserControl_MouseUp(1, 0, 50, 10);
    EXPECT_FALSE(l.timer);
    // Release stops the timer and ends the mouse mode.
    EXPECT_EQ(l.MouseMode(), 0);
    (void)vis;
}

TEST_F(ListViewListe, KeyboardNavigation)
{
    l.Fuellen(40);
    const int32_t vis = l.VisibleRows();
    ASSERT_EQ(vis, 13);
    l.SelectedItem(0);
    l.ereignisse.clear();
    l.UserControl_KeyDown(40, 0);
    // Key 40 moves one row down, selects that row alone and raises Click.
    EXPECT_EQ(l.SelectedItem(), 1);
    EXPECT_EQ(l.Auswahl().substr(0, 3), "010");
    EXPECT_EQ(l.ereignisse, (std::vector<std::string>{"KeyDown 40", "Click 1"}));
    l.UserControl_KeyDown(34, 0);
    // Key 34 moves vis - 1 = 12 rows down, from 1 to 13.
    EXPECT_EQ(l.SelectedItem(), 1 + vis - 1);
    EXPECT_EQ(l.ScrollBars().Value(1), vis - 1);  // 13 > top + vis - 2 = 11
    l.UserControl_KeyDown(40, 1);                 // Shift extends
    // Shift with key 40 extends the selection from 13 to 14.
    EXPECT_EQ(l.ItemSelected(13), true);
    EXPECT_EQ(l.ItemSelected(14), true);
    l.UserControl_KeyDown(38, 2);  // Ctrl moves the focus only
    EXPECT_EQ(l.SelectedItem(), 13);
    EXPECT_EQ(l.ItemSelected(14), true);
    l.UserControl_KeyDown(33, 0);
    // Key 33 moves 12 rows back to 1 and scrolls the top to 0.
    EXPECT_EQ(l.SelectedItem(), 1);
    EXPECT_EQ(l.ScrollBars().Value(1), 0);
    l.SelectedItem(39);
    l.ereignisse.clear();
    l.UserControl_KeyDown(40, 0);
    // At the last row key 40 cannot move, yet the row is selected and Click is raised.
    EXPECT_EQ(l.SelectedItem(), 39);
    EXPECT_TRUE(l.ItemSelected(39));
    EXPECT_EQ(l.ereignisse.back(), "Click 39");
    // The KeyDown handler may change the key.
    l.beiKeyDown = [](int16_t& k, int16_t&) { k = 38; };
    l.UserControl_KeyDown(65, 0);
    // The hook turned key 65 into 38, which moved the focus from 39 up to 38.
    EXPECT_EQ(l.SelectedItem(), 38);
    l.beiKeyDown = nullptr;
    l.ereignisse.clear();
    l.UserControl_KeyDown(65, 0);
    l.UserControl_KeyPress(97);
    l.UserControl_KeyUp(65, 0);
    // A key with no action only raises its own events.
    EXPECT_EQ(l.ereignisse, (std::vector<std::string>{"KeyDown 65", "KeyPress 97", "KeyUp 65"}));
    // An empty list: nothing focused, no Click.
    l.Clear();
    l.ereignisse.clear();
    l.UserControl_KeyDown(40, 0);
    EXPECT_EQ(l.SelectedItem(), -1);
    // With no rows nothing gets the focus and no Click is raised.
    EXPECT_EQ(l.ereignisse, (std::vector<std::string>{"KeyDown 40"}));
}

TEST_F(ListViewListe, DisabledListIgnoresInputButReleasesAndClicks)
{
    l.Fuellen(5);
    l.SelectedItem(2);
    l.ItemSelected(2, true);
    // A header press at y 10 starts mode 4 before the list is disabled.
    l.UserControl_MouseDown(1, 0, 50, 10);  // header press: mode 4
    l.Enabled(false);
    l.ereignisse.clear();
    l.UserControl_MouseDown(1, 0, 50, ZeileY(0));
    l.UserControl_MouseMove(1, 0, 50, ZeileY(1));
    l.UserControl_KeyDown(40, 0);
    l.UserControl_KeyPress(97);
    // While disabled, presses, moves and keys raise nothing and the selection stays.
    EXPECT_TRUE(l.ereignisse.empty());
    EXPECT_EQ(l.Auswahl(), "00100");
    l.UserControl_MouseUp(1, 0, 50, ZeileY(0));
    l.UserControl_Click();
    EXPECT_EQ(l.MouseMode(), 0);
    // The release still completes the header press, ColumnClick 0, and MouseUp and Click report
    // the focused row 2, although the mouse is over row 0.
    EXPECT_EQ(l.ereignisse, (std::vector<std::string>{"ColumnClick 0", "MouseUp 2 1 0 50 26", "Click 2"}));
}

TEST_F(ListViewListe, RowFromPointWithAndWithoutHitTest)
{
    l.Fuellen(5);
    EXPECT_EQ(l.RowFromPoint(10, 26), 0);
    EXPECT_EQ(l.RowFromPoint(10, 5), -1);
    // Without hit testing the row is computed beyond the 5 filled rows: y 190 gives 11.
    EXPECT_EQ(l.RowFromPoint(10, 190), 11);
    EXPECT_EQ(l.RowFromPoint(10, 190, true), -1);
    EXPECT_EQ(l.RowFromPoint(10, 5, true), -1);
    // x 199 is the last pixel of the columns; 200 lies outside them.
    EXPECT_EQ(l.RowFromPoint(199, 26, true), 0);
    EXPECT_EQ(l.RowFromPoint(200, 26, true), -1);
    // The row formula rounds halves to even, so the boundary pixel between rows
    // goes to the even row: 34 is row 0, 49 row 2.
    EXPECT_EQ(l.RowFromPoint(10, 19 + 15), 0);
    EXPECT_EQ(l.RowFromPoint(10, 19 + 16), 1);
    EXPECT_EQ(l.RowFromPoint(10, 19 + 30), 2);
    EXPECT_EQ(l.RowFromPoint(10, 19 + 29), 1);
}

// ---------------------------------------------------------------- settings

TEST(ListViewEinstellungen, NewInstanceAndStoredDefaults)
{
    // A subclass with ListViewKern's constructors and no ReadProperties call, showing the bare
    // constructor state.
    struct Nackt : ListViewKern {
        using ListViewKern::ListViewKern;
    } neu;
    EXPECT_FALSE(neu.Enabled());
    EXPECT_FALSE(neu.ColumnsVisible());
    EXPECT_FALSE(neu.MultiSelect());
    EXPECT_TRUE(neu.Sortable());
    EXPECT_TRUE(neu.Redraw());
    EXPECT_EQ(neu.PictureWidth(), 16);
    EXPECT_EQ(neu.ItemPaddingRight(), 5);
    // Without a set callback the control serves as its own ICustomDraw.
    EXPECT_EQ(neu.DrawCallback(), static_cast<ICustomDraw*>(&neu));

    // In a designer no scroll bars are attached; the settings still apply.
    neu.ReadProperties(ListViewEigenschaften{}, false);
    // With false no scroll bars are attached, while the read settings still apply.
    EXPECT_FALSE(neu.ScrollBars().Attached());
    EXPECT_TRUE(neu.Enabled());
    EXPECT_TRUE(neu.ColumnsVisible());
    // Reading settings sets the picture width to 13, not the constructor's 16.
    EXPECT_EQ(neu.PictureWidth(), 13);
    EXPECT_EQ(neu.BackColor(), static_cast<int32_t>(0x80000005));
    EXPECT_EQ(neu.BorderStyle(), 1);

    // At the defaults only the font is stored.
    ListViewEigenschaften bag;
    neu.WriteProperties(bag);
    // At the defaults only Font is written.
    ASSERT_EQ(bag.Eintraege().size(), 1u);
    EXPECT_EQ(bag.Eintraege()[0].first, "Font");

    // A control placed new in a designer stores 16 for the picture sizes.
    Nackt platziert;
    // InitProperties sets the picture sizes so that WriteProperties stores both, while Sortable is
    // still left out.
    platziert.InitProperties();
    ListViewEigenschaften bag2;
    platziert.WriteProperties(bag2);
    EXPECT_TRUE(bag2.Hat("PictureWidth"));
    EXPECT_TRUE(bag2.Hat("PictureHeight"));
    EXPECT_FALSE(bag2.Hat("Sortable"));

    // Stored values come back; missing keys read as their defaults.
    ListViewEigenschaften gespeichert;
    // WriteProperty takes name, value and default.
    gespeichert.WriteProperty("Sortable", false, true);
    gespeichert.WriteProperty("Reorder", false, true);
    gespeichert.WriteProperty("BackColor", int32_t{0xC0FFFF}, static_cast<int32_t>(0x80000005));
    Nackt gelesen;
    gelesen.ReadProperties(gespeichert, true);
    EXPECT_TRUE(gelesen.ScrollBars().Attached());
    EXPECT_FALSE(gelesen.Sortable());
    EXPECT_FALSE(gelesen.Reorder());
    // MultiSelect was not stored, so it reads as its default true.
    EXPECT_TRUE(gelesen.MultiSelect());
    EXPECT_EQ(gelesen.BackColor(), 0xC0FFFF);
    ListViewEigenschaften zurueck;
    gelesen.WriteProperties(zurueck);
    // The three stored values plus Font make 4 entries.
    EXPECT_EQ(zurueck.Eintraege().size(), 4u);
}
