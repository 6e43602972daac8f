/*
 * Reads and writes system files. SystemdateiZeilen splits the bytes into kept lines, and
 * SystemreiheLesen parses each non-comment line into a sorted row. SystemdateiLesen builds the
 * display list List2, the row list List3 and the used numbers from those rows, and stops at the
 * first faulty row. For saving, SystemdateiText rebuilds the file from a held List2 head and
 * List3, and replaces an import header from an earlier save with the current one.
 * IstReihenanzeigezeile marks where that head ends.
 */
#include "core/systems/Systemdatei.h"

#include <algorithm>
#include <array>

#include "core/kit/Cp1252.h"
#include "core/kit/Dateien.h"
#include "core/kit/Format.h"
#include "core/kit/Programm.h"
#include "core/kit/Texte.h"

namespace {

// A field of plain decimal digits: its value (large values stay large enough to be
// out of range), or -1 for anything else (a sign, a decimal point, an exponent, an
// empty field).
int64_t Dezimalwert(const std::string& feld)
{
    const auto w = Ganzzahlfeld(feld);
    // The cap at 1000000 keeps huge digit runs within int64 and still above 49, so they fail the
    // range test instead of wrapping.
    return w ? std::min<int64_t>(*w, 1000000) : -1;
}


// Digits from `i` on; moves `i` behind them. False when there is none.
bool ziffernUeberspringen(const std::string& s, size_t& i)
{
    const size_t anfang = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > anfang;
}

}  // namespace

std::vector<std::string> SystemdateiZeilen(const std::string& inhalt)
{
    std::vector<std::string> zeilen;
    size_t a = 0;
    while (a < inhalt.size()) {
        // A line ends at the first CR or LF, so a lone CR, a lone LF and CR LF all end it.
        size_t e = inhalt.find_first_of("\r\n", a);
        if (e == std::string::npos) e = inhalt.size();
        // Lines of zero or one byte are dropped before conversion; an empty line between two line
        // ends falls out here.
        if (e - a >= 2) zeilen.push_back(AusCp1252(inhalt.substr(a, e - a)));
        // For CR LF the LF is stepped over too, so the pair does not also produce an empty line.
        if (e < inhalt.size() && inhalt[e] == '\r' && e + 1 < inhalt.size() && inhalt[e + 1] == '\n') ++e;
        a = e + 1;
    }
    return zeilen;
}

Reihenlesung SystemreiheLesen(const std::string& zeile, bool doppelteVerboten)
{
    Reihenlesung r;
    std::string z = zeile;
    LeerzeichenKuerzen(z);

    char trenner = 0;
    // The order decides ties. In "3, 11, 15, 18, 28, 31" both comma and blank occur five times,
    // and the comma wins. The blank comes last, so blanks around fields never hide another
    // separator.
    for (char t : {',', ';', '-', '|', '\t', ' '}) {
        if (std::count(z.begin(), z.end(), t) == 5) {
            trenner = t;
            break;
        }
    }
    if (!trenner) {
        r.fehler = Reihenfehler::Format;
        return r;
    }

    std::array<std::string, 6> felder;
    size_t a = 0;
    for (size_t i = 0; i < 6; ++i) {
        // The sixth field runs to the end of the line, so any text after it stays in that field.
        const size_t e = i < 5 ? z.find(trenner, a) : z.size();
        felder[i] = OhneRandblanks(z.substr(a, e - a));
        a = e + 1;
    }
    for (size_t i = 0; i < 6; ++i) {
        const int64_t w = Dezimalwert(felder[i]);
        // Fields are checked in order, so "0,x,..." reports UngueltigeZahl for the 0 before the
        // later non-numeric field is seen.
        if (w < 0) {
            r.fehler = Reihenfehler::NichtNumerisch;
            return r;
        }
        if (w < 1 || w > 49) {
            r.fehler = Reihenfehler::UngueltigeZahl;
            r.feld = felder[i];
            return r;
        }
        r.zahlen[i] = static_cast<int32_t>(w);
    }
    // Sorting first lets adjacent_find detect any equal pair. Without doppelteVerboten, equal
    // numbers stay in the sorted row.
    std::sort(r.zahlen.begin(), r.zahlen.end());
    if (doppelteVerboten && std::adjacent_find(r.zahlen.begin(), r.zahlen.end()) != r.zahlen.end())
        r.fehler = Reihenfehler::Doppelt;
    return r;
}

