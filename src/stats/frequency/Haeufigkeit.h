// Frequency statistics of the loaded series: counts per number over a range of
// draws, their extremes and the chart geometry, counts per game week, and the
// counts of one number per game year and per game week.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/LOTTO1.h"
#include "core/Zahlenhaeufigkeit.h"


// Colours as &H00BBGGRR, as the result labels carry them.
constexpr uint32_t FarbeRot = 0x000000FF;
constexpr uint32_t FarbeCyan = 0x00FFFF00;
constexpr uint32_t FarbeGelb = 0x0000FFFF;
constexpr uint32_t FarbeFensterHintergrund = 0x80000005;


// " ohne Zusatzzahl", " mit Zusatzzahl", " nur Zusatzzahl".
std::string Modustext(int modus);

// ---- The frequency count over a range of draws ----


// The extremes of the 49 counts. Ties end on the highest number; every count equal
// to the maximum is marked red, every count equal to the minimum cyan (cyan wins).
struct Extremwerte {
    int32_t max = 0, maxZahl = 1, min = 0, minZahl = 1;
    std::array<uint32_t, 49> farbe{};  // FarbeRot, FarbeCyan or FarbeFensterHintergrund
};
Extremwerte Extremwertmarkierung(const std::array<int32_t, 49>& anzahl);

// Top edge of a bar in twips: 3890 - anzahl * skala / max(M, 1), at most 3860.
int32_t BalkenOben(int32_t anzahl, int32_t max, double skala = 3460.0);
// Zoomed view: measured from the smallest count.
int32_t BalkenObenZoom(int32_t anzahl, int32_t max, int32_t min);
// An axis label, "#0.00" with the German decimal comma.
std::string Achsenwert(double v);

// Title line of the chart after a count of the loaded series.
std::string Diagrammtitel(int spielart, int modus, bool zahlenbereich, const std::string& text1,
                          const std::string& text2, const std::string& text3, int32_t gezaehlt);
// Title line after the combined Wednesday A+B count.
std::string DiagrammtitelAB(bool zahlenbereich, const std::string& text1, const std::string& text2,
                            const std::string& text3, int32_t gezaehlt);

// Hint line of the chart for number n.
std::string Balkenhinweis(int32_t n, const std::string& anzahl, bool mitWochen, int32_t wochen, int zzModus);

// What the frequency printout needs of the window.
struct HaeufigkeitDruck {
    int spielart = 1;
    int modus = 1;
    bool mittwochAB = false;
    bool jahresbereich = true;     // year range shown (otherwise draw-number range)
    std::string text1, text2, text3;
    std::string jahrBis;            // year after "- " in the heading
    int32_t endWoche = 0;           // game week of the last draw counted
    std::string gezaehlt;           // caption of the draws counted
    std::array<std::string, 49> anzahl;  // captions of the count labels
};
// The printout's lines, without line ends.
std::vector<std::string> HaeufigkeitDruckzeilen(const HaeufigkeitDruck& d);

// ---- Counts per game week over all years ----

// The text of the per-week window's info box.
std::string SpielwochenInfo(const DrawHistory& h);

// ---- One number per game year and per game week ----

struct Jahresauswertung {
    std::vector<std::string> jahreszeilen;  // "  jjjj  @@@@@@@"
    std::vector<std::string> wochenzeilen;  // "@@@@@  @@@@@@@@", weeks 1..53
    int32_t gesamt = 0;
    int32_t maxJahr = 0, maxWoche = 0;
    std::vector<int32_t> jahrMarkiert, wocheMarkiert;  // line indexes that reach the maximum
};
Jahresauswertung JahreZaehlen(const DrawHistory& h, int32_t zahl, int modus, int spielart);
// The detail lines: the weeks of each year in which the number was drawn.
std::vector<std::string> JahreDetail(const DrawHistory& h, int32_t zahl, int modus, int spielart,
                                     int32_t& gesamt);
// The clipboard texts of the per-year list (`proJahr`) or the per-week list.
std::string Haeufigkeitstabelle(bool proJahr, int32_t zahl, int spielart, int modus, const std::string& stand,
                                const std::vector<std::string>& zeilen, const std::string& treffer);
