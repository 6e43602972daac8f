/*
 * Shows how often each Superzahl was drawn in each year over the ticked series, as a grid. The
 * constructor places a taller bottom strip with a colour legend for maxima and minima and a choice
 * between date and game week. html_print starts the rows at the year the first ticked series'
 * Superzahl began. It ends them at the last year found among the loaded draws and fills the grid
 * through SuperzahlenProZeile.
 */
#include "combined/frequency/frmZusammenH_SZ_Jahr.h"

#include <algorithm>

#include "combined/frequency/ZusammenJahr.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Farben.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmZusammenH_SZ_Jahr, "frmZusammenH_SZ_Jahr");

namespace {
// Height of the bottom strip. Both picUnten's place and the list's height in Anordnen depend on
// it.
constexpr int StreifenHoehe = 2880;

Rasteraufbau Aufbau()
{
    Rasteraufbau a = Rasteraufbau::Superzahlen("Jahr", "Jahr1", "Jahr", 36);
    a.auswahlFarbe = static_cast<int32_t>(FarbeBildlaufleiste);
    return a;
}
}  // namespace

frmZusammenH_SZ_Jahr::frmZusammenH_SZ_Jahr() : Rasterfenster(QStringLiteral("frmZusammenH_SZ_Jahr"), Aufbau())
{
    setWindowTitle(QStringLiteral("Häufigkeit der Superzahl pro Spieljahr"));
    resize(Tw(5640), Tw(9600));
    SerienAnlegen({TwRect(120, 60, 2100, 240), TwRect(120, 330, 2100, 240), TwRect(120, 600, 2100, 240)},
                  {TwRect(2340, 60, 3100, 240), TwRect(2340, 330, 3100, 240), TwRect(2340, 600, 3100, 240)},
                  TwRect(120, 900, 5400, 240));
    KnoepfeAnlegen(QStringLiteral("Maxima in der Tabelle markieren (gelb)"), TwRect(120, 1800, 4200, 375),
                   TwRect(4440, 1800, 480, 375), TwRect(120, 1170, 5400, 240), QString::fromUtf8(JahresInfoText));
    Label[2] = Farbfeld(picUnten, ArrayName("Label", 2), FarbeRot, TwRect(120, 1470, 240, 240));
    Label[0] = Beschriftung(picUnten, ArrayName("Label", 0), QStringLiteral("Maxima pro Spieljahr"), TwRect(450, 1470, 2200, 240));
    Label[3] = Farbfeld(picUnten, ArrayName("Label", 3), FarbeBlauviolett, TwRect(2880, 1470, 240, 240));
    Label[1] = Beschriftung(picUnten, ArrayName("Label", 1), QStringLiteral("Minima pro Spieljahr"), TwRect(3210, 1470, 2200, 240));
    lblInfo = Beschriftung(picUnten, QStringLiteral("lblInfo"),
                           QStringLiteral("Berechnung nach  Ziehungsdatum oder Spielwoche?"), TwRect(120, 2280, 5400, 240));
    DatumOderWocheAnlegen(picUnten, TwRect(120, 2550, 2100, 255), TwRect(2340, 2550, 2100, 255));
}

void frmZusammenH_SZ_Jahr::Anordnen()
{
    const int b = width(), h = height();
    picUnten->setGeometry(0, h - Tw(StreifenHoehe), b, Tw(StreifenHoehe));
    // The list is inset by 120 on the left, right and top. Its height is the window less the
    // strip, with a further 700 taken off and 460 given back.
    ListView1->setGeometry(Tw(120), Tw(120), std::max(0, b - Tw(240)), std::max(0, h - Tw(StreifenHoehe + 700) + Tw(460)));
}

void frmZusammenH_SZ_Jahr::html_print()
{
    // With no series ticked the grid is emptied and the label is set back to a count of 0.
    if (serien->Maske() == 0) {
        raster->Leeren();
        lblGMAX->setText(QStringLiteral("Maximum in einem Spieljahr gezogen:  0 mal "));
        return;
    }
    // The first Superzahl draws: Saturday 07.12.1991 (1991/49), Wednesday 06.12.1995.
    const int32_t erstes = serien->Gehakt(0) ? 1991 : 1995;
    const bool nachDatum = NachDatum();
    const DrawHistory& h = serien->Ziehungen();
    const Jahresbereich b = JahreDerZiehungen(h, nachDatum);
    // Without draws, letztes becomes erstes − 1, so zeilen below comes out as 0 and no labels are
    // built.
    const int32_t letztes = b.leer ? erstes - 1 : b.letztes;
    // For example, erstes 1991 and letztes 2000 give 10 rows. std::max keeps the count from going
    // negative.
    const int32_t zeilen = std::max(letztes - erstes + 1, 0);
    // Each draw goes to the row of its year, by date or by week as chosen, less erstes. A draw
    // from 1993 in a 1991 table lands in row 2.
    raster->Fuellen(Jahresbeschriftungen(erstes, letztes), SuperzahlenProZeile(h, zeilen, [&](int32_t i) {
                        return JahrDerZiehung(h, i, nachDatum) - erstes;
                    }));
    // Reads the maximum from the grid that was just filled.
    lblGMAX->setText(QStringLiteral("Maximum in einem Spieljahr gezogen:  %1 mal ").arg(raster->Maximum().anzahl));
}
