/*
 * Answers, for each number 1..49, when it was last drawn, how far apart its draws lie, which
 * number stayed away longest and in which consecutive draws it ran, under a ZusatzzahlModus that
 * selects the main numbers, the bonus number or both. LetztesAuftreten gives the base array;
 * ZuletztJahrWoche and ZuletztWochen turn it into labels and lines, ZuletztFarben colours by those
 * labels, and ZuletztDruckzeilen prints them. Abstaende feeds AbstandZellen, whose cells
 * AusbleibetabelleZeile and Ausbleibetabelle lay out as text.
 */
#include "core/stats/Ausbleiben.h"

#include <algorithm>

#include "core/draws/Serientexte.h"
#include "core/kit/Format.h"
#include "core/stats/Statistikformat.h"
#include "core/kit/Textordnung.h"

std::array<int32_t, 49> LetztesAuftreten(const DrawHistory& h, ZusatzzahlModus modus, int32_t w)
{
    std::array<int32_t, 49> l{};
    // w is capped at the held draws. Later draws overwrite earlier ones: a number drawn in draws 3
    // and 10 ends with 10, and a number never drawn keeps 0.
    const int32_t e = std::min(w, h.GehalteneZiehungen());
    for (int32_t k = 1; k <= e; ++k) GezaehlteZahlen(h, k, modus, [&](int32_t n) { l[static_cast<size_t>(n - 1)] = k; });
    return l;
}

std::array<int32_t, 49> WochenSeitLetztemZug(const DrawHistory& h, ZusatzzahlModus modus)
{
    const int32_t n = h.GehalteneZiehungen();
    auto l = LetztesAuftreten(h, modus, n);
    // Weeks since the number was last drawn; a number never drawn gets n.
    for (auto& v : l) v = n - v;
    return l;
}

ZuletztAnzeige ZuletztJahrWoche(const DrawHistory& h, const std::array<int32_t, 49>& letztes)
{
    ZuletztAnzeige a;
    for (size_t i = 0; i < 49; ++i) {
        const int32_t l = letztes[i];
        const std::string yw = h.JahrWoche(l), d = h.DatumVon(l), n = Rechtsbuendig(i + 1, 2);
        a.beschriftung[i] = yw;
        a.nachZahl.push_back(n + "   " + yw + "  " + d);
        a.sortiert.push_back(yw + "  " + d + "   " + n);
    }
    // The sorted lines start with the time, so sorting orders them by when each number was last
    // drawn. The stable sort keeps number order among equal times.
    std::stable_sort(a.sortiert.begin(), a.sortiert.end(), KleinerOhneGross);
    return a;
}

ZuletztAnzeige ZuletztWochen(const DrawHistory& h, const std::array<int32_t, 49>& letztes, int32_t w)
{
    ZuletztAnzeige a;
    for (size_t i = 0; i < 49; ++i) {
        const int32_t l = letztes[i];
        // Right-aligning in four characters makes the text sort numeric up to 9999 weeks.
        const std::string wo = Rechtsbuendig(w - l, 4), d = h.DatumVon(l), n = Rechtsbuendig(i + 1, 2);
        a.beschriftung[i] = std::to_string(w - l);
        a.nachZahl.push_back(n + "   " + wo + "  " + d);
        a.sortiert.push_back(wo + "  " + d + "   " + n);
    }
    std::stable_sort(a.sortiert.begin(), a.sortiert.end(), KleinerOhneGross);
    return a;
}

std::array<uint32_t, 49> ZuletztFarben(const std::array<int32_t, 49>& letztes,
                                       const std::array<std::string, 49>& beschriftung)
{
    std::array<uint32_t, 49> f;
    f.fill(FarbeFensterHintergrund);
    int64_t m = 0;
    size_t j = 0;
    for (size_t i = 0; i < 49; ++i)
        if (letztes[i] >= m) { m = letztes[i]; j = i; }
    for (size_t i = 0; i < 49; ++i)
        if (beschriftung[i] == beschriftung[j]) f[i] = FarbeGelb;
    // The start bound is above any draw number. Red is written after yellow, so when all labels
    // match, red wins.
    m = 999999;
    for (size_t i = 0; i < 49; ++i)
        if (letztes[i] <= m) { m = letztes[i]; j = i; }
    for (size_t i = 0; i < 49; ++i)
        if (beschriftung[i] == beschriftung[j]) f[i] = FarbeRot;
    return f;
}

std::vector<std::string> ZuletztDruckzeilen(const DrawHistory& h, Spielart spielart, ZusatzzahlModus modus, int32_t w,
                                            const std::array<std::string, 49>& beschriftung)
{
    std::vector<std::string> z;
    z.push_back(std::string(25, ' '));
    z.push_back("*** " + SeriennameKlein(spielart) + " ***");
    const std::string m = modus == MitZZ ? "(mit ZZ)" : modus == NurZZ ? "(nur ZZ)" : "(ohne ZZ)";
    // The heading line appears only when w lies within 0..held draws.
    if (w >= 0 && w <= h.GehalteneZiehungen())
        z.push_back("-Wann zuletzt gezogen ?, " + m + " Stand: " + h.JahrWoche(w) + ", " + std::to_string(w) +
                    " Ziehungen -");
    z.push_back(std::string(26, ' '));
    for (size_t i = 0; i < 49; ++i) {
        const std::string& c = beschriftung[i];
        // A seven-character label with '/' at index 4 is a year/week; anything else is a week
        // count.
        const bool jahrWoche = c.size() == 7 && c[4] == '/';
        z.push_back("   Zahl " + MitNullen(static_cast<int64_t>(i + 1), 2) +
                    (jahrWoche ? " zuletzt gezogen in Spielwoche: " : " zuletzt gezogen vor (Wochen): ") + c);
    }
    return z;
}

