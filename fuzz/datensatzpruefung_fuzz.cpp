// The record check of the structure check window on any file content.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "drawfiles/Strukturpruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const std::string inhalt(reinterpret_cast<const char*>(daten), laenge);
    const Pruefergebnis r = DateiPruefen(inhalt);
    // Every error line names an error the window can explain.
    for (const std::string& z : r.fehlerzeilen) {
        const int nr = std::atoi(z.c_str() + 6);
        if (nr < 1 || static_cast<size_t>(nr) >= Fehlerbeschreibungen().size()) std::abort();
    }
    return 0;
}
