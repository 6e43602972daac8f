/*
 * Counts the distinct win cases among a system's k-subsets and writes them as text. TabelleZaehlen
 * enumerates the subsets and turns each hit distribution into a Gewinnfall. It registers that case
 * in a Gewinnfallliste, which merges equal cases, and it tracks each class's minimum and maximum
 * and the guarantee coverage. The list queues incoming cases and merges them in batches: cases
 * that pack into 64 bits go to an open-addressing table, the others to a keyed container. Faelle
 * and Uebernehmen empty the queue first. Auflistung presents the cases as lines of the detailed
 * view, and Tabellenkopf and Blockkopf write the headings.
 */
#include "systems/wintables/Gewinnfaelle.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>

#include "core/kit/Format.h"

namespace {

std::string Trimmen(const std::string& s)
{
    // Only blanks are trimmed; an empty or all-blank string gives "".
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

const char* const Sternzeile =
    "****************************************************************************************";

std::string Titel(int k, bool mitSZ)
{
    // k = 2 always gets the title with Superzahl, whatever mitSZ says.
    if (k == 2) return "*                        GEWINNFÄLLE FÜR 2 RICHTIGE MIT SUPERZAHL                      *";
    const std::string z = std::to_string(k);
    return mitSZ ? "*                      GEWINNFÄLLE FÜR " + z + " RICHTIGE MIT SUPERZAHL                        *"
                 : "*                      GEWINNFÄLLE FÜR " + z + " RICHTIGE OHNE SUPERZAHL                       *";
}

}  // namespace

bool Gewinnfallliste::gepackt(const Gewinnfall& f, uint64_t& k) const
{
    const uint32_t zweier = mitZweier_ ? uint32_t(f.zweier) : 0;
    // The fields take 12, 12, 13, 13 and 14 bits, 64 in all. A negative count becomes huge in the
    // uint32_t cast and also fails. The Zweier count is part of the key only when the list keeps
    // it.
    if (uint32_t(f.sechser) >= 1u << 12 || uint32_t(f.fuenfer) >= 1u << 12 || uint32_t(f.vierer) >= 1u << 13 ||
        uint32_t(f.dreier) >= 1u << 13 || zweier >= 1u << 14)
        return false;
    k = uint64_t(f.sechser) << 52 | uint64_t(f.fuenfer) << 40 | uint64_t(f.vierer) << 27 | uint64_t(f.dreier) << 14 |
        zweier;
    return true;
}

void Gewinnfallliste::wachsen() const
{
    // The table doubles in size and starts at 1024 slots; index UINT32_MAX marks an empty slot.
    // The size stays a power of two, so slots wrap with a mask.
    std::vector<Platz> alt(std::max<size_t>(plaetze_.size() * 2, 1024), Platz{0, UINT32_MAX, 0});
    alt.swap(plaetze_);
    // verschiebung_ is recomputed from the new size, and every occupied slot is placed again with
    // linear probing.
    verschiebung_ = 64 - std::countr_zero(plaetze_.size());
    const size_t maske = plaetze_.size() - 1;
    for (const Platz& p : alt) {
        if (p.index == UINT32_MAX) continue;
        size_t i = platz(p.schluessel);
        while (plaetze_[i].index != UINT32_MAX) i = (i + 1) & maske;
        plaetze_[i] = p;
    }
}

void Gewinnfallliste::eintragen(const Wartend& w) const
{
    // A case that does not pack is keyed in gross_ by schluessel(fall), and the key's value is the
    // case's index in faelle_.
    if (!w.gepackt) {
        auto [it, neu] = gross_.try_emplace(schluessel(w.fall), faelle_.size());
        if (neu) faelle_.push_back(w.fall);
        else faelle_[it->second].anzahl += w.fall.anzahl;
        return;
    }
    // The table grows before the load passes 70 %: with 1024 slots it grows when the 717th key
    // arrives. An empty table grows here too, so the first packed case creates it.
    if ((belegt_ + 1) * 10 > plaetze_.size() * 7) wachsen();
    const size_t maske = plaetze_.size() - 1;
    size_t i = platz(w.schluessel);
    for (;; i = (i + 1) & maske) {
        Platz& p = plaetze_[i];
        if (p.index == UINT32_MAX) break;
        if (p.schluessel == w.schluessel) {
            // A repeated key adds only to the slot's count; faelle_ gets the new count in
            // abarbeiten.
            p.anzahl += w.fall.anzahl;
            return;
        }
    }
    // A new key stores its count in the slot and its case, with the same count, at the slot's
    // index in faelle_.
    plaetze_[i] = Platz{w.schluessel, uint32_t(faelle_.size()), w.fall.anzahl};
    ++belegt_;
    faelle_.push_back(w.fall);
}

void Gewinnfallliste::abarbeiten() const
{
    for (const Wartend& w : wartend_) eintragen(w);
    wartend_.clear();
    // veraltet_ means slot counts may differ from faelle_; copying each occupied slot's count
    // brings faelle_ up to date.
    if (!veraltet_) return;
    for (const Platz& p : plaetze_)
        if (p.index != UINT32_MAX) faelle_[p.index].anzahl = p.anzahl;
    veraltet_ = false;
}

void Gewinnfallliste::Registrieren(const Gewinnfall& fall, int32_t anzahl)
{
    // The count of the case passed in is replaced by anzahl.
    Wartend w{fall, 0, false};
    w.fall.anzahl = anzahl;
    w.gepackt = gepackt(fall, w.schluessel);
    // Neighbouring subsets often give the same case.
    if (!wartend_.empty()) {
        Wartend& z = wartend_.back();
        // The case merges into the last queued one only when both are packed with equal keys, or
        // both are unpacked with equal schluessel values.
        if (w.gepackt ? z.gepackt && z.schluessel == w.schluessel : !z.gepackt && schluessel(z.fall) == schluessel(fall)) {
            z.fall.anzahl += anzahl;
            return;
        }
    }
    veraltet_ = true;
    // The slot where the case's probing starts is prefetched while the case waits in the queue.
    if (w.gepackt && !plaetze_.empty()) __builtin_prefetch(&plaetze_[platz(w.schluessel)], 1);
    wartend_.push_back(w);
    // The queue is merged into the table after 32 cases.
    if (wartend_.size() >= 32) {
        for (const Wartend& x : wartend_) eintragen(x);
        wartend_.clear();
    }
}

const std::vector<Gewinnfall>& Gewinnfallliste::Faelle() const
{
    abarbeiten();
    return faelle_;
}

std::vector<Gewinnfall> Gewinnfallliste::Uebernehmen()
{
    abarbeiten();
    // Leeren after the move resets the table, gross_ and the queue, so the list starts empty.
    std::vector<Gewinnfall> f = std::move(faelle_);
    Leeren();
    return f;
}

void Gewinnfallliste::Leeren()
{
    faelle_.clear();
    plaetze_.clear();
    belegt_ = 0;
    gross_.clear();
    wartend_.clear();
    veraltet_ = false;
}

void Verschieben(const Gewinnfallliste& mitSZ, Gewinnfallliste& ohneSZ)
{
    for (const Gewinnfall& f : mitSZ.Faelle()) {
        Gewinnfall g = f;
        // Without the Zweier count, cases that differed only there merge in the target list, and
        // their counts add up.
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
    // Only classes from unten to k are tracked, and class 2 only with Superzahl. A class with no
    // subset counted reports a minimum of 0.
    std::array<int32_t, 7> kleinste;
    kleinste.fill(INT32_MAX);
    const int unten = mitSZ ? 2 : 3;
    t.abdeckung.m = k;
    t.abdeckung.C = t.C;
    Aufzaehlung a;
    a.k = k;
    // The progress step is the same as in AbdeckungPruefen, so a complete count here (t.abdeckung)
    // can serve as that check's known result.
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
        // Example: k = 4 with Superzahl tracks the classes 2, 3 and 4 of every subset.
        for (int j = unten; j <= k; ++j) {
            kleinste[size_t(j)] = std::min(kleinste[size_t(j)], v[size_t(j)]);
            t.max[size_t(j)] = std::max(t.max[size_t(j)], v[size_t(j)]);
        }
        t.abdeckung.Werten(v);
    });
    for (int j = unten; j <= k; ++j) t.min[size_t(j)] = kleinste[size_t(j)] == INT32_MAX ? 0 : kleinste[size_t(j)];
    t.kombiZaehler = r.gezaehlt;
    t.abgebrochen = r.abgebrochen;
    t.abdeckung.getestet = r.gezaehlt;
    t.abdeckung.abgebrochen = r.abgebrochen;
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
    // Example: z = 12,345, c = 20,000 and k = 3 give a text ending in " Dreierkombinationen"; a k
    // outside 2..6 adds no word.
    return "Prüfe: " + Format(z, "##,###,###") + " von " + Format(c, "##,###,###") + Kombinationswort(k);
}

