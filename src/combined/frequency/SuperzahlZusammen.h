// The Superzahl over the Saturday and Wednesday series: how often each Superzahl
// was drawn from the first draw of each series that had one, and when it was last
// drawn in each series and in both together.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// "Superzahl: k vor www Wochen,<date>" (" Woche, " for one week).
std::string SZZuletztzeile(int k, int32_t wochen, const std::string& datum);
// "Superzahl: k vor www Wochen,ddd Ziehungen" (" Ziehung" for one draw); `ziehungen`
// below 0 stands for none and leaves three blanks.
std::string SZZusammenzeile(int k, int32_t wochen, int32_t ziehungen);
// The ten characters from column 18 of a line of the together list: its weeks and
// the start of the word behind them, found again in the series line of that week.
std::string SZAuswahlteil(const std::string& zeile);

// The series to evaluate, each a single-series history as its own loader reads it;
// nullptr for a series not ticked.
struct SZSerien {
    const DrawHistory* samstag = nullptr;
    const DrawHistory* mittwochA = nullptr;
    bool mittwochNurAb2000 = false;  // Wednesday A from 06.12.2000 on only
    const DrawHistory* mittwochB = nullptr;
};

struct SZErgebnis {
    std::array<int32_t, 10> haeufigkeit{};  // SZHaeufigkeit
    int32_t maximum = -1, minimum = 1000000;
    std::vector<std::string> bericht;       // List1
    std::vector<std::string> samstag;       // List2
    std::vector<std::string> mittwoch;      // List3
    std::vector<std::string> zusammen;      // List4 (Saturday and Wednesday A both ticked)
};
SZErgebnis SuperzahlAuswerten(const SZSerien& serien);
