/*
 * Compares one tip with every held draw under the current and the former prize schemes, and runs
 * the combination search. It then builds the result-list cells and picks their colours. Each draw
 * is turned into a 49-bit mask (bit n for number n), and hits come from intersecting that mask
 * with the tip's mask. The row builders mark a hit number with a trailing blank and a matching
 * Superzahl or Zusatzzahl with blanks. ZellfarbeNeu and ZellfarbeAlt recognise those marks from
 * the cell text alone, so the two sides must keep the same marks.
 */
#include "core/kit/Farben.h"
#include "core/tips/Tippauswertung.h"

#include <bit>

#include "core/tips/TippFormat.h"

namespace {

// The winning numbers of draw i as bits; numbers outside 1..49 set none.
uint64_t DrawMaske(const DrawHistory& h, int32_t i)
{
    // The stored mask is used only when it exists for i and the Maske column is as long as Z1.
    // Otherwise the mask is built from the six numbers.
    if (static_cast<size_t>(i) < h.Maske.size() && h.Maske.size() == h.Z1.size())
        return h.Maske[static_cast<size_t>(i)];
    uint64_t m = 0;
    for (int k = 1; k <= 6; ++k) {
        const int32_t n = h.Zahl(i, k);
        if (n >= 1 && n <= 49) m |= uint64_t{1} << n;
    }
    return m;
}

}  // namespace

namespace {

bool IstTreffer(uint64_t maske, int32_t zahl)
{
    // The range test comes before the shift, so 0, negative or large values never shift the 64-bit
    // mask out of range.
    return zahl >= 1 && zahl <= 49 && ((maske >> zahl) & 1u);
}

// The hits of draw i (mask m) on the tip (mask tm), counted number by number as the
// comparison loop does: a damaged record that repeats a number counts it each time.
int TrefferVon(const DrawHistory& h, int32_t i, uint64_t m, uint64_t tm)
{
    // Six set bits mean six distinct valid numbers, and then the intersection count equals the
    // number-by-number count. With a repeat such as 3 3 10 20 30 40 the mask has five bits, so the
    // loop counts 3 twice when the tip holds it.
    if (std::popcount(m) == 6) return std::popcount(m & tm);
    int t = 0;
    for (int k = 1; k <= 6; ++k) t += IstTreffer(tm, h.Zahl(i, k));
    return t;
}

void Zaehlen(GewinnZaehlerNeu& z, int treffer, int klasse)
{
    // Zweier counts only two-hit draws without a class. A two-hit draw with class 9 is counted
    // under Klasse[9] alone. Three or more hits appear only in Klasse.
    if (treffer == 0) ++z.Null;
    else if (treffer == 1) ++z.Einer;
    else if (treffer == 2 && klasse == 0) ++z.Zweier;
    if (klasse) ++z.Klasse[klasse];
}

}  // namespace

TippAuswertungNeu GewinneNeu(const DrawHistory& h, Spielart spielart, const int32_t tipp[6], int32_t superzahl,
                             bool alleZiehungen)
{
    TippAuswertungNeu e;
    // Draws before `erste` never count a Superzahl match.
    const int32_t erste = ErsteSuperzahlZiehung(spielart);
    const uint64_t tm = ZahlenMaske(tipp, 6);
    const int32_t n = h.GehalteneZiehungen();
    if (alleZiehungen) {
        // With alleZiehungen every draw adds a row, so the final size is known in advance.
        e.Ziehung.reserve(static_cast<size_t>(n));
        e.Klasse.reserve(static_cast<size_t>(n));
    }
    for (int32_t i = 1; i <= n; ++i) {
        const uint64_t m = DrawMaske(h, i);
        const int t = TrefferVon(h, i, m, tm);
        // Haeufigkeit counts per tip slot the draws holding that number; a tip number outside
        // 1..49 never counts.
        for (int j = 0; j < 6; ++j) e.Zaehler.Haeufigkeit[j] += IstTreffer(m, tipp[j]);
        const bool sz = i >= erste && h.Superzahl(i) == superzahl;
        const int k = GewinnklasseNeu(t, sz);
        Zaehlen(e.Zaehler, t, k);
        if (k || alleZiehungen) {
            e.Ziehung.push_back(i);
            e.Klasse.push_back(static_cast<uint8_t>(k));
        }
    }
    return e;
}

