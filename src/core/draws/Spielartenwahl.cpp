/*
 * Turns the three box values into a series mask, splits the loader's report into three label texts
 * and finds where a series block starts; SerienLaden loads and splits in one call.
 */
#include "core/draws/Spielartenwahl.h"

#include "core/draws/Ziehungen.h"
#include "core/kit/Programm.h"

uint8_t Spielartenmaske(const std::array<int, 3>& kastenwerte)
{
    uint8_t m = 0;
    // Box k maps through Serienfolge, so boxes 0 and 2 ticked give 1 | 4 = 5; a greyed box (2)
    // does not count.
    for (size_t k = 0; k < 3; ++k)
        if (kastenwerte[k] == Kastenwert_Gehakt) m = static_cast<uint8_t>(m | SerienbitVon(Serienfolge[k]));
    return m;
}

Ladebericht LadeberichtTeilen(const std::string& text)
{
    Ladebericht b;
    b.text = text;
    // Parts the text does not reach stay "-"; "" gives part 0 "" and the other two "-"; text after
    // a third ":" is dropped.
    b.teile = {"-", "-", "-"};
    size_t a = 0;
    for (size_t k = 0; k < 3; ++k) {
        const size_t e = text.find(':', a);
        b.teile[k] = text.substr(a, e == std::string::npos ? std::string::npos : e - a);
        if (e == std::string::npos) break;
        a = e + 1;
    }
    return b;
}

Ladebericht SerienLaden(uint8_t maske, DrawHistory& h)
{
    return LadeberichtTeilen(ZiehungenLesenAlle(ProgrammOrdner(), maske, h));
}

std::string AuszuwertendeZiehungen(int32_t n)
{
    return "Anzahl der auszuwertenden Ziehugen: " + std::to_string(n);
}

int32_t Blockanfang(const DrawHistory& h, int s)
{
    // Sums the sizes of the blocks before s; with Blockgroesse {100, 50, 0}, s = 2 gives 151.
    int32_t a = 1;
    for (int k = 0; k < s && k < 3; ++k) a += h.Blockgroesse[static_cast<size_t>(k)];
    return a;
}
