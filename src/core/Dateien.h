// File helpers: case-insensitive lookup, whole-file reading, atomic replacement.
#pragma once

#include <string>

// The path of the file `name` in `ordner`, found ignoring case (an exact match is
// preferred); empty when there is none. `ordner` may lack the trailing "/".
std::string DateiFinden(const std::string& ordner, const std::string& name);
// The path to use for `name` in `ordner`: the existing file found ignoring case,
// otherwise `ordner` + `name` with the given spelling.
std::string DateiPfad(const std::string& ordner, const std::string& name);
bool DateiExistiert(const std::string& pfad);
// Reads a whole file; false when it cannot be opened or read.
bool DateiLesen(const std::string& pfad, std::string& inhalt);
// Replaces `pfad` with `inhalt` through a temporary file in the same folder that is
// renamed over it, so a failed write leaves the old file. Returns false on failure.
bool DateiAtomarSchreiben(const std::string& pfad, const std::string& inhalt);
// The message for a failed write where the window has no text of its own.
extern const char* const SchreibfehlerText;

// Appends `zeilen` to a file, first adding a CR LF when the file does not end with a
// line end. Creates the file when missing. Returns false on failure.
bool DateiAnhaengen(const std::string& pfad, const std::string& zeilen);
