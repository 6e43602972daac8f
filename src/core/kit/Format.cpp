/*
 * Formats numbers and texts by patterns in the German style (decimal comma, dot grouping) and
 * reads typed numbers back. Format first asks istTextmuster whether the pattern is a text pattern;
 * if so, the value's default text goes character by character through textFormatieren. Otherwise
 * the value becomes a Dezimal of exact digit strings (ausGleitkomma with 15 or 7 significant
 * digits, ausGanzzahl, or dezimalLesen for texts). numerisch then picks a ';' section by sign and
 * zero, and zahlFormatieren scales, rounds and places the digits. The remaining functions parse
 * fields, pad and group digits, and round half to even through halbGerade.
 */
#include "core/kit/Format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/kit/Utf8.h"

namespace {

// A non-negative decimal number as digit strings: `ganz` without leading zeros
// (empty for zero), `bruch` without trailing zeros.
struct Dezimal {
    // For 12.5, ganz is "12" and bruch "5"; for 0.05, ganz is "" and bruch "05".
    std::string ganz;
    std::string bruch;
    bool negativ = false;
    bool endlich = true;  // false for NaN and infinities
    std::string sonder;   // their text
};

// Makes zero the two empty strings that istNull tests for: "007" becomes "7" and a bruch of "500"
// becomes "5"; "0" becomes "".
void normalisieren(Dezimal& d)
{
    size_t a = 0;
    while (a < d.ganz.size() && d.ganz[a] == '0') ++a;
    d.ganz.erase(0, a);
    while (!d.bruch.empty() && d.bruch.back() == '0') d.bruch.pop_back();
}

bool istNull(const Dezimal& d)
{
    return d.ganz.empty() && d.bruch.empty();
}

// The value with `stellen` significant digits, decimal, exactly as the runtime
// sees it before formatting.
Dezimal ausGleitkomma(double v, int stellen)
{
    Dezimal d;
    // NaN and infinities stop here; numerisch returns their sonder text in place of any pattern.
    if (std::isnan(v) || std::isinf(v)) {
        d.endlich = false;
        d.sonder = std::isnan(v) ? "NaN" : (v < 0 ? "-unendlich" : "unendlich");
        return d;
    }
    // signbit also catches -0.0, but the zero branch clears the sign so that zero never shows a
    // minus.
    d.negativ = std::signbit(v);
    v = std::fabs(v);
    if (v == 0) {
        d.negativ = false;
        return d;
    }
    char buf[64];
    // Precision stellen - 1 after one leading digit gives stellen significant digits, already
    // rounded, e.g. 1234.5678 with 15 becomes "1.23456780000000e+03".
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, stellen - 1);
    *r.ptr = '\0';
    // d.ddddde±xx
    std::string ziffern;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') ziffern += *p;
    int exponent = 0;
    if (*p == 'e') exponent = std::atoi(p + 1);
    // value = 0.ziffern * 10^(exponent + 1)
    const int vorKomma = exponent + 1;
    const int n = static_cast<int>(ziffern.size());
    // Digits "123" with exponent -3 give vorKomma -2 and bruch "00123" (0.00123); "12" with
    // exponent 4 gives ganz "12000"; "12345" with exponent 1 splits into "12" and "345".
    if (vorKomma <= 0) {
        d.bruch = std::string(static_cast<size_t>(-vorKomma), '0') + ziffern;
    } else if (vorKomma >= n) {
        d.ganz = ziffern + std::string(static_cast<size_t>(vorKomma - n), '0');
    } else {
        d.ganz = ziffern.substr(0, static_cast<size_t>(vorKomma));
        d.bruch = ziffern.substr(static_cast<size_t>(vorKomma));
    }
    normalisieren(d);
    return d;
}

// The magnitude is taken in unsigned arithmetic so that INT64_MIN gets its digits too; zero leaves
// ganz empty after normalisieren.
Dezimal ausGanzzahl(int64_t v)
{
    Dezimal d;
    d.negativ = v < 0;
    uint64_t u = d.negativ ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    d.ganz = std::to_string(u);
    normalisieren(d);
    return d;
}

// Multiplies by 10^k (k may be negative) by moving the decimal point.
void verschieben(Dezimal& d, int k)
{
    // Used for % (+2), each dividing comma (-3) and the written exponent. ganz "12", bruch "5", k
    // = 2 gives 1250; k = -3 pads ganz to "012" and gives bruch "0125", i.e. 0.0125.
    if (!d.endlich || k == 0) return;
    if (k > 0) {
        std::string b = d.bruch;
        if (b.size() < static_cast<size_t>(k)) b += std::string(static_cast<size_t>(k) - b.size(), '0');
        d.ganz += b.substr(0, static_cast<size_t>(k));
        d.bruch = b.substr(static_cast<size_t>(k));
    } else {
        const size_t m = static_cast<size_t>(-k);
        std::string g = d.ganz;
        if (g.size() < m) g = std::string(m - g.size(), '0') + g;
        d.bruch = g.substr(g.size() - m) + d.bruch;
        d.ganz = g.substr(0, g.size() - m);
    }
    normalisieren(d);
}

