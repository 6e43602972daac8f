/*
 * Holds the logic behind tip entry and ticket files. Rows are edited through ReiheNachZahlKlick
 * and the cursor moves, then checked against one draw by TippsVergleichen, whose per-row fault
 * flags decide in TipscheinInhalt which rows reach a file. Tipscheinzeile writes fixed columns and
 * TipscheinZeilenLesen reads them back: six year-week characters, then "." plus two characters per
 * field, so the fields start at 1-based columns 8, 11, ..., 23, ":" sits at 25 and the Superzahl
 * at 26. Tipscheindateien lists the files of a series.
 */
#include "tickets/Tipschein.h"

#include <algorithm>
#include <dirent.h>
#include <set>
#include <strings.h>

#include "core/kit/Format.h"
#include "core/kit/Textordnung.h"

const char* const ZiehungsfelderFehlerText =
    "Felder Z1-Z6 oder SZ sind nicht vollständig, nicht sortiert oder falsch ausgefüllt. ";

namespace {
// True only when the text reads as a whole number within lo..hi inclusive.
bool zahlImBereich(const std::string& t, int lo, int hi, int32_t& v)
{
    return GanzeZahlLesen(t, v) && v >= lo && v <= hi;
}

// A 1-based substring: start 0 or past the end gives an empty text, and substr cuts the length at
// the end, so mid("abc", 3, 2) is "c".
std::string mid(const std::string& s, size_t start1, size_t laenge = std::string::npos)
{
    if (start1 == 0 || start1 > s.size()) return {};
    return s.substr(start1 - 1, laenge);
}
}  // namespace

int ReiheNachZahlKlick(std::array<std::string, 6>& felder, int feld, int n)
{
    // An out-of-range field index writes into field 0; n is not checked, so a value outside 1..49
    // is written and then drops out below.
    if (feld < 0 || feld > 5) feld = 0;
    felder[static_cast<size_t>(feld)] = std::to_string(n);
    // Presence flags for 1..49 (index 0 unused) remove repeats and sort in one pass; texts that
    // are no number or out of range are never flagged.
    std::array<bool, 50> da{};
    for (const auto& f : felder) {
        int32_t v = 0;
        if (zahlImBereich(f, 1, 49, v)) da[static_cast<size_t>(v)] = true;
    }
    for (auto& f : felder) f.clear();
    int k = 0;
    // Example: fields "7", "3", "" ... and a click of 5 on field 2 flag 3, 5 and 7, so the fields
    // become "3", "5", "7" and the result is 2.
    for (int z = 1; z <= 49 && k < 6; ++z)
        if (da[static_cast<size_t>(z)]) felder[static_cast<size_t>(k++)] = std::to_string(z);
    return k - 1;
}

Cursor CursorVor(Cursor c)
{
    if (++c.feld > 5) {
        c.feld = 0;
        if (++c.zeile > AnzahlTipReihen) c.zeile = 1;
    }
    return c;
}

Cursor CursorZurueck(Cursor c)
{
    if (--c.feld < 0) {
        c.feld = 5;
        if (--c.zeile < 1) c.zeile = AnzahlTipReihen;
    }
    return c;
}

Cursor CursorRunter(Cursor c)
{
    if (++c.zeile > AnzahlTipReihen) c.zeile = 1;
    return c;
}

Cursor CursorHoch(Cursor c)
{
    if (--c.zeile < 1) c.zeile = AnzahlTipReihen;
    return c;
}

