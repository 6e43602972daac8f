/*
 * Implements the core of a list view control that holds columns and rows, paints them through an
 * IListViewMaler, and turns mouse and keyboard input into selection, checking, column resizing,
 * sorting and row reordering. Setters store a value and then call either Refresh, which re-runs
 * LayoutColumns and UpdateScrollBars before painting, or just DrawControl when only the look
 * changes. Painting runs DrawControl, then NeuzeichnenAnfordern, then Malen, then DrawHeader and
 * DrawItems. The redraw_ and painting_ flags guard it, so setters called from a custom draw
 * callback cannot start a nested paint. Mouse handling is a small state machine in mouseMode_:
 * MouseDown picks the mode, MouseMove and the move timer act on it, and MouseUp finishes it and
 * resets it to 0. Stored settings go through ListViewEigenschaften, using one ordered table of
 * keys and defaults that ReadProperties and WriteProperties share.
 */
#include "listview/ListViewKern.h"

#include "core/kit/Farben.h"
#include "listview/ListViewFehler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Cursor identifiers passed to ZeigerSetzen; only the idle branch of UserControl_MouseMove chooses
// among them.
constexpr int32_t kZeigerStandard = 0;
constexpr int32_t kZeigerPfeil = 1;
constexpr int32_t kZeigerGroesseWO = 9;

// The platform's integer multiply-divide, rounded to the nearest integer.
int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    // A zero divisor yields -1 instead of dividing; callers get no other sign of failure.
    if (c == 0) return -1;
    // The product is formed in 64 bits, so a*b cannot overflow before the division.
    const int64_t p = static_cast<int64_t>(a) * b;
    // Adding half the divisor with the sign of the quotient rounds halves away from zero: 960/72
    // gives (960+36)/72 = 13, and -7/2 gives (-7-1)/2 = -4 rather than -3.
    const int64_t h = (p >= 0) == (c > 0) ? std::llabs(c) / 2 : -(std::llabs(c) / 2);
    return static_cast<int32_t>((p + h) / c);
}

// Clears the painting flag however painting ends.
struct MalFlag {
    bool& f;
    explicit MalFlag(bool& flag) : f(flag) { f = true; }
    ~MalFlag() { f = false; }
};

}  // namespace

// ---------------------------------------------------------------- ListViewFarbe

bool ListViewFarbe::SetColor(int32_t ole, int32_t rgb, bool brush, bool pen)
{
    // The OLE value is kept even when translation failed, so OLEColor() still reports what the
    // caller passed.
    ole_ = ole;
    rgb_ = rgb;
    // A negative RGB marks a colour that TranslateColor could not resolve; it is stored as -1 with
    // brush and pen turned off, and the call reports false.
    if (rgb < 0) {
        rgb_ = -1;
        pinsel_ = stift_ = false;
        return false;
    }
    pinsel_ = brush;
    stift_ = pen;
    return true;
}

void ListViewFarbe::Dispose()
{
    // Both values become -1 and brush and pen are turned off, the same state SetColor leaves for
    // an unresolvable colour.
    ole_ = rgb_ = -1;
    pinsel_ = stift_ = false;
}

// ---------------------------------------------------------------- ListViewEigenschaften

ListViewEigenschaften::Wert ListViewEigenschaften::ReadProperty(const std::string& key, const Wert& vorgabe) const
{
    // Returns the first entry whose key compares equal under TextVergleichAlphabetisch, or vorgabe
    // when none does.
    for (const auto& [k, w] : eintraege_)
        if (TextVergleichAlphabetisch(k, key) == 0) return w;
    return vorgabe;
}

void ListViewEigenschaften::WriteProperty(const std::string& key, const Wert& wert, const std::optional<Wert>& vorgabe)
{
    // Only the first matching entry is removed; a value that is then stored is appended at the
    // end, so rewriting a key moves it to the back of eintraege_.
    for (auto it = eintraege_.begin(); it != eintraege_.end(); ++it)
        if (TextVergleichAlphabetisch(it->first, key) == 0) {
            eintraege_.erase(it);
            break;
        }
    // When the value equals the supplied default, nothing is stored after the removal, so writing
    // a default deletes the key and later reads fall back to their own default; without a default
    // the value is always stored.
    if (vorgabe && *vorgabe == wert) return;
    eintraege_.emplace_back(key, wert);
}

bool ListViewEigenschaften::Hat(const std::string& key) const
{
    // Uses the same key comparison as ReadProperty and WriteProperty.
    for (const auto& e : eintraege_)
        if (TextVergleichAlphabetisch(e.first, key) == 0) return true;
    return false;
}

// ---------------------------------------------------------------- set-up

ListViewKern::ListViewKern() : drawCallback_(this)
{
    // Every scroll bar event only repaints, and painting reads the position back from m_clsSB, so
    // the handlers ignore their arguments. drawCallback_ starts as this object, whose
    // ICustomDraw_CustomDraw returns false, so rows use the standard colours until DrawCallback
    // installs another callback.
    m_clsSB.Change = [this](int32_t&) { DrawControl(); };
    m_clsSB.Scroll = [this](int32_t&) { DrawControl(); };
    m_clsSB.ScrollClick = [this](int32_t&, int32_t&) { DrawControl(); };
}

ListViewKern::~ListViewKern()
{
    // The handlers capture this, so they are cleared before the object is destroyed, which keeps
    // later scroll bar events from calling into it.
    m_clsSB.Change = nullptr;
    m_clsSB.Scroll = nullptr;
    m_clsSB.ScrollClick = nullptr;
    m_clsSB.Geschrieben = nullptr;
}

bool ListViewKern::ICustomDraw_CustomDraw(int32_t, int32_t, int32_t&, int32_t&)
{
    // Default custom draw: returning false makes DrawItems use the selection and normal colours
    // and ignore the out parameters.
    return false;
}

int32_t ListViewKern::SystemFarbe(int32_t index) const
{
    // The classic desktop scheme, for use without a window.
    switch (index) {
    case 5: return FarbeWeiss;
    case 8: return FarbeSchwarz;
    case 13: return 0x6A240A;  // RGB(10, 36, 106)
    case 14: return FarbeWeiss;
    case 15: return 0xC8D0D4;  // RGB(212, 208, 200)
    case 18: return FarbeSchwarz;
    // Every index not listed above yields FarbeGrau.
    default: return FarbeGrau;
    }
}

int32_t ListViewKern::TranslateColor(int32_t ole) const
{
    // The top byte selects how the rest is read: 0x00 and 0x02 carry the RGB value in the low
    // three bytes, 0x80 carries an index for SystemFarbe, and any other top byte yields -1.
    const uint32_t u = static_cast<uint32_t>(ole);
    switch (u >> 24) {
    case 0x00: return static_cast<int32_t>(u & 0xFFFFFF);
    case 0x02: return static_cast<int32_t>(u & 0xFFFFFF);
    case 0x80: {
        const int32_t idx = static_cast<int32_t>(u & 0xFFFFFF);
        // System indexes above 30 are rejected with -1, which SetColor treats as an unusable
        // colour.
        if (idx > 30) return -1;
        return SystemFarbe(idx) & 0xFFFFFF;
    }
    default: return -1;
    }
}

void ListViewKern::FarbeSetzen(ListViewFarbe& f, int32_t ole, bool brush, bool pen)
{
    // Stores both the caller's OLE value and its translation, so RGBColor() is ready for painting
    // and OLEColor() can be compared against later values.
    f.SetColor(ole, TranslateColor(ole), brush, pen);
}

// ---------------------------------------------------------------- members

