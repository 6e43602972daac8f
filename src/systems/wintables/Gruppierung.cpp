/*
 * Turns the sorted win cases of one class key into grouped table rows, and stacks the blocks of
 * all keys into the assembled view. GruppiertBlock walks the cases backwards through the listing's
 * order. It opens a Gruppe on a case and keeps widening that group's per-field minimum and maximum
 * while the grouping field keeps its value. A change of value closes the group into a row built by
 * Zeile, whose cells come from Zelle. GruppiertAnsicht only joins blocks the caller already built,
 * in the order of Klassenschluessel, and drops the Superzahl keys when mitSZ is false.
 */
#include "systems/wintables/Gruppierung.h"

#include "core/kit/Format.h"
#include "systems/wintables/Gewinnfaelle.h"

const std::array<const char*, 9> Klassenschluessel = {"6 SZ", "6   ", "5 SZ", "5   ", "4 SZ",
                                                      "4   ", "3 SZ", "3   ", "2 SZ"};

namespace {

const char* const Trenner =
    "|---------------|----|----|-----|-----|-------|-------|---------|---------|---------|----------|----------|";

// The shown fields 1 (Sechser), 3 (Fünfer), 5 (Vierer), 7 (Dreier), 8 (Zweier).
constexpr std::array<int, 5> Felder = {1, 3, 5, 7, 8};

// One win case reduced to its shown fields; indexes 0, 2, 4 and 6 stay 0 because Lesen never
// writes them.
struct Fall {
    std::array<int32_t, 9> feld{};  // fields 1..8
    int32_t anzahl = 0;
};

// The fields of a case's key text "a 0 b 0 c 0 d e|f": 1 Sechser, 3 Fünfer, 5 Vierer,
// 7 Dreier, 8 Zweier (2, 4 and 6 are always 0), then the frequency.
Fall Lesen(const Gewinnfall& g)
{
    Fall f;
    f.feld[1] = g.sechser;
    f.feld[3] = g.fuenfer;
    f.feld[5] = g.vierer;
    f.feld[7] = g.dreier;
    f.feld[8] = g.zweier;
    f.anzahl = g.anzahl;
    return f;
}

// A run of consecutive cases that share `wert` in the grouping field; min and max are per-field
// bounds over the run, and anzahl is the sum of their frequencies.
struct Gruppe {
    int32_t wert = 0;
    std::array<int32_t, 9> min{}, max{};
    int32_t anzahl = 0;
};

// The cell of a shown field: one value, or the range from the least to the greatest.
std::string Zelle(const Gruppe& g, int feld)
{
    // A field that is constant over the group gets one padded value, otherwise "a-b"; each column
    // pairs its own single-value width with its own range width.
    const int32_t a = g.min[size_t(feld)], b = g.max[size_t(feld)];
    switch (feld) {
    case 1: return a == b ? Linksbuendig(a, 2) : Rechtsbuendig(a, 3) + "-" + Linksbuendig(b, 3);
    case 3: return a == b ? Rechtsbuendig(Linksbuendig(a, 2), 5) : Rechtsbuendig(a, 2) + "-" + Linksbuendig(b, 2);
    case 5: return a == b ? Rechtsbuendig(Linksbuendig(a, 3), 7) : Rechtsbuendig(a, 3) + "-" + Linksbuendig(b, 3);
    default: return a == b ? Rechtsbuendig(Linksbuendig(a, 4), 9) : Rechtsbuendig(a, 4) + "-" + Linksbuendig(b, 4);
    }
}

// An SZ key puts its values in the SZ columns and dashes in the plain ones. A plain key in a view
// with Superzahl does the opposite, shows a dash under 2SZ and leaves field 8 out. Without
// Superzahl the SZ columns stay blank.
std::string Zeile(const Gruppe& g, const std::string& klasse, const std::string& wort, bool mitSZ, int32_t gesamt)
{
    const bool art_s = klasse.find("SZ") != std::string::npos;
    const bool art_p = !art_s && mitSZ;
    const std::string sechser = " " + Zelle(g, 1) + " ";
    std::string z = "| " + klasse + wort + "|";
    if (art_s) {
        z += sechser + "| -  |" + Zelle(g, 3) + "|   - |" + Zelle(g, 5) + "|    -  |" + Zelle(g, 7) + "|     -   |" +
             Zelle(g, 8) + "|";
    } else if (art_p) {
        z += " -  |" + sechser + "|   - |" + Zelle(g, 3) + "|    -  |" + Zelle(g, 5) + "|    -    |" + Zelle(g, 7) +
             "|     -   |";
    } else {
        z += "    |" + sechser + "|     |" + Zelle(g, 3) + "|       |" + Zelle(g, 5) + "|         |" + Zelle(g, 7) +
             "|         |";
    }
    // The group's share of the subsets in percent; gesamt 0 gives 0 instead of a division by zero.
    // For 3 of 400 subsets: 3 / 400 * 100 = 0.75, written with the pattern's six decimals.
    const double p = gesamt ? double(g.anzahl) / double(gesamt) * 100.0 : 0.0;
    z += Rechtsbuendig(Format(p, "#0.000000"), 10) + "|" + Rechtsbuendig(g.anzahl, 9) + " |";
    return z;
}

// Starts a group from one case: its grouping value, its fields as both bounds, and its frequency.
Gruppe Oeffnen(const Fall& f, int feld)
{
    Gruppe g;
    g.wert = f.feld[size_t(feld)];
    g.min = g.max = f.feld;
    g.anzahl = f.anzahl;
    return g;
}

}  // namespace

