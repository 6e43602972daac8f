// Frequency statistics of the loaded series: counts per number over a range of
// draws, their extremes and the chart geometry, counts per game week, and the
// counts of one number per game year and per game week.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/kit/Farben.h"  // the colours of the result labels
#include "core/draws/LOTTO1.h"
#include "core/draws/Zusatzzahlmodus.h"

// " ohne Zusatzzahl", " mit Zusatzzahl", " nur Zusatzzahl".
std::string Modustext(ZusatzzahlModus modus);

// ---- The frequency count over a range of draws ----

struct Haeufigkeitszaehlung {
    std::array<int32_t, 49> anzahl{};  // element i: count of number i + 1
    int32_t ziehungen = 0;             // draws counted
    int32_t letzteZiehung = 0;         // index of the last draw counted (series counted last)
    // Game year and week of the latest draw counted over all series added (0 when none).
    int32_t letztesJahr = 0;
    int32_t letzteWoche = 0;
};

// Adds the draws 1..letzte (cut to the history) whose game year lies in von..bis.
void HaeufigkeitZaehlen(const DrawHistory& h, ZusatzzahlModus modus, int32_t von, int32_t bis, int32_t letzte,
                        Haeufigkeitszaehlung& z);
Haeufigkeitszaehlung Haeufigkeit(const DrawHistory& h, ZusatzzahlModus modus, int32_t von, int32_t bis, int32_t letzte);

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
std::string Diagrammtitel(Spielart spielart, ZusatzzahlModus modus, bool zahlenbereich, const std::string& text1,
                          const std::string& text2, const std::string& text3, int32_t gezaehlt);
// Title line after the combined Wednesday A+B count.
std::string DiagrammtitelAB(bool zahlenbereich, const std::string& text1, const std::string& text2,
                            const std::string& text3, int32_t gezaehlt);

// Hint line of the chart for number n.
std::string Balkenhinweis(int32_t n, const std::string& anzahl, bool mitWochen, int32_t wochen,
                          ZusatzzahlModus zzModus);

// What the frequency printout needs of the window.
struct HaeufigkeitDruck {
    Spielart spielart = Spielart::Samstag;
    ZusatzzahlModus modus = OhneZZ;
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

// Default week of the per-week window: the week after the latest draw, "01" after week 53.
int32_t VorgabeSpielwoche(const DrawHistory& h);
// The per-week window offers OhneZZ and MitZZ; the functions below take any other
// mode as OhneZZ.
// "jjjj/ww  z1 z2 z3 z4 z5 z6" and, in MitZZ, "  zz".
std::string Spielwochenzeile(const DrawHistory& h, int32_t k, ZusatzzahlModus modus);

struct Spielwochenauswertung {
    std::vector<std::string> liste1;  // draws of the week
    std::vector<std::string> liste2;  // "@@@ mal die @@", in ascending text order
    std::vector<std::string> liste3;  // " Zahl @@ -> @@@ mal", numbers 1..49
    std::array<int32_t, 49> anzahl{};
};
Spielwochenauswertung SpielwocheAuswerten(const DrawHistory& h, int32_t woche, ZusatzzahlModus modus);
// The counts and the two ranked lists from the lines of the draw list: the numbers at
// columns 10, 13, 16, 19, 22, 25 and, in MitZZ, 29; values outside 1..49 count for
// nothing. Fills everything but liste1.
Spielwochenauswertung SpielwochenzeilenZaehlen(const std::vector<std::string>& zeilen, ZusatzzahlModus modus);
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
Jahresauswertung JahreZaehlen(const DrawHistory& h, int32_t zahl, ZusatzzahlModus modus, Spielart spielart);
// The detail lines: the weeks of each year in which the number was drawn.
std::vector<std::string> JahreDetail(const DrawHistory& h, int32_t zahl, ZusatzzahlModus modus, Spielart spielart,
                                     int32_t& gesamt);
// The clipboard texts of the per-year list (`proJahr`) or the per-week list.
std::string Haeufigkeitstabelle(bool proJahr, int32_t zahl, Spielart spielart, ZusatzzahlModus modus,
                                const std::string& stand, const std::vector<std::string>& zeilen,
                                const std::string& treffer);
