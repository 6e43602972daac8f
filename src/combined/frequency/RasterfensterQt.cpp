/*
 * Supplies the shared base of the grid windows. The constructor builds the list view, the grid and
 * the bottom strip. A derived window's constructor then calls SerienAnlegen, KnoepfeAnlegen and,
 * where needed, ZZAnlegen or DatumOderWocheAnlegen to place its controls. Every change of series,
 * Zusatzzahl mode or date/week option ends in the derived html_print, which refills the grid,
 * while the M button only re-marks the current cells.
 */
#include "combined/frequency/RasterfensterQt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QResizeEvent>
#include <QStyle>

#include "combined/frequency/ZahlenfeldQt.h"
#include "core/kit/Farben.h"
#include "core/kit/Programm.h"
#include "platform/Knopfklick.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

Rasterfenster::Rasterfenster(const QString& name, Rasteraufbau aufbau) : Form(name)
{
    HintergrundSetzen(this, FarbeHellgrau);
    ListView1 = new ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->BackColor(0xFFFFC0);  // RGB(192, 255, 255)
    raster = std::make_unique<Haeufigkeitsraster>(*ListView1, std::move(aufbau));
    // The window answers the colour callback itself (and asks the grid).
    ListView1->DrawCallback(this);
    picUnten = Steuerelement<QWidget>(this, QStringLiteral("picUnten"), QRect());
    HintergrundSetzen(picUnten, FarbeHellgrau);
    serien = new Spielartenwahl(this);
    connect(serien, &Spielartenwahl::Click, this, &Rasterfenster::chkArt_Click);
}

void Rasterfenster::SerienAnlegen(const std::array<QRect, 3>& kaesten, const std::array<QRect, 3>& berichte, QRect tipp)
{
    serien->KaestenAnlegen(picUnten, {{{QStringLiteral("Samstagslotto"), kaesten[0]},
                                       {QStringLiteral("Mittwochslotto"), kaesten[1]},
                                       {QStringLiteral("Mittwochslotto B"), kaesten[2]}}});
    serien->BerichtAnlegen(picUnten, berichte);
    serien->TippAnlegen(picUnten, tipp);
}

void Rasterfenster::KnoepfeAnlegen(const QString& maxText, QRect max, QRect info, QRect gmax, QString infoText)
{
    cmdMax_all = Knopf(picUnten, QStringLiteral("cmdMax_all"), maxText, max);
    KlicksVerbinden(this, {{cmdMax_all, &Rasterfenster::cmdMax_all_Click}});
    // Without an info text, cmdInfo stays nullptr and infoText_ stays empty.
    if (!infoText.isEmpty()) {
        cmdInfo = Knopf(picUnten, QStringLiteral("cmdInfo"), QString(), info);
        cmdInfo->setIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation));
        cmdInfo->setToolTip(QStringLiteral("Info"));
        infoText_ = std::move(infoText);
        KlicksVerbinden(this, {{cmdInfo, &Rasterfenster::cmdInfo_Click}});
    }
    lblGMAX = Beschriftung(picUnten, QStringLiteral("lblGMAX"), QStringLiteral("0"), gmax);
}

void Rasterfenster::ZZAnlegen(const std::array<QRect, 3>& orte)
{
    auto* gruppe = new QButtonGroup(this);
    static const char* const modi[3] = {"ohne Zusatzzahl", "mit Zusatzzahl", "nur Zusatzzahl"};
    for (int i = 0; i < 3; ++i) {
        auto* o = Steuerelement<QRadioButton>(picUnten, ArrayName("optZZ", i), orte[static_cast<size_t>(i)]);
        o->setText(QString::fromLatin1(modi[i]));
        gruppe->addButton(o);
        optZZ[static_cast<size_t>(i)] = o;
    }
    // Checked before the toggled handlers are connected, so this initial choice does not trigger a
    // fill.
    optZZ[0]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        connect(optZZ[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool an) {
            // toggled also fires for the button that loses the check; reacting only to the one
            // that gains it gives one refill per switch.
            if (an) optZZ_Click(i);
        });
}

void Rasterfenster::optZZ_Click(int index)
{
    // The option index 0..2 becomes the mode that ZahlenFuellen passes to the count.
    ZZWahl = ZusatzzahlModusAusOption(index);
    html_print();
}

void Rasterfenster::ZahlenFuellen(const std::vector<std::string>& beschriftungen,
                                  const std::function<int32_t(int32_t)>& zeileVon)
{
    raster->Fuellen(beschriftungen,
                    ZahlenProZeile(serien->Ziehungen(), static_cast<int32_t>(beschriftungen.size()), ZZWahl, zeileVon));
}

void Rasterfenster::DatumOderWocheAnlegen(QWidget* eltern, QRect datum, QRect woche)
{
    auto* gruppe = new QButtonGroup(this);
    const QRect orte[2] = {datum, woche};
    const char* const texte[2] = {"Ziehungsdatum", "Spielwoche"};
    for (int i = 0; i < 2; ++i) {
        auto* o = Steuerelement<QRadioButton>(eltern, ArrayName("optDatumOderWoche", i), orte[i]);
        o->setText(QString::fromLatin1(texte[i]));
        gruppe->addButton(o);
        optDatumOderWoche[static_cast<size_t>(i)] = o;
    }
    optDatumOderWoche[0]->setChecked(true);
    for (QRadioButton* o : optDatumOderWoche)
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            if (an) html_print();
        });
}

bool Rasterfenster::NachDatum() const
{
    // Windows that never created the options count as sorted by date.
    return !optDatumOderWoche[0] || optDatumOderWoche[0]->isChecked();
}

QLabel* Rasterfenster::Farbfeld(QWidget* eltern, const QString& name, uint32_t bgr, QRect r)
{
    QLabel* l = Beschriftung(eltern, name, QString(), r);
    HintergrundSetzen(l, bgr);
    l->setFrameShape(QFrame::Box);
    return l;
}

void Rasterfenster::Form_Load()
{
    Zentrieren();
    serien->Laden();
    html_print();
}

void Rasterfenster::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // Cancel is left unchanged; the main menu is shown again on unload.
    MenueZeigen();
}

void Rasterfenster::resizeEvent(QResizeEvent* e)
{
    Form::resizeEvent(e);
    // No layout pass while the window is minimized.
    if (!isMinimized()) Anordnen();
}

void Rasterfenster::chkArt_Click(int)
{
    // The draws are reloaded for the boxes now ticked, before the refill reads them through
    // serien->Ziehungen().
    serien->Laden();
    html_print();
}

void Rasterfenster::cmdMax_all_Click()
{
    // Re-marks against the maximum of the last fill without recounting.
    raster->MaximaMarkieren();
}

void Rasterfenster::cmdInfo_Click()
{
    MsgBox(infoText_, vbInformation, QString::fromLatin1(AppTitel), this);
}

bool Rasterfenster::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    return raster->ICustomDraw_CustomDraw(Row, Col, BackColor, ForeColor);
}