// Rounds to `stellen` decimals, a half away from zero.
void runden(Dezimal& d, size_t stellen)
{
    // Only the first dropped digit decides, which is exact here because the digits are decimal
    // strings, not a double; the sign is kept apart, so halves go away from zero. 9.96 to 1
    // decimal: "99" carries to "100", then ganz "10", bruch "0", normalised to 10.
    if (d.bruch.size() <= stellen) return;
    const bool auf = d.bruch[stellen] >= '5';
    d.bruch.resize(stellen);
    if (auf) {
        std::string alle = d.ganz + d.bruch;
        int i = static_cast<int>(alle.size()) - 1;
        while (i >= 0 && alle[static_cast<size_t>(i)] == '9') alle[static_cast<size_t>(i--)] = '0';
        if (i < 0) alle.insert(alle.begin(), '1');
        else ++alle[static_cast<size_t>(i)];
        const size_t g = alle.size() - stellen;
        d.ganz = alle.substr(0, g);
        d.bruch = alle.substr(g);
    }
    normalisieren(d);
}

// ---------------------------------------------------------------------------
// Patterns

// Splits a pattern into its sections at ";" outside quotes and escapes.
std::vector<std::string> abschnitte(const std::string& muster)
{
    // Quotes and escapes stay in the section text for zerlegen to read; an unclosed quote runs to
    // the end. There is always at least one section, and "0;;" gives three, the last two empty.
    std::vector<std::string> teile(1);
    for (size_t i = 0; i < muster.size(); ++i) {
        const char c = muster[i];
        if (c == '"') {
            const size_t e = muster.find('"', i + 1);
            const size_t ende = e == std::string::npos ? muster.size() : e + 1;
            teile.back() += muster.substr(i, ende - i);
            i = ende - 1;
        } else if (c == '\\' && i + 1 < muster.size()) {
            teile.back() += muster.substr(i, 2);
            ++i;
        } else if (c == ';') {
            teile.emplace_back();
        } else {
            teile.back() += c;
        }
    }
    return teile;
}

// Any of @ & < > ! outside quotes and escapes, in any section, makes the whole pattern a text
// pattern; an unclosed quote ends the scan.
bool istTextmuster(const std::string& muster)
{
    for (size_t i = 0; i < muster.size(); ++i) {
        const char c = muster[i];
        if (c == '"') {
            const size_t e = muster.find('"', i + 1);
            if (e == std::string::npos) break;
            i = e;
        } else if (c == '\\') {
            ++i;
        } else if (c == '@' || c == '&' || c == '<' || c == '>' || c == '!') {
            return true;
        }
    }
    return false;
}

// Prozent carries "%" as its text so that output prints it like a literal.
enum class Art { Null, Raute, Komma, Dezimalpunkt, Prozent, Literal };
struct Token {
    Art art;
    std::string text;  // for literals
};

// The length in bytes of the UTF-8 character that starts at s[i].
size_t zeichenLaenge(const std::string& s, size_t i)
{
    size_t p = i;
    char32_t z;
    Utf8Lesen(s, p, z);
    return p - i;
}

// Only the first '.' is the decimal point; later ones print as literal dots. A quoted run becomes
// one literal without its quotes, with i left on the closing quote so the loop steps past it. A
// backslash at the very end is dropped.
std::vector<Token> zerlegen(const std::string& abschnitt)
{
    std::vector<Token> t;
    bool dezimalGesehen = false;
    for (size_t i = 0; i < abschnitt.size(); ++i) {
        const char c = abschnitt[i];
        switch (c) {
        case '0': t.push_back({Art::Null, {}}); break;
        case '#': t.push_back({Art::Raute, {}}); break;
        case ',': t.push_back({Art::Komma, {}}); break;
        case '%': t.push_back({Art::Prozent, "%"}); break;
        case '.':
            if (!dezimalGesehen) t.push_back({Art::Dezimalpunkt, {}});
            else t.push_back({Art::Literal, "."});
            dezimalGesehen = true;
            break;
        case '"': {
            const size_t e = abschnitt.find('"', i + 1);
            const size_t ende = e == std::string::npos ? abschnitt.size() : e;
            t.push_back({Art::Literal, abschnitt.substr(i + 1, ende - i - 1)});
            i = ende;
            break;
        }
        case '\\':
            if (i + 1 < abschnitt.size()) {
                const size_t l = zeichenLaenge(abschnitt, i + 1);
                t.push_back({Art::Literal, abschnitt.substr(i + 1, l)});
                i += l;
            }
            break;
        default: {
            const size_t l = zeichenLaenge(abschnitt, i);
            t.push_back({Art::Literal, abschnitt.substr(i, l)});
            i += l - 1;
        }
        }
    }
    return t;
}

bool istZiffer(const Token& t)
{
    return t.art == Art::Null || t.art == Art::Raute;
}

