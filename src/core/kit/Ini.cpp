/*
 * Reads and writes single values of INI files by splitting the whole file into lines that keep
 * their own line ends, changing or inserting lines, and joining them back byte for byte. zerlegen
 * decides once per file whether its bytes are UTF-8 or Windows-1252. Every lookup compares names
 * on the decoded text, while lines are stored as raw bytes and converted back with IniDatei::roh
 * before they are written. IniSchreiben refuses any write whose result would not read back the
 * same, then replaces the file in one step.
 */
#include "core/kit/Ini.h"

#include <vector>

#include "core/kit/Cp1252.h"
#include "core/kit/Dateien.h"
#include "core/kit/Format.h"
#include "core/kit/Utf8.h"

const char* const DruckSettingsDatei = "druck_settings.ini";

namespace {

// IniLesen cuts longer values to this many characters, not bytes, since Utf8Anfang cuts the
// decoded text.
constexpr size_t MaxWertZeichen = 254;

struct Zeile {
    std::string roh;   // the line as it stands in the file, without its line end
    std::string ende;  // "\r\n", "\n", "\r" or "" for the last line without one
};

struct IniDatei {
    // The three byte-order-mark bytes when the file began with them, written back first by
    // zusammensetzen; empty otherwise.
    std::string bom;
    // Whether the raw lines are UTF-8; when false they are Windows-1252, and text and roh convert
    // between them and the UTF-8 used for comparing.
    bool utf8 = false;
    std::vector<Zeile> zeilen;