int Klassenindex(const std::string& klasse)
{
    for (size_t i = 0; i < Klassenschluessel.size(); ++i)
        if (klasse == Klassenschluessel[i]) return int(i);
    return -1;
}

std::vector<std::string> GruppiertBlock(int ansicht, const std::string& klasse, const Auflistung& liste, int32_t gesamt,
                                        bool mitSZ)
{
    std::vector<std::string> zeilen;
    const std::vector<uint32_t>& ordnung = liste.Ordnung();
    // No order or no key gives an empty block.
    if (ordnung.empty() || klasse.empty()) return zeilen;
    const auto fall = [&](size_t i) { return Lesen(liste.Faelle()[ordnung[i]]); };
    int feld = 0;
    // The key's first digit picks the grouping field: 6 gives 1, 5 gives 3, 4 gives 5, 3 gives 7,
    // and anything else (the "2 SZ" key) gives 8.
    switch (klasse[0]) {
    case '6': feld = 1; break;
    case '5': feld = 3; break;
    case '4': feld = 5; break;
    case '3': feld = 7; break;
    default: feld = 8; break;
    }
    // The last case in the order opens the first group; the loop then runs i from size - 2 down to
    // 0, so each case is visited once.
    Gruppe g = Oeffnen(fall(ordnung.size() - 1), feld);
    int r = 0;
    for (size_t i = ordnung.size() - 1; i-- > 0;) {
        const Fall f = fall(i);
        if (ansicht == 1) {
            // View 1: while the case has 0 in the grouping field, the field moves down one step
            // (through the always-0 even fields) but stops at 7. Resetting g.wert to 0 makes a
            // nonzero value in the new field start a new row. The field never moves back for later
            // cases.
            while (f.feld[size_t(feld)] == 0 && feld < 7) {
                ++feld;
                g.wert = 0;
            }
        }
        // Example with grouping values 3, 3, 2 from the end: the second 3 is merged, the 2 closes
        // the first group as the " entweder " row and opens the group that becomes the final row.
        if (f.feld[size_t(feld)] != g.wert) {
            ++r;
            zeilen.push_back(Zeile(g, klasse, r == 1 ? " entweder " : " oder     ", mitSZ, gesamt));
            g = Oeffnen(f, feld);
        } else {
            g.anzahl += f.anzahl;
            for (int x : Felder) {
                g.min[size_t(x)] = std::min(g.min[size_t(x)], f.feld[size_t(x)]);
                g.max[size_t(x)] = std::max(g.max[size_t(x)], f.feld[size_t(x)]);
            }
        }
    }
    // The open group is always written last: " oder " after earlier rows, or ten blanks when the
    // block is a single row.
    zeilen.push_back(Zeile(g, klasse, r > 0 ? " oder     " : std::string(10, ' '), mitSZ, gesamt));
    for (std::string& z : zeilen) z = NullenStriche(z);
    return zeilen;
}

std::vector<std::string> GruppiertAnsicht(const std::string& titel1, const std::string& titel2,
                                          const std::array<std::vector<std::string>, 9>& bloecke, bool mitSZ)
{
    std::vector<std::string> z = {"  " + titel1, "  " + titel2, Trenner};
    z.push_back(mitSZ ? "| Richtige      |6SZ |6er | 5SZ | 5er |  4SZ  |  4er  |   3SZ   |   3er   |  2SZ    |     %    |  Anzahl  |"
                      : "| Richtige      |    |6er |     | 5er |       |  4er  |         |   3er   |         |     %    |  Anzahl  |");
    z.push_back(Trenner);
    for (size_t i = 0; i < Klassenschluessel.size(); ++i) {
        const bool sz = std::string(Klassenschluessel[i]).find("SZ") != std::string::npos;
        if (sz && !mitSZ) continue;
        z.insert(z.end(), bloecke[i].begin(), bloecke[i].end());
        z.push_back(Trenner);
    }
    return z;
}
