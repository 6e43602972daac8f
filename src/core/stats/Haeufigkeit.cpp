/*
 * Counts how often each number was drawn in the loaded series over a game-year range, marks the
 * extremes and maps the counts to chart bar positions. It builds the titles, hints and printouts
 * around these counts, and also counts numbers per game week and one number per game year and
 * week. HaeufigkeitZaehlen adds into a tally owned by the caller, so several series can be summed;
 * Haeufigkeit starts from an empty tally. The per-week counts are read back from the formatted
 * draw lines, so Spielwochenzeile and SpielwochenzeilenZaehlen must agree on the column positions.
 */
#include "core/stats/Haeufigkeit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/draws/Serientexte.h"
#include "core/kit/Format.h"
#include "core/stats/Statistikformat.h"


namespace statfmt {
// Uppercases ASCII letters and the UTF-8 umlauts ä, ö and ü, whose second byte after 0xC3 drops by
// 0x20 to that of Ä, Ö and Ü. Every other byte, including ß, stays unchanged.
std::string Gross(const std::string& s)
{
    std::string r = s;
    for (size_t i = 0; i < r.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z') {
            r[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const unsigned char d = static_cast<unsigned char>(r[i + 1]);
            if (d == 0xA4 || d == 0xB6 || d == 0xBC) r[i + 1] = static_cast<char>(d - 0x20);  // ä ö ü
            // The second byte of a 0xC3 pair is always skipped, whether it was changed or not.
            ++i;
        }
    }
    return r;
}
}  // namespace statfmt

std::string Modustext(ZusatzzahlModus modus)
{
    if (modus == MitZZ) return " mit Zusatzzahl";
    if (modus == NurZZ) return " nur Zusatzzahl";
    return " ohne Zusatzzahl";
}

void HaeufigkeitZaehlen(const DrawHistory& h, ZusatzzahlModus modus, int32_t von, int32_t bis, int32_t letzte,
                        Haeufigkeitszaehlung& z)
{
    // The end is cut to the held draws, so a letzte beyond the history counts only what is held.
    const int32_t e = std::min(letzte, h.GehalteneZiehungen());
    for (int32_t k = 1; k <= e; ++k) {
        const int32_t y = h.Spieljahr[static_cast<size_t>(k)];
        if (y < von || y > bis) continue;
        ++z.ziehungen;
        // GezaehlteZahlen calls back for each number that the mode counts, and each n is tallied
        // at index n - 1.
        GezaehlteZahlen(h, k, modus, [&](int32_t n) { ++z.anzahl[static_cast<size_t>(n - 1)]; });
        z.letzteZiehung = k;
    }
    // The latest year/week only moves forward. When several series are added into one tally it
    // keeps the latest of them, while letzteZiehung names the last draw of the series counted
    // last.
    if (z.letzteZiehung >= 1 && z.letzteZiehung <= e) {
        const int32_t y = h.Jahr(z.letzteZiehung), w = h.Woche(z.letzteZiehung);
        if (y > z.letztesJahr || (y == z.letztesJahr && w > z.letzteWoche)) {
            z.letztesJahr = y;
            z.letzteWoche = w;
        }
    }
}

Haeufigkeitszaehlung Haeufigkeit(const DrawHistory& h, ZusatzzahlModus modus, int32_t von, int32_t bis, int32_t letzte)
{
    Haeufigkeitszaehlung z;
    HaeufigkeitZaehlen(h, modus, von, bis, letzte, z);
    return z;
}

Extremwerte Extremwertmarkierung(const std::array<int32_t, 49>& a)
{
    Extremwerte e;
    // Both extremes start from number 1. The >= and <= comparisons let a later equal count take
    // over, so ties end on the highest number.
    e.max = a[0];
    e.maxZahl = 1;
    e.min = a[0];
    e.minZahl = 1;
    for (int n = 2; n <= 49; ++n) {
        const int32_t c = a[static_cast<size_t>(n - 1)];
        if (c >= e.max) { e.max = c; e.maxZahl = n; }
        if (c <= e.min) { e.min = c; e.minZahl = n; }
    }
    // The minimum is tested first, so when all counts are equal every label turns cyan.
    for (size_t i = 0; i < 49; ++i)
        e.farbe[i] = a[i] == e.min ? FarbeCyan : a[i] == e.max ? FarbeRot : FarbeFensterHintergrund;
    return e;
}

int32_t BalkenOben(int32_t anzahl, int32_t max, double skala)
{
    // Bars rise from 3890 twips. With max 200 and the default scale, k = 17.3, so a count of 100
    // gives 3890 - 1730 = 2160. A max below 1 is taken as 1, and a top lower than 3860 is held at
    // 3860.
    const double k = skala / static_cast<double>(std::max(max, 1));
    const double oben = 3890.0 - anzahl * k;
    return oben > 3860.0 ? 3860 : static_cast<int32_t>(RundenKaufmaennisch(oben));
}