TippAuswertungNeu GewinneNeuEinfach(const DrawHistory& h, Spielart spielart, const int32_t tipp[6],
                                    int32_t superzahl, bool alleZiehungen)
{
    TippAuswertungNeu e;
    const int32_t erste = ErsteSuperzahlZiehung(spielart);
    int marker[50] = {};
    for (int j = 0; j < 6; ++j)
        if (tipp[j] >= 1 && tipp[j] <= 49) marker[tipp[j]] = 1;
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= n; ++i) {
        int32_t z[6];
        h.Zahlen(i, z);
        int t = 0;
        for (int k = 0; k < 6; ++k)
            if (z[k] >= 1 && z[k] <= 49) t += marker[z[k]];
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 6; ++k)
                if (tipp[j] == z[k]) {
                    ++e.Zaehler.Haeufigkeit[j];
                    break;
                }
        int klasse = 0;
        // Example: 4 hits with a matching Superzahl give 5, without one 6. 2 hits without a match
        // give 0. 6 hits give 1 or 2.
        if (t >= 2) {
            if (i < erste || h.Superzahl(i) != superzahl) {
                if (t >= 3) klasse = t == 3 ? 8 : t == 4 ? 6 : t == 5 ? 4 : 2;
            } else {
                klasse = t == 2 ? 9 : t == 3 ? 7 : t == 4 ? 5 : t == 5 ? 3 : 1;
            }
        }
        Zaehlen(e.Zaehler, t, klasse);
        if (klasse || alleZiehungen) {
            e.Ziehung.push_back(i);
            e.Klasse.push_back(static_cast<uint8_t>(klasse));
        }
    }
    return e;
}

TippAuswertungAlt GewinneAlt(const DrawHistory& h, Spielart spielart, const int32_t tipp[6], int32_t superzahl)
{
    TippAuswertungAlt e;
    const int32_t erste = ErsteSuperzahlZiehung(spielart);
    const uint64_t tm = ZahlenMaske(tipp, 6);
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= n; ++i) {
        const uint64_t m = DrawMaske(h, i);
        const int t = TrefferVon(h, i, m, tm);
        for (int j = 0; j < 6; ++j) e.Zaehler.Haeufigkeit[j] += IstTreffer(m, tipp[j]);
        // Draws under three hits are only counted and get no row. Here Zweier takes every two-hit
        // draw, because this scheme has no two-hit class.
        if (t < 3) {
            (t == 0 ? e.Zaehler.Null : t == 1 ? e.Zaehler.Einer : e.Zaehler.Zweier)++;
            continue;
        }
        // The Zusatzzahl counts when it is one of the tip numbers (in the tip mask).
        const bool zz = IstTreffer(tm, h.Zusatzzahl(i));
        const bool sz = i >= erste && h.Superzahl(i) == superzahl;
        const int k = GewinnklasseAlt(t, zz, sz, spielart);
        // Every draw with three or more hits gets a row and a count under whatever class
        // GewinnklasseAlt returns.
        ++e.Zaehler.Klasse[k];
        e.Ziehung.push_back(i);
        e.Klasse.push_back(static_cast<uint8_t>(k));
    }
    return e;
}

KombinationsTreffer KombinationSuchen(const DrawHistory& h, const int32_t wahl[6], int k)
{
    KombinationsTreffer e;
    // k is clamped to 0..6 so the slot loops stay inside `wahl`.
    if (k < 0) k = 0;
    if (k > 6) k = 6;
    const uint64_t sm = ZahlenMaske(wahl, k);
    // gesucht falls below k when the chosen numbers repeat or leave 1..49, so no draw is listed
    // then. For 3 17 22 with k = 3 a draw counts only if all three bits are in its mask.
    const int gesucht = std::popcount(sm);
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= n; ++i) {
        const uint64_t m = DrawMaske(h, i);
        for (int j = 0; j < k; ++j) e.Haeufigkeit[j] += IstTreffer(m, wahl[j]);
        if (k >= 1 && std::popcount(m & sm) == k && gesucht == k) e.Ziehung.push_back(i);
    }
    return e;
}

std::string Suchtext(const int32_t wahl[6], int k)
{
    std::string s;
    // k <= 0 gives an empty text; k above 6 stops at six numbers.
    for (int j = 0; j < k && j < 6; ++j) {
        if (j) s += ' ';
        s += std::to_string(wahl[j]);
    }
    return s;
}

uint64_t ZahlenMaske(const int32_t* zahlen, int anzahl)
{
    uint64_t m = 0;
    for (int j = 0; j < anzahl; ++j)
        if (zahlen[j] >= 1 && zahlen[j] <= 49) m |= uint64_t{1} << zahlen[j];
    return m;
}