void ListViewKern::SelectedItem(int32_t lngVal)
{
    // -1 is accepted and means no focused row; any other value must be an existing row.
    if (lngVal < -1 || lngVal >= ItemCount()) IndexFehler();
    selectedItem_ = lngVal;
    DrawControl();
}

void ListViewKern::ItemTag(int32_t Index, int32_t lngTag)
{
    // Item setters write straight into items_ and repaint; they do not change the layout, so
    // Refresh is not needed.
    items_.Item(Index).Tag = lngTag;
    DrawControl();
}

void ListViewKern::ItemSelected(int32_t Index, bool blnVal)
{
    items_.Item(Index).Selected = blnVal;
    DrawControl();
}

void ListViewKern::ItemText(int32_t Index, int32_t Column, const std::string& strText)
{
    items_.Item(Index).Text(Column, strText);
    DrawControl();
}

void ListViewKern::ItemChecked(int32_t Index, bool blnVal)
{
    items_.Item(Index).Checked = blnVal;
    DrawControl();
}

int32_t ListViewKern::AddItem(int32_t InsertAt, const std::string& strText, int32_t lngPictureIndex)
{
    // Rows hold one text per column, so a row can only be added once at least one column exists.
    if (columns_.Count() == 0) throw ListViewFehler(ListViewFehlerNr::KeineSpalten, kTextKeineSpalten);
    ListItem& neu = items_.AddItem(InsertAt);
    neu.Text(0, strText);
    neu.PictureIndex = lngPictureIndex;
    // Inserting at or before the focused row shifts the focus down with its item: with focus 3,
    // inserting at 2 gives focus 4; appending leaves the focus alone.
    if (InsertAt >= 0 && InsertAt <= selectedItem_) ++selectedItem_;
    // The row count changed, so the vertical scroll range is recomputed before painting.
    UpdateScrollBars();
    DrawControl();
    // Returns the new row's index: the last row for a negative InsertAt, otherwise InsertAt.
    return InsertAt < 0 ? ItemCount() - 1 : InsertAt;
}

void ListViewKern::RemoveItem(int32_t Index)
{
    items_.RemoveItem(Index);
    // Removing a row above the focus keeps the focus on the same item. Removing the focused row
    // leaves the focus on that index, which now holds the next row; the clamp below moves it to
    // the new last row, or to -1 when the list became empty.
    if (selectedItem_ > Index) --selectedItem_;
    if (selectedItem_ > ItemCount() - 1) selectedItem_ = ItemCount() - 1;
    UpdateScrollBars();
    DrawControl();
}

void ListViewKern::MoveItem(int32_t IndexFrom, int32_t IndexTo)
{
    // selectedItem_ keeps its index here; each moved item carries its own Selected flag.
    items_.MoveItem(IndexFrom, IndexTo);
    DrawControl();
}

void ListViewKern::Clear()
{
    items_.Clear();
    // -1 means no focused row.
    selectedItem_ = -1;
    DrawControl();
}

int32_t ListViewKern::ColumnIndex(int32_t Index) const
{
    // The number is turned into text and matched against column keys, so this overload finds a
    // column by its key, not by its position.
    return ColumnIndex(std::to_string(Index));
}

int32_t ListViewKern::ColumnIndex(const std::string& Index) const
{
    // Keeps the last column whose key matches; with no match the result is 0, the first column.
    int32_t r = 0;
    for (int32_t i = 0; i < columns_.Count(); ++i)
        if (columns_.Item(i).key == Index) r = i;
    return r;
}

void ListViewKern::RemoveColumn(int32_t Index)
{
    // Columns can change only while the list has no rows, since every row holds a text slot for
    // each column.
    if (ItemCount() > 0) throw ListViewFehler(ListViewFehlerNr::ItemsVorhanden, kTextItemsVorhanden);
    columns_.Remove(Index);
    Refresh();
}

void ListViewKern::RemoveColumn(const std::string& Index)
{
    if (ItemCount() > 0) throw ListViewFehler(ListViewFehlerNr::ItemsVorhanden, kTextItemsVorhanden);
    columns_.Remove(Index);
    Refresh();
}

void ListViewKern::AddColumn(const std::string& key, const std::string& Caption, int32_t TextAlign, int32_t Width,
                             bool Resizable, bool Visible)
{
    if (ItemCount() > 0) throw ListViewFehler(ListViewFehlerNr::ItemsVorhanden, kTextItemsVorhanden);
    Column& c = columns_.Add(key);
    c.Caption = Caption;
    c.TextAlign = TextAlign;
    c.Width = Width;
    c.Resizable = Resizable;
    c.Visible = Visible;
    // Rows are told the new column count so that each item has a text slot per column.
    items_.ColumnCount(columns_.Count());
    Refresh();
}

void ListViewKern::ColumnsVisible(bool blnVal)
{
    // Showing or hiding the header moves the top of the rows area, so the layout is redone.
    columnsVisible_ = blnVal;
    Refresh();
}

void ListViewKern::ColumnVisible(int32_t Index, bool blnVis)
{
    // Visibility changes the content width, so the layout is redone; a caption or alignment change
    // below only repaints.
    columns_.Item(Index).Visible = blnVis;
    Refresh();
}

void ListViewKern::ColumnCaption(int32_t Index, const std::string& strCaption)
{
    columns_.Item(Index).Caption = strCaption;
    DrawControl();
}

void ListViewKern::ColumnWidth(int32_t Index, int32_t lngWidth)
{
    columns_.Item(Index).Width = lngWidth;
    Refresh();
}

void ListViewKern::ColumnResizable(int32_t Index, bool blnRes)
{
    columns_.Item(Index).Resizable = blnRes;
    Refresh();
}

void ListViewKern::ColumnTextAlign(int32_t Index, int32_t udeAlign)
{
    columns_.Item(Index).TextAlign = udeAlign;
    DrawControl();
}

void ListViewKern::ItemsAutoSize(bool blnVal)
{
    itemsAutoSize_ = blnVal;
    DrawControl();
}

void ListViewKern::PictureHeight(int32_t lngVal)
{
    // Picture sizes only repaint; nothing in the layout reads them.
    pictureHeight_ = lngVal;
    DrawControl();
}

void ListViewKern::PictureWidth(int32_t lngVal)
{
    pictureWidth_ = lngVal;
    DrawControl();
}

void ListViewKern::PicturesVisible(bool blnVal)
{
    picturesVisible_ = blnVal;
    Refresh();
}

void ListViewKern::ItemPaddingTop(int32_t lngVal)
{
    // Vertical paddings change ItemHeight and with it the scroll range, so they refresh; the
    // horizontal paddings only shift text inside cells and just repaint.
    padTop_ = lngVal;
    Refresh();
}

void ListViewKern::ItemPaddingBottom(int32_t lngVal)
{
    padBottom_ = lngVal;
    Refresh();
}

void ListViewKern::ItemPaddingLeft(int32_t lngVal)
{
    padLeft_ = lngVal;
    DrawControl();
}

void ListViewKern::ItemPaddingRight(int32_t lngVal)
{
    padRight_ = lngVal;
    DrawControl();
}

void ListViewKern::Checkboxes(bool blnVal)
{
    checkboxes_ = blnVal;
    DrawControl();
}

void ListViewKern::OLEDropMode(int32_t intVal)
{
    // Stored and handed on through DropModusSetzen; no repaint follows.
    oleDropMode_ = intVal;
    DropModusSetzen(intVal);
}

void ListViewKern::SolidFocusRect(bool blnVal)
{
    solidFocusRect_ = blnVal;
    DrawControl();
}

void ListViewKern::DrawCallback(ICustomDraw* cls)
{
    // Passing null restores this object as the callback, so drawCallback_ is never null.
    drawCallback_ = cls ? cls : this;
    DrawControl();
}

