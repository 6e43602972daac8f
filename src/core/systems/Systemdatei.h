// System files: a lottery system as text, one row of six numbers 1..49 per line,
// with free comment lines. The win-table window imports and saves them, the
// system-file evaluation window loads them; both read through SystemdateiLesen and
// differ only in the duplicate test.
//
// The format:
// - Windows-1252 text; the writer ends every line with CR LF, the reader ends a line
//   at CR LF, a lone CR or a lone LF (files saved by other editors).
// - A line of fewer than two characters (as read) is skipped and counted nowhere.
// - A line holding "#" anywhere is a comment and is never parsed.
// - Every other line is a row: six numbers separated by one of "," ";" "-" "|" tab
//   or blank, chosen per line as the first of these that occurs exactly five times
//   after the blanks were squeezed. Each field is plain decimal digits (blanks
//   around it allowed) of a value 1..49.
// - At most 18564 lines of two or more characters, comments included.
//
// How a window loads one:
//     std::string inhalt;
//     if (!DateiLesen(pfad, inhalt)) { ...message, end... }
//     Systemdatei s = SystemdateiLesen(inhalt, doppelteVerboten);
//     if (!s.meldung.empty()) Meldung(s.meldung, s.meldungFlags, s.meldungTitel);
//     List2 := s.List2;  List3 := s.List3;   // also after a failure (its partial lines)
//     if (s.Geladen()) { N := s.Systemzahlen.size(); ... }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/systems/Systemreihen.h"

// The most lines of two or more characters a system file may have.
constexpr int32_t MaxSystemzeilen = 18564;

// The lines a reader keeps, in file order: every line of two or more characters,
// split at CR LF, CR and LF, converted from Windows-1252 to the program's text.
std::vector<std::string> SystemdateiZeilen(const std::string& inhalt);

// The result of parsing one row line.
enum class Reihenfehler { Keiner, Format, NichtNumerisch, UngueltigeZahl, Doppelt };
struct Reihenlesung {
    Reihenfehler fehler = Reihenfehler::Keiner;
    Systemreihe zahlen{};  // ascending, when fehler is Keiner
    std::string feld;      // UngueltigeZahl: the trimmed field that is out of range
};
// Parses a row line (not a comment line). `doppelteVerboten`: two equal numbers in
// the row are the error Doppelt (the win-table import); otherwise they are kept.
Reihenlesung SystemreiheLesen(const std::string& zeile, bool doppelteVerboten);

// The message of a rejected row: k is the number of the row line (comments not
// counted), `zeile` the line as read. Empty for Keiner.
std::string Reihenfehlertext(const Reihenlesung& r, int32_t k, const std::string& zeile);
// The message of a file with more than MaxSystemzeilen lines (count c).
std::string Zeilengrenzetext(int32_t c);

// The line the display list gets after a rejected row.
inline constexpr char Ladeabbruchzeile[] = ">>> Ladevorgang abgebrochen!";

// Row line of the row list List3: the six numbers as two digits joined by "|",
// no final "|" ("03|11|15|18|28|31").
std::string Systemzeile(const Systemreihe& r);
// Display line of row k (from 1): " Tipp" + k right-aligned in 5 + ": " + the six
// numbers as two digits joined by a blank (" Tipp    1: 03 11 15 18 28 31").
std::string Systemanzeigezeile(int32_t k, const Systemreihe& r);
// True for a row line of a held system's List2, in each form the windows write it:
// " Tipp" + the row number right-aligned in 5 + ":" (a system file, a renumbered
// system) or " Tipp:" + the number with at least four digits (the system windows). A line holding
// "#" is a comment and never a row line, whatever words it holds.
bool IstReihenanzeigezeile(const std::string& zeile);
// The three header lines of a system read from a file, N numbers in R rows.
std::vector<std::string> ImportierterSystemkopf(int32_t n, int32_t r);

// A system file read, or the part of it read before its first faulty line.
struct Systemdatei {
    enum class Ergebnis { Geladen, ZuVieleZeilen, Zeilenfehler };
    Ergebnis ergebnis = Ergebnis::Geladen;
    // Geladen: the three header lines, then in file order each comment line
    // unchanged and each row as its display line. Zeilenfehler: the lines before the
    // faulty one, then Ladeabbruchzeile, without header. ZuVieleZeilen: empty.
    std::vector<std::string> List2;
    // One row line per row read (also the rows before a faulty line).
    std::vector<std::string> List3;
    // Geladen only (empty otherwise, so no partial system can be used): the rows,
    // and the distinct numbers they use, ascending.
    std::vector<Systemreihe> Reihen;
    std::vector<int32_t> Systemzahlen;
    // The message box to show; empty text when there is none.
    std::string meldung;
    int meldungFlags = 0;
    std::string meldungTitel;

    bool Geladen() const { return ergebnis == Ergebnis::Geladen; }
};
// Reads the bytes of a system file. A file without a line of two or more characters
// is rejected as row 1 with an empty line text (format error).
Systemdatei SystemdateiLesen(const std::string& inhalt, bool doppelteVerboten);

// True when a dropped file is taken as a system file: the last three characters of
// its name, in lower case, are "txt", "asc" or "csv".
bool SystemdateiEndung(const std::string& pfad);

// ---- the held system and its saving ----

// A line of the row list as any window writes it ("03|11|15|18|28|31" or with a
// final "|"): trimmed, split at "|", the first six items as numbers (an item that
// is no number reads as 0). False when the line has fewer than six items.
bool SystemzeileLesen(const std::string& zeile, Systemreihe& r);

// The system a window holds: its display lines (List2: header, comments, rows) and
// row lines (List3), N and the Systemzahlen ascending.
struct GehaltenesSystem {
    std::vector<std::string> List2;
    std::vector<std::string> List3;
    int32_t AnzahlSystemzahlen = 0;
    std::vector<int32_t> Systemzahlen;

    // The test for a held system: List2 holds at least two lines.
    bool HaeltSystem() const { return List2.size() >= 2; }
    // The rows of List3 (lines that do not give six items are left out).
    std::vector<Systemreihe> Reihen() const;
    // Takes a file read: its lists always, N and the numbers only when it loaded.
    void Uebernehmen(const Systemdatei& s);
};

// The text of a system file for the held lists (a window writes it with
// DateiSchreibenOderMelden of platform/Schreiben.h, which reports a failed write):
// the List2 lines before the first row line (IstReihenanzeigezeile): a header line as
// "#" + the line with every "Importiertes" replaced by five blanks and every "*"
// removed, a comment line (one holding "#") unchanged, except the three header lines
// an earlier save wrote, which the current header replaces; comments after the first
// row are left out. Then each List3 line with every "|" replaced by a blank. CR LF
// after every line, Windows-1252. So a saved file, imported and saved again, comes
// back byte for byte, every comment before its first row with it.
std::string SystemdateiText(const std::vector<std::string>& list2, const std::vector<std::string>& list3);
// Writes that text to `pfad`, replacing an older file only when the whole text was
// written (a read-only file is refused and kept). False on any failure, with the
// error number in `fehler` when given.
bool SystemdateiSchreiben(const std::string& pfad, const std::vector<std::string>& list2,
                          const std::vector<std::string>& list3, int* fehler = nullptr);
