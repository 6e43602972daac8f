// The orders in which the program sorts texts, all in one place:
// - TextVergleichZeichencode: by character codes (the old quicksorts);
// - ListBoxOrdnung: the order in which a sorted list box keeps its lines, for engine
//   code that prepares or merges such lines itself (widgets/ListBox sorts by it);
// - TextVergleichAlphabetisch: without case, as the user's locale sorts (the list view);
// - KleinerOhneGross: byte by byte, ASCII letters without case (the recency lists).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts compare by their 16-bit character codes, character by character, a text
// before every longer text that starts with it: upper case before lower case,
// "10" before "9". The texts are UTF-8; the order is that of their UTF-16 units
// (for ASCII simply the byte order). Result < 0, 0 or > 0. The list view sorts
// differently, without case: TextVergleichAlphabetisch.
int TextVergleichZeichencode(const std::string& a, const std::string& b);

// Case-insensitive text order as the user's locale sorts: punctuation before digits
// before letters, letters without regard to case, accented letters right after their
// base letter, hyphen and apostrophe only as a last tie-break.
// Result -1 (a before b), 0 (equal) or 1 (a after b).
int32_t TextVergleichAlphabetisch(std::string_view a, std::string_view b);
// The sort key of a text for that order: two texts compare as their keys do byte by byte.
std::string SortSchluessel(std::string_view text);

// True when a comes before b byte by byte, the ASCII letters compared as their small
// letters (a stable sort by it keeps equal lines in their order).
bool KleinerOhneGross(const std::string& a, const std::string& b);


// Character by character (UTF-8 texts), letters ignoring case: A-Z and the
// Latin-1 capitals À-Þ (except ×) count as their small letters. Among the ASCII
// characters blanks, punctuation and symbols come first, then the digits, then the
// letters ("Mi|" before "MiB|", ":" before "0"); each group in code-point order,
// and every other character after them by code point. A text comes before any
// longer text that begins with it. Returns <0, 0 or >0.
int ListBoxOrdnung(const std::string& a, const std::string& b);

// The folding that the order uses, for one code point.
inline char32_t ListBoxKlein(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

// The rank of a character in that order (after folding).
inline char32_t ListBoxRang(char32_t c)
{
    c = ListBoxKlein(c);
    if (c >= U'0' && c <= U'9') return 0x80 + c;
    if (c >= U'a' && c <= U'z') return 0x100 + c;
    return c < 0x80 ? c : 0x200 + c;
}

// The order over any kind of text, for the engine's UTF-8 strings and the list
// box's own UTF-16 lines alike. `naechstes(s, i)` reads the code point at unit i
// of s and moves i behind it; `alleine(u)` says that unit u is a whole code point
// by itself, so that two equal such units are passed over without decoding.
template <class Text, class Alleine, class Naechstes>
int ListBoxOrdnungUeber(const Text& a, const Text& b, Alleine alleine, Naechstes naechstes)
{
    decltype(a.size()) i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j] && alleine(a[i])) {
            ++i;
            ++j;
            continue;
        }
        const char32_t ca = ListBoxRang(naechstes(a, i));
        const char32_t cb = ListBoxRang(naechstes(b, j));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}
