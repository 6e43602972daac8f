// Ticket files on any content: the rows read back and written again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tickets/Tipschein.h"

// Each reader is called only for its own sake and its results are dropped, so an input counts only
// if it crashes or trips a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const std::string inhalt(reinterpret_cast<const char*>(daten), laenge);
    TextZeilen(inhalt);
    const TipReihen reihen = TipscheinZeilenLesen(inhalt);
    std::array<bool, AnzahlTipReihen> fehler{};
    TipscheinInhalt("202401", reihen, fehler);
    std::array<std::string, 7> ziehung{};
    // The draw compared against comes from the first row's own fields; with seven or more fields
    // the seventh place repeats field 0 (6 % 6 is 0), and with fewer the places beyond them stay
    // empty.
    for (size_t i = 0; i < 7 && i < reihen[0].felder.size(); ++i) ziehung[i] = reihen[0].felder[i % 6];
    TippsVergleichen(ziehung, reihen);
    JahrWocheGueltig(inhalt);
    JahrWocheWocheLesbar(inhalt);
    return 0;
}
