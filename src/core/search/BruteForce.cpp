/*
 * Counts, for each k-combination of 1..49 in lexicographic order, how many draws hold it, and
 * reports to the window through the callbacks of BruteForceRueckmeldung. BruteForceSuche first
 * cuts each draw down to the numbers inside its own span and takes the sparse counts of their
 * k-subsets from TeilmengenListe. It then walks the ranks and skips runs of never-drawn ranks in
 * bulk where no callback needs to see them. It rebuilds a combination from its rank only when it
 * has to show or count it. BruteForceSchleife tests every combination against every draw directly;
 * the rest formats the result lines, summary, progress and clipboard texts.
 */
#include "core/search/BruteForce.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/kit/Format.h"
#include "core/kit/Kombinatorik.h"
#include "core/search/Teilmengen.h"

namespace {
// Combinations tested between two yields.
int yieldAbstand(int k)
{
    return k <= 3 ? 500 : 1000;
}

// The searches whose stop test comes again before counting.
bool stopVorZaehlen(int k)
{
    return k == 4 || k == 6;
}

// The searches that yield before adding a line to the result list.
bool ausweichenVorZeile(int k)
{
    return k == 2 || k == 5 || k == 6;
}

std::string zahlenText(const int32_t* zahlen, int k)
{
    std::string s;
    for (int i = 0; i < k; ++i) {
        if (i) s += ' ';
        s += MitNullen(zahlen[i], 2);
    }
    return s;
}

// The numbers of draw d that can belong to a combination it holds: those in 1..49
// that lie between its first and its sixth number (the draw is examined only for
// combinations in that span), ascending, the rest of the row 0.
Sechser spannenZeile(const DrawHistory& h, int32_t d)
{
    int32_t z[6];
    h.Zahlen(d, z);
    // A bit per number drops repeats and sorts. For example, 3 7 7 20 30 45 gives the row 3 7 20
    // 30 45 0, which TeilmengenListe then counts by its distinct numbers.
    uint64_t m = 0;
    for (int32_t v : z)
        if (v >= 1 && v <= 49 && v >= z[0] && v <= z[5]) m |= uint64_t{1} << v;
    Sechser zeile{};
    size_t i = 0;
    for (; m; m &= m - 1) zeile[i++] = std::countr_zero(m);
    return zeile;
}

// Classifies one combination after it was counted n times.
void einordnen(int32_t n, const int32_t* kombi, int k, BruteForceZaehler& z, const BruteForceRueckmeldung& r)
{
    if (n >= 2) {
        if (ausweichenVorZeile(k) && r.Ausweichen) r.Ausweichen();
        if (r.Mehrfach) r.Mehrfach(BruteForceZeile(n, kombi, k));
    } else if (n == 1) {
        ++z.AnzahlEinmal;
    } else {
        ++z.AnzahlNie;
        if (k == 3 && r.Nie) r.Nie(NieGezogenZeile(kombi));
    }
}

bool abbruch(const BruteForceRueckmeldung& r)
{
    return r.Abbruch && r.Abbruch();
}

bool kGueltig(int k)
{
    return k >= 2 && k <= 6;
}
}  // namespace

int32_t MoeglicheKombinationen(int k)
{
    return kGueltig(k) ? static_cast<int32_t>(Binom(49, k)) : 0;
}

