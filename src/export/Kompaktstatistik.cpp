/*
 * Fills a Kompaktwerte by running the statistics engines in the order of the page's sections,
 * calling the optional KompaktRueckmeldung hooks along the way. Each section reports its progress
 * line first. From the runs of neighbours on, cancellation is checked before and after the long
 * searches, and those searches also yield to the window through Ausweichen. A cancelled run
 * returns false straight away and leaves `w` partly overwritten, so it must not be passed to
 * Kompaktseite. Every section counts the whole loaded history without the Zusatzzahl, from the
 * first to the last game year.
 */
#include "export/Kompaktstatistik.h"

#include <algorithm>

#include "core/stats/Ausbleiben.h"
#include "core/search/BruteForce.h"
#include "core/stats/Gerade.h"
#include "core/stats/Haeufigkeit.h"
#include "core/stats/Infotext.h"
#include "core/stats/Nachbarn.h"
#include "core/kit/Textordnung.h"
#include "core/search/Zerlegungssuche.h"

namespace {

// The last 30 lines of a result list, the last first: the highest counts.
std::vector<std::string> Oberste(const std::vector<std::string>& zeilen)
{
    const size_t n = std::min<size_t>(30, zeilen.size());
    return {zeilen.rbegin(), zeilen.rbegin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace

bool KompaktwerteBerechnen(const DrawHistory& h, Spielart spielart, const std::string& heute, int jahr, Kompaktwerte& w,
                           const KompaktRueckmeldung& r)
{
    // Wraps the optional callbacks, so an empty std::function reports nothing, never cancels and
    // never yields.
    const auto abschnitt = [&](int zeile) {
        if (r.Abschnitt) r.Abschnitt(zeile);
    };
    const auto abbruch = [&] { return r.Abbruch && r.Abbruch(); };
    const auto ausweichen = [&] {
        if (r.Ausweichen) r.Ausweichen();
    };
    // `n` is the number of the newest draw and serves as the upper draw limit for the frequency,
    // last-drawn and superzahl lookups.
    const int32_t n = h.AnzahlZiehungen;
    const int32_t erstes = ErstesSpieljahr(h), letztes = LetztesSpieljahr(h);
    w.spielart = spielart;
    w.heute = heute;

    // 1: the frequency window over all years, without the Zusatzzahl.
    abschnitt(0);
    const std::string bestand = GeradeBestandText(h);
    // Only the text from index 22 on is kept as the range shown in the first heading. A shorter
    // text leaves the range empty.
    w.bereich = bestand.size() > 22 ? bestand.substr(22) : std::string();
    const Haeufigkeitszaehlung z = Haeufigkeit(h, OhneZZ, erstes, letztes, n);
    const Extremwerte e = Extremwertmarkierung(z.anzahl);
    for (size_t i = 0; i < 49; ++i) {
        w.anzahl[i] = std::to_string(z.anzahl[i]);
        // Only red and cyan count as extremes in this window. Every other colour leaves the cell
        // unmarked.
        w.anzahlMarke[i] = e.farbe[i] == FarbeRot    ? Zellmarke::Maximum
                           : e.farbe[i] == FarbeCyan ? Zellmarke::Minimum
                                                     : Zellmarke::Keine;
    }

    // 2: the last-drawn window, then its weeks.
    abschnitt(1);
    const std::array<int32_t, 49> zuletzt = LetztesAuftreten(h, OhneZZ, n);
    // The marks come from the colours of the year/week labels, while the cells show the week
    // counts from ZuletztWochen. Both are derived from the same `zuletzt` array.
    const auto farben = ZuletztFarben(zuletzt, ZuletztJahrWoche(h, zuletzt).beschriftung);
    const ZuletztAnzeige wochen = ZuletztWochen(h, zuletzt, n);
    for (size_t i = 0; i < 49; ++i) {
        w.wochen[i] = wochen.beschriftung[i];
        // Here yellow, not cyan, marks the minimum: the newest-draw numbers that the page lists as
        // "zuletzt gezogen".
        w.wochenMarke[i] = farben[i] == FarbeRot    ? Zellmarke::Maximum
                           : farben[i] == FarbeGelb ? Zellmarke::Minimum
                                                    : Zellmarke::Keine;
    }
    // A draw number that does not pass Gueltig shows superzahl "0" instead of reading SZ.
    w.superzahl = h.Gueltig(n) ? std::to_string(h.SZ[static_cast<size_t>(n)]) : std::string("0");

    // 3: even/odd and decades.
    abschnitt(2);
    const GeradeZaehlung g = GeradeZaehlen(h, erstes, letztes, OhneZZ);
    // Brace-assigning four values to the nine-element array resets elements 4..8 to empty strings.
    // The loop below then fills them with the five decade counts.
    w.gerade = {std::to_string(g.gesamt), std::to_string(g.gerade), std::to_string(g.ungerade),
                std::to_string(g.ausgewertet)};
    for (size_t i = 0; i < 5; ++i) w.gerade[4 + i] = std::to_string(g.zehnergruppe[i]);

    // 4-6: runs of 4, 5 and 6 consecutive numbers.
    for (int k = 4; k <= 6; ++k) {
        if (abbruch()) return false;
        abschnitt(k - 1);
        std::vector<NachbarTreffer> treffer;
        NachbarStand stand;
        // The callback lets the window run, then returns the cancel state, which the search uses
        // to stop. A stopped search is caught by the check at the top of the next pass or before
        // the later sections.
        Nachbarsuche(h, k, treffer, stand, [&] {
            ausweichen();
            return abbruch();
        });
        auto& zeilen = w.nachbarn[static_cast<size_t>(k - 4)];
        zeilen.clear();
        for (const NachbarTreffer& t : treffer) zeilen.push_back(Nachbarzeile(h, k, t));
    }

    // 7, 8: the most frequent pairs and triples, and the triples never drawn.
    for (int k = 2; k <= 3; ++k) {
        if (abbruch()) return false;
        abschnitt(k + 4);
        std::vector<std::string> mehrfach, nie;
        BruteForceZaehler zaehler;
        BruteForceRueckmeldung b;
        b.Ausweichen = ausweichen;
        b.Abbruch = abbruch;
        b.Mehrfach = [&](std::string&& s) { mehrfach.push_back(std::move(s)); };
        b.Nie = [&](std::string&& s) { nie.push_back(std::move(s)); };
        BruteForceSuche(h, k, zaehler, b);
        // A search that stopped on cancellation has incomplete lists, so they must not be stored.
        if (abbruch()) return false;
        // The search window keeps its result list sorted.
        std::stable_sort(mehrfach.begin(), mehrfach.end(),
                         [](const std::string& a, const std::string& c) { return ListBoxOrdnung(a, c) < 0; });
        // For k = 2, the never-drawn list is collected but dropped. Only the triples of k = 3 go
        // to the page.
        const auto i = static_cast<size_t>(k - 2);
        w.haeufigste[i] = Oberste(mehrfach);
        w.zusammenfassung[i] = Zusammenfassung(k, zaehler, static_cast<int32_t>(mehrfach.size()));
        if (k == 3) {
            w.nieAnzahl = std::to_string(nie.size());
            w.nie = std::move(nie);
        }
    }

    // 9-11: repetitions of 4, 5 and 6 numbers.
    const Zwischenhalt halt = [&](int32_t) {
        ausweichen();
        return !abbruch();
    };
    for (int k = 4; k <= 6; ++k) {
        if (abbruch()) return false;
        abschnitt(k + 4);
        const Zerlegungsergebnis t = Zerlegungssuche(h, k, {}, halt);
        if (t.Abgebrochen || abbruch()) return false;
        const std::string summe = Zusammenfassung(k, t.Nie, t.Einmal, t.Mehrfach);
        if (k == 4) {
            // These lines are taken in the order Zerlegungssuche returns them, without the sort
            // applied to pairs and triples.
            w.haeufigste[2] = Oberste(t.Zeilen);
            w.zusammenfassung[2] = summe;
        } else if (k == 5) {
            w.fuenferAnzahl = std::to_string(t.Zeilen.size());
            w.fuenferDetails = Detailliste(h, t.Zeilen, 5, false);
            w.fuenferZusammenfassung = summe;
        } else {
            // An empty result, or one whose first line starts with 'K', counts as no repetition.
            // The count then reads "0" and the details stay empty, so the page writes its fixed
            // sentence.
            const bool keine = t.Zeilen.empty() || t.Zeilen.front().starts_with('K');
            w.sechserAnzahl = keine ? "0" : std::to_string(t.Zeilen.size());
            w.sechserDetails = keine ? std::vector<std::string>{} : Detailliste(h, t.Zeilen, 6, false);
            w.sechserZusammenfassung = summe;
        }
    }

    // The facts: the info lines without the first and the last four.
    if (abbruch()) return false;
    const std::vector<std::string> info = Infozeilen(spielart, n, jahr);
    w.fakten.clear();
    // The condition is written as an addition so that the unsigned size cannot wrap around. With
    // 10 info lines, indices 1..5 are kept; fewer than 6 lines give no facts.
    for (size_t i = 1; i + 4 < info.size(); ++i) w.fakten.push_back(info[i]);
    return true;
}
