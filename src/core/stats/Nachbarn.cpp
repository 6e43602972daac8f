/*
 * Finds draws that contain runs of consecutive numbers, turns each hit into list cells,
 * fixed-position text lines or "|"-joined sort lines, and merges the hits of several series into
 * one sorted list. Nachbarsuche turns every draw into a 49-bit set once and then tests one group
 * per pass with a single AND, so SortierzeileZellen must split the sort lines that
 * Nachbarsortierzeile writes. The second half classifies a draw by the pattern of gaps between its
 * sorted numbers, giving a type code that MehrlingsTreffer filters on and MehrlingsZellen and the
 * text functions display.
 */
#include "core/stats/Nachbarn.h"

#include <algorithm>

#include "core/draws/Serientexte.h"
#include "core/kit/Format.h"
#include "core/kit/Texte.h"
#include "core/kit/Textordnung.h"

namespace {

// The numbers 1..49 of draw i as bits; a number outside 1..49 sets none, so such a
// draw never holds a whole group.
uint64_t maske(const DrawHistory& h, int32_t i)
{
    // The precomputed mask is used only when the index lies inside it and it is as long as Z1;
    // otherwise bit n is set for each number n, leaving bit 0 unused.
    if (static_cast<size_t>(i) < h.Maske.size() && h.Maske.size() == h.Z1.size()) return h.Maske[static_cast<size_t>(i)];
    uint64_t m = 0;
    for (int j = 1; j <= 6; ++j) {
        const int32_t n = h.Zahl(i, j);
        if (n >= 1 && n <= 49) m |= uint64_t{1} << n;
    }
    return m;
}

// k one-bits moved up to bits s+1 .. s+k; e.g. k = 3, s = 10 gives bits 11, 12 and 13.
uint64_t gruppenmaske(int k, int s) { return ((uint64_t{1} << k) - 1) << (s + 1); }

// The six number cells of draw i, a member of the group s+1..s+k as " nn ".
void zahlzellen(const DrawHistory& h, int k, int s, int32_t i, Nachbarzellen& z)
{
    for (int j = 0; j < 6; ++j) {
        const int32_t n = h.Zahl(i, j + 1);
        const bool mitglied = n >= s + 1 && n <= s + k;
        z[static_cast<size_t>(4 + j)] = mitglied ? " " + MitNullen(n, 2) + " " : MitNullen(n, 2);
    }
}
}  // namespace

std::string NachbarGruppe(int k, int s)
{
    std::string g;
    for (int n = s + 1; n <= s + k; ++n) {
        if (!g.empty()) g += ' ';
        g += MitNullen(n, 2);
    }
    return g;
}

std::string SuperzahlText(const DrawHistory& h, Spielart spielart, int32_t i)
{
    return i >= ErsteSuperzahlZiehung(spielart) ? std::to_string(h.Superzahl(i)) : std::string("-");
}

void Nachbarsuche(const DrawHistory& h, int k, std::vector<NachbarTreffer>& treffer, NachbarStand& stand,
                  const std::function<bool()>& abgebrochen,
                  const std::function<void(const NachbarStand&)>& nachDurchlauf)
{
    // A size outside 1..6 returns at once, leaving both treffer and stand untouched.
    if (k < 1 || k > 6) return;
    const int32_t n = h.GehalteneZiehungen();
    // Entry 0 stays unused so draw i sits at index i; the masks are built once for all 50 - k
    // passes.
    std::vector<uint64_t> masken(static_cast<size_t>(std::max(n, 0)) + 1, 0);
    for (int32_t i = 1; i <= n; ++i) masken[static_cast<size_t>(i)] = maske(h, i);
    bool aus = false;
    stand.durchlaeufe = 0;
    // s stops at 49 - k so that the group's top number s + k never exceeds 49.
    for (int s = 0; s <= 49 - k; ++s) {
        // Once the answer is true, abgebrochen is not asked again and the flag stays set.
        if (!aus && abgebrochen) aus = abgebrochen();
        if (!aus) {
            const uint64_t g = gruppenmaske(k, s);
            for (int32_t i = 1; i <= n; ++i)
                if ((masken[static_cast<size_t>(i)] & g) == g) {
                    treffer.push_back({s, i});
                    ++stand.treffer;
                }
            stand.vergleiche += std::max(n, 0);
        }
        // Skipped passes also count as done, so the progress reported still reaches 50 - k.
        stand.durchlaeufe = s + 1;
        if (nachDurchlauf) nachDurchlauf(stand);
    }
}

