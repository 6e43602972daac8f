/*
 * Scores system rows against draws with 64-bit masks, where bit z stands for number z from 1 to
 * 49; other values add no bit. SystemMitZiehung compares every row with one draw and keeps per-row
 * hit bits, hit counts and a Gewinnprotokoll. SystemImBereich counts a range of draws by grouping
 * the draws that look alike to the system. SystemMitAllenZiehungenEinfach counts all held draws
 * one by one. Zaehlen sorts a hit count and the Superzahl flag into a class, and Protokollwerte
 * and Gewinntext turn the result into values and labels.
 */
#include "systems/evaluation/Systemauswertung.h"

#include <algorithm>
#include <bit>

namespace {

uint64_t Zahlbit(int32_t z)
{
    // Example: 7 gives 1<<7, which is 128. 0, 50 and negative values give 0, so bit 0 is never
    // set.
    return z >= 1 && z <= 49 ? uint64_t{1} << z : 0;
}

uint64_t Reihenmaske(const Systemreihe& r)
{
    uint64_t m = 0;
    for (int32_t z : r) m |= Zahlbit(z);
    return m;
}

uint64_t Ziehungsmaske(const DrawHistory& h, int32_t d)
{
    // The stored mask is used only when Maske has one entry per draw of Z1 and d lies inside it.
    // Otherwise the mask is rebuilt from the six numbers.
    if (h.Maske.size() == h.Z1.size() && size_t(d) < h.Maske.size()) return h.Maske[size_t(d)];
    int32_t z[6];
    h.Zahlen(d, z);
    uint64_t m = 0;
    for (int32_t x : z) m |= Zahlbit(x);
    return m;
}

bool SuperzahlGilt(const DrawHistory& h, int32_t d, int32_t erste, int32_t superzahl)
{
    // The Superzahl counts only from draw erste on, and only when it equals superzahl.
    return d >= erste && h.Superzahl(d) == superzahl;
}

}  // namespace

void Gewinnprotokoll::Zaehlen(int h, bool superzahlGilt, int32_t anzahl)
{
    switch (h) {
    case 1: Einer += anzahl; break;
    case 2:
        // Every two-hit case goes into Zweier, and those with the Superzahl also go into ZweierSZ.
        // The higher classes go into one counter or the other.
        Zweier += anzahl;
        if (superzahlGilt) ZweierSZ += anzahl;
        break;
    case 3: (superzahlGilt ? DreierSZ : Dreier) += anzahl; break;
    case 4: (superzahlGilt ? ViererSZ : Vierer) += anzahl; break;
    case 5: (superzahlGilt ? FuenferSZ : Fuenfer) += anzahl; break;
    case 6: (superzahlGilt ? SechserSZ : Sechser) += anzahl; break;
    // Zero hits and values outside 1 to 6 are dropped.
    default: break;
    }
}

std::array<int32_t, 11> Protokollwerte(const Gewinnprotokoll& p)
{
    // Zweier includes ZweierSZ, so the plain value subtracts it. Example: Zweier 10 and ZweierSZ 3
    // give 7.
    return {p.Einer, p.Zweier - p.ZweierSZ, p.Dreier, p.Vierer, p.Fuenfer, p.Sechser,
            p.ZweierSZ, p.DreierSZ, p.ViererSZ, p.FuenferSZ, p.SechserSZ};
}

std::string Gewinntext(int h, bool superzahlGilt)
{
    static const char* const namen[7] = {"", "", "Zweier", "Dreier", "Vierer", "Fünfer", "Sechser"};
    // Example: h=3 with the Superzahl gives "Dreier+SZ", h=2 with it gives "Zweier+SZ", and h=2
    // without it gives empty text, as do h below 2 and h above 6.
    if (h < 2 || h > 6 || (h == 2 && !superzahlGilt)) return {};
    return std::string(namen[h]) + (superzahlGilt ? "+SZ" : "");
}

Ziehungsvergleich SystemMitZiehung(const std::vector<Systemreihe>& reihen, const int32_t ziehung[6],
                                   bool superzahlGilt)
{
    Ziehungsvergleich e;
    uint64_t gezogen = 0;
    for (int k = 0; k < 6; ++k) gezogen |= Zahlbit(ziehung[k]);
    e.treffer.reserve(reihen.size());
    for (const Systemreihe& r : reihen) {
        uint8_t bits = 0;
        for (size_t j = 0; j < 6; ++j)
            if (Zahlbit(r[j]) & gezogen) bits |= uint8_t(1u << j);
        e.treffer.push_back(bits);
        // Counted on the masks, so a number that appears twice in a row counts once.
        e.richtige.push_back(uint8_t(std::popcount(Reihenmaske(r) & gezogen)));
        e.protokoll.Zaehlen(e.richtige.back(), superzahlGilt);
    }
    return e;
}

