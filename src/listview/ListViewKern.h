// The list view control without its window: the public members the result windows
// call, the layout and scroll ranges, the paint cycle (through a painter interface),
// the mouse and keyboard state machine and the stored settings. The Qt control
// `ListView` (ListViewWidget.h) derives from it and supplies the window services
// through the virtual functions at the end; tests supply fakes.
#pragma once

#include "listview/ICustomDraw.h"
#include "listview/ListViewDaten.h"
#include "listview/Scrollbars.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct Rechteck {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Breite() const { return Right - Left; }
    int32_t Hoehe() const { return Bottom - Top; }
    bool operator==(const Rechteck&) const = default;
};

// The font object of the list: name, size in points, weight, flags, character set.
struct ListViewSchrift {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;
    int32_t Weight = 400;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    int32_t Charset = 0;
    bool operator==(const ListViewSchrift&) const = default;
};

// A colour as set (&H00BBGGRR or a system colour) and its translation.
class ListViewFarbe {
public:
    int32_t OLEColor() const { return ole_; }
    int32_t RGBColor() const { return rgb_; }
    bool GotGDIBrush() const { return pinsel_; }
    bool GotGDIPen() const { return stift_; }
    // Stores the colour and translates it with `rgb` (-1: untranslatable).
    bool SetColor(int32_t ole, int32_t rgb, bool brush, bool pen);
    void Dispose();

private:
    int32_t ole_ = -1;
    int32_t rgb_ = -1;
    bool pinsel_ = false;
    bool stift_ = false;
};

// Drawing primitives the paint cycle uses, in back-buffer pixels. Colours are
// translated RGB values &H00BBGGRR; -1 draws nothing.
class IListViewMaler {
public:
    virtual ~IListViewMaler() = default;
    virtual void Fuellen(const Rechteck& r, int32_t farbe) = 0;
    // Edges of a header cell: raised, or etched (pressed); `ohneRechts` leaves the
    // right side out.
    virtual void Kante(const Rechteck& r, bool geaetzt, bool ohneRechts) = 0;
    // Single line, vertically centred, ellipsis at the end; align 0 left, 1 right,
    // 2 centre; "&" marks the next character as the mnemonic.
    virtual void Text(const Rechteck& r, std::string_view text, int32_t align, int32_t farbe) = 0;
    // A one-pixel line from (x1, y1) to (x2, y2) without the end point.
    virtual void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t farbe) = 0;
    // The platform's dotted focus rectangle.
    virtual void Fokusrahmen(const Rechteck& r) = 0;
};

// The stored settings of a list (the property bag of its window's design).
class ListViewEigenschaften {
public:
    using Wert = std::variant<int32_t, bool, ListViewSchrift>;
    // The stored value, or `vorgabe` when the key is missing.
    Wert ReadProperty(const std::string& key, const Wert& vorgabe) const;
    // Stores the value unless it equals `vorgabe` (no default: always stored).
    void WriteProperty(const std::string& key, const Wert& wert, const std::optional<Wert>& vorgabe);
    bool Hat(const std::string& key) const;
    const std::vector<std::pair<std::string, Wert>>& Eintraege() const { return eintraege_; }

private:
    std::vector<std::pair<std::string, Wert>> eintraege_;
};

class ListViewKern : public ICustomDraw {
public:
    ListViewKern();
    ~ListViewKern() override;
    ListViewKern(const ListViewKern&) = delete;
    ListViewKern& operator=(const ListViewKern&) = delete;

