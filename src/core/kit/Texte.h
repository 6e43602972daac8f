// Small text helpers the windows share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The part of a path after its last "/" or "\"; the whole path when it has
// neither; empty when it ends with one.
std::string DateiName(const std::string& pfad);

// Removes blanks (U+0020 only) at both ends and squeezes every run of blanks to
// one; the argument itself is changed, and a copy is returned. Tabs stay.
std::string LeerzeichenKuerzen(std::string& text);
// The text without the blanks (U+0020 only) at its ends.
std::string OhneRandblanks(const std::string& text);

// Occurrences of `such` in `text`, overlapping ones counted separately ("aa" is
// twice in "aaa"); -1 for an empty search text. Modus 0 compares exactly, any
// other modus ignores the case of letters (A-Z and the Latin-1 letters such as
// Ä/ä).
int32_t TeilstringZaehlen(const std::string& text, const std::string& such, int32_t modus);

// The number that a text of binary digits stands for: the i-th character from the
// right adds 2^(i-1) when it is a digit 1..9; any other character adds nothing
// ("12" is 3). A 1 in the 32nd place from the right or further left does not fit
// a signed 32-bit number: std::overflow_error.
int32_t BinToLong(const std::string& text);

// The UTF-8 bytes of the text (the program's texts are UTF-8 already).
std::vector<uint8_t> Utf8Kodieren(const std::string& text);
