#include "listview/ListViewDaten.h"

#include "core/Format.h"
#include "listview/ListViewFehler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

int32_t RundeGerade(double x)
{
    return static_cast<int32_t>(std::clamp<int64_t>(RundenGerade(x), INT32_MIN, INT32_MAX));
}

namespace {

// Next code point of a UTF-8 text; a stray byte stands for itself (Latin-1).
char32_t NaechstesZeichen(std::string_view s, size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto folge = [&](size_t n) -> unsigned char { return i + n < s.size() ? static_cast<unsigned char>(s[i + n]) : 0; };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0 && (folge(1) & 0xC0) == 0x80) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x1F) << 6) | (folge(1) & 0x3F);
        i += 2;
        return c;
    }
    if ((b0 & 0xF0) == 0xE0 && (folge(1) & 0xC0) == 0x80 && (folge(2) & 0xC0) == 0x80) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x0F) << 12) | (static_cast<char32_t>(folge(1) & 0x3F) << 6) |
                           (folge(2) & 0x3F);
        i += 3;
        return c;
    }
    if ((b0 & 0xF8) == 0xF0 && (folge(1) & 0xC0) == 0x80 && (folge(2) & 0xC0) == 0x80 && (folge(3) & 0xC0) == 0x80) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x07) << 18) | (static_cast<char32_t>(folge(1) & 0x3F) << 12) |
                           (static_cast<char32_t>(folge(2) & 0x3F) << 6) | (folge(3) & 0x3F);
        i += 4;
        return c;
    }
    ++i;
    return b0;
}

// Base letter and accent rank of the Latin-1 letters; 0 when not a letter there.
// "ß", "æ" and "œ"-like letters expand to two base letters.
struct Zerlegung {
    char basis1;
    char basis2;
    unsigned char akzent;
};

Zerlegung Latin1Zerlegen(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return {static_cast<char>(c - 'A' + 'a'), 0, 0};
    if (c >= 'a' && c <= 'z') return {static_cast<char>(c), 0, 0};
    if (c < 0xC0 || c > 0xFF || c == 0xD7 || c == 0xF7) return {0, 0, 0};
    if (c == 0xDF) return {'s', 's', 1};
    if (c == 0xC6 || c == 0xE6) return {'a', 'e', 1};
    const char32_t k = c >= 0xE0 ? c - 0x20 : c;  // upper-case form
    switch (k) {
    case 0xC0: return {'a', 0, 2};
    case 0xC1: return {'a', 0, 3};
    case 0xC2: return {'a', 0, 4};
    case 0xC3: return {'a', 0, 5};
    case 0xC4: return {'a', 0, 6};
    case 0xC5: return {'a', 0, 7};
    case 0xC7: return {'c', 0, 2};
    case 0xC8: return {'e', 0, 2};
    case 0xC9: return {'e', 0, 3};
    case 0xCA: return {'e', 0, 4};
    case 0xCB: return {'e', 0, 6};
    case 0xCC: return {'i', 0, 2};
    case 0xCD: return {'i', 0, 3};
    case 0xCE: return {'i', 0, 4};
    case 0xCF: return {'i', 0, 6};
    case 0xD0: return {'d', 0, 8};
    case 0xD1: return {'n', 0, 5};
    case 0xD2: return {'o', 0, 2};
    case 0xD3: return {'o', 0, 3};
    case 0xD4: return {'o', 0, 4};
    case 0xD5: return {'o', 0, 5};
    case 0xD6: return {'o', 0, 6};
    case 0xD8: return {'o', 0, 8};
    case 0xD9: return {'u', 0, 2};
    case 0xDA: return {'u', 0, 3};
    case 0xDB: return {'u', 0, 4};
    case 0xDC: return {'u', 0, 6};
    case 0xDD: return {'y', 0, 3};
    case 0xDE: return {'t', 'h', 9};
    default: break;
    }
    if (c == 0xFF) return {'y', 0, 6};
    return {0, 0, 0};
}

// Primary weights: punctuation and symbols, then digits, then letters, then the
// rest of the code points. Weights are written as three bytes 1..255 so that a
// zero byte can separate the levels of the key.
constexpr uint32_t kZiffern = 0x200;
constexpr uint32_t kBuchstaben = 0x300;
constexpr uint32_t kSonstige = 0x400;

void GewichtAnhaengen(std::string& key, uint32_t w)
{
    key.push_back(static_cast<char>(w / (255u * 255u) % 255u + 1u));
    key.push_back(static_cast<char>(w / 255u % 255u + 1u));
    key.push_back(static_cast<char>(w % 255u + 1u));
}

}  // namespace

