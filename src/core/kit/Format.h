// Number and text formats of the old runtime, always with German separators
// (decimal ",", grouping "."), whatever the system locale says.
//
// Numeric patterns: "0" a digit that is always written, "#" a digit written only
// when needed, "." the decimal separator, "," between digit places groups the
// digits in threes (directly before the decimal point or at the end it divides by
// 1000 instead), "%" multiplies by 100 and stands as itself; other characters,
// "\x" and "..." are literal text. Up to three sections "positive;negative;zero".
// The displayed decimals are rounded half away from zero on the value's 15
// significant digits (7 for single precision), as the old runtime did:
// Format(2.675, "0.00") is "2,68", Format(0.5, "0") is "1".
//
// Text patterns: "@" a character place (blank when the text is used up), "&" a
// character place (nothing when used up); the text is right-aligned, "!" aligns it
// left; a longer text is written whole. "<" and ">" turn it to lower or upper case.
// Widths count characters, not bytes.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string Format(double wert, const std::string& muster);
std::string Format(float wert, const std::string& muster);
std::string Format(int64_t wert, const std::string& muster);
template <std::integral T>
std::string Format(T wert, const std::string& muster)
{
    return Format(static_cast<int64_t>(wert), muster);
}
// n with at least `stellen` digits, leading zeros: the pattern "00" or "0000"
// (a negative number as the pattern writes it, "-05"), fast for the list lines.
std::string MitNullen(int64_t n, int stellen);
// n with leading zeros, a negative number's sign counted in the width: "-005" in four
// places, "-5" in two, "0007" for 7. The draw-file window and the year lists have
// always shown a damaged record's negative year or week so; MitNullen writes "-0005".
std::string MitNullenVorzeichenInnen(int64_t n, int stellen);

// A text under a numeric pattern is formatted as the number it stands for (German
// notation, see ZahlLesen) and returned unchanged when it is no number: Format("Sa",
// "00") is "Sa", Format("7", "00") is "07".
std::string Format(const std::string& text, const std::string& muster);
std::string Format(const char* text, const std::string& muster);

// A number as text in the runtime's default way: shortest form, up to 15
// significant digits (7 for single precision), decimal comma, no grouping,
// exponent form for very large or small values ("1E+15", "1,5E-06").
std::string ZahlText(double wert);
std::string ZahlText(float wert);
template <std::integral T>
std::string ZahlText(T wert)
{
    return std::to_string(wert);
}

// Reads a number in German notation: blanks around it, an optional sign, digits
// with "." as thousands separators, "," and decimals, an optional exponent
// ("E+3"). False when the text is no number; `wert` is then left alone.
bool ZahlLesen(const std::string& text, double& wert);

// ---- Numbers read from texts
//
// Two ways of reading, one function each; the rules say what a reader takes:
// ZahlLesen above for German notation, Val for the number a text begins with,
// Ganzzahlfeld for a field that is a whole number.
//
// Val: the number at the start of a text, as the old runtime's Val reads it. Blanks
// before it are passed over, then a sign, digits and decimals are read up to the
// first character that cannot continue the number; a text that starts with none
// gives 0. Never fails.
struct Valregeln {
    const char* blanks = " ";        // characters passed over before the number
    bool blanksInnen = false;        // ... and between its characters too
    bool plus = true, minus = true;  // the signs taken before the digits
    bool dezimalen = false;          // a "." and the decimals after it
};
double Val(std::string_view text, const Valregeln& regeln = {});
// The whole number at the start of a text as the C library reads it (any white
// space before it, "+" or "-", digits), held at the limits of 32 bits: " 12ab" is 12.
int32_t GanzzahlAmAnfang(std::string_view text);

// Ganzzahlfeld: a field that holds a whole number and nothing else, decimal digits
// with blanks around them; no value for an empty field, a field of blanks or any
// other character.
struct Feldregeln {
    bool vorzeichen = false;       // a "+" or "-" before the digits
    bool blanksInnen = false;      // blanks between the digits too (a column of a list line)
    size_t hoechstensZiffern = 0;  // more digits are no number; 0: any number of them
    bool blanksRundum = true;      // blanks around the digits; false: digits only (a fixed column)
};
// The value is held at INT64_MAX when the digits go beyond it.
std::optional<int64_t> Ganzzahlfeld(std::string_view text, const Feldregeln& regeln = {});

// A control's text read as a whole number, the rule of the windows' boxes, labels,
// combo entries and list cells: white space (blanks, tabs, line ends) around it, one
// "+" or "-" directly before the digits, any number of digits ("007" is 7), a value
// within 32 bits; no value for an empty text, letters, "5,0", "+ 5", "1 2" or a value
// beyond 32 bits. A NUL character ends the text, as in a C string. Only ASCII white
// space is passed over: a window that also drops other blanks trims its text before.
std::optional<int32_t> Feldzahl(std::string_view text);

// A whole number written in plain decimal digits, blanks around it allowed (a
// field loaded from a file holds " 5"), a sign and up to nine digits; false for an
// empty text, letters, "5,0".
bool GanzeZahlLesen(const std::string& text, int32_t& wert);
// A typed number rounded to a whole one (the reference box of the recency window):
// a Dezimalfeld without exponent, rounded half to even; false when it is no number
// in unten..oben. Unlike GanzeZahlLesen above, it takes decimals and rounds them.
bool GerundeteZahlLesen(const std::string& text, int32_t& wert, int64_t unten = -32768, int64_t oben = 32767);

// A field that holds a number and nothing else, its decimal written either way:
// blanks and tabs around it, a sign, digits with at most one "," or "." among them
// (no grouping), an exponent ("1e2", "2,5E-1"). No value for an empty field or
// anything else. A value beyond the range of double is infinite, one too small for it
// 0, as the C library reads them; the system locale plays no part.
std::optional<double> Dezimalfeld(std::string_view text);