void ListViewKern::BorderStyle(int32_t udeBS)
{
    // Stored and handed on through RahmenSetzen; no repaint follows.
    borderStyle_ = udeBS;
    RahmenSetzen(udeBS);
}

void ListViewKern::Enabled(bool blnValue)
{
    enabled_ = blnValue;
    Refresh();
}

void ListViewKern::ColumnsAutoSize(bool blnValue)
{
    columnsAutoSize_ = blnValue;
    Refresh();
}

void ListViewKern::CheckboxColor(int32_t lngOleColor)
{
    // Checkbox colours are set up as pens, because DrawCheckbox draws only lines with them.
    FarbeSetzen(checkboxColor_, lngOleColor, false, true);
    DrawControl();
}

void ListViewKern::CheckboxSelectedColor(int32_t lngOleColor)
{
    FarbeSetzen(checkboxSelectedColor_, lngOleColor, false, true);
    DrawControl();
}

void ListViewKern::BackColor(int32_t lngOleColor)
{
    // Back colours are set up as brushes, because cells are filled with them.
    FarbeSetzen(backColor_, lngOleColor, true, false);
    DrawControl();
}

void ListViewKern::ForeColor(int32_t lngOleColor)
{
    // Text colours are set up with neither brush nor pen; they are only passed to the painter's
    // Text call.
    FarbeSetzen(foreColor_, lngOleColor, false, false);
    DrawControl();
}

void ListViewKern::SelectedForeColor(int32_t lngOleColor)
{
    FarbeSetzen(selectedForeColor_, lngOleColor, false, false);
    DrawControl();
}

void ListViewKern::SelectedBackColor(int32_t lngOleColor)
{
    FarbeSetzen(selectedBackColor_, lngOleColor, true, false);
    DrawControl();
}

void ListViewKern::FocusRectColor(int32_t lngOleColor)
{
    FarbeSetzen(focusRectColor_, lngOleColor, false, true);
    DrawControl();
}

void ListViewKern::Font(const ListViewSchrift& clsNewFont)
{
    // The font sets textHeight_, which drives ItemHeight and the header height, so the draw font
    // is rebuilt before the layout.
    m_clsFont = clsNewFont;
    CreateDrawFont();
    Refresh();
}

void ListViewKern::Redraw(bool blnVal)
{
    // Turning redraw off only stores the flag, and DrawControl and Malen paint nothing until it is
    // switched on again; switching it on runs a full Refresh.
    redraw_ = blnVal;
    if (blnVal) Refresh();
}

int32_t ListViewKern::ItemHeight() const
{
    // With auto size the paddings are ignored: the height is text height plus 4, and at least 19
    // when checkboxes show. A text height of 13 gives 17 without checkboxes and 19 with them; with
    // auto size off and paddings of 4 and 4 it gives 21.
    int32_t h;
    if (!itemsAutoSize_) {
        h = textHeight_ + padTop_ + padBottom_;
    } else {
        h = textHeight_ + 4;
        if (checkboxes_) h = std::max(h, 19);
    }
    // A height of 0 or less (no font, negative paddings) would divide by zero in
    // every row computation; one pixel is the least a row can have.
    return h < 1 ? 1 : h;
}

void ListViewKern::Sort(int32_t Index, int32_t SortOrder)
{
    // Both overloads resolve the column through ColumnIndex, so the number is matched as a key
    // here too; sorting does not repaint.
    items_.Sort(ColumnIndex(Index), SortOrder);
}

void ListViewKern::Sort(const std::string& Index, int32_t SortOrder)
{
    items_.Sort(ColumnIndex(Index), SortOrder);
}

int32_t ListViewKern::ColumnFromPoint(int32_t X, int32_t) const
{
    // X is in content coordinates, and points past the total content width hit no column.
    if (X > contentWidth_ - 1) return -1;
    // Hidden columns are skipped and take no room, and the first visible column whose right edge
    // lies past X wins. With visible widths 100 and 80, X 150 meets right edges 100 and 180 and
    // returns the second column.
    int32_t rechts = 0;
    for (int32_t i = 0; i < columns_.Count(); ++i) {
        const Column& c = columns_.Item(i);
        if (!c.Visible) continue;
        rechts += AngezeigteBreite(c);
        if (rechts > X) return i;
    }
    return -1;
}

int32_t ListViewKern::ZeileBeiY(double y) const
{
    // Converts a client Y to a row: the pixels below the header are divided by the row height,
    // less a half so that the rounding acts as a floor, and the top row from the vertical scroll
    // bar is added. With header bottom 24, height 20 and y 50 this gives 26/20 - 0.5 = 0.8, which
    // rounds to row 1 past the top row.
    return RundeGerade((y - header_.Bottom) / ItemHeight() - 0.5) + m_clsSB.Value(1);
}

int32_t ListViewKern::RowFromPoint(int32_t X, int32_t Y, bool HitTest) const
{
    const int32_t r = ZeileBeiY(Y);
    // Without hit testing the row may be negative or past the end; with it, -1 is returned for
    // anything outside the content width or the row range.
    if (!HitTest) return r;
    if (X <= contentWidth_ - 1 && r >= 0 && r <= ItemCount() - 1) return r;
    return -1;
}

void ListViewKern::Refresh()
{
    // Layout comes first because UpdateScrollBars uses VisibleRows, which reads the rows_ set by
    // LayoutColumns.
    LayoutColumns();
    UpdateScrollBars();
    DrawControl();
}

void ListViewKern::MakeSureVisible(int32_t lngItem, int32_t lngColumn)
{
    if (lngItem < 0 || lngItem >= ItemCount() || lngColumn >= columns_.Count()) IndexFehler();
    // The requested row is placed as the top visible row.
    m_clsSB.Value(1, lngItem);
    // Horizontal scrolling happens only when widths are fixed and the content is wider than the
    // client; x is the column's left edge, summed from the visible columns before it.
    if (lngColumn > -1 && !columnsAutoSize_ && client_.Right < contentWidth_) {
        int32_t x = 0;
        for (int32_t i = 0; i < lngColumn; ++i)
            if (columns_.Item(i).Visible) x += columns_.Item(i).Width;
        m_clsSB.Value(0, x);
    }
    DrawControl();
}

void ListViewKern::SelectAll()
{
    // Selecting all applies only in multi-select mode.
    if (!multiSelect_) return;
    for (int32_t i = 0; i < ItemCount(); ++i) items_.Item(i).Selected = true;
}

void ListViewKern::UnSelectAll()
{
    for (int32_t i = 0; i < ItemCount(); ++i) items_.Item(i).Selected = false;
}

// ---------------------------------------------------------------- layout

int32_t ListViewKern::VisibleRows() const
{
    // A partly shown row counts: 177 pixels at height 20 give 8.85 + 0.5, which rounds to 9 rows.
    return RundeGerade(static_cast<double>(rows_.Bottom - rows_.Top + 1) / ItemHeight() + 0.5);
}

int32_t ListViewKern::QuellX() const
{
    // This is the horizontal source offset: the scroll position when the content is wider than the
    // client, otherwise 0.
    return contentWidth_ > client_.Right ? m_clsSB.Value(0) : 0;
}

