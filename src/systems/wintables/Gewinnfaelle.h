// The win cases of a system: for k drawn Systemzahlen, the vectors of rows per prize
// class that the k-subsets give, each with how many subsets gave it, and the text
// lines the win-table window lists them with.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "systems/wintables/Detailzeilen.h"
#include "systems/wintables/Trefferzaehlung.h"

// The exhaustive searches have a record of this name too: each lives in its own
// namespace, so that the program holds one definition per name.
namespace gewinnliste {
struct Gewinnfall {
    int32_t sechser = 0, fuenfer = 0, vierer = 0, dreier = 0, zweier = 0;
    int32_t anzahl = 0;
};
}  // namespace gewinnliste
using gewinnliste::Gewinnfall;

// The cases in the order of their first occurrence. With `mitZweier` a case is told
// apart by all five counts, without it by the Sechser..Dreier counts only (the
// Zweier count of the first occurrence is kept).
//
// A table over 13,983,816 subsets registers millions of cases: they are found
// again through a flat open-addressing table on the five counts packed into 64
// bits, whose places also hold the frequencies (counts too large for their bits go
// to a map). Registrations wait in a short queue whose places are fetched ahead,
// and are entered in their order when it is full or the cases are read.
class Gewinnfallliste {
public:
    explicit Gewinnfallliste(bool mitZweier) : mitZweier_(mitZweier) {}
    void Registrieren(const Gewinnfall& fall, int32_t anzahl = 1);
    const std::vector<Gewinnfall>& Faelle() const;
    // Hands the cases over and leaves the list empty.
    std::vector<Gewinnfall> Uebernehmen();
    void Leeren();

private:
    using Schluessel = std::array<int32_t, 5>;
    struct Hash {
        size_t operator()(const Schluessel& s) const
        {
            uint64_t h = 0;
            for (int32_t x : s) h = (h ^ uint32_t(x)) * 0x9E3779B97F4A7C15ull;
            return size_t(h ^ (h >> 29));
        }
    };
    Schluessel schluessel(const Gewinnfall& f) const
    {
        return {f.sechser, f.fuenfer, f.vierer, f.dreier, mitZweier_ ? f.zweier : 0};
    }
    // The counts in 12, 12, 13, 13 and 14 bits; false when one does not fit.
    bool gepackt(const Gewinnfall& f, uint64_t& k) const;
    // The first place to look for a key: the top bits of a multiplicative hash.
    size_t platz(uint64_t k) const { return size_t((k * 0x9E3779B97F4A7C15ull) >> verschiebung_); }
    struct Wartend {
        Gewinnfall fall;  // fall.anzahl: the frequency to add
        uint64_t schluessel;
        bool gepackt;
    };
    // Enters the waiting registrations and writes the frequencies into the cases.
    void abarbeiten() const;
    void eintragen(const Wartend& w) const;
    void wachsen() const;

    struct Platz {
        uint64_t schluessel;
        uint32_t index;   // UINT32_MAX: free
        int32_t anzahl;   // the case's frequency
    };
    bool mitZweier_;
    // Entering waits until the cases are read, hence mutable.
    mutable std::vector<Gewinnfall> faelle_;
    mutable std::vector<Platz> plaetze_;  // a power of two, at most 70 % taken
    mutable size_t belegt_ = 0;
    mutable int verschiebung_ = 64;
    mutable std::unordered_map<Schluessel, size_t, Hash> gross_;
    mutable std::vector<Wartend> wartend_;
    mutable bool veraltet_ = false;  // frequencies of the places not yet in faelle_
};

// Folds the cases with Superzahl into the list without: cases that differ only in
// their Zweier count become one, their frequencies added, in order of first occurrence.
void Verschieben(const Gewinnfallliste& mitSZ, Gewinnfallliste& ohneSZ);

