/*
 * Supplies the brute-force repetition window with its own choice of series. BruteForceFenster
 * calls the overridden hooks: Ziehungen gives the history loaded by the Spielartenwahl, and
 * SucheErlaubt refuses a start with no series ticked. StartzeitMerken and VergangeneSekunden time
 * a run in whole seconds. ClipSerie and ClipSchluss add the series title and the tip text to the
 * clipboard. Sperren locks the series frame, and Zurueck returns to the menu.
 */
#include "search/exhaustive/frmZusammenHGDV.h"

#include "core/kit/Format.h"
#include "core/draws/Serientexte.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "widgets/Spielartenwahl.h"

frmZusammenHGDV::frmZusammenHGDV() : BruteForceFenster(QStringLiteral("frmZusammenHGDV"), true)
{
    const QFont verdana = VBSchrift(QStringLiteral("Verdana"), 8.25);
    frmArt = Rahmen(this, QStringLiteral("frmArt"), QStringLiteral("Alle Ziehungen dieser Spielarten einbeziehen"),
                    TwRect(3000, 5940, 8880, 1320));
    frmArt->setFont(verdana);
    lblArt = Beschriftung(frmArt, QStringLiteral("lblArt"), QStringLiteral("Alle Ziehungen dieser Spielarten einbeziehen:"),
                          TwRect(120, 300, 3600, 510));
    lblArt->setWordWrap(true);
    serien = new Spielartenwahl(this);
    serien->KaestenAnlegen(frmArt, {{{QStringLiteral("Samstagslotto"), TwRect(3840, 240, 2400, 285)},
                                     {QStringLiteral("Mittwochslotto"), TwRect(3840, 600, 2400, 285)},
                                     {QStringLiteral("Mittwochslotto (B)"), TwRect(3840, 960, 2400, 285)}}});
    serien->BerichtAnlegen(frmArt, {TwRect(6300, 255, 2460, 255), TwRect(6300, 615, 2460, 255),
                                    TwRect(6300, 975, 2460, 255)});
    serien->TippAnlegen(this, TwRect(3000, 7380, 8880, 300));
    // The series controls are created with the default font, so Verdana is set on each of them
    // after they exist.
    for (QWidget* w : std::initializer_list<QWidget*>{lblArt, serien->chkArt[0], serien->chkArt[1], serien->chkArt[2],
                                                      serien->lblZ[0], serien->lblZ[1], serien->lblZ[2], serien->lblTipp})
        w->setFont(verdana);
    connect(serien, &Spielartenwahl::Click, this, [this](int i) { chkArt_Click(i); });
}

bool frmZusammenHGDV::keineSerie() const
{
    return !serien->Gehakt(0) && !serien->Gehakt(1) && !serien->Gehakt(2);
}

const DrawHistory& frmZusammenHGDV::Ziehungen() const
{
    return serien->Ziehungen();
}

void frmZusammenHGDV::Laden()
{
    serien->Laden();
    // Loading the series resets the result list's height to a fixed 1320 twips and keeps its
    // width.
    Liste1->resize(Liste1->width(), Tw(1320));
}

void frmZusammenHGDV::chkArt_Click(int)
{
    // During a run the series stay as they are, since the search is reading their history.
    if (Laeuft()) return;
    if (keineSerie()) {
        // Nothing is loaded: the window's history keeps the last load.
        for (QLabel* l : serien->lblZ) l->setText(QStringLiteral("-"));
        serien->lblTipp->setText(QStringLiteral("Anzahl der auszuwertenden Ziehungen: 0"));
        return;
    }
    serien->Laden();
}

bool frmZusammenHGDV::SucheErlaubt()
{
    // A start is refused only when none of the three series is ticked; the message then explains
    // why.
    if (!keineSerie()) return true;
    MsgBox(QString::fromUtf8("Bitte mindestens eine Spielart auswählen."), vbInformation, QString(), this);
    return false;
}

void frmZusammenHGDV::StartzeitMerken()
{
    // The clock is rounded to whole seconds by CLng. VergangeneSekunden subtracts the stored
    // value, so a run is timed to the second.
    Startzeit = CLng(Uhr());
}

int32_t frmZusammenHGDV::VergangeneSekunden() const
{
    return CLng(Uhr()) - Startzeit;
}

std::string frmZusammenHGDV::ClipSerie() const
{
    // The title is built from which of the three series are ticked.
    return Spielartentitel(serien->Gehakt(0), serien->Gehakt(1), serien->Gehakt(2));
}

std::string frmZusammenHGDV::ClipSchluss() const
{
    return serien->lblTipp->text().toStdString();
}

void frmZusammenHGDV::Sperren(bool an)
{
    // The series cannot change while a search runs over them.
    frmArt->setEnabled(!an);
}

void frmZusammenHGDV::Zurueck()
{
    MenueZeigen();
}

TESSARIL_FORM(frmZusammenHGDV, "frmZusammenHGDV");