    // ---- Members the windows call (all indexes are checked: error 9 outside).
    int32_t PictureCount() const { return 0; }
    int32_t SelectedItem() const { return selectedItem_; }
    void SelectedItem(int32_t lngVal);
    int32_t ItemCount() const { return items_.ItemCount(); }
    int32_t ItemTag(int32_t Index) const { return items_.Item(Index).Tag; }
    void ItemTag(int32_t Index, int32_t lngTag);
    bool ItemSelected(int32_t Index) const { return items_.Item(Index).Selected; }
    void ItemSelected(int32_t Index, bool blnVal);
    std::string ItemText(int32_t Index, int32_t Column) const { return std::string(items_.Item(Index).Text(Column)); }
    void ItemText(int32_t Index, int32_t Column, const std::string& strText);
    bool ItemChecked(int32_t Index) const { return items_.Item(Index).Checked; }
    void ItemChecked(int32_t Index, bool blnVal);
    int32_t AddItem(int32_t InsertAt = -1, const std::string& strText = std::string(), int32_t lngPictureIndex = -1);
    void RemoveItem(int32_t Index);
    void MoveItem(int32_t IndexFrom, int32_t IndexTo);
    void Clear();
    int32_t ColumnIndex(int32_t Index) const;
    int32_t ColumnIndex(const std::string& Index) const;
    void RemoveColumn(int32_t Index);
    void RemoveColumn(const std::string& Index);
    void AddColumn(const std::string& key = std::string(), const std::string& Caption = std::string(),
                   int32_t TextAlign = 0, int32_t Width = 300, bool Resizable = true, bool Visible = true);
    int32_t ColumnCount() const { return columns_.Count(); }
    std::string ColumnKey(int32_t Index) const { return columns_.Item(Index).key; }
    std::string ColumnKey(const std::string& Index) const { return columns_.Item(columns_.Position(Index)).key; }
    bool ColumnsVisible() const { return columnsVisible_; }
    void ColumnsVisible(bool blnVal);
    bool ColumnVisible(int32_t Index) const { return columns_.Item(Index).Visible; }
    bool ColumnVisible(const std::string& Index) const { return columns_.Item(columns_.Position(Index)).Visible; }
    void ColumnVisible(int32_t Index, bool blnVis);
    void ColumnVisible(const std::string& Index, bool blnVis) { ColumnVisible(columns_.Position(Index), blnVis); }
    std::string ColumnCaption(int32_t Index) const { return columns_.Item(Index).Caption; }
    std::string ColumnCaption(const std::string& Index) const { return columns_.Item(columns_.Position(Index)).Caption; }
    void ColumnCaption(int32_t Index, const std::string& strCaption);
    void ColumnCaption(const std::string& Index, const std::string& strCaption) { ColumnCaption(columns_.Position(Index), strCaption); }
    int32_t ColumnWidth(int32_t Index) const { return columns_.Item(Index).Width; }
    int32_t ColumnWidth(const std::string& Index) const { return columns_.Item(columns_.Position(Index)).Width; }
    void ColumnWidth(int32_t Index, int32_t lngWidth);
    void ColumnWidth(const std::string& Index, int32_t lngWidth) { ColumnWidth(columns_.Position(Index), lngWidth); }
    bool ColumnResizable(int32_t Index) const { return columns_.Item(Index).Resizable; }
    bool ColumnResizable(const std::string& Index) const { return columns_.Item(columns_.Position(Index)).Resizable; }
    void ColumnResizable(int32_t Index, bool blnRes);
    void ColumnResizable(const std::string& Index, bool blnRes) { ColumnResizable(columns_.Position(Index), blnRes); }
    int32_t ColumnTextAlign(int32_t Index) const { return columns_.Item(Index).TextAlign; }
    int32_t ColumnTextAlign(const std::string& Index) const { return columns_.Item(columns_.Position(Index)).TextAlign; }
    void ColumnTextAlign(int32_t Index, int32_t udeAlign);
    void ColumnTextAlign(const std::string& Index, int32_t udeAlign) { ColumnTextAlign(columns_.Position(Index), udeAlign); }
    bool Sortable() const { return sortable_; }
    void Sortable(bool blnVal) { sortable_ = blnVal; }
    bool ItemsAutoSize() const { return itemsAutoSize_; }
    void ItemsAutoSize(bool blnVal);
    int32_t PictureHeight() const { return pictureHeight_; }
    void PictureHeight(int32_t lngVal);
    int32_t PictureWidth() const { return pictureWidth_; }
    void PictureWidth(int32_t lngVal);
    bool PicturesVisible() const { return picturesVisible_; }
    void PicturesVisible(bool blnVal);
    int32_t ItemPaddingTop() const { return padTop_; }
    void ItemPaddingTop(int32_t lngVal);
    int32_t ItemPaddingBottom() const { return padBottom_; }
    void ItemPaddingBottom(int32_t lngVal);
    int32_t ItemPaddingLeft() const { return padLeft_; }
    void ItemPaddingLeft(int32_t lngVal);
    int32_t ItemPaddingRight() const { return padRight_; }
    void ItemPaddingRight(int32_t lngVal);
    bool Checkboxes() const { return checkboxes_; }
    void Checkboxes(bool blnVal);
    int32_t OLEDropMode() const { return oleDropMode_; }
    void OLEDropMode(int32_t intVal);
    bool SolidFocusRect() const { return solidFocusRect_; }
    void SolidFocusRect(bool blnVal);
    ICustomDraw* DrawCallback() const { return drawCallback_; }
    // nullptr restores the control's own callback (which imposes nothing).
    void DrawCallback(ICustomDraw* cls);
    int32_t BorderStyle() const { return borderStyle_; }
    void BorderStyle(int32_t udeBS);
    bool Enabled() const { return enabled_; }
    void Enabled(bool blnValue);
    bool ColumnsAutoSize() const { return columnsAutoSize_; }
    void ColumnsAutoSize(bool blnValue);
    bool Reorder() const { return reorder_; }
    void Reorder(bool blnValue) { reorder_ = blnValue; }
    bool MultiSelect() const { return multiSelect_; }
    void MultiSelect(bool blnValue) { multiSelect_ = blnValue; }
    int32_t CheckboxColor() const { return checkboxColor_.OLEColor(); }
    void CheckboxColor(int32_t lngOleColor);
    int32_t CheckboxSelectedColor() const { return checkboxSelectedColor_.OLEColor(); }
    void CheckboxSelectedColor(int32_t lngOleColor);
    int32_t BackColor() const { return backColor_.OLEColor(); }
    void BackColor(int32_t lngOleColor);
    int32_t ForeColor() const { return foreColor_.OLEColor(); }
    void ForeColor(int32_t lngOleColor);
    int32_t SelectedForeColor() const { return selectedForeColor_.OLEColor(); }
    void SelectedForeColor(int32_t lngOleColor);
    int32_t SelectedBackColor() const { return selectedBackColor_.OLEColor(); }
    void SelectedBackColor(int32_t lngOleColor);
    int32_t FocusRectColor() const { return focusRectColor_.OLEColor(); }
    void FocusRectColor(int32_t lngOleColor);
    const ListViewSchrift& Font() const { return m_clsFont; }
    void Font(const ListViewSchrift& clsNewFont);
    bool Redraw() const { return redraw_; }
    void Redraw(bool blnVal);
    int32_t ItemHeight() const;
    void Sort(int32_t Index, int32_t SortOrder);
    void Sort(const std::string& Index, int32_t SortOrder);
    int32_t ColumnFromPoint(int32_t X, int32_t Y) const;
    int32_t RowFromPoint(int32_t X, int32_t Y, bool HitTest = false) const;
    void Refresh();
    void MakeSureVisible(int32_t lngItem, int32_t lngColumn = -1);
    void SelectAll();
    void UnSelectAll();