// Example: "| 0 | 12 |" becomes "| - | 12 |". The search continues after each replacement.
std::string NullenStriche(std::string zeile)
{
    size_t p = 0;
    while ((p = zeile.find(" 0 ", p)) != std::string::npos) {
        zeile.replace(p, 3, " - ");
        p += 3;
    }
    return zeile;
}

namespace {

const std::string Trenner = "|--------------|-----|-----|-----|-----|------|------|------|------|------|------------|";

// The key text of a case: "a 0 b 0 c 0 d e|f".
std::string Schluesseltext(const Gewinnfall& f)
{
    return std::to_string(f.sechser) + " 0 " + std::to_string(f.fuenfer) + " 0 " + std::to_string(f.vierer) + " 0 " +
           std::to_string(f.dreier) + " " + std::to_string(f.zweier) + "|" + std::to_string(f.anzahl);
}

// The order of the key texts by character code without writing them. Each count's
// digits become codes 1..10 in base 12, filled up to the field's greatest number of
// digits with 0 where a blank or the end follows the count (a shorter count sorts
// first: "1 " before "10") and with 11 where "|" follows (it sorts after the digits:
// "10|" before "1|"). The fields then compare as numbers, all six as one mixed-radix
// number while it fits 128 bits.
std::vector<uint32_t> Textordnung(const std::vector<Gewinnfall>& faelle)
{
    std::vector<uint32_t> ordnung(faelle.size());
    for (size_t i = 0; i < ordnung.size(); ++i) ordnung[i] = uint32_t(i);
    const auto felder = [](const Gewinnfall& f) {
        return std::array<int32_t, 6>{f.sechser, f.fuenfer, f.vierer, f.dreier, f.zweier, f.anzahl};
    };
    const auto stellen = [](int32_t v) {
        int n = 1;
        for (; v >= 10; v /= 10) ++n;
        return n;
    };
    // breite is each field's largest digit count over all cases; any negative count means the
    // codes are not used.
    std::array<int, 6> breite{};
    bool negativ = false;
    for (const Gewinnfall& f : faelle) {
        const auto w = felder(f);
        for (size_t j = 0; j < 6; ++j) {
            negativ = negativ || w[j] < 0;
            breite[j] = std::max(breite[j], w[j] < 0 ? 0 : stellen(w[j]));
        }
    }
    // grenze is 12 raised to the sum of the widths. The codes fit while that stays within 128
    // bits, which holds for up to 35 digits in all, since 12^35 < 2^128 < 12^36.
    unsigned __int128 grenze = 1;
    bool passt = !negativ;
    for (int b : breite)
        for (int i = 0; i < b && passt; ++i) {
            passt = grenze <= (~(unsigned __int128)0) / 12;
            grenze *= 12;
        }
    if (!passt) {
        // Counts beyond what the codes hold: the texts themselves.
        std::vector<std::string> texte;
        texte.reserve(faelle.size());
        for (const Gewinnfall& f : faelle) texte.push_back(Schluesseltext(f));
        // stable_sort keeps cases with equal texts in their first order.
        std::stable_sort(ordnung.begin(), ordnung.end(), [&](uint32_t a, uint32_t b) { return texte[a] < texte[b]; });
        return ordnung;
    }
    std::vector<std::pair<unsigned __int128, uint32_t>> schluessel;
    schluessel.reserve(faelle.size());
    for (size_t i = 0; i < faelle.size(); ++i) {
        const auto w = felder(faelle[i]);
        unsigned __int128 k = 0;
        for (size_t j = 0; j < 6; ++j) {
            char ziffern[12];
            const int n = int(std::to_chars(ziffern, ziffern + sizeof ziffern, w[j]).ptr - ziffern);
            // Example: with width 2, the counts 1 and 10 give the codes 2,0 and 2,1, so "1 " sorts
            // before "10". In the Zweier field, 1 gives 2,11 and sorts after 10, as "10|" does
            // before "1|".
            const unsigned fuell = j == 4 ? 11u : 0u;  // the Zweier count is followed by "|"
            // Each digit of the key text as its code, in place: no number is read
            // back, and sorting many cases stays one integer compare each.
            for (int d = 0; d < breite[j]; ++d) k = k * 12 + (d < n ? unsigned(ziffern[d] - '0') + 1 : fuell);
        }
        schluessel.emplace_back(k, uint32_t(i));
    }
    // Equal codes mean equal texts, and the pair's second member then orders them by index, as
    // stable_sort does.
    std::sort(schluessel.begin(), schluessel.end());
    for (size_t i = 0; i < schluessel.size(); ++i) ordnung[i] = schluessel[i].second;
    return ordnung;
}

}  // namespace

