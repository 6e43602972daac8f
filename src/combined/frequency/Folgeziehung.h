// Repetitions of winning numbers in the following draws of the merged date order
// (the lines of core/Sortierliste.h, Referenz layout): the overview and pair list of
// numbers shared by neighbouring draws, runs of single numbers, runs of
// combinations, and the report file of the window's lists.
//
// "Following draw" is the next line of the merged order, whatever its series: with
// Saturday and Wednesday loaded together, two Saturday draws are never neighbours.
// Only the six winning numbers take part.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Sortierliste.h"

// One draw as a result line: " jjjj/ww  z1 z2 z3 z4 z5 z6  date"; the numbers
// stand at the columns 11, 14, ..., 26, the date text from column 30 on.
std::string Folgezeile(const Sortierziehung& d);

// The merged lines read back, in their order.
std::vector<Sortierziehung> Folgetabelle(const std::vector<std::string>& lstSort);

// The count search over all pairs of neighbouring lines. `uebersicht` gets the
// overview of how many pairs share 6, 5, ..., 1 numbers (exactly, or that many or
// more when `anzahlGenau` is false). For n = 1..6 `details` gets the pairs that share
// n numbers (exactly / at least) with their heading and total; for n = 0 it is left
// alone.
void berechnung_folge(const std::vector<std::string>& lstSort, int n, bool anzahlGenau,
                      std::vector<std::string>& uebersicht, std::vector<std::string>& details);

// Single numbers drawn in exactly `anzahl` neighbouring draws, number by number.
std::vector<std::string> eins(const std::vector<std::string>& lstSort, int anzahl);

// Combinations of k numbers (2..6) drawn together in at least `mal` neighbouring
// draws, in the ordinal text order of their keys "a,b,c" (so 1,10 before 1,2 and
// 1,2 before 10,11). One pass over the draws with every k-subset of each draw.
std::vector<std::string> berechnung_multi_folge(const std::vector<std::string>& lstSort, int k, int mal);
// The same search as the plain loop, kept to check the fast one against it: every
// draw's k-subsets as key texts "a,b,c", sorted and made distinct, then for each
// key a table of marks over 1..49 and one pass over all draws counting the marked
// numbers of each.
std::vector<std::string> MultiFolgeSchleife(const std::vector<std::string>& lstSort, int k, int mal);

// The line "----------------- noch nicht aufgetreten ---...  " of a run search
// without finds.
extern const char* const NochNichtAufgetreten;

// The first entry and every later one that differs from the entry kept last.
std::vector<std::string> RemoveDups(const std::vector<std::string>& a);

// The report file of the window: the overview, the detail list, the count label and
// one line per ticked series, with the footer; CR LF after every line, Windows-1252.
struct Folgeziehungsbericht {
    std::vector<std::string> List2, List1;
    std::string lblTipp;
    std::array<bool, 3> gehakt{};
    std::array<std::string, 3> kasten, lblZ;  // captions of chkArt(k) and lblZ(k)
};
std::string FolgeziehungsberichtText(const Folgeziehungsbericht& b);
