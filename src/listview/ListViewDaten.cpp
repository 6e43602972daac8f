/*
 * Implements the list view's data. Columns are held as owned objects and found by position or by
 * key without regard to case. Each row keeps its texts in one packed block. The row collection
 * handles insert, move, remove and the column sort. Every bad index goes through IndexFehler
 * (error 9), and a duplicate column key throws error 300.
 */
#include "listview/ListViewDaten.h"

#include "core/kit/Format.h"
#include "listview/ListViewFehler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

// Example: 3e9 is held at INT32_MAX instead of overflowing.
int32_t RundeGerade(double x)
{
    return static_cast<int32_t>(std::clamp<int64_t>(RundenGerade(x), INT32_MIN, INT32_MAX));
}

// ---------------------------------------------------------------- ColumnCollection

Column& ColumnCollection::Item(int32_t index)
{
    if (index < 0 || index >= Count()) IndexFehler();
    return *spalten_[static_cast<size_t>(index)];
}

const Column& ColumnCollection::Item(int32_t index) const
{
    if (index < 0 || index >= Count()) IndexFehler();
    return *spalten_[static_cast<size_t>(index)];
}

// A number text is tried first, so a column keyed "2" is reached by that text only as position 2,
// never by its key.
int32_t ColumnCollection::Position(const std::string& index) const
{
    if (const auto zahl = Dezimalfeld(index)) {
        const int32_t p = RundeGerade(*zahl);
        if (p < 0 || p >= Count()) IndexFehler();
        return p;
    }
    for (int32_t i = 0; i < Count(); ++i)
        if (TextVergleichAlphabetisch(spalten_[static_cast<size_t>(i)]->key, index) == 0) return i;
    IndexFehler();
}

Column& ColumnCollection::Item(const std::string& index)
{
    return *spalten_[static_cast<size_t>(Position(index))];
}

void ColumnCollection::Remove(int32_t index)
{
    if (index < 0 || index > Count() - 1) IndexFehler();
    spalten_.erase(spalten_.begin() + index);
}

void ColumnCollection::Remove(const std::string& index)
{
    Remove(Position(index));
}

// The duplicate check runs before anything is added, so a failed Add leaves the columns unchanged.
Column& ColumnCollection::Add(const std::string& key)
{
    for (const auto& s : spalten_)
        if (TextVergleichAlphabetisch(s->key, key) == 0)
            throw ListViewFehler(ListViewFehlerNr::SchluesselDoppelt, kTextSchluesselDoppelt);
    spalten_.push_back(std::make_unique<Column>());
    spalten_.back()->key = key;
    return *spalten_.back();
}

// ---------------------------------------------------------------- ListItem

namespace {

// Block layout: the capacity of the character area, the end offset of every
// text, then the characters. The numbers are 16 bits wide while the row's texts
// fit in 65,535 characters, else 32 bits.
size_t Breite(bool breit)
{
    return breit ? sizeof(uint32_t) : sizeof(uint16_t);
}

// Slot 0 holds the capacity and slot i the end offset of text i-1. So slot i is also where text i
// starts, and slot anzahl_ holds the total length.
uint32_t Lesen(const char* block, size_t slot, bool breit)
{
    if (breit) {
        uint32_t e;
        std::memcpy(&e, block + slot * sizeof e, sizeof e);
        return e;
    }
    uint16_t e;
    std::memcpy(&e, block + slot * sizeof e, sizeof e);
    return e;
}

void Schreiben(char* block, size_t slot, uint32_t wert, bool breit)
{
    if (breit) {
        std::memcpy(block + slot * sizeof wert, &wert, sizeof wert);
    } else {
        const auto w = static_cast<uint16_t>(wert);
        std::memcpy(block + slot * sizeof w, &w, sizeof w);
    }
}

}  // namespace