// Puts a dot before each group of three counted from the right: n = 7 puts dots before i = 1 and i
// = 4, so "1234567" becomes "1.234.567".
std::string gruppieren(const std::string& ziffern)
{
    std::string r;
    const size_t n = ziffern.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += '.';
        r += ziffern[i];
    }
    return r;
}

// Formats a number under one numeric section.
std::string zahlFormatieren(Dezimal d, const std::string& abschnitt, bool minusZeigen)
{
    const std::vector<Token> t = zerlegen(abschnitt);
    // dp is the index of the decimal point token, or t.size() when there is none, so the loops
    // below treat the whole pattern as integer part.
    size_t dp = t.size();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].art == Art::Dezimalpunkt) {
            dp = i;
            break;
        }

    // Integer places: the first and last digit place before the decimal point.
    size_t erste = dp, letzte = dp;
    for (size_t i = 0; i < dp; ++i)
        if (istZiffer(t[i])) {
            if (erste == dp) erste = i;
            letzte = i;
        }
    // Commas between digit places group; commas right after the last integer digit
    // place (before the point or the end) divide by 1000 each.
    bool gruppierung = false;
    int teiler = 0;
    if (erste != dp) {
        for (size_t i = erste + 1; i < letzte; ++i)
            if (t[i].art == Art::Komma) gruppierung = true;
        for (size_t i = letzte + 1; i < dp && t[i].art == Art::Komma; ++i) ++teiler;
    }
    int prozent = 0;
    for (const Token& x : t)
        if (x.art == Art::Prozent) ++prozent;

    // Places from the first '0' through the last integer place are required digits: "##0" needs 1
    // and "#0#" needs 2, so 0.5 under "##0.00" still shows "0,50".
    size_t minGanz = 0;
    if (erste != dp) {
        size_t ersteNull = dp;
        for (size_t i = erste; i <= letzte; ++i)
            if (t[i].art == Art::Null) {
                ersteNull = i;
                break;
            }
        if (ersteNull != dp)
            for (size_t i = ersteNull; i <= letzte; ++i)
                if (istZiffer(t[i])) ++minGanz;
    }
    // minBruch reaches the last '0' place after the point: "0.0#" allows two decimals and requires
    // one.
    size_t maxBruch = 0, minBruch = 0;
    for (size_t i = dp + 1; i < t.size(); ++i)
        if (istZiffer(t[i])) {
            ++maxBruch;
            if (t[i].art == Art::Null) minBruch = maxBruch;
        }

    // Each % multiplies by 100 and each dividing comma divides by 1000, before rounding, so 0.125
    // under "0.0%" becomes 12.5 and prints as "12,5%".
    verschieben(d, 2 * prozent - 3 * teiler);
    runden(d, maxBruch);
    // Drops the minus of a value that rounds to zero: -0.004 under "0.00" prints "0,00", not
    // "-0,00".
    if (istNull(d)) d.negativ = false;

    std::string ganz = d.ganz;
    if (ganz.size() < minGanz) ganz = std::string(minGanz - ganz.size(), '0') + ganz;
    std::string bruch = d.bruch;
    if (bruch.size() < minBruch) bruch += std::string(minBruch - bruch.size(), '0');

    // The negative and zero sections are called with minusZeigen false, so only their own literals
    // show a sign.
    std::string aus = (d.negativ && minusZeigen) ? "-" : "";

    // Integer part.
    if (erste == dp) {
        // No integer digit places: literals only (a value >= 1 shows its digits
        // before the decimal point all the same).
        for (size_t i = 0; i < dp; ++i)
            if (t[i].art == Art::Literal || t[i].art == Art::Prozent) aus += t[i].text;
        // Literals before the point come first and the digits after them: ".00" with 1.5 gives
        // "1,50" and with 0.5 gives ",50".
        aus += ganz;
    } else if (gruppierung) {
        for (size_t i = 0; i < erste; ++i)
            if (t[i].art == Art::Literal || t[i].art == Art::Prozent) aus += t[i].text;
        aus += gruppieren(ganz);
        for (size_t i = erste; i < dp; ++i)
            if (t[i].art == Art::Literal || t[i].art == Art::Prozent) aus += t[i].text;
    } else {
        // Digits fill the places from the right; digits left over go before the
        // first place; literals keep their positions.
        std::vector<std::string> stuecke;
        // "00-00" with 123 pads to "0123" and, filled from the right, gives "01-23"; "0-0" with
        // 123 puts the leftover "12" into the first place and gives "12-3". Unfilled '#' places
        // print nothing.
        size_t rest = ganz.size();
        for (size_t ii = dp; ii-- > 0;) {
            const Token& x = t[ii];
            if (istZiffer(x)) {
                if (ii == erste) {
                    stuecke.push_back(ganz.substr(0, rest));
                    rest = 0;
                } else if (rest > 0) {
                    stuecke.push_back(ganz.substr(rest - 1, 1));
                    --rest;
                }
            } else if (x.art == Art::Literal || x.art == Art::Prozent) {
                stuecke.push_back(x.text);
            }
        }
        for (size_t i = stuecke.size(); i-- > 0;) aus += stuecke[i];
    }

    // Decimal part.
    if (dp < t.size()) {
        aus += ',';
        size_t k = 0;
        for (size_t i = dp + 1; i < t.size(); ++i) {
            const Token& x = t[i];
            if (istZiffer(x)) {
                if (k < bruch.size()) aus += bruch[k];
                ++k;
            } else if (x.art == Art::Literal || x.art == Art::Prozent) {
                aus += x.text;
            }
        }
    }
    return aus;
}

