/*
 * Text helpers for paths, blanks, substring counts and strings of binary digits. The case folding
 * used by TeilstringZaehlen lower-cases UTF-8 at the byte level without changing any byte length,
 * so match positions stay in place.
 */
#include "core/kit/Texte.h"

#include <stdexcept>

#include "core/kit/Utf8.h"

std::string DateiName(const std::string& pfad)
{
    // Both separators count, so "a\b/c.txt" gives "c.txt".
    const size_t p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

std::string OhneRandblanks(const std::string& text)
{
    const size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    // a points at a non-blank here, so find_last_not_of cannot fail.
    return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

std::string LeerzeichenKuerzen(std::string& text)
{
    size_t a = 0, e = text.size();
    while (a < e && text[a] == ' ') ++a;
    while (e > a && text[e - 1] == ' ') --e;
    std::string r;
    r.reserve(e - a);
    for (size_t i = a; i < e; ++i)
        if (text[i] != ' ' || r.empty() || r.back() != ' ') r += text[i];
    text = r;
    return text;
}

namespace {
// Lower case for A-Z and the Latin-1 capitals U+00C0..U+00DE (without U+00D7);
// both keep their byte length, so positions stay comparable.
std::string klein(const std::string& s)
{
    std::string r = s;
    for (size_t i = 0; i < r.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(r[i]);
        if (c >= 'A' && c <= 'Z') {
            r[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const unsigned char f = static_cast<unsigned char>(r[i + 1]);
            if (f >= 0x80 && f <= 0x9E && f != 0x97) r[i + 1] = static_cast<char>(f + 0x20);
            ++i;
        }
    }
    return r;
}
}  // namespace

int32_t TeilstringZaehlen(const std::string& text, const std::string& such, int32_t modus)
{
    if (such.empty()) return -1;
    const std::string t = modus == 0 ? text : klein(text);
    const std::string s = modus == 0 ? such : klein(such);
    int32_t anzahl = 0;
    // The search restarts at p + 1 rather than after the match, which is what lets overlapping
    // hits count.
    for (size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) ++anzahl;
    return anzahl;
}

int32_t BinToLong(const std::string& text)
{
    std::vector<char32_t> z;
    size_t pos = 0;
    char32_t c;
    while (Utf8Lesen(text, pos, c)) z.push_back(c);
    int64_t summe = 0;
    for (size_t i = 0; i < z.size(); ++i) {
        const char32_t ziffer = z[z.size() - 1 - i];
        if (ziffer >= '1' && ziffer <= '9') {
            // 2^31 does not fit int32_t. For "101", places 0 and 2 give 1 + 4 = 5.
            if (i >= 31) throw std::overflow_error("Überlauf");
            summe += int64_t{1} << i;
        }
    }
    return static_cast<int32_t>(summe);
}

std::vector<uint8_t> Utf8Kodieren(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}
