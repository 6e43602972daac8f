// The data behind the list view: columns, rows and the row sort.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/kit/Textordnung.h"  // TextVergleichAlphabetisch

// RundenGerade (core/kit/Format.h) held at the limits of 32 bits.
int32_t RundeGerade(double x);

class Column {
public:
    std::string key;
    std::string Caption;
    int32_t TextAlign = 0;
    int32_t Width = 0;
    int32_t WidthAutoSized = 0;
    bool Pushed = false;
    bool Visible = false;
    bool Resizable = false;
    int32_t LastSortOrder = 0;
};

class ColumnCollection {
public:
    int32_t Count() const { return static_cast<int32_t>(spalten_.size()); }
    // A position 0..Count-1 (error 9 outside).
    Column& Item(int32_t index);
    const Column& Item(int32_t index) const;
    // A text that reads as a number (Dezimalfeld) is a position, rounded half to
    // even; any other text a key, compared without regard to case (error 9 when no
    // column has it).
    Column& Item(const std::string& index);
    // The position `index` stands for, as Item finds it (error 9 when none).
    int32_t Position(const std::string& index) const;
    void Remove(int32_t index);
    void Remove(const std::string& index);
    // Error 300 when a column already has that key (without regard to case).
    Column& Add(const std::string& key = std::string());

private:
    std::vector<std::unique_ptr<Column>> spalten_;
};

// A row. Its texts are packed into one block with room to spare (the end offset
// of every text, then the characters), so that a list of 100,000 rows of 21 short
// texts stays small and fills without an allocation per text; a row without any
// text holds no block.
class ListItem {
public:
    ListItem() = default;
    ListItem(ListItem&&) noexcept = default;
    ListItem& operator=(ListItem&&) noexcept = default;

    int32_t PictureIndex = 0;
    int32_t Tag = 0;
    bool Checked = false;
    bool Selected = false;

    int32_t TextCount() const { return anzahl_; }
    // The text in column `col` (error 9 outside the row's texts).
    std::string_view Text(int32_t col) const;
    void Text(int32_t col, std::string_view text);
    // Replaces the texts by `count` empty texts.
    void SetSubItemCount(int32_t count)
    {
        anzahl_ = count < 0 ? 0 : count;
        breit_ = false;
        block_.reset();
    }

private:
    friend class ListItemCollection;
    std::string_view TextOhnePruefung(int32_t col) const;
    int32_t anzahl_ = 0;
    bool breit_ = false;
    std::unique_ptr<char[]> block_;
};

// The shell sort of the rows: gaps 1, 4, 13, 40, ... (h = 3h + 1), largest gap not
// above the count first; only a comparison result of exactly 1 moves an element,
// so equal rows may change their order. `compare(a, b)` returns 1 when a must come
// after b. Sorts `elemente` in place.
template <class T, class Cmp>
void SortArray(std::vector<T>& elemente, Cmp compare)
{
    const int32_t count = static_cast<int32_t>(elemente.size());
    int32_t h = 0;
    while (h <= count) h = 3 * h + 1;
    do {
        h /= 3;
        for (int32_t start = h; start < count; ++start) {
            int32_t p = start;
            int32_t q = p - h;
            if (compare(elemente[static_cast<size_t>(q)], elemente[static_cast<size_t>(p)]) == 1) {
                T puffer = std::move(elemente[static_cast<size_t>(p)]);
                do {
                    elemente[static_cast<size_t>(p)] = std::move(elemente[static_cast<size_t>(q)]);
                    p = q;
                    q -= h;
                } while (q >= 0 && compare(elemente[static_cast<size_t>(q)], puffer) == 1);
                elemente[static_cast<size_t>(p)] = std::move(puffer);
            }
        }
    } while (h > 1);
}

class ListItemCollection {
public:
    ListItemCollection();

    int32_t ColumnCount() const { return columnCount_; }
    void ColumnCount(int32_t n) { columnCount_ = n; }
    int32_t ItemCount() const { return static_cast<int32_t>(zeilen_.size()); }
    int32_t Capacity() const { return capacity_; }
    // The row at `index` (error 9 outside 0..ItemCount-1).
    ListItem& Item(int32_t index);
    const ListItem& Item(int32_t index) const;
    void Clear();
    // Sorts by the texts of one column; order 1 descending, anything else ascending.
    // Nothing happens for an empty list or a column outside 0..ColumnCount-1.
    void Sort(int32_t column, int32_t order);
    // The row at `from` ends at `to` (error 9 when either lies outside the rows).
    void MoveItem(int32_t from, int32_t to);
    void RemoveItem(int32_t index);
    // A negative `insertAt` appends; otherwise the row goes to `insertAt`
    // (error 9 above ItemCount).
    ListItem& AddItem(int32_t insertAt = -1);
    void PrepareForItems(int32_t count);

private:
    std::vector<ListItem> zeilen_;
    int32_t capacity_ = 1000;
    int32_t columnCount_ = 0;
};
