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

// The settings file in the program folder: the slip printing keeps its section
// there, the combination files theirs.
extern const char* const DruckSettingsDatei;

// The value, or the empty text when the file, the section or the key is missing.
std::string IniLesen(const std::string& pfad, const std::string& sektion, const std::string& schluessel);
// Writes the value; 1 on success, 0 when the file could not be written or when a
// name or the value would break the file's lines (a line break anywhere, "]" in the
// section, "=" in the key, an empty key).
int32_t IniSchreiben(const std::string& pfad, const std::string& sektion, const std::string& schluessel,
                     const std::string& wert);

// Truth values as the settings files hold them. Written as "True" and "False";
// read in either language ("True"/"Wahr", "False"/"Falsch", any case) or as a whole
// number (0 false, anything else true), as the old runtime converted them. False when
// the text is none of these; `wert` is then left alone.
const char* IniWahrheitswert(bool wert);
bool IniWahrheitswertLesen(const std::string& text, bool& wert);
