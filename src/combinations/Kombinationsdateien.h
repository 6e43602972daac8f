// Text files of all k-of-49 combinations (k = 2..6), one combination a line in
// lexicographic order, optionally only those that hold chosen Bank numbers or lie
// within a range of numbers; the files of 6 and 5 numbers optionally cut into parts
// of 200,000 lines. Every file is written to a temporary file beside it and renamed
// over the old one when complete.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What one run writes; the window fills it from its controls when the run starts.
struct KombiAuftrag {
    int k = 6;                        // size of the combinations, 2..6
    char trenner = ' ';               // between two numbers: ' ', ',', ';' or '\t'
    std::string endung = ".txt";      // ".txt" or ".csv"
    bool teildateien = true;          // parts of 200,000 lines (only k = 6 and 5)
    bool nummerierung = false;        // the LNr/KNr columns (and the legend of filtered files)
    std::vector<int32_t> bankzahlen;  // Bank mode: 1..k-1 numbers of 1..49, in any order
    bool bereich = false;             // range mode: only numbers von..bis
    int32_t von = 10;
    int32_t bis = 30;
    std::string ordner;               // the save folder, ending in "/"

    bool Gefiltert() const { return bereich || !bankzahlen.empty(); }
};

enum class KombiEingabe { Gut, BankzahlenDoppelt, BereichVerkehrt, BereichZuKlein };

// The input check of the filtered runs, in their order: duplicate Bank numbers
// (Bank mode), start above end, range narrower than k numbers (range mode).
KombiEingabe KombiAuftragPruefen(const KombiAuftrag& a);
// The message of a failed check ("Es wurden Bankzahlen doppelt ausgewählt!", ...).
std::string KombiEingabeMeldung(KombiEingabe e, int k);

// The name (without folder) of part `teil` (1 for the first or only file):
// "6aus49.txt", "6aus49_Teil_3.txt", "Bank_B7_B12_6aus49.csv",
// "Bereich_von_1_bis_26_6aus49_Teil_1.txt", ...
std::string KombiDateiname(const KombiAuftrag& a, int teil);
// The text that names the filter in front of the base name ("Bank_B7_B12_",
// "Bereich_von_10_bis_30_"); empty without filter.
std::string Filterkennung(const KombiAuftrag& a);
// The number of lines a complete run writes (legend not counted).
int64_t KombiZeilenzahl(const KombiAuftrag& a);
// Lines between two progress points: 10,000 for 6 and 5 numbers and every filtered
// run, 1,000 for 4 and 3, 100 for 2.
int64_t KombiFortschrittsabstand(const KombiAuftrag& a);

struct KombiErgebnis {
    KombiEingabe eingabe = KombiEingabe::Gut;
    int64_t zeilen = 0;               // lines in the files that were completed
    bool abgebrochen = false;
    bool verworfen = false;           // ended by Verwerfen: the file in hand was discarded
    bool schreibfehler = false;       // a file could not be written; the run stopped there
    std::string fehlerDatei;          // that file
    int fehlerNummer = 0;             // its errno
    std::vector<std::string> dateien; // the files completed, in order
};

// What a progress point answers: go on (true), end the run keeping what was written
// (false: the line in hand is still written, then the files are closed as after the
// last combination), or end it at once discarding the file in hand, so that no
// cut-short file stands under a complete file's name (an old file of its name stays,
// the parts completed before it stay).
struct KombiAntwort {
    enum Art { Ende, Weiter, Verwerfen };
    Art art;
    KombiAntwort(bool weiter) : art(weiter ? Weiter : Ende) {}
    KombiAntwort(Art a) : art(a) {}
};
// Called at every progress point with the number of lines written so far.
using KombiFortschritt = std::function<KombiAntwort(int64_t zeilen)>;

// Writes the files of a run. A failed input check writes nothing. A failed write stops
// the run: the file in hand is discarded (an old file of its name stays), the files
// completed before it stay, and `zeilen` counts their lines.
KombiErgebnis KombinationenSchreiben(const KombiAuftrag& a, const KombiFortschritt& fortschritt = {});

// The texts of the status label: before a filtered run, at a progress point, at the end.
std::string KombiStarttext();
std::string KombiFortschrittstext(const KombiAuftrag& a, int64_t zeilen);
std::string KombiEndtext(const KombiAuftrag& a, int64_t zeilen);
// The hint that tells what a start will write, for k and the chosen filter.
std::string KombiHinweis(int k, int anzahlBankzahlen, bool bereich);
// "Zeit = 12,34 s": milliseconds as seconds rounded to two places, shortest form.
std::string KombiZeittext(double millisekunden);

// The lexicographic rank 1..13,983,816 of an ascending 6-of-49 combination.
int32_t positionszahl(int32_t z1, int32_t z2, int32_t z3, int32_t z4, int32_t z5, int32_t z6);
// C(n, k) for whole n and k (0 when k > n, 1 when k = 0).
double BinomialCoeff(double n, double k);

// ---- The window's options in "druck_settings.ini" ----

struct KombiEinstellungen {
    std::string speicherpfad;  // normalised, ending in "/"; empty: none
    // Each value as read; empty where the key is missing or holds no usable value.
    std::array<std::optional<bool>, 4> optSep;
    std::array<std::optional<bool>, 2> optEx;
    std::array<std::optional<bool>, 2> optAll;
    std::optional<bool> chkKN;
    std::optional<int32_t> von;  // list positions 0..48
    std::optional<int32_t> bis;
};
// Reads the options; false (and nothing read) when the file does not exist. A stored
// folder that does not exist (any more) reads as none.
bool KombiEinstellungenLesen(const std::string& iniPfad, KombiEinstellungen& e);
// Writes every key (missing values as false or -1); false when a write failed.
bool KombiEinstellungenSchreiben(const std::string& iniPfad, const KombiEinstellungen& e);
// A folder as the window keeps it: "\" read as "/", relative to the program folder,
// "." and ".." resolved, one trailing "/"; empty when it is no existing folder.
std::string SpeicherordnerNormalisieren(const std::string& ordner);