std::vector<AbstandZeile> Abstaende(const DrawHistory& h, int32_t zahl, ZusatzzahlModus modus)
{
    std::vector<AbstandZeile> r;
    const int32_t n = h.GehalteneZiehungen();
    int32_t p = 0;
    for (int32_t k = 1; k <= n; ++k) {
        if (!ZiehungEnthaelt(h, k, zahl, modus)) continue;
        // The gap is measured back to the previous occurrence, with the first occurrence counted
        // from 0. Occurrences in draws 5 and 9 give (5, 5) and (9, 4); draw 1 itself gets 0.
        r.push_back({k, k == 1 ? 0 : k - p});
        p = k;
    }
    return r;
}

std::array<std::string, 12> AbstandZellen(const DrawHistory& h, const AbstandZeile& z, int32_t zahl,
                                          ZusatzzahlModus modus)
{
    std::array<std::string, 12> c;
    const int32_t k = z.k;
    c[0] = std::to_string(k);
    c[1] = std::to_string(h.Jahr(k));
    c[2] = MitNullen(h.Woche(k), 2);
    c[3] = h.DatumVon(k);
    for (int i = 1; i <= 6; ++i) {
        const int32_t v = h.Zahl(k, i);
        // The trailing blank marks the searched number. AusbleibetabelleZeile removes it again for
        // cells 4..10.
        c[static_cast<size_t>(3 + i)] = MitNullen(v, 2) + (modus != NurZZ && v == zahl ? " " : "");
    }
    const int32_t zz = h.Zusatzzahl(k);
    // MitZZ shows "-" for a bonus number below 1, NurZZ always shows it, and OhneZZ leaves the
    // cell empty.
    if (modus == MitZZ)
        c[10] = zz < 1 ? "-" : MitNullen(zz, 2) + (zz == zahl ? " " : "");
    else if (modus == NurZZ)
        c[10] = MitNullen(zz, 2) + (zz == zahl ? " " : "");
    c[11] = Rechtsbuendig(z.wochen, 4);
    return c;
}

std::string AusbleibetabelleZeile(const std::array<std::string, 12>& zellen)
{
    std::string s;
    for (size_t i = 0; i < 12; ++i) {
        std::string t = zellen[i];
        if (i >= 4 && i <= 10) t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
        // The first and last cells are four characters wide, the rest at least two, each followed
        // by two blanks.
        s += Rechtsbuendig(t, i == 0 || i == 11 ? 4 : 2) + "  ";
    }
    return s;
}

std::string Ausbleibetabelle(const AusbleibetabelleDaten& d)
{
    const std::string crlf = "\r\n";
    std::string t = crlf + "*** " + statfmt::Gross(d.fenstertitel) + " ***" + crlf + crlf + crlf;
    t += "Statistik für die Gewinnzahl: " + std::to_string(d.zahl) + "  " + d.serie + " (" + d.modus + ")" +
         crlf + crlf;
    t += " ZNr. Jahr  SW  Datum           Z1  Z2  Z3  Z4  Z5  Z6  ZZ   Wochen" + crlf;
    for (const auto& z : d.zeilen) t += AusbleibetabelleZeile(z) + crlf;
    t += crlf;
    t += "Erfassungsstand: " + d.stand + "  " + d.datumLetzte + crlf;
    t += "Anzahl der ausgewerteten Ziehungen: " + d.anzahl + crlf;
    t += "Anzahl der Ziehungen mit der ausgewählten Gewinnzahl: " + d.treffer + "  " + d.serie + " (" +
         d.modus + ")" + crlf + crlf;
    t += "Hinweis: Falls die Spalten der Tabelle nicht ordentlich dargestellt werden, " + crlf;
    t += "wählen sie für die Ansicht eine nichtproportionale Schriftart (z.B. Courier).";
    return t;
}

