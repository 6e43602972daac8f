// Loading the draw files into the shared arrays, and the draw dates.
#include <string>
#include <vector>

#include "core/kit/Dateien.h"
#include "core/kit/Format.h"
#include "core/kit/Kalender.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Programm.h"
#include "core/draws/Ziehungsleser.h"

std::string Ziehungsdateiname(int spielart)
{
    switch (spielart) {
    case 2: return "MALOTTO.DAT";
    case 3: return "MBLOTTO.DAT";
    default: return "SALOTTO.DAT";
    }
}

std::string ZiehungsdateiFinden(const std::string& ordner, int spielart)
{
    return DateiFinden(ordner, Ziehungsdateiname(spielart));
}

void ZiehungsdateiResteEntfernen(const std::string& ordner)
{
    for (int spielart = 1; spielart <= 3; ++spielart) SchreibresteEntfernen(ordner, Ziehungsdateiname(spielart));
}

namespace {
// The ten fields of record k in file order.
int32_t* feld(DrawHistory& L, int32_t k, int i)
{
    std::vector<int32_t>* v[10] = {&L.Spieljahr, &L.Spielwoche, &L.Z1, &L.Z2, &L.Z3,
                                   &L.Z4, &L.Z5, &L.Z6, &L.ZZ, &L.SZ};
    return &(*v[i])[static_cast<size_t>(k)];
}

// Stores records 1..k of `werte` (ten fields each) into the arrays, which then hold
// exactly the indexes 0..k. Only the first `gelesen` fields of record k were read:
// its other fields keep what index k held before when k is 1 and are 0 otherwise,
// as when the arrays grow by one record at a time. Nothing changes when k is 0.
void speichern(DrawHistory& L, const std::vector<int32_t>& werte, int32_t k, int gelesen)
{
    if (k < 1) return;
    std::vector<int32_t>* v[10] = {&L.Spieljahr, &L.Spielwoche, &L.Z1, &L.Z2, &L.Z3,
                                   &L.Z4, &L.Z5, &L.Z6, &L.ZZ, &L.SZ};
    const size_t n = static_cast<size_t>(k);
    for (int f = 0; f < 10; ++f) {
        std::vector<int32_t>& spalte = *v[f];
        spalte.resize(n + 1, 0);
        const int32_t* q = werte.data() + f;
        for (size_t r = 1; r < n; ++r, q += 10) spalte[r] = *q;
        if (f < gelesen) spalte[n] = *q;
        else if (n > 1) spalte[n] = 0;
    }
    L.Maske.resize(n + 1, 0);
}

uint8_t serienbit(int spielart)
{
    return spielart == 2 ? SerieMittwochA : spielart == 3 ? SerieMittwochB : SerieSamstag;
}

}  // namespace

bool ZiehungenLesen(const std::string& ordner, int spielart, DrawHistory& L)
{
    const std::string name = Ziehungsdateiname(spielart);
    L.AnzahlZiehungen = 0;
    L.GeladeneSerien = 0;
    L.Blockgroesse = {};

    const std::string pfad = ZiehungsdateiFinden(ordner, spielart);
    std::string inhalt;
    if (pfad.empty()) {
        Meldung("ERROR 53: Die Ziehungsdatei " + name + " wurde nicht gefunden. Die Datei " + name +
                    " muß sich im gleichen Verzeichnis wie das Programm TESSARIL.EXE befinden.",
                vbOKOnly);
        return false;
    }
    if (!DateiLesen(pfad, inhalt)) return false;

    // All records are read first and then stored column by column; the arrays end
    // up exactly as when each record is added as it is read (see speichern).
    std::vector<int32_t> werte;
    werte.reserve(inhalt.size() / 3 + 10);
    Ziehungsleser leser(inhalt);
    int32_t k = 0;
    int gelesen = 10;  // fields read of record k
    bool abgebrochen = false;
    while (!leser.AmEnde()) {
        // The record counter is a 16-bit number: a 32,768th record is a read failure.
        if (k >= MaxZiehungenProDatei) {
            abgebrochen = true;
            break;
        }
        ++k;
        const size_t basis = werte.size();
        werte.resize(basis + 10, 0);
        int i = 0;
        while (i < 10 && leser.Feld(werte[basis + static_cast<size_t>(i)]) == Ziehungsleser::Ok) ++i;
        if (i < 10) {
            gelesen = i;
            abgebrochen = true;
            break;
        }
    }
    speichern(L, werte, k, gelesen);
    L.MaskenBilden();
    if (abgebrochen) return false;
    L.AnzahlZiehungen = k;
    L.Blockgroesse[static_cast<size_t>(spielart == 2 ? 1 : spielart == 3 ? 2 : 0)] = k;
    if (k >= 1) L.GeladeneSerien = serienbit(spielart);
    L.Datum.clear();
    if (spielart == 2 || spielart == 3) DatumMittwoch(L);
    else DatumSamstag(L);
    return true;
}

void ZiehungenLaden(int)
{
    LOTTO1.Pfad = ProgrammOrdner();
    ZiehungenLesen(LOTTO1.Pfad, LOTTO1.Spielart, LOTTO1);
}

