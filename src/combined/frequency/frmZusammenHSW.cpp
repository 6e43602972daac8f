/*
 * Shows, for each number, how often it was drawn in each of the 53 game weeks over the ticked
 * series together, as a grid. The constructor lays out a single-strip layout with a short "M"
 * button and no info text. html_print builds the week labels 1 to 53 and maps each draw to row
 * week − 1. Anordnen gives the list the space above the strip.
 */
#include "combined/frequency/frmZusammenHSW.h"

#include <algorithm>

#include "core/draws/LOTTO1.h"
#include "platform/VB.h"

TESSARIL_FORM(frmZusammenHSW, "frmZusammenHSW");

namespace {
constexpr int StreifenHoehe = 480;
// Number of rows. Week w is labelled w and filled into row w − 1, so week 1 lands in row 0 and
// week 53 in row 52.
constexpr int Wochen = 53;
}  // namespace

frmZusammenHSW::frmZusammenHSW()
    : Rasterfenster(QStringLiteral("frmZusammenHSW"), Rasteraufbau::Zahlen("SW", "SW1", "SW", 30))
{
    setWindowTitle(QStringLiteral("Gesamtübersicht, Häufigkeit jeder Gewinnzahl zu den einzelnen Spielwochen "
                                  "(Maxima \"rot\" hinterlegt, Minima \"blau\" hinterlegt)."));
    resize(Tw(17835), Tw(7980));
    // Two lines in the strip: each series box above its part of the load report,
    // the overall maximum above the number of draws.
    SerienAnlegen({TwRect(60, 15, 1560, 225), TwRect(1680, 15, 1560, 225), TwRect(3300, 15, 1680, 225)},
                  {TwRect(120, 240, 1560, 225), TwRect(1740, 240, 1560, 225), TwRect(3360, 240, 1620, 225)},
                  TwRect(11160, 240, 6600, 225));
    ZZAnlegen({TwRect(5100, 105, 1800, 255), TwRect(6930, 105, 1800, 255), TwRect(8760, 105, 1800, 255)});
    // An empty rect and an empty text are passed where the year windows pass the info button's
    // place and its text.
    KnoepfeAnlegen(QStringLiteral("M"), TwRect(10650, 75, 375, 330), QRect(), TwRect(11160, 15, 6600, 225), QString());
    // The button itself shows only "M", so the tooltip carries its meaning.
    cmdMax_all->setToolTip(QStringLiteral("Maxima markieren (gelb)"));
}

void frmZusammenHSW::Anordnen()
{
    // The list takes the window less its borders and the strip at the bottom.
    const int b = width(), h = height();
    picUnten->setGeometry(0, h - Tw(StreifenHoehe), b, Tw(StreifenHoehe));
    ListView1->setGeometry(Tw(60), Tw(60), std::max(0, b - Tw(120)), std::max(0, h - Tw(StreifenHoehe) - Tw(120)));
}

void frmZusammenHSW::html_print()
{
    if (serien->Maske() == 0) {
        raster->Leeren();
        return;
    }
    std::vector<std::string> beschriftungen;
    for (int w = 1; w <= Wochen; ++w) beschriftungen.push_back(std::to_string(w));
    const DrawHistory& h = serien->Ziehungen();
    // The row index is the draw's game week less one, which matches the labels built just above.
    ZahlenFuellen(beschriftungen, [&h](int32_t i) { return h.Woche(i) - 1; });
    lblGMAX->setText(QStringLiteral("Maximum zu einer Spielwoche gezogen:  %1 mal (%2)")
                         .arg(raster->Maximum().anzahl)
                         .arg(Q(ZZWahlText(ZZWahl))));
}
