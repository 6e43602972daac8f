/*
 * Supplies ListBoxOrdnung's UTF-8 decoding: naechstes reads one code point and moves i past it,
 * and both it and a test for single-byte characters are handed to ListBoxOrdnungUeber.
 */
#include "core/ListBoxOrdnung.h"

namespace {
// The next code point of UTF-8 text at i; a malformed byte stands for itself.
char32_t naechstes(const std::string& s, size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length, e.g. 0xC3 (110xxxxx) gives 2; a continuation or other stray
    // byte gives 0.
    int laenge = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (laenge == 0 || i + static_cast<size_t>(laenge) > s.size()) {
        ++i;
        return b;
    }
    char32_t c = laenge == 1 ? b : laenge == 2 ? (b & 0x1F) : laenge == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        // A lead byte without its continuation bytes, as in "\xC3A", yields 0xC3 alone, so the
        // next call reads 'A'.
        if ((f & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (f & 0x3F);
    }
    i += static_cast<size_t>(laenge);
    return c;
}
}  // namespace

int ListBoxOrdnung(const std::string& a, const std::string& b)
{
    return ListBoxOrdnungUeber(a, b, [](char u) { return static_cast<unsigned char>(u) < 0x80; }, naechstes);
}
