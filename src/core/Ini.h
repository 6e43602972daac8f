// The program's INI files (settings of the slip printing and the combination
// files): sections "[name]" followed by lines "key=value".
//
// As the old profile functions: section and key names ignore case and blanks
// around them, the first matching section and key count, values are read without
// the blanks around them and without one pair of enclosing quotes, and at most 254
// characters of a value are read. A write changes only the one line it needs (or
// adds the key at the end of its section, or the section at the end of the file)
// and keeps every other byte of the file; new lines end in CR LF. The file is
// found ignoring case and replaced atomically; a missing file is created.
// Files are Windows-1252 as the old program wrote them; a file that already holds
// UTF-8 (with a byte-order mark or valid UTF-8 text) is read and written as UTF-8.
#pragma once

#include <cstdint>
#include <string>

// The value, or the empty text when the file, the section or the key is missing.
std::string IniLesen(const std::string& pfad, const std::string& sektion, const std::string& schluessel);
// Writes the value; 1 on success, 0 when the file could not be written or when a
// name or the value would break the file's lines (a line break anywhere, "]" in the
// section, "=" in the key, an empty key).
int32_t IniSchreiben(const std::string& pfad, const std::string& sektion, const std::string& schluessel,
                     const std::string& wert);
