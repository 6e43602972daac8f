#include "core/stats/Infotext.h"


#include "core/kit/Format.h"

namespace {
// The separator line, 67 underscores, shared by every section of the table.
const std::string trenn(67, '_');
}  // namespace

std::string Anteiltext(int32_t anzahlZiehungen)
{
    // 13,983,816 is the number of ways to pick 6 of 49 numbers; e.g. 1000 draws give 1000 * 100 /
    // 13983816 = 0.00715..., written as "0,0072".
    return Format(static_cast<double>(anzahlZiehungen) * 100.0 / 13983816.0, "0.0000");
}

std::vector<std::string> Infozeilen(Spielart spielart, int32_t anzahlZiehungen, int jahr)
{
    // Every series that is not a Wednesday series takes the Saturday texts.
    const bool samstag = !IstMittwoch(spielart);
    // The trailing blank is needed because the start date is joined directly to "gezogenen" below.
    const std::string startdatum = samstag ? "9.10.1955 " : "4.6.1986 ";
    const std::string serie = samstag ? "(Lotto am Samstag)" : "(Lotto am Mittwoch)";

    // Fixed lines 0..122. The Vierer line with Superzahl holds ten times the left
    // column, like the other rows of that table.
    std::vector<std::string> z = {
    "Die neuen Gewinnklassen ab 04.05.2013:",
    trenn,
    "Gewinnklasse                         Chance  rel. Häufigkeit",
    trenn,
    "GK1  Sechser mit Superzahl:  1: 139.838.160   0,000000007151",
    "GK2* Sechser              :  1:  15.537.573   0,000000064360",
    "GK3  Fünfer mit Superzahl :  1:     542.008   0,000000184499",
    "GK4  Fünfer               :  1:      60.223   0,000016604951",
    "GK5  Vierer mit Superzahl :  1:      10.324   0,000096861681",
    "GK6  Vierer               :  1:       1.147   0,000871839581",
    "GK7  Dreier mit Superzahl :  1:         567   0,001763668430",
    "GK8  Dreier               :  1:          63   0,015873015873",
    "GK9  Zweier mit Superzahl :  1:          76   0,013157894737",
    "* Die Gewinnwahrscheinlichkeit für die Gewinnklasse 2 berück-",
    "sichtigt, dass theoretisch von 10 Spielscheinen mit unter- ",
    "schiedlicher Superzahl alle 6 Richtige aufweisen, jedoch nur ",
    "ein Spielschein eine richtige Superzahl und somit die Gewinn-",
    "klasse 1 erzielt hat. Ohne Berücksichtigung der Superzahl ",
    "beträgt die Gewinnwahrscheinlichkeit 1 zu 13.983.816.",
    trenn,
    "                      Ausschüttungsanteil ",
    "50% des Spieleinsatzes werden grundsätzlich als Gewinne in den",
    "Gewinnklassen 1 bis 9 ausgeschüttet. Die Gewinnsumme verteilt",
    "sich wie folgt: Die auszuzahlenden Gewinne der GK9 (Anzahl der ",
    "Gewinne in GK 9 multipliziert mit 5€ bzw. 6€ ab 23.09.2020  ",
    "sowie die der GK1 zufließenden 12,8% bzw 15% ab 23.09.2020)",
    "werden vorab abgezogen.",
    "                          bis 19.09.2020   ab 23.09.2020",
    trenn,
    "GK1 Sechser mit Superzahl:         12,8%           15,0%",
    "GK2 Sechser              :         10,0%           15,0%",
    "GK3 Fünfer mit Superzahl :          5,0%            5,2%",
    "GK4 Fünfer               :         15,0%           15,5%",
    "GK5 Vierer mit Superzahl :          5,0%            4,3%",
    "GK6 Vierer               :         10,0%           10,2%",
    "GK7 Dreier mit Superzahl :         10,0%            8,7%",
    "GK8 Dreier               :         45,0%           41,1%",
    "GK9 Zweier mit Superzahl : fest       5€              6€",
    trenn,
    "",
    "Die alten Gewinnklassen (Gültig vor dem 04.05.2013):",
    trenn,
    "Gewinnklasse                         Chance  rel. Häufigkeit",
    trenn,
    "GK1  Sechser mit Superzahl:  1: 139.838.160   0,000000007151",
    "GK2  Sechser              :  1:  15.537.573   0,000000064360",
    "GK3  Fünfer mit ZZ        :  1:   2.330.636   0,000000429067",
    "GK4  Fünfer               :  1:      55.491   0,000018020832",
    "GK5  Vierer mit ZZ        :  1:      22.197   0,000045052080",
    "GK6  Vierer               :  1:       1.083   0,000923567644",
    "GK7  Dreier mit ZZ        :  1:         812   0,001231423526",
    "GK8  Dreier               :  1:          61   0,016418980341",
    trenn,
    "                      Ausschüttungsanteil ",
    trenn,
    "GK1 Sechser mit Superzahl:         10,0 %",
    "GK2 Sechser              :          8,0 %",
    "GK3 Fünfer mit ZZ        :          5,0 %",
    "GK4 Fünfer               :         13,0 %",
    "GK5 Vierer mit ZZ        :          2,0 %  (ab 22.5.1999)",
    "GK6 Vierer               :         10,0 %",
    "GK7 Dreier mit ZZ        :          8,0 %",
    "GK8 Dreier               :         44,0 %",
    trenn,
    "      Ausschüttungsanteil Mittwochslotto (von 1997-2000)",
    trenn,
    "GK1 Sechser mit Superzahl:          6,0 %",
    "GK2 Sechser              :         10,0 %",
    "GK3 Fünfer mit ZZ        :          6,0 %",
    "GK4 Fünfer               :         20,0 %",
    "GK5 Vierer               :         20,0 %",
    "GK6 Dreier mit ZZ        :         14,0 %",
    "GK7 Dreier               :         24,0 %",
    "Seit dem 06.12.2000 gilt der gleiche Ausschüttungsanteil  ",
    "wie im Samstagslotto und es gibt nur noch noch eine ",
    "Mittwochsziehung.",
    trenn,
    "Maximale Anzahl möglicher verschiedener Gewinn-",
    "kombinationen in einer Spielwoche:",
    "                                ohne SZ        mit SZ",
    trenn,
    "Sechser mit Superzahl    :                         1",
    "Sechser                  :            1            9",
    "Fünfer                   :          258         2580",
    "davon Fünfer mit ZZ      :            6           60",
    "Vierer                   :        13545       135450",
    "davon Vierer mit ZZ      :          630         6300",
    "Dreier                   :       246820      2468200",
    "davon Dreier mit ZZ      :        17220       172200",
    "",
    "Berechnungsbeispiel für Fünfer (ohne SZ):",
    "Die 6 Gewinnzahlen lassen sich in 6 Fünfergruppen",
    "zerlegen (6 über 5). Diese 6 Fünfergruppen können mit",
    "einer der restlichen 43 Zahlen kombiniert werden. Es",
    "gibt also in einer Spielwoche maximal 258 >verschiedene<",
    "Fünfer. (6*43=258 davon 6 mit ZZ). Die Gesamtzahl der",
    "erzielten Fünfer kann natürlich größer sein, denn es",
    "können ja durchaus mehrere gleiche Tipkombinationen ",
    "gespielt worden sein.",
    "",
    "Beispiel für Vierer:",
    "Sechs Gewinnzahlen ergeben 15 Vierergruppen (6 über 4)",
    "Aus den restlichen 43 Zahlen werden 2-er Kombinationen",
    "gebildet (43 über 2)=((43*42)/(1*2)) ergibt",
    "15 * ((43*42)/(1*2))=13545 verschiedene Vierer",
    "Davon sind 12915 Vierer, und 630 Vierer mit ZZ",
    "",
    "Beispiel für Dreier:",
    "Sechs Gewinnzahlen ergeben 20 Dreiergruppen (6 über 3),",
    "mal (43 über 3)=((43*42*41)/(1*2*3)) ergibt",
    "20 * ((43*42*41)/(1*2*3))=246820 verschiedene Dreier.",
    "Davon sind 229600 Dreier, und 17220 Dreier mit Zusatzzahl.",
    trenn,
    "Anzahl möglicher Kombinationen:",
    trenn,
    "Sechser mit Superzahl    :   139.838.160 ",
    "Sechserkombinationen     :    13.983.816 ",
    "Fünferkombinationen      :     1.906.884 ",
    "Viererkombinationen      :       211.876 ",
    "Dreierkombinationen      :        18.424 ",
    trenn,
    "Berechnungsformel:  Anzahl=n!/((n-k)!*k!)",
    trenn,
    };
    // The three lines about the loaded draws follow directly after the fixed table, so the table's
    // line count fixes their position in the window.
    z.push_back("Anzahl der seit " + startdatum + "gezogenen Kombinationen: " + std::to_string(anzahlZiehungen));
    // The percentage comes from the same draw count as the line above, so both lines always agree.
    z.push_back("Entspricht  " + Anteiltext(anzahlZiehungen) + "% von 13.983.816 möglichen Kombinationen.");
    z.push_back(serie);
    z.push_back(trenn);
    // The version line is put together from the two numeric parts in Programmversion.h, joined by
    // a dot.
    z.push_back("Lotto 6 aus 49 ; Version " + std::to_string(ProgrammVersionHaupt) + "." +
                std::to_string(ProgrammVersionNeben));
    // The year is passed in by the caller and is not read from the clock here.
    z.push_back("Copyright (C) Tessaril-Entwickler " + std::to_string(jahr));
    z.push_back("");
    z.push_back("");
    return z;
}
