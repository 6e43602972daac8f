/*
 * Checks the records of a draw file against the fixed 30-character layout. Datensatzfehler runs
 * its tests in a fixed order and returns the number of the first one a record fails, so a record
 * with several faults reports only one. Fehlerbeschreibungen maps that number to its text, and
 * Fehlerzeile builds the report line. DateiPruefen splits the content into lines and runs
 * Datensatzfehler on each. It counts the records that pass and adds a report line for each that
 * fails, labelled with the year/week of the last record that passed.
 */
#include "drawfiles/Strukturpruefung.h"

#include "core/kit/Format.h"

namespace {
// Single places of a record are checked one character at a time: each place has an
// error number of its own, which no reader of whole numbers could tell.
bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Character i (1-based) of the record, or NUL past its end.
char zeichen(const std::string& s, size_t i) { return i >= 1 && i <= s.size() ? s[i - 1] : '\0'; }

bool jahrNumerisch(const std::string& s)
{
    // Four characters with at least one digit and otherwise only digits or
    // surrounding blanks.
    return Ganzzahlfeld(std::string_view(s).substr(0, 4)).has_value();
}
}  // namespace

// Worked case: "2024,51,03,11,23,34,40,47,00,5" has 30 characters and commas at 23, 26 and 29. Its
// week starts with '5' (0..5), its first places are 0,1,2,3,4,4,0 (all 0..4), and its week is 51.
// Its six numbers ascend and the Zusatzzahl 0 matches none, so it returns 0.
int Datensatzfehler(const std::string& s)
{
    // Tested before the length, so an empty line or a line of blanks only gets 1, because neither
    // NUL nor a blank is a digit.
    if (!ziffer(zeichen(s, 1))) return 1;
    if (s.size() < 30) return 2;
    if (s.size() > 30) return 3;
    if (!jahrNumerisch(s)) return 4;
    if (zeichen(s, 23) != ',') return 23;
    if (!ziffer(zeichen(s, 24))) return 24;
    if (!ziffer(zeichen(s, 25))) return 25;
    if (zeichen(s, 26) != ',') return 26;
    if (!ziffer(zeichen(s, 27))) return 27;
    if (!ziffer(zeichen(s, 28))) return 28;
    if (zeichen(s, 29) != ',') return 26;
    if (!ziffer(zeichen(s, 30))) return 28;
    // The first place of the week (position 6) may only be 0..5, giving error 30. The first places
    // of Z1..Z6 and the Zusatzzahl (9, 12, ..., 27) may only be 0..4, giving 31..37 in that order.
    if (zeichen(s, 6) < '0' || zeichen(s, 6) > '5') return 30;
    const size_t erste[8] = {9, 12, 15, 18, 21, 24, 27};
    for (int i = 0; i < 7; ++i)
        if (zeichen(s, erste[i]) < '0' || zeichen(s, erste[i]) > '4') return 31 + i;
    // The record is 30 characters long here. A field of two characters is a whole
    // number when both are digits, or one digit and a blank after it as the old
    // conversion took it (its first place was checked to be a digit above).
    const std::string_view satz(s);
    // substr(5, 2) covers the 1-based positions 6 and 7; here only a week above 53 fails.
    const auto woche = Ganzzahlfeld(satz.substr(5, 2));
    if (!woche || *woche > 53) return 38;
    int64_t z[6];
    for (size_t i = 0; i < 6; ++i) {
        const auto w = Ganzzahlfeld(satz.substr(8 + 3 * i, 2));
        if (!w) return 39;
        z[i] = *w;
    }
    // The comparison is strict, so both a repeated number (03,03) and a descending pair (11,03)
    // give 39.
    for (int i = 1; i < 6; ++i)
        if (z[i] <= z[i - 1]) return 39;
    // Positions 27 and 28 hold the Zusatzzahl, which may equal none of the six numbers (error 40).
    const int64_t zz = Ganzzahlfeld(satz.substr(26, 2)).value_or(0);
    for (int64_t v : z)
        if (v == zz) return 40;
    return 0;
}

