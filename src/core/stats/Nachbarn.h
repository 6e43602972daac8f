// Draws that hold runs of consecutive numbers ("Zahlennachbarn"): the search for
// runs of k, its list rows and lines, the merged search over several series, and
// the classification of draws by the runs of their six numbers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// The cells of one result row in the columns 0, 2, ..., 20 (cell f is column 2f):
// group or type text, year, week or series tag, date, the six numbers, Superzahl.
using Nachbarzellen = std::array<std::string, 11>;

// The group s+1 .. s+k, two digits each, joined by one blank ("11 12 13").
std::string NachbarGruppe(int k, int s);

// The Superzahl cell of draw i of a series loaded alone: its Superzahl from the
// series' first Superzahl draw on, "-" before it.
std::string SuperzahlText(const DrawHistory& h, Spielart spielart, int32_t i);

// ---- The search for runs of k ----

// One hit: pass s found all of s+1 .. s+k among the numbers of draw i.
struct NachbarTreffer {
    int32_t s = 0;
    int32_t i = 0;
    bool operator==(const NachbarTreffer&) const = default;
};

// Where a search stands after a pass.
struct NachbarStand {
    int32_t durchlaeufe = 0;  // passes done in the series searched last (s + 1)
    int64_t vergleiche = 0;   // (pass, draw) pairs examined
    int32_t treffer = 0;      // hits
};

// The passes of a search for runs of k: 50 - k.
inline int32_t NachbarDurchlaeufe(int k) { return 50 - k; }

// Runs the passes s = 0 .. 49 - k over the held draws 1 .. GehalteneZiehungen() of
// `h` and appends every hit to `treffer`, in pass order and within a pass by draw index.
// `abgebrochen` is asked before every pass; once it answers true, that pass and
// every later one examine no draw (they still count as done). `nachDurchlauf` is
// told the state after every pass. `stand` is continued: the comparisons and hits
// add to what it holds, its passes start again at 0.
void Nachbarsuche(const DrawHistory& h, int k, std::vector<NachbarTreffer>& treffer, NachbarStand& stand,
                  const std::function<bool()>& abgebrochen = {},
                  const std::function<void(const NachbarStand&)>& nachDurchlauf = {});

// The list row of a hit in the window of one series: group, year, week ("00"),
// date, the six numbers ("00", a member of the group as " nn "), Superzahl.
Nachbarzellen NachbarZellen(const DrawHistory& h, Spielart spielart, int k, const NachbarTreffer& t);

// The text line of a hit that other windows read by character positions:
// group, three blanks, "jjjj/ww", two blanks, the six numbers, then the
// size's separator and "(k-Gr.)". 44, 47, 50, 52 and 54 characters for k = 2..6.
std::string Nachbarzeile(const DrawHistory& h, int k, const NachbarTreffer& t);

// The line that stands for a hit in the merged list of several series: eleven
// fields joined by "|": group, "jjjj/ww", series tag, date, six numbers, Superzahl.
std::string Nachbarsortierzeile(const DrawHistory& h, Spielart spielart, int k, const NachbarTreffer& t);

// The row cells of a sort line; the numbers of its group are marked " nn ".
Nachbarzellen SortierzeileZellen(const std::string& zeile);

// One loaded series of a search over several.
struct NachbarSerie {
    Spielart spielart = Spielart::Samstag;
    const DrawHistory* h = nullptr;
};

// The merged search over several series.
struct ZusammenNachbarErgebnis {
    std::vector<std::string> zeilen;  // sort lines in the sorted list box's order
    NachbarStand stand;               // over all series; passes of the series searched last
    int64_t ziehungen = 0;            // draws of all series
};

// Runs the search for runs of k over each series in turn and merges the hits as
// sort lines in the order of a sorted list box (group, year/week, Mi, MiB, Sa,
// ...). Once `abgebrochen` answers true, every later pass of every series
// examines no draw; the series still count to the draw total. `nachDurchlauf`
// gets the series and the state after each of its passes.
ZusammenNachbarErgebnis ZusammenNachbarsuche(
    const std::vector<NachbarSerie>& serien, int k, const std::function<bool()>& abgebrochen = {},
    const std::function<void(Spielart spielart, const NachbarStand&)>& nachDurchlauf = {});

// ---- Draws with several separate runs ----

// The five types by their codes: two twins, three twins, twin and triplet, two
// triplets, twin and quadruplet.
constexpr int MehrlingsTypen[5] = {22, 222, 23, 33, 24};

// The gaps of the sorted numbers as five characters: "1" where two neighbouring
// numbers differ by exactly 1 ("05 06 12 13 14 40" gives "10110").
std::string Lueckenmuster(const int32_t z[6]);

// The type (22, 222, 23, 33, 24) whose runs a pattern value 0..31 shows exactly,
// or 0 when it is none of them.
int MehrlingsTyp(int32_t musterwert);

// The cells of the six numbers with the neighbour marks: two digits, then one
// blank for each neighbour among the six ("05 ", "13  ", "40").
std::array<std::string, 6> Mehrlingsmarken(const int32_t z[6]);

// The indexes of the draws of `h` whose runs are exactly those of type `typ`;
// draws with a number outside 1..49 are passed over.
std::vector<int32_t> MehrlingsTreffer(const DrawHistory& h, int typ);

// The list row of draw i for type `typ`: the type text, "jjjj/ww", series tag,
// date, the marked numbers, Superzahl.
Nachbarzellen MehrlingsZellen(const DrawHistory& h, Spielart spielart, int typ, int32_t i);

// Texts of a type: the row text ("2 Zwillinge", "1 Zwill. + 1 Drill.", ...) and the
// name in the no-hit message ("1 Zwilling + 1 Drilling zusammen", ...).
std::string MehrlingsZeilentext(int typ);
std::string MehrlingsKeinTreffer(int typ);