Nachbarzellen NachbarZellen(const DrawHistory& h, Spielart spielart, int k, const NachbarTreffer& t)
{
    Nachbarzellen z;
    z[0] = NachbarGruppe(k, t.s);
    z[1] = std::to_string(h.Jahr(t.i));
    z[2] = MitNullen(h.Woche(t.i), 2);
    z[3] = h.DatumVon(t.i);
    zahlzellen(h, k, t.s, t.i, z);
    z[10] = SuperzahlText(h, spielart, t.i);
    return z;
}

std::string Nachbarzeile(const DrawHistory& h, int k, const NachbarTreffer& t)
{
    std::string z = NachbarGruppe(k, t.s) + "   " + h.JahrWoche(t.i) + "  ";
    for (int j = 1; j <= 6; ++j) {
        if (j > 1) z += ' ';
        z += MitNullen(h.Zahl(t.i, j), 2);
    }
    z += k <= 4 ? "   " : k == 5 ? "  " : " ";
    return z + "(" + std::to_string(k) + "-Gr.)";
}

std::string Nachbarsortierzeile(const DrawHistory& h, Spielart spielart, int k, const NachbarTreffer& t)
{
    // The field order here is the one SortierzeileZellen splits back into cells 0..10.
    std::string z = NachbarGruppe(k, t.s) + "|" + h.JahrWoche(t.i) + "|" + SerienkuerzelOhneKlammern(spielart) + "|" +
                    h.DatumVon(t.i);
    for (int j = 1; j <= 6; ++j) z += "|" + MitNullen(h.Zahl(t.i, j), 2);
    return z + "|" + SuperzahlText(h, spielart, t.i);
}

Nachbarzellen SortierzeileZellen(const std::string& zeile)
{
    Nachbarzellen z;
    size_t f = 0, a = 0;
    // At most 11 fields are taken: missing fields stay empty, and text after an eleventh "|" is
    // dropped.
    while (f < z.size()) {
        const size_t e = zeile.find('|', a);
        z[f++] = zeile.substr(a, e == std::string::npos ? std::string::npos : e - a);
        if (e == std::string::npos) break;
        a = e + 1;
    }
    // The group's numbers are the blank-separated parts of field 0.
    std::vector<std::string> gruppe;
    // The bound p <= size plus the cap on e also catches the last part, which has no blank after
    // it.
    for (size_t p = 0; p <= z[0].size();) {
        const size_t e = std::min(z[0].find(' ', p), z[0].size());
        if (e > p) gruppe.push_back(z[0].substr(p, e - p));
        p = e + 1;
    }
    // Cells 4..9 hold the six numbers; a cell that equals one of the group's parts gets the member
    // padding.
    for (size_t c = 4; c <= 9; ++c)
        if (std::find(gruppe.begin(), gruppe.end(), z[c]) != gruppe.end()) z[c] = " " + z[c] + " ";
    return z;
}

ZusammenNachbarErgebnis ZusammenNachbarsuche(const std::vector<NachbarSerie>& serien, int k,
                                             const std::function<bool()>& abgebrochen,
                                             const std::function<void(Spielart, const NachbarStand&)>& nachDurchlauf)
{
    ZusammenNachbarErgebnis e;
    bool aus = false;
    // The flag is shared by all series, so after one true answer every later series skips its
    // passes without asking again.
    const std::function<bool()> frage = [&] {
        if (!aus && abgebrochen) aus = abgebrochen();
        return aus;
    };
    for (const NachbarSerie& serie : serien) {
        if (!serie.h) continue;
        std::vector<NachbarTreffer> treffer;
        const Spielart spielart = serie.spielart;
        // e.stand is handed to each series, so comparisons and hits add up while the pass count
        // starts again per series.
        Nachbarsuche(*serie.h, k, treffer, e.stand, frage, [&](const NachbarStand& st) {
            if (nachDurchlauf) nachDurchlauf(spielart, st);
        });
        for (const NachbarTreffer& t : treffer) e.zeilen.push_back(Nachbarsortierzeile(*serie.h, spielart, k, t));
        // Every non-null series adds its draw count, a negative count as 0, even when the search
        // was stopped.
        e.ziehungen += std::max<int32_t>(serie.h->AnzahlZiehungen, 0);
    }
    // A stable sort keeps series order for lines that ListBoxOrdnung ranks as equal.
    std::stable_sort(e.zeilen.begin(), e.zeilen.end(),
                     [](const std::string& a, const std::string& b) { return ListBoxOrdnung(a, b) < 0; });
    return e;
}