void ListViewKern::LayoutColumns()
{
    int32_t w = 0, h = 0;
    // The client size is read here and again after the horizontal bar is shown or hidden, because
    // that bar can change the client height.
    ClientGroesse(w, h);
    client_ = {0, 0, w, h};

    // With fixed widths the content is as wide as all visible columns together, summed in 64 bits
    // and clamped to int32.
    if (!columnsAutoSize_) {
        int64_t summe = 0;
        for (int32_t i = 0; i < columns_.Count(); ++i)
            if (columns_.Item(i).Visible) summe += columns_.Item(i).Width;
        contentWidth_ = static_cast<int32_t>(std::clamp<int64_t>(summe, INT32_MIN, INT32_MAX));
    } else {
        // With auto size the content fits the client: fixed columns keep their width, and the room
        // left over is split among resizable columns in proportion to their Width.
        contentWidth_ = client_.Right;
        int64_t fest = 0, flexibel = 0;
        for (int32_t i = 0; i < columns_.Count(); ++i) {
            Column& c = columns_.Item(i);
            if (!c.Visible) continue;
            if (!c.Resizable) {
                fest += c.Width;
                c.WidthAutoSized = c.Width;
            } else {
                flexibel += c.Width;
            }
        }
        int64_t platziert = 0;
        for (int32_t i = 0; i < columns_.Count(); ++i) {
            Column& c = columns_.Item(i);
            if (!c.Visible) continue;
            if (c.Resizable) {
                // Resizable columns whose widths sum to 0 cannot share the room: they get none.
                c.WidthAutoSized = flexibel != 0
                                       ? RundeGerade(static_cast<double>(c.Width) / static_cast<double>(flexibel) *
                                                         static_cast<double>(client_.Right - fest) +
                                                     0.5)
                                       : 0;
                // Rounding can push the sum past the client, so the last column is trimmed until
                // the total fits. With client 300, a fixed column of 100 and resizable widths 50
                // and 150, the 200 pixels left are shared as 50 and 150.
                if (i == columns_.Count() - 1 && c.WidthAutoSized + platziert > client_.Right)
                    c.WidthAutoSized = static_cast<int32_t>(client_.Right - platziert);
            }
            platziert += c.WidthAutoSized;
        }
    }

    // The horizontal bar scrolls over the overflow only: content 500 in a client of 300 gives Max
    // 199, LargeChange 250 and SmallChange 3.
    if (client_.Right < contentWidth_) {
        m_clsSB.Visible(0, true);
        m_clsSB.Min(0, 0);
        m_clsSB.Max(0, contentWidth_ - client_.Right - 1);
        m_clsSB.LargeChange(0, RundeGerade(contentWidth_ / 2.0));
        m_clsSB.SmallChange(0, 3);
        m_clsSB.Enabled(0, enabled_);
    } else {
        m_clsSB.Visible(0, false);
        // When everything fits, the bar is hidden and reset, so the mouse handlers, which add
        // Value(0) to X, work from 0.
        m_clsSB.Value(0, 0);
    }
    ClientGroesse(w, h);
    client_ = {0, 0, w, h};
    // The back buffer is rebuilt at the new client size, as wide as the larger of content and
    // client.
    CreateBackBuffer();

    const int32_t breite = std::max(contentWidth_, client_.Right);
    // A hidden header has zero height, so the rows start at the top; otherwise the header is
    // textHeight_ + 8 high and spans the wider of content and client.
    if (!columnsVisible_)
        header_ = {0, 0, 0, 0};
    else
        header_ = {0, 0, breite, textHeight_ + 8};
    rows_ = {0, header_.Bottom, breite, client_.Bottom};
}

void ListViewKern::UpdateScrollBars()
{
    // A disabled control disables only the vertical bar here; LayoutColumns sets the horizontal
    // bar's enabled state.
    if (!enabled_) {
        m_clsSB.Enabled(1, false);
        return;
    }
    // When all rows fit, the bar is disabled and reset to the top, and only on the change from
    // enabled. Otherwise Max is the number of rows that cannot be shown at once: 30 rows with 9
    // visible give 21.
    if (ItemCount() - VisibleRows() < 0) {
        if (m_clsSB.Enabled(1)) {
            m_clsSB.Enabled(1, false);
            m_clsSB.Max(1, 0);
            m_clsSB.Value(1, 0);
        }
    } else {
        if (!m_clsSB.Enabled(1)) m_clsSB.Enabled(1, true);
        m_clsSB.Max(1, ItemCount() - VisibleRows());
    }
}

void ListViewKern::CreateBackBuffer()
{
    backBuffer_ = BackBufferErstellen(std::max(client_.Right, contentWidth_), client_.Bottom);
}

void ListViewKern::CreateDrawFont()
{
    // Converts points to pixels as points × pixels per inch / 72, rounded; 10 points at 96 pixels
    // per inch give 13.
    textHeight_ = MulDiv(RundeGerade(m_clsFont.Size), PixelProZollY(), 72);
    SchriftSetzen(m_clsFont, textHeight_);
}

// ---------------------------------------------------------------- painting

void ListViewKern::DrawControl()
{
    // Painting is skipped while redraw is off and while a paint is in progress, so setters called
    // from a custom draw callback do not start a nested paint.
    if (!redraw_ || painting_) return;
    NeuzeichnenAnfordern();
}

void ListViewKern::NeuzeichnenAnfordern()
{
    // The repaint is done at once, within the calling setter or event.
    Malen();
}

void ListViewKern::Malen()
{
    if (!redraw_ || painting_) return;
    // The guard is set before any early return, so painting_ is cleared on every path.
    MalFlag flag(painting_);
    if (!backBuffer_) return;
    IListViewMaler* m = MalenBeginnen();
    if (!m) return;
    // Ende is created only after MalenBeginnen returned a painter, so MalenBeenden runs exactly
    // once for each paint that started, even if drawing throws.
    struct Ende {
        ListViewKern* k;
        ~Ende() { k->MalenBeenden(); }
    } ende{this};
    // The header is drawn first, then the rows; DrawItems also fills the area below the last row.
    DrawHeader(*m);
    DrawItems(*m);
}

Rechteck ListViewKern::GetTextRect(const Rechteck& cell) const
{
    // Only the horizontal padding is applied here; the vertical padding is already part of
    // ItemHeight.
    return {cell.Left + padLeft_, cell.Top, cell.Right - padRight_, cell.Bottom};
}

void ListViewKern::DrawHeader(IListViewMaler& m)
{
    if (!columnsVisible_) return;
    // The header uses the button face and button text system colours through TranslateColor, not
    // the stored colour properties.
    const int32_t pinsel = TranslateColor(static_cast<int32_t>(FarbeKnopfflaeche));
    const int32_t text = TranslateColor(static_cast<int32_t>(FarbeKnopftext));
    int32_t rechts = 0;
    for (int32_t i = 0; i < columns_.Count(); ++i) {
        const Column& c = columns_.Item(i);
        if (!c.Visible) continue;
        const Rechteck zelle{rechts, header_.Top, rechts + AngezeigteBreite(c), header_.Bottom};
        rechts = zelle.Right;
        m.Fuellen(zelle, pinsel);
        // c.Pushed is passed to Kante, so a column held down by the mouse (mode 4) is edged
        // differently.
        m.Kante(zelle, c.Pushed, false);
        const Rechteck tr = GetTextRect(zelle);
        // A caption is drawn only when the text rectangle has width and the alignment is 0, 1 or
        // 2.
        if (tr.Right - tr.Left > 0 && c.TextAlign >= 0 && c.TextAlign <= 2) m.Text(tr, c.Caption, c.TextAlign, text);
    }
    // The space right of the last column is filled and edged with the third Kante argument set, so
    // the header spans up to header_.Right.
    if (rechts < header_.Right) {
        const Rechteck rest{rechts, header_.Top, header_.Right, header_.Bottom};
        m.Fuellen(rest, pinsel);
        m.Kante(rest, false, true);
    }
}