Gewinnprotokoll SystemMitAllenZiehungen(const std::vector<Systemreihe>& reihen, const DrawHistory& h,
                                        int32_t ersteSuperzahl, int32_t superzahl)
{
    return SystemImBereich(reihen, h, 1, h.GehalteneZiehungen(), ersteSuperzahl, superzahl);
}

Gewinnprotokoll SystemImBereich(const std::vector<Systemreihe>& reihen, const DrawHistory& h, int32_t von,
                                int32_t bis, int32_t ersteSuperzahl, int32_t superzahl)
{
    // A draw matters to the rows only through its numbers among the Systemzahlen and
    // whether its Superzahl counts; draws alike in both are counted once, with their
    // number. Bit 0 of a mask is never a number, so it carries the Superzahl.
    std::vector<uint64_t> masken;
    masken.reserve(reihen.size());
    uint64_t system = 0;
    for (const Systemreihe& r : reihen) {
        masken.push_back(Reihenmaske(r));
        system |= masken.back();
    }
    // The range is clamped to 1 up to GehalteneZiehungen. If von ends up above bis, the loop adds
    // nothing and every count stays zero.
    von = std::max(von, 1);
    bis = std::min(bis, h.GehalteneZiehungen());
    std::vector<uint64_t> schluessel;
    schluessel.reserve(size_t(std::max(bis - von + 1, 0)));
    for (int32_t d = von; d <= bis; ++d)
        schluessel.push_back((Ziehungsmaske(h, d) & system) | (SuperzahlGilt(h, d, ersteSuperzahl, superzahl) ? 1 : 0));
    // Sorting puts equal keys next to each other, so one pass can turn them into distinct kinds,
    // each with its number of draws.
    std::sort(schluessel.begin(), schluessel.end());
    std::vector<uint64_t> arten;
    std::vector<int32_t> anzahl;
    for (uint64_t s : schluessel) {
        if (arten.empty() || arten.back() != s) {
            arten.push_back(s);
            anzahl.push_back(0);
        }
        ++anzahl.back();
    }

    int64_t faelle[2][7] = {};
    for (uint64_t m : masken)
        for (size_t a = 0; a < arten.size(); ++a) faelle[arten[a] & 1][std::popcount(m & arten[a])] += anzahl[a];
    Gewinnprotokoll p;
    for (int sz = 0; sz < 2; ++sz)
        for (int t = 1; t <= 6; ++t) p.Zaehlen(t, sz == 1, int32_t(faelle[sz][t]));
    return p;
}

Gewinnprotokoll SystemMitAllenZiehungenEinfach(const std::vector<Systemreihe>& reihen, const DrawHistory& h,
                                               int32_t ersteSuperzahl, int32_t superzahl)
{
    Gewinnprotokoll p;
    const int32_t n = h.GehalteneZiehungen();
    // Indexed directly by number, 1 to 49; slot 0 is never marked.
    int32_t marke[50] = {};
    for (const Systemreihe& r : reihen) {
        for (int32_t z : r)
            if (z >= 1 && z <= 49) marke[z] = 1;
        for (int32_t d = 1; d <= n; ++d) {
            int32_t z[6];
            h.Zahlen(d, z);
            int t = 0;
            for (int32_t x : z)
                if (x >= 1 && x <= 49) t += marke[x];
            p.Zaehlen(t, SuperzahlGilt(h, d, ersteSuperzahl, superzahl));
        }
        // Cleared after every row, so the marks of one row do not carry over to the next.
        std::fill(std::begin(marke), std::end(marke), 0);
    }
    return p;
}

int32_t GezogeneSystemzahlen(const std::vector<int32_t>& systemzahlen, const int32_t ziehung[6])
{
    int32_t n = 0;
    for (int32_t s : systemzahlen)
        for (int k = 0; k < 6; ++k) n += s == ziehung[k];
    return n;
}

std::string Trefferzeile(int32_t anzahl, bool superzahlGleich)
{
    // With superzahlGleich the text ends in a blank followed by "  + SuperZ"; without it, it ends
    // in one trailing blank.
    return "Übereinstimmungen: " + std::to_string(anzahl) + " " + (superzahlGleich ? "  + SuperZ" : "");
}