namespace {
// The text between two blanks (the mark of a matching Superzahl).
std::string Umrahmt(const std::string& t)
{
    std::string r;
    r.reserve(t.size() + 2);
    r.push_back(' ');
    r.append(t);
    r.push_back(' ');
    return r;
}

std::string DatumText(const DrawHistory& h, int32_t i)
{
    // An index outside the Datum column gives an empty cell instead of a failure.
    return i >= 0 && static_cast<size_t>(i) < h.Datum.size() ? h.Datum[static_cast<size_t>(i)] : std::string();
}

void Grundzellen(std::vector<std::string>& z, const DrawHistory& h, int32_t i, uint64_t markiert)
{
    // Only even cells are filled: 0 year, 2 week, 4 date, 6..16 the numbers. The odd cells stay
    // empty as separators.
    z[0] = std::to_string(h.Jahr(i));
    z[2] = MitNullen(h.Woche(i), 2);
    z[4] = DatumText(h, i);
    for (int k = 1; k <= 6; ++k) {
        const int32_t n = h.Zahl(i, k);
        std::string c = MitNullen(n, 2);
        // A marked number gets a trailing blank ("07 "); the colour and export code look for that
        // blank.
        if (IstTreffer(markiert, n)) c += ' ';
        z[static_cast<size_t>(4 + 2 * k)] = c;
    }
}
}  // namespace

std::vector<std::string> ErgebniszeileNeu(const DrawHistory& h, int32_t i, int32_t erste, uint64_t markiert,
                                          int klasse)
{
    std::vector<std::string> z(21);
    Grundzellen(z, h, i, markiert);
    if (i < erste) {
        // Draws before the first Superzahl draw show "-".
        z[18].assign(1, '-');
    } else {
        z[18] = std::to_string(h.Superzahl(i));
        if (klasse % 2 == 1) {   // the "+SZ" classes are the odd ones
            // Example: class 9 (Zweier+SZ) frames the Superzahl as " 5 ". Class 0 is even, so it
            // never frames.
            z[18] = Umrahmt(z[18]);
        }
    }
    z[20] = GewinnklassenNeuText(klasse);
    return z;
}

std::vector<std::string> ErgebniszeileAlt(const DrawHistory& h, int32_t i, int32_t erste, uint64_t markiert,
                                          int klasse)
{
    std::vector<std::string> z(23);
    Grundzellen(z, h, i, markiert);
    const int32_t zz = h.Zusatzzahl(i);
    // A Zusatzzahl of 0 or less shows "-".
    z[18] = zz > 0 ? MitNullen(zz, 2) : "-";
    z[20] = i < erste ? "-" : std::to_string(h.Superzahl(i));
    const std::string text = GewinnklassenAltText(klasse);
    // The class text decides the marks: "+ZZ" adds a trailing blank to the Zusatzzahl, and "+SZ"
    // frames the Superzahl.
    if (text.find("+ZZ") != std::string::npos) z[18] += ' ';
    if (text.find("+SZ") != std::string::npos) {
        z[20] = Umrahmt(z[20]);
    }
    z[22] = text;
    return z;
}

namespace {

void Zeilenfarbe(int32_t zeile, bool ausgewaehlt, int32_t& hinten)
{
    // Only the background is set here: a selected row is light orange, other rows alternate pale
    // cyan (even) and white (odd).
    hinten = ausgewaehlt ? FarbeHellorange : (zeile % 2 == 0 ? FarbeBlasscyan : FarbeWeiss);
}
}  // namespace

void ZellfarbeNeu(int32_t zeile, int32_t spalte, bool ausgewaehlt, const std::string& text, int32_t& hinten,
                  int32_t& vorne)
{
    Zeilenfarbe(zeile, ausgewaehlt, hinten);
    // The separator test comes first, so the empty odd columns up to 19 are always grey. `vorne`
    // is written only for a marked number; otherwise it keeps what the caller passed.
    if (spalte % 2 == 1 && spalte <= 19) {
        hinten = FarbeGrau;
    } else if (spalte >= 6 && spalte <= 16) {
        // A marked number ("07 ") is longer than two characters.
        if (text.size() > 2) {
            hinten = FarbeHellcyan;
            vorne = FarbeRot;
        }
    } else if (spalte == 18) {
        // The framed Superzahl (" 5 ") is longer than the single character of a bare digit or "-".
        if (text.size() > 1) hinten = FarbeGelb;
    }
}

void ZellfarbeAlt(int32_t zeile, int32_t spalte, bool ausgewaehlt, const std::string& text, int32_t& hinten,
                  int32_t& vorne)
{
    Zeilenfarbe(zeile, ausgewaehlt, hinten);
    // This scheme recognises every mark by a blank, in the numbers, the Zusatzzahl (column 18) and
    // the Superzahl (column 20).
    const bool blank = text.find(' ') != std::string::npos;
    if (spalte % 2 == 1 && spalte <= 21) {
        hinten = FarbeGrau;
    } else if (spalte >= 6 && spalte <= 16) {
        if (blank) {
            hinten = FarbeHellcyan;
            vorne = FarbeRot;
        }
    } else if (spalte == 18 || spalte == 20) {
        if (blank) hinten = FarbeGelb;
    }
}
