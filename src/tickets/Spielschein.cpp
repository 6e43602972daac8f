/*
 * Turns tips into the fixed-column lines of the print list, reads the numbers back out of those
 * lines, and places X marks in millimetres for the slip preview. Scheinmarken runs each list line
 * through DrucklistenzeileZahlen and FillLotto at the corner that Feldecke gives, then adds the
 * option marks. The run-time option is an index into LaufzeitWerte for the settings file and into
 * LaufzeitTexte for the confirmation text; index 4 is the retired 13 weeks. Zufallstipp draws
 * quick tips from its own generator.
 */
#include "tickets/Spielschein.h"

#include <algorithm>

#include "core/kit/Dateien.h"
#include "core/kit/Format.h"
#include "core/kit/Ini.h"

const char* const DruckSettingsSektion = "Druck_Settings";

namespace {
// start1 is 1-based: 0 or a start past the end gives an empty string, and substr cuts laenge at
// the end.
std::string mid(const std::string& s, size_t start1, size_t laenge = std::string::npos)
{
    if (start1 == 0 || start1 > s.size()) return {};
    return s.substr(start1 - 1, laenge);
}

// Both tables are indexed like Scheinoptionen::laufzeit; index 4 is the retired 13 weeks, whose
// text is empty.
const char* const LaufzeitWerte[7] = {"2", "3", "4", "5", "13", "Dauerspiel", "1"};
const char* const LaufzeitTexte[7] = {"2 Wochen", "3 Wochen", "4 Wochen", "5 Wochen", "", "Dauerspiel", "1 Woche"};
}  // namespace

std::string DrucklisteAusReihe(const std::array<std::string, 6>& felder)
{
    std::string z(11, ' ');
    // When every field fits in two characters the line is 11 + 6*2 + 5 = 28 characters long, and
    // field j sits at characters 12+3j and 13+3j, exactly where DrucklistenzeileZahlen reads.
    for (size_t j = 0; j < 6; ++j) z += (j ? " " : "") + Rechtsbuendig(felder[j], 2);
    return z;
}

std::string DrucklisteAusTipscheinzeile(const std::string& zeile)
{
    // Characters 1-7 of the ticket line are dropped, and the dots become blanks, so the rest keeps
    // its columns.
    std::string rest = mid(zeile, 8);
    std::replace(rest.begin(), rest.end(), '.', ' ');
    return std::string(11, ' ') + rest;
}

std::string DrucklisteQuicktipp(int k, const std::array<bool, 50>& zahlen)
{
    // " Tipp" with a three-character k and ": " makes 10 characters, so for k below 1000 the first
    // number fills 11-13 and its digits sit at 12-13, the columns DrucklistenzeileZahlen reads.
    std::string z = " Tipp" + Rechtsbuendig(k, 3) + ": ";
    for (int n = 1; n <= 49; ++n)
        if (zahlen[static_cast<size_t>(n)]) z += Rechtsbuendig(n, 3);
    return z;
}

std::array<bool, 50> DrucklistenzeileZahlen(const std::string& zeile)
{
    std::array<bool, 50> f{};
    for (size_t j = 0; j < 6; ++j) {
        int32_t v = 0;
        // For example, j = 5 reads characters 27-28. Pieces that cannot be read or fall outside
        // 1..49 set no flag, so a short line yields fewer numbers.
        if (GanzeZahlLesen(mid(zeile, 12 + 3 * j, 2), v) && v >= 1 && v <= 49) f[static_cast<size_t>(v)] = true;
    }
    return f;
}

void FillLotto(std::vector<Marke>& marken, const std::array<bool, 50>& zahlen, double links, double oben)
{
    // The field is a 7x7 grid in row order: number n sits in row (n-1)/7 and column (n-1)%7. For
    // example, 23 lies in row 3, column 1 (both 0-based). The 0.5 and 0.8 mm place the mark inside
    // its cell.
    for (int q = 0; q < 7; ++q)
        for (int c = 0; c < 7; ++c)
            if (zahlen[static_cast<size_t>(7 * q + c + 1)])
                marken.push_back({links + c * Slip::ZelleBreite + 0.5, oben + q * Slip::ZelleHoehe + 0.8});
}

Marke Feldecke(int k, double h, double v)
{
    // Fields come in column pairs: k = 0 and 1 share column 0 (upper and lower row), k = 2 and 3
    // column 1, and so on. For example, k = 5 is column 2, lower row, at x = Links + h + 2*25.2 -
    // 0.2.
    const int j = k / 2, r = k % 2;
    return {Slip::Links + h + j * Slip::Spaltenschritt - j * 0.1, Slip::Oben + v + r * Slip::Reihenschritt};
}

std::vector<Marke> Scheinmarken(const std::vector<std::string>& liste, const Scheinoptionen& o, double h, double v)
{
    std::vector<Marke> m;
    const size_t n = std::min(liste.size(), static_cast<size_t>(SlipFelder));
    for (size_t k = 0; k < n; ++k) {
        const Marke ecke = Feldecke(static_cast<int>(k), h, v);
        FillLotto(m, DrucklistenzeileZahlen(liste[k]), ecke.x, ecke.y);
    }
    // The option coordinates are absolute on the slip, so only the offset is added.
    auto setzen = [&](double x, double y) { m.push_back({x + h, y + v}); };
    if (o.samstag) setzen(Slip::Samstag, Slip::Optionen1);
    if (o.mittwoch) setzen(Slip::Mittwoch, Slip::Optionen1);
    // Spiel 77, Super 6 and Glücksspirale always get exactly one mark, yes or no; a game day gets
    // a mark only when it is selected.
    setzen(o.spiel77 ? Slip::Spiel77Ja : Slip::Spiel77Nein, Slip::Optionen2);
    setzen(o.super6 ? Slip::Super6Ja : Slip::Super6Nein, Slip::Optionen2);
    // The retired 13 weeks have no box on this slip and get no mark; 1 week is the
    // slip's default and has none either.
    if (o.laufzeit >= 0 && o.laufzeit <= 6 && Slip::Laufzeit[o.laufzeit] > 0)
        setzen(Slip::Laufzeit[o.laufzeit], Slip::Optionen1);
    setzen(o.gluecksspirale ? Slip::GluecksspiraleJa : Slip::GluecksspiraleNein, Slip::Optionen2);
    return m;
}