    // The control's own callback: imposes nothing.
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;

    // ---- Lifecycle of the stored settings.
    void InitProperties();
    // Applies stored settings (missing keys read as their defaults). In a running
    // program (`userMode`) the scroll bars are attached and set up first.
    void ReadProperties(const ListViewEigenschaften& bag, bool userMode = true);
    void WriteProperties(ListViewEigenschaften& bag) const;
    // Releases the colours and detaches the scroll bars.
    void Terminate();

    // ---- Handlers of the window's own events.
    void UserControl_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void UserControl_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void UserControl_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void UserControl_KeyDown(int16_t KeyCode, int16_t Shift);
    void UserControl_KeyUp(int16_t KeyCode, int16_t Shift);
    void UserControl_KeyPress(int16_t KeyAscii);
    void UserControl_Click();
    void UserControl_DblClick();
    void UserControl_GotFocus();
    void UserControl_LostFocus();
    void UserControl_Resize();
    void UserControl_Paint();
    void tmrMove_Timer();

    // The paint cycle: header and rows into the back buffer, the colours of every
    // painted cell from the DrawCallback. Nothing while `Redraw` is false; a repaint
    // requested while it runs (from the callback or an event) is dropped.
    void Malen();

    // ---- Layout, scroll and paint state (read by the window side and by tests).
    int32_t VisibleRows() const;
    int32_t TextHeight() const { return textHeight_; }
    int32_t ContentWidth() const { return contentWidth_; }
    const Rechteck& ClientRect() const { return client_; }
    const Rechteck& HeaderRect() const { return header_; }
    const Rechteck& RowsRect() const { return rows_; }
    // The horizontal offset of the block copy from the back buffer.
    int32_t QuellX() const;
    int32_t MouseMode() const { return mouseMode_; }
    bool HasFocus() const { return focus_; }
    bool IsPainting() const { return painting_; }
    Scrollbars& ScrollBars() { return m_clsSB; }
    const Scrollbars& ScrollBars() const { return m_clsSB; }
    const ColumnCollection& Columns() const { return columns_; }
    // Translates a colour: &H00BBGGRR stays, a system colour goes through
    // SystemFarbe; -1 when it cannot be translated.
    int32_t TranslateColor(int32_t ole) const;

protected:
    // ---- Window services (the Qt control implements them).
    // The client area's size (without the window's scroll bars).
    virtual void ClientGroesse(int32_t& breite, int32_t& hoehe) const { breite = 0; hoehe = 0; }
    virtual int32_t PixelProZollY() const { return 96; }
    // The RGB value of system colour `index` (0..30).
    virtual int32_t SystemFarbe(int32_t index) const;
    // The mouse cursor's position in client coordinates.
    virtual void CursorClient(int32_t& x, int32_t& y) const { x = 0; y = 0; }
    virtual void ZeigerSetzen(int32_t zeiger) { (void)zeiger; }
    virtual void TimerMoveSetzen(bool an) { (void)an; }
    virtual void RahmenSetzen(int32_t stil) { (void)stil; }
    virtual void DropModusSetzen(int32_t modus) { (void)modus; }
    virtual void SchriftSetzen(const ListViewSchrift& schrift, int32_t textHoehe) { (void)schrift; (void)textHoehe; }
    virtual int32_t FensterHandle() const { return 1; }
    virtual int32_t RadZeilen() const { return 3; }
    // Makes a back buffer of this size; false when it cannot be made.
    virtual bool BackBufferErstellen(int32_t breite, int32_t hoehe) { (void)breite; (void)hoehe; return true; }
    // Begins painting into the back buffer (nullptr: nothing to paint on) and ends
    // it by showing the buffer.
    virtual IListViewMaler* MalenBeginnen() { return nullptr; }
    virtual void MalenBeenden() {}

