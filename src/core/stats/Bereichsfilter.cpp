/*
 * Builds 64-bit number masks for the rows and columns of the 7 x 7 ticket field, finds the draws
 * whose six winning numbers all fall inside such a mask, and formats the found draws, the count
 * line and the info text. Bit n stands for number n, so bit 0 stays unused and bits 1..49 carry
 * the numbers. The caller can OR several row and column masks together before passing them to
 * BereichSuchen.
 */
#include "core/stats/Bereichsfilter.h"

#include "core/kit/Format.h"
#include "core/draws/Ziehungszeile.h"

uint64_t ZeilenBits(int r)
{
    uint64_t m = 0;
    if (r < 1 || r > 7) return 0;
    // Row r covers 7r-6..7r; for example r = 2 sets bits 8..14.
    for (int n = 7 * r - 6; n <= 7 * r; ++n) m |= uint64_t{1} << n;
    return m;
}

uint64_t SpaltenBits(int c)
{
    uint64_t m = 0;
    if (c < 1 || c > 7) return 0;
    // A column steps by 7; for example c = 3 sets bits 3, 10, 17, 24, 31, 38 and 45.
    for (int n = c; n <= 49; n += 7) m |= uint64_t{1} << n;
    return m;
}

std::vector<int32_t> BereichSuchen(const DrawHistory& h, uint64_t auswahl)
{
    std::vector<int32_t> r;
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t k = 1; k <= n; ++k) {
        int treffer = 0;
        for (int i = 1; i <= 6; ++i) {
            const int32_t z = h.Zahl(k, i);
            // The range check keeps the shift below 64, and a slot holding 0 or any value outside
            // 1..49 never counts, so such a draw cannot reach six hits.
            if (z >= 1 && z <= 49 && (auswahl >> z & 1)) ++treffer;
        }
        if (treffer == 6) r.push_back(k);
    }
    return r;
}

std::string BereichZeile(const DrawHistory& h, int32_t k, Bereichsdatum datum)
{
    std::string text;
    if (datum == Bereichsdatum::Zusammen) {
        // Index k is checked against the combined date list; outside it the date text stays empty.
        if (k >= 0 && static_cast<size_t>(k) < h.DatumZusammen.size()) text = h.DatumZusammen[static_cast<size_t>(k)];
    } else {
        text = h.DatumVon(k);
    }
    return Ziehungszeile(h, k) + "     " + text;
}

std::string BereichZaehlzeile(int32_t n, int32_t anzahl)
{
    const char* wort = n > 1 ? "Ziehungen" : "Ziehung";
    // The share in percent is n / (anzahl / 100); for example 7 of 3000 gives 0.2333, shown as
    // 0.23. With no draws evaluated the share is 0 rather than a division by zero.
    const double anteil = anzahl > 0 ? static_cast<double>(n) / (static_cast<double>(anzahl) / 100.0) : 0.0;
    return " " + std::to_string(n) + " " + wort + " (" + ZahlText(Round(anteil, 2)) + "%) von " + std::to_string(anzahl);
}

std::string BereichModusZaehlzeile(int32_t anzahl)
{
    return " 0 Ziehungen  (0%) von " + std::to_string(anzahl);
}

std::string BereichBeschreibung(int32_t anzahl, const std::string& serien)
{
    return "Es werden alle bisherigen Ziehungen durchsucht und die Ziehungen angezeigt, "
           "bei denen sich die gezogenen Gewinnzahlen nur in den gewünschten Zeilen oder Spalten des 7 x 7 "
           "Tippfeldes befinden.\r\n\r\n"
           "Bei Auswahl des Buttons \"Bereich\" können im Tippfeld beliebige Zahlen oder Zahlenbereiche gewählt "
           "werden (z.B. Dekaden, Septiden, Zahlen mit bestimmten Endziffern, Muster, benachbarte oder nicht "
           "benachbarte Zahlenbereiche). "
           "6 Zahlen sind dabei mindestens auszuwählen. Da aber von den 13.983.816 möglichen Kombinationen erst " +
           std::to_string(anzahl) + serien +
           " gezogen wurden, müssen meistens mehr als 6 Zahlen ausgewählt werden, um passende Ziehungen für den "
           "gewählten Bereich zu finden. "
           "Werden Ziehungen gefunden, bei denen alle 6 Gewinnzahlen in dem ausgewählten Bereich liegen, erfolgt "
           "deren Auflistung wieder im rechten Listenfeld.";
}
