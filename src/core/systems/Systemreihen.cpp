/*
 * Builds system rows on chosen numbers. ReihentextLesen turns a stored row text into six
 * positions, and TabelleAbbilden maps them onto the Systemzahlen. VollsystemReihen enumerates
 * every six-subset. The remaining functions format list cells and guarantee headers from a small
 * family table.
 */
#include "core/systems/Systemreihen.h"

#include "core/kit/Format.h"
#include "core/kit/Kombinatorik.h"

bool ReihentextLesen(const std::string& text, int n, Systemreihe& positionen)
{
    // Texts that already contain a comma are used as they are; only blank-separated texts are
    // normalised.
    const std::string komma = text.find(',') != std::string::npos ? text : ReihentextNormalisieren(text);
    // Six fields between commas, each one to three digits naming a position 1..n.
    size_t feld = 0, a = 0;
    for (;;) {
        const size_t e = komma.find(',', a);
        const auto wert = Ganzzahlfeld(std::string_view(komma).substr(a, e == std::string::npos ? std::string::npos : e - a),
                                       {.hoechstensZiffern = 3, .blanksRundum = false});
        // A seventh field fails here, before anything is written past the six slots. An empty or
        // out-of-range field also fails.
        if (feld >= 6 || !wert || *wert < 1 || *wert > n) return false;
        positionen[feld++] = static_cast<int32_t>(*wert);
        // Only the last field ends without a comma, so "1,2,3" fails with three fields and
        // "1,2,3,4,5,7" succeeds.
        if (e == std::string::npos) return feld == 6;
        a = e + 1;
    }
}

std::vector<Systemreihe> TabelleAbbilden(const SystemTabelle& tabelle, const std::vector<int32_t>& systemzahlen)
{
    std::vector<Systemreihe> reihen;
    // With fewer Systemzahlen than positions, some positions would index past the list, so the
    // whole table yields nothing.
    if (static_cast<int>(systemzahlen.size()) < tabelle.n) return reihen;
    reihen.reserve(static_cast<size_t>(tabelle.r));
    for (int i = 0; i < tabelle.r; ++i) {
        Systemreihe pos{};
        if (!ReihentextLesen(tabelle.reihen[i], tabelle.n, pos)) continue;
        Systemreihe reihe{};
        // Position p picks systemzahlen[p - 1]. With Systemzahlen {3,11,15,18,28,31,33} and
        // positions 1,2,3,4,5,7, the row is 3 11 15 18 28 33.
        for (size_t j = 0; j < 6; ++j) reihe[j] = systemzahlen[static_cast<size_t>(pos[j] - 1)];
        reihen.push_back(reihe);
    }
    return reihen;
}

std::vector<Systemreihe> VollsystemReihen(const std::vector<int32_t>& systemzahlen)
{
    std::vector<Systemreihe> reihen;
    const int n = static_cast<int>(systemzahlen.size());
    if (n < 6 || n > MaxZahl) return reihen;
    // C(n,6) rows are reserved; 9 numbers give 84 rows.
    reihen.reserve(static_cast<size_t>(Binom(n, 6)));
    // Starts at the first combination, positions 1..6, and mapping it runs before each advance, so
    // that row is included.
    int32_t p[6] = {1, 2, 3, 4, 5, 6};
    do {
        Systemreihe reihe{};
        for (size_t j = 0; j < 6; ++j) reihe[j] = systemzahlen[static_cast<size_t>(p[j] - 1)];
        reihen.push_back(reihe);
    } while (NaechsteKombination(p, 6, n));
    return reihen;
}

Reihenzellen Listenzellen(int32_t i, const Systemreihe& reihe, const std::string& tippMuster)
{
    Reihenzellen z;
    z.tipp = Format(i, tippMuster);
    for (size_t j = 0; j < 6; ++j) z.zahlen[j] = Format(reihe[j], "00");
    return z;
}

namespace {

// Header texts of one guarantee family. breite equals the width of its family line: 37 for the 3
// aus 3 line and 36 for the others.
struct Familie {
    int t;
    const char* name;      // line 2
    const char* garantie;  // line 3
    const char* design;    // start of line 5
    size_t breite;         // asterisks of lines 1 and 6
};

const Familie* FamilieVon(int t)
{
    static const Familie familien[] = {
        {3, "**  Dreiergarantiesystem 3 aus 3   **", "**  100% Garantie bei 3 Treffern   **", "CoveringDesign", 37},
        {4, "**  Vierergarantiesystem 4 aus 4  **", "**  100% Garantie bei 4 Treffern  **", "Design", 36},
        {5, "**  Fünfergarantiesystem 5 aus 5  **", "**  100% Garantie bei 5 Treffern  **", "Design", 36},
    };
    for (const Familie& f : familien)
        if (f.t == t) return &f;
    return nullptr;
}

std::string Design(const char* name, int n, int t)
{
    // Example: ("CoveringDesign", 12, 3) gives "CoveringDesign C(12,6,3)".
    return std::string(name) + " C(" + std::to_string(n) + ",6," + std::to_string(t) + ")";
}

}  // namespace

std::vector<std::string> Garantiesystemkopf(int t, int n, int r)
{
    const Familie* f = FamilieVon(t);
    if (!f) return {};
    const std::string sterne(f->breite, '*');
    return {
        sterne,
        f->name,
        f->garantie,
        "    " + Format(n, "##") + " Systemzahlen in " + std::to_string(r) + " Reihen",
        "    " + Design(f->design, n, t),
        sterne,
    };
}

std::string Garantiesystemzeile(int t, int n, int r)
{
    if (!FamilieVon(t)) return {};
    return Design("CoveringDesign", n, t) + ", in " + std::to_string(r) + " Reihen";
}
