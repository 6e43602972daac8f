// The lines of generated tips: the list line of a tip row, the printouts of the
// generator windows, and the tip rows built from the draw statistics (Bankzahlen,
// three rankings of the numbers, random numbers).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/kit/Zufallsziehung.h"

// ---- The list line of a tip ----

// " Tip " & r as "@@@" & ":" & z1 as "@@@@" & z2..z6 each as "@@@": 28 characters for
// r below 1000. The numbers are given as the texts shown (ball captions) or as numbers.
std::string Tippreihenzeile(int32_t r, const std::array<std::string, 6>& zahlen);
std::string Tippreihenzeile(int32_t r, const std::array<int32_t, 6>& zahlen);
// The six numbers of such a line: the two characters at 1-based positions 12 + 3k,
// 13 + 3k (k = 0..5), each read as a whole number (0 where there is none). Nothing
// for a line that does not begin with " Tip".
std::optional<std::array<int32_t, 6>> TippreihenzeileLesen(const std::string& zeile);
// The fixed row of the series appended by a double click on the generator's title:
// 4 8 15 30 38 43 on Saturday, 9 19 24 26 38 47 on Wednesday.
std::string FesteTippreihe(Spielart spielart, int32_t r);
// The clipboard text of the row list: each line and CR LF, then CR LF twice more;
// empty for an empty list.
std::string TippreihenText(const std::vector<std::string>& zeilen);

// ---- Printouts ----

// One step of a printout: a line, or a new page before the line when `neueSeite`
// (an empty text then prints nothing further).
struct Druckschritt {
    bool neueSeite = false;
    std::string text;
};
// The printout of the animated tips: the heading, the list lines unchanged and,
// after every `proSeite`-th list line, a new page with its own heading.
std::vector<Druckschritt> TippsDruckschritte(const std::vector<std::string>& liste, int32_t proSeite);
// The row text of one tip of the generator window: its six ascending entries each
// right-aligned in four characters.
std::string Reihentext(const std::vector<std::string>& eintraege);
// The printout of the generator window: the heading with the date "dd.mm.yyyy" and
// "Tipreihe i  -> " with the row text of frame "Tipp" i, each followed by an empty line.
std::vector<std::string> GeneratorDruckzeilen(const std::string& datum, const std::array<std::string, 6>& reihen);

// ---- Tip rows from the draw statistics ----

// The three rankings of the numbers, best last in the sorted ones:
// week frequency: 29 lines "cc *  n" (the count's last two characters, " *", the
//   number right-aligned in three), the most frequent first, of equal counts the
//   higher number first;
// overall frequency and weeks since last drawn: 49 lines "vvv nn" (value with three
//   digits, the number with two), ascending by value, equal values by number.
std::vector<std::string> RanglisteSpielwoche(const DrawHistory& h, int32_t woche);
std::vector<std::string> RanglisteHaeufigkeit(const DrawHistory& h);
std::vector<std::string> RanglisteZuletzt(const DrawHistory& h);

// Which sources a row takes its numbers from. A Bankzahl of 0 is not used.
struct Reihenwahl {
    bool spielwoche = false;    // Kontroll1
    bool haeufigkeit = false;   // Kontroll2
    bool zuletzt = false;       // Kontroll3
    int32_t bank1 = 0;          // Kontroll4 with cmbB1
    int32_t bank2 = 0;          // Kontroll5 with cmbB2
    // The random numbers per row: six less one per source ticked.
    int Zufallszahlen() const;
};
// Two Bankzahlen that are the same number cannot make a row.
bool GleicheBankzahlen(const Reihenwahl& w);

struct Ranglisten {
    std::vector<std::string> spielwoche, haeufigkeit, zuletzt;
};

// Row r (1..12): the Bankzahlen, then the r-th best number of each ticked ranking not
// yet in the row (stepping on past taken ones), then random numbers; the six numbers
// ascending. `ereignisse` runs before every ranking test of the sorted rankings, before
// each random number and at each of the 49 steps of the collection. Nothing when the
// row cannot be built (a ranking read beyond its lines, equal Bankzahlen).
std::optional<std::array<int32_t, 6>> TippreiheBauen(const Reihenwahl& w, int32_t r, const Ranglisten& l,
                                                     Zufallsfolge& quelle,
                                                     const std::function<void()>& ereignisse = {});

// The lighting animation of the number field: 15 passes of ten numbers, each pass
// on a cleared field with new flags, then six numbers that continue the flags of
// the last pass. `leeren` clears the field, `markieren` lights a number,
// `ereignisse` runs at the start of each pass and after each number.
void TippfeldAnimation(Zufallsfolge& quelle, const std::function<void()>& leeren,
                       const std::function<void(int32_t)>& markieren, const std::function<void()>& ereignisse = {});

// ---- The tip-row window ----

// "SAMSTAGSLOTTO-TIPPREIHEN", "MITTWOCHSLOTTO-TIPPREIHEN " (Wednesday A, trailing
// blank) or "MITTWOCHSLOTTO-TIPPREIHEN" (Wednesday B).
std::string Vorschlagstitel(Spielart spielart);
// "N Ziehungen, von: jjjj/ww bis: jjjj/ww gespeichert".
std::string Gespeichert(const DrawHistory& h);
