/*
 * Turns a draw typed into the entry window into record texts and writes it away. ZiehungPruefen
 * must accept the draw first, because kopf relies on that check for its fixed widths; kopf is
 * shared by Ziehungsdatensatz and Bestaetigungsform. The record is then shown in the confirmation
 * question and appended with ZeileAnhaengen. LetzterDatensatzIst tells whether a file already ends
 * with it.
 */
#include "drawfiles/ZiehungSchreiben.h"

#include <sys/stat.h>

#include "core/draws/Serientexte.h"
#include "core/kit/Dateien.h"
#include "core/kit/Format.h"

namespace {
// Strips blanks only, not tabs; an all-blank text becomes empty.
std::string getrimmt(const std::string& s)
{
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(a, e - a + 1);
}

// The window composes only a draw that ZiehungPruefen accepted: its numbers are 1..49
// and its week at most two digits, so no sign meets the two places.
std::string kopf(const NeueZiehung& z)
{
    // The week as one or two digits with blanks around them; anything else is written as 0.
    const auto woche = static_cast<int>(Ganzzahlfeld(z.woche, {.hoechstensZiffern = 2}).value_or(0));
    // Example: year " 2024 ", week "7" and the numbers 3, 11, 23, 34, 40, 47 give
    // "2024,07,03,11,23,34,40,47".
    std::string s = getrimmt(z.jahr) + "," + MitNullen(woche, 2);
    for (int n : z.zahlen) {
        s.push_back(',');
        s.append(MitNullen(n, 2));
    }
    return s;
}
}  // namespace

std::string ZiehungPruefen(const NeueZiehung& z)
{
    const std::string jahr = getrimmt(z.jahr);
    if (jahr.size() != 4 || !Ganzzahlfeld(jahr, {.blanksRundum = false})) return "Das Spieljahr muss aus vier Ziffern bestehen.";
    const auto woche = Ganzzahlfeld(z.woche, {.hoechstensZiffern = 2});
    if (!woche || *woche < 1 || *woche > 53)
        return "Die Spielwoche muss zwischen 01 und 53 liegen.";
    for (int i = 0; i < 6; ++i) {
        // Requiring each number to be above the one before also rules out duplicates.
        if (z.zahlen[i] < 1 || z.zahlen[i] > 49 || (i > 0 && z.zahlen[i] <= z.zahlen[i - 1]))
            return "Es müssen sechs verschiedene Gewinnzahlen von 1 bis 49 markiert sein.";
    }
    if (z.superzahl < 0 || z.superzahl > 9) return "Die Superzahl muss zwischen 0 und 9 liegen.";
    return {};
}

std::string Ziehungsdatensatz(const NeueZiehung& z)
{
    // The Zusatzzahl field is written as 00 and the Superzahl is a single digit, so the record has
    // the 30 characters the record check requires.
    return kopf(z) + ",00," + std::to_string(z.superzahl);
}

std::string Bestaetigungsform(const NeueZiehung& z)
{
    return kopf(z) + "  SZ:" + std::to_string(z.superzahl);
}

std::string Bestaetigungsfrage(const std::string& titel, const std::string& datei, const std::string& form)
{
    const char* nl = "\r\n";
    return std::string("Sind die eingegebenen neuen Gewinnzahlen, das Spieljahr und die Spielwoche wirklich richtig?") +
           nl + "Stimmt die eingestellte Spielart (Samstagslotto, oder Mittwochslotto)?" + nl + nl +
           "Eingestellte Spielart:             ***  " + titel + "  ***" + nl + nl +
           "Aktive Ziehungsdatei ist:     " + datei + nl + nl + "Neuer Datensatz:                    " + form + nl +
           nl + "Den neuen Datensatz jetzt speichern?";
}

std::string Protokollzeile(const std::string& datensatz, Spielart spielart, const std::string& datum)
{
    return datensatz + "," + SerienkuerzelProtokoll(spielart) + "," + datum;
}

bool ZeileAnhaengen(const std::string& pfad, const std::string& zeile, bool anlegen)
{
    struct stat st {};
    // An existing file without the owner's write bit gets it added. The chmod result is not
    // checked; the append decides success.
    if (::stat(pfad.c_str(), &st) == 0) {
        if (!(st.st_mode & S_IWUSR)) ::chmod(pfad.c_str(), st.st_mode | S_IWUSR);
    } else if (!anlegen) {
        return false;
    }
    return DateiAnhaengen(pfad, zeile + "\r\n");
}

bool LetzterDatensatzIst(const std::string& pfad, const std::string& datensatz)
{
    std::string inhalt;
    if (!DateiLesen(pfad, inhalt)) return false;
    // Trailing blanks, tabs and line ends are skipped, and the last line is compared from its
    // start, so leading blanks count. Example: "a\r\nb \r\n\r\n" compares "b".
    const size_t ende = inhalt.find_last_not_of(" \t\r\n");
    // Empty or blank-only content never matches.
    if (ende == std::string::npos) return false;
    const size_t zeilenende = inhalt.find_last_of("\r\n", ende);
    const size_t anfang = zeilenende == std::string::npos ? 0 : zeilenende + 1;
    return inhalt.compare(anfang, ende + 1 - anfang, datensatz) == 0;
}