// One win table: the k-subsets of the positions, each scored and registered.
struct Tabellenergebnis {
    int k = 0;
    bool mitSZ = false;
    int32_t C = 0;             // C(N, k)
    int32_t kombiZaehler = 0;  // subsets counted (the cancelled one included)
    bool abgebrochen = false;
    // Least and greatest count of rows with exactly j hits over the scored subsets
    // (0 and 0 when none was scored), j = 2..6.
    std::array<int32_t, 7> min{}, max{};
    Gewinnfallliste ohneSZ{false};
    Gewinnfallliste mitSZListe{true};
    // The guarantee check for m = k over the same subsets (complete when the table is).
    Abdeckung abdeckung;
};

// Counts the table for k (2 only with Superzahl). Progress every 1,000 subsets for
// k = 2 and 3 and every 10,000 for k = 4..6; a cancel seen there leaves that subset
// unscored. Without Superzahl rows with two hits count nowhere; with it the cases are
// registered with their Zweier count only (fold them with Verschieben).
Tabellenergebnis TabelleZaehlen(const Gewinnsystem& s, int k, bool mitSZ,
                                const std::function<bool(int32_t)>& fortschritt,
                                Zaehlverfahren verfahren = Zaehlverfahren::Automatisch);

// The word of the progress texts for k = 2..6 (" Zweierkombinationen" ...).
std::string Kombinationswort(int k);
// "Prüfe: " & z & " von " & c & wort, both numbers "##,###,###".
std::string Pruefetext(int32_t z, int32_t c, int k);

// The detailed listing of one case list: 6 heading lines, one line per case and 2
// closing lines. A table of millions of cases stays numbers: its lines are written
// when they are read (shown, saved, copied).
class Auflistung : public Zeilenliste {
public:
    Auflistung() = default;
    // `k` the shown digit ("2".."6"); `mitSZListe` lists the cases with Superzahl (the
    // counts stand in the Superzahl columns); `mitSZModus` the window's Superzahl mode.
    Auflistung(std::string k, std::vector<Gewinnfall> faelle, int32_t kombiZaehler, bool mitSZListe, bool mitSZModus);

    size_t Anzahl() const override { return faelle_.size() + 8; }
    std::string Zeile(size_t i) const override;
    std::vector<std::string> Zeilen() const;

    const std::vector<Gewinnfall>& Faelle() const { return faelle_; }
    // The cases in the order of their key texts sorted by character code, as the
    // grouped views read them. The key text of a case is "a 0 b 0 c 0 d e|f" (Sechser
    // a, Fünfer b, Vierer c, Dreier d, Zweier e, frequency f): "1 0 ..." before
    // "10 0 ...", but "12|" before "1|".
    const std::vector<uint32_t>& Ordnung() const { return ordnung_; }
    std::string Schluessel(size_t i) const;  // the key text of case Ordnung()[i]

private:
    std::string k_;
    std::vector<Gewinnfall> faelle_;
    std::vector<uint32_t> ordnung_;
    int32_t kombiZaehler_ = 0;
    bool mitSZListe_ = false, mitSZModus_ = false;
};
Auflistung Auflisten(const std::string& k, std::vector<Gewinnfall> faelle, int32_t kombiZaehler, bool mitSZListe,
                     bool mitSZModus);

// Every " 0 " replaced by " - ", scanning from the left, without overlaps.
std::string NullenStriche(std::string zeile);

// The header of the win table: for a handed-over system (systemGeaendert 0) three
// lines from the display lines 1, 3 and 4; otherwise two lines with N and the rows.
std::vector<std::string> Tabellenkopf(bool uebergeben, const std::vector<std::string>& list2, int32_t n,
                                      int32_t reihen);

// The lines of the block of k before its listing: its blank lines, the asterisk
// box with the title, the least and greatest counts per class and, for a cancelled
// table, how many of its subsets it counted.
std::vector<std::string> Blockkopf(int k, bool mitSZBlock, const Tabellenergebnis& t);