void ListViewKern::DrawCheckbox(IListViewMaler& m, const Rechteck& r, bool selected, bool checked)
{
    const int32_t stift = selected ? checkboxSelectedColor_.RGBColor() : checkboxColor_.RGBColor();
    const int32_t x = r.Left + 3;
    // The 12-pixel box is centred vertically and starts 3 pixels in: for a row from 24 to 45, y =
    // round(34.5 - 6 - 0.5) = 28.
    const int32_t y = RundeGerade((r.Top + r.Bottom) / 2.0 - 12 / 2.0 - 0.5);
    auto zug = [&](const int32_t (*p)[2], int n) {
        for (int i = 0; i + 1 < n; ++i) m.Linie(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], stift);
    };
    // The two nested outlines, 13 and 15 pixels across, make a two-pixel frame.
    const int32_t innen[5][2] = {{x, y}, {x + 12, y}, {x + 12, y + 12}, {x, y + 12}, {x, y}};
    const int32_t aussen[5][2] = {{x - 1, y - 1}, {x + 13, y - 1}, {x + 13, y + 13}, {x - 1, y + 13}, {x - 1, y - 1}};
    zug(innen, 5);
    zug(aussen, 5);
    if (checked) {
        // Seven short lines form the tick inside the box.
        const int32_t haken[7][4] = {{x + 9, y + 5, x + 5, y + 9}, {x + 9, y + 4, x + 4, y + 9}, {x + 9, y + 3, x + 3, y + 9},
                                     {x + 3, y + 5, x + 5, y + 8}, {x + 3, y + 6, x + 6, y + 9}, {x + 3, y + 7, x + 6, y + 10},
                                     {x + 3, y + 7, x + 7, y + 9}};
        for (const auto& l : haken) m.Linie(l[0], l[1], l[2], l[3], stift);
    }
}

void ListViewKern::DrawItems(IListViewMaler& m)
{
    // An empty list only clears the rows area; the header was painted already.
    if (ItemCount() == 0) {
        m.Fuellen(rows_, backColor_.RGBColor());
        return;
    }
    const int32_t hoehe = ItemHeight();
    // erste is the scroll position, held to an existing row.
    const int32_t erste = std::min(m_clsSB.Value(1), ItemCount() - 1);
    const int32_t n = std::min(VisibleRows(), ItemCount());
    int32_t top = rows_.Top;
    int32_t bottom = top + hoehe;
    // The loop runs up to erste + n inclusive, so the partly shown row below the last full one is
    // painted too.
    for (int32_t r = std::max(erste, 0); r <= ItemCount() - 1 && r <= erste + n; ++r) {
        int32_t left = 0, right = 0;
        bool abbrechen = false;
        for (int32_t c = 0; c < columns_.Count(); ++c) {
            const Column& spalte = columns_.Item(c);
            if (!spalte.Visible) continue;
            right += AngezeigteBreite(spalte);
            Rechteck zelle{left, top, right, bottom};
            int32_t back = -1, fore = -1;
            // The callback is asked about every visible cell. When it returns true, -1 in back or
            // fore keeps the normal colour for that part, and custom colours take precedence over
            // the selection colours.
            const bool custom = drawCallback_->ICustomDraw_CustomDraw(r, c, back, fore);
            // The callback may have changed the list; paint only what still exists.
            if (r > ItemCount() - 1 || c >= columns_.Count()) {
                abbrechen = true;
                break;
            }
            const ListItem& zeile = items_.Item(r);
            int32_t textFarbe, pinsel;
            if (custom) {
                if (fore != -1) {
                    // customFore_ and customBack_ cache the last custom colour, so TranslateColor
                    // runs only when the callback returns a different OLE value.
                    if (customFore_.OLEColor() != fore) FarbeSetzen(customFore_, fore, false, false);
                    textFarbe = customFore_.RGBColor();
                } else {
                    textFarbe = foreColor_.RGBColor();
                }
                if (back != -1) {
                    if (customBack_.OLEColor() != back) FarbeSetzen(customBack_, back, true, false);
                    pinsel = customBack_.RGBColor();
                } else {
                    pinsel = backColor_.RGBColor();
                }
            } else if (zeile.Selected) {
                textFarbe = selectedForeColor_.RGBColor();
                pinsel = selectedBackColor_.RGBColor();
            } else {
                textFarbe = foreColor_.RGBColor();
                pinsel = backColor_.RGBColor();
            }
            m.Fuellen(zelle, pinsel);
            // The checkbox sits in column 0, and that cell's text is moved 18 pixels right, past
            // the box.
            if (c == 0 && checkboxes_) {
                DrawCheckbox(m, zelle, zeile.Selected, zeile.Checked);
                zelle.Left += 18;
            }
            const int32_t align = columns_.Item(c).TextAlign;
            // Rows with fewer texts than columns leave the remaining cells blank.
            if (align >= 0 && align <= 2 && c < zeile.TextCount())
                m.Text(GetTextRect(zelle), zeile.Text(c), align, textFarbe);
            left = right;
        }
        if (abbrechen) break;
        // The space right of the last column gets the normal back colour, even on selected rows.
        if (right < rows_.Right) m.Fuellen({right, top, rows_.Right, bottom}, backColor_.RGBColor());
        // The focus frame spans only the drawn columns, from 0 to right, and appears only while
        // the control has focus and is enabled.
        if (r == selectedItem_ && focus_ && enabled_) {
            if (solidFocusRect_) {
                const int32_t stift = focusRectColor_.RGBColor();
                m.Linie(0, top, right - 1, top, stift);
                m.Linie(right - 1, top, right - 1, bottom - 1, stift);
                m.Linie(right - 1, bottom - 1, 0, bottom - 1, stift);
                m.Linie(0, bottom - 1, 0, top, stift);
            } else {
                m.Fokusrahmen({0, top, right, bottom});
            }
        }
        top += hoehe;
        bottom += hoehe;
    }
    // The area below the last painted row is cleared to the back colour.
    if (top < client_.Bottom) m.Fuellen({rows_.Left, top, rows_.Right, client_.Bottom}, backColor_.RGBColor());
}

// ---------------------------------------------------------------- input

int32_t ListViewKern::LinkeKante(int32_t spalte) const
{
    // Gives a column's left edge in content coordinates: the widths of the visible columns before
    // it.
    int32_t x = 0;
    for (int32_t i = 0; i < spalte && i < columns_.Count(); ++i)
        if (columns_.Item(i).Visible) x += AngezeigteBreite(columns_.Item(i));
    return x;
}