int32_t BalkenObenZoom(int32_t anzahl, int32_t max, int32_t min)
{
    // Differences in double: counts at the limits of 32 bits do not overflow.
    const double spanne = static_cast<double>(max) - min;
    // For example, min 80 and max 120 give k = 86.5, so a count of 100 gives 3890 - 1730 = 2160.
    // With equal counts the span is 0, so every bar sits at 3890 and is held at 3860.
    const double k = spanne < 1 ? 3460.0 : 3460.0 / spanne;
    const double oben = 3890.0 - (static_cast<double>(anzahl) - min) * k;
    return oben > 3860.0 ? 3860 : static_cast<int32_t>(RundenKaufmaennisch(oben));
}

std::string Achsenwert(double v)
{
    return Format(v, "#0.00");
}

std::string Diagrammtitel(Spielart spielart, ZusatzzahlModus modus, bool zahlenbereich, const std::string& text1,
                          const std::string& text2, const std::string& text3, int32_t gezaehlt)
{
    // The draw-number range names only the end draw, taken from text3; the year range names text1
    // to text2 and the number of draws counted.
    if (zahlenbereich)
        return SeriennameKlein(spielart) + ": Auswertung von Ziehung 1 bis Ziehung " + text3 + " ," + Modustext(modus);
    return SeriennameKlein(spielart) + ": Auswertung von " + text1 + " bis " + text2 + " ; " +
           std::to_string(gezaehlt) + " Ziehungen;" + Modustext(modus);
}

std::string DiagrammtitelAB(bool zahlenbereich, const std::string& text1, const std::string& text2,
                            const std::string& text3, int32_t gezaehlt)
{
    if (zahlenbereich)
        return "Mittwochslotto (A+B): Auswertung von Ziehung 1 bis Ziehung " + text3 + " ,ohne Zusatzzahl";
    return "Mittwochslotto (A+B): Auswertung von " + text1 + " bis " + text2 + " ; " + std::to_string(gezaehlt) +
           " Ziehungen ohne Zusatzzahl";
}

std::string Balkenhinweis(int32_t n, const std::string& anzahl, bool mitWochen, int32_t wochen,
                          ZusatzzahlModus zzModus)
{
    const std::string kopf = "Zahl " + std::to_string(n) + " -> " + anzahl;
    if (mitWochen) {
        const char* s = zzModus == MitZZ ? " Wochen (mit ZZ)" : zzModus == NurZZ ? " Wochen (nur ZZ)" : " Wochen (ohne ZZ)";
        return kopf + " mal gezogen, zuletzt gezogen vor: " + std::to_string(wochen) + s;
    }
    const char* s = zzModus == MitZZ   ? " mal gezogen,  (mit ZZ)"
                    : zzModus == NurZZ ? " mal gezogen,  (nur ZZ)"
                                       : " mal gezogen, (ohne ZZ)";
    return kopf + s;
}

std::vector<std::string> HaeufigkeitDruckzeilen(const HaeufigkeitDruck& d)
{
    std::vector<std::string> z;
    // The Wednesday A+B count names both series in a form of its own.
    const std::string serie =
        d.mittwochAB ? "*** Mittwochslotto (A+B) ***" : "*** " + SeriennameKlein(d.spielart) + " ***";
    // The start year is the leading number of text1.
    const int32_t von = GanzzahlAmAnfang(d.text1);
    // A range from the series' first year begins at its first draw's week.
    const std::string startwoche = von == Startjahr(d.spielart) ? MitNullen(Startwoche(d.spielart), 2) : "01";
    // The A+B count is always labelled "ohne ZZ", whatever mode is set.
    const ZusatzzahlModus modus = d.mittwochAB ? OhneZZ : d.modus;
    const std::string art = modus == MitZZ ? "(mit ZZ)" : modus == NurZZ ? "(nur ZZ)" : "(ohne ZZ)";
    std::string kopf;
    if (d.jahresbereich)
        kopf = "  -- Häufigkeit " + art + " " + d.text1 + "/" + startwoche + " - " + d.jahrBis + "/" +
               std::to_string(d.endWoche) + ", " + d.gezaehlt + " Ziehungen --";
    else
        kopf = "  -- Häufigkeit " + art + ", nach " + d.text3 + " Ziehungen --";
    z.push_back(std::string(25, ' '));
    z.push_back(serie);
    z.push_back(kopf);
    z.push_back(std::string(26, ' '));
    // Each number gets one line, with its count caption right-aligned to width 5.
    for (int n = 1; n <= 49; ++n)
        z.push_back("   Zahl " + MitNullen(n, 2) + " wurde " + Rechtsbuendig(d.anzahl[static_cast<size_t>(n - 1)], 5) +
                    " mal gezogen");
    return z;
}