std::string ZiehungenLesenAlle(const std::string& ordner, uint8_t maske, DrawHistory& L)
{
    int32_t k = 0;
    int32_t blockAnzahl[3] = {0, 0, 0};
    int32_t blockEnde[3] = {0, 0, 0};
    bool fehlt = false;
    L.AnzahlZiehungen = 0;
    uint8_t geladen = 0;

    for (int s = 0; s < 3 && !fehlt; ++s) {
        if (!(maske & (1u << s))) continue;
        const int spielart = s + 1;
        const std::string name = Ziehungsdateiname(spielart);
        const std::string pfad = ZiehungsdateiFinden(ordner, spielart);
        std::string inhalt;
        if (pfad.empty() || !DateiLesen(pfad, inhalt)) {
            Meldung("Die Datei " + ordner + name + " wurde nicht gefunden!", vbOKOnly);
            fehlt = true;
            break;
        }
        const int32_t frueher = k;
        const int32_t ersteSZ = frueher + (s == 0 ? ErsteSuperzahlZiehungSamstag : ErsteSuperzahlZiehungMittwoch);
        Ziehungsleser leser(inhalt);
        while (!leser.AmEnde()) {
            ++k;
            L.Groesse(k);
            for (int i = 0; i < 10; ++i) *feld(L, k, i) = 0;
            // A failing record keeps what was read; reading goes on after it.
            for (int i = 0; i < 10; ++i)
                if (leser.Feld(*feld(L, k, i)) != Ziehungsleser::Ok) break;
            if (k < ersteSZ) L.SZ[static_cast<size_t>(k)] = KeineSuperzahl;
        }
        const int32_t anzahl = k - frueher;
        blockAnzahl[s] = anzahl;
        blockEnde[s] = k;
        if (anzahl > 0) geladen |= static_cast<uint8_t>(1u << s);
        L.AnzahlZiehungen = anzahl;
        if (s == 0) DatumSamstag(L);
        else DatumMittwoch(L);
        if (anzahl > 0) L.DatumZusammen.resize(static_cast<size_t>(k) + 1);
        // The block just read: its own dates, placed behind the blocks before it.
        for (int32_t i = 1; i <= anzahl; ++i) {
            std::string t = static_cast<size_t>(i) < L.Datum.size() ? L.Datum[static_cast<size_t>(i)] : std::string();
            if (s == 2) t += " (B)";
            L.DatumZusammen[static_cast<size_t>(frueher + i)] = t;
        }
    }

    // The draws actually held, also when a file was missing.
    L.AnzahlZiehungen = fehlt ? k : (L.Z1.empty() ? 0 : static_cast<int32_t>(L.Z1.size()) - 1);
    if (maske != 0) L.Blockgroesse = {blockAnzahl[0], blockAnzahl[1], blockAnzahl[2]};
    if (k > 0) {
        L.MaskenBilden();
        L.GeladeneSerien = geladen;
    } else if (!fehlt && L.AnzahlZiehungen < 1) {
        L.GeladeneSerien = 0;
    }

    std::string bericht;
    for (int s = 0; s < 3; ++s) {
        if (s) bericht += ":";
        if (blockAnzahl[s] <= 0) {
            bericht += "-";
            continue;
        }
        const size_t e = static_cast<size_t>(blockEnde[s]);
        bericht += std::to_string(blockAnzahl[s]) + "  [" + std::to_string(L.Spieljahr[e]) + "/" +
                   MitNullen(L.Spielwoche[e], 2) + "]";
    }
    return bericht;
}

namespace {
const int64_t ErsteSamstagsziehung = TagesNummer(1955, 10, 9);

// The fixed dates of the first 955 Saturday-series draws: weekly Sundays with one
// missing week at the turn of 1956/57, and the draws that were held on another day.
int64_t festerTag(int32_t k)
{
    int64_t t = ErsteSamstagsziehung + 7 * (k <= 64 ? k - 1 : k);
    static const int montag[] = {12, 26, 33, 80, 87, 130, 236, 243, 272, 286, 293,
                                 341, 348, 392, 399, 442, 449, 497, 504};
    for (int m : montag)
        if (m == k) return t + 1;
    if (k == 324) return t + 2;
    if (k >= 517 && k <= 533) return t - 1;
    return t;
}
}  // namespace

void DatumSamstag() { DatumSamstag(LOTTO1); }
void DatumMittwoch() { DatumMittwoch(LOTTO1); }

void DatumSamstag(DrawHistory& L)
{
    const int32_t n = L.AnzahlZiehungen;
    L.Datum.assign(956, std::string());
    for (int32_t k = 1; k <= 955; ++k) L.Datum[static_cast<size_t>(k)] = DatumText(festerTag(k));
    if (n > 955) {
        L.Datum.resize(static_cast<size_t>(n) + 1);
        const int64_t basis = TagesNummer(1974, 1, 26);
        // The dates are computed, not read from the arrays: one for every draw the loader counted.
        for (int32_t k = 956; k <= n; ++k) L.Datum[static_cast<size_t>(k)] = DatumText(basis + 7 * int64_t(k - 955));
    }
}

void DatumMittwoch(DrawHistory& L)
{
    const int32_t n = L.AnzahlZiehungen;
    L.Datum.assign(2, std::string());
    L.Datum[1] = "Mi, 04.06.1986";
    if (n > 1) {
        L.Datum.resize(static_cast<size_t>(n) + 1);
        const int64_t basis = TagesNummer(1986, 6, 4);
        // The dates are computed, not read from the arrays: one for every draw the loader counted.
        for (int32_t k = 2; k <= n; ++k) L.Datum[static_cast<size_t>(k)] = DatumText(basis + 7 * int64_t(k - 1));
    }
}
