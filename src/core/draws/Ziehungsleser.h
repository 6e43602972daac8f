// Reads the numbers of a draw file: commas and line ends separate numbers alike.
#pragma once

#include <cstdint>
#include <string>

// A draw file holds at most this many records (the counter is 16 bits wide).
constexpr int32_t MaxZiehungenProDatei = 32767;

class Ziehungsleser {
public:
    enum Ergebnis { Ok, Dateiende, Ueberlauf };

    explicit Ziehungsleser(const std::string& inhalt) : text_(inhalt) {}

    // True when only blanks and line ends are left: blank lines after the last
    // record end the file. Skips them.
    bool AmEnde();
    // Reads the next number. Blanks before it are skipped; an empty field or one
    // that is not a number reads as 0; a number outside 32 bits is Ueberlauf.
    Ergebnis Feld(int32_t& wert);
    size_t Position() const { return pos_; }

private:
    const std::string& text_;
    size_t pos_ = 0;
};
