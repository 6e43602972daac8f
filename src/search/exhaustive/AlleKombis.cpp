/*
 * Counts how many past draws each lexicographically numbered six-number combination would have won
 * in each prize class, formats the page rows and parses the two searches. Kombizaehler turns the
 * history once into 64-bit number masks and Superzahlen, setting aside draws that are not six
 * different numbers 1..49. Zaehlen then walks the combinations in order and reuses the hits among
 * the first five numbers while consecutive combinations share them. Kombiseite builds a page's
 * combinations from create_kombi and NaechsteKombination and counts them with a fresh
 * Kombizaehler.
 */
#include "search/exhaustive/AlleKombis.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/kit/Format.h"
#include "core/kit/Kombinatorik.h"
#include "core/kit/Texte.h"

Kombizaehler::Kombizaehler(const DrawHistory& h)
{
    const int32_t n = h.GehalteneZiehungen();
    masken_.reserve(static_cast<size_t>(n));
    sz_.reserve(static_cast<size_t>(n));
    for (int32_t d = 1; d <= n; ++d) {
        std::array<int32_t, 6> z;
        h.Zahlen(d, z.data());
        uint64_t m = 0;
        for (int32_t v : z)
            if (v >= 1 && v <= 49) m |= uint64_t{1} << v;
        const int32_t sz = h.SZ[static_cast<size_t>(d)];
        // Only bits 1..49 are set, so a duplicate or out-of-range number leaves fewer than six
        // bits and the draw goes to the special cases.
        if (std::popcount(m) == 6) {
            masken_.push_back(m);
            sz_.push_back(sz);
        } else {
            sonderfaelle_.push_back({z, sz});
        }
    }
}

namespace {
uint64_t maske(const int32_t* zahlen, int n)
{
    uint64_t m = 0;
    for (int i = 0; i < n; ++i)
        if (zahlen[i] >= 1 && zahlen[i] <= 49) m |= uint64_t{1} << zahlen[i];
    return m;
}

// Draws per hits 0..6, with (row 1) and without (row 0) the chosen Superzahl.
using Verteilung = std::array<std::array<int32_t, 8>, 2>;

Kombitreffer alsZeile(const Verteilung& v)
{
    const auto& mit = v[1];
    const auto& ohne = v[0];
    Kombitreffer t;
    // The order of Kombitreffer: hit counts 6..3 with and without the Superzahl, then two hits
    // with it; two hits without it, and fewer, belong to no class and are not in GF.
    t.klasse = {mit[6], ohne[6], mit[5], ohne[5], mit[4], ohne[4], mit[3], ohne[3], mit[2]};
    for (int32_t k : t.klasse) t.GF += k;
    return t;
}
}  // namespace

Kombitreffer Kombizaehler::Zaehlen(const int32_t* zahlen, int32_t superzahl) const
{
    std::array<int32_t, 6> k;
    std::copy(zahlen, zahlen + 6, k.begin());
    return Zaehlen(std::vector<std::array<int32_t, 6>>{k}, superzahl).front();
}

std::vector<Kombitreffer> Kombizaehler::Zaehlen(const std::vector<std::array<int32_t, 6>>& kombinationen,
                                                int32_t superzahl) const
{
    const size_t n = masken_.size();
    std::vector<uint8_t> gleich(n);
    for (size_t d = 0; d < n; ++d) gleich[d] = sz_[d] == superzahl;
    std::vector<uint8_t> basis(n);
    // All bits set matches no mask from maske, which sets only bits 1..49, so the first
    // combination always computes its base counts.
    uint64_t vorne = ~uint64_t{0};  // the five numbers the base counts were made for
    std::vector<Kombitreffer> ergebnis;
    ergebnis.reserve(kombinationen.size());
    for (const auto& k : kombinationen) {
        // Hits among the first five numbers once per prefix; the sixth is one bit.
        const uint64_t fuenf = maske(k.data(), 5);
        // A page runs through combinations that share five numbers: from combination 1 the rows 1
        // 2 3 4 5 6 to 1 2 3 4 5 35 all keep the base counts of 1 2 3 4 5.
        if (fuenf != vorne) {
            for (size_t d = 0; d < n; ++d) basis[d] = static_cast<uint8_t>(std::popcount(fuenf & masken_[d]));
            vorne = fuenf;
        }
        const int32_t sechste = k[5];
        // A sixth number outside 1..49, or one equal to one of the first five, adds no hit, which
        // matches what maske over all six would give.
        const bool sechsteGilt = sechste >= 1 && sechste <= 49 && !(fuenf >> sechste & 1);
        // Four sets of counters, so that draws in a row do not wait on one counter.
        std::array<Verteilung, 4> baenke{};
        for (size_t d = 0; d < n; ++d) {
            const unsigned treffer = basis[d] + (sechsteGilt ? static_cast<unsigned>(masken_[d] >> sechste & 1) : 0u);
            // gleich[d] is 1 for a draw with the chosen Superzahl, so it picks the row of the
            // distribution.
            ++baenke[d & 3][gleich[d]][treffer];
        }
        Verteilung v{};
        for (const auto& b : baenke)
            for (size_t g = 0; g < 2; ++g)
                for (size_t t = 0; t < 8; ++t) v[g][t] += b[g][t];
        // The other draws: a number they hold twice counts twice.
        const uint64_t kombi = maske(k.data(), 6);
        for (const Sonderfall& s : sonderfaelle_) {
            int treffer = 0;
            for (int32_t z : s.z)
                if (z >= 1 && z <= 49 && (kombi >> z & 1)) ++treffer;
            ++v[s.sz == superzahl][static_cast<size_t>(treffer)];
        }
        ergebnis.push_back(alsZeile(v));
    }
    return ergebnis;
}