int32_t VorgabeSpielwoche(const DrawHistory& h)
{
    const int32_t w = h.Woche(h.GehalteneZiehungen());
    // Week 53 wraps to 1; for example, a last week of 52 gives 53.
    return w < 53 ? w + 1 : 1;
}

std::string Spielwochenzeile(const DrawHistory& h, int32_t k, ZusatzzahlModus modus)
{
    // If JahrWoche is the seven-character "jjjj/ww", the numbers land at columns 10, 13, ..., 25
    // and the Zusatzzahl at 29. These are exactly the positions that SpielwochenzeilenZaehlen
    // reads back.
    std::string s = h.JahrWoche(k) + " ";
    for (int i = 1; i <= 6; ++i) s += " " + MitNullen(h.Zahl(k, i), 2);
    if (modus == MitZZ) s += "  " + MitNullen(h.Zusatzzahl(k), 2);
    return s;
}

Spielwochenauswertung SpielwocheAuswerten(const DrawHistory& h, int32_t woche, ZusatzzahlModus modus)
{
    std::vector<std::string> zeilen;
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t k = 1; k <= n; ++k)
        if (h.Spielwoche[static_cast<size_t>(k)] == woche) zeilen.push_back(Spielwochenzeile(h, k, modus));
    Spielwochenauswertung a = SpielwochenzeilenZaehlen(zeilen, modus);
    a.liste1 = std::move(zeilen);
    return a;
}

Spielwochenauswertung SpielwochenzeilenZaehlen(const std::vector<std::string>& zeilen, ZusatzzahlModus modus)
{
    Spielwochenauswertung a;
    for (const auto& z : zeilen) {
        // The columns are 1-based: each field is the two characters starting at index spalte - 1.
        // A line too short for a field skips only that field.
        for (size_t spalte : {10u, 13u, 16u, 19u, 22u, 25u, 29u}) {
            // The Zusatzzahl column is last, so the break leaves out only that column outside
            // MitZZ.
            if (spalte == 29u && modus != MitZZ) break;
            if (z.size() < spalte + 1) continue;
            const auto n = Ganzzahlfeld(std::string_view(z).substr(spalte - 1, 2), {.blanksRundum = false});
            if (n && *n >= 1 && *n <= 49) ++a.anzahl[static_cast<size_t>(*n - 1)];
        }
    }
    for (int z = 1; z <= 49; ++z) {
        const int32_t c = a.anzahl[static_cast<size_t>(z - 1)];
        a.liste2.push_back(Rechtsbuendig(c, 3) + " mal die " + Rechtsbuendig(z, 2));
        a.liste3.push_back(" Zahl " + Rechtsbuendig(z, 2) + " -> " + Rechtsbuendig(c, 3) + " mal");
    }
    // Because counts are right-aligned to three characters, sorting as text orders by ascending
    // count up to 999. Equal counts then follow the right-aligned number.
    std::sort(a.liste2.begin(), a.liste2.end());
    return a;
}

std::string SpielwochenInfo(const DrawHistory& h)
{
    const std::string lb = "\n\r";
    return "1. Es werden alle Ziehungen der ausgewählten Spielwoche angezeigt. (von " + MitNullen(h.Jahr(1), 4) +
           "-" + MitNullen(h.Jahr(h.GehalteneZiehungen()), 4) + ")" + lb +
           "2. Es wird berechnet welche Gewinnzahlen in der ausgewählten (z.B. in der nächsten) " + lb +
           "    Spielwoche am häufigsten gezogen wurden." + lb + lb +
           "     (Unten vorgegebene Woche = letzte erfasste Spielwoche +1)";
}

namespace {
std::string Jahreszeile(int32_t jahr, int32_t c) { return "  " + MitNullen(jahr, 4) + "  " + Rechtsbuendig(c, 7); }

// Largest value in the last `breite` characters of the lines and the lines that reach it.
int32_t Maximum(const std::vector<std::string>& zeilen, size_t breite, std::vector<int32_t>& markiert)
{
    int32_t m = 0;
    std::vector<int32_t> werte;
    for (const auto& z : zeilen) {
        // Each value comes from the last breite characters of its line, which is the right-aligned
        // count column.
        const int32_t w = GanzzahlAmAnfang(z.size() >= breite ? z.substr(z.size() - breite) : z);
        werte.push_back(w);
        // m starts at 0, so when every count is 0 all lines are marked.
        if (w > m) m = w;
    }
    for (size_t i = 0; i < werte.size(); ++i)
        if (werte[i] == m) markiert.push_back(static_cast<int32_t>(i));
    return m;
}
}  // namespace