// Column 0 starts at 0 because slot 0 holds the capacity. Example: texts "ab" and "c" in narrow
// mode give slots cap, 2, 3; the characters start after 6 bytes, and column 1 runs from offset 2
// for 1 character. A row without a block gives an empty text for every column.
std::string_view ListItem::TextOhnePruefung(int32_t col) const
{
    if (!block_) return {};
    const char* b = block_.get();
    const size_t i = static_cast<size_t>(col);
    const uint32_t anfang = col == 0 ? 0 : Lesen(b, i, breit_);
    const char* zeichen = b + (static_cast<size_t>(anzahl_) + 1) * Breite(breit_);
    return std::string_view(zeichen + anfang, Lesen(b, i + 1, breit_) - anfang);
}

std::string_view ListItem::Text(int32_t col) const
{
    if (col < 0 || col >= anzahl_) IndexFehler();
    return TextOhnePruefung(col);
}

// An equal text returns early, so writing an empty text into a row without a block allocates
// nothing.
void ListItem::Text(int32_t col, std::string_view text)
{
    if (col < 0 || col >= anzahl_) IndexFehler();
    const std::string_view alt = TextOhnePruefung(col);
    if (alt == text) return;
    const size_t n = static_cast<size_t>(anzahl_);
    const size_t c = static_cast<size_t>(col);
    const bool breitAlt = breit_;
    const size_t kopfAlt = (n + 1) * Breite(breitAlt);
    const uint32_t gesamtAlt = block_ ? Lesen(block_.get(), n, breitAlt) : 0;
    const uint32_t kapazitaet = block_ ? Lesen(block_.get(), 0, breitAlt) : 0;
    const size_t gesamt = gesamtAlt - alt.size() + text.size();
    if (gesamt > UINT32_MAX / 2) IndexFehler();
    const uint32_t anfang = c == 0 || !block_ ? 0 : Lesen(block_.get(), c, breitAlt);
    const uint32_t endeAlt = block_ ? Lesen(block_.get(), c + 1, breitAlt) : 0;
    // Growth leaves half again plus 8 characters to spare: a total of 10 gets a capacity of 23.
    // Once wide, a row stays wide. Old offsets and characters are copied unchanged and adjusted
    // below.
    if (!block_ || gesamt > kapazitaet) {
        // A new block with room for more texts of the row.
        const size_t neuKap = gesamt + gesamt / 2 + 8;
        const bool breitNeu = breitAlt || neuKap > 0xFFFF;
        const size_t kopfNeu = (n + 1) * Breite(breitNeu);
        auto neu = std::make_unique<char[]>(kopfNeu + neuKap);
        Schreiben(neu.get(), 0, static_cast<uint32_t>(neuKap), breitNeu);
        for (size_t i = 1; i <= n; ++i)
            Schreiben(neu.get(), i, block_ ? Lesen(block_.get(), i, breitAlt) : 0, breitNeu);
        if (block_) std::memcpy(neu.get() + kopfNeu, block_.get() + kopfAlt, gesamtAlt);
        block_ = std::move(neu);
        breit_ = breitNeu;
    }
    // Shift the texts after the column and write the new one in place.
    char* b = block_.get();
    char* zeichen = b + (n + 1) * Breite(breit_);
    // memmove is needed because source and target overlap within the one block; the tail after the
    // old text is gesamtAlt - endeAlt characters long.
    std::memmove(zeichen + anfang + text.size(), zeichen + endeAlt, gesamtAlt - endeAlt);
    std::memcpy(zeichen + anfang, text.data(), text.size());
    const int64_t delta = static_cast<int64_t>(text.size()) - static_cast<int64_t>(alt.size());
    // Every end offset from this column on moves by delta, including slot n, which holds the
    // total. Replacing "ab" by "xyz" in column 0 adds 1 to slots 1..n.
    for (size_t i = c + 1; i <= n; ++i) Schreiben(b, i, static_cast<uint32_t>(Lesen(b, i, breit_) + delta), breit_);
}

// ---------------------------------------------------------------- ListItemCollection

ListItemCollection::ListItemCollection()
{
    zeilen_.reserve(static_cast<size_t>(capacity_));
}

