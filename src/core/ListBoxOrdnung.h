// The order in which a sorted list box keeps its lines, for engine code that
// prepares or merges such lines itself.
#pragma once

#include <string>

// Character by character (UTF-8 texts, compared by code point), letters ignoring
// case: A-Z and the Latin-1 capitals À-Þ (except ×) count as their small letters;
// a text comes before any longer text that begins with it. Returns <0, 0 or >0.
int ListBoxOrdnung(const std::string& a, const std::string& b);

// The folding that the order uses, for one code point.
inline char32_t ListBoxKlein(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}