void ListViewKern::UserControl_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    if (!enabled_) return;
    // Mouse X is turned into content coordinates by adding the horizontal scroll position.
    X += static_cast<float>(m_clsSB.Value(0));
    // For a press right of the columns, button 1 clears the selection and MouseDown is raised with
    // row -1.
    if (X > static_cast<float>(contentWidth_)) {
        if (Button == 1) UnSelectAll();
        DrawControl();
        Raise_MouseDown(-1, Button, Shift, X, Y);
        return;
    }
    if (Y >= static_cast<float>(header_.Top) && Y <= static_cast<float>(header_.Bottom) && columnsVisible_) {
        int32_t links = 0;
        for (int32_t i = 0; i < columns_.Count(); ++i) {
            Column& c = columns_.Item(i);
            if (!c.Visible) continue;
            const int32_t rechts = links + AngezeigteBreite(c);
            // The area within 5 pixels of a column's right edge is a resize grip; on a column that
            // is not resizable, a press there does nothing.
            if (std::fabs(X - static_cast<float>(rechts)) < 5.0f) {
                if (c.Resizable) {
                    mouseMode_ = 1;
                    resizeColumn_ = i;
                }
                return;
            }
            // A press in the column body, leaving 5 pixels at each edge, holds the column down;
            // MouseUp then sorts and raises ColumnClick for it. Other presses in the header do
            // nothing.
            if (static_cast<float>(links + 5) < X && X < static_cast<float>(rechts - 5)) {
                c.Pushed = true;
                mouseMode_ = 4;
                DrawControl();
                return;
            }
            links = rechts;
        }
        return;
    }
    if (Y < static_cast<float>(rows_.Top) || Y > static_cast<float>(rows_.Bottom)) return;

    int32_t row = ZeileBeiY(Y);
    // For a press below the last row, button 1 clears the selection and the event carries row -1.
    if (row < 0 || row > ItemCount() - 1) {
        if (Button == 1) UnSelectAll();
        row = -1;
    } else {
        // The checkbox hit area is X between 3 and 15 in column 0; toggling it raises ItemCheck
        // and leaves selection and focus unchanged.
        if (checkboxes_ && ColumnFromPoint(RundeGerade(X), RundeGerade(Y)) == 0 && X > 3.0f && X < 15.0f) {
            ItemChecked(row, !ItemChecked(row));
            Raise_ItemCheck(row);
            DrawControl();
            return;
        }
        const bool sel = items_.Item(row).Selected;
        // Selection changes here only when Shift is 1 or the row is not yet selected, so pressing
        // an already selected row without modifiers keeps the group for dragging.
        if (Shift == 1 || !sel) {
            // Without a modifier, or in single select, the old selection is cleared; in multi
            // select this starts drag selection (mode 2) with the move timer.
            if (Shift == 0 || !multiSelect_) {
                UnSelectAll();
                if (multiSelect_) {
                    mouseMode_ = 2;
                    TimerMoveSetzen(true);
                }
            } else if (Shift == 1) {
                // Without a focused row the range is the pressed row alone.
                const int32_t von = selectedItem_ >= 0 && selectedItem_ < ItemCount() ? selectedItem_ : row;
                // With Shift 1, every row from the focused row to the pressed row, in either
                // direction, is set to the opposite of anchorState_.
                const int32_t schritt = von <= row ? 1 : -1;
                for (int32_t i = von;; i += schritt) {
                    items_.Item(i).Selected = !anchorState_;
                    if (i == row) break;
                }
            }
        }
        // Pressing a selected row without modifier, or any row in single select, enters mode 3,
        // which moves the selected rows while dragging; the timer runs only if reordering is on.
        if ((!multiSelect_ || items_.Item(row).Selected) && Shift == 0) {
            mouseMode_ = 3;
            TimerMoveSetzen(reorder_);
            rowsMoved_ = false;
        }
        selectedItem_ = row;
        ListItem& z = items_.Item(row);
        // Shift 2 toggles the pressed row and stores the opposite state in anchorState_, so later
        // Shift 1 ranges copy this row's new state; without a modifier the row is selected and the
        // anchor state is reset.
        if (Shift == 2) {
            z.Selected = !z.Selected;
            anchorState_ = !z.Selected;
        } else if (Shift == 1) {
            z.Selected = !anchorState_;
        } else {
            z.Selected = true;
            anchorState_ = false;
        }
        // anchorRow_ is the fixed end of drag selection in mode 2.
        anchorRow_ = row;
    }
    DrawControl();
    Raise_MouseDown(row, Button, Shift, X, Y);
}

void ListViewKern::UserControl_MouseMove(int16_t, int16_t, float X, float Y)
{
    if (!enabled_) return;
    X += static_cast<float>(m_clsSB.Value(0));
    // mouseMode_ values: 0 idle, 1 resizing resizeColumn_, 2 drag selection, 3 moving the selected
    // rows, 4 a header column held down.
    switch (mouseMode_) {
    case 0: {
        int32_t zeiger = kZeigerStandard;
        // In idle mode a cursor is picked for the rows area or a resize grip, and it is set only
        // when it differs from zeiger_.
        if (static_cast<float>(rows_.Top) < Y && Y <= static_cast<float>(rows_.Bottom)) zeiger = kZeigerPfeil;
        if (Y >= static_cast<float>(header_.Top) && Y <= static_cast<float>(header_.Bottom) && columnsVisible_) {
            int32_t rechts = 0;
            for (int32_t i = 0; i < columns_.Count(); ++i) {
                const Column& c = columns_.Item(i);
                if (!c.Visible) continue;
                rechts += AngezeigteBreite(c);
                // The resize cursor shows only for resizable columns while the widths are fixed.
                if (std::fabs(X - static_cast<float>(rechts)) < 5.0f && c.Resizable && !columnsAutoSize_) {
                    zeiger = kZeigerGroesseWO;
                    break;
                }
            }
        }
        if (zeiger != zeiger_) {
            zeiger_ = zeiger;
            ZeigerSetzen(zeiger);
        }
        break;
    }
    case 1:
        if (!columnsAutoSize_ && resizeColumn_ >= 0 && resizeColumn_ < columns_.Count()) {
            Column& c = columns_.Item(resizeColumn_);
            // The new width is the pointer X minus the column's left edge, at least 5: a left edge
            // of 120 and X 200 give 80. In auto size mode only the layout is redone.
            c.Width = std::max(5, RundeGerade(X - static_cast<float>(LinkeKante(resizeColumn_))));
        }
        LayoutColumns();
        UpdateScrollBars();
        DrawControl();
        break;
    case 2: {
        if (ItemCount() == 0) break;
        // The rows from the anchor to the row under the pointer, both clamped to existing rows,
        // become the only selected rows, and the focus follows the pointer.
        const int32_t row = std::clamp(ZeileBeiY(Y), 0, ItemCount() - 1);
        const int32_t anker = std::clamp(anchorRow_, 0, ItemCount() - 1);
        const int32_t von = std::min(row, anker), bis = std::max(row, anker);
        for (int32_t i = 0; i < ItemCount(); ++i) items_.Item(i).Selected = i >= von && i <= bis;
        selectedItem_ = row;
        // When rows overflow, the list scrolls by one row while the cursor is above the rows or
        // within 3 pixels of the bottom.
        if (ItemCount() > VisibleRows()) {
            int32_t cx = 0, cy = 0;
            CursorClient(cx, cy);
            if (cy < header_.Bottom)
                m_clsSB.Value(1, m_clsSB.Value(1) - 1);
            else if (cy > client_.Bottom - 3)
                m_clsSB.Value(1, m_clsSB.Value(1) + 1);
        }
        DrawControl();
        break;
    }
    case 3: {
        if (!reorder_) break;
        // delta is how far the pointer's row is from the focused row.
        const int32_t delta = ZeileBeiY(Y) - selectedItem_;
        // Moving up walks top-down, so the rows ahead of each moved row are already out of the
        // way. The topmost selected row is checked first, so the block moves whole or not at all.
        // With rows 3 and 4 selected, focus on 4 and the pointer on row 2, delta -2 moves 3 to 1
        // and 4 to 2, and the focus becomes 2.
        if (delta < 0) {
            for (int32_t i = 0; i < ItemCount(); ++i) {
                if (!items_.Item(i).Selected) continue;
                if (i + delta < 0) break;
                items_.MoveItem(i, i + delta);
                if (i == selectedItem_) selectedItem_ += delta;
                rowsMoved_ = true;
            }
        } else if (delta > 0) {
            // Moving down mirrors this bottom-up, checked against the last row.
            for (int32_t i = ItemCount() - 1; i >= 0; --i) {
                if (!items_.Item(i).Selected) continue;
                if (i + delta > ItemCount() - 1) break;
                items_.MoveItem(i, i + delta);
                if (i == selectedItem_) selectedItem_ += delta;
                rowsMoved_ = true;
            }
        }
        // Only MouseDown resets rowsMoved_, so after the first move of a drag, ItemsMoved is
        // raised on every later move event of that drag.
        if (rowsMoved_) {
            Raise_ItemsMoved();
            DrawControl();
        }
        break;
    }
    default:
        break;
    }
}

