// The repetition search by subsets: every draw is split into its k-number
// subsets, equal subsets are counted, and the combinations held by more than one
// draw become result lines; the summary tells how many of all C(49, k) were never,
// once and several times drawn. Also the detail blocks of the draws that hold a
// combination, the never-drawn triples and the clipboard texts of the windows.
//
// The search counts each draw's subsets by their lexicographic rank
// (core/search/Teilmengen.h). ZerlegungssucheText is the old way, which writes every
// subset as a text key, sorts the texts and counts equal neighbours; it stays for
// the benchmark and for the test that both give the same lines.
//
// What the repetition window of the selected series shows, for another window
// that needs the same values and lines without it:
//   const Zerlegungsergebnis e = Zerlegungssuche(LOTTO1, k);   // the result list
//   Zusammenfassung(k, e.Nie, e.Einmal, e.Mehrfach);           // its summary box
//   Detailliste(LOTTO1, e.Zeilen, k, false);                   // the list after "Details"
// A Sechser list holding only KeineSechser means that no six numbers repeat.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/search/Teilmengen.h"

// "Zweier", "Dreier", "Vierer", "Fünfer", "Sechser" for k = 2..6; "" otherwise.
std::string KombiWort(int k);

// The numbers joined by "," without blanks: 3, 17, 22 give "3,17,22".
std::string Kombinationsschluessel(const int32_t* zahlen, int k);

// The result line of a combination held by `anzahl` draws: the count right-aligned
// in `zaehlbreite` characters (a longer count written whole), " mal", " -> " (k = 6:
// "->"), and each number right-aligned in three characters.
std::string Zerlegungszeile(int64_t anzahl, const int32_t* zahlen, int k, int zaehlbreite);

// The only line of the Sechser list when no six numbers were drawn twice.
inline const std::string KeineSechser = "Keine Sechserwiederholungen !";

// The six-line summary (each line ending in CR LF): the heading of k, 32 dashes,
// and the possible, never, once and several times drawn counts.
std::string Zusammenfassung(int k, int64_t nie, int64_t einmal, int64_t mehrfach);
// The same with "-" for the counts and no size in the heading.
std::string LeereZusammenfassung();

// "Suchzeit = " with the seconds rounded to two decimals, shortest form, comma
// ("Suchzeit = 2,47 s"); takes milliseconds, as the stopwatch gives them.
std::string SuchzeitTextSekunden(double millisekunden);

// Called where the search lets the window breathe: once per draw while splitting
// (`ziehung` = 1..N, before that draw) and once per combination while counting
// (`ziehung` = 0). Returning false cancels the search.
using Zwischenhalt = std::function<bool(int32_t ziehung)>;

struct Zerlegungsergebnis {
    int k = 0;
    // The lines in the order of a sorted list box: from the least to the most
    // frequent, equal counts by their numbers. With no repeated six numbers the
    // Sechser search gives the one line KeineSechser.
    std::vector<std::string> Zeilen;
    int64_t Nie = 0, Einmal = 0, Mehrfach = 0;
    bool Abgebrochen = false;  // the lines then hold what was counted so far
};

struct Zerlegungsart {
    int zaehlbreite = 2;
    // Every combination becomes a line, also those held by one draw only (the
    // search over chosen draws); no KeineSechser line then.
    bool alle = false;
};

// The search over the rows (element i is draw i + 1). A row that is not six
// ascending numbers 1..49 holds each of its distinct numbers 1..49 once.
Zerlegungsergebnis Zerlegungssuche(std::span<const Sechser> zeilen, int k, Zerlegungsart art = {},
                                   const Zwischenhalt& halt = {});
Zerlegungsergebnis Zerlegungssuche(const DrawHistory& h, int k, Zerlegungsart art = {}, const Zwischenhalt& halt = {});
// The old way over text keys; the same lines on draws of six ascending numbers.
Zerlegungsergebnis ZerlegungssucheText(std::span<const Sechser> zeilen, int k, Zerlegungsart art = {});

// ---- Details ----

// "jjjj/ww  zz zz zz zz zz zz   " and the date of draw d: `Datum`, or `DatumZusammen`
// for the series together. Empty when d is no draw of h.
std::string Detailzeile(const DrawHistory& h, int32_t d, bool zusammen);
// 43 dashes, 48 for the series together.
std::string Strichlinie(bool zusammen);
// The k numbers of a result line, read from its number fields after the arrow.
// False (and zeros) when the line does not hold k numbers; false, and nothing
// written, for k outside 1..6.
bool ZeilenZahlen(const std::string& zeile, int k, int32_t* zahlen);

// The block of one result line: "Kombination:" with the line from its 11th
// character (k = 6: 9th), the dash line, one Detailzeile per draw of h that holds
// all k numbers (ascending), the dash line. With no line (`zeile` null) only the
// two dash lines.
std::vector<std::string> Detailblock(const DrawHistory& h, const std::string* zeile, int k, bool zusammen);
// The blocks of every line of a result list, in list order; the draws are those
// of h as it is now.
std::vector<std::string> Detailliste(const DrawHistory& h, const std::vector<std::string>& zeilen, int k, bool zusammen);
// The same, one pass over all draws per line: the old way, kept for the benchmark
// and the test.
std::vector<std::string> DetaillisteEinzeln(const DrawHistory& h, const std::vector<std::string>& zeilen, int k,
                                            bool zusammen);

// ---- Never-drawn triples ----

// "   ii jj kk": a triple of numbers 1..49, each as two digits.
std::string NGDZeile(int32_t i, int32_t j, int32_t k);
// The triples that no draw of h holds, in lexicographic order; `halt` is called
// every 1000 triples (with 0). Cancelled: empty and `abgebrochen` set.
std::vector<std::string> NieGezogeneDreier(const DrawHistory& h, const Zwischenhalt& halt = {},
                                           bool* abgebrochen = nullptr);

// ---- Texts of the windows ----

// "Zweierwiederholungen" .. "Sechserwiederholungen".
std::string Wiederholungstitel(int k);
// "Erfassungstand der Ziehungen: jjjj / ww" of the last draw of h.
std::string Erfassungsstand(const DrawHistory& h);
// "<n> Ziehungen von jjjj/ww bis jjjj/ww" (only the count when h holds no draw).
std::string Ziehungsbereich(const DrawHistory& h);

// A titled list for the clipboard: when there are lines, the title, an empty line,
// the lines, two empty lines; then the last line without a line end. CR LF.
std::string Listenclip(const std::string& titel, const std::vector<std::string>& zeilen, const std::string& letzteZeile);
// The clip of the never-drawn triples; empty when there are none.
std::string NieGezogenClip(const std::string& spielartentitel, const std::vector<std::string>& zeilen,
                           const std::string& anzahl, const std::string& ziehungen);