std::string Reihenfehlertext(const Reihenlesung& r, int32_t k, const std::string& zeile)
{
    const std::string stelle = "Fehler in Systemreihe: " + std::to_string(k) + " -> " + zeile + "\r\n";
    const std::string kopf = "System kann nicht ausgewertet werden!";
    switch (r.fehler) {
    case Reihenfehler::Keiner:
        return {};
    case Reihenfehler::Format:
        return kopf + "\r\n" + stelle + "Fehlerart: Falsches Dateiformat oder ungültige Zeichen im System.";
    case Reihenfehler::NichtNumerisch:
        return kopf + "\r\n" + stelle + "Fehlerart: Zeile enthält nicht numerische Einträge.";
    case Reihenfehler::UngueltigeZahl:
        return kopf + "\r\n" + stelle + "Fehlerart: ungültige Zahl: " + r.feld;
    case Reihenfehler::Doppelt:
        return kopf + " " + stelle + "Fehlerart: Doppelte Systemzahlen in Systemreihe.";
    }
    return {};
}

std::string Zeilengrenzetext(int32_t c)
{
    return "Das System hat " + std::to_string(c) + " Tippreihen. Es können nur Systeme mit max." +
           std::to_string(MaxSystemzeilen) + " Tippreihen ausgewertet werden!";
}

std::string Systemzeile(const Systemreihe& r)
{
    std::string s;
    // Example: {3,11,15,18,28,31} gives "03|11|15|18|28|31".
    for (size_t i = 0; i < r.size(); ++i) s += (i ? "|" : "") + MitNullen(r[i], 2);
    return s;
}

std::string Systemanzeigezeile(int32_t k, const Systemreihe& r)
{
    std::string s = " Tipp" + Rechtsbuendig(k, 5) + ":";
    for (int32_t z : r) s += " " + MitNullen(z, 2);
    return s;
}

bool IstReihenanzeigezeile(const std::string& zeile)
{
    // compare on a line shorter than five characters does not match " Tipp", so short lines are
    // rejected here.
    if (zeile.find('#') != std::string::npos || zeile.compare(0, 5, " Tipp") != 0) return false;
    size_t i = 5;
    // Form " Tipp:0001 ..." (system windows): digits directly after the colon, then the end of the
    // line or a blank.
    if (i < zeile.size() && zeile[i] == ':') {
        ++i;
        return ziffernUeberspringen(zeile, i) && (i == zeile.size() || zeile[i] == ' ');
    }
    while (i < zeile.size() && zeile[i] == ' ') ++i;
    return ziffernUeberspringen(zeile, i) && i < zeile.size() && zeile[i] == ':';
}

std::vector<std::string> ImportierterSystemkopf(int32_t n, int32_t r)
{
    return {" *** Importiertes System mit ***",
            "    " + std::to_string(n) + " Systemzahlen in " + std::to_string(r) + " Reihen ",
            std::string(37, '-')};
}

