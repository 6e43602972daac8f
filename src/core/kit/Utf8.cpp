/*
 * Decodes, encodes, counts, truncates and validates UTF-8 text by code point. Every reader goes
 * through Utf8Lesen, which turns a malformed sequence into one U+FFFD and moves on by a single
 * byte. The count, the prefix and the check therefore all see the same character boundaries.
 */
#include "core/kit/Utf8.h"

bool Utf8Lesen(const std::string& s, size_t& pos, char32_t& zeichen)
{
    const size_t n = s.size();
    if (pos >= n) return false;
    const unsigned char c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) {
        zeichen = c;
        ++pos;
        return true;
    }
    int folge = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // C0 and C1 could only start overlong two-byte forms, and F5..FF would exceed U+10FFFF, so
    // those lead bytes get no sequence length.
    if (c >= 0xC2 && c <= 0xDF) folge = 1, cp = c & 0x1F, minimum = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) folge = 2, cp = c & 0x0F, minimum = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) folge = 3, cp = c & 0x07, minimum = 0x10000;
    // The last continuation byte sits at pos + folge, so that index must still be inside the text.
    if (folge == 0 || pos + static_cast<size_t>(folge) >= n) {
        zeichen = 0xFFFD;
        ++pos;
        return true;
    }
    for (int i = 1; i <= folge; ++i) {
        const unsigned char f = static_cast<unsigned char>(s[pos + static_cast<size_t>(i)]);
        if ((f & 0xC0) != 0x80) {
            zeichen = 0xFFFD;
            ++pos;
            return true;
        }
        cp = (cp << 6) | (f & 0x3F);
    }
    // minimum rejects overlong forms such as E0 80 80, and surrogates are not characters in UTF-8.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        zeichen = 0xFFFD;
        ++pos;
        return true;
    }
    zeichen = cp;
    pos += static_cast<size_t>(folge) + 1;
    return true;
}

void Utf8Anhaengen(std::string& s, char32_t z)
{
    // Writes one to four bytes depending on the range; U+00E9 gives C3 A9.
    if (z < 0x80) {
        s += static_cast<char>(z);
    } else if (z < 0x800) {
        s += static_cast<char>(0xC0 | (z >> 6));
        s += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        s += static_cast<char>(0xE0 | (z >> 12));
        s += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (z >> 18));
        s += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (z & 0x3F));
    }
}

size_t Utf8Zeichen(const std::string& s)
{
    size_t anzahl = 0, pos = 0;
    char32_t z;
    while (Utf8Lesen(s, pos, z)) ++anzahl;
    return anzahl;
}

std::string Utf8Anfang(const std::string& s, size_t n)
{
    size_t pos = 0;
    char32_t z;
    // pos ends behind the n-th character, each malformed byte counting as one; n = 0 gives an
    // empty text.
    for (size_t i = 0; i < n && Utf8Lesen(s, pos, z); ++i) {
    }
    return s.substr(0, pos);
}

bool Utf8Gueltig(const std::string& s)
{
    size_t pos = 0;
    while (pos < s.size()) {
        const size_t vorher = pos;
        char32_t z;
        Utf8Lesen(s, pos, z);
        // A U+FFFD that was actually written as EF BF BD is valid; any other U+FFFD marks a bad
        // byte.
        if (z == 0xFFFD && !(pos - vorher == 3 && s.compare(vorher, 3, "\xEF\xBF\xBD") == 0)) return false;
    }
    return true;
}
