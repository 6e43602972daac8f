// Windows-1252, the code page of the files the program writes as ANSI text.
#pragma once

#include <string>

// UTF-8 to Windows-1252. A character the code page cannot hold, and a malformed
// UTF-8 sequence, becomes "?".
std::string NachCp1252(const std::string& utf8);
// Windows-1252 to UTF-8. Every byte maps to one character (the five bytes the
// code page leaves undefined map to U+0081, U+008D, U+008F, U+0090, U+009D as on
// Windows), so the round trip keeps every byte.
std::string AusCp1252(const std::string& cp1252);
// True when the character can be written in Windows-1252.
bool InCp1252(char32_t zeichen);