std::string Kombinationszeile(int32_t nr, const int32_t* zahlen, const Kombitreffer& t)
{
    // The number is right-aligned in ten characters, then come the six numbers in two digits; the
    // class counts are two wide except the 3-er count, which gets three.
    std::string s = Rechtsbuendig(Format(nr, "##,###,###"), 10) + "   ";
    for (int i = 0; i < 6; ++i) {
        if (i) s += ' ';
        s += Format(zahlen[i], "00");
    }
    s += "  | ";
    for (size_t i = 0; i < t.klasse.size(); ++i) {
        if (i) s += " | ";
        s += Rechtsbuendig(t.klasse[i], i == 7 ? 3 : 2);
    }
    s += " | GF: " + Format(t.GF, "000");
    return s;
}

std::vector<std::string> Kombiseite(const DrawHistory& h, int32_t erste, int32_t superzahl)
{
    // Both ends are clamped: erste 13,983,800 gives rows 13,983,800 to 13,983,816, seventeen in
    // all.
    const int32_t von = std::clamp(erste, 1, AlleKombinationen);
    const int32_t bis = std::min(von + Seitenzeilen - 1, AlleKombinationen);
    std::vector<std::array<int32_t, 6>> kombinationen;
    std::array<int32_t, 6> k = create_kombi(von);
    for (int32_t nr = von; nr <= bis; ++nr) {
        kombinationen.push_back(k);
        NaechsteKombination(k.data(), 6);
    }
    // The counter is built anew for each page, from the history as it is at that call.
    const std::vector<Kombitreffer> treffer = Kombizaehler(h).Zaehlen(kombinationen, superzahl);
    std::vector<std::string> zeilen;
    for (size_t i = 0; i < kombinationen.size(); ++i)
        zeilen.push_back(Kombinationszeile(von + static_cast<int32_t>(i), kombinationen[i].data(), treffer[i]));
    return zeilen;
}

std::array<int32_t, 6> create_kombi(int32_t nr)
{
    std::array<int32_t, 6> k{};
    // Clamped as in Kombiseite, so 0 gives the combination of 1, and any number above the last
    // gives the last combination.
    AusPositionszahl(std::clamp(nr, 1, AlleKombinationen), 6, k.data());
    return k;
}

int32_t Combine(int32_t n, int32_t k)
{
    return static_cast<int32_t>(Binom(n, k));
}

const char* const KombinummerMeldung = "Die Kombinationsnummer muss >1 und <=13.983.816 sein.";

bool KombinummerLesen(const std::string& text, int32_t& nr)
{
    std::string ohnePunkte;
    // Dots are thousands separators here: "1.000.000" is read as 1000000.
    for (char c : text)
        if (c != '.') ohnePunkte += c;
    double wert = 0;
    // Infinity and NaN are rejected before rounding, and the range is checked on the 64-bit result
    // before it is narrowed.
    if (!ZahlLesen(ohnePunkte, wert) || !std::isfinite(wert)) return false;
    const int64_t gerundet = RundenGerade(wert);
    if (gerundet < 1 || gerundet > AlleKombinationen) return false;
    nr = static_cast<int32_t>(gerundet);
    return true;
}

Kombisuche KombinationSuchen(const std::string& text)
{
    Kombisuche s;
    std::string t = text;
    LeerzeichenKuerzen(t);
    // Every blank still left becomes a separator, so "1 2,3" splits like "1,2,3"; two separators
    // in a row leave an empty part, which counts toward the six.
    std::replace(t.begin(), t.end(), ' ', ',');
    std::vector<std::string> teile;
    size_t start = 0;
    for (;;) {
        const size_t komma = t.find(',', start);
        teile.push_back(t.substr(start, komma == std::string::npos ? std::string::npos : komma - start));
        if (komma == std::string::npos) break;
        start = komma + 1;
    }
    if (teile.size() != 6) {
        s.meldungen.push_back(
            "Falsche Zahleneingabe! Es müssen 6 Zahlen durch Komma oder Leerzeichen getrennt eingegeben werden.");
        return s;
    }
    std::array<double, 6> werte{};
    for (size_t i = 0; i < 6; ++i) {
        double w = 0;
        // A part that is not a number becomes 0 and then fails the range check below, giving one
        // message per such part.
        werte[i] = ZahlLesen(teile[i], w) ? w : 0.0;
    }
    // Sorting puts a repeated number next to its twin for adjacent_find and hands Positionszahl
    // the numbers in ascending order, as a combination holds them.
    std::sort(werte.begin(), werte.end());
    for (double w : werte)
        if (!(w >= 1 && w <= 49))
            s.meldungen.push_back("Falsche Zahleneingabe. Die einzelnen Zahlen müssen grösser 1 und kleiner 49 sein.");
    if (!s.meldungen.empty()) return s;
    std::array<int32_t, 6> zahlen{};
    // A fractional value in range is rounded here, half to even, so 2.5 becomes 2.
    for (size_t i = 0; i < 6; ++i) zahlen[i] = static_cast<int32_t>(RundenGerade(werte[i]));
    // A number given twice names no combination.
    if (std::adjacent_find(zahlen.begin(), zahlen.end()) != zahlen.end()) {
        s.meldungen.push_back("Falsche Zahleneingabe. Jede Zahl darf nur einmal vorkommen.");
        return s;
    }
    s.nummer = static_cast<int32_t>(Positionszahl(zahlen.data(), 6));
    return s;
}