Jahresauswertung JahreZaehlen(const DrawHistory& h, int32_t zahl, ZusatzzahlModus modus, Spielart spielart)
{
    Jahresauswertung a;
    // Weeks index the array directly, so slot 0 stays unused and weeks outside 1..53 are not
    // tallied.
    std::array<int32_t, 54> wochen{};
    // The running year starts at the series' first year. If the first draw's game year differs
    // from it, a zero line for Startjahr is emitted first.
    int32_t jahr = Startjahr(spielart), imJahr = 0;
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t y = h.Spieljahr[static_cast<size_t>(i)];
        if (y != jahr) {
            a.jahreszeilen.push_back(Jahreszeile(jahr, imJahr));
            imJahr = 0;
            jahr = y;
        }
        if (ZiehungEnthaelt(h, i, zahl, modus)) {
            const int32_t w = h.Spielwoche[static_cast<size_t>(i)];
            if (w >= 1 && w <= 53) ++wochen[static_cast<size_t>(w)];
            ++imJahr;
            ++a.gesamt;
        }
    }
    // The last year is closed only when draws exist; with none, no year lines appear but the 53
    // week lines still do.
    if (n > 0) a.jahreszeilen.push_back(Jahreszeile(jahr, imJahr));
    for (int w = 1; w <= 53; ++w)
        a.wochenzeilen.push_back(Rechtsbuendig(w, 5) + "  " + Rechtsbuendig(wochen[static_cast<size_t>(w)], 8));
    // The widths 7 and 8 match the right-aligned count columns of the year lines and the week
    // lines.
    a.maxJahr = Maximum(a.jahreszeilen, 7, a.jahrMarkiert);
    a.maxWoche = Maximum(a.wochenzeilen, 8, a.wocheMarkiert);
    return a;
}

std::vector<std::string> JahreDetail(const DrawHistory& h, int32_t zahl, ZusatzzahlModus modus, Spielart spielart,
                                     int32_t& gesamt)
{
    std::vector<std::string> z;
    gesamt = 0;
    int32_t jahr = Startjahr(spielart), imJahr = 0;
    // Closes a year with a dashed rule, its sum and a double rule. It reads jahr and imJahr, so it
    // must run before they are reset.
    auto abschluss = [&]() {
        z.push_back(std::string(28, '-'));
        z.push_back("**" + std::to_string(jahr) + " Summe=" + Rechtsbuendig(imJahr, 4));
        z.push_back(std::string(28, '='));
    };
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t y = h.Spieljahr[static_cast<size_t>(i)];
        if (y != jahr) {
            abschluss();
            imJahr = 0;
            jahr = y;
        }
        if (ZiehungEnthaelt(h, i, zahl, modus)) {
            z.push_back("  " + std::to_string(jahr) + "   SW " + MitNullen(h.Spielwoche[static_cast<size_t>(i)], 2));
            ++imJahr;
            ++gesamt;
        }
    }
    if (n > 0) abschluss();
    return z;
}

std::string Haeufigkeitstabelle(bool proJahr, int32_t zahl, Spielart spielart, ZusatzzahlModus modus,
                                const std::string& stand, const std::vector<std::string>& zeilen,
                                const std::string& treffer)
{
    const std::string crlf = "\r\n";
    const std::string serie = " im " + SeriennameKlein(spielart);
    // The whole heading is uppercased, including any umlauts in the series name.
    std::string t = statfmt::Gross("*** Wie oft wurde die Zahl " + std::to_string(zahl) + serie +
                                   (proJahr ? " pro Jahr gezogen ? ***" : " pro Spielwoche gezogen ? ***")) +
                    crlf;
    t += modus == MitZZ ? "   (mit Zusatzzahl, " : modus == NurZZ ? "   (nur die Zusatzzahl, " : "   (ohne Zusatzzahl, ";
    t += " Stand: " + stand + ")";
    t += crlf + crlf;
    t += (proJahr ? "  Jahr   Häufigkeit" : "Spielwoche   Häufigkeit") + crlf;
    // Each given list line is copied unchanged and ended with CRLF.
    for (const auto& z : zeilen) t += z + crlf;
    t += crlf + crlf;
    t += "Ziehungen mit der ausgewählten Gewinnzahl: " + treffer +
         (modus == MitZZ ? " (mit Zusatzzahl) " : modus == NurZZ ? " (nur die Zusatzzahl)" : " (ohne Zusatzzahl) ") +
         crlf + crlf;
    t += "Hinweis: Falls die Spalten der Tabelle nicht ordentlich dargestellt werden, " + crlf;
    t += "wählen sie für die Ansicht eine nichtproportionale Schriftart (z.B. Courier).";
    return t;
}
