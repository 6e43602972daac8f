/*
 * Shows, for each number, how often it was drawn in each year over the ticked series together, as
 * a grid. The constructor places the bottom strip's controls: the series boxes with their load
 * report, the ZZWahl choice, a group box for date or game week, and the buttons. Anordnen gives
 * the list whatever the strip leaves free. html_print turns each draw into a row index (its year
 * less the first year found in the loaded draws) and fills the grid through ZahlenFuellen.
 */
#include "combined/frequency/frmZusammenHJahr.h"

#include <algorithm>

#include "combined/frequency/ZusammenJahr.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Farben.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmZusammenHJahr, "frmZusammenHJahr");

namespace {
// Height of the bottom strip. Both picUnten's place and the list's height in Anordnen subtract it,
// so changing it here moves both together.
constexpr int StreifenHoehe = 1140;

Rasteraufbau Aufbau()
{
    // Starts from the numbers layout and changes only its selection colour.
    Rasteraufbau a = Rasteraufbau::Zahlen("Jahr", "Jahr1", "Jahr", 36);
    a.auswahlFarbe = static_cast<int32_t>(FarbeBildlaufleiste);
    return a;
}
}  // namespace

frmZusammenHJahr::frmZusammenHJahr() : Rasterfenster(QStringLiteral("frmZusammenHJahr"), Aufbau())
{
    setWindowTitle(QStringLiteral("Gesamtübersicht, Häufigkeit jeder Gewinnzahl in jedem Spieljahr "
                                  "(Maxima \"rot\" hinterlegt, Minima \"blau\" hinterlegt)."));
    resize(Tw(17835), Tw(8700));
    SerienAnlegen({TwRect(60, 30, 1860, 225), TwRect(1980, 30, 1860, 225), TwRect(3900, 30, 1860, 225)},
                  {TwRect(120, 285, 1800, 225), TwRect(2040, 285, 1800, 225), TwRect(3960, 285, 1800, 225)},
                  TwRect(60, 570, 5700, 225));

    ZZAnlegen({TwRect(5900, 30, 1800, 255), TwRect(5900, 315, 1800, 255), TwRect(5900, 600, 1800, 255)});

    Frame99 = Rahmen(picUnten, QStringLiteral("Frame99"),
                     QStringLiteral("Für die Berechnung das Datum oder die Spielwoche benutzen?"),
                     TwRect(7800, 0, 5700, 900));
    DatumOderWocheAnlegen(Frame99, TwRect(120, 300, 2400, 255), TwRect(120, 570, 2400, 255));

    KnoepfeAnlegen(QStringLiteral("Maxima markieren (gelb)"), TwRect(13680, 60, 2700, 400), TwRect(16500, 60, 480, 400),
                   TwRect(60, 840, 7600, 225), QString::fromUtf8(JahresInfoText));
}

void frmZusammenHJahr::Anordnen()
{
    const int b = width(), h = height();
    picUnten->setGeometry(0, h - Tw(StreifenHoehe), b, Tw(StreifenHoehe));
    // std::max(0, …) keeps the size at zero instead of negative when the window is smaller than
    // the strip plus its borders.
    ListView1->setGeometry(Tw(60), Tw(60), std::max(0, b - Tw(120)), std::max(0, h - Tw(StreifenHoehe) - Tw(120)));
}

void frmZusammenHJahr::html_print()
{
    // With no series ticked the grid is emptied and the function returns early, so lblGMAX keeps
    // its previous text.
    if (serien->Maske() == 0) {
        raster->Leeren();
        return;
    }
    const bool nachDatum = NachDatum();
    const DrawHistory& h = serien->Ziehungen();
    const Jahresbereich b = JahreDerZiehungen(h, nachDatum);
    // With no draws the grid gets no labels. Otherwise each draw lands in the row of its year less
    // b.erstes: with erstes 1955, a draw from 1957 goes to row 2.
    ZahlenFuellen(b.leer ? std::vector<std::string>() : Jahresbeschriftungen(b.erstes, b.letztes),
                  [&](int32_t i) { return JahrDerZiehung(h, i, nachDatum) - b.erstes; });
    // Reads the maximum from the grid that was just filled, so this must come after ZahlenFuellen.
    lblGMAX->setText(QStringLiteral("Maximum in einem Spieljahr gezogen:  %1 mal (%2)")
                         .arg(raster->Maximum().anzahl)
                         .arg(Q(ZZWahlText(ZZWahl))));
}