    std::string text(const std::string& roh) const { return utf8 ? roh : AusCp1252(roh); }
    std::string roh(const std::string& text) const { return utf8 ? text : NachCp1252(text); }
};

// Without a byte-order mark, a file counts as UTF-8 only when it holds some byte of 0x80 or above
// and the whole is valid UTF-8; a pure ASCII file stays Windows-1252, where the bytes are the
// same. Each CR LF, lone CR or lone LF ends a line and is kept: "a\r\nb" gives ("a", "\r\n") and
// ("b", ""). An empty text gives no lines.
IniDatei zerlegen(const std::string& inhalt)
{
    IniDatei d;
    size_t pos = 0;
    if (inhalt.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        d.bom = inhalt.substr(0, 3);
        d.utf8 = true;
        pos = 3;
    } else {
        bool hoch = false;
        for (char c : inhalt)
            if (static_cast<unsigned char>(c) >= 0x80) {
                hoch = true;
                break;
            }
        d.utf8 = hoch && Utf8Gueltig(inhalt);
    }
    while (pos < inhalt.size()) {
        size_t e = pos;
        while (e < inhalt.size() && inhalt[e] != '\r' && inhalt[e] != '\n') ++e;
        Zeile z;
        z.roh = inhalt.substr(pos, e - pos);
        if (e < inhalt.size()) {
            if (inhalt[e] == '\r' && e + 1 < inhalt.size() && inhalt[e + 1] == '\n') z.ende = "\r\n";
            else z.ende = inhalt.substr(e, 1);
        }
        pos = e + z.ende.size();
        d.zeilen.push_back(std::move(z));
    }
    return d;
}

// The exact inverse of zerlegen: unchanged lines give back every byte of the file.
std::string zusammensetzen(const IniDatei& d)
{
    std::string s = d.bom;
    for (const Zeile& z : d.zeilen) s += z.roh + z.ende;
    return s;
}

bool leer(char c)
{
    return c == ' ' || c == '\t';
}

std::string trimmen(const std::string& s)
{
    size_t a = 0, e = s.size();
    while (a < e && leer(s[a])) ++a;
    while (e > a && leer(s[e - 1])) --e;
    return s.substr(a, e - a);
}

// Lowers ASCII capitals and the Latin-1 capitals from U+00C0 to U+00DE except U+00D7, each 32 code
// points below its small letter; every other character compares as it is.
char32_t faltung(char32_t z)
{
    if (z >= 'A' && z <= 'Z') return z + 32;
    if (z >= 0xC0 && z <= 0xDE && z != 0xD7) return z + 32;
    return z;
}

bool gleichOhneFall(const std::string& a, const std::string& b)
{
    size_t i = 0, j = 0;
    char32_t x, y;
    while (true) {
        const bool ha = Utf8Lesen(a, i, x);
        const bool hb = Utf8Lesen(b, j, y);
        // Equal only when both texts run out at the same character, so a prefix is not equal.
        if (!ha || !hb) return ha == hb;
        if (faltung(x) != faltung(y)) return false;
    }
}

// The name of a section header line, or false when the line is none.
bool sektionsname(const std::string& text, std::string& name)
{
    const std::string t = trimmen(text);
    if (t.empty() || t[0] != '[') return false;
    // The last "]" closes the name, so "[a]b]" is named "a]b"; text after it is ignored.
    const size_t zu = t.rfind(']');
    if (zu == std::string::npos || zu == 0) return false;
    name = trimmen(t.substr(1, zu - 1));
    return true;
}

// Key and value of a key line, or false when the line has no "=".
bool schluesselzeile(const std::string& text, std::string& schluessel, std::string& wert)
{
    const size_t gleich = text.find('=');
    if (gleich == std::string::npos) return false;
    schluessel = trimmen(text.substr(0, gleich));
    wert = trimmen(text.substr(gleich + 1));
    return true;
}

// The lines of the first section of that name: [anfang, ende) after its header.
// Lines before the first header form the section with the empty name.
bool sektionFinden(const IniDatei& d, const std::string& sektion, size_t& anfang, size_t& ende)
{
    // An empty section name is inside from the first line and ends at the first header, so a "[]"
    // header is never matched.
    bool drin = sektion.empty();
    anfang = 0;
    for (size_t i = 0; i < d.zeilen.size(); ++i) {
        std::string name;
        if (sektionsname(d.text(d.zeilen[i].roh), name)) {
            // Only the first matching section counts: the next header of any name ends it.
            if (drin) {
                ende = i;
                return true;
            }
            if (gleichOhneFall(name, sektion)) {
                drin = true;
                anfang = i + 1;
            }
        }
    }
    ende = d.zeilen.size();
    return drin;
}

// The index of the key's line within [anfang, ende), or ende.
size_t schluesselFinden(const IniDatei& d, size_t anfang, size_t ende, const std::string& schluessel,
                        std::string* wert = nullptr, std::string* name = nullptr)
{
    // Lines without "=" (blank or comment lines) are passed over, and the first key of that name
    // wins.
    for (size_t i = anfang; i < ende; ++i) {
        std::string k, w;
        if (schluesselzeile(d.text(d.zeilen[i].roh), k, w) && gleichOhneFall(k, schluessel)) {
            if (wert) *wert = w;
            // The key as the file writes it, so a rewrite keeps its case and spelling.
            if (name) *name = k;
            return i;
        }
    }
    return ende;
}

std::string ohneAnfuehrung(const std::string& w)
{
    // Only one pair of the same quote at both ends is taken away: "'a'" gives "a", while a lone
    // quote character stays.
    if (w.size() >= 2 && (w[0] == '"' || w[0] == '\'') && w.back() == w[0]) return w.substr(1, w.size() - 2);
    return w;
}

bool zeilenbruch(const std::string& s)
{
    return s.find_first_of("\r\n") != std::string::npos;
}

std::string dateiPfad(const std::string& pfad, bool neu)
{
    // Only the file name is looked up; the folder part is kept as written, with "./" for a bare
    // name.
    const size_t s = pfad.rfind('/');
    const std::string ordner = s == std::string::npos ? std::string() : pfad.substr(0, s + 1);
    const std::string name = s == std::string::npos ? pfad : pfad.substr(s + 1);
    // A write needs a path even when no file exists yet, so DateiPfad is used instead of
    // DateiFinden; an empty DateiFinden result counts as a missing file in IniLesen.
    if (neu) return DateiPfad(ordner.empty() ? "./" : ordner, name);
    return DateiFinden(ordner.empty() ? "./" : ordner, name);
}

}  // namespace

