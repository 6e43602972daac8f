#include "combined/frequency/frmZusammenHSW.h"

#include <QButtonGroup>
#include <QResizeEvent>

#include <algorithm>

#include "combined/frequency/ZahlenfeldQt.h"
#include "core/LOTTO1.h"
#include "platform/Menue.h"
#include "platform/Knopfklick.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmZusammenHSW, "frmZusammenHSW");

namespace {
constexpr int StreifenHoehe = 480;
constexpr int Wochen = 53;
}  // namespace

frmZusammenHSW::frmZusammenHSW() : Form(QStringLiteral("frmZusammenHSW"))
{
    setWindowTitle(QStringLiteral("Gesamtübersicht, Häufigkeit jeder Gewinnzahl zu den einzelnen Spielwochen "
                                  "(Maxima \"rot\" hinterlegt, Minima \"blau\" hinterlegt)."));
    resize(Tw(17835), Tw(7980));
    HintergrundSetzen(this, 0xE0E0E0);

    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->BackColor(0xFFFFC0);  // RGB(192, 255, 255)
    raster = std::make_unique<Haeufigkeitsraster>(*ListView1, Rasteraufbau::Zahlen("SW", "SW1", "SW", 30));
    // The window answers the colour callback itself (and asks the grid).
    ListView1->DrawCallback(this);

    picUnten = Steuerelement<QWidget>(this, QStringLiteral("picUnten"), QRect());
    HintergrundSetzen(picUnten, 0xE0E0E0);
    // Two lines in the strip: each series box above its part of the load report,
    // the overall maximum above the number of draws.
    serien = new Spielartenwahl(this);
    serien->KaestenAnlegen(picUnten, {{{QStringLiteral("Samstagslotto"), TwRect(60, 15, 1560, 225)},
                                       {QStringLiteral("Mittwochslotto"), TwRect(1680, 15, 1560, 225)},
                                       {QStringLiteral("Mittwochslotto B"), TwRect(3300, 15, 1680, 225)}}});
    serien->BerichtAnlegen(picUnten, {TwRect(120, 240, 1560, 225), TwRect(1740, 240, 1560, 225), TwRect(3360, 240, 1620, 225)});
    connect(serien, &Spielartenwahl::Click, this, &frmZusammenHSW::chkArt_Click);

    auto* gruppe = new QButtonGroup(this);
    static const char* const modi[3] = {"ohne Zusatzzahl", "mit Zusatzzahl", "nur Zusatzzahl"};
    for (int i = 0; i < 3; ++i) {
        auto* o = Steuerelement<QRadioButton>(picUnten, ArrayName("optZZ", i), TwRect(5100 + 1830 * i, 105, 1800, 255));
        o->setText(QString::fromLatin1(modi[i]));
        gruppe->addButton(o);
        optZZ[static_cast<size_t>(i)] = o;
    }
    optZZ[0]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        connect(optZZ[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) optZZ_Click(i);
        });

    cmdMax_all = Knopf(picUnten, QStringLiteral("cmdMax_all"), QStringLiteral("M"), TwRect(10650, 75, 375, 330));
    cmdMax_all->setToolTip(QStringLiteral("Maxima markieren (gelb)"));
    KlicksVerbinden(this, {{cmdMax_all, &frmZusammenHSW::cmdMax_all_Click}});
    lblGMAX = Beschriftung(picUnten, QStringLiteral("lblGMAX"), QStringLiteral("0"), TwRect(11160, 15, 6600, 225));
    serien->TippAnlegen(picUnten, TwRect(11160, 240, 6600, 225));
}

void frmZusammenHSW::Form_Load()
{
    Zentrieren();
    ZZWahl = 1;
    serien->Laden();
    html_print();
}

void frmZusammenHSW::Form_Unload(int& Cancel)
{
    (void)Cancel;
    MenueSerieWiederherstellen();
    MenueZeigen();
}

void frmZusammenHSW::resizeEvent(QResizeEvent* e)
{
    Form::resizeEvent(e);
    if (isMinimized()) return;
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
    const auto zeilen = ZahlenProZeile(LOTTO1, Wochen, ZZWahl, [](int32_t i) { return LOTTO1.Spielwoche[static_cast<size_t>(i)] - 1; });
    raster->Fuellen(beschriftungen, zeilen);
    lblGMAX->setText(QStringLiteral("Maximum zu einer Spielwoche gezogen:  %1 mal (%2)")
                         .arg(raster->Maximum().anzahl)
                         .arg(Q(ZZWahlText(ZZWahl))));
}

void frmZusammenHSW::chkArt_Click(int)
{
    serien->Laden();
    html_print();
}

void frmZusammenHSW::optZZ_Click(int index)
{
    ZZWahl = index + 1;
    html_print();
}

void frmZusammenHSW::cmdMax_all_Click()
{
    raster->MaximaMarkieren();
}

bool frmZusammenHSW::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    return raster->ICustomDraw_CustomDraw(Row, Col, BackColor, ForeColor);
}