std::string Druckbestaetigung(const Scheinoptionen& o, int32_t anzahlTipps, const std::string& drucker)
{
    const std::string nl = "\r\n";
    std::string t = "Soll der Tippschein in dieser Form gedruckt werden? " + nl + "Ja= Drucken, Nein=Angaben ändern" + nl + nl;
    t += "Spielart:\t\t";
    if (o.samstag && o.mittwoch) t += "Samstags- und Mittwochslotto";
    else if (o.samstag) t += "Samstagslotto";
    else if (o.mittwoch) t += "Mittwochslotto";
    t += nl;
    t += "Anzahl der Tipps:\t" + std::to_string(anzahlTipps) + nl;
    t += std::string("Spiel77:\t\t") + (o.spiel77 ? "Ja" : "Nein") + nl;
    t += std::string("Super6:\t\t") + (o.super6 ? "Ja" : "Nein") + nl;
    t += std::string("Glueckspirale:\t") + (o.gluecksspirale ? "Ja" : "Nein") + nl;
    // The order lists 1 week first. Because laufzeit is a single index, at most one line matches;
    // index 4 and -1 give no line, so laufzeit13 never shows here.
    for (int i : {6, 0, 1, 2, 3, 5})
        if (o.laufzeit == i) t += std::string("Laufzeit:\t\t") + LaufzeitTexte[i] + nl;
    t += nl;
    t += "Auf Drucker:\t" + drucker + nl;
    return t;
}

std::string ZuVieleTippsText(int32_t anzahl)
{
    return "Ein Spielschein hat nur zwölf Felder. Von den " + std::to_string(anzahl) +
           " Tipps werden nur die ersten zwölf gedruckt.";
}

std::string LaufzeitWert(const Scheinoptionen& o)
{
    // The options in index order, the last selected one wins.
    int letzte = -1;
    // laufzeit13 stands for index 4, and the highest matching index wins. For example, laufzeit 3
    // with laufzeit13 set gives "13", while laufzeit 5 with it set gives "Dauerspiel".
    for (int i = 0; i <= 6; ++i)
        if (o.laufzeit == i || (i == 4 && o.laufzeit13)) letzte = i;
    return letzte < 0 ? std::string() : LaufzeitWerte[letzte];
}

bool DruckeinstellungenLesen(const std::string& pfad, Spielart spielart, Druckeinstellungen& e)
{
    if (!DateiExistiert(pfad)) return false;
    auto lesen = [&](const char* key) { return IniLesen(pfad, DruckSettingsSektion, key); };
    auto versatz = [&](const char* key, int32_t& ziel) {
        int32_t v = 0;
        // A value that cannot be read or lies outside -70..70 keeps the setting the caller passed
        // in.
        if (GanzeZahlLesen(lesen(key), v) && v >= -70 && v <= 70) ziel = v;
    };
    versatz("Druck_Versatz_horizontal", e.horizontal);
    versatz("Druck_Versatz_vertikal", e.vertikal);
    e.optionen.spiel77 = lesen("Spiel_77") == "Ja";
    e.optionen.super6 = lesen("Super_6") == "Ja";
    // The game days come from spielart and not from the file, which stores none.
    e.optionen.samstag = spielart == Spielart::Samstag;
    e.optionen.mittwoch = spielart == Spielart::MittwochA;
    e.optionen.gluecksspirale = lesen("Gluecksspirale") == "Ja";
    const std::string lz = lesen("Tippschein_Laufzeit");
    // A file value of "13" sets laufzeit13 and leaves laufzeit as it was; an unknown value changes
    // nothing.
    for (int i = 0; i <= 6; ++i)
        if (lz == LaufzeitWerte[i]) {
            if (i == 4) e.optionen.laufzeit13 = true;
            else e.optionen.laufzeit = i;
        }
    return true;
}

bool DruckeinstellungenSchreiben(const std::string& pfad, const Druckeinstellungen& e)
{
    bool ok = true;
    auto schreiben = [&](const char* key, const std::string& wert) {
        // The write happens before ok is tested, so a failed key does not stop the later keys from
        // being written.
        ok = IniSchreiben(pfad, DruckSettingsSektion, key, wert) != 0 && ok;
    };
    schreiben("Druck_Versatz_horizontal", std::to_string(e.horizontal));
    schreiben("Druck_Versatz_vertikal", std::to_string(e.vertikal));
    schreiben("Spiel_77", e.optionen.spiel77 ? "Ja" : "Nein");
    schreiben("Super_6", e.optionen.super6 ? "Ja" : "Nein");
    schreiben("Gluecksspirale", e.optionen.gluecksspirale ? "Ja" : "Nein");
    schreiben("Tippschein_Laufzeit", LaufzeitWert(e.optionen));
    return ok;
}

std::array<bool, 50> Zufallstipp::GenerateTipp()
{
    Gezogen gezogen{};
    // The entries 1..49 of gezogen that are not zero become the tip's flags; entry 0 of the result
    // stays false.
    Zufallsziehung(6, gezogen, gen_);
    std::array<bool, 50> f{};
    for (size_t n = 1; n <= 49; ++n) f[n] = gezogen[n] != 0;
    return f;
}
