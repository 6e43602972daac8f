#include "systems/wintables/Gewinnfaelle.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/Format.h"

namespace {

std::string Trimmen(const std::string& s)
{
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string R(int64_t wert, size_t breite) { return Rechtsbuendig(std::to_string(wert), breite); }

const char* const Sternzeile =
    "****************************************************************************************";

std::string Titel(int k, bool mitSZ)
{
    if (k == 2) return "*                        GEWINNFÄLLE FÜR 2 RICHTIGE MIT SUPERZAHL                      *";
    const std::string z = std::to_string(k);
    return mitSZ ? "*                      GEWINNFÄLLE FÜR " + z + " RICHTIGE MIT SUPERZAHL                        *"
                 : "*                      GEWINNFÄLLE FÜR " + z + " RICHTIGE OHNE SUPERZAHL                       *";
}

}  // namespace

void Gewinnfallliste::Registrieren(const Gewinnfall& fall, int32_t anzahl)
{
    const Schluessel s = schluessel(fall);
    // Neighbouring subsets often give the same case.
    if (zuletzt_ < faelle_.size() && schluessel(faelle_[zuletzt_]) == s) {
        faelle_[zuletzt_].anzahl += anzahl;
        return;
    }
    auto [it, neu] = index_.try_emplace(s, faelle_.size());
    if (neu) {
        Gewinnfall f = fall;
        f.anzahl = anzahl;
        faelle_.push_back(f);
    } else {
        faelle_[it->second].anzahl += anzahl;
    }
    zuletzt_ = it->second;
}

void Gewinnfallliste::Leeren()
{
    faelle_.clear();
    index_.clear();
    zuletzt_ = SIZE_MAX;
}

void Verschieben(const Gewinnfallliste& mitSZ, Gewinnfallliste& ohneSZ)
{
    for (const Gewinnfall& f : mitSZ.Faelle()) {
        Gewinnfall g = f;
        g.zweier = 0;
        ohneSZ.Registrieren(g, f.anzahl);
    }
}

Tabellenergebnis TabelleZaehlen(const Gewinnsystem& s, int k, bool mitSZ, const std::function<bool(int32_t)>& fortschritt,
                                Zaehlverfahren verfahren)
{
    Tabellenergebnis t;
    t.k = k;
    t.mitSZ = mitSZ;
    t.C = Teilmengenzahl(int(s.Systemzahlen.size()), k);
    std::array<int32_t, 7> kleinste;
    kleinste.fill(INT32_MAX);
    const int unten = mitSZ ? 2 : 3;
    Aufzaehlung a;
    a.k = k;
    a.takt = k <= 3 ? 1000 : 10000;
    a.abbruch = Abbruchart::OhneWertung;
    a.fortschritt = fortschritt;
    a.verfahren = verfahren;
    const auto r = Aufzaehlen(s, a, [&](const Verteilung& v) {
        Gewinnfall f;
        f.sechser = v[6];
        f.fuenfer = v[5];
        f.vierer = v[4];
        f.dreier = v[3];
        f.zweier = mitSZ ? v[2] : 0;
        if (mitSZ) t.mitSZListe.Registrieren(f);
        else t.ohneSZ.Registrieren(f);
        for (int j = unten; j <= k; ++j) {
            kleinste[size_t(j)] = std::min(kleinste[size_t(j)], v[size_t(j)]);
            t.max[size_t(j)] = std::max(t.max[size_t(j)], v[size_t(j)]);
        }
    });
    for (int j = unten; j <= k; ++j) t.min[size_t(j)] = kleinste[size_t(j)] == INT32_MAX ? 0 : kleinste[size_t(j)];
    t.kombiZaehler = r.gezaehlt;
    t.abgebrochen = r.abgebrochen;
    return t;
}

std::string Kombinationswort(int k)
{
    switch (k) {
    case 2: return " Zweierkombinationen";
    case 3: return " Dreierkombinationen";
    case 4: return " Viererkombinationen";
    case 5: return " Fünferkombinationen";
    case 6: return " Sechserkombinationen";
    default: return {};
    }
}

std::string Pruefetext(int32_t z, int32_t c, int k)
{
    return "Prüfe: " + Format(z, "##,###,###") + " von " + Format(c, "##,###,###") + Kombinationswort(k);
}

std::string NullenStriche(std::string zeile)
{
    size_t p = 0;
    while ((p = zeile.find(" 0 ", p)) != std::string::npos) {
        zeile.replace(p, 3, " - ");
        p += 3;
    }
    return zeile;
}

Auflistung Auflisten(const std::string& k, const std::vector<Gewinnfall>& faelle, int32_t kombiZaehler,
                     bool mitSZListe, bool mitSZModus)
{
    static const std::string trenner =
        "|--------------|-----|-----|-----|-----|------|------|------|------|------|------------|";
    const std::string kopf = mitSZListe || mitSZModus
                                 ? "| Richtige     | 6SZ | 6er | 5SZ | 5er |  4SZ | 4er  |  3SZ |  3er |  2SZ |      %     |"
                                 : "| Richtige     |     | 6er |     | 5er |      | 4er  |      |  3er |      |      %     |";
    Auflistung a;
    // Every line of the listing begins with a blank, the title too.
    a.zeilen = {"\t", " ", " " + std::string("            Detaillierte, prozentuale Verteilung der Gewinnfälle"),
                " " + trenner, " " + kopf, " " + trenner};
    const std::string x3 = mitSZModus ? " - " : "   ";
    const std::string x4 = mitSZModus ? "  - " : "    ";
    for (size_t i = 0; i < faelle.size(); ++i) {
        const Gewinnfall& f = faelle[i];
        a.schluessel.push_back(std::to_string(f.sechser) + " 0 " + std::to_string(f.fuenfer) + " 0 " +
                               std::to_string(f.vierer) + " 0 " + std::to_string(f.dreier) + " " +
                               std::to_string(f.zweier) + "|" + std::to_string(f.anzahl));
        const double p = kombiZaehler ? double(f.anzahl) / double(kombiZaehler) * 100.0 : 0.0;
        const std::string prozent = Rechtsbuendig(Format(p, "#0.000000"), 10);
        std::string z;
        if (mitSZListe) {
            z = "| " + k + "SZ " + (i == 0 ? "entweder | " : "oder     | ") + R(f.sechser, 3) + " | " + " - " + " | " +
                R(f.fuenfer, 3) + " | " + " - " + " | " + R(f.vierer, 4) + " | " + "  - " + " | " + R(f.dreier, 4) +
                " | " + "  - " + " | " + R(f.zweier, 4) + " |" + prozent + "% |";
        } else {
            z = "| " + k + (i == 0 ? "   entweder | " : "   oder     | ") + x3 + " | " + R(f.sechser, 3) + " | " + x3 +
                " | " + R(f.fuenfer, 3) + " | " + x4 + " | " + R(f.vierer, 4) + " | " + x4 + " | " + R(f.dreier, 4) +
                " | " + x4 + " |" + prozent + "% |";
        }
        a.zeilen.push_back(" " + NullenStriche(z));
    }
    a.zeilen.push_back(" " + trenner);
    a.zeilen.push_back("\t\t");
    std::sort(a.schluessel.begin(), a.schluessel.end());
    return a;
}

std::vector<std::string> Tabellenkopf(bool uebergeben, const std::vector<std::string>& list2, int32_t n, int32_t reihen)
{
    const auto zeile = [&](size_t i) { return i < list2.size() ? list2[i] : std::string(); };
    if (!uebergeben)
        return {"    " + std::string("          *** Gewinntabelle für importiertes System mit ***"),
                std::string(24, ' ') + std::to_string(n) + " Systemzahlen in " + std::to_string(reihen) + " Reihen"};
    std::string titel = zeile(1);
    titel.erase(std::remove(titel.begin(), titel.end(), '*'), titel.end());
    std::string zweite = std::string(17, ' ') + Trimmen(zeile(4)) + ", " + Trimmen(zeile(3));
    if (zweite.size() >= 2 && zweite.compare(zweite.size() - 2, 2, ", ") == 0) zweite.resize(zweite.size() - 2);
    return {"    " + std::string("   ***       Gewinntabelle für ") + Trimmen(titel) + "     ***", zweite, "    "};
}

std::vector<std::string> Blockkopf(int k, bool mitSZBlock, const Tabellenergebnis& t)
{
    struct Klasse {
        int j;
        const char* text;
    };
    std::vector<std::string> z;
    std::vector<Klasse> klassen;
    int leer = 0;
    std::string leerzeile = "    ";
    if (k == 2) {
        klassen = {{2, " Zweier mit SZ   min:"}};
    } else if (!mitSZBlock) {
        switch (k) {
        case 3: klassen = {{3, " Dreier        min:"}}; break;
        case 4:
            leer = 2;
            klassen = {{4, " Vierer  min:"}, {3, " Dreier  min:"}};
            break;
        case 5:
            leer = 2;
            klassen = {{5, " Fünfer  min:"}, {4, " Vierer  min:"}, {3, " Dreier  min:"}};
            break;
        case 6:
            leer = 1;
            leerzeile.clear();
            klassen = {{6, " Sechser min:"}, {5, " Fünfer  min:"}, {4, " Vierer  min:"}, {3, " Dreier  min:"}};
            break;
        default: break;
        }
    } else {
        switch (k) {
        case 3:
            leer = 1;
            klassen = {{3, " Dreier mit SZ      min:"}, {2, " Zweier mit SZ      min:"}};
            break;
        case 4:
            leer = 1;
            klassen = {{4, " Vierer mit SZ min:"}, {3, " Dreier mit SZ min:"}, {2, " Zweier mit SZ min:"}};
            break;
        case 5:
            leer = 2;
            klassen = {{5, " Fünfer mit SZ min:"}, {4, " Vierer mit SZ min:"}, {3, " Dreier mit SZ min:"},
                       {2, " Zweier mit SZ min:"}};
            break;
        case 6:
            klassen = {{6, " Sechser mit SZ min:"}, {5, " Fünfer  mit SZ min:"}, {4, " Vierer  mit SZ min:"},
                       {3, " Dreier  mit SZ min:"}, {2, " Zweier  mit SZ min:"}};
            break;
        default: break;
        }
    }
    for (int i = 0; i < leer; ++i) z.push_back(leerzeile);
    z.push_back(std::string(" ") + Sternzeile);
    z.push_back(" " + Titel(k, mitSZBlock || k == 2));
    z.push_back(std::string(" ") + Sternzeile);
    for (const Klasse& kl : klassen)
        z.push_back("    " + std::string(kl.text) + R(t.min[size_t(kl.j)], 4) + ", max:" + R(t.max[size_t(kl.j)], 4));
    // A cancelled table's counts cover only part of the subsets: its block says so.
    if (t.abgebrochen)
        z.push_back("     Berechnung abgebrochen nach " + Format(t.kombiZaehler, "#,###,##0") + " von " +
                    Format(t.C, "#,###,##0") + " Kombinationen.");
    return z;
}