VergleichsErgebnis TippsVergleichen(const std::array<std::string, 7>& ziehung, const TipReihen& reihen)
{
    VergleichsErgebnis erg;
    std::array<int32_t, 6> d{};
    int32_t sz = 0;
    // Any draw field that fails returns at once with ziehungGueltig false and every row at its
    // defaults: no hits, no faults.
    for (size_t j = 0; j < 6; ++j)
        if (!zahlImBereich(ziehung[j], 1, 49, d[j])) return erg;
    // Only a strictly falling pair fails, so equal draw neighbours pass, unlike the tip rows
    // below.
    for (size_t j = 0; j + 1 < 6; ++j)
        if (d[j] > d[j + 1]) return erg;
    if (!zahlImBereich(ziehung[6], 0, 9, sz)) return erg;
    erg.ziehungGueltig = true;

    for (size_t r = 0; r < reihen.size(); ++r) {
        const TipReihe& reihe = reihen[r];
        ReihenErgebnis& re = erg.reihen[r];
        std::array<int32_t, 6> z{};
        std::array<bool, 6> ok{};
        bool alleLeer = true;
        for (size_t j = 0; j < 6; ++j) {
            if (!reihe.felder[j].empty()) alleLeer = false;
            ok[j] = GanzeZahlLesen(reihe.felder[j], z[j]);
            if (!ok[j] || z[j] < 1 || z[j] > 49) re.fehler = true;
        }
        // A row whose six fields are all empty is not faulty, whatever its Superzahl text.
        if (alleLeer) re.fehler = false;
        // The ascending test runs only when all six fields read; equal neighbours are a fault in a
        // tip row.
        if (std::all_of(ok.begin(), ok.end(), [](bool b) { return b; }))
            for (size_t j = 1; j < 6; ++j)
                if (z[j] <= z[j - 1]) re.fehler = true;
        // Hits count every field that reads and was drawn, even in a faulty row.
        for (size_t j = 0; j < 6; ++j)
            if (ok[j] && std::find(d.begin(), d.end(), z[j]) != d.end()) {
                re.treffer[j] = true;
                ++re.trefferzahl;
            }
        int32_t tipSz = 0;
        const bool szZahl = GanzeZahlLesen(reihe.sz, tipSz);
        const bool szGleich = szZahl && tipSz == sz;
        if (re.trefferzahl >= 2 && szGleich) re.szTreffer = true;
        const std::string h = std::to_string(re.trefferzahl);
        // Example: 4 hits with equal Superzahl give "4-er+SZ", 3 without give "3-er"; 2 hits give
        // "2" or "2-er+SZ" even when faulty; 0 or 1 hits give the bare count only for a faultless
        // row with a filled first field; a faulty row with 3 or more hits gets no text.
        if (!re.fehler && re.trefferzahl >= 3) re.gewinn = h + (szGleich ? "-er+SZ" : "-er");
        else if (re.trefferzahl == 2) re.gewinn = szGleich ? "2-er+SZ" : "2";
        else if (re.trefferzahl < 2 && !re.fehler && !reihe.felder[0].empty()) re.gewinn = h;
    }
    return erg;
}

std::string TipscheinPraefix(Spielart spielart) { return IstSamstag(spielart) ? "S_" : "M_"; }
std::string TipscheinMuster(Spielart spielart) { return IstSamstag(spielart) ? "s_*.dat" : "m_*.dat"; }

std::string JahrWocheVorschlag(int32_t jahr, int32_t woche)
{
    // Example: year 2024 week 52 gives "202453"; week 53 or more gives "202501".
    if (woche < 53) return Format(jahr, "0000") + Format(woche + 1, "00");
    // In 64 bits: a damaged record may hold the largest year.
    return Format(static_cast<int64_t>(jahr) + 1, "0000") + "01";
}

bool JahrWocheWocheLesbar(const std::string& eingabe)
{
    const std::string w = eingabe.size() >= 2 ? eingabe.substr(eingabe.size() - 2) : eingabe;
    int32_t v = 0;
    return GanzeZahlLesen(w, v);
}

bool JahrWocheGueltig(const std::string& eingabe)
{
    // All six characters must read as one number without surrounding blanks; its last two digits
    // are the week, so "202453" passes while "202400", "202454" and unreadable text (week 0) are
    // refused.
    if (eingabe.size() != 6) return false;
    const auto jahrWoche = Ganzzahlfeld(eingabe, {.blanksRundum = false});
    const int64_t woche = jahrWoche ? *jahrWoche % 100 : 0;
    return woche >= 1 && woche <= 53;
}

