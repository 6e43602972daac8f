/*
 * Finds the year a draw belongs to, either its game year or the calendar year cut from its merged
 * date text, and from that the span of years over all held draws. It also counts the Superzahlen
 * per grid row through a caller-supplied mapping from draw index to row, and marks each row. It
 * holds the text that explains the two year variants.
 */
#include "combined/frequency/ZusammenJahr.h"

#include <algorithm>

#include "core/kit/Format.h"

int32_t JahrDerZiehung(const DrawHistory& h, int32_t i, bool nachDatum)
{
    // An index the history does not accept yields 0, which JahreDerZiehungen skips.
    if (!h.Gueltig(i)) return 0;
    const size_t k = static_cast<size_t>(i);
    if (!nachDatum) return k < h.Spieljahr.size() ? h.Spieljahr[k] : 0;
    // Cutting four characters at offset 10 needs at least 14; for a text such as "Sa, 02.01.1993"
    // the cut gives 1993.
    if (k >= h.DatumZusammen.size() || h.DatumZusammen[k].size() < 14) return 0;
    return GanzzahlAmAnfang(std::string_view(h.DatumZusammen[k]).substr(10, 4));
}

Jahresbereich JahreDerZiehungen(const DrawHistory& h, bool nachDatum)
{
    Jahresbereich b;
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t j = JahrDerZiehung(h, i, nachDatum);
        if (j <= 0) continue;
        // The leer flag lets the first year found set both ends before min and max take over.
        b.erstes = b.leer ? j : std::min(b.erstes, j);
        b.letztes = b.leer ? j : std::max(b.letztes, j);
        b.leer = false;
    }
    return b;
}

std::vector<std::string> Jahresbeschriftungen(int32_t von, int32_t bis)
{
    std::vector<std::string> t;
    for (int32_t j = von; j <= bis; ++j) t.push_back(std::to_string(j));
    return t;
}

std::vector<std::vector<Zaehlwert>> SuperzahlenProZeile(const DrawHistory& h, int32_t zeilen,
                                                       const std::function<int32_t(int32_t)>& zeileVon)
{
    // A negative row count gives an empty table; each row holds ten Zaehlwert, one per Superzahl.
    std::vector<std::vector<Zaehlwert>> t(static_cast<size_t>(std::max(zeilen, 0)), std::vector<Zaehlwert>(10));
    const int32_t n = h.GehalteneZiehungen();
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t sz = h.SZ[static_cast<size_t>(i)];
        if (sz < 0 || sz > 9) continue;
        const int32_t r = zeileVon(i);
        // Draws mapped outside 0..zeilen-1 are dropped after the Superzahl check.
        if (r < 0 || r >= zeilen) continue;
        ++t[static_cast<size_t>(r)][static_cast<size_t>(sz)].Anzahl;
    }
    // Marking runs only after all draws are counted, so each row is marked on its final counts.
    for (auto& z : t) ZeileMarkieren(z);
    return t;
}

const char* const JahresInfoText =
    "In den Statistiken zur Häufigkeit der Gewinnzahlen oder der Superzahl pro Spieljahr findet man oft kleine "
    "Abweichungen. "
    "Die Abweichungen treten durch unterschiedliche Herangehensweisen bei der Berechnung auf. "
    "Einige Programme verwenden für die Berechnung der Häufigkeit pro Spieljahr die einzelnen Spielwochen "
    "(Ausspielungen) des Spieljahres. "
    "Andere Programme verwenden für die Berechnung das Ziehungsdatum.\r\n\r\n"
    "Zur Verdeutlichung der Problematik einige Beispiele:\r\n\r\n"
    "Samstagslotto:\r\n"
    "Die 52. Ziehung im Spieljahr 2010 (2010/52) fand erst am 01.01.2011 statt.\r\n"
    "Die 53. Ziehung im Spieljahr 1992 (1992/53) fand erst am 02.01.1993 statt.\r\n\r\n"
    "Mittwochslotto:\r\n"
    "Die erste Ziehung für das Jahr 2015 (2015/01) fand schon am 31.12.2014 statt.\r\n\r\n"
    "Wenn nun ein Programm z.B. die Ziehung 1992/53 zum Jahr 1992 zählt, ein anderes Programm die Ziehung aber zum "
    "Jahr 1993, "
    "führt das zu Abweichungen in der Statistik. "
    "In diesem Programm (Tessaril) wurden deshalb beide Varianten implementiert.";