void ListViewKern::UserControl_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    // A release in mode 3 with no rows moved collapses the selection to the focused row.
    if (Button == 1 && mouseMode_ == 3 && !rowsMoved_) {
        UnSelectAll();
        if (selectedItem_ >= 0 && selectedItem_ < ItemCount()) items_.Item(selectedItem_).Selected = true;
        DrawControl();
    } else if (mouseMode_ == 4) {
        for (int32_t i = 0; i < columns_.Count(); ++i) {
            Column& c = columns_.Item(i);
            if (!c.Pushed) continue;
            if (sortable_) {
                items_.Sort(i, c.LastSortOrder);
                c.LastSortOrder = c.LastSortOrder == 0 ? 1 : 0;
            }
            Raise_ColumnClick(i);
        }
        for (int32_t i = 0; i < columns_.Count(); ++i) columns_.Item(i).Pushed = false;
        DrawControl();
    }
    // Every release ends the current mode and stops the move timer; MouseUp carries the focused
    // row.
    mouseMode_ = 0;
    TimerMoveSetzen(false);
    Raise_MouseUp(selectedItem_, Button, Shift, X, Y);
}

bool ListViewKern::AutoScroll(int32_t clientY)
{
    // There is no scrolling when all rows fit; otherwise the list scrolls by one row when the
    // cursor is within 3 pixels of the bottom or above header_.Bottom - 3.
    if (ItemCount() - VisibleRows() < 0) return false;
    if (clientY > client_.Bottom - 3) {
        m_clsSB.Value(1, m_clsSB.Value(1) + 1);
        return true;
    }
    if (clientY < header_.Bottom - 3) {
        m_clsSB.Value(1, m_clsSB.Value(1) - 1);
        return true;
    }
    return false;
}

void ListViewKern::tmrMove_Timer()
{
    int32_t x = 0, y = 0;
    CursorClient(x, y);
    // After a timer scroll the move handler runs again with the current cursor position, so drag
    // selection or row moving keeps up with the new top row while the mouse is still.
    if (AutoScroll(y)) UserControl_MouseMove(1, 0, static_cast<float>(x), static_cast<float>(y));
}

void ListViewKern::UserControl_KeyDown(int16_t KeyCode, int16_t Shift)
{
    if (!enabled_) return;
    // KeyDown is raised before the control acts on the key.
    Raise_KeyDown(KeyCode, Shift);
    const bool fokusGueltig = selectedItem_ >= 0 && selectedItem_ < ItemCount();
    // Key 32 toggles the focused row's selection when Shift is 2 in multi select, and its check
    // mark when checkboxes show.
    if (KeyCode == 32) {
        if (fokusGueltig) {
            ListItem& z = items_.Item(selectedItem_);
            if (Shift == 2 && multiSelect_) {
                z.Selected = !z.Selected;
                anchorState_ = !z.Selected;
            }
            if (checkboxes_) z.Checked = !z.Checked;
        }
        DrawControl();
        return;
    }
    // Only 33, 34, 38 and 40 move the focus; any other key just repaints.
    if (KeyCode != 33 && KeyCode != 34 && KeyCode != 38 && KeyCode != 40) {
        DrawControl();
        return;
    }
    if (ItemCount() == 0) {
        // No row to move to: nothing is focused and no event is raised.
        DrawControl();
        return;
    }
    // Without a modifier, or in single select, the selection is cleared so that only the new
    // focused row ends up selected.
    if (Shift == 0 || !multiSelect_) {
        UnSelectAll();
        anchorState_ = false;
    }
    const int32_t top = m_clsSB.Value(1);
    const int32_t vis = VisibleRows();
    const int32_t letzte = ItemCount() - 1;
    switch (KeyCode) {
    // 38 and 40 move by one row, and the list scrolls by one when the focus passes the top or
    // reaches the last visible row. With no focus (-1), either key lands on row 0.
    case 38:
        selectedItem_ = std::max(selectedItem_ - 1, 0);
        if (selectedItem_ < top) m_clsSB.Value(1, top - 1);
        break;
    case 40:
        selectedItem_ = std::min(selectedItem_ + 1, letzte);
        if (selectedItem_ > top + vis - 2) m_clsSB.Value(1, top + 1);
        break;
    // 33 and 34 move by a page of vis - 1 rows. With focus 5, 9 visible rows and top 0, key 34
    // gives min(13, last row); 13 > 7, so the top becomes 8.
    case 33:
        selectedItem_ = std::max(selectedItem_ + 1 - vis, 0);
        if (selectedItem_ < top) m_clsSB.Value(1, top - vis + 1);
        break;
    case 34:
        selectedItem_ = std::min(selectedItem_ + vis - 1, letzte);
        if (selectedItem_ > top + vis - 2) m_clsSB.Value(1, top + vis - 1);
        break;
    default:
        break;
    }
    // The clamp keeps the focus on an existing row, which Click then reports.
    selectedItem_ = std::clamp(selectedItem_, 0, letzte);
    Raise_Click(selectedItem_);
    // Shift 2 in multi select moves the focus without selecting; otherwise the new focused row
    // takes the opposite of anchorState_.
    if (!(Shift == 2 && multiSelect_) && selectedItem_ >= 0 && selectedItem_ < ItemCount())
        items_.Item(selectedItem_).Selected = !anchorState_;
    DrawControl();
}

void ListViewKern::UserControl_KeyUp(int16_t KeyCode, int16_t Shift)
{
    if (!enabled_) return;
    Raise_KeyUp(KeyCode, Shift);
}

void ListViewKern::UserControl_KeyPress(int16_t KeyAscii)
{
    if (!enabled_) return;
    Raise_KeyPress(KeyAscii);
}

void ListViewKern::UserControl_Click()
{
    // Click is raised only when an existing row has the focus.
    if (selectedItem_ >= 0 && selectedItem_ <= ItemCount() - 1) Raise_Click(selectedItem_);
}

void ListViewKern::UserControl_DblClick()
{
    // DblClick also needs the focused row to be selected.
    if (selectedItem_ >= 0 && selectedItem_ <= ItemCount() - 1 && items_.Item(selectedItem_).Selected)
        Raise_DblClick(selectedItem_);
}

void ListViewKern::UserControl_GotFocus()
{
    // Focus changes repaint because the focus frame depends on focus_.
    focus_ = true;
    DrawControl();
}

void ListViewKern::UserControl_LostFocus()
{
    focus_ = false;
    DrawControl();
}

void ListViewKern::UserControl_Resize()
{
    LayoutColumns();
    UpdateScrollBars();
    DrawControl();
}

void ListViewKern::UserControl_Paint()
{
    DrawControl();
}

// ---------------------------------------------------------------- stored settings

