#include "systems/wintables/Garantie.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Kombinatorik.h"

namespace {

const char* const Regel = "  |--------|-------------|-------------|------------|-------------|------------|";
const char* const Titel = "                     *** G A R A N T I E T A B E L L E ***";

bool IstGarantietitel(const std::string& zeile)
{
    return zeile.find("G A R A N T I E T A B E L L E") != std::string::npos;
}

}  // namespace

std::string Garantietitel(bool abgebrochen)
{
    return std::string(Titel) + (abgebrochen ? "  (Prüfung abgebrochen)" : "");
}

std::vector<std::string> Garantierahmen()
{
    std::vector<std::string> z = {Garantietitel(false), Regel,
                                  "  |        |   getestete |  abgedeckte |            |    fehlende |            |",
                                  "  |Garantie|Kombinationen|Kombinationen|   Prozent %|Kombinationen|   Prozent %|", Regel};
    for (int i = 0; i < 7; ++i) {
        z.push_back("  |        |             |             |            |             |            |");
        z.push_back(Regel);
    }
    z.push_back(" ");
    z.push_back(" ");
    return z;
}

bool HatGarantietabelle(const std::vector<std::string>& zeilen)
{
    return !zeilen.empty() && IstGarantietitel(zeilen[0]);
}

void GarantierahmenEinsetzen(std::vector<std::string>& zeilen)
{
    // Up to 21 lines are removed, fewer when the view is shorter, and the frame is then put in
    // front.
    if (HatGarantietabelle(zeilen)) zeilen.erase(zeilen.begin(), zeilen.begin() + std::min<size_t>(21, zeilen.size()));
    const std::vector<std::string> rahmen = Garantierahmen();
    zeilen.insert(zeilen.begin(), rahmen.begin(), rahmen.end());
}

void GarantierahmenEinsetzen(Detailzeilen& zeilen)
{
    // VorneEntfernen removes all lines when there are fewer than 21.
    if (!zeilen.empty() && IstGarantietitel(zeilen[0])) zeilen.VorneEntfernen(21);
    zeilen.VorneEinfuegen(Garantierahmen());
}

int Garantiezeilennummer(int k, int m)
{
    static const int erste[6] = {0, 0, 5, 10, 14, 17};  // line of k aus k (2aus2 is line 5)
    if (k < 2 || k > 5 || m < k || m > 6) return -1;
    return erste[k] + (m - k);
}

std::string Garantiezeile(int k, int m, int32_t getestet, int32_t abgedeckt)
{
    const int32_t fehlend = getestet - abgedeckt;
    // Both percentages are 0 when nothing was tested, with no division by zero.
    const double pa = getestet ? double(abgedeckt) / double(getestet) * 100.0 : 0.0;
    const double pf = getestet ? double(fehlend) / double(getestet) * 100.0 : 0.0;
    return "  |  " + std::to_string(k) + "aus" + std::to_string(m) + " | " +
           Rechtsbuendig(Format(getestet, "#,###,###"), 12) + "| " + Rechtsbuendig(Format(abgedeckt, "#,###,###"), 12) +
           "|  " + Rechtsbuendig(Format(pa, "#0.000000"), 10) + "| " + Rechtsbuendig(Format(fehlend, "#,###,##0"), 12) +
           "|  " + Rechtsbuendig(Format(pf, "#0.000000"), 10) + "|";
}

Abdeckung AbdeckungPruefen(const Gewinnsystem& s, int m, const std::function<bool(int32_t)>& fortschritt,
                           Zaehlverfahren verfahren, const Abdeckung* bekannt)
{
    Abdeckung a;
    a.m = m;
    a.C = Teilmengenzahl(int(s.Systemzahlen.size()), m);
    Aufzaehlung auf;
    auf.k = m;
    auf.takt = m <= 3 ? 1000 : 10000;
    auf.abbruch = Abbruchart::MitWertung;
    auf.fortschritt = fortschritt;
    auf.verfahren = verfahren;
    // The known result is used only when it is for the same m and subset count and is complete.
    // The progress callback is still called at each point the loop would reach; for example C =
    // 25,000 with a step of 10,000 gives calls at 10,000 and 20,000.
    if (bekannt && bekannt->m == m && bekannt->C == a.C && bekannt->getestet == a.C && !bekannt->abgebrochen) {
        // The progress points of the loop; a cancel at one of them is counted by the loop.
        for (int32_t z = auf.takt; z <= a.C; z += auf.takt)
            if (fortschritt && fortschritt(z)) {
                // After a cancel at point z the subsets are counted again. The new callback
                // reports a cancel exactly when the loop's counter reaches z, so the count stops
                // where the cancel was seen.
                auf.fortschritt = [z](int32_t zaehler) { return zaehler == z; };
                bekannt = nullptr;
                break;
            }
        // No cancel at any point: the stored counts are returned unchanged.
        if (bekannt) return *bekannt;
    }
    const auto r = Aufzaehlen(s, auf, [&](const Verteilung& v) { a.Werten(v); });
    a.getestet = r.gezaehlt;
    a.abgebrochen = r.abgebrochen;
    return a;
}

