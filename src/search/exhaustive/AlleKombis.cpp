#include "search/exhaustive/AlleKombis.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/Format.h"
#include "core/Kombinatorik.h"
#include "core/Texte.h"

Kombizaehler::Kombizaehler(const DrawHistory& h)
{
    const int32_t n = std::max(h.AnzahlZiehungen, 0);
    ziehungen_.reserve(static_cast<size_t>(n));
    for (int32_t d = 1; d <= n; ++d) {
        Ziehung z{};
        h.Zahlen(d, z.z.data());
        for (int32_t v : z.z)
            if (v >= 1 && v <= 49) z.maske |= uint64_t{1} << v;
        z.sauber = std::popcount(z.maske) == 6;
        z.sz = static_cast<size_t>(d) < h.SZ.size() ? h.SZ[static_cast<size_t>(d)] : 0;
        ziehungen_.push_back(z);
    }
}

Kombitreffer Kombizaehler::Zaehlen(const int32_t* zahlen, int32_t superzahl) const
{
    uint64_t kombi = 0;
    for (int i = 0; i < 6; ++i)
        if (zahlen[i] >= 1 && zahlen[i] <= 49) kombi |= uint64_t{1} << zahlen[i];
    // Per hits 0..6: draws with and without the Superzahl.
    std::array<int32_t, 7> mit{}, ohne{};
    for (const Ziehung& z : ziehungen_) {
        int treffer;
        if (z.sauber) {
            treffer = std::popcount(kombi & z.maske);
        } else {
            // A number the draw holds twice counts twice.
            treffer = 0;
            for (int32_t v : z.z)
                if (v >= 1 && v <= 49 && (kombi >> v & 1)) ++treffer;
        }
        ++(z.sz == superzahl ? mit : ohne)[static_cast<size_t>(treffer)];
    }
    Kombitreffer t;
    t.klasse = {mit[6], ohne[6], mit[5], ohne[5], mit[4], ohne[4], mit[3], ohne[3], mit[2]};
    for (int32_t k : t.klasse) t.GF += k;
    return t;
}

std::string Kombinationszeile(int32_t nr, const int32_t* zahlen, const Kombitreffer& t)
{
    std::string s = Rechtsbuendig(Format(nr, "##,###,###"), 10) + "   ";
    for (int i = 0; i < 6; ++i) {
        if (i) s += ' ';
        s += Format(zahlen[i], "00");
    }
    s += "  | ";
    for (size_t i = 0; i < t.klasse.size(); ++i) {
        if (i) s += " | ";
        s += Rechtsbuendig(std::to_string(t.klasse[i]), i == 7 ? 3 : 2);
    }
    s += " | GF: " + Format(t.GF, "000");
    return s;
}

std::vector<std::string> Kombiseite(const DrawHistory& h, int32_t erste, int32_t superzahl)
{
    const Kombizaehler zaehler(h);
    std::vector<std::string> zeilen;
    const int32_t von = std::clamp(erste, 1, AlleKombinationen);
    const int32_t bis = std::min(von + Seitenzeilen - 1, AlleKombinationen);
    std::array<int32_t, 6> k = create_kombi(von);
    for (int32_t nr = von; nr <= bis; ++nr) {
        zeilen.push_back(Kombinationszeile(nr, k.data(), zaehler.Zaehlen(k.data(), superzahl)));
        NaechsteKombination(k.data(), 6);
    }
    return zeilen;
}

std::array<int32_t, 6> create_kombi(int32_t nr)
{
    std::array<int32_t, 6> k{};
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
    for (char c : text)
        if (c != '.') ohnePunkte += c;
    double wert = 0;
    if (!ZahlLesen(ohnePunkte, wert) || !std::isfinite(wert)) return false;
    const double gerundet = std::nearbyint(wert);  // a half to the even number
    if (gerundet < 1 || gerundet > AlleKombinationen) return false;
    nr = static_cast<int32_t>(gerundet);
    return true;
}

Kombisuche KombinationSuchen(const std::string& text)
{
    Kombisuche s;
    std::string t = text;
    LeerzeichenKuerzen(t);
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
        werte[i] = ZahlLesen(teile[i], w) ? w : 0.0;
    }
    std::sort(werte.begin(), werte.end());
    for (double w : werte)
        if (!(w >= 1 && w <= 49))
            s.meldungen.push_back("Falsche Zahleneingabe. Die einzelnen Zahlen müssen grösser 1 und kleiner 49 sein.");
    if (!s.meldungen.empty()) return s;
    std::array<int32_t, 6> zahlen{};
    for (size_t i = 0; i < 6; ++i) zahlen[i] = static_cast<int32_t>(std::nearbyint(werte[i]));
    // A number given twice names no combination.
    if (std::adjacent_find(zahlen.begin(), zahlen.end()) != zahlen.end()) {
        s.meldungen.push_back("Falsche Zahleneingabe. Jede Zahl darf nur einmal vorkommen.");
        return s;
    }
    s.nummer = static_cast<int32_t>(Positionszahl(zahlen.data(), 6));
    return s;
}
