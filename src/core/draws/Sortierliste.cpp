/*
 * Builds and reads back the lines of the merged date order. Datumsschluessel turns the second word
 * of a date text into a key that starts with the year. Sortierzeile puts that key in front of the
 * draw's fields, joined by "|". Sortierliste collects a line for every held draw that is accepted
 * and sorts the lines with ListBoxOrdnung. SortierFelder and SortierzeileLesen split a line again
 * and read each field at the position its layout gives.
 */
#include "core/draws/Sortierliste.h"

#include <algorithm>

#include "core/draws/Serientexte.h"
#include "core/kit/Format.h"
#include "core/kit/Kalender.h"
#include "core/kit/Textordnung.h"

std::string Datumsschluessel(const std::string& datumText)
{
    const size_t p = datumText.find(' ');
    if (p == std::string::npos) return std::string();
    const size_t e = datumText.find(' ', p + 1);
    // The word runs from the first blank to the second, or to the end; a " (B)" after the date is
    // left out of it.
    const std::string wort = datumText.substr(p + 1, e == std::string::npos ? std::string::npos : e - p - 1);
    Datumswert d;
    if (!DatumLesen(wort, d)) return std::string();
    // The weekday comes from the day number, so it is that date's own weekday and not the text's
    // prefix.
    const int64_t t = TagesNummer(d.jahr, d.monat, d.tag);
    return MitNullen(d.jahr, 4) + "-" + MitNullen(d.monat, 2) + "-" + MitNullen(d.tag, 2) + " " +
           WochentagKurz(Wochentag(t));
}

std::string Sortierzeile(const DrawHistory& h, int32_t i, Sortierlayout layout)
{
    // Gueltig checks only the ten draw arrays, so DatumZusammen is bounds-checked separately.
    if (!h.Gueltig(i) || static_cast<size_t>(i) >= h.DatumZusammen.size()) return std::string();
    const std::string& datum = h.DatumZusammen[static_cast<size_t>(i)];
    const std::string schluessel = Datumsschluessel(datum);
    if (schluessel.empty()) return std::string();
    std::string s = schluessel;
    // The System layout's field 1 is "B" when the date text holds a capital B, and one blank
    // otherwise.
    if (layout == Sortierlayout::System) s += datum.find('B') != std::string::npos ? "|B" : "| ";
    s += "|" + std::to_string(h.Jahr(i)) + "|" + MitNullen(h.Woche(i), 2);
    for (int k = 1; k <= 6; ++k) s += "|" + MitNullen(h.Zahl(i, k), 2);
    s += "|" + MitNullen(h.Zusatzzahl(i), 2) + "|";
    const int32_t sz = h.Superzahl(i);
    // Only System writes KeineSuperzahl as "-"; the other layouts write 11 as a number.
    s += layout == Sortierlayout::System && sz == KeineSuperzahl ? std::string("-") : std::to_string(sz);
    if (layout == Sortierlayout::Referenz) s += "|" + SerienkuerzelAusDatum(datum, DienstagImKuerzel::Sa) + "  ";
    return s + "|" + datum;
}

std::vector<std::string> Sortierliste(const DrawHistory& h, Sortierlayout layout,
                                      const std::function<bool(int32_t)>& aufnehmen)
{
    std::vector<std::string> zeilen;
    const int32_t n = h.GehalteneZiehungen();
    // Lines left out by aufnehmen or by an unreadable date make the list shorter than the reserve.
    zeilen.reserve(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) {
        // An empty std::function accepts every draw.
        if (aufnehmen && !aufnehmen(i)) continue;
        std::string z = Sortierzeile(h, i, layout);
        if (!z.empty()) zeilen.push_back(std::move(z));
    }
    // stable_sort keeps the array order of lines that ListBoxOrdnung ranks equal.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const std::string& a, const std::string& b) { return ListBoxOrdnung(a, b) < 0; });
    return zeilen;
}

std::vector<std::string> SortierFelder(const std::string& zeile)
{
    std::vector<std::string> f;
    size_t a = 0;
    // The loop yields one field more than the line has "|", so "" gives one empty field and "a||b"
    // gives three.
    for (;;) {
        const size_t b = zeile.find('|', a);
        f.push_back(zeile.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    return f;
}

Sortierziehung SortierzeileLesen(const std::string& zeile, Sortierlayout layout)
{
    const std::vector<std::string> f = SortierFelder(zeile);
    // In System every field after the date key moves one place to the right.
    const size_t v = layout == Sortierlayout::System ? 1 : 0;  // the System layout's extra field 1
    // A field past the end reads as 0.
    const auto zahl = [&](size_t i) { return i < f.size() ? GanzzahlAmAnfang(f[i]) : 0; };
    Sortierziehung d;
    d.jahr = zahl(1 + v);
    d.woche = zahl(2 + v);
    for (size_t k = 0; k < 6; ++k) d.z[k] = zahl(3 + v + k);
    d.zz = zahl(9 + v);
    // sz keeps KeineSuperzahl when its field is missing, empty or "-": a System line with "-" in
    // field 11 reads back as 11.
    if (10 + v < f.size() && !f[10 + v].empty() && f[10 + v][0] != '-') d.sz = zahl(10 + v);
    size_t datumFeld = 11 + v;
    if (layout == Sortierlayout::Referenz) {
        // Referenz alone has the tag in field 11, with its two trailing blanks removed ("Sa  "
        // becomes "Sa"); the date text is field 12 here and in System, and field 11 in
        // OhneKennung.
        if (11 < f.size()) {
            d.kennung = f[11];
            while (!d.kennung.empty() && d.kennung.back() == ' ') d.kennung.pop_back();
        }
        datumFeld = 12;
    }
    if (datumFeld < f.size()) d.datum = f[datumFeld];
    return d;
}
