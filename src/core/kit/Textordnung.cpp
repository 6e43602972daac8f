/*
 * Implements the program's text orders over UTF-8 strings. ListBoxOrdnung plugs a lenient decoder
 * into the shared template. SortSchluessel builds a three-level byte key (base letters, accents,
 * ignored hyphens and apostrophes), which TextVergleichAlphabetisch compares, with a direct pass
 * for plain ASCII. TextVergleichZeichencode finds the first differing byte and decides by code
 * point in UTF-16 order. The two decoders differ: NaechstesZeichen keeps stray bytes as Latin-1,
 * while Utf8Lesen turns them into U+FFFD.
 */
#include "core/kit/Textordnung.h"

#include <algorithm>
#include <cctype>

#include "core/kit/Utf8.h"

namespace {

// The start of the character that holds byte i.
size_t zeichenAnfang(const std::string& s, size_t i)
{
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    // Continuation bytes have the form 10xxxxxx; stepping back over them reaches the lead byte.
    return i;
}

// The first UTF-16 unit of a character.
uint32_t ersteEinheit(char32_t z)
{
    // Gives the high surrogate of z: U+1F600 yields 0xD800 + (0xF600 >> 10) = 0xD83D.
    return z >= 0x10000 ? 0xD800 + ((z - 0x10000) >> 10) : z;
}

// Next code point of a UTF-8 text; a stray byte stands for itself (Latin-1).
char32_t NaechstesZeichen(std::string_view s, size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    // folge returns 0 beyond the end, which fails the 10xxxxxx test, so a truncated sequence falls
    // through to the stray-byte case.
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
    // Any byte that starts no complete sequence is taken as one Latin-1 character.
    ++i;
    return b0;
}

// Base letter and accent rank of the Latin-1 letters; 0 when not a letter there.
// "ß", "æ" and "œ"-like letters expand to two base letters.
struct Zerlegung {
    // A small letter 'a'..'z', or 0 when the character is not a letter in this table.
    char basis1;
    // Set only for the expanding letters; 0 otherwise.
    char basis2;
    // 0 for the plain letters and higher for each accented form of the same base, so accented
    // letters sort after their base at the second level.
    unsigned char akzent;
};

Zerlegung Latin1Zerlegen(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return {static_cast<char>(c - 'A' + 'a'), 0, 0};
    if (c >= 'a' && c <= 'z') return {static_cast<char>(c), 0, 0};
    if (c < 0xC0 || c > 0xFF || c == 0xD7 || c == 0xF7) return {0, 0, 0};
    // ß and Æ/æ split into two base letters, so "Straße" weighs like "strasse" at the primary
    // level.
    if (c == 0xDF) return {'s', 's', 1};
    if (c == 0xC6 || c == 0xE6) return {'a', 'e', 1};
    // Small Latin-1 letters lie 0x20 above their capitals, so one switch serves both cases. ÿ has
    // no capital in that range and is handled after the switch.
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

// Writes w as base-255 digits plus one. Each byte is then 1..255, and for w below 255^3 the bytes
// compare like the numbers. 'a' has w = 0x300 = 768, written as 01 04 04.
void GewichtAnhaengen(std::string& key, uint32_t w)
{
    key.push_back(static_cast<char>(w / (255u * 255u) % 255u + 1u));
    key.push_back(static_cast<char>(w / 255u % 255u + 1u));
    key.push_back(static_cast<char>(w % 255u + 1u));
}

}  // namespace

int ListBoxOrdnung(const std::string& a, const std::string& b)
{
    // ASCII bytes are whole characters, so equal ones are skipped without decoding.
    return ListBoxOrdnungUeber(a, b, [](char u) { return static_cast<unsigned char>(u) < 0x80; },
                               [](const std::string& s, size_t& i) { return NaechstesZeichen(s, i); });
}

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
        // pos records where the mark stood, so at the last level "ab-c" and "a-bc" still differ.
        if (c == '-' || c == '\'') {
            // Word sort: hyphen and apostrophe count only when all else is equal.
            GewichtAnhaengen(ignoriert, pos);
            ignoriert.push_back(static_cast<char>(c));
            continue;
        }
        const Zerlegung z = Latin1Zerlegen(c);
        if (z.basis1) {
            // Both cases get the same primary weight, so case and accents decide only at the
            // accent level.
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
            // Blanks, punctuation and the other code points below U+00C0 weigh 1 + c, below the
            // digits at 0x200. This includes the Latin-1 symbols that are not letters.
            GewichtAnhaengen(primaer, 1 + static_cast<uint32_t>(c));
            akzente.push_back(1);
        } else {
            GewichtAnhaengen(primaer, kSonstige + static_cast<uint32_t>(c));
            akzente.push_back(1);
        }
    }
    std::string key = std::move(primaer);
    // No level contains a zero byte. So when one text's primary level is a prefix of the other's,
    // the shorter key ends first and sorts first.
    key.push_back('\0');
    key += akzente;
    key.push_back('\0');
    key += ignoriert;
    return key;
}

int32_t TextVergleichAlphabetisch(std::string_view a, std::string_view b)
{
    // Hyphen and apostrophe need the third level, so they also send both texts to the key
    // comparison.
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
    // Without accents or ignored marks the key reduces to the primary weights followed by the
    // length, which this loop reproduces.
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t wa = gewicht(static_cast<unsigned char>(a[i]));
        const uint32_t wb = gewicht(static_cast<unsigned char>(b[i]));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int TextVergleichZeichencode(const std::string& a, const std::string& b)
{
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    // One text is a prefix of the other here.
    if (i == n) return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    // Code points order like the bytes of UTF-8, and like UTF-16 units except that
    // characters above U+FFFF (surrogates D800..DFFF) come before U+E000..U+FFFF.
    size_t pa = zeichenAnfang(a, i), pb = zeichenAnfang(b, i);
    char32_t x, y;
    Utf8Lesen(a, pa, x);
    Utf8Lesen(b, pb, y);
    // Two supplementary characters keep code-point order among themselves, as their surrogate
    // pairs do.
    if (x >= 0x10000 && y >= 0x10000) return x < y ? -1 : x > y ? 1 : 0;
    // When only one character is above U+FFFF, its high surrogate is compared with the other's
    // single unit, so U+10000 comes before U+E000.
    if (x >= 0x10000 || y >= 0x10000) {
        const uint32_t ex = ersteEinheit(x), ey = ersteEinheit(y);
        if (ex != ey) return ex < ey ? -1 : 1;
    }
    // Otherwise the differing bytes decide, because UTF-8 bytes order like the code points below
    // U+10000.
    const unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    return ca < cb ? -1 : 1;
}

bool KleinerOhneGross(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Each byte is passed as unsigned char, as std::tolower requires for values above 0x7F.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}