char32_t gross(char32_t z)
{
    // Changes case of ASCII letters and of the Latin-1 range by 32, leaving 0xD7 and 0xF7 and
    // every code point above 0xFF unchanged.
    if (z >= 'a' && z <= 'z') return z - 32;
    if (z >= 0xE0 && z <= 0xFE && z != 0xF7) return z - 32;
    return z;
}
char32_t klein(char32_t z)
{
    if (z >= 'A' && z <= 'Z') return z + 32;
    if (z >= 0xC0 && z <= 0xDE && z != 0xD7) return z + 32;
    return z;
}

// A '@' place with no character left prints a space, a '&' place prints nothing. Without '!' the
// characters fill from the right and any left over go before the first place; with '!' they fill
// from the left and the rest follow the last place. "@@@@" with "ab" gives "  ab", "!@@@@" gives
// "ab  ", and "@@" with "abcd" gives "abcd".
std::string textFormatieren(const std::string& text, const std::string& abschnitt)
{
    struct T {
        int art;  // 0 literal, 1 '@', 2 '&'
        std::string text;
    };
    std::vector<T> t;
    bool links = false;
    int fall = 0;  // 1 lower, 2 upper
    for (size_t i = 0; i < abschnitt.size(); ++i) {
        const char c = abschnitt[i];
        if (c == '@') t.push_back({1, {}});
        else if (c == '&') t.push_back({2, {}});
        else if (c == '!') links = true;
        else if (c == '<') fall = 1;
        else if (c == '>') fall = 2;
        else if (c == '"') {
            const size_t e = abschnitt.find('"', i + 1);
            const size_t ende = e == std::string::npos ? abschnitt.size() : e;
            t.push_back({0, abschnitt.substr(i + 1, ende - i - 1)});
            i = ende;
        } else if (c == '\\') {
            if (i + 1 < abschnitt.size()) {
                const size_t l = zeichenLaenge(abschnitt, i + 1);
                t.push_back({0, abschnitt.substr(i + 1, l)});
                i += l;
            }
        } else {
            const size_t l = zeichenLaenge(abschnitt, i);
            t.push_back({0, abschnitt.substr(i, l)});
            i += l - 1;
        }
    }

    std::vector<std::string> z;  // the characters of the text
    {
        size_t p = 0;
        char32_t c;
        while (Utf8Lesen(text, p, c)) {
            std::string s;
            // The case change applies to each character before placing; of '<' and '>', the one
            // read last wins.
            Utf8Anhaengen(s, fall == 1 ? klein(c) : fall == 2 ? gross(c) : c);
            z.push_back(s);
        }
    }
    size_t ersterPlatz = t.size(), letzterPlatz = t.size();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].art != 0) {
            if (ersterPlatz == t.size()) ersterPlatz = i;
            letzterPlatz = i;
        }
    // A pattern without any place prints only its literals and drops the text.
    if (ersterPlatz == t.size()) {
        std::string aus;
        for (const T& x : t) aus += x.text;
        return aus;
    }

    std::string aus;
    if (links) {
        size_t k = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i].art == 0) aus += t[i].text;
            else if (k < z.size()) aus += z[k++];
            else if (t[i].art == 1) aus += ' ';
            if (i == letzterPlatz)
                while (k < z.size()) aus += z[k++];
        }
    } else {
        std::vector<std::string> stuecke;
        size_t rest = z.size();
        for (size_t i = t.size(); i-- > 0;) {
            if (t[i].art == 0) stuecke.push_back(t[i].text);
            else if (rest > 0) stuecke.push_back(z[--rest]);
            else if (t[i].art == 1) stuecke.push_back(" ");
            if (i == ersterPlatz)
                while (rest > 0) stuecke.push_back(z[--rest]);
        }
        for (size_t i = stuecke.size(); i-- > 0;) aus += stuecke[i];
    }
    return aus;
}

// Section 2 serves a zero value, section 1 a negative one printed without a minus, and section 0
// everything else, or any case whose section is empty or missing. With "0,0;(0,0);\"null\"", 0
// gives "null" and -2.5 gives "(2,5)". nullWert is the value before rounding, so a value that only
// rounds to zero uses section 0.
std::string numerisch(const Dezimal& d, bool nullWert, const std::string& muster)
{
    if (!d.endlich) return d.sonder;
    const std::vector<std::string> teile = abschnitte(muster);
    if (teile.size() >= 3 && nullWert && !teile[2].empty()) return zahlFormatieren(d, teile[2], false);
    if (teile.size() >= 2 && d.negativ && !nullWert && !teile[1].empty()) {
        Dezimal b = d;
        b.negativ = false;
        return zahlFormatieren(b, teile[1], false);
    }
    return zahlFormatieren(d, teile[0], true);
}