Systemdatei SystemdateiLesen(const std::string& inhalt, bool doppelteVerboten)
{
    Systemdatei s;
    std::vector<std::string> zeilen = SystemdateiZeilen(inhalt);
    // The limit counts every kept line, comments included, and is checked before any row is
    // parsed.
    if (zeilen.size() > static_cast<size_t>(MaxSystemzeilen)) {
        s.ergebnis = Systemdatei::Ergebnis::ZuVieleZeilen;
        s.meldung = Zeilengrenzetext(static_cast<int32_t>(zeilen.size()));
        s.meldungFlags = vbOKOnly;
        s.meldungTitel = AppTitel;
        return s;
    }
    // An empty file goes through one empty line, which is no row.
    if (zeilen.empty()) zeilen.emplace_back();

    // Indexed by the number itself; slot 0 stays unused because rows only hold 1..49.
    std::array<bool, 50> benutzt{};
    std::vector<Systemreihe> reihen;
    for (const std::string& zeile : zeilen) {
        // Comment lines go to List2 unchanged. They add nothing to List3 or to the row count, so
        // row numbers in messages and display lines skip them.
        if (zeile.find('#') != std::string::npos) {
            s.List2.push_back(zeile);
            continue;
        }
        const Reihenlesung r = SystemreiheLesen(zeile, doppelteVerboten);
        if (r.fehler != Reihenfehler::Keiner) {
            s.ergebnis = Systemdatei::Ergebnis::Zeilenfehler;
            // k is the number of rows read so far plus one, so the first faulty row after two good
            // rows is reported as row 3.
            s.meldung = Reihenfehlertext(r, static_cast<int32_t>(reihen.size()) + 1, zeile);
            s.meldungFlags = vbOKOnly | vbInformation;
            s.meldungTitel = std::string(AppTitel) + " Fehler";
            // Returned before the header is inserted and before Reihen and Systemzahlen are set,
            // so a failed read carries only the partial lists.
            s.List2.push_back(Ladeabbruchzeile);
            return s;
        }
        reihen.push_back(r.zahlen);
        s.List3.push_back(Systemzeile(r.zahlen));
        s.List2.push_back(Systemanzeigezeile(static_cast<int32_t>(reihen.size()), r.zahlen));
        for (int32_t z : r.zahlen) benutzt[static_cast<size_t>(z)] = true;
    }

    // Walking 1..49 yields the distinct used numbers already ascending.
    for (int32_t z = 1; z <= 49; ++z)
        if (benutzt[static_cast<size_t>(z)]) s.Systemzahlen.push_back(z);
    const std::vector<std::string> kopf =
        ImportierterSystemkopf(static_cast<int32_t>(s.Systemzahlen.size()), static_cast<int32_t>(reihen.size()));
    // The header goes in front only now, because its counts are known only after the last row.
    s.List2.insert(s.List2.begin(), kopf.begin(), kopf.end());
    s.Reihen = std::move(reihen);
    return s;
}

bool SystemdateiEndung(const std::string& pfad)
{
    // Shorter paths cannot hold a three-letter ending.
    if (pfad.size() < 3) return false;
    std::string e = pfad.substr(pfad.size() - 3);
    for (char& c : e)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return e == "txt" || e == "asc" || e == "csv";
}

bool SystemzeileLesen(const std::string& zeile, Systemreihe& r)
{
    const std::string z = OhneRandblanks(zeile);
    size_t a = 0;
    for (size_t i = 0; i < 6; ++i) {
        // Guards substr against a start past the end of the line.
        if (a > z.size()) return false;
        size_t e = z.find('|', a);
        if (e == std::string::npos) {
            // Fewer than six "|"-separated items fail. For "03|11" the second search finds no "|"
            // and returns false. Items after the sixth are ignored.
            if (i < 5) return false;
            e = z.size();
        }
        const int64_t w = Dezimalwert(OhneRandblanks(z.substr(a, e - a)));
        // Unreadable items become 0 and do not fail the line.
        r[i] = w < 0 ? 0 : static_cast<int32_t>(w);
        a = e + 1;
    }
    return true;
}

std::vector<Systemreihe> GehaltenesSystem::Reihen() const
{
    std::vector<Systemreihe> reihen;
    reihen.reserve(List3.size());
    // One buffer is reused for every line. A successful read overwrites all six values, and a
    // failed line is never pushed.
    Systemreihe r{};
    for (const std::string& zeile : List3)
        if (SystemzeileLesen(zeile, r)) reihen.push_back(r);
    return reihen;
}

