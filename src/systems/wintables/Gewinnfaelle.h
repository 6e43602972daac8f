// The win cases of a system: for k drawn Systemzahlen, the vectors of rows per prize
// class that the k-subsets give, each with how many subsets gave it, and the text
// lines the win-table window lists them with.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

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
class Gewinnfallliste {
public:
    explicit Gewinnfallliste(bool mitZweier) : mitZweier_(mitZweier) {}
    void Registrieren(const Gewinnfall& fall, int32_t anzahl = 1);
    const std::vector<Gewinnfall>& Faelle() const { return faelle_; }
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
    bool mitZweier_;
    std::vector<Gewinnfall> faelle_;
    std::unordered_map<Schluessel, size_t, Hash> index_;
    size_t zuletzt_ = SIZE_MAX;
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

// The detailed listing of one case list: its lines for the detailed view and the
// key text of every case, sorted by character code (the grouped views read them).
struct Auflistung {
    std::vector<std::string> zeilen;
    std::vector<std::string> schluessel;
};
// `k` the shown digit ("2".."6"); `mitSZListe` lists the cases with Superzahl (the
// counts stand in the Superzahl columns); `mitSZModus` the window's Superzahl mode.
Auflistung Auflisten(const std::string& k, const std::vector<Gewinnfall>& faelle, int32_t kombiZaehler,
                     bool mitSZListe, bool mitSZModus);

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