void BruteForceSuche(const DrawHistory& h, int k, BruteForceZaehler& z, const BruteForceRueckmeldung& r)
{
    // The counters are reset before the k check, so an invalid k leaves all three at 0.
    z = BruteForceZaehler();
    if (!kGueltig(k)) return;
    std::vector<Sechser> zeilen;
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t d = 1; d <= n; ++d) zeilen.push_back(spannenZeile(h, d));
    // Only ranks held by at least one draw are listed, in ascending rank, so p can advance with
    // rang.
    const std::vector<Teilmenge> gezaehlt = TeilmengenListe(zeilen, k).Teilmengen;
    const int64_t alle = Binom(49, k);
    const int32_t y = yieldAbstand(k);
    // With the animation, and for the never-drawn triples, every combination is
    // seen by the window; otherwise only those at yields and with a count.
    const bool jede = static_cast<bool>(r.Animation) || k == 3;

    int32_t kombi[6];
    for (int i = 0; i < k; ++i) kombi[i] = i + 1;
    bool kombiAktuell = true;
    size_t p = 0;
    int64_t rang = 1;
    while (rang <= alle) {
        if (abbruch(r)) break;
        if (!jede) {
            // The never-drawn combinations up to the next one with a count or at
            // a yield, in one step.
            const int64_t naechsterGezaehlt = p < gezaehlt.size() ? gezaehlt[p].Rang : alle + 1;
            // Counts how many combinations may be skipped before the next yield. Starting from
            // Suchlaeufe 0 with y 500, it skips 499, then gets 0, so combination 500 is tested
            // singly and triggers the yield. The double modulo keeps the remainder in 0..y-1 even
            // for a negative count.
            const int32_t bisYield = y - 1 - static_cast<int32_t>(((z.Suchlaeufe % y) + y) % y);
            // s is 0 when the current rank has a count or the yield is due, and the loop then
            // falls through to the single test.
            const int64_t s = std::min<int64_t>(naechsterGezaehlt - rang, bisYield);
            if (s > 0) {
                z.Suchlaeufe += static_cast<int32_t>(s);
                z.AnzahlNie += static_cast<int32_t>(s);
                rang += s;
                // After a skip, kombi no longer matches rang; it is rebuilt from the rank below
                // only when a combination is actually tested.
                kombiAktuell = false;
                continue;
            }
        }
        if (!kombiAktuell) {
            AusPositionszahl(rang, k, kombi);
            kombiAktuell = true;
        }
        ++z.Suchlaeufe;
        if (z.Suchlaeufe % y == 0 && r.Ausweichen) r.Ausweichen();
        if (r.Animation) r.Animation(kombi, k);
        // For k = 4 and 6 the stop request is read again after the animation, which may have let
        // window events run.
        if (stopVorZaehlen(k) && abbruch(r)) break;
        int32_t n = 0;
        // Because gezaehlt is ascending and p only moves on a match, one comparison finds the
        // count of this rank.
        if (p < gezaehlt.size() && gezaehlt[p].Rang == rang) n = static_cast<int32_t>(gezaehlt[p++].Anzahl);
        einordnen(n, kombi, k, z, r);
        ++rang;
        // Not stepped past the last rank, so kombi stays the final combination when the loop ends.
        if (rang <= alle) NaechsteKombination(kombi, k);
    }
}

void BruteForceSchleife(const DrawHistory& h, int k, BruteForceZaehler& z, const BruteForceRueckmeldung& r)
{
    z = BruteForceZaehler();
    if (!kGueltig(k)) return;
    const int32_t y = yieldAbstand(k);
    std::vector<std::array<int32_t, 6>> ziehungen(static_cast<size_t>(h.GehalteneZiehungen()));
    for (size_t d = 0; d < ziehungen.size(); ++d) h.Zahlen(static_cast<int32_t>(d + 1), ziehungen[d].data());
    int32_t kombi[6];
    for (int i = 0; i < k; ++i) kombi[i] = i + 1;
    do {
        if (abbruch(r)) break;
        ++z.Suchlaeufe;
        if (z.Suchlaeufe % y == 0 && r.Ausweichen) r.Ausweichen();
        if (r.Animation) r.Animation(kombi, k);
        if (stopVorZaehlen(k) && abbruch(r)) break;
        int32_t n = 0;
        for (const auto& zd : ziehungen) {
            // A draw is examined only when its first number is at most the smallest of the
            // combination and its sixth at least the largest, the same span rule spannenZeile
            // applies.
            if (!(zd[0] <= kombi[0] && kombi[k - 1] <= zd[5])) continue;
            bool alle = true;
            // Each number of the combination must appear somewhere among the six, so a repeated
            // number in a draw counts once.
            for (int t = 0; t < k && alle; ++t) alle = std::find(zd.begin(), zd.end(), kombi[t]) != zd.end();
            if (alle) ++n;
        }
        einordnen(n, kombi, k, z, r);
    } while (NaechsteKombination(kombi, k));
}

std::string BruteForceZeile(int32_t n, const int32_t* kombination, int k)
{
    // The count width is 7 places for k = 3, 5 for k = 5 or 6, otherwise 4.
    const size_t breite = k == 3 ? 7 : (k == 5 || k == 6) ? 5 : 4;
    return Rechtsbuendig(n, breite) + " mal -> " + zahlenText(kombination, k);
}

std::string NieGezogenZeile(const int32_t* tripel)
{
    return "  " + zahlenText(tripel, 3);
}

