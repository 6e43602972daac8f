/*
 * Runs the win tables of a system one after another into the window state. For each k a table is
 * counted, its header and block lines go into the detailed view, and each case list becomes a
 * listing from which the two grouped blocks of its class are built. A Lauf holds the inputs, state
 * and callbacks by reference for one run and carries the cancel flag that ends the loop over k.
 */
#include "systems/wintables/Gewinntabelle.h"

#include <memory>

#include "systems/wintables/Gewinnfaelle.h"
#include "systems/wintables/Gruppierung.h"

namespace {

struct Lauf {
    const Gewinnsystem& s;
    const Gewinntabellenangaben& a;
    Gewinntabellenstand& st;
    const Gewinntabellenmeldung& m;
    bool abbruch = false;

    void status(const std::string& t)
    {
        st.status = t;
        if (m.status) m.status(t);
    }
    void anhaengen(const std::vector<std::string>& z) { st.lstDetail.Anhaengen(z); }

    // The listing of one case list, then the grouped views of its class key.
    void auflisten(int k, std::vector<Gewinnfall> faelle, bool szListe)
    {
        const std::string kt = std::to_string(k);
        const size_t anzahl = faelle.size();
        auto l = std::make_shared<const Auflistung>(kt, std::move(faelle), st.kombiZaehler, szListe, a.mitSZ);
        // The listing yields every 5,000 cases; a cancel then ends the run after this table.
        if (m.zwischendurch)
            for (size_t i = 5000; i <= anzahl; i += 5000)
                if (m.zwischendurch()) abbruch = true;
        st.lstDetail.Anhaengen(l);
        // The key is the digit plus " SZ" or three spaces, e.g. "4 SZ"; a key Klassenindex rejects
        // gets a listing but no grouped blocks.
        const std::string klasse = kt + (szListe ? " SZ" : "   ");
        const int index = Klassenindex(klasse);
        if (index < 0) return;
        const int32_t gesamt = szListe ? st.anzahlKombis : st.kombiZaehler;
        st.zeilenG2[size_t(index)] = GruppiertBlock(2, klasse, *l, gesamt, a.mitSZ);
        st.zeilenG1[size_t(index)] = GruppiertBlock(1, klasse, *l, gesamt, a.mitSZ);
        st.lstG2 = st.zeilenG2[size_t(index)];
        st.lstG1 = st.zeilenG1[size_t(index)];
        st.g1Neu = st.g2Neu = true;
        if (klasse == (a.mitSZ ? "6 SZ" : "6   ")) {
            const auto zeile = [&](size_t i) { return st.lstDetail[i]; };
            st.lstG2 = GruppiertAnsicht(zeile(0), zeile(1), st.zeilenG2, a.mitSZ);
            st.lstG1 = GruppiertAnsicht(zeile(0), zeile(1), st.zeilenG1, a.mitSZ);
        }
    }

    void tabelle(int k)
    {
        const bool sz = a.mitSZ;
        Tabellenergebnis t = TabelleZaehlen(
            s, k, sz,
            [&](int32_t z) {
                const std::string text = Pruefetext(z, Teilmengenzahl(int(s.Systemzahlen.size()), k), k);
                st.status = text;
                return m.fortschritt ? m.fortschritt(text) : false;
            },
            a.verfahren);
        st.kombiZaehler = st.anzahlKombis = t.kombiZaehler;
        if (t.abgebrochen) abbruch = true;
        else st.abdeckung[size_t(k)] = t.abdeckung;
        const std::string fertig = Pruefetext(t.C, t.C, k);
        // Taken before anything is appended, so it is true only for the run's first table.
        const bool erste = st.lstDetail.empty();
        // For k = 6 the final status is set before the listings so that the preparation note can
        // be appended to it; other tables set it afterwards.
        if (k == 6 && !abbruch) status(fertig);
        if (k == 2) {
            anhaengen(Tabellenkopf(a.uebergeben, a.list2, int32_t(s.Systemzahlen.size()), int32_t(s.Reihen.size())));
            anhaengen(Blockkopf(2, true, t));
            auflisten(2, t.mitSZListe.Uebernehmen(), true);
        } else {
            if (!sz && erste)
                anhaengen(Tabellenkopf(a.uebergeben, a.list2, int32_t(s.Systemzahlen.size()), int32_t(s.Reihen.size())));
            anhaengen(Blockkopf(k, false, t));
            if (k == 6) status(st.status + ", Die Ergebnisse werden aufbereitet ...");
            // Must come before the Superzahl list is handed over below, since Uebernehmen leaves
            // it empty.
            if (sz) Verschieben(t.mitSZListe, t.ohneSZ);
            auflisten(k, t.ohneSZ.Uebernehmen(), false);
            if (sz) {
                anhaengen(Blockkopf(k, true, t));
                auflisten(k, t.mitSZListe.Uebernehmen(), true);
            }
        }
        if (k != 6 && !abbruch) status(fertig);
    }
};

}  // namespace

void GewinntabellenErstellen(const Gewinnsystem& s, const Gewinntabellenangaben& a, Gewinntabellenstand& stand,
                             const Gewinntabellenmeldung& m)
{
    stand.lstDetail.clear();
    stand.abdeckung = {};
    stand.lstG1.clear();
    stand.g1Neu = true;
    stand.g2Neu = false;
    stand.abgebrochen = false;
    Lauf l{s, a, stand, m};
    for (int k = a.mitSZ ? 2 : 3; k <= 6 && !l.abbruch; ++k) l.tabelle(k);
    stand.abgebrochen = l.abbruch;
}

const Abdeckung* Gewinntabellenstand::AbdeckungFuer(int m) const
{
    if (m < 2 || m > 6) return nullptr;
    const Abdeckung& a = abdeckung[size_t(m)];
    // An untouched slot holds m = 0 and fails; a stored one must also be uncancelled and have
    // tested all C subsets.
    return a.m == m && !a.abgebrochen && a.getestet == a.C ? &a : nullptr;
}
