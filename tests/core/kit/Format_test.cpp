/*
 * Pins the German-style formatting and reading of numbers. Format applies pattern strings with ','
 * as decimal sign and '.' for thousands, plus sections, literals and @ text places. ZahlText
 * writes the shortest number text. Each reader (ZahlLesen, Val, Ganzzahlfeld, Dezimalfeld,
 * NaechsteZahl, Feldzahl) has its own rules for blanks, signs, digit counts and range. The padded
 * integer writers come with buffer forms that must write exactly the same characters. The rounding
 * functions clamp or throw at their limits. Most tests are tables checked row by row, and each
 * failure names its input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/kit/Format.h"

namespace {
// One row of the pattern table: the value, the pattern, and the exact text Format must return.
struct Fall {
    double wert;
    const char* muster;
    const char* erwartet;
};
}  // namespace

TEST(Format, NumberPatternsOfTheWindows)
{
    // '#' writes a digit only when it is significant, so 0 under "#" or "#,###,###" is empty,
    // while a final '0' place forces one digit. A ',' between digit places turns on grouping with
    // '.', so 5 under "0,000" is "0.005". Digits beyond the places are never cut: 123456 under
    // "####0" keeps all six.
    const Fall faelle[] = {
        {7, "0", "7"},
        {7, "00", "07"},
        {123, "00", "123"},
        {41, "000", "041"},
        {1955, "0000", "1955"},
        {5, "0000", "0005"},
        {0, "#", ""},
        {5, "#", "5"},
        {0, "##", ""},
        {0, "#0", "0"},
        {13983816, "##,###,###", "13.983.816"},
        {13983816, "#,###,###", "13.983.816"},
        {1, "##,###,###", "1"},
        {0, "##,###,###", ""},
        {0, "#,###,###", ""},
        {0, "##,###,##0", "0"},
        {0, "#,###,##0", "0"},
        {1234, "#,##0", "1.234"},
        {999, "#,##0", "999"},
        {1000, "###,###", "1.000"},
        {1234567890123.0, "###,###,###,###", "1.234.567.890.123"},
        {12345, "####0", "12345"},
        {123456, "####0", "123456"},
        {42, "###0", "42"},
        {12, "##", "12"},
        {2471.5, "###,##0.000", "2.471,500"},
        {0.1234, "###,##0.000", "0,123"},
        {0.125, "#0.00", "0,13"},
        {12.5, "#0.00", "12,50"},
        {0.125, "0.000", "0,125"},
        {1.0 / 3, "#0.000000", "0,333333"},
        {2.0 / 3, "#0.000000", "0,666667"},
        {0.5, "0.0", "0,5"},
        {26.4113, "0.0000", "26,4113"},
        {0.59, "##0.00", "0,59"},
        {59.123456, "##0.000", "59,123"},
        {1.5, "0.00", "1,50"},
        {0.005, "#0.#0", "0,01"},
        {42.1, "#0.#0", "42,10"},
        {0.25, "0.0%", "25,0%"},
        {0.1234, "0.0 %", "12,3 %"},
        {1536.0, "#,##0.00 KB/s", "1.536,00 KB/s"},
        {-7, "00", "-07"},
        {-1234.5, "#,##0.0", "-1.234,5"},
        {5, "0,000", "0.005"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Format(f.wert, f.muster), f.erwartet) << f.wert << " " << f.muster;
}

// Rounding is half away from zero, applied after the value is taken at 15 significant digits.
TEST(Format, RoundsTheShownDecimalsHalfAwayFromZero)
{
    // On the value's 15 significant digits, so 2.675 (binary 2.67499999...) is a half.
    EXPECT_EQ(Format(2.675, "0.00"), "2,68");
    // Unlike RundenGerade, halves always move outward: 2.5 gives 3 and -2.5 gives -3.
    EXPECT_EQ(Format(0.5, "0"), "1");
    EXPECT_EQ(Format(1.5, "0"), "2");
    EXPECT_EQ(Format(2.5, "0"), "3");
    EXPECT_EQ(Format(-2.5, "0"), "-3");
    EXPECT_EQ(Format(0.4, "#"), "");
    // The carry runs through every place, giving 10,000; in the next case it even opens a new
    // thousands group.
    EXPECT_EQ(Format(9.9996, "0.000"), "10,000");
    EXPECT_EQ(Format(999999.9996, "###,##0.000"), "1.000.000,000");
    // -0.004 rounds to zero, and the sign is dropped along with it: "0,00", not "-0,00".
    EXPECT_EQ(Format(-0.004, "0.00"), "0,00");
    // A single-precision value is seen with its 7 digits: 2.675f is 2.67499995...
    EXPECT_EQ(Format(2.675f, "0.00"), "2,68");
    // In float, 27 / 45.67 is about 0.5912, which the float overload reads at 7 digits and writes
    // as 0,59.
    EXPECT_EQ(Format(27.0f / (4567.0f / 100.0f), "##0.00"), "0,59");
}

// The integer overloads never pass through double. 9007199254740993 is 2^53 + 1, which double
// cannot hold, and INT64_MIN has a magnitude int64_t cannot negate.
TEST(Format, WholeNumbersAreExact)
{
    EXPECT_EQ(Format(int64_t{9007199254740993}, "#,##0"), "9.007.199.254.740.993");
    EXPECT_EQ(Format(INT64_MIN, "0"), "-9223372036854775808");
    EXPECT_EQ(Format(int32_t{45}, "00"), "45");
    EXPECT_EQ(Format(int16_t{3}, "000"), "003");
}

TEST(Format, SectionsAndLiterals)
{
    // Sections are positive;negative;zero. The negative section gets the magnitude, so -5 becomes
    // "(5)", and a quoted text is copied literally.
    EXPECT_EQ(Format(5, "0;(0);\"null\""), "5");
    EXPECT_EQ(Format(-5, "0;(0);\"null\""), "(5)");
    EXPECT_EQ(Format(0, "0;(0);\"null\""), "null");
    // A backslash makes the next pattern character a literal, so '#' is printed instead of acting
    // as a digit place.
    EXPECT_EQ(Format(7, "\\#0"), "#7");
    EXPECT_EQ(Format(123456, "000-000"), "123-456");
    // Surplus digits go to the leftmost group: 1234567 fills "000-000" as "1234-567".
    EXPECT_EQ(Format(1234567, "000-000"), "1234-567");
    // A trailing ',' divides by 1000 before rounding: 12345678 becomes 12345.678, shown as 12346.
    EXPECT_EQ(Format(12345678, "0,"), "12346");
}

// '@' places right-align with spaces, and text longer than the places is kept whole. '!' aligns
// left, '&' places add no padding, and '>' upper-cases.
TEST(Format, TextPlaces)
{
    EXPECT_EQ(Format(7, "@@"), " 7");
    EXPECT_EQ(Format(17, "@@"), "17");
    EXPECT_EQ(Format(123, "@@"), "123");
    EXPECT_EQ(Format(5, "@@@@@"), "    5");
    EXPECT_EQ(Format("abc", "@"), "abc");
    EXPECT_EQ(Format("Tipps", "@@@@@@@@@@@@@@@@"), "           Tipps");
    EXPECT_EQ(Format("13.983.816", "@@@@@@@@@@"), "13.983.816");
    EXPECT_EQ(Format("1", "@@@@@@@@@@"), "         1");
    EXPECT_EQ(Format("äö", "@@@@"), "  äö");  // widths count characters
    EXPECT_EQ(Format("ab", "!@@@@"), "ab  ");
    EXPECT_EQ(Format("ab", "&&&&"), "ab");
    EXPECT_EQ(Format("Ab", ">@@@"), " AB");
    // A number under a text pattern first becomes its shortest text with a decimal comma, "12,5",
    // which is then padded to seven characters.
    EXPECT_EQ(Format(12.5, "@@@@@@@"), "   12,5");
    EXPECT_EQ(Format(0.59f, "@@@@@@@"), "   0,59");
}

// Text that reads as a number is formatted as that number ("7" gives "07", "2,675" rounds to
// "2,68"); any other text, including one with an inner blank, is returned unchanged.
TEST(Format, TextUnderNumberPattern)
{
    EXPECT_EQ(Format("Sa", "00"), "Sa");
    EXPECT_EQ(Format("MiB", "00"), "MiB");
    EXPECT_EQ(Format("7", "00"), "07");
    EXPECT_EQ(Format("07", "00"), "07");
    EXPECT_EQ(Format("", "00"), "");
    EXPECT_EQ(Format("201423", "000000"), "201423");
    EXPECT_EQ(Format("2014 23", "000000"), "2014 23");
    EXPECT_EQ(Format("13983816", "#,###,###"), "13.983.816");
    EXPECT_EQ(Format("13.983.816", "#,###,###"), "13.983.816");
    EXPECT_EQ(Format("2,675", "0.00"), "2,68");
    // The inner call yields "12", which the '@' pattern then right-aligns to four characters.
    EXPECT_EQ(Format(Format(12, "####0"), "@@@@"), "  12");
}

TEST(Format, IgnoresTheSystemLocale)
{
    // The current locale is saved so the test can restore it at the end and leave later tests
    // unaffected.
    const char* alt = std::setlocale(LC_ALL, nullptr);
    const std::string vorher = alt ? alt : "C";
    // The set-up generates this locale; without it the test would prove nothing.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8")) << "locale de_DE.UTF-8 missing (make deps generates it)";
    EXPECT_EQ(Format(1234.5, "#,##0.00"), "1.234,50");
    EXPECT_EQ(ZahlText(0.5), "0,5");
    double v = 0;
    EXPECT_TRUE(ZahlLesen("1,5", v));
    EXPECT_EQ(v, 1.5);
    // A decimal point is one whatever the locale's decimal sign.
    int32_t w = 0;
    // 3.5 rounds to 4 and 2.5001 to 3, with ',' and '.' each taken as the decimal sign.
    EXPECT_TRUE(GerundeteZahlLesen("3,5", w));
    EXPECT_EQ(w, 4);
    EXPECT_TRUE(GerundeteZahlLesen("2.5001", w));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(Dezimalfeld("2.5").value_or(0), 2.5);
    // Restores the saved locale; it is reached only when setting de_DE.UTF-8 succeeded.
    std::setlocale(LC_ALL, vorher.c_str());
}

// Doubles are written with up to 15 significant digits and floats with 7, so 0.1 + 0.2 prints as
// 0,3. A 16-digit value such as 1e15 switches to exponent form with a sign and two exponent
// digits, as does 1.5e-6, while 0.00001 stays plain.
TEST(ZahlText, ShortestFormWithComma)
{
    EXPECT_EQ(ZahlText(12.5), "12,5");
    EXPECT_EQ(ZahlText(0.21), "0,21");
    EXPECT_EQ(ZahlText(0.0), "0");
    EXPECT_EQ(ZahlText(12.0), "12");
    EXPECT_EQ(ZahlText(-2.47), "-2,47");
    EXPECT_EQ(ZahlText(0.1 + 0.2), "0,3");
    EXPECT_EQ(ZahlText(123456789012345.0), "123456789012345");
    EXPECT_EQ(ZahlText(1e15), "1E+15");
    EXPECT_EQ(ZahlText(0.00001), "0,00001");
    EXPECT_EQ(ZahlText(1.5e-6), "1,5E-06");
    EXPECT_EQ(ZahlText(0.27f), "0,27");
    EXPECT_EQ(ZahlText(1.0f / 3), "0,3333333");
    EXPECT_EQ(ZahlText(12345678.0f), "1,234568E+07");
    EXPECT_EQ(ZahlText(42), "42");
}

// '.' is a thousands separator and is dropped, so "1.5," reads as 15; ',' is the decimal sign, an
// exponent is allowed, and blanks around are allowed. A value beyond double's range such as
// "1e999" is rejected.
TEST(ZahlLesen, GermanNotation)
{
    struct {
        const char* text;
        bool ok;
        double wert;
    } faelle[] = {
        {"42", true, 42},     {" 42 ", true, 42},       {"-7", true, -7},   {"1,5", true, 1.5},
        {",5", true, 0.5},    {"13.983.816", true, 13983816}, {"1E3", true, 1000}, {"2,5e-1", true, 0.25},
        {"", false, 0},       {"abc", false, 0},        {"1.5,", true, 15}, {"12a", false, 0},
        {"-", false, 0},      {"1e", false, 0},         {".5", false, 0},   {"1e999", false, 0},
    };
    for (const auto& f : faelle) {
        // The -99 sentinel proves that a failed read leaves the output untouched.
        double v = -99;
        EXPECT_EQ(ZahlLesen(f.text, v), f.ok) << f.text;
        if (f.ok) EXPECT_DOUBLE_EQ(v, f.wert) << f.text;
        else EXPECT_EQ(v, -99) << f.text;
    }
}

// Val reads a number from the start of the text and stops at the first character that cannot
// continue it, giving 0 when no digits come.
TEST(Val, EachReaderKeepsItsRules)
{
    // The rules of the program's readers: a measure of the PDF export, the draw count
    // typed in the computer lotto (after its "." are removed), a grid cell with its
    // marks, a number at the start of a list line.
    const Valregeln mass{.plus = false, .minus = false, .dezimalen = true};
    // Without decimals, eingabe stops at ',' or '.', so both "1,5" and "1.5" give 1. Its blanks do
    // not include '\n', so "\n3" gives 0.
    const Valregeln eingabe{.blanks = " \t"};
    // blanksInnen lets blanks fall between the sign and the digits and among the digits, so " 1 2
    // " reads 12 and "- 4" reads -4. '+' is refused, so "+4" gives 0.
    const Valregeln zelle{.blanks = " \t\n\x1D", .blanksInnen = true, .plus = false};
    const Valregeln standard{};
    struct {
        const char* text;
        const Valregeln& regeln;
        double wert;
    } faelle[] = {
        {"10pt", mass, 10},         {"  8.5\" x 11\"", mass, 8.5}, {"1.2.3", mass, 1.2},   {"-5", mass, 0},
        {"\t5", mass, 0},           {"1 2", mass, 1},              {".5", mass, 0.5},      {"", mass, 0},
        {" -12abc", eingabe, -12},  {"\t+7", eingabe, 7},           {"1,5", eingabe, 1},    {"1.5", eingabe, 1},
        {"\n3", eingabe, 0},        {"- 3", eingabe, 0},           {"17\n", zelle, 17},    {"\n3\x1D", zelle, 3},
        {" 1 2 ", zelle, 12},       {"- 4", zelle, -4},            {"+4", zelle, 0},       {"4-2", zelle, 4},
        {"--4", zelle, 0},          {" 12 ", standard, 12},        {"\t12", standard, 0},  {"+-1", standard, 0},
    };
    for (const auto& f : faelle) EXPECT_EQ(Val(f.text, f.regeln), f.wert) << f.text;

    // GanzzahlAmAnfang skips leading tabs and newlines, takes one sign, and stops at the first
    // non-digit ("1 2" gives 1). Values beyond 32 bits are clamped to INT32_MAX or INT32_MIN.
    for (auto [text, wert] : std::vector<std::pair<const char*, int32_t>>{
             {" 1955", 1955}, {"\t\n-12ab", -12}, {"+7", 7}, {"abc", 0}, {"", 0}, {"1 2", 1},
             {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN}})
        EXPECT_EQ(GanzzahlAmAnfang(text), wert) << text;
}

TEST(Ganzzahlfeld, EachFieldKeepsItsRules)
{
    // Ganzzahlfeld accepts only a whole text that is a number, otherwise empty. By default it
    // allows spaces (but not tabs) around the digits, no sign, no inner blank and no comma, and it
    // clamps overflow at INT64_MAX. hoechstensZiffern counts digits only, so " 123 " passes a
    // limit of 4. blanksRundum = false refuses any blank around the digits. vorzeichen allows one
    // sign directly before the digits.
    const Feldregeln zahl{}, spalte{.blanksInnen = true}, vier{.hoechstensZiffern = 4},
                     ganz{.vorzeichen = true, .hoechstensZiffern = 9}, ziffern{.blanksRundum = false},
                     position{.hoechstensZiffern = 3, .blanksRundum = false};
    // -1 marks an empty result; no row expects -1 as a value.
    constexpr int64_t keine = -1;
    struct {
        const char* text;
        const Feldregeln& regeln;
        int64_t wert;
    } faelle[] = {
        {" 5", zahl, 5},    {"5 ", zahl, 5},      {"05", zahl, 5},      {"", zahl, keine},   {"  ", zahl, keine},
        {"-5", zahl, keine}, {"1 2", zahl, keine}, {"5,0", zahl, keine}, {"\t5", zahl, keine},
        {"99999999999999999999", zahl, INT64_MAX},
        {"1 2", spalte, 12}, {" 7", spalte, 7},    {"  ", spalte, keine}, {"1a", spalte, keine},
        {"1234", vier, 1234}, {" 123 ", vier, 123}, {"12345", vier, keine}, {"+12", vier, keine},
        {"-7", ganz, -7},    {"+ 7", ganz, keine}, {"+", ganz, keine},  {"123456789", ganz, 123456789},
        {"1234567890", ganz, keine},
        {"07", ziffern, 7},  {" 7", ziffern, keine}, {"7 ", ziffern, keine}, {"2026", ziffern, 2026},
        {"", ziffern, keine}, {"012", position, 12}, {"1234", position, keine}, {"1 ", position, keine},
    };
    for (const auto& f : faelle) EXPECT_EQ(Ganzzahlfeld(f.text, f.regeln).value_or(keine), f.wert) << f.text;
}

// Either ',' or '.' may be the decimal sign, but only one of them, once. Thousands dots, a bare
// sign, an exponent without digits, hex, inf, nan and newlines are all refused, while spaces and
// tabs around the number are allowed.
TEST(Dezimalfeld, EitherDecimalSignAnExponentAndNothingElse)
{
    constexpr double keine = -12345;
    // A 401-digit integer and a value with 400 zeros after the comma; they check overflow to
    // HUGE_VAL and underflow to 0.
    const std::string lang = "1" + std::string(400, '0');
    const std::string klein = "0," + std::string(400, '0') + "1";
    struct {
        std::string text;
        double wert;
    } faelle[] = {
        {"3", 3},        {" 2 ", 2},           {"\t-1,5\t", -1.5},   {"2.5", 2.5},        {"+,5", 0.5},
        {"5.", 5},       {"007", 7},           {"1e2", 100},          {"2,5E-1", 0.25},    {"-1E+3", -1000},
        {"1,1", 1.1},    {"", keine},          {" \t ", keine},       {"-", keine},        {".", keine},
        {"1,5.", keine}, {"1.5,2", keine},     {"13.983.816", keine}, {"1e", keine},       {"1e+", keine},
        {"e5", keine},   {"1 2", keine},       {"- 5", keine},        {"+-5", keine},      {"0x10", keine},
        {"inf", keine},  {"nan", keine},       {"5\n", keine},        {"\n5", keine},      {"1e2x", keine},
        // Beyond the range of double: infinite above it, 0 below, as the C library reads.
        {"1e999", HUGE_VAL}, {"-1e999", -HUGE_VAL}, {"1e-999", 0},     {lang, HUGE_VAL},    {klein, 0},
        {"0,001e310", 1e307}, {"0,001e312", HUGE_VAL}, {"100e-330", 0}, {"1e-320", 1e-320},
        {"0e99999999999999999999", 0},
    };
    // Only the first 20 characters are printed, so the two long texts stay readable on failure.
    for (const auto& f : faelle) EXPECT_EQ(Dezimalfeld(f.text).value_or(keine), f.wert) << f.text.substr(0, 20);
}

// NaechsteZahl skips spaces from pos, reads at most hoechstens digits and moves pos past them.
// Example: "  3 17" from 0 reads 3 and stops at 3, then from 3 skips one space, reads 17 and stops
// at 6. With no digit it returns empty, leaving pos after the skipped spaces; a tab or sign leaves
// pos where it was.
TEST(NaechsteZahl, ReadsTheNumberFieldsOfALineOneAfterAnother)
{
    constexpr int32_t keine = -1;
    struct {
        const char* text;
        size_t ab, hoechstens;
        int32_t wert;
        size_t danach;
    } faelle[] = {
        {"  3 17", 0, 3, 3, 3},   {"  3 17", 3, 3, 17, 6},   {"1234", 0, 3, 123, 3},  {"1234", 3, 3, 4, 4},
        {"007", 0, 2, 0, 2},      {"   ", 0, 3, keine, 3},   {"  x", 0, 3, keine, 2}, {"-5", 0, 9, keine, 0},
        {"\t5", 0, 9, keine, 0},  {"7", 5, 9, keine, 5},    {"5", 0, 0, keine, 0},
        // At most nine digits, so that the value stays within 32 bits.
        {"12345678901", 0, 20, 123456789, 9},
    };
    for (const auto& f : faelle) {
        size_t pos = f.ab;
        EXPECT_EQ(NaechsteZahl(f.text, pos, f.hoechstens).value_or(keine), f.wert) << f.text << " ab " << f.ab;
        EXPECT_EQ(pos, f.danach) << f.text << " ab " << f.ab;
    }
}

TEST(Feldzahl, ReadsAControlsTextAsTheWindowsAlwaysDid)
{
    // White space of ASCII around, one sign right before the digits, any number of
    // digits, 32 bits; a NUL ends the text. Everything else is no number.
    constexpr int64_t keine = INT64_MIN;
    struct {
        std::string text;
        int64_t wert;
    } faelle[] = {
        {"5", 5},
        {" 5 ", 5},
        {"\t5\n", 5},
        {"\v\f\r 5\r\n", 5},
        {"+5", 5},
        {"-5", -5},
        {" -0 ", 0},
        {"007", 7},
        {"00000000000000000000005", 5},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"32768", 32768},
        {"-32769", -32769},
        {"2147483648", keine},
        {"-2147483649", keine},
        {"99999999999999999999999", keine},
        {"-99999999999999999999999", keine},
        {"", keine},
        {"   ", keine},
        {"+", keine},
        {"-", keine},
        {"+ 5", keine},
        {"- 5", keine},
        {"--5", keine},
        {"+-5", keine},
        {"1 2", keine},
        {"5,0", keine},
        {"5.0", keine},
        {"1e2", keine},
        {"0x10", keine},
        {"a", keine},
        {"5a", keine},
        {"\x1C" "5", keine},
        {"\xC2\xA0" "5", keine},  // a no-break space is no blank here
        {"\xD9\xA5", keine},      // nor is an Arabic-Indic five a digit
        {std::string("1\0abc", 5), 1},
        {std::string("12\0" "34", 5), 12},
        {std::string("5 \0x", 4), 5},
        {std::string("\0" "5", 2), keine},
    };
    for (const auto& f : faelle) {
        const auto v = Feldzahl(f.text);
        EXPECT_EQ(v ? int64_t{*v} : keine, f.wert) << "[" << f.text << "]";
    }
}

// The width includes the sign: -5 in 4 places is "-005". Text that is longer is never cut, and
// INT64_MIN in 22 places gets two zeros after its sign.
TEST(MitNullenVorzeichenInnen, TheSignTakesAPlaceOfTheWidth)
{
    const struct {
        int64_t n;
        int stellen;
        const char* erwartet;
    } faelle[] = {
        {7, 4, "0007"},
        {1955, 4, "1955"},
        {12345, 4, "12345"},
        {0, 4, "0000"},
        {0, 1, "0"},
        {-5, 4, "-005"},
        {-5, 2, "-5"},
        {-5, 1, "-5"},
        {-5, 0, "-5"},
        {-999, 4, "-999"},
        {-1000, 4, "-1000"},
        {-12345, 4, "-12345"},
        {INT32_MIN, 4, "-2147483648"},
        {int64_t{INT32_MAX} + 1, 4, "2147483648"},
        {INT64_MAX, 4, "9223372036854775807"},
        {INT64_MIN, 4, "-9223372036854775808"},
        {INT64_MIN, 22, "-009223372036854775808"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(MitNullenVorzeichenInnen(f.n, f.stellen), f.erwartet) << f.n << " in " << f.stellen;
        // Without a sign it writes what the pattern of zeros writes.
        if (f.n >= 0) {
            // For non-negative values the sign rule plays no part, so MitNullen must agree. For
            // negative values it differs: MitNullen(-5, 3) is "-005", with the sign outside the
            // width.
            EXPECT_EQ(MitNullenVorzeichenInnen(f.n, f.stellen), MitNullen(f.n, f.stellen)) << f.n;
        }
    }
}

TEST(Tausender, GroupsAsThePatternDoes)
{
    // Tausender must equal the "#,##0" pattern. INT64_MIN + 1 is in the loop so that it can be
    // negated for the unsigned buffer form.
    for (int64_t n : {int64_t{0}, int64_t{7}, int64_t{999}, int64_t{1000}, int64_t{13983816}, int64_t{-1234},
                      int64_t{-999}, int64_t{1000000}, INT64_MAX, INT64_MIN + 1}) {
        EXPECT_EQ(Tausender(n), Format(n, "#,##0")) << n;
        // TausenderSchreiben takes an unsigned value, so negative values are checked only through
        // Tausender.
        if (n < 0) continue;
        // 32 bytes cover the longest grouped value, UINT64_MAX with 20 digits and 6 dots.
        char t[32];
        EXPECT_EQ(std::string(t, TausenderSchreiben(static_cast<uint64_t>(n), t)), Tausender(n)) << n;
    }
    EXPECT_EQ(Tausender(INT64_MIN), "-9.223.372.036.854.775.808");
    char t[32];
    EXPECT_EQ(std::string(t, TausenderSchreiben(UINT64_MAX, t)), "18.446.744.073.709.551.615");
}

// Padding counts characters, not bytes: "Häufig:" is seven characters, so it gets one space even
// though 'ä' takes two bytes.
TEST(Ausrichtung, PadsByCharactersAndNeverCuts)
{
    EXPECT_EQ(Rechtsbuendig("7", 3), "  7");
    EXPECT_EQ(Rechtsbuendig("1234", 3), "1234");
    EXPECT_EQ(Linksbuendig("Zahl:", 8), "Zahl:   ");
    EXPECT_EQ(Linksbuendig("Häufig:", 8), "Häufig: ");
    EXPECT_EQ(Linksbuendig("", 0), "");
}

TEST(Ausrichtung, WholeNumbersAsTheTextPatternWritesThem)
{
    struct {
        int64_t n;
        size_t breite;
        const char* rechts;
        const char* links;
    } faelle[] = {
        {7, 3, "  7", "7  "},         {49, 2, "49", "49"},   {1234, 3, "1234", "1234"},
        {-5, 3, " -5", "-5 "},        {-12, 2, "-12", "-12"}, {0, 1, "0", "0"},
        {INT64_MIN, 21, " -9223372036854775808", "-9223372036854775808 "},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Rechtsbuendig(f.n, f.breite), f.rechts) << f.n;
        EXPECT_EQ(Linksbuendig(f.n, f.breite), f.links) << f.n;
        // The integer overloads must agree with an '@' pattern of the same width, and with a
        // '!'-prefixed one for left alignment.
        EXPECT_EQ(Rechtsbuendig(f.n, f.breite), Format(f.n, std::string(f.breite, '@'))) << f.n;
        EXPECT_EQ(Linksbuendig(f.n, f.breite), Format(f.n, "!" + std::string(f.breite, '@'))) << f.n;
    }
    // Every whole type keeps its own digits; a text is still aligned as a text.
    EXPECT_EQ(Rechtsbuendig(UINT64_MAX, 21), " 18446744073709551615");
    EXPECT_EQ(Rechtsbuendig(int32_t{-7}, 3), " -7");
    EXPECT_EQ(Rechtsbuendig(size_t{42}, 4), "  42");
    EXPECT_EQ(Rechtsbuendig("12", 4), "  12");
    EXPECT_EQ(Linksbuendig(std::string("Zahl"), 6), "Zahl  ");
}

// Each buffer form writes at the given address and returns its length. Filling the buffer with 'x'
// shows that nothing is written before the text or past it, not even a terminator.
TEST(Ausrichtung, BufferFormsWriteTheSameTextsAndNoMore)
{
    struct {
        int64_t n;
        int breite;
        const char* rechts;   // Rechtsbuendig(n, breite)
        const char* nullen;   // MitNullen(n, breite)
    } faelle[] = {
        {7, 3, "  7", "007"},
        {49, 2, "49", "49"},
        {5, 2, " 5", "05"},
        {135, 3, "135", "135"},
        {1000, 3, "1000", "1000"},
        {0, 0, "0", "0"},
        {0, 1, "0", "0"},
        {-5, 3, " -5", "-005"},
        {-12, 2, "-12", "-12"},
        {-5, 0, "-5", "-5"},
        {0, 9, "        0", "000000000"},
        {999999999, 9, "999999999", "999999999"},
        {1000000000, 9, "1000000000", "1000000000"},
        {-7, 9, "       -7", "-000000007"},
        {12, 25, "                       12", "0000000000000000000000012"},
        {INT64_MAX, 2, "9223372036854775807", "9223372036854775807"},
        {INT64_MIN, 21, " -9223372036854775808", "-009223372036854775808"},
        {INT64_MIN, 4, "-9223372036854775808", "-9223372036854775808"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.n) + " in " + std::to_string(f.breite));
        EXPECT_EQ(Rechtsbuendig(f.n, static_cast<size_t>(f.breite)), f.rechts);
        EXPECT_EQ(MitNullen(f.n, f.breite), f.nullen);
        // Written behind other text in a buffer: exactly these characters, nothing past them.
        char puffer[64];
        std::fill(std::begin(puffer), std::end(puffer), 'x');
        size_t laenge = RechtsbuendigSchreiben(f.n, static_cast<size_t>(f.breite), puffer + 1);
        EXPECT_EQ(std::string(puffer + 1, laenge), f.rechts);
        EXPECT_EQ(puffer[0], 'x');
        EXPECT_EQ(puffer[laenge + 1], 'x');
        std::fill(std::begin(puffer), std::end(puffer), 'x');
        laenge = MitNullenSchreiben(f.n, f.breite, puffer + 1);
        EXPECT_EQ(std::string(puffer + 1, laenge), f.nullen);
        EXPECT_EQ(puffer[0], 'x');
        EXPECT_EQ(puffer[laenge + 1], 'x');
    }
}

// Both rounding forms clamp at the int64_t limits and map NaN to 0; they differ only on exact
// halves.
TEST(Runden, HalfToEvenAndHalfAwayFromZero)
{
    struct {
        double x;
        int64_t gerade, kaufmaennisch;
    } faelle[] = {
        {0.5, 0, 1},   {1.5, 2, 2},     {2.5, 2, 3},   {-0.5, 0, -1},  {-2.5, -2, -3},   {2.4999, 2, 2},
        {2.5001, 3, 3}, {-2.5001, -3, -3}, {0, 0, 0}, {1e300, INT64_MAX, INT64_MAX}, {-1e300, INT64_MIN, INT64_MIN},
        {std::nan(""), 0, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(RundenGerade(f.x), f.gerade) << f.x;
        EXPECT_EQ(RundenKaufmaennisch(f.x), f.kaufmaennisch) << f.x;
    }
}

// CInt works in the 16-bit range and CLng in the 32-bit range, rounding halves to even before the
// check. So 32767.5 becomes 32768 and throws, while -32768.5 becomes -32768 and fits. NaN throws
// as well.
TEST(Runden, CIntCLngAndRoundGoHalfToEven)
{
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(-3.5), -4);
    EXPECT_EQ(CInt(2.5000001), 3);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.5), -32768);
    EXPECT_THROW(CInt(32767.5), std::overflow_error);
    EXPECT_THROW(CInt(-32769), std::overflow_error);
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    EXPECT_EQ(CLng(-2147483648.0), INT32_MIN);
    EXPECT_THROW(CLng(2147483647.5), std::overflow_error);
    EXPECT_THROW(CLng(std::nan("")), std::overflow_error);

    // Round(x, n) also rounds halves to even at n decimals (0.125 gives 0.12, 0.375 gives 0.38).
    // It returns a huge value unchanged and refuses a negative count of decimals.
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-0.5), 0);
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Round(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(Round(2.471, 2), 2.47);
    EXPECT_DOUBLE_EQ(Round(12.0, 2), 12);
    EXPECT_DOUBLE_EQ(Round(1e300, 2), 1e300);
    EXPECT_THROW(Round(1.0, -1), std::invalid_argument);
    // The typical use: milliseconds to seconds with two decimals, shortest text.
    EXPECT_EQ(ZahlText(Round(2471 / 1000.0, 2)), "2,47");
    EXPECT_EQ(ZahlText(Round(12000 / 1000.0, 2)), "12");
}