std::string SortSchluessel(std::string_view text)
{
    std::string primaer;
    std::string akzente;
    std::string ignoriert;
    primaer.reserve(text.size() * 3 + 4);
    size_t i = 0;
    uint32_t pos = 0;
    while (i < text.size()) {
        const char32_t c = NaechstesZeichen(text, i);
        ++pos;
        if (c == '-' || c == '\'') {
            // Word sort: hyphen and apostrophe count only when all else is equal.
            GewichtAnhaengen(ignoriert, pos);
            ignoriert.push_back(static_cast<char>(c));
            continue;
        }
        const Zerlegung z = Latin1Zerlegen(c);
        if (z.basis1) {
            GewichtAnhaengen(primaer, kBuchstaben + static_cast<uint32_t>(z.basis1 - 'a'));
            akzente.push_back(static_cast<char>(z.akzent + 1));
            if (z.basis2) {
                GewichtAnhaengen(primaer, kBuchstaben + static_cast<uint32_t>(z.basis2 - 'a'));
                akzente.push_back(static_cast<char>(z.akzent + 1));
            }
        } else if (c >= '0' && c <= '9') {
            GewichtAnhaengen(primaer, kZiffern + static_cast<uint32_t>(c - '0'));
            akzente.push_back(1);
        } else if (c < 0xC0) {
            GewichtAnhaengen(primaer, 1 + static_cast<uint32_t>(c));
            akzente.push_back(1);
        } else {
            GewichtAnhaengen(primaer, kSonstige + static_cast<uint32_t>(c));
            akzente.push_back(1);
        }
    }
    std::string key = std::move(primaer);
    key.push_back('\0');
    key += akzente;
    key.push_back('\0');
    key += ignoriert;
    return key;
}

int32_t TextVergleichAlphabetisch(std::string_view a, std::string_view b)
{
    bool nurAscii = true;
    for (unsigned char c : a) nurAscii = nurAscii && c < 0x80 && c != '-' && c != '\'';
    for (unsigned char c : b) nurAscii = nurAscii && c < 0x80 && c != '-' && c != '\'';
    if (!nurAscii) {
        const int r = SortSchluessel(a).compare(SortSchluessel(b));
        return r < 0 ? -1 : r > 0 ? 1 : 0;
    }
    // Plain ASCII: one pass with the same primary order; accents cannot occur.
    auto gewicht = [](unsigned char c) -> uint32_t {
        if (c >= 'A' && c <= 'Z') return kBuchstaben + static_cast<uint32_t>(c - 'A');
        if (c >= 'a' && c <= 'z') return kBuchstaben + static_cast<uint32_t>(c - 'a');
        if (c >= '0' && c <= '9') return kZiffern + static_cast<uint32_t>(c - '0');
        return 1u + c;
    };
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t wa = gewicht(static_cast<unsigned char>(a[i]));
        const uint32_t wb = gewicht(static_cast<unsigned char>(b[i]));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool TextIstZahl(const std::string& text, double& wert)
{
    size_t a = 0;
    size_t e = text.size();
    while (a < e && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (e > a && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (a == e) return false;
    std::string t;
    size_t i = a;
    if (text[i] == '+' || text[i] == '-') t.push_back(text[i++]);
    bool ziffern = false;
    bool komma = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            t.push_back(c);
            ziffern = true;
        } else if ((c == ',' || c == '.') && !komma) {
            t.push_back('.');
            komma = true;
        } else {
            break;
        }
    }
    if (!ziffern) return false;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        t.push_back('e');
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) t.push_back(text[i++]);
        bool expZiffern = false;
        for (; i < e && text[i] >= '0' && text[i] <= '9'; ++i) {
            t.push_back(text[i]);
            expZiffern = true;
        }
        if (!expZiffern) return false;
    }
    if (i != e) return false;
    wert = std::strtod(t.c_str(), nullptr);
    return true;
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

int32_t ColumnCollection::Position(const std::string& index) const
{
    double zahl = 0;
    if (TextIstZahl(index, zahl)) {
        const int32_t p = RundeGerade(zahl);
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
    std::memmove(zeichen + anfang + text.size(), zeichen + endeAlt, gesamtAlt - endeAlt);
    std::memcpy(zeichen + anfang, text.data(), text.size());
    const int64_t delta = static_cast<int64_t>(text.size()) - static_cast<int64_t>(alt.size());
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

void ListItemCollection::PrepareForItems(int32_t count)
{
    if (count < ItemCount()) count = ItemCount();
    capacity_ = count;
    zeilen_.reserve(static_cast<size_t>(count));
}