// The runtime's default text of a number with `stellen` significant digits.
std::string zahlText(double v, int stellen)
{
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-unendlich" : "unendlich";
    if (v == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, stellen - 1);
    *r.ptr = '\0';
    const char* e = std::strchr(buf, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    if (exponent < -5 || exponent >= stellen) {
        // Exponent form: mantissa without trailing zeros, "E", sign, two digits.
        std::string m(buf, e ? static_cast<size_t>(e - buf) : std::strlen(buf));
        if (m.find('.') != std::string::npos) {
            while (m.back() == '0') m.pop_back();
            if (m.back() == '.') m.pop_back();
        }
        for (char& c : m)
            if (c == '.') c = ',';
        char ex[16];
        std::snprintf(ex, sizeof ex, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        return m + ex;
    }
    Dezimal d = ausGleitkomma(v, stellen);
    std::string s = d.negativ ? "-" : "";
    s += d.ganz.empty() ? "0" : d.ganz;
    if (!d.bruch.empty()) s += "," + d.bruch;
    return s;
}

// The decimal of a text in German notation; false when it is no number.
bool dezimalLesen(const std::string& text, Dezimal& d, bool& exponentForm, double& wert)
{
    size_t a = 0, e = text.size();
    while (a < e && text[a] == ' ') ++a;
    while (e > a && text[e - 1] == ' ') --e;
    if (a == e) return false;
    size_t i = a;
    bool negativ = false;
    if (text[i] == '+' || text[i] == '-') {
        negativ = text[i] == '-';
        ++i;
        while (i < e && text[i] == ' ') ++i;
    }
    std::string ganz, bruch;
    bool ziffer = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ganz += c;
            ziffer = true;
        } else if (c == '.' && ziffer) {
            // thousands separator
        } else {
            break;
        }
    }
    if (i < e && text[i] == ',') {
        ++i;
        for (; i < e && text[i] >= '0' && text[i] <= '9'; ++i) {
            bruch += text[i];
            ziffer = true;
        }
    }
    if (!ziffer) return false;
    int exponent = 0;
    exponentForm = false;
    if (i < e && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNeg = false;
        if (i < e && (text[i] == '+' || text[i] == '-')) expNeg = text[i++] == '-';
        if (i == e) return false;
        for (; i < e && text[i] >= '0' && text[i] <= '9'; ++i)
            if (exponent < 10000) exponent = exponent * 10 + (text[i] - '0');
        if (expNeg) exponent = -exponent;
        exponentForm = true;
    }
    if (i != e) return false;

    // Builds a text with '.' such as "1234.5e0" for from_chars, which reads it whatever the
    // locale; wert is set only when this succeeds.
    std::string c = (negativ ? "-" : "") + (ganz.empty() ? std::string("0") : ganz) + "." +
                    (bruch.empty() ? std::string("0") : bruch) + "e" + std::to_string(exponent);
    double v = 0;
    auto r = std::from_chars(c.data(), c.data() + c.size(), v);
    if (r.ec == std::errc::result_out_of_range) return false;
    if (r.ec != std::errc()) return false;
    wert = v;
    d.ganz = ganz;
    d.bruch = bruch;
    d.negativ = negativ;
    normalisieren(d);
    // The written exponent moves the decimal point, so "1,5E2" gives ganz "150" exactly as the
    // digits stand.
    verschieben(d, exponent);
    if (istNull(d)) d.negativ = false;
    return true;
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 (floor -3, odd) gives -2. NaN
// comes back as NaN, so callers test for it themselves.
double halbGerade(double x)
{
    const double f = std::floor(x);
    const double rest = x - f;
    if (rest > 0.5) return f + 1;
    if (rest < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace

// Reads a prefix: digits until the first other character, a first '.' as decimal point only when
// regeln.dezimalen, inner blanks skipped only when regeln.blanksInnen. With decimals allowed, "
// 12.5x" gives 12 and then 12 + 5/10 = 12.5; a text with no digits gives 0. A null blanks list
// means no character is a blank.
double Val(std::string_view text, const Valregeln& regeln)
{
    const std::string_view blanks = regeln.blanks ? regeln.blanks : "";
    const auto blank = [&](char c) { return blanks.find(c) != std::string_view::npos; };
    size_t i = 0;
    while (i < text.size() && blank(text[i])) ++i;
    bool negativ = false;
    if (i < text.size() && ((regeln.plus && text[i] == '+') || (regeln.minus && text[i] == '-'))) negativ = text[i++] == '-';
    // Decimals are added one by one, each divided by its place.
    double wert = 0, teiler = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (regeln.blanksInnen && blank(c)) continue;
        if (regeln.dezimalen && c == '.' && teiler == 0) {
            teiler = 1;
        } else if (c >= '0' && c <= '9') {
            if (teiler == 0) {
                wert = wert * 10 + (c - '0');
            } else {
                teiler *= 10;
                wert += (c - '0') / teiler;
            }
        } else {
            break;
        }
    }
    return negativ ? -wert : wert;
}

int32_t GanzzahlAmAnfang(std::string_view text)
{
    const double v = Val(text, {" \t\n\v\f\r", false, true, true, false});
    // Values beyond the int32_t range are clamped to its limits; within it, the cast drops any
    // fraction toward zero.
    return v >= 2147483647.0 ? INT32_MAX : v <= -2147483648.0 ? INT32_MIN : static_cast<int32_t>(v);
}

// Every character of the field must be a digit, apart from the allowed sign and spaces, or the
// result is nullopt; a field with no digit is nullopt too. Values past INT64_MAX saturate there
// instead of overflowing, and a digit limit counts the digits read: with a limit of 9,
// "1234567890" is refused.
std::optional<int64_t> Ganzzahlfeld(std::string_view text, const Feldregeln& regeln)
{
    size_t a = 0, e = text.size();
    while (regeln.blanksRundum && a < e && text[a] == ' ') ++a;
    while (regeln.blanksRundum && e > a && text[e - 1] == ' ') --e;
    bool negativ = false;
    if (regeln.vorzeichen && a < e && (text[a] == '+' || text[a] == '-')) negativ = text[a++] == '-';
    int64_t wert = 0;
    size_t ziffern = 0;
    for (size_t i = a; i < e; ++i) {
        const char c = text[i];
        if (c == ' ' && regeln.blanksInnen) continue;
        if (c < '0' || c > '9') return std::nullopt;
        ++ziffern;
        wert = wert > (INT64_MAX - (c - '0')) / 10 ? INT64_MAX : wert * 10 + (c - '0');
    }
    if (ziffern == 0 || (regeln.hoechstensZiffern && ziffern > regeln.hoechstensZiffern)) return std::nullopt;
    return negativ ? -wert : wert;
}

std::optional<int32_t> Feldzahl(std::string_view text)
{
    constexpr std::string_view weiss = " \t\n\v\f\r";
    // Cuts at the first NUL, then trims the whitespace itself, which is why the field rules need
    // no trimming: " -42\0xy" gives -42, and values outside int32_t give nullopt.
    text = text.substr(0, text.find('\0'));
    const size_t a = text.find_first_not_of(weiss);
    if (a == std::string_view::npos) return std::nullopt;
    const size_t e = text.find_last_not_of(weiss);
    const auto v = Ganzzahlfeld(text.substr(a, e - a + 1), {.vorzeichen = true, .blanksRundum = false});
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*v);
}

bool GanzeZahlLesen(const std::string& text, int32_t& wert)
{
    // At most nine digits keep the value within ±999999999, so the cast to int32_t keeps it whole.
    const auto v = Ganzzahlfeld(text, {.vorzeichen = true, .hoechstensZiffern = 9});
    if (!v) return false;
    wert = static_cast<int32_t>(*v);
    return true;
}

bool GerundeteZahlLesen(const std::string& text, int32_t& wert, int64_t unten, int64_t oben)
{
    // The exponent test covers the whole text, so even "1e2" is refused before Dezimalfeld could
    // read it.
    if (text.find_first_of("eE") != std::string::npos) return false;  // a typed number has no exponent
    const auto v = Dezimalfeld(text);
    if (!v) return false;
    // "2,5" gives 2 and "3,5" gives 4; the rounded value must then lie in unten..oben, which an
    // infinite reading never does.
    const double d = Round(*v);  // half to even
    if (d < static_cast<double>(unten) || d > static_cast<double>(oben)) return false;
    wert = static_cast<int32_t>(d);
    return true;
}

// Accepts one ',' or '.' as the decimal point and no thousands separators: "1.234,5" stops at the
// ',' and is refused. Spaces and tabs around the text are trimmed, and an 'e' must be followed by
// at least one digit.
std::optional<double> Dezimalfeld(std::string_view text)
{
    size_t a = 0, e = text.size();
    while (a < e && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (e > a && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    size_t i = a;
    bool negativ = false;
    if (i < e && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    std::string ganz, bruch;  // the digits before and after the decimal
    bool komma = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') (komma ? bruch : ganz) += c;
        else if ((c == ',' || c == '.') && !komma) komma = true;
        else break;
    }
    if (ganz.empty() && bruch.empty()) return std::nullopt;
    int64_t exponent = 0;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegativ = false;
        if (i < e && (text[i] == '+' || text[i] == '-')) expNegativ = text[i++] == '-';
        const size_t anfang = i;
        // Held far beyond every exponent that gives a finite value other than 0.
        for (; i < e && text[i] >= '0' && text[i] <= '9'; ++i)
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), 1000000000);
        if (i == anfang) return std::nullopt;
        if (expNegativ) exponent = -exponent;
    }
    if (i != e) return std::nullopt;

    // from_chars, unlike strtod, reads "." whatever the locale.
    const std::string c = (ganz.empty() ? std::string("0") : ganz) + "." + (bruch.empty() ? std::string("0") : bruch) +
                          "e" + std::to_string(exponent);
    double wert = 0;
    const auto r = std::from_chars(c.data(), c.data() + c.size(), wert);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the range: infinite when the first significant digit stands before
        // the decimal (after the exponent), else 0.
        const size_t g = ganz.find_first_not_of('0'), b = bruch.find_first_not_of('0');
        // stelle is the decimal exponent of the first significant digit plus one: ganz "0120"
        // gives 3. "5e400" has stelle 1 and a sum of 401, giving infinity; "0,001e-400" has stelle
        // -2 and a sum of -402, giving 0.
        const int64_t stelle = g != std::string::npos   ? static_cast<int64_t>(ganz.size() - g)
                               : b != std::string::npos ? -static_cast<int64_t>(b)
                                                        : INT64_MIN / 2;  // all zeros
        wert = stelle + exponent > 0 ? HUGE_VAL : 0.0;
    } else if (r.ec != std::errc()) {
        return std::nullopt;
    }
    return negativ ? -wert : wert;
}

