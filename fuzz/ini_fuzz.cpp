// The settings reader and writer on any existing file: reading never fails, and a
// plain value written is read back as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHelfer.h"
#include "core/kit/Ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const std::string inhalt(reinterpret_cast<const char*>(daten), laenge);
    const std::string pfad = FuzzDatei("fuzz.ini", inhalt);
    // The first bytes name what is read and written; the rest is the file.
    const std::string sektion = laenge > 0 ? std::string(1, static_cast<char>('A' + daten[0] % 26)) : "A";
    const std::string schluessel = laenge > 1 ? std::string(1, static_cast<char>('a' + daten[1] % 26)) : "k";
    IniLesen(pfad, sektion, schluessel);
    IniLesen(pfad, inhalt.substr(0, 8), inhalt.substr(0, 4));
    const std::string wert = "W" + std::to_string(laenge);
    if (IniSchreiben(pfad, sektion, schluessel, wert) == 1 && IniLesen(pfad, sektion, schluessel) != wert) std::abort();
    IniSchreiben(pfad, inhalt.substr(0, 8), "k", inhalt.substr(0, 16));
    return 0;
}
