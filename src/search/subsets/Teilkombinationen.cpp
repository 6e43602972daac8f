/*
 * Reads the six numbers, the game year and the game week back out of fixed-width draw lines. It
 * also tests whether a row of six holds a given set of k numbers, and builds the clipboard text
 * from the chosen draws and the result lists. Every field is read through zahlAus, so a short or
 * blank field reads as 0 instead of failing.
 */
#include "search/subsets/Teilkombinationen.h"

#include "core/kit/Format.h"
#include "core/draws/Ziehungszeile.h"

namespace {
const std::string CRLF = "\r\n";

// The number in the column of `laenge` characters from `ab`; 0 when it holds none.
int32_t zahlAus(const std::string& zeile, size_t ab, size_t laenge)
{
    // A line too short to cover the whole field yields 0 rather than reading past its end. For
    // example, the week at ab 5 with laenge 2 needs at least 7 characters.
    if (zeile.size() < ab + laenge) return 0;
    // A field that does not parse gives an empty optional, and value_or maps it to 0.
    return static_cast<int32_t>(Ganzzahlfeld(std::string_view(zeile).substr(ab, laenge), {.blanksInnen = true}).value_or(0));
}
}  // namespace

Sechser ZeilenNummern(const std::string& zeile)
{
    Sechser s{};
    // The column table is 1-based, hence the -1 to get the string offset. For example, column 11
    // becomes offset 10.
    for (size_t i = 0; i < 6; ++i) s[i] = zahlAus(zeile, static_cast<size_t>(ZiehungszeileSpalten[i] - 1), 2);
    return s;
}

int32_t ZeilenJahr(const std::string& zeile)
{
    return zahlAus(zeile, 0, 4);
}

int32_t ZeilenWoche(const std::string& zeile)
{
    return zahlAus(zeile, 5, 2);
}

bool Enthaelt(const Sechser& zeile, const int32_t* zahlen, int k)
{
    // A k below 1 counts as not contained, so an empty selection never marks a row.
    if (k < 1) return false;
    for (int i = 0; i < k; ++i) {
        bool da = false;
        // Only values in 1..49 can match, so a 0 from an empty field never matches a 0 in zahlen.
        for (int32_t z : zeile) da = da || (z == zahlen[i] && z >= 1 && z <= 49);
        if (!da) return false;
    }
    return true;
}

std::string Auswahlanzahl(int32_t n)
{
    return "Anzahl der Ausgewählte Ziehungen: " + std::to_string(n);
}

std::string TeilkombiClip(const std::vector<std::string>& auswahl,
                          const std::array<std::vector<std::string>, 4>& ergebnisse)
{
    static const char* const woerter[4] = {" Zweierkombinationen:", " Dreierkombinationen:", " Viererkombinationen:",
                                           " Fünferkombinationen:"};
    std::string s;
    auto block = [&s](const std::string& kopf, const std::vector<std::string>& zeilen) {
        // An empty list adds nothing, not even its header. A non-empty block ends with its last
        // line's CR LF followed by two more, which leaves two blank lines.
        if (zeilen.empty()) return;
        s += kopf + CRLF;
        for (const std::string& z : zeilen) s += z + CRLF;
        s += CRLF + CRLF;
    };
    block("Die ausgewählten " + std::to_string(auswahl.size()) + " Ziehungen:", auswahl);
    for (size_t i = 0; i < 4; ++i)
        block("Die enthaltenen " + std::to_string(ergebnisse[i].size()) + woerter[i], ergebnisse[i]);
    return s;
}
