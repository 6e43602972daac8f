// The result list of the tip windows: a multi-column list with the members the
// windows use of the shared list view (rows with texts and a tag, columns with
// key, caption, width, a per-cell colour callback, sorting by a header click).
// Stand-in until the shared list view control is available.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include <cstdint>
#include <string>
#include <vector>

// Asked for the colours of each painted cell (&H00BBGGRR; -1 = the list's own).
class ErgebnisFarben {
public:
    virtual ~ErgebnisFarben() = default;
    virtual bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) = 0;
};

class ErgebnislisteModell;

class ErgebnislisteWidget : public QTableView {
    Q_OBJECT
public:
    explicit ErgebnislisteWidget(QWidget* parent = nullptr);

    void AddColumn(const std::string& key, const std::string& caption, int textAlign, int width,
                   bool resizable = true, bool visible = true);
    int32_t ColumnCount() const;
    std::string ColumnKey(int32_t col) const;
    std::string ColumnCaption(int32_t col) const;
    void ColumnCaption(int32_t col, const std::string& caption);
    int32_t ColumnWidth(int32_t col) const;
    void ColumnWidth(int32_t col, int32_t width);

    int32_t AddItem();
    void Clear();
    int32_t ItemCount() const;
    std::string ItemText(int32_t row, int32_t col) const;
    void ItemText(int32_t row, int32_t col, const std::string& text);
    int32_t ItemTag(int32_t row) const;
    void ItemTag(int32_t row, int32_t tag);
    bool ItemSelected(int32_t row) const;
    void ItemSelected(int32_t row, bool sel);

    bool Redraw() const { return redraw_; }
    void Redraw(bool an);
    void DrawCallback(ErgebnisFarben* cb) { callback_ = cb; }
    ErgebnisFarben* DrawCallback() const { return callback_; }
    // Sorts the rows by the text of a column (as a header click does); order 0 ascending.
    void Sort(int32_t col, int order);

private:
    friend class ErgebnislisteModell;
    ErgebnislisteModell* modell_;
    ErgebnisFarben* callback_ = nullptr;
    bool redraw_ = true;
    int sortSpalte_ = -1;
    int sortOrdnung_ = 0;
};
