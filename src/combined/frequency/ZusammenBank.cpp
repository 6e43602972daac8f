#include "combined/frequency/ZusammenBank.h"

#include <algorithm>
#include <functional>

#include "core/kit/Format.h"
#include "core/draws/Sortierliste.h"

namespace {
uint64_t bit(int32_t n) { return n >= 1 && n <= 49 ? uint64_t{1} << n : 0; }
}  // namespace

Bankergebnis bank_berechnung(const DrawHistory& h, int32_t gruppengroesse, int32_t a, int32_t b)
{
    Bankergebnis r;
    if (gruppengroesse != 2 && gruppengroesse != 3) return r;
    const bool zwei = gruppengroesse == 3;
    const uint64_t gewaehlt = bit(a) | (zwei ? bit(b) : 0);
    const std::string kopf = MitNullen(a, 2) + " " + (zwei ? MitNullen(b, 2) + " " : std::string());
    // The masks are built from the numbers and may be missing for a history never masked.
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t k = 1; k <= 49; ++k) {
        if (k == a || (zwei && k == b)) continue;
        const uint64_t gesucht = gewaehlt | bit(k);
        int32_t n = 0;
        for (int32_t i = 1; i <= gehalten && static_cast<size_t>(i) < h.Maske.size(); ++i)
            n += (h.Maske[static_cast<size_t>(i)] & gesucht) == gesucht;
        const std::string anzahl = Rechtsbuendig(n, 3);
        r.List3.push_back(kopf + MitNullen(k, 2) + "  -> " + anzahl);
        r.lstTemp.push_back(anzahl + "|" + std::to_string(a) + "|" + (zwei ? std::to_string(b) + "|" : "") +
                            std::to_string(k));
    }
    // Descending by character code, as the sorted keys re-added at the top.
    std::vector<std::string> sortiert = r.lstTemp;
    std::sort(sortiert.begin(), sortiert.end(), std::greater<>());
    for (const std::string& s : sortiert) {
        const std::vector<std::string> f = SortierFelder(s);
        std::string z;
        for (size_t i = 1; i < f.size(); ++i) z += Format(f[i], "00") + " ";
        // In the one-number mode the line keeps one blank more before the arrow.
        if (!zwei) z += " ";
        r.List2.push_back(z.substr(0, z.size() - 1) + "  -> " + f[0]);
    }
    return r;
}
