// Typed numbers: the number readers and the position boxes on any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/kit/Format.h"
#include "core/tips/Positionsrechner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const std::string text(reinterpret_cast<const char*>(daten), laenge);
    double d = 0;
    ZahlLesen(text, d);
    int32_t i = 0;
    GanzeZahlLesen(text, i);
    GerundeteZahlLesen(text, i, INT32_MIN, INT32_MAX);
    GanzzahlAmAnfang(text);
    Val(text, {.blanks = " \t\n", .blanksInnen = true, .dezimalen = true});
    Ganzzahlfeld(text, {.vorzeichen = true, .blanksInnen = true});
    Feldzahl(text);
    Dezimalfeld(text);
    for (size_t pos = 0; pos < text.size();)
        if (!NaechsteZahl(text, pos, 3)) ++pos;  // past a character that begins no number
    PositionAusEingabe(text);
    PositionSchritt(text, 1);
    PositionSchritt(text, -1000);
    Format(text, "00");
    Format(text, "#,##0");
    return 0;
}