LaengsterAbstand LaengsterAbstandSuchen(const DrawHistory& h, Spielart spielart, ZusatzzahlModus modus,
                                        const std::function<bool(int32_t)>& weiter,
                                        const std::function<void(const LaengsterAbstand&)>& neu)
{
    LaengsterAbstand r;
    const int32_t n = h.GehalteneZiehungen();
    const bool samstag = !IstMittwoch(spielart);
    // One mask per draw of the numbers it counts, so that each number is one bit test.
    std::vector<uint64_t> m(static_cast<size_t>(n) + 1, 0);
    for (int32_t k = 1; k <= n; ++k) {
        uint64_t b = 0;
        if (modus != NurZZ)
            GezaehlteZahlen(h, k, OhneZZ, [&](int32_t z) { b |= uint64_t{1} << z; });
        // In Saturday series the bonus number of draws 1..36 is never counted.
        if (modus != OhneZZ && !(samstag && k < 37)) {
            const int32_t zz = h.ZZ[static_cast<size_t>(k)];
            if (zz >= 1 && zz <= 49) b |= uint64_t{1} << zz;
        }
        m[static_cast<size_t>(k)] = b;
    }
    for (int32_t i = 1; i <= 49; ++i) {
        // `weiter` gets the number about to be scanned; false stops the scan with the best gap
        // found so far.
        if (weiter && !weiter(i)) break;
        const uint64_t bit = uint64_t{1} << i;
        int32_t p = 0;
        for (int32_t k = 1; k <= n; ++k) {
            if (!(m[static_cast<size_t>(k)] & bit)) continue;
            // Strictly greater means ties keep the earlier record. `neu` sees every new record as
            // it appears. The first occurrence counts from p = 0.
            if (k - p > r.wochen) {
                r = {i, k, k - p};
                if (neu) neu(r);
            }
            p = k;
        }
    }
    return r;
}

std::string LaengsterAbstandZeile(const DrawHistory& h, const LaengsterAbstand& r, ZusatzzahlModus modus)
{
    return std::string(modus == NurZZ ? "Die Zusatzzahl " : "Die Gewinnzahl ") + MitNullen(r.zahl, 2) +
           " wurde mit Zieh.Nr. " + Rechtsbuendig(r.k, 4) + " " + h.JahrWoche(r.k) + ", nach" + " " +
           Rechtsbuendig(r.wochen, 4) + " Wochen wieder gezogen" + "\n";
}

std::string LaengsterAbstandSchluss(ZusatzzahlModus modus)
{
    return std::string(" *** Längster Ausbleibezeitraum überhaupt") +
           (modus == MitZZ ? " (mit Zusatzzahl) ***" : modus == NurZZ ? " (nur Zusatzzahl) ***" : " (ohne Zusatzzahl) ***");
}

std::string Folgezeile(const DrawHistory& h, int32_t d, Spielart spielart)
{
    const int32_t grenze = IstMittwoch(spielart) ? ErsteSuperzahlZiehungMittwoch : ErsteSuperzahlZiehungSamstag;
    std::string s = " " + h.JahrWoche(d) + " ";
    for (int i = 1; i <= 6; ++i) s += " " + MitNullen(h.Zahl(d, i), 2);
    const int32_t zz = h.Zusatzzahl(d);
    const int32_t sz = h.Superzahl(d);
    // The super number is shown only from the series' first super-number draw onward.
    s += "   " + MitNullen(zz, 2) + "   " + (d >= grenze ? std::to_string(sz) : std::string("-"));
    s += "      " + h.DatumVon(d) + "   Nr. " + Rechtsbuendig(d, 5);
    return s;
}

std::vector<std::string> InFolge(const DrawHistory& h, Spielart spielart, ZusatzzahlModus modus, int32_t minimum)
{
    std::vector<std::string> z;
    const int32_t n = h.GehalteneZiehungen();
    const bool mitZZ = modus == MitZZ;
    // Every mode other than MitZZ, including NurZZ, counts without the bonus number.
    if (!mitZZ) modus = OhneZZ;
    std::vector<int32_t> idx;
    for (int32_t zahl = 1; zahl <= 49; ++zahl) {
        idx.clear();
        for (int32_t k = 1; k <= n; ++k)
            if (ZiehungEnthaelt(h, k, zahl, modus)) idx.push_back(k);
        if (idx.empty()) continue;
        // Prints the run of `laenge` draws ending at idx[ende] when it reaches `minimum`. For idx
        // 4, 5, 6, 9, the run 4..6 is closed at j = 3, and 9 is closed after the loop.
        auto block = [&](size_t ende, int32_t laenge) {  // run ending at idx[ende]
            if (laenge < minimum) return;
            z.push_back("---------------------------- Gewinnzahlzahl " + std::to_string(zahl) +
                        " --------------------------------  ");
            z.push_back(std::string(18, ' ') + std::to_string(laenge) +
                        (mitZZ ? " mal in Folge gezogen (mit ZZ) " : " mal in Folge gezogen (ohne die ZZ) "));
            for (size_t j = ende + 1 - static_cast<size_t>(laenge); j <= ende; ++j) z.push_back(Folgezeile(h, idx[j], spielart));
        };
        int32_t laenge = 1;
        for (size_t j = 1; j < idx.size(); ++j) {
            if (idx[j] == idx[j - 1] + 1) {
                ++laenge;
            } else {
                block(j - 1, laenge);
                laenge = 1;
            }
        }
        block(idx.size() - 1, laenge);
    }
    // Adds a closing dash line after the blocks, or the "not occurred" line when no run reached
    // the minimum.
    if (!z.empty())
        z.push_back(std::string(83, '-') + "  ");
    else
        z.push_back("---------------------- noch nicht aufgetreten -------------------------------------  ");
    return z;
}