Auflistung::Auflistung(std::string k, std::vector<Gewinnfall> faelle, int32_t kombiZaehler, bool mitSZListe,
                       bool mitSZModus)
    : k_(std::move(k)), faelle_(std::move(faelle)), kombiZaehler_(kombiZaehler), mitSZListe_(mitSZListe),
      mitSZModus_(mitSZModus)
{
    // The order is computed once, and only Schluessel uses it; the lines themselves follow faelle_
    // as given.
    ordnung_ = Textordnung(faelle_);
}

std::string Auflistung::Zeile(size_t i) const
{
    if (i >= Anzahl()) return {};
    if (i < 6) {
        switch (i) {
        case 0: return "\t";
        case 1: return " ";
        // Every line of the listing begins with a blank, the title too.
        case 2: return "             Detaillierte, prozentuale Verteilung der Gewinnfälle";
        case 4:
            return mitSZListe_ || mitSZModus_
                       ? " | Richtige     | 6SZ | 6er | 5SZ | 5er |  4SZ | 4er  |  3SZ |  3er |  2SZ |      %     |"
                       : " | Richtige     |     | 6er |     | 5er |      | 4er  |      |  3er |      |      %     |";
        default: return " " + Trenner;
        }
    }
    const size_t c = i - 6;
    if (c == faelle_.size()) return " " + Trenner;
    if (c > faelle_.size()) return "\t\t";
    const Gewinnfall& f = faelle_[c];
    // The percentage is the case's share of the counted subsets, 0 when none were counted; for
    // example 250 of 1,000 give 25.000000.
    const double p = kombiZaehler_ ? double(f.anzahl) / double(kombiZaehler_) * 100.0 : 0.0;
    const std::string prozent = Rechtsbuendig(Format(p, "#0.000000"), 10);
    std::string z;
    if (mitSZListe_) {
        // The first case says "entweder" and each later one "oder"; the SZ columns hold the counts
        // and the plain columns dashes.
        z = "| " + k_ + "SZ " + (c == 0 ? "entweder | " : "oder     | ") + Rechtsbuendig(f.sechser, 3) + " | " +
            " - " + " | " + Rechtsbuendig(f.fuenfer, 3) + " | " + " - " + " | " + Rechtsbuendig(f.vierer, 4) + " | " +
            "  - " + " | " + Rechtsbuendig(f.dreier, 4) + " | " + "  - " + " | " + Rechtsbuendig(f.zweier, 4) + " |" +
            prozent + "% |";
    } else {
        // A table without Superzahl shows dashes in the SZ columns when the mode has a Superzahl,
        // blanks otherwise.
        const std::string x3 = mitSZModus_ ? " - " : "   ";
        const std::string x4 = mitSZModus_ ? "  - " : "    ";
        z = "| " + k_ + (c == 0 ? "   entweder | " : "   oder     | ") + x3 + " | " + Rechtsbuendig(f.sechser, 3) +
            " | " + x3 + " | " + Rechtsbuendig(f.fuenfer, 3) + " | " + x4 + " | " + Rechtsbuendig(f.vierer, 4) + " | " +
            x4 + " | " + Rechtsbuendig(f.dreier, 4) + " | " + x4 + " |" + prozent + "% |";
    }
    // Zero counts become dashes before the leading blank is added.
    return " " + NullenStriche(z);
}