// ---- Draws with several separate runs ----

std::string Lueckenmuster(const int32_t z[6])
{
    std::string m;
    // Meaningful only for numbers sorted in ascending order, since the test is for a difference of
    // exactly +1.
    for (int j = 0; j < 5; ++j) m += z[j + 1] - z[j] == 1 ? '1' : '0';
    return m;
}

int MehrlingsTyp(int32_t musterwert)
{
    switch (musterwert) {
    // Read as a five-bit number, each case list is unchanged when the pattern is reversed, so the
    // result does not depend on the bit order; e.g. "10110" = 22 gives type 23, a twin plus a
    // triplet.
    case 5: case 9: case 10: case 17: case 18: case 20: return 22;
    case 21: return 222;
    case 11: case 13: case 19: case 22: case 25: case 26: return 23;
    case 27: return 33;
    case 23: case 29: return 24;
    default: return 0;
    }
}

std::array<std::string, 6> Mehrlingsmarken(const int32_t z[6])
{
    std::array<std::string, 6> c;
    for (int j = 0; j < 6; ++j) c[static_cast<size_t>(j)] = MitNullen(z[j], 2);
    for (int j = 0; j < 5; ++j)
        if (z[j + 1] - z[j] == 1) {
            // A number inside a run is neighbour on both sides and gets two blanks.
            c[static_cast<size_t>(j)] += ' ';
            c[static_cast<size_t>(j + 1)] += ' ';
        }
    return c;
}

std::vector<int32_t> MehrlingsTreffer(const DrawHistory& h, int typ)
{
    std::vector<int32_t> r;
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= n; ++i) {
        int32_t z[6];
        h.Zahlen(i, z);
        // Draws holding a number outside 1..49 are skipped before their pattern is built.
        if (std::any_of(z, z + 6, [](int32_t x) { return x < 1 || x > 49; })) continue;
        if (MehrlingsTyp(BinToLong(Lueckenmuster(z))) == typ) r.push_back(i);
    }
    return r;
}

Nachbarzellen MehrlingsZellen(const DrawHistory& h, Spielart spielart, int typ, int32_t i)
{
    Nachbarzellen c;
    c[0] = MehrlingsZeilentext(typ);
    c[1] = std::to_string(h.Jahr(i)) + "/" + MitNullen(h.Woche(i), 2);
    c[2] = SerienkuerzelOhneKlammern(spielart);
    c[3] = h.DatumVon(i);
    int32_t z[6];
    h.Zahlen(i, z);
    const auto marken = Mehrlingsmarken(z);
    // The marked numbers go into cells 4..9, between the date and the Superzahl.
    std::copy(marken.begin(), marken.end(), c.begin() + 4);
    c[10] = SuperzahlText(h, spielart, i);
    return c;
}

std::string MehrlingsZeilentext(int typ)
{
    switch (typ) {
    case 22: return "2 Zwillinge";
    case 222: return "3 Zwillinge";
    case 23: return "1 Zwill. + 1 Drill.";
    case 33: return "2 Drillinge";
    case 24: return "1 Zwill. und 1 Vierl.";
    default: return std::string();
    }
}

std::string MehrlingsKeinTreffer(int typ)
{
    switch (typ) {
    case 23: return "1 Zwilling + 1 Drilling zusammen";
    case 24: return "1 Zwilling +1 Vierling zusammen";
    // The remaining types use their row text; an unknown type gives an empty string.
    default: return MehrlingsZeilentext(typ);
    }
}
