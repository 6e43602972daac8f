/*
 * Shows how often each Superzahl was drawn in each of the 53 game weeks over the ticked series, as
 * a grid. The constructor adds a bold centred header, the series boxes, the buttons with a fixed
 * info text and a red and blue-violet legend for maxima and minima. Anordnen starts the list lower
 * to leave room for the header. html_print fills one row per week through SuperzahlenProZeile.
 */
#include "combined/frequency/frmZusammenH_SZ_SW.h"

#include <algorithm>

#include "combined/frequency/ZusammenJahr.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Farben.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmZusammenH_SZ_SW, "frmZusammenH_SZ_SW");

namespace {
// Height of the bottom strip. Both picUnten's place and the list's height in Anordnen depend on
// it.
constexpr int StreifenHoehe = 2280;
// Number of rows and week labels. Week w goes to row w − 1.
constexpr int Wochen = 53;
}  // namespace

frmZusammenH_SZ_SW::frmZusammenH_SZ_SW()
    : Rasterfenster(QStringLiteral("frmZusammenH_SZ_SW"), Rasteraufbau::Superzahlen("SW", "SW1", "SW", 30))
{
    setWindowTitle(QStringLiteral("Superzahl, Häufigkeit pro Spielwoche"));
    resize(Tw(5640), Tw(9600));
    lblHeader = Beschriftung(this, QStringLiteral("lblHeader"), QStringLiteral("Die Superzahlen 0-9"), TwRect(120, 90, 5400, 300));
    lblHeader->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 9.75, true));
    lblHeader->setAlignment(Qt::AlignCenter);

    SerienAnlegen({TwRect(120, 60, 2100, 240), TwRect(120, 330, 2100, 240), TwRect(120, 600, 2100, 240)},
                  {TwRect(2340, 60, 3100, 240), TwRect(2340, 330, 3100, 240), TwRect(2340, 600, 3100, 240)},
                  TwRect(120, 900, 5400, 240));
    KnoepfeAnlegen(QStringLiteral("Maxima markieren"), TwRect(120, 1800, 2700, 375), TwRect(2940, 1800, 480, 375),
                   TwRect(120, 1170, 5400, 240),
                   QStringLiteral("Das Programm ermittelt die Häufigkeit der Superzahl an den jeweiligen Spielwochen "
                                  "(1-53). Die Maxima und Minima werden farblich markiert."));
    Label1[0] = Farbfeld(picUnten, ArrayName("Label1", 0), FarbeRot, TwRect(120, 1470, 240, 240));
    Label[0] = Beschriftung(picUnten, ArrayName("Label", 0), QStringLiteral("Maxima pro SW"), TwRect(450, 1470, 1800, 240));
    Label1[1] = Farbfeld(picUnten, ArrayName("Label1", 1), FarbeBlauviolett, TwRect(2400, 1470, 240, 240));
    Label[1] = Beschriftung(picUnten, ArrayName("Label", 1), QStringLiteral("Minima pro SW"), TwRect(2730, 1470, 1800, 240));
}

void frmZusammenH_SZ_SW::Anordnen()
{
    const int b = width(), h = height();
    picUnten->setGeometry(0, h - Tw(StreifenHoehe), b, Tw(StreifenHoehe));
    // The list starts at 450 to clear the header. Its height is the window less the strip, with a
    // further 940 taken off and 420 given back.
    ListView1->setGeometry(Tw(120), Tw(450), std::max(0, b - Tw(240)), std::max(0, h - Tw(StreifenHoehe + 940) + Tw(420)));
}

void frmZusammenH_SZ_SW::html_print()
{
    if (serien->Maske() == 0) {
        raster->Leeren();
        // With no series ticked the grid is emptied and the label shows only "0".
        lblGMAX->setText(QStringLiteral("0"));
        return;
    }
    std::vector<std::string> beschriftungen;
    for (int w = 1; w <= Wochen; ++w) beschriftungen.push_back(std::to_string(w));
    const DrawHistory& h = serien->Ziehungen();
    // Passes the fixed count of 53 rows. A draw in week 1 lands in row 0 and a draw in week 53 in
    // row 52.
    raster->Fuellen(beschriftungen, SuperzahlenProZeile(h, Wochen, [&h](int32_t i) { return h.Woche(i) - 1; }));
    // Reads the maximum from the grid that was just filled.
    lblGMAX->setText(QStringLiteral("Maximum zu einer Spielwoche gezogen:  %1 mal").arg(raster->Maximum().anzahl));
}
