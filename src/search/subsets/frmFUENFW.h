// The repetition search over the selected series: the 2- to 6-number combinations
// drawn more than once, with the draw list as progress display and a cancel button.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "search/subsets/WiederholungenQt.h"

class frmFUENFW : public Wiederholungsfenster {
    Q_OBJECT
public:
    frmFUENFW();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Kontroll1_Click();
    void Befehl14_Click();

    QGroupBox* Rahmen4;
    QCheckBox* Kontroll1;
    ListBox* Liste1;
    QLabel *Bezeichnung3, *Bezeichnung10, *lblZ, *Bezeichnung13;
    QLabel *Bezeichnung11, *Bezeichnung12, *Bezeichnung7, *Bezeichnung8, *Bezeichnung9;
    QPushButton* Befehl14;

protected:
    std::string Serientext() const override;
    std::string LetzteZeile() const override;
    void LaufBeginnt() override;
    void LaufEndet() override;
    void BeiZiehung(int32_t d) override;
    bool Abgebrochen() const override;
    void NachSuche(int k) override;

private:
    void ziehungsliste_fuellen();
    QLabel* Anzahlfeld(int k) const;
    bool fortschritt_ = false;
};