    // ---- Events raised to the host window.
    virtual void Raise_ItemsMoved() {}
    virtual void Raise_DblClick(int32_t ItemIndex) { (void)ItemIndex; }
    virtual void Raise_Click(int32_t ItemIndex) { (void)ItemIndex; }
    virtual void Raise_ColumnClick(int32_t ColumnIndex) { (void)ColumnIndex; }
    virtual void Raise_MouseDown(int32_t ItemIndex, int16_t MouseButton, int16_t Shift, float X, float Y)
    {
        (void)ItemIndex; (void)MouseButton; (void)Shift; (void)X; (void)Y;
    }
    virtual void Raise_MouseUp(int32_t ItemIndex, int16_t MouseButton, int16_t Shift, float X, float Y)
    {
        (void)ItemIndex; (void)MouseButton; (void)Shift; (void)X; (void)Y;
    }
    virtual void Raise_KeyDown(int16_t& KeyCode, int16_t& Shift) { (void)KeyCode; (void)Shift; }
    virtual void Raise_KeyUp(int16_t& KeyCode, int16_t& Shift) { (void)KeyCode; (void)Shift; }
    virtual void Raise_KeyPress(int16_t& KeyAscii) { (void)KeyAscii; }
    virtual void Raise_ItemCheck(int32_t ItemIndex) { (void)ItemIndex; }

    // A repaint: nothing while `Redraw` is false or a paint is running; otherwise
    // NeuzeichnenAnfordern, which paints at once unless the window defers it.
    void DrawControl();
    virtual void NeuzeichnenAnfordern();
    void LayoutColumns();
    void UpdateScrollBars();
    void CreateBackBuffer();
    void CreateDrawFont();

private:
    void DrawHeader(IListViewMaler& m);
    void DrawItems(IListViewMaler& m);
    void DrawCheckbox(IListViewMaler& m, const Rechteck& r, bool selected, bool checked);
    Rechteck GetTextRect(const Rechteck& cell) const;
    int32_t AngezeigteBreite(const Column& c) const { return columnsAutoSize_ ? c.WidthAutoSized : c.Width; }
    int32_t ZeileBeiY(double y) const;
    int32_t LinkeKante(int32_t spalte) const;
    void FarbeSetzen(ListViewFarbe& f, int32_t ole, bool brush, bool pen);
    bool AutoScroll(int32_t clientY);

    ColumnCollection columns_;
    ListItemCollection items_;
    Scrollbars m_clsSB;
    ListViewSchrift m_clsFont;
    ICustomDraw* drawCallback_;

    ListViewFarbe backColor_, foreColor_, selectedBackColor_, selectedForeColor_, focusRectColor_, checkboxColor_,
        checkboxSelectedColor_, customBack_, customFore_;

    int32_t selectedItem_ = -1;
    bool columnsVisible_ = false;
    bool sortable_ = true;
    bool itemsAutoSize_ = true;
    bool picturesVisible_ = true;
    bool checkboxes_ = false;
    bool solidFocusRect_ = false;
    bool enabled_ = false;
    bool columnsAutoSize_ = false;
    bool reorder_ = false;
    bool multiSelect_ = false;
    bool redraw_ = true;
    int32_t padTop_ = 4, padBottom_ = 4, padLeft_ = 4, padRight_ = 5;
    int32_t pictureHeight_ = 16, pictureWidth_ = 16;
    int32_t borderStyle_ = 0;
    int32_t oleDropMode_ = 0;

    // Layout.
    Rechteck client_;
    Rechteck header_;
    Rechteck rows_;
    int32_t contentWidth_ = 0;
    int32_t textHeight_ = 0;
    bool backBuffer_ = false;

    // Paint and input state.
    bool painting_ = false;
    bool focus_ = false;
    int32_t mouseMode_ = 0;
    int32_t resizeColumn_ = 0;
    bool anchorState_ = false;
    int32_t anchorRow_ = 0;
    bool rowsMoved_ = false;
    int32_t zeiger_ = 0;
};