// The next whole number of a text that holds numbers one after another (the number
// fields of a result line): blanks from `pos` on are passed over, then up to
// `hoechstensZiffern` digits (at most 9) are read; a digit after them begins the
// next number. `pos` moves behind what was read. No value when no digit follows the
// blanks.
std::optional<int32_t> NaechsteZahl(std::string_view text, size_t& pos, size_t hoechstensZiffern = 9);

// n with "." between groups of three digits, as the pattern "#,##0" writes it:
// "13.983.816", "0", "-1.234".
std::string Tausender(int64_t n);
// The same digits written to `aus` (room for 26 characters), for writers of long
// lists; returns their number.
size_t TausenderSchreiben(uint64_t n, char* aus);

// The text padded with blanks on the left (right-aligned) or on the right
// (left-aligned) to `breite` characters; a longer text stays whole.
std::string Rechtsbuendig(const std::string& text, size_t breite);
std::string Linksbuendig(const std::string& text, size_t breite);
// A whole number's digits so aligned, as the pattern "@@@" (or "!@@@") writes it:
// Rechtsbuendig(7, 3) is "  7", Rechtsbuendig(-12, 2) is "-12".
template <std::integral T>
std::string Rechtsbuendig(T n, size_t breite)
{
    return Rechtsbuendig(std::to_string(n), breite);
}
template <std::integral T>
std::string Linksbuendig(T n, size_t breite)
{
    return Linksbuendig(std::to_string(n), breite);
}

// The same texts written to `aus`, for writers of long lists that build a line in a
// buffer: Rechtsbuendig(n, breite) and MitNullen(n, stellen), each returning the
// number of characters written. `aus` has room for the width, a sign before it and
// at least 20 characters (INT64_MIN with its sign). Inline, and a value that fits its
// width (a count, a drawn number) is written place by place straight into `aus`, with
// no call per field: a line of a 600,000-line list holds ten of them.
namespace formatdetail {
inline constexpr uint32_t Zehnerpotenzen[10] = {1,      10,      100,      1000,      10000,
                                                100000, 1000000, 10000000, 100000000, 1000000000};
// The digits of v written backwards before `ende`; returns the first of them.
inline char* ZiffernVor(uint64_t v, char* ende)
{
    do {
        *--ende = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    return ende;
}
inline uint64_t Betrag(int64_t n)
{
    // In unsigned arithmetic, so that INT64_MIN has one too.
    return n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
}
}  // namespace formatdetail

inline size_t RechtsbuendigSchreiben(int64_t n, size_t breite, char* aus)
{
    if (n >= 0 && breite >= 1 && breite <= 9 && static_cast<uint64_t>(n) < formatdetail::Zehnerpotenzen[breite]) {
        auto v = static_cast<uint32_t>(n);
        size_t i = breite;
        do {
            aus[--i] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v);
        while (i) aus[--i] = ' ';
        return breite;
    }
    char t[20];
    char* a = formatdetail::ZiffernVor(formatdetail::Betrag(n), t + sizeof t);
    if (n < 0) *--a = '-';
    char* p = aus;
    for (auto i = t + sizeof t - a; static_cast<size_t>(i) < breite; ++i) *p++ = ' ';
    while (a < t + sizeof t) *p++ = *a++;
    return static_cast<size_t>(p - aus);
}
inline size_t MitNullenSchreiben(int64_t n, int stellen, char* aus)
{
    char* p = aus;
    if (n < 0) *p++ = '-';
    const uint64_t b = formatdetail::Betrag(n);
    if (stellen >= 1 && stellen <= 9 && b < formatdetail::Zehnerpotenzen[stellen]) {
        auto v = static_cast<uint32_t>(b);
        for (int i = stellen; i-- > 0;) {
            p[i] = static_cast<char>('0' + v % 10);
            v /= 10;
        }
        return static_cast<size_t>(p - aus) + static_cast<size_t>(stellen);
    }
    char t[20];
    char* a = formatdetail::ZiffernVor(b, t + sizeof t);
    for (auto i = t + sizeof t - a; i < stellen; ++i) *p++ = '0';
    while (a < t + sizeof t) *p++ = *a++;
    return static_cast<size_t>(p - aus);
}

// "Suchzeit: " & the milliseconds rounded to two decimals (a half to even) & " ms"
// ("Suchzeit: 0,37 ms"), as the search windows show their time.
std::string SuchzeitTextMs(double ms);

// Rounding, all in this family. Conversions to whole numbers: to the nearest
// integer, a half to the even neighbour. CInt keeps the 16-bit range of the old
// Integer (-32768..32767), CLng the 32-bit range; outside it (and for NaN) they
// throw std::overflow_error.
int32_t CInt(double wert);
int32_t CLng(double wert);
// x to the nearest whole number, a half to the even neighbour (RundenGerade(2.5) is
// 2), held at the limits of 64 bits; NaN gives 0. For counts and positions where
// the old 16/32-bit range does not matter (else CInt/CLng).
int64_t RundenGerade(double x);
// x to the nearest whole number, a half away from zero (RundenKaufmaennisch(2.5) is
// 3, of -2.5 it is -3), held at the limits of 64 bits; NaN gives 0. For the measures,
// bar heights and shown shares that are rounded so.
int64_t RundenKaufmaennisch(double x);
// Rounds to `stellen` decimals (0..22), a half to the even neighbour:
// Round(2.5) is 2, Round(0.125, 2) is 0.12. The decimal scaling is done on the
// binary value, as the runtime did. Throws std::invalid_argument for other `stellen`.
double Round(double wert, int stellen = 0);