std::vector<std::string> Auflistung::Zeilen() const
{
    std::vector<std::string> z;
    z.reserve(Anzahl());
    for (size_t i = 0; i < Anzahl(); ++i) z.push_back(Zeile(i));
    return z;
}

std::string Auflistung::Schluessel(size_t i) const
{
    // An i past the cases gives "".
    return i < ordnung_.size() ? Schluesseltext(faelle_[ordnung_[i]]) : std::string();
}

Auflistung Auflisten(const std::string& k, std::vector<Gewinnfall> faelle, int32_t kombiZaehler, bool mitSZListe,
                     bool mitSZModus)
{
    return Auflistung(k, std::move(faelle), kombiZaehler, mitSZListe, mitSZModus);
}

std::vector<std::string> Tabellenkopf(bool uebergeben, const std::vector<std::string>& list2, int32_t n, int32_t reihen)
{
    // Lines missing from list2 count as empty.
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
    // k = 2 lists only the Zweier class with Superzahl, whichever block is asked for.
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
    // leer blank lines come before the stars; for k = 6 without Superzahl that line is "" instead
    // of four blanks.
    for (int i = 0; i < leer; ++i) z.push_back(leerzeile);
    z.push_back(std::string(" ") + Sternzeile);
    z.push_back(" " + Titel(k, mitSZBlock || k == 2));
    z.push_back(std::string(" ") + Sternzeile);
    for (const Klasse& kl : klassen)
        z.push_back("    " + std::string(kl.text) + Rechtsbuendig(t.min[size_t(kl.j)], 4) + ", max:" +
                    Rechtsbuendig(t.max[size_t(kl.j)], 4));
    // A cancelled table's counts cover only part of the subsets: its block says so.
    if (t.abgebrochen)
        z.push_back("     Berechnung abgebrochen nach " + Format(t.kombiZaehler, "#,###,##0") + " von " +
                    Format(t.C, "#,###,##0") + " Kombinationen.");
    return z;
}