const std::vector<std::string>& Fehlerbeschreibungen()
{
    // Built once on the first call. The index is the error number, so the 41 entries cover 0..40.
    static const std::vector<std::string> texte = {
        " ",
        "Error 01: 1. Zeichen nicht numerisch, oder Datensatz enthält nur Leerz.",
        "Error 02: Datensatz ist kürzer als 30 Zeichen.",
        "Error 03: Datensatz ist länger als 30 Zeichen.",
        "Error 04: Spieljahr enthält nicht numerische Zeichen.",
        "Error 05: ",
        "Error 06: 1. Ziffer von Spielwoche ist nicht numerisch.",
        "Error 07: 2. Ziffer von Spielwoche ist nicht numerisch.",
        "Error 08: Nach Spielwoche fehlt \"Komma\" als Trennzeichen",
        "Error 09: 1. Stelle der 1. Gewinnzahl ist keine Ziffer.",
        "Error 10: 2. Stelle der 1. Gewinnzahl ist keine Ziffer.",
        "Error 11: Zwischen 1. u. 2. Gewinnzahl steht kein Komma als Trennzeichen.",
        "Error 12: 1. Stelle der 2. Gewinnzahl ist keine Ziffer.",
        "Error 13: 2. Stelle der 2. Gewinnzahl ist keine Ziffer.",
        "Error 14: Zwischen 2. u. 3. Gewinnzahl steht kein Komma als Trennzeichen.",
        "Error 15: 1. Stelle der 3. Gewinnzahl ist keine Ziffer.",
        "Error 16: 2. Stelle der 3. Gewinnzahl ist keine Ziffer.",
        "Error 17: Zwischen 3. u. 4. Gewinnzahl steht kein Komma als Trennzeichen.",
        "Error 18: 1. Stelle der 4. Gewinnzahl ist keine Ziffer.",
        "Error 19: 2. Stelle der 4. Gewinnzahl ist keine Ziffer.",
        "Error 20: Zwischen 4. u. 5. Gewinnzahl steht kein Komma als Trennzeichen.",
        "Error 21: 1. Stelle der 5. Gewinnzahl ist keine Ziffer.",
        "Error 22: 2. Stelle der 5. Gewinnzahl ist keine Ziffer.",
        "Error 23: Zwischen 5. u. 6. Gewinnzahl steht kein Komma als Trennzeichen.",
        "Error 24: 1. Stelle der 6. Gewinnzahl ist keine Ziffer.",
        "Error 25: 2. Stelle der 6. Gewinnzahl ist keine Ziffer.",
        "Error 26: Zwischen 6. Gewinnzahl und Zusatzzahl steht kein Komma.",
        "Error 27: 1. Stelle der 6. Zusatzzahl ist keine Ziffer.",
        "Error 28: 2. Stelle der 6. Zusatzzahl ist keine Ziffer.",
        "Error 29: Zwischen Spieljahr und Spielwoche steht kein Komma als Trennzeichen.",
        "Error 30: Die 1.Ziffer der Spielwoche muß im Bereich 0 - 5 liegen.",
        "Error 31: 1. Ziffer der 1. Gewinnzahl muß 0,1,2,3,4 sein.",
        "Error 32: 1. Ziffer der 2. Gewinnzahl muß 0,1,2,3,4 sein.",
        "Error 33: 1. Ziffer der 3. Gewinnzahl muß 0,1,2,3,4 sein.",
        "Error 34: 1. Ziffer der 4. Gewinnzahl muß 0,1,2,3,4 sein.",
        "Error 35: 1. Ziffer der 5. Gewinnzahl muß 0,1,2,3,4 sein.",
        "Error 36: 1. Ziffer der 6. Gewinnzahl muß 0,1,2,3,4 sein.",
        "Error 37: 1. Ziffer der Zusatztzahl muß 0,1,2,3,4 sein.",
        "Error 38: Die Spielwoche kann nicht größer als 53 sein.",
        "Error 39: Gewinnzahl doppelt vorhanden oder Zahlen nicht geordnet.",
        "Error 40: Zusatzzahl muß ungleich Zahl1-Zahl6 sein.",
    };
    return texte;
}

// Example: error 2 after the record of 2024/51 gives "Error 02 nach Ziehung: 2024/51 >> " followed
// by the record and " <<".
std::string Fehlerzeile(int fehler, const std::string& jjsw, const std::string& datensatz)
{
    // An error number of the check, 1..40.
    return "Error " + MitNullen(fehler, 2) + " nach Ziehung: " + jjsw + " >> " + datensatz + " <<";
}

Pruefergebnis DateiPruefen(const std::string& inhalt, const std::function<bool(const std::string&)>& proZeile)
{
    Pruefergebnis r;
    // The label for failing lines before any record has passed; each passing record replaces it
    // with its own year/week.
    std::string jjsw = "1955/4X";
    size_t pos = 0;
    const size_t n = inhalt.size();
    while (pos < n) {
        size_t ende = pos;
        while (ende < n && inhalt[ende] != '\r' && inhalt[ende] != '\n') ++ende;
        const std::string zeile = inhalt.substr(pos, ende - pos);
        pos = ende;
        // A CR, an LF or a CR LF ends a line. LF CR counts as two ends with an empty line between
        // them, and that line then fails with error 1.
        if (pos < n && inhalt[pos] == '\r') ++pos;
        if (pos < n && inhalt[pos] == '\n') ++pos;

        // Built for lines of any length: substr(5) on a line shorter than five characters would
        // throw, hence the size test.
        const std::string jahrWoche = zeile.substr(0, 4) + "/" + (zeile.size() > 5 ? zeile.substr(5, 2) : std::string());
        // A cancel keeps the count and the report lines gathered so far.
        if (proZeile && !proZeile(jahrWoche)) break;
        const int f = Datensatzfehler(zeile);
        if (f) {
            r.fehlerzeilen.push_back(Fehlerzeile(f, jjsw, zeile));
        } else {
            // korrekt is an int16_t, so the count stops at 32767.
            if (r.korrekt < INT16_MAX) ++r.korrekt;
            jjsw = jahrWoche;
        }
    }
    return r;
}
