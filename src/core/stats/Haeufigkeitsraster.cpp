/*
 * Counts the numbers of each draw into grid rows, marks every row's largest and smallest counts,
 * and writes counts as cell texts that carry those marks as control characters, which Zellwert can
 * read back. ZahlenProZeile yields marked rows, Zelltext writes each cell, and
 * Gesamtmaximum::Beachten collects the largest row maximum while the cells are written.
 * Gesamtmarke then adds the overall-maximum character to the matching texts, and RasterZellfarbe
 * colours a cell only from the characters its text holds. The texts are the only state the later
 * steps share.
 */
#include "core/kit/Farben.h"
#include "core/stats/Haeufigkeitsraster.h"

#include <algorithm>

#include "core/kit/Format.h"

void ZeileMarkieren(std::vector<Zaehlwert>& zeile)
{
    // minmax_element returns end() for an empty range, so without this return the dereferences
    // below would read past the row.
    if (zeile.empty()) return;
    const auto [kleinste, groesste] = std::minmax_element(
        zeile.begin(), zeile.end(), [](const Zaehlwert& a, const Zaehlwert& b) { return a.Anzahl < b.Anzahl; });
    const int16_t max = groesste->Anzahl, min = kleinste->Anzahl;
    // The minimum is tested after the maximum so that it wins when both are equal, e.g. counts {3,
    // 3, 3} all end as Marke_Minimum.
    for (Zaehlwert& w : zeile) {
        if (w.Anzahl == max) w.Marke = Marke_Maximum;
        if (w.Anzahl == min) w.Marke = Marke_Minimum;
    }
}

std::string Zelltext(const Zaehlwert& w)
{
    const std::string z = std::to_string(w.Anzahl);
    // The row mark goes after the count for a maximum and before it for a minimum, so
    // RasterZellfarbe can tell them apart with back() and front().
    if (w.Marke == Marke_Maximum) return z + Extremmarke_Zeile;
    if (w.Marke == Marke_Minimum) return Extremmarke_Zeile + z;
    return z;
}

int32_t Zellwert(const std::string& text)
{
    // Built once; both mark characters count as blanks, so Val reads only the digits of a marked
    // text.
    static const std::string blanks = std::string(" \t") + Extremmarke_Zeile + Extremmarke_Gesamt;
    const double v = Val(text, {.blanks = blanks.c_str(), .blanksInnen = true, .plus = false});
    // The clamp keeps the cast in range, since converting an out-of-range double to int32_t is
    // undefined.
    return static_cast<int32_t>(std::clamp(v, -2147483647.0, 2147483647.0));
}

void Gesamtmaximum::Beachten(int32_t z, int32_t w, const Zaehlwert& zw)
{
    // The strict comparison keeps the first cell on a tie, and because anzahl starts at 0, a row
    // maximum of 0 is never recorded.
    if (zw.Marke == Marke_Maximum && zw.Anzahl > anzahl) {
        zeile = z;
        wert = w;
        anzahl = zw.Anzahl;
    }
}

std::string Gesamtmarke(const std::string& text, int32_t gesamtmaximum)
{
    std::string t;
    // Old overall marks are removed first, so pressing the button again neither doubles a mark nor
    // leaves one on a cell that no longer holds the maximum.
    for (char c : text)
        if (c != Extremmarke_Gesamt) t += c;
    if (Zellwert(t) != gesamtmaximum) return t;
    const size_t a = t.find_first_not_of(' ');
    // Reached only when the text holds nothing but blanks and gesamtmaximum is 0, since Zellwert
    // then yields 0.
    if (a == std::string::npos) return std::string(1, Extremmarke_Gesamt);
    // Only spaces are trimmed; a row mark stays, e.g. " 12\n " with maximum 12 becomes "12\n"
    // followed by Chr(29).
    return t.substr(a, t.find_last_not_of(' ') - a + 1) + Extremmarke_Gesamt;
}

Zellfarbe RasterZellfarbe(const std::string& text, int32_t zeile, int32_t spalte, int32_t letzteSpalte,
                          bool ausgewaehlt, int32_t auswahlFarbe)
{
    Zellfarbe f;
    f.hinter = ausgewaehlt ? auswahlFarbe : zeile % 2 == 0 ? FarbeBlasscyan : FarbeWeiss;
    // Label and separator columns keep their fixed colour even in a selected row.
    if (spalte == 0 || spalte == letzteSpalte) {
        f.hinter = static_cast<int32_t>(Farbe3DHell);
    } else if (spalte % 2 == 1) {
        f.hinter = FarbeGrau;
    } else {
        // Later tests override earlier ones, and a row maximum that also got the overall mark no
        // longer ends in Chr(10), so it stays yellow.
        if (text.find(Extremmarke_Gesamt) != std::string::npos) f = {FarbeGelb, FarbeSchwarz};
        if (!text.empty() && text.back() == Extremmarke_Zeile) f = {FarbeRot, FarbeWeiss};
        if (!text.empty() && text.front() == Extremmarke_Zeile) f = {FarbeBlauviolett, FarbeWeiss};
    }
    return f;
}

std::string ZZWahlText(ZusatzzahlModus zzWahl)
{
    switch (zzWahl) {
    case MitZZ: return "mit Zusatzzahl";
    case NurZZ: return "nur Zusatzzahl";
    default: return "ohne Zusatzzahl";
    }
}

std::vector<std::vector<Zaehlwert>> ZahlenProZeile(const DrawHistory& h, int32_t zeilen, ZusatzzahlModus zzWahl,
                                                  const std::function<int32_t(int32_t)>& zeileVon)
{
    // A negative row count gives no rows; each row holds 49 entries for the numbers 1..49.
    std::vector<std::vector<Zaehlwert>> t(static_cast<size_t>(std::max(zeilen, 0)), std::vector<Zaehlwert>(49));
    const auto zaehlen = [](std::vector<Zaehlwert>& z, int32_t n) {
        if (n >= 1 && n <= 49) ++z[static_cast<size_t>(n - 1)].Anzahl;
    };
    const int32_t gehalten = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= gehalten; ++i) {
        const int32_t r = zeileVon(i);
        if (r < 0 || r >= zeilen) continue;
        std::vector<Zaehlwert>& z = t[static_cast<size_t>(r)];
        // Every mode except NurZZ counts the six numbers, and every mode except OhneZZ counts the
        // Zusatzzahl.
        if (zzWahl != NurZZ)
            for (int k = 1; k <= 6; ++k) zaehlen(z, h.Zahl(i, k));
        const int32_t zz = h.Zusatzzahl(i);
        if (zzWahl != OhneZZ && zz > 0) zaehlen(z, zz);
    }
    // Marking waits until all draws are counted, because the extremes depend on the finished row.
    for (auto& z : t) ZeileMarkieren(z);
    return t;
}
