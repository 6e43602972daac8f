/*
 * Shared behaviour of the pattern filter windows: a derived window supplies its options and its
 * search, and this class ties option toggles to that search, switches between the draw list and
 * the overview List2, and returns to the menu on close.
 */
#include "stats/patterns/MusterfilterQt.h"

#include "core/kit/Farben.h"
#include "platform/VB.h"
#include "stats/patterns/frmMusterMenue.h"

void Musterfilter::TippfeldBauen(QRect rahmen, const QString& hinweisAuto)
{
    frame3 = new QGroupBox(QStringLiteral("Anzeige der Ziehung"), this);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setGeometry(rahmen);
    HintergrundSetzen(frame3, FarbeGelb);

    TippfeldWerte w;
    w.links = 120;
    w.oben = 240;
    w.hinweisAuto = hinweisAuto;
    w.fehlerWeiter = false;
    Feld = new Tippfeld(frame3, this, w, this);
    // List1, Timer1 and cmdAuto point at the ticket field's own widgets, so UebersichtUmschalten
    // can hide and stop them; TippfeldBauen must run before it.
    List1 = Feld->List1;
    Timer1 = Feld->Timer1;
    cmdAuto = Feld->cmdAuto;
}

void Musterfilter::OptionenVerbinden()
{
    for (QRadioButton* o : Optionen())
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            // suchen_ is set while optZeileWaehlen checks a button, so that toggle does not search
            // and optZeileWaehlen calls Suchen once itself, even when the button was already
            // checked and no toggle fires.
            if (an && !suchen_) Suchen();
        });
}

void Musterfilter::Form_Unload(int& Cancel)
{
    (void)Cancel;
    Feld->Stoppen();
    muster::MenueWiederZeigen();
}

int Musterfilter::GewaehlteOption() const
{
    const auto optionen = Optionen();
    for (size_t k = 0; k < optionen.size(); ++k)
        if (optionen[k]->isChecked()) return static_cast<int>(k);
    return -1;
}

void Musterfilter::optZeileWaehlen(int k)
{
    const auto optionen = Optionen();
    if (k < 0 || static_cast<size_t>(k) >= optionen.size()) return;
    suchen_ = true;
    optionen[static_cast<size_t>(k)]->setChecked(true);
    suchen_ = false;
    Suchen();
}

bool Musterfilter::UebersichtUmschalten()
{
    Frame1->hide();
    // A caption of "<" is taken to mean the overview is showing.
    if (cmdUebersicht->text() == QLatin1String("<")) {
        cmdUebersicht->setText(QStringLiteral("Übersicht"));
        optZeileWaehlen(GemerkteOption);
        List2->hide();
        List1->show();
        Bezeichnung1->show();
        Frame1->show();
        Timer1->start();
        return false;
    }
    GemerkteOption = GewaehlteOption();
    Timer1->stop();
    List2->show();
    List2->raise();
    List1->hide();
    Bezeichnung1->hide();
    return true;
}

void Musterfilter::Befehl2_Click()
{
    Unload();
}
