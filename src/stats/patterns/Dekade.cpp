/*
 * Sorts the numbers of each draw into five decades (z / 10) and counts them. The occupied decades
 * form a 5-bit mask, with decade 0 as bit 16 down to decade 4 as bit 1. The filters and the
 * 32-slot histogram scan held draws 1 to GehalteneZiehungen. The overview template writes each
 * mask after a colon, and Konstellationsuebersicht reads that number back and replaces the rest of
 * the row with the draw count for that mask.
 */
#include "stats/patterns/Dekade.h"

#include "core/kit/Format.h"
#include "stats/patterns/Muster.h"

const char* const DekadenTitel[5] = {" Gewinnzahlen im Bereich 0-9", " Gewinnzahlen im Bereich 10-19",
                                     " Gewinnzahlen im Bereich 20-29", " Gewinnzahlen im Bereich 30-39",
                                     " Gewinnzahlen im Bereich 40-49"};

int Dekade(int32_t z)
{
    // Numbers outside the field give -1, and the counting skips them. Examples: 9 gives 0, 37
    // gives 3, 49 gives 4.
    return muster::ZahlImFeld(z) ? z / 10 : -1;
}

Dekadenzahlen Dekadenzaehlung(const DrawHistory& h, int32_t i)
{
    Dekadenzahlen c{};
    // Only positions 1 to 6 of the draw are counted.
    for (int k = 1; k <= 6; ++k) {
        const int d = Dekade(h.Zahl(i, k));
        if (d >= 0) ++c[static_cast<size_t>(d)];
    }
    return c;
}

int Dekadenkonstellation(const Dekadenzahlen& c)
{
    int m = 0;
    for (size_t k = 0; k < 5; ++k)
        if (c[k] > 0) m += 16 >> k;
    return m;
}

std::string Dekadenzeile(const DrawHistory& h, int32_t i)
{
    const Dekadenzahlen c = Dekadenzaehlung(h, i);
    std::string s = Ziehungszeile(h, i);
    for (size_t k = 0; k < 5; ++k) {
        s += "  |  ";
        // An empty decade prints as "-" instead of 0.
        s += c[k] == 0 ? std::string("-") : std::to_string(c[k]);
    }
    return s + "  |";
}

// A draw goes into every decade list whose count equals n. With n = 2 and counts {2,2,2,0,0}, it
// is added to three lists, and with n = 0 it is added to the list of each empty decade.
std::array<std::vector<int32_t>, 5> DekadenAnzahlFilter(const DrawHistory& h, int32_t n)
{
    std::array<std::vector<int32_t>, 5> r;
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        const Dekadenzahlen c = Dekadenzaehlung(h, i);
        for (size_t k = 0; k < 5; ++k)
            if (c[k] == n) r[k].push_back(i);
    }
    return r;
}

std::vector<int32_t> DekadenMusterFilter(const DrawHistory& h, int m)
{
    std::vector<int32_t> r;
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        if (Dekadenkonstellation(Dekadenzaehlung(h, i)) == m) r.push_back(i);
    }
    return r;
}

std::array<int32_t, 32> DekadenKonstellationen(const DrawHistory& h)
{
    std::array<int32_t, 32> r{};
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        // The mask is always 0 to 31, so it fits the array. A draw with no number in the field
        // counts in slot 0.
        ++r[static_cast<size_t>(Dekadenkonstellation(Dekadenzaehlung(h, i)))];
    }
    return r;
}

std::string DekadenKopfzeile()
{
    return "JJJJ/SW   Z1 Z2 Z3 Z4 Z5 Z6    0-9  10-19 20-29 30-39 40-49";
}

std::vector<std::string> DekadenKeinTreffer(Spielart spielart)
{
    // MittwochB gets a one-line message; every other series gets the two-line text.
    if (spielart == Spielart::MittwochB) return {" Die Konstellationan ist noch nicht aufgetreten."};
    return {" Die Konstellationan alle \"6 Gewinnzahlen in nur einer Dekade\"", " ist noch nicht aufgetreten."};
}