std::optional<int32_t> NaechsteZahl(std::string_view text, size_t& pos, size_t hoechstensZiffern)
{
    // Skips spaces from pos and reads at most hoechstensZiffern digits, leaving pos after them, so
    // "0102" with 2 digits gives 1 and then 2 on the next call. It is nullopt when pos does not
    // stand on a digit, with pos then past the spaces.
    hoechstensZiffern = std::min<size_t>(hoechstensZiffern, 9);  // within 32 bits
    while (pos < text.size() && text[pos] == ' ') ++pos;
    int32_t wert = 0;
    size_t ziffern = 0;
    for (; pos < text.size() && ziffern < hoechstensZiffern && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++ziffern)
        wert = wert * 10 + (text[pos] - '0');
    if (!ziffern) return std::nullopt;
    return wert;
}

std::string Format(double wert, const std::string& muster)
{
    if (muster.empty()) return ZahlText(wert);
    if (istTextmuster(muster)) return textFormatieren(ZahlText(wert), abschnitte(muster)[0]);
    // Fifteen significant digits match the default text; nullWert comes from the exact value, not
    // from the rounded one.
    return numerisch(ausGleitkomma(wert, 15), wert == 0, muster);
}

std::string Format(float wert, const std::string& muster)
{
    if (muster.empty()) return ZahlText(wert);
    if (istTextmuster(muster)) return textFormatieren(ZahlText(wert), abschnitte(muster)[0]);
    // Seven digits make 0.1f format as 0.1 instead of the longer double expansion of the float.
    return numerisch(ausGleitkomma(static_cast<double>(wert), 7), wert == 0, muster);
}