std::string IniLesen(const std::string& pfad, const std::string& sektion, const std::string& schluessel)
{
    const std::string datei = dateiPfad(pfad, false);
    std::string inhalt;
    if (datei.empty() || !DateiLesen(datei, inhalt)) return {};
    const IniDatei d = zerlegen(inhalt);
    size_t anfang = 0, ende = 0;
    // Section and key are trimmed here, as the file's names are, so " Ab " finds "[ab]".
    if (!sektionFinden(d, trimmen(sektion), anfang, ende)) return {};
    std::string wert;
    if (schluesselFinden(d, anfang, ende, trimmen(schluessel), &wert) == ende) return {};
    // The quotes are removed before the cut, so the 254 characters count only the value inside
    // them.
    return Utf8Anfang(ohneAnfuehrung(wert), MaxWertZeichen);
}

int32_t IniSchreiben(const std::string& pfad, const std::string& sektion, const std::string& schluessel,
                     const std::string& wert)
{
    const std::string sek = trimmen(sektion);
    const std::string sch = trimmen(schluessel);
    // A key beginning with "[" would be read back as a section header, and a "]" in the section
    // name would end its header early.
    if (zeilenbruch(sek) || zeilenbruch(sch) || zeilenbruch(wert) || sek.find(']') != std::string::npos ||
        sch.empty() || sch.find('=') != std::string::npos || sch[0] == '[')
        return 0;

    const std::string datei = dateiPfad(pfad, true);
    std::string inhalt;
    // A missing file starts as an empty text, so the new section and key become the file's first
    // lines.
    if (DateiExistiert(datei) && !DateiLesen(datei, inhalt)) return 0;
    IniDatei d = zerlegen(inhalt);

    size_t anfang = 0, ende = 0;
    std::string name;
    // An empty section name always succeeds here, so keys without a section go before the first
    // header.
    if (sektionFinden(d, sek, anfang, ende)) {
        const size_t k = schluesselFinden(d, anfang, ende, sch, nullptr, &name);
        if (k < ende) {
            // The whole line is replaced and keeps its line end.
            d.zeilen[k].roh = d.roh(name + "=" + wert);
        } else {
            // After the section's last non-blank line, before the blank lines that
            // separate it from the next section.
            size_t nach = ende;
            while (nach > anfang && trimmen(d.zeilen[nach - 1].roh).empty()) --nach;
            // A last line without a line end gets CR LF, or the new line would join it. For
            // section lines "a=1", "", "" before the next header, nach points just behind "a=1".
            if (nach > 0 && d.zeilen[nach - 1].ende.empty()) d.zeilen[nach - 1].ende = "\r\n";
            d.zeilen.insert(d.zeilen.begin() + static_cast<std::ptrdiff_t>(nach), Zeile{d.roh(sch + "=" + wert), "\r\n"});
        }
    } else {
        // A new section goes after every line of the file, with the same care for a last line
        // without a line end.
        if (!d.zeilen.empty() && d.zeilen.back().ende.empty()) d.zeilen.back().ende = "\r\n";
        d.zeilen.push_back(Zeile{d.roh("[" + sek + "]"), "\r\n"});
        d.zeilen.push_back(Zeile{d.roh(sch + "=" + wert), "\r\n"});
    }
    // Refused when the reader would not get back what was written: a character that
    // Windows-1252 lacks, or Windows-1252 bytes that together read as UTF-8.
    const std::string neu = zusammensetzen(d);
    // A UTF-8 file takes any text, so these checks apply only to Windows-1252 files.
    if (!d.utf8) {
        for (const std::string* t : {&sek, &sch, &wert})
            if (AusCp1252(NachCp1252(*t)) != *t) return 0;
        if (zerlegen(neu).utf8) return 0;
    }
    // A failed write gives 0 as well.
    return DateiAtomarSchreiben(datei, neu) ? 1 : 0;
}

const char* IniWahrheitswert(bool wert)
{
    return wert ? "True" : "False";
}

bool IniWahrheitswertLesen(const std::string& text, bool& wert)
{
    // Any case and blanks around are accepted, so " wahr " is true. Otherwise a whole number
    // decides: "-1" is true and "0" false, while "ja" gives false and leaves wert alone.
    const std::string t = trimmen(text);
    for (const char* w : {"True", "Wahr"})
        if (gleichOhneFall(t, w)) {
            wert = true;
            return true;
        }
    for (const char* f : {"False", "Falsch"})
        if (gleichOhneFall(t, f)) {
            wert = false;
            return true;
        }
    int32_t zahl = 0;
    if (!GanzeZahlLesen(t, zahl)) return false;
    wert = zahl != 0;
    return true;
}
