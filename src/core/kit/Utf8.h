// Small UTF-8 helpers: the program keeps its texts in UTF-8, while widths, lengths
// and comparisons follow the 16-bit characters of the old runtime.
#pragma once

#include <cstddef>
#include <string>

// Decodes the character at `pos` and moves `pos` past it. A malformed sequence
// yields U+FFFD and advances by one byte. Returns false at the end of the text.
bool Utf8Lesen(const std::string& s, size_t& pos, char32_t& zeichen);
void Utf8Anhaengen(std::string& s, char32_t zeichen);
// The number of characters (code points) of the text.
size_t Utf8Zeichen(const std::string& s);
// The first `n` characters of the text (the whole text when it is shorter).
std::string Utf8Anfang(const std::string& s, size_t n);
// True when the text is well-formed UTF-8.
bool Utf8Gueltig(const std::string& s);