std::string Tipscheinzeile(const std::string& jahrWoche, const TipReihe& reihe)
{
    std::string z = jahrWoche;
    // Example: "202415", fields 3, 12, 19, 27, 33, 41 and Superzahl "7" give "202415.
    // 3.12.19.27.33.41:7".
    for (const auto& f : reihe.felder) z += "." + Rechtsbuendig(f, 2);
    return z + ":" + reihe.sz;
}

std::string TipscheinInhalt(const std::string& jahrWoche, const TipReihen& reihen,
                            const std::array<bool, AnzahlTipReihen>& fehler)
{
    std::string inhalt;
    for (size_t r = 0; r < reihen.size(); ++r)
        if (!reihen[r].felder[0].empty() && !fehler[r]) inhalt += Tipscheinzeile(jahrWoche, reihen[r]) + "\r\n";
    return inhalt;
}

bool IstJahresTipscheindatei(const std::string& name)
{
    return name.size() >= 8 && std::tolower(static_cast<unsigned char>(name[6])) == 'a' &&
           std::tolower(static_cast<unsigned char>(name[7])) == 'l';
}

std::vector<std::string> TextZeilen(const std::string& inhalt)
{
    std::vector<std::string> z;
    std::string akt;
    for (size_t i = 0; i < inhalt.size(); ++i) {
        const char c = inhalt[i];
        if (c == '\r' || c == '\n') {
            z.push_back(akt);
            akt.clear();
            // A CR directly followed by LF ends one line; a lone CR or LF each end one, so
            // "a\n\nb" gives "a", "", "b".
            if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ++i;
        } else {
            akt += c;
        }
    }
    if (!akt.empty()) z.push_back(akt);
    return z;
}

TipReihen TipscheinZeilenLesen(const std::string& inhalt)
{
    TipReihen reihen{};
    const auto zeilen = TextZeilen(inhalt);
    // Lines after the twelfth are ignored; rows beyond the file's lines keep empty fields and
    // Superzahl "0".
    for (size_t k = 0; k < zeilen.size() && k < reihen.size(); ++k) {
        for (size_t j = 0; j < 6; ++j) reihen[k].felder[j] = mid(zeilen[k], 8 + 3 * j, 2);
        reihen[k].sz = mid(zeilen[k], 26, 1);
    }
    return reihen;
}

namespace {
bool passt(const std::string& name, const std::string& muster)
{
    // "x_*.dat": the first two characters and the end, ignoring case.
    if (name.size() < 6) return false;
    // Only the pattern's first two characters are compared, so "S_202415.DAT" matches "s_*.dat".
    return ::strncasecmp(name.c_str(), muster.c_str(), 2) == 0 &&
           ::strcasecmp(name.c_str() + name.size() - 4, ".dat") == 0;
}
}  // namespace

std::vector<std::string> Tipscheindateien(const std::string& ordner, Spielart spielart)
{
    std::vector<std::string> namen;
    const std::string muster = TipscheinMuster(spielart);
    // An empty folder name means the current directory; a folder that cannot be opened gives an
    // empty list.
    DIR* d = ::opendir(ordner.empty() ? "." : ordner.c_str());
    if (!d) return namen;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (!passt(n, muster)) continue;
        const std::string p = (ordner.empty() || ordner.back() == '/' ? ordner : ordner + "/") + n;
        // Matching entries that open as a directory are skipped; all others are kept.
        DIR* sub = ::opendir(p.c_str());
        if (sub) {
            ::closedir(sub);
            continue;
        }
        namen.push_back(n);
    }
    ::closedir(d);
    // Names that differ only in case ("TA1.dat", "ta1.dat") keep one order, by bytes.
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        // Ties under KleinerOhneGross fall back to byte order, keeping the comparison a strict
        // ordering for std::sort.
        return KleinerOhneGross(a, b) || (!KleinerOhneGross(b, a) && a < b);
    });
    return namen;
}
