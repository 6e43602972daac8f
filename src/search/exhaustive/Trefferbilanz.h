// The best-and-worst search: every one of the 13,983,816 six-number combinations
// scored by the loaded draws in which it would have hit exactly three, four, five
// or six numbers, sorted into the five result lists by the thresholds of the ticked
// series; the detail rows of one combination, and the clipboard text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"

// The limits of one choice of series: a combination enters the worst list with
// fewer Dreier than `schlecht`, the Dreier, Vierer and Fünfer lists with at least
// as many hits as the threshold.
struct TrefferSchwellen {
    int32_t schlecht = 0, dreier = 0, vierer = 0, fuenfer = 0;
};
// The row of the threshold table for the ticked series; all 0 when no row applies.
TrefferSchwellen TrefferSchwellenFuer(bool samstag, bool mittwochA, bool mittwochB);

// The hits of one combination: draws with exactly 3, 4, 5 and 6 of its numbers.
struct Trefferzahlen {
    int32_t dreier = 0, vierer = 0, fuenfer = 0, sechser = 0;
    bool operator==(const Trefferzahlen&) const = default;
};

// One line of a result list: the combination by its rank and its hits.
struct Treffereintrag {
    int32_t rang = 0;  // 1..13,983,816, lexicographic
    Trefferzahlen t;
    bool operator==(const Treffereintrag&) const = default;
};

struct TrefferListen {
    // In the order the combinations were generated (lexicographic).
    std::vector<Treffereintrag> Loser, Drei, Vier, Fuenf, Sechs;
    int64_t Kombinationen = 0;  // combinations generated so far
    int32_t OhneHoeher = 0;     // of them, those without a Vierer, Fünfer or Sechser
    bool Abgebrochen = false;
};

// Puts one combination with its hits into the lists it qualifies for and counts
// it among those without a higher win when it has none.
void TrefferEinordnen(const Trefferzahlen& t, int32_t rang, const TrefferSchwellen& s, bool hoeher,
                      TrefferListen& e);

// Called at every 1000th combination before it is counted (the yield); returns
// true when a stop was requested then. That combination is still counted and
// listed, and the search ends after it.
using TrefferFortschritt = std::function<bool(const TrefferListen& stand)>;

// The search over the held draws of `h` with the higher-wins option `hoeher`.
// A draw's hits are the count of its six numbers that belong to the
// combination (a number that a draw holds twice counts twice; numbers outside
// 1..49 never count). Draws of six different numbers 1..49 are scored through
// subset-count tables and binomial inversion, all others one by one.
void TrefferSuchen(const DrawHistory& h, const TrefferSchwellen& s, bool hoeher, TrefferListen& ergebnis,
                   const TrefferFortschritt& fortschritt);
// The same search as the plain loop over every combination and every draw.
void TrefferSchleife(const DrawHistory& h, const TrefferSchwellen& s, bool hoeher, TrefferListen& ergebnis,
                     const TrefferFortschritt& fortschritt);
// The hits of every combination in lexicographic order (rank 1..13,983,816), by
// the fast counting and by the plain loop, until `je` returns true.
using TrefferJe = std::function<bool(int64_t rang, const Trefferzahlen& t)>;
void TrefferzahlenAlle(const DrawHistory& h, const TrefferJe& je);
void TrefferzahlenSchleife(const DrawHistory& h, const TrefferJe& je);
// The entries of a result list in the order their lines take in a list box
// sorted by character code.
std::vector<Treffereintrag> TrefferlisteSortiert(const std::vector<Treffereintrag>& liste);

// "6 | 5 | 4 | 3 |    01 02 03 04 05 06" with the counts right-aligned in 2, 2, 2
// and 3 places.
std::string Trefferzeile(const Trefferzahlen& t, const int32_t* zahlen);
std::string Trefferzeile(const Treffereintrag& e);
// The same into `puffer` (at least 64 characters), for filling long lists;
// returns its length.
size_t Trefferzeile(const Treffereintrag& e, char* puffer);

// Captions and texts of the window.
std::string TrefferTitelDrei(int32_t schwelle);
std::string TrefferTitelVier(int32_t schwelle);
std::string TrefferTitelFuenf(int32_t schwelle);
std::string TrefferTitelLoser(int32_t grenze);
std::string TrefferAnzahlGesamt(int32_t ohneHoeher, int32_t grenze, int32_t loser);
// The two lines the Sechser list gets when a complete search found none.
extern const char* const KeineSechserZeilen[2];
// "Generierte Kombinationen" and "Kombinationsvergleiche" progress texts.
std::string TrefferKombinationenText(int64_t kombinationen);
std::string TrefferVergleicheText(int64_t kombinationen, int32_t ziehungen);
// The search time "Suchzeit: hh:mm:ss" from milliseconds.
std::string TrefferSuchzeit(double millisekunden);
// The explanation text of the info frame.
std::string TrefferInfotext();

// The clipboard text of the window.
struct TrefferClipDaten {
    std::string titel;  // the window's caption
    struct Serie {
        bool angehakt = false;
        std::string name, bericht;  // check box caption, caption of lblZ
    } serien[3];
    std::string tipp;                    // caption of lblTipp
    std::string hoeherText;              // caption of chkHoeher
    bool hoeher = false;
    std::string kopf;                    // the header line of the lists
    struct Liste {
        std::string titel;
        std::vector<std::string> zeilen;
    } listen[5];                         // Drei, Vier, Fuenf, Sechs, Loser
};
std::string TrefferClip(const TrefferClipDaten& d);

// One row of a detail view: a draw in which a combination wins.
struct Gewinnfall {
    std::string jahrWoche;   // "1998/07"
    std::string zahlen[6];   // two digits, a blank after a hit number
    std::string superzahl;   // "7", "-" (none), " 7 " when it matches the chosen one
    std::string klasse;      // "3-er".."6-er", "2-SZ".."6-SZ"
    std::string serie;       // "Sa", "Mi", "Mi(B)"; "Di" for a Tuesday (SerienkuerzelAusDatum)
    int32_t ziehung = 0;     // the draw's index
};
// The Superzahl that no draw holds: the detail view without Superzahl classes.
constexpr int32_t OhneSuperzahl = -1000;
// The held draws in which the combination wins, in draw order:
// with the draw's Superzahl equal to `superzahl` from two hits on (classes with
// "SZ"), otherwise from three hits on. Numbers of `zahlen` outside 1..49 mark
// nothing. `klassen` receives the count per class: index 0..3 the classes 3-er to
// 6-er, 4..8 the classes 2-SZ to 6-SZ.
std::vector<Gewinnfall> Gewinnfaelle(const DrawHistory& h, const int32_t* zahlen, int32_t superzahl,
                                     int32_t* klassen = nullptr);