void GehaltenesSystem::Uebernehmen(const Systemdatei& s)
{
    List2 = s.List2;
    List3 = s.List3;
    // After a failed read the partial lists are still taken, but N becomes 0 and no numbers are
    // kept.
    Systemzahlen = s.Geladen() ? s.Systemzahlen : std::vector<int32_t>{};
    AnzahlSystemzahlen = static_cast<int32_t>(Systemzahlen.size());
}

namespace {
// A header line as the save writes it: "#" + the line with every "Importiertes"
// replaced by five blanks and every "*" removed.
std::string kopfAlsKommentar(const std::string& zeile)
{
    // Example: " *** Importiertes System mit ***" becomes "#", eight blanks, then "System mit ".
    std::string z = "#";
    for (size_t i = 0; i < zeile.size();) {
        if (zeile.compare(i, 12, "Importiertes") == 0) {
            z += "     ";
            i += 12;
        } else {
            if (zeile[i] != '*') z += zeile[i];
            ++i;
        }
    }
    return z;
}

// True when `l` holds, from `i` on, the three header lines an earlier save wrote for
// an imported system (with any counts): a file saved, imported and saved again gets
// the current header in their place instead of a second one.
bool gespeicherterImportkopf(const std::vector<std::string>& l, size_t i)
{
    // Three lines are needed from i on.
    if (i + 2 >= l.size()) return false;
    // Counts of 0 are enough, because the first and third header lines do not depend on the
    // counts.
    const std::vector<std::string> kopf = ImportierterSystemkopf(0, 0);
    if (l[i] != kopfAlsKommentar(kopf[0]) || l[i + 2] != kopfAlsKommentar(kopf[2])) return false;
    const std::string& m = l[i + 1];
    static const std::string vorne = "#    ", mitte = " Systemzahlen in ", hinten = " Reihen ";
    size_t p = vorne.size();
    // The middle line must read "#    " digits " Systemzahlen in " digits " Reihen " exactly, so
    // any counts match but nothing more may follow.
    if (m.compare(0, p, vorne) != 0 || !ziffernUeberspringen(m, p) || m.compare(p, mitte.size(), mitte) != 0) return false;
    p += mitte.size();
    return ziffernUeberspringen(m, p) && m.compare(p, std::string::npos, hinten) == 0;
}
}  // namespace

std::string SystemdateiText(const std::vector<std::string>& list2, const std::vector<std::string>& list3)
{
    std::string text;
    for (size_t i = 0; i < list2.size(); ++i) {
        const std::string& zeile = list2[i];
        // The head ends at the first row; a comment of the user's ("# Tipps für
        // Samstag") is no row, whatever it says.
        if (IstReihenanzeigezeile(zeile)) break;
        // A line without "#" is a header line, such as the import or guarantee header, and is
        // written as a comment.
        if (zeile.find('#') == std::string::npos) {
            text += kopfAlsKommentar(zeile) + "\r\n";
        } else if (gespeicherterImportkopf(list2, i)) {
            // The comment copy of an earlier import header is dropped. The current header, written
            // as a comment just before it, takes its place.
            i += 2;
        } else {
            // A comment of the imported file goes back as it was read.
            text += zeile + "\r\n";
        }
    }
    for (std::string zeile : list3) {
        // List3 lines with a final "|" therefore end with a blank in the file.
        std::replace(zeile.begin(), zeile.end(), '|', ' ');
        text += zeile + "\r\n";
    }
    // The whole text is converted to Windows-1252 once, after every CR LF is in place.
    return NachCp1252(text);
}

bool SystemdateiSchreiben(const std::string& pfad, const std::vector<std::string>& list2,
                          const std::vector<std::string>& list3, int* fehler)
{
    return DateiAtomarSchreiben(pfad, SystemdateiText(list2, list3), fehler);
}
