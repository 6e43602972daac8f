/*
 * Writes every k-of-49 combination (k = 2..6) as fixed-width text lines ending in CR LF, either
 * all of them or only those holding chosen Bank numbers or lying in a number range.
 * KombinationenSchreiben checks the order with KombiAuftragPruefen, builds one line template,
 * walks the (k - n)-subsets of the free numbers in lexicographic order, merges the Bank numbers
 * in, and overwrites only the digits and number fields of the template for each line. Ausgabe
 * buffers the lines into one AtomareDatei per part and records every path and error in the
 * KombiErgebnis. A progress callback, asked every KombiFortschrittsabstand lines, may end the run
 * early or throw the file in hand away. The file also supplies the names, texts and ini settings
 * of the window.
 */
#include "combinations/Kombinationsdateien.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/kit/Dateien.h"
#include "core/kit/Format.h"
#include "core/kit/Ini.h"
#include "core/kit/Kombinatorik.h"
#include "core/kit/Programm.h"

namespace {
constexpr int64_t Teilgroesse = 200000;
// Large enough that the disk, not the calls, sets the pace.
constexpr size_t Puffergroesse = size_t(1) << 20;

// "00" .. "49" as two characters each, indexed by the number: a place of a line is
// written by copying its pair, the cheapest way for up to 13,983,816 lines.
struct Ziffernpaare {
    // Two characters per number with no terminator, e.g. p[7] holds '0','7'.
    char p[50][2];
    // p{} gives every element a value before the loop fills it, which lets the table be built at
    // compile time.
    constexpr Ziffernpaare() : p{}
    {
        for (int i = 0; i < 50; ++i) {
            p[i][0] = static_cast<char>('0' + i / 10);
            p[i][1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr Ziffernpaare Paare;

// A number field of the line: `breite` columns from `start` (0-based), the number
// right-aligned or left-aligned in blanks; the KNr field holds the Positionszahl.
struct Feld {
    size_t start;
    size_t breite;
    bool rechts;
    bool knr;
};

// The fixed-width line of a run with its CR LF, built once; each line only
// overwrites its numbers and fields.
struct Zeilenvorlage {
    // Written in place through data() for each line, so its length never changes after
    // vorlageBilden.
    std::string zeile;
    std::vector<Feld> felder;
};

// The fixed starts count on a one-character separator, as the 3 * i digit offsets do: for k = 6
// the numbers fill 17 columns and "  KNr: " takes 7 more, so the field begins at column 24 and is
// 10 wide; for k = 5 it is 14 + 7 = 21, 9 wide.
Zeilenvorlage vorlageBilden(const KombiAuftrag& a)
{
    Zeilenvorlage v;
    for (int i = 0; i < a.k; ++i) {
        if (i) v.zeile += a.trenner;
        v.zeile += "00";
    }
    if (a.nummerierung) {
        if (!a.Gefiltert()) {
            if (a.k == 6) {
                v.zeile += "  KNr:           ";
                v.felder.push_back({24, 10, false, false});
            } else if (a.k == 5) {
                v.zeile += "  LNr:          ";
                v.felder.push_back({21, 9, false, false});
            } else {
                // The tab stands whatever the separator; the width fits the largest number.
                const size_t breite = a.k == 4 ? 7 : a.k == 3 ? 6 : 5;
                v.zeile += "\t LNr: ";
                v.felder.push_back({v.zeile.size(), breite, true, false});
                v.zeile.append(breite, ' ');
            }
        } else if (a.k == 6) {
            // LNr fills columns 24..33 before "]"; KNr fills 43..52, wide enough for "13.983.816".
            v.zeile += "  [LNr:          ]  [KNr:           ]";
            v.felder.push_back({24, 10, true, false});
            v.felder.push_back({43, 10, true, true});
        } else {
            v.zeile += "  LNr:";
            // For k = 5 the 10-wide field starts one blank after the colon and leaves 5 trailing
            // blanks of the 16; for smaller k it starts two blanks in and leaves 2 of the 14.
            v.felder.push_back({v.zeile.size() + (a.k == 5 ? 1 : 2), 10, true, false});
            v.zeile.append(a.k == 5 ? 16 : 14, ' ');
        }
    }
    v.zeile += "\r\n";
    return v;
}

// A count with "." between groups of three digits; never below 0.
std::string gruppiert(int64_t n)
{
    return Tausender(std::max<int64_t>(n, 0));
}

// Pads with blanks on the side away from the alignment; a text longer than the field keeps only
// its first breite characters.
void feldSchreiben(char* zeile, const Feld& f, uint64_t wert)
{
    char t[32];
    const size_t laenge = std::min(TausenderSchreiben(wert, t), f.breite);
    char* z = zeile + f.start;
    if (f.rechts) {
        std::memset(z, ' ', f.breite - laenge);
        std::memcpy(z + f.breite - laenge, t, laenge);
    } else {
        std::memcpy(z, t, laenge);
        std::memset(z + laenge, ' ', f.breite - laenge);
    }
}

// The Bank numbers that count: those of 1..49, ascending.
std::vector<int32_t> bankliste(const KombiAuftrag& a)
{
    std::vector<int32_t> b;
    // A range filter ignores the Bank numbers; numbers outside 1..MaxZahl are dropped, and the
    // sort puts duplicates side by side for adjacent_find and lets binary_search and the merge in
    // KombinationenSchreiben work.
    if (a.bereich) return b;
    for (int32_t z : a.bankzahlen)
        if (z >= 1 && z <= MaxZahl) b.push_back(z);
    std::sort(b.begin(), b.end());
    return b;
}

// Decides only whether the first file name already carries "_Teil_1"; whether parts are actually
// split is decided by the split flag in KombinationenSchreiben.
bool ersteDateiMitTeil(const KombiAuftrag& a)
{
    if (!a.Gefiltert()) return a.k >= 5 && a.teildateien;
    if (a.k == 6) return a.bereich ? a.bis - a.von > 24 : a.bankzahlen.size() == 1;
    if (a.k == 5) return a.bereich && a.bis - a.von > 31;
    return false;
}

// One file of the run at a time, written through a large buffer.
class Ausgabe {
public:
    explicit Ausgabe(KombiErgebnis& e) : erg_(e), puffer_(Puffergroesse) {}

    bool Oeffnen(const std::string& pfad)
    {
        pfad_ = pfad;
        fuellung_ = 0;
        return datei_.Oeffnen(pfad) || fehler();
    }
    bool Schreiben(const char* daten, size_t laenge)
    {
        // The buffer is flushed only when the next piece would not fit, so each piece is copied
        // whole into the buffer.
        if (fuellung_ + laenge > puffer_.size() && !leeren()) return false;
        std::memcpy(puffer_.data() + fuellung_, daten, laenge);
        fuellung_ += laenge;
        return true;
    }
    // Completes the file; `zeilen` is the run's line count so far.
    bool Schliessen(int64_t zeilen)
    {
        // On failure fehler() records the error and discards the file, so the result lists only
        // completed files.
        if (!leeren() || !datei_.Schliessen()) return fehler();
        erg_.zeilen = zeilen;
        erg_.dateien.push_back(pfad_);
        return true;
    }
    // Throws the file in hand away; the old file of its name stays.
    void Verwerfen()
    {
        fuellung_ = 0;
        datei_.Verwerfen();
    }

private:
    bool leeren()
    {
        // An empty buffer writes nothing; a failed write records the error and discards the file.
        if (fuellung_ && !datei_.Schreiben(puffer_.data(), fuellung_)) return fehler();
        fuellung_ = 0;
        return true;
    }
    bool fehler()
    {
        erg_.schreibfehler = true;
        erg_.fehlerDatei = pfad_;
        erg_.fehlerNummer = datei_.Fehler();
        datei_.Verwerfen();
        return false;
    }

    // The result object is written on every close and error, so it must outlive this Ausgabe.
    KombiErgebnis& erg_;
    AtomareDatei datei_;
    std::vector<char> puffer_;
    size_t fuellung_ = 0;
    std::string pfad_;
};

std::string dateiPfad(const KombiAuftrag& a, int teil)
{
    // An old file of the name in another case is the one replaced.
    return DateiPfad(a.ordner, KombiDateiname(a, teil));
}

// All five lines go out for k = 6; only the first three, without the KNr explanation, for smaller
// k.
const char* const Legende[] = {
    " ",
    "Legende:",
    "LNr = Laufende Nummer der gefilterten Kombination.",
    "KNr = Kombinationsnummer. Die lexikographische Ordnungszahl der gefilterten ",
    "      Kombination innerhalb der Auflistung aller Kombinationen 6aus49.",
};
}  // namespace

// For k = 6 a range 10..14 is too small (14 - 10 = 4 < 5) while 10..15 passes; for Bank numbers
// only duplicates among those in 1..MaxZahl are rejected.
KombiEingabe KombiAuftragPruefen(const KombiAuftrag& a)
{
    if (a.bereich) {
        if (a.von > a.bis) return KombiEingabe::BereichVerkehrt;
        if (a.bis - a.von < a.k - 1) return KombiEingabe::BereichZuKlein;
        return KombiEingabe::Gut;
    }
    const std::vector<int32_t> b = bankliste(a);
    return std::adjacent_find(b.begin(), b.end()) != b.end() ? KombiEingabe::BankzahlenDoppelt : KombiEingabe::Gut;
}

std::string KombiEingabeMeldung(KombiEingabe e, int k)
{
    const std::string zk = std::to_string(k);
    switch (e) {
    case KombiEingabe::BankzahlenDoppelt: return "Es wurden Bankzahlen doppelt ausgewählt!";
    case KombiEingabe::BereichVerkehrt: return "Der Bereichsanfang, die Zahl1, muss kleiner als Zahl" + zk + " sein!";
    case KombiEingabe::BereichZuKlein:
        return "Der gewählte Bereich ist zu klein! Z" + zk + " muss >= Z1+" + std::to_string(k - 1) + " sein ";
    case KombiEingabe::Gut: break;
    }
    // Gut gives an empty message.
    return {};
}

// E.g. range 3..20 gives "Bereich_von_3_bis_20_", Bank numbers {7, 2} give "Bank_B2_B7_", and no
// filter gives an empty prefix.
std::string Filterkennung(const KombiAuftrag& a)
{
    if (a.bereich) return "Bereich_von_" + std::to_string(a.von) + "_bis_" + std::to_string(a.bis) + "_";
    const std::vector<int32_t> b = bankliste(a);
    if (b.empty()) return {};
    std::string s = "Bank_";
    for (int32_t z : b) s += "B" + std::to_string(z) + "_";
    return s;
}

std::string KombiDateiname(const KombiAuftrag& a, int teil)
{
    std::string name = Filterkennung(a) + std::to_string(a.k) + "aus49";
    // Every part after the first is numbered; the first only when ersteDateiMitTeil says so.
    if (teil > 1 || ersteDateiMitTeil(a)) name += "_Teil_" + std::to_string(teil);
    return name + a.endung;
}

int64_t KombiZeilenzahl(const KombiAuftrag& a)
{
    if (a.bereich) {
        // The range is clipped to 1..MaxZahl first: 10..20 with k = 6 leaves 11 numbers and
        // Binom(11, 6) = 462 lines.
        const int w = std::min(a.bis, MaxZahl) - std::max(a.von, 1) + 1;
        return w < a.k ? 0 : Binom(w, a.k);
    }
    const int n = static_cast<int>(bankliste(a).size());
    // n Bank numbers fix n places, e.g. two of them with k = 6 give Binom(47, 4) = 178,365 lines.
    return Binom(MaxZahl - n, a.k - n);
}

int64_t KombiFortschrittsabstand(const KombiAuftrag& a)
{
    if (a.Gefiltert() || a.k >= 5) return 10000;
    // k = 3 or 4 reports every 1000 lines, k = 2 every 100.
    return a.k >= 3 ? 1000 : 100;
}

KombiErgebnis KombinationenSchreiben(const KombiAuftrag& a, const KombiFortschritt& fortschritt)
{
    KombiErgebnis erg;
    erg.eingabe = KombiAuftragPruefen(a);
    // With a bad order or k outside 2..6 no file is opened and only eingabe is set.
    if (erg.eingabe != KombiEingabe::Gut || a.k < 2 || a.k > 6) return erg;

    // The combinations are the Bank numbers merged with every (k - n)-subset of the
    // other numbers of the range: the same lines in the same order as testing every
    // k-subset for the Bank numbers, without the passes that fail.
    const std::vector<int32_t> bank = bankliste(a);
    std::vector<int32_t> frei;
    // Ascending numbers of the range (or 1..MaxZahl) that are not Bank numbers; only these are
    // chosen by idx.
    for (int32_t z = a.bereich ? std::max(a.von, 1) : 1; z <= (a.bereich ? std::min(a.bis, MaxZahl) : MaxZahl); ++z)
        if (!std::binary_search(bank.begin(), bank.end(), z)) frei.push_back(z);
    const int k = a.k;
    const int n = static_cast<int>(bank.size());
    const int r = k - n;
    const int m = static_cast<int>(frei.size());
    // More Bank numbers than k, or too few free numbers, leaves nothing to write and opens no
    // file.
    if (r < 0 || r > m) return erg;

    Zeilenvorlage v = vorlageBilden(a);
    char* zeile = v.zeile.data();
    const size_t laenge = v.zeile.size();
    const bool split = k >= 5 && a.teildateien;
    const int64_t abstand = KombiFortschrittsabstand(a);

    Ausgabe aus(erg);
    int teil = 1;
    if (!aus.Oeffnen(dateiPfad(a, teil))) return erg;

    // idx holds the positions in frei of the chosen r free numbers, starting at the first r; z
    // holds the k numbers of the current line in ascending order.
    int idx[6] = {0, 1, 2, 3, 4, 5};
    int32_t z[6] = {};
    // Places before geaendert keep both their value and their digits from the previous line, so
    // only the tail is rewritten.
    int geaendert = 0;  // the first of the chosen numbers that changed
    int64_t lnr = 0;
    int64_t naechsterFortschritt = abstand;
    int64_t naechsterTeil = Teilgroesse;
    bool abbruch = false;
    for (;;) {
        // Checked before the next line is written, so the callback sees the number of lines
        // already written; Ende still lets this line be written before the loop stops.
        if (lnr == naechsterFortschritt) {
            naechsterFortschritt += abstand;
            const KombiAntwort antwort = fortschritt ? fortschritt(lnr) : KombiAntwort(true);
            if (antwort.art == KombiAntwort::Verwerfen) {
                // A part that is full at this point is complete and stays.
                if (split && lnr == naechsterTeil) aus.Schliessen(lnr);
                else aus.Verwerfen();
                erg.abgebrochen = erg.verworfen = true;
                return erg;
            }
            if (antwort.art == KombiAntwort::Ende) abbruch = true;
        }
        // Switching before a line is written means a run that ends exactly on a multiple of
        // Teilgroesse never opens an empty next part.
        if (split && lnr == naechsterTeil) {
            naechsterTeil += Teilgroesse;
            if (!aus.Schliessen(lnr) || !aus.Oeffnen(dateiPfad(a, ++teil))) return erg;
        }
        ++lnr;

        if (n == 0) {
            for (int i = geaendert; i < k; ++i) {
                z[i] = frei[static_cast<size_t>(idx[i])];
                std::memcpy(zeile + 3 * i, Paare.p[z[i]], 2);
            }
        } else {
            // A Bank number is taken when all r free numbers are used or it is smaller than the
            // next free one; the f == r test comes first, so idx[r] is never read. E.g. Bank {5},
            // free {1, 9}: 1, 5, 9.
            for (int i = 0, b = 0, f = 0; i < k; ++i) {
                z[i] = (f == r || (b < n && bank[static_cast<size_t>(b)] < frei[static_cast<size_t>(idx[f])]))
                           ? bank[static_cast<size_t>(b++)]
                           : frei[static_cast<size_t>(idx[f++])];
                std::memcpy(zeile + 3 * i, Paare.p[z[i]], 2);
            }
        }
        // Only the filtered k = 6 template has a KNr field, so Positionszahl always gets six
        // numbers.
        for (const Feld& f : v.felder)
            feldSchreiben(zeile, f, f.knr ? static_cast<uint64_t>(Positionszahl(z, 6)) : static_cast<uint64_t>(lnr));
        if (!aus.Schreiben(zeile, laenge)) return erg;
        if (abbruch) break;

        // Next r-subset in lexicographic order: the rightmost idx still below its maximum m - r +
        // i is raised and the ones after it follow consecutively, e.g. with m = 5 and r = 3,
        // {0,3,4} becomes {1,2,3}; with r = 0 the single line of Bank numbers is the only one.
        int i = r - 1;
        while (i >= 0 && idx[i] == m - r + i) --i;
        if (i < 0) break;
        ++idx[i];
        for (int j = i + 1; j < r; ++j) idx[j] = idx[j - 1] + 1;
        geaendert = i;
    }

    if (a.Gefiltert() && a.nummerierung) {
        const size_t zeilen = k == 6 ? 5 : 3;
        for (size_t i = 0; i < zeilen; ++i) {
            const std::string l = std::string(Legende[i]) + "\r\n";
            if (!aus.Schreiben(l.data(), l.size())) return erg;
        }
    }
    // A close failure shows in erg through Ausgabe; erg.zeilen is set only on success.
    aus.Schliessen(lnr);
    erg.abgebrochen = abbruch;
    return erg;
}

std::string KombiStarttext()
{
    return "Suche läuft...";
}

std::string KombiFortschrittstext(const KombiAuftrag& a, int64_t zeilen)
{
    return (a.Gefiltert() ? "Suche läuft -> Gefilterte Kombinationen: " : "Generierte Kombinationen: ") + gruppiert(zeilen);
}

std::string KombiEndtext(const KombiAuftrag& a, int64_t zeilen)
{
    return (a.Gefiltert() ? "Gefilterte Kombinationen: " : "Generierte Kombinationen: ") + gruppiert(zeilen);
}

std::string KombiHinweis(int k, int anzahlBankzahlen, bool bereich)
{
    static const char* const anzahl[7] = {"", "", "1176", "18.424", "211.876", "1.906.884", "13.983.816"};
    if (k < 2 || k > 6) return {};
    const std::string z = anzahl[k];
    if (bereich)
        return "Filtert aus allen möglichen " + z +
               " Kombinationen nur die heraus, deren Zahlen im ausgewählten Zahlenbereich liegen.";
    if (anzahlBankzahlen > 0)
        return "Filtert aus allen möglichen " + z +
               " Kombinationen nur die heraus, in denen alle ausgewählten Bankzahlen enthalten sind.";
    std::string s = "Generiert alle " + z + " möglichen Kombinationen " + std::to_string(k) +
                    "aus49 und schreibt sie in eine ASCII-Textdatei";
    return s + (k >= 5 ? " oder in mehrere Teildateien mit je 200.000 Kombinationen." : ".");
}

std::string KombiZeittext(double millisekunden)
{
    // Milliseconds become seconds rounded to two places, e.g. 1234.5 ms to 1.23 s.
    return "Zeit = " + ZahlText(Round(millisekunden / 1000.0, 2)) + " s";
}

int32_t positionszahl(int32_t z1, int32_t z2, int32_t z3, int32_t z4, int32_t z5, int32_t z6)
{
    const int32_t z[6] = {z1, z2, z3, z4, z5, z6};
    return static_cast<int32_t>(Positionszahl(z, 6));
}

double BinomialCoeff(double n, double k)
{
    // Non-integral arguments are truncated before Binom.
    if (n < k || k < 0) return 0;
    return static_cast<double>(Binom(static_cast<int>(n), static_cast<int>(k)));
}

// ---- Settings ----

namespace {
// The index in each key name matches the index in the matching settings array.
const char* const SepSchluessel[4] = {"optSep(0)", "optSep(1)", "optSep(2)", "optSep(3)"};
const char* const ExSchluessel[2] = {"optEx(0)", "optEx(1)"};
const char* const AllSchluessel[2] = {"optAll(0)", "optAll(1)"};

std::optional<int32_t> listenposition(const std::string& text)
{
    int32_t v = 0;
    // Accepts only 0..MaxZahl-1, a position in a number list; anything else, including the -1
    // written for an empty setting, reads as unset.
    if (GanzeZahlLesen(text, v) && v >= 0 && v < MaxZahl) return v;
    return std::nullopt;
}
}  // namespace

// E.g. "daten\out\" becomes the program folder plus "daten/out/"; a path that is not an existing
// directory yields an empty string.
std::string SpeicherordnerNormalisieren(const std::string& ordner)
{
    if (ordner.empty()) return {};
    std::string s = ordner;
    std::replace(s.begin(), s.end(), '\\', '/');
    std::filesystem::path p(s);
    if (p.is_relative()) p = std::filesystem::path(ProgrammOrdner()) / p;
    std::string r = p.lexically_normal().string();
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    std::error_code ec;
    if (!std::filesystem::is_directory(r, ec)) return {};
    if (r.back() != '/') r += '/';
    return r;
}

bool KombiEinstellungenLesen(const std::string& iniPfad, KombiEinstellungen& e)
{
    const size_t s = iniPfad.rfind('/');
    // Without a '/', the folder is "./" and substr(npos + 1) is the whole name; a missing file
    // leaves e untouched.
    if (DateiFinden(s == std::string::npos ? "./" : iniPfad.substr(0, s + 1), iniPfad.substr(s + 1)).empty())
        return false;
    auto wahrheitswerte = [&](const char* sektion, const char* const* schluessel, auto& ziel) {
        for (size_t i = 0; i < ziel.size(); ++i) {
            bool b = false;
            // An entry that does not parse keeps the value already in e, while speicherpfad, von
            // and bis are always overwritten, possibly with empty or unset values.
            if (IniWahrheitswertLesen(IniLesen(iniPfad, sektion, schluessel[i]), b)) ziel[i] = b;
        }
    };
    e.speicherpfad = SpeicherordnerNormalisieren(IniLesen(iniPfad, "SavePath", "Save_Path"));
    wahrheitswerte("Separator", SepSchluessel, e.optSep);
    wahrheitswerte("Extension", ExSchluessel, e.optEx);
    wahrheitswerte("EineDatei", AllSchluessel, e.optAll);
    int32_t kn = 0;
    if (GanzeZahlLesen(IniLesen(iniPfad, "Nummerierung", "chkKN"), kn) && (kn == 0 || kn == 1)) e.chkKN = kn == 1;
    e.von = listenposition(IniLesen(iniPfad, "Bereich", "von"));
    e.bis = listenposition(IniLesen(iniPfad, "Bereich", "bis"));
    return true;
}

bool KombiEinstellungenSchreiben(const std::string& iniPfad, const KombiEinstellungen& e)
{
    bool ok = true;
    auto schreiben = [&](const char* sektion, const char* schluessel, const std::string& wert) {
        // Every key is written even after a failure; ok turns false if any IniSchreiben returns 0.
        ok = IniSchreiben(iniPfad, sektion, schluessel, wert) != 0 && ok;
    };
    schreiben("SavePath", "Save_Path", e.speicherpfad);
    schreiben("Bereich", "von", std::to_string(e.von.value_or(-1)));
    schreiben("Bereich", "bis", std::to_string(e.bis.value_or(-1)));
    for (size_t i = 0; i < 4; ++i) schreiben("Separator", SepSchluessel[i], IniWahrheitswert(e.optSep[i].value_or(false)));
    for (size_t i = 0; i < 2; ++i) schreiben("Extension", ExSchluessel[i], IniWahrheitswert(e.optEx[i].value_or(false)));
    for (size_t i = 0; i < 2; ++i) schreiben("EineDatei", AllSchluessel[i], IniWahrheitswert(e.optAll[i].value_or(false)));
    schreiben("Nummerierung", "chkKN", e.chkKN.value_or(false) ? "1" : "0");
    return ok;
}