std::string Format(int64_t wert, const std::string& muster)
{
    // Integers keep every digit, since they never pass through a double.
    if (muster.empty()) return std::to_string(wert);
    if (istTextmuster(muster)) return textFormatieren(std::to_string(wert), abschnitte(muster)[0]);
    return numerisch(ausGanzzahl(wert), wert == 0, muster);
}

std::string Format(const std::string& text, const std::string& muster)
{
    if (muster.empty()) return text;
    if (istTextmuster(muster)) return textFormatieren(text, abschnitte(muster)[0]);
    Dezimal d;
    bool exponentForm = false;
    double wert = 0;
    // A text that is no number in German notation comes back unchanged, whatever the pattern.
    if (!dezimalLesen(text, d, exponentForm, wert)) return text;
    // Written digits count as they stand; only the exponent form goes through the
    // double, as the runtime converts such texts.
    if (exponentForm) return Format(wert, muster);
    // Written digits beyond a double's precision, as in "0,1234567890123456789", are formatted
    // exactly.
    return numerisch(d, istNull(d), muster);
}

std::string Format(const char* text, const std::string& muster)
{
    // A null pointer counts as the empty text.
    return Format(std::string(text ? text : ""), muster);
}

std::string ZahlText(double wert)
{
    return zahlText(wert, 15);
}

std::string ZahlText(float wert)
{
    return zahlText(static_cast<double>(wert), 7);
}

bool ZahlLesen(const std::string& text, double& wert)
{
    Dezimal d;
    bool exponentForm = false;
    return dezimalLesen(text, d, exponentForm, wert);
}

// Writes from the right into tmp with a dot before each group of three, and copies the result
// without a terminating NUL; 1234567 gives "1.234.567" and returns 9. The do loop writes "0" for
// zero, and UINT64_MAX needs 26 bytes in aus.
size_t TausenderSchreiben(uint64_t n, char* aus)
{
    char tmp[32];
    size_t i = sizeof tmp;
    int ziffern = 0;
    do {
        if (ziffern && ziffern % 3 == 0) tmp[--i] = '.';
        tmp[--i] = static_cast<char>('0' + n % 10);
        n /= 10;
        ++ziffern;
    } while (n);
    const size_t laenge = sizeof tmp - i;
    std::memcpy(aus, tmp + i, laenge);
    return laenge;
}

