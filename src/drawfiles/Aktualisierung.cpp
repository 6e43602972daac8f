#include "drawfiles/Aktualisierung.h"

#include <cmath>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "core/kit/Dateien.h"
#include "core/kit/Format.h"
#include "drawfiles/Strukturpruefung.h"

namespace {
std::string ordnerMit(const std::string& o)
{
    return o.empty() || o.back() == '/' ? o : o + "/";
}
}  // namespace

std::string Zeittext(int64_t ms)
{
    const int64_t a = ms < 0 ? -ms : ms;
    const int64_t h = a / 3600000, m = (a / 60000) % 60, s = (a / 1000) % 60, rest = a % 1000;
    std::string t;
    auto teil = [&t](int64_t wert, const char* einheit) {
        if (!t.empty()) t.push_back(' ');
        t.append(std::to_string(wert));
        t.append(einheit);
    };
    if (h != 0) teil(h, " h");
    if (m != 0 || h != 0) teil(m, " m");
    teil(s, " s");
    // Under a second: the milliseconds as three decimals.
    if (t == "0 s") t = "0," + MitNullen(rest, 3) + " s";
    return t;
}

void Loeschen(const std::string& pfad)
{
    // Removing a name needs only the folder's rights, so the write protection stays as
    // it is: through a link or a hard link it belongs to a file that is kept.
    ::unlink(pfad.c_str());
}

namespace {
bool istLink(const std::string& pfad)
{
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}
}  // namespace

bool SicherungskopieAnlegen(const std::string& ordner, const std::string& datei, const std::string& kopie)
{
    const std::string o = ordnerMit(ordner);
    const std::string f = DateiFinden(o, datei);
    if (f.empty()) return true;
    // A copy, not a rename: whatever happens during the transfer (the program killed,
    // the machine off), the draw file stays where the program looks for it.
    std::string inhalt;
    if (!DateiLesen(f, inhalt)) return false;
    // A stale copy, even a write-protected one, makes room for the new one; a link
    // stays a link, and the copy goes to the file it names as every writer writes
    // through a link (a read-only file there is refused, not made writable).
    const std::string alteKopie = DateiFinden(o, kopie);
    if (!alteKopie.empty() && istLink(alteKopie)) return DateiAtomarSchreiben(alteKopie, inhalt);
    if (!alteKopie.empty()) Loeschen(alteKopie);
    return DateiAtomarSchreiben(o + kopie, inhalt);
}

Dateistand DateistandLesen(const std::string& pfad)
{
    struct stat st {};
    if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0) return {};
    return {true, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

void KopieZurueck(const std::string& ordner, const std::string& datei, const std::string& kopie,
                  const std::string& gesichert)
{
    const std::string o = ordnerMit(ordner);
    const std::string k = DateiFinden(o, kopie);
    if (k.empty()) return;
    const bool fehlt = gesichert.empty() ? DateiFinden(o, datei).empty() : !DateiExistiert(gesichert);
    if (fehlt) {
        std::string inhalt;
        if (!DateiLesen(k, inhalt) || !DateiAtomarSchreiben(o + datei, inhalt)) return;
    }
    Loeschen(k);
}

void Wiederherstellen(const std::string& ordner, const std::string& datei, const std::string& kopie)
{
    const std::string o = ordnerMit(ordner);
    const std::string f = DateiFinden(o, datei);
    const std::string k = DateiFinden(o, kopie);
    if (k.empty()) {
        // There was no file before the download: the rejected one goes.
        if (!f.empty()) Loeschen(f);
        return;
    }
    // The old bytes replace the rejected ones in one step (through a link, too); the
    // copy goes only once they are back.
    std::string inhalt;
    if (!DateiLesen(k, inhalt)) return;
    if (DateiAtomarSchreiben(f.empty() ? o + datei : f, inhalt)) Loeschen(k);
}

std::string Erfolgsmeldung(const DrawHistory& h, bool mittwoch)
{
    const int32_t n = h.AnzahlZiehungen;
    if (!h.Gueltig(n)) return {};
    const size_t k = static_cast<size_t>(n);
    // Shown only for a file that passed the record check: its year and week are digits.
    const std::string kopf = h.JahrWoche(n);
    std::string zahlen;
    for (int i = 1; i <= 6; ++i) zahlen += (i > 1 ? ", " : "") + Rechtsbuendig(h.Zahl(n, i), 2);
    const std::string datum = k < h.Datum.size() ? h.Datum[k] : std::string();
    return std::string(mittwoch ? "Letzte eingetragene Mittwochs-Ziehung: " : "Letzte eingetragene Samstags-Ziehung: ") +
           "\r\n" + datum + "\r\n" + kopf + (mittwoch ? " ->  " : " -> ") + zahlen + (mittwoch ? "   SZ: " : "  SZ: ") +
           Rechtsbuendig(h.SZ[k], 2);
}

std::string Prozent(double anteil, bool mitLeerzeichen)
{
    const double p = anteil * 100.0;
    const long long zehntel = RundenKaufmaennisch(p * 10.0);
    return Tausender(zehntel / 10) + "," + std::to_string(std::llabs(zehntel % 10)) + (mitLeerzeichen ? " %" : "%");
}

std::string Geschwindigkeit(double bytesProSekunde)
{
    const long long hundertstel = RundenKaufmaennisch(bytesProSekunde / 1024.0 * 100.0);
    return Tausender(hundertstel / 100) + "," + MitNullen(std::llabs(hundertstel % 100), 2) + " KB/s";
}

bool DownloadGeprueft(const std::string& inhalt)
{
    size_t ende = inhalt.size();
    while (ende > 0 && (inhalt[ende - 1] == '\r' || inhalt[ende - 1] == '\n' || inhalt[ende - 1] == ' ' ||
                        inhalt[ende - 1] == '\t'))
        --ende;
    if (ende == 0) return false;
    const Pruefergebnis r = DateiPruefen(inhalt.substr(0, ende));
    return r.fehlerzeilen.empty() && r.korrekt > 0;
}