namespace {
const char* const Zwischenlinie = "--------------------------------";

std::string summenzeilen(const std::string& kopf, const std::string& moeglich, const std::string& nie,
                         const std::string& einmal, const std::string& mehrfach)
{
    return kopf + "\r\n" + Zwischenlinie + "\r\n" + "überhaupt mögliche: " + moeglich + "\r\n" +
           " noch nie gezogene: " + nie + "\r\n" + "   einmal gezogene: " + einmal + "\r\n" +
           " mehrfach gezogene: " + mehrfach + "\r\n";
}

std::string gruppiert(int64_t n)
{
    return Format(n, "##,###,##0");
}
}  // namespace

std::string Zusammenfassungsvorlage()
{
    return summenzeilen("        Kombinationen", "-", "-", "-", "-");
}

std::string Zusammenfassung(int k, const BruteForceZaehler& z, int32_t mehrfach)
{
    static const char* const kopf[] = {"      Zweierkombinationen", "      Dreierkombinationen",
                                       "      Vierekombinationen", "      Fünferkombinationen",
                                       "      Sechserkombinationen"};
    // An invalid k gives an empty heading while the counts are still printed.
    const std::string titel = kGueltig(k) ? kopf[k - 2] : std::string();
    return summenzeilen(titel, gruppiert(z.Suchlaeufe), gruppiert(z.AnzahlNie), gruppiert(z.AnzahlEinmal),
                        gruppiert(mehrfach));
}

std::string Suchname(int k)
{
    static const char* const namen[] = {"Zweierwiederholungen", "Dreierwiederholungen", "Viererwiederholungen",
                                        "Fünferwiederholungen", "Sechserwiederholungen"};
    return kGueltig(k) ? namen[k - 2] : std::string();
}

std::string zeitformat(int32_t s)
{
    if (s < 60) return "00:00:" + Format(s, "00");
    int32_t m = s / 60;
    const int32_t sek = s % 60;
    int32_t std = 0;
    // Hours are split off only from 60 minutes on. For example, 3725 s gives m 62 and sek 5, then
    // std 1 and m 2, so "01:02:05".
    if (m >= 60) {
        std = m / 60;
        m %= 60;
    }
    return Format(std, "00") + ":" + Format(m, "00") + ":" + Format(sek, "00");
}

BruteForceTick BruteForceFortschritt(int32_t sekunden, int32_t suchlaeufe, int32_t moeglich)
{
    BruteForceTick t;
    // The time shown is at least 1 second plus the 1 added below, so an input of 0 shows 2
    // seconds.
    t.Sekunden = std::max(sekunden, 1);
    t.SuchlaeufeStand = suchlaeufe;
    t.Sekunden += 1;
    t.Label4 = zeitformat(t.Sekunden);
    // The estimate extrapolates the time shown over all combinations.
    const double stand = t.SuchlaeufeStand > 0 ? t.SuchlaeufeStand : 1;
    // Seconds per tested combination times all combinations, less 1. For example, 10 s for 588 of
    // 1176 gives 10 / 588 * 1176 - 1 = 19.
    const double schaetzung = static_cast<double>(t.Sekunden) / stand * moeglich - 1;
    // The value is clamped to the 32-bit range before CLng converts it.
    t.Label5 = zeitformat(CLng(std::clamp(schaetzung, -2147483648.0, 2147483647.0)));
    const int32_t prozent100 = t.SuchlaeufeStand * 100;
    t.lblSL = "Suchläufe: " + Format(suchlaeufe, "##,###,###") + " von " + Format(moeglich, "##,###,###") + "  " +
              Format(static_cast<double>(prozent100) / moeglich, "#0.#0") + "%";
    return t;
}

std::string SuchlaufzeileStart(int32_t moeglich)
{
    return "Suchläufe: " + Format(0, "##,###,##0") + " von " + Format(moeglich, "##,###,###");
}

std::string SuchlaufzeileEnde(int32_t moeglich)
{
    return "Suchläufe: " + Format(moeglich, "##,###,###") + " von " + Format(moeglich, "##,###,###") + "  100%";
}

std::string BruteForceClip(const std::string& kopf, const std::vector<std::string>& zeilen,
                           const std::string& zusammenfassung, const std::string& schluss)
{
    std::string t = kopf + "\r\n\r\n";
    // Reserves the full size up front: the lines with their CR LF pairs, plus 8 bytes for the line
    // ends between the parts.
    size_t n = t.size() + zusammenfassung.size() + schluss.size() + 8;
    for (const auto& z : zeilen) n += z.size() + 2;
    t.reserve(n);
    for (const auto& z : zeilen) {
        t += z;
        t += "\r\n";
    }
    t += "\r\n\r\n";
    t += zusammenfassung;
    t += "\r\n";
    t += schluss;
    return t;
}