ListItem& ListItemCollection::Item(int32_t index)
{
    if (index < 0 || index >= ItemCount()) IndexFehler();
    return zeilen_[static_cast<size_t>(index)];
}

const ListItem& ListItemCollection::Item(int32_t index) const
{
    if (index < 0 || index >= ItemCount()) IndexFehler();
    return zeilen_[static_cast<size_t>(index)];
}

void ListItemCollection::Clear()
{
    zeilen_.clear();
}

// Rows are moved into the entries and moved back in sorted order, so the row count is unchanged.
// Descending negates each comparison, so equal keys keep whatever order the shell sort leaves them
// in.
void ListItemCollection::Sort(int32_t column, int32_t order)
{
    if (ItemCount() <= 0 || column < 0 || column >= columnCount_) return;
    // The texts of the sort column become keys once; the shell sort then compares
    // keys. Rows with fewer texts than the column sort as an empty text.
    struct Eintrag {
        std::string key;
        ListItem zeile;
    };
    std::vector<Eintrag> e;
    e.reserve(zeilen_.size());
    for (auto& z : zeilen_) {
        const std::string_view t = column < z.TextCount() ? z.TextOhnePruefung(column) : std::string_view();
        e.push_back({SortSchluessel(t), std::move(z)});
    }
    const bool absteigend = order == 1;
    SortArray(e, [absteigend](const Eintrag& a, const Eintrag& b) -> int32_t {
        const int r = a.key.compare(b.key);
        int32_t v = r < 0 ? -1 : r > 0 ? 1 : 0;
        return absteigend ? -v : v;
    });
    for (size_t i = 0; i < e.size(); ++i) zeilen_[i] = std::move(e[i].zeile);
}

// The rows in between shift by one: moving 1 to 3 pulls rows 2 and 3 up one place and puts the old
// row 1 at 3.
void ListItemCollection::MoveItem(int32_t from, int32_t to)
{
    if (from < 0 || from >= ItemCount() || to < 0 || to >= ItemCount()) IndexFehler();
    if (from == to) return;
    auto z = std::move(zeilen_[static_cast<size_t>(from)]);
    if (to > from) {
        for (int32_t i = from; i < to; ++i) zeilen_[static_cast<size_t>(i)] = std::move(zeilen_[static_cast<size_t>(i + 1)]);
    } else {
        for (int32_t i = from; i > to; --i) zeilen_[static_cast<size_t>(i)] = std::move(zeilen_[static_cast<size_t>(i - 1)]);
    }
    zeilen_[static_cast<size_t>(to)] = std::move(z);
}

void ListItemCollection::RemoveItem(int32_t index)
{
    if (index < 0 || index > ItemCount() - 1) IndexFehler();
    zeilen_.erase(zeilen_.begin() + index);
}

// insertAt equal to ItemCount appends. The new row gets ColumnCount empty texts and no block. Here
// capacity_ is only a count: once it is reached it grows by half, so 1000 becomes 1500 when the
// 1000th row is in.
ListItem& ListItemCollection::AddItem(int32_t insertAt)
{
    if (insertAt > ItemCount()) IndexFehler();
    ListItem neu;
    neu.SetSubItemCount(columnCount_);
    const size_t pos = insertAt < 0 ? zeilen_.size() : static_cast<size_t>(insertAt);
    zeilen_.insert(zeilen_.begin() + static_cast<ptrdiff_t>(pos), std::move(neu));
    // The slot count grows by half; the array itself grows as the standard
    // vector does (by doubling), which touches less new memory on a long fill.
    if (ItemCount() > capacity_ - 1)
        capacity_ = RundeGerade(static_cast<double>(capacity_) / 2.0 + static_cast<double>(capacity_));
    return zeilen_[pos];
}

// capacity_ never drops below the number of rows already held.
void ListItemCollection::PrepareForItems(int32_t count)
{
    if (count < ItemCount()) count = ItemCount();
    capacity_ = count;
    zeilen_.reserve(static_cast<size_t>(count));
}