std::string Tausender(int64_t n)
{
    char t[32];
    // The magnitude as unsigned, so that the smallest value has one too.
    const uint64_t betrag = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    const size_t laenge = TausenderSchreiben(betrag, t);
    return (n < 0 ? "-" : "") + std::string(t, laenge);
}

// Width is counted by Utf8Zeichen, not in bytes; a text already at least that wide comes back
// uncut. Linksbuendig pads the same way on the right.
std::string Rechtsbuendig(const std::string& text, size_t breite)
{
    const size_t n = Utf8Zeichen(text);
    return n >= breite ? text : std::string(breite - n, ' ') + text;
}

std::string Linksbuendig(const std::string& text, size_t breite)
{
    const size_t n = Utf8Zeichen(text);
    return n >= breite ? text : text + std::string(breite - n, ' ');
}

int32_t CInt(double wert)
{
    const double r = halbGerade(wert);
    // Rounds half to even first, so 2.5 gives 2 and 32767.5 gives 32768, which throws. NaN is
    // tested apart because it fails every comparison; infinities fail the range test.
    if (std::isnan(wert) || r < -32768.0 || r > 32767.0) throw std::overflow_error("Überlauf");
    return static_cast<int32_t>(r);
}

int32_t CLng(double wert)
{
    const double r = halbGerade(wert);
    // The same as CInt, with the 32-bit range.
    if (std::isnan(wert) || r < -2147483648.0 || r > 2147483647.0) throw std::overflow_error("Überlauf");
    return static_cast<int32_t>(r);
}

double Round(double wert, int stellen)
{
    // stellen outside 0..22 throws; NaN and infinities come back as they are.
    if (stellen < 0 || stellen > 22) throw std::invalid_argument("Ungültiger Prozeduraufruf oder ungültiges Argument");
    if (std::isnan(wert) || std::isinf(wert)) return wert;
    if (stellen == 0) return halbGerade(wert);
    const double faktor = std::pow(10.0, stellen);
    const double skaliert = wert * faktor;
    // 4503599627370496 is 2^52, from which every double is whole, so a value that large or
    // overflowing at that scale has nothing to round. 0.125 at 2 places scales to 12.5, rounds to
    // even 12 and returns 0.12.
    if (std::isinf(skaliert) || std::fabs(skaliert) >= 4503599627370496.0) return wert;  // already whole at that scale
    return halbGerade(skaliert) / faktor;
}

std::string MitNullen(int64_t n, int stellen)
{
    if (stellen < 1) stellen = 1;
    // Negatives go through the pattern of zeros, which puts the minus before the padded digits: -5
    // with 3 gives "-005". Non-negatives pad directly: 42 with 4 gives "0042". A stellen below 1
    // counts as 1.
    if (n < 0) return Format(n, std::string(static_cast<size_t>(stellen), '0'));
    // The same text as the pattern of zeros, without its parser.
    std::string d = std::to_string(n);
    if (d.size() < static_cast<size_t>(stellen)) d.insert(0, static_cast<size_t>(stellen) - d.size(), '0');
    return d;
}

std::string MitNullenVorzeichenInnen(int64_t n, int stellen)
{
    if (n >= 0) return MitNullen(n, stellen);
    // The magnitude in unsigned arithmetic: -INT64_MIN has no int64_t.
    std::string d = std::to_string(uint64_t{0} - static_cast<uint64_t>(n));
    // The minus takes one of the places: -5 with 3 gives "-05", and a stellen up to 2 leaves at
    // least one digit, so -5 with 2 gives "-5".
    const size_t ziffern = stellen > 2 ? static_cast<size_t>(stellen) - 1 : 1;
    if (d.size() < ziffern) d.insert(0, ziffern - d.size(), '0');
    return "-" + d;
}

int64_t RundenGerade(double x)
{
    if (std::isnan(x)) return 0;
    const double r = halbGerade(x);
    // The double 9223372036854775807.0 is 2^63, so everything from there up clamps to INT64_MAX;
    // NaN gives 0.
    if (r >= 9223372036854775807.0) return INT64_MAX;
    if (r <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(r);
}

int64_t RundenKaufmaennisch(double x)
{
    if (std::isnan(x)) return 0;
    // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3, whereas RundenGerade
    // gives 2 and -2.
    const double r = std::round(x);
    if (r >= 9223372036854775807.0) return INT64_MAX;
    if (r <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(r);
}

std::string SuchzeitTextMs(double ms)
{
    // 12.3456 rounds to 12.35 and gives "Suchzeit: 12,35 ms".
    return "Suchzeit: " + ZahlText(Round(ms, 2)) + " ms";
}