std::string DekadenAnzahlText(int32_t n)
{
    return "Anzahl der Ziehungen: " + std::to_string(n);
}

std::string DekadenBeschreibung()
{
    return "Es werden Ziehungen ermittelt, bei denen eine gewünschte Anzahl von gezogenen Gewinnzahlen innerhalb "
           "einer Dekade (1-9*, 10-19, 20-29, 30-39 oder 40-49) liegen. (* nur 9 Zahlen)";
}

// Each section has a title, rules, a header and one row per mask. Each row puts x under an
// occupied decade and ends with ":" and the mask; mask 20 (16 + 4) marks 1-9 and 20-29.
std::vector<std::string> KonstellationsuebersichtVorlage()
{
    const std::string regelA = "|-------|-------|-------|-------|-------|---------|";
    const std::string regelB = "--------|-------|-------|-------|-------|---------|";
    const std::string regelC = regelA + "\"";
    const std::string kopf = "|  1-9  | 10-19 | 20-29 | 30-39 | 40-49 |Ziehungen|";
    struct Abschnitt {
        const char* titel;
        const std::string* unterKopf;
        std::vector<int> masken;
        const std::string* schluss;
    };
    const Abschnitt abschnitte[5] = {
        {" Alle 6 Gewinnzahlen in nur einer Dekade", &regelA, {16, 8, 4, 2, 1}, &regelA},
        {"    Die 6 Gewinnzahlen in zwei Dekaden", &regelB, {24, 20, 18, 17, 12, 10, 9, 6, 5, 3}, &regelA},
        {"    Die 6 Gewinnzahlen in drei Dekaden", &regelC, {28, 26, 25, 22, 21, 19, 14, 13, 11, 7}, &regelB},
        {"    Die 6 Gewinnzahlen in vier Dekaden", &regelB, {30, 29, 27, 23, 15}, &regelA},
        {"    Die 6 Gewinnzahlen in fünf Dekaden", &regelA, {31}, &regelA},
    };
    std::vector<std::string> z = {"  Es werden Ziehungen mit bestimmten", "  Dekadenkonstellationen gesucht", ""};
    for (int a = 0; a < 5; ++a) {
        const Abschnitt& ab = abschnitte[a];
        z.push_back(ab.titel);
        z.push_back(regelA);
        z.push_back(kopf);
        z.push_back(*ab.unterKopf);
        for (int m : ab.masken) {
            std::string zeile = "|";
            // Column k tests bit 16 >> k, the same bit order Dekadenkonstellation uses.
            for (int k = 0; k < 5; ++k) zeile += (m & (16 >> k)) ? "   x   |" : "   -   |";
            z.push_back(zeile + "  :" + std::to_string(m));
        }
        z.push_back(*ab.schluss);
        if (a < 4) z.push_back("");
    }
    return z;
}

std::string KonstellationsZeileFuellen(const std::string& zeile, int32_t anzahl)
{
    // Everything from the first colon on is replaced by the count right-aligned to width 6 and a
    // closing " |".
    const size_t p = zeile.find(':');
    if (p == std::string::npos) return zeile;
    return zeile.substr(0, p) + Rechtsbuendig(anzahl, 6) + " |";
}

std::vector<std::string> Konstellationsuebersicht(const DrawHistory& h)
{
    const std::array<int32_t, 32> zahl = DekadenKonstellationen(h);
    std::vector<std::string> z = KonstellationsuebersichtVorlage();
    for (auto& zeile : z) {
        const size_t p = zeile.find(':');
        if (p == std::string::npos) continue;
        // The mask is read back from the text after the colon. A value outside 0 to 31 is filled
        // with a count of 0.
        const int m = GanzzahlAmAnfang(std::string_view(zeile).substr(p + 1));
        zeile = KonstellationsZeileFuellen(zeile, m >= 0 && m < 32 ? zahl[static_cast<size_t>(m)] : 0);
    }
    // The total line is added after all template rows have been filled.
    z.push_back("                        Ziehungen gesamt:   " + Rechtsbuendig(h.AnzahlZiehungen, 5));
    return z;
}