namespace {

// A stored setting: its key, and the default used both when a key is missing on read and to decide
// whether a value is omitted on write.
struct Einstellung {
    const char* key;
    ListViewEigenschaften::Wert vorgabe;
};

const Einstellung* Einstellungen(size_t& n)
{
    // ReadProperties and the value array in WriteProperties use these positions as fixed indexes,
    // so inserting or reordering entries must change all three together; index 10 is the font.
    static const Einstellung tabelle[] = {
        {"BackColor", static_cast<int32_t>(FarbeFensterHintergrund)},
        {"ForeColor", static_cast<int32_t>(FarbeFenstertext)},
        {"SelectedBackColor", static_cast<int32_t>(FarbeMarkierung)},
        {"SelectedForeColor", static_cast<int32_t>(FarbeMarkierungstext)},
        {"FocusRectColor", static_cast<int32_t>(FarbeMarkierung)},
        {"Reorder", true},
        {"MultiSelect", true},
        {"ColumnsAutoSize", false},
        {"Enabled", true},
        {"BorderStyle", int32_t{1}},
        {"Font", ListViewSchrift{}},
        {"ColumnsVisible", true},
        {"SolidFocusRect", true},
        {"OLEDropMode", int32_t{0}},
        {"Checkboxes", false},
        {"CheckboxColor", int32_t{FarbeSchwarz}},
        {"CheckboxSelectedColor", int32_t{FarbeWeiss}},
        {"ItemPaddingTop", int32_t{4}},
        {"ItemPaddingBottom", int32_t{4}},
        {"ItemPaddingLeft", int32_t{4}},
        {"ItemPaddingRight", int32_t{5}},
        {"PictureWidth", int32_t{13}},
        {"PictureHeight", int32_t{13}},
        {"PicturesVisible", true},
        {"ItemsAutoSize", true},
        {"Sortable", true},
    };
    n = sizeof(tabelle) / sizeof(tabelle[0]);
    return tabelle;
}

int32_t AlsZahl(const ListViewEigenschaften::Wert& w)
{
    // Booleans become -1 for true and 0 for false; any other kind gives 0.
    if (const auto* i = std::get_if<int32_t>(&w)) return *i;
    if (const auto* b = std::get_if<bool>(&w)) return *b ? -1 : 0;
    return 0;
}

bool AlsBool(const ListViewEigenschaften::Wert& w)
{
    // Non-zero numbers count as true; any other kind gives false.
    if (const auto* b = std::get_if<bool>(&w)) return *b;
    if (const auto* i = std::get_if<int32_t>(&w)) return *i != 0;
    return false;
}

}  // namespace

void ListViewKern::InitProperties()
{
    // These are the defaults for a new control; each setter also repaints or refreshes as it does
    // at run time.
    BackColor(static_cast<int32_t>(FarbeFensterHintergrund));
    ForeColor(static_cast<int32_t>(FarbeFenstertext));
    SelectedBackColor(static_cast<int32_t>(FarbeMarkierung));
    SelectedForeColor(static_cast<int32_t>(FarbeMarkierungstext));
    FocusRectColor(static_cast<int32_t>(FarbeMarkierung));
    CheckboxColor(FarbeSchwarz);
    CheckboxSelectedColor(FarbeWeiss);
    Reorder(true);
    MultiSelect(true);
    ColumnsAutoSize(false);
    ColumnsVisible(true);
    Enabled(true);
    BorderStyle(1);
    SolidFocusRect(true);
    Checkboxes(false);
    ItemPaddingBottom(4);
    ItemPaddingLeft(4);
    ItemPaddingRight(5);
    ItemPaddingTop(4);
    PictureHeight(16);
    PictureWidth(16);
    PicturesVisible(true);
    // sortable_ is set directly, without a setter.
    sortable_ = true;
}

void ListViewKern::ReadProperties(const ListViewEigenschaften& bag, bool userMode)
{
    if (userMode) {
        // Scroll bars are created only in user mode. Index 1 is the vertical bar, which stays
        // disabled until UpdateScrollBars finds more rows than fit; index 0 is the horizontal bar.
        m_clsSB.Create(FensterHandle(), RadZeilen());
        m_clsSB.Orientation(2);
        m_clsSB.Visible(1, true);
        m_clsSB.Visible(0, true);
        m_clsSB.Enabled(0, true);
        m_clsSB.Enabled(1, false);
        m_clsSB.LargeChange(1, 10);
    }
    // Redraw is off while the settings are applied, so the setters below do not paint;
    // Redraw(true) at the end runs one Refresh.
    redraw_ = false;
    CreateBackBuffer();
    size_t n = 0;
    const Einstellung* t = Einstellungen(n);
    auto lesen = [&](size_t i) { return bag.ReadProperty(t[i].key, t[i].vorgabe); };
    BackColor(AlsZahl(lesen(0)));
    ForeColor(AlsZahl(lesen(1)));
    SelectedBackColor(AlsZahl(lesen(2)));
    SelectedForeColor(AlsZahl(lesen(3)));
    FocusRectColor(AlsZahl(lesen(4)));
    Reorder(AlsBool(lesen(5)));
    MultiSelect(AlsBool(lesen(6)));
    ColumnsAutoSize(AlsBool(lesen(7)));
    Enabled(AlsBool(lesen(8)));
    BorderStyle(AlsZahl(lesen(9)));
    {
        // The font is taken only when the stored value holds a font; it becomes active in
        // CreateDrawFont below, after all other settings.
        const auto w = lesen(10);
        if (const auto* s = std::get_if<ListViewSchrift>(&w)) m_clsFont = *s;
    }
    ColumnsVisible(AlsBool(lesen(11)));
    SolidFocusRect(AlsBool(lesen(12)));
    OLEDropMode(AlsZahl(lesen(13)));
    Checkboxes(AlsBool(lesen(14)));
    CheckboxColor(AlsZahl(lesen(15)));
    CheckboxSelectedColor(AlsZahl(lesen(16)));
    ItemPaddingTop(AlsZahl(lesen(17)));
    ItemPaddingBottom(AlsZahl(lesen(18)));
    ItemPaddingLeft(AlsZahl(lesen(19)));
    ItemPaddingRight(AlsZahl(lesen(20)));
    PictureWidth(AlsZahl(lesen(21)));
    PictureHeight(AlsZahl(lesen(22)));
    PicturesVisible(AlsBool(lesen(23)));
    ItemsAutoSize(AlsBool(lesen(24)));
    Sortable(AlsBool(lesen(25)));
    CreateDrawFont();
    Redraw(true);
}

void ListViewKern::WriteProperties(ListViewEigenschaften& bag) const
{
    size_t n = 0;
    const Einstellung* t = Einstellungen(n);
    // The values follow the same order as the table.
    const ListViewEigenschaften::Wert werte[] = {
        BackColor(),    ForeColor(),       SelectedBackColor(), SelectedForeColor(), FocusRectColor(),
        Reorder(),      MultiSelect(),     ColumnsAutoSize(),   Enabled(),           BorderStyle(),
        m_clsFont,      ColumnsVisible(),  SolidFocusRect(),    OLEDropMode(),       Checkboxes(),
        CheckboxColor(), CheckboxSelectedColor(), ItemPaddingTop(), ItemPaddingBottom(), ItemPaddingLeft(),
        ItemPaddingRight(), PictureWidth(), PictureHeight(),    PicturesVisible(),   ItemsAutoSize(),
        Sortable(),
    };
    for (size_t i = 0; i < n; ++i) {
        // The font is written with an empty default, so it is always stored.
        if (i == 10)
            bag.WriteProperty(t[i].key, werte[i], std::nullopt);
        else
            bag.WriteProperty(t[i].key, werte[i], t[i].vorgabe);
    }
}

void ListViewKern::Terminate()
{
    // Releases every colour, including the custom draw cache, before the scroll bars are
    // terminated.
    for (ListViewFarbe* f : {&backColor_, &foreColor_, &selectedBackColor_, &selectedForeColor_, &focusRectColor_,
                             &checkboxColor_, &checkboxSelectedColor_, &customBack_, &customFore_})
        f->Dispose();
    m_clsSB.Terminate();
}