std::vector<std::pair<int, std::string>> Abdeckungszeilen(const Abdeckung& a)
{
    std::vector<std::pair<int, std::string>> z;
    // k runs to min(m, 5), so m = 6 gets no 6aus6 line and m below 2 gets no lines.
    for (int k = 2; k <= std::min(a.m, 5); ++k)
        z.emplace_back(Garantiezeilennummer(k, a.m), Garantiezeile(k, a.m, a.getestet, a.abgedeckt[size_t(k)]));
    return z;
}

Sechserpruefung Checker6(const Gewinnsystem& s, const std::function<bool(int32_t)>& fortschritt, Zaehlverfahren verfahren)
{
    Sechserpruefung p;
    const int n = int(s.Systemzahlen.size());
    p.C = Teilmengenzahl(n, 6);
    const auto aufzaehlen = [&](const std::function<bool(int32_t)>& f) {
        Aufzaehlung a;
        a.k = 6;
        a.takt = 10000;
        a.abbruch = Abbruchart::InnererLauf;
        a.fortschritt = f;
        a.verfahren = verfahren == Zaehlverfahren::Automatisch ? Zaehlverfahren::Automatisch : verfahren;
        const auto r = Aufzaehlen(s, a, [&](const Verteilung& v) {
            for (int j = 3; j <= 6; ++j) p.treffer[size_t(j)] += v[size_t(j)];
        });
        p.getestet = r.gezaehlt;
        p.abgebrochen = r.abgebrochen;
    };
    uint64_t gesehen = 0;
    // The closed form needs at most 49 Systemzahlen, each 1..49 and none twice; bits 1..49 of a
    // 64-bit mask record the ones seen.
    bool regulaer = n <= 49;
    for (int32_t z : s.Systemzahlen) {
        if (z < 1 || z > 49 || (gesehen >> z & 1)) regulaer = false;
        else gesehen |= uint64_t(1) << z;
    }
    // A chosen counting method, Systemzahlen outside these rules, or no six-subsets at all lead to
    // the enumeration.
    if (verfahren != Zaehlverfahren::Automatisch || !regulaer || p.C == 0) {
        aufzaehlen(fortschritt);
        return p;
    }
    // The progress points of the loop; a cancel at one of them is counted by the loop.
    for (int32_t z = 10000; z <= p.C; z += 10000) {
        if (fortschritt && fortschritt(z)) {
            aufzaehlen([z](int32_t zaehler) { return zaehler == z; });
            return p;
        }
    }
    for (const Reihe6& r : s.Reihen) {
        uint64_t m = 0;
        for (int32_t x : r)
            if (x >= 1 && x <= 49) m |= uint64_t(1) << x;
        const int a = __builtin_popcountll(m & gesehen);
        // a is the number of the row's numbers that are Systemzahlen. Of the C(n, 6) draws, C(a,
        // j)·C(n−a, 6−j) share exactly j numbers with the row. Example: n = 10, a = 6 and j = 5
        // give 6·4 = 24 draws.
        for (int j = 3; j <= 6; ++j) p.treffer[size_t(j)] += Binom(a, j) * Binom(n - a, 6 - j);
    }
    // The closed form covers every subset, so the check is reported as complete.
    p.getestet = p.C;
    return p;
}

std::vector<std::string> Checker6Zeilen(const Sechserpruefung& p)
{
    const auto zeile = [&](const char* text, int j) { return text + Rechtsbuendig(Format(p.treffer[size_t(j)], "#,###,###"), 12); };
    return {zeile("  Dreier: ", 3), zeile("  Vierer: ", 4), zeile("  Fünfer: ", 5), zeile(" Sechser: ", 6)};
}
