// The time travel: one tip (six numbers and a Superzahl) against the draws of the
// ticked series together, or the draws of those series that hold a combination of
// one to six numbers.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "tips/TippvergleichQt.h"
#include "tips/timetravel/Zeitreise.h"

class Spielartenwahl;

class frmZusammenLottoneu : public Tippvergleich {
    Q_OBJECT
public:
    frmZusammenLottoneu();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // What the controls do.
    void option1_Click() override;
    void Option2_Click() override;
    void lblC_Click(int Index);
    void chkArt_Click(int Index);
    void Bezeichnung6_Click(int Index) override;
    void Command3_Click() override {}
    void Befehl19_Click() override;
    void Befehl13_Click();
    void Befehl18_Click();
    void cmdHtml_Gewinn_Click();

    int32_t AusgewerteteZiehungen = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Form_Activate() override;
    void ZahlUmschalten(int Index) override;
    void PositionsfeldVorbereiten() override;
    int PositionsfeldBreite() const override { return 5385; }
    // The last ticked series of the last evaluation or search; before any, the menu's.
    const DrawHistory& ZuletztGeladen() const override;

private:
    void TippAuswerten();
    void KombinationSuchen();
    // The ticked series, read from the program folder into the window's histories.
    std::vector<Zeitreiseserie> SerienLesen();
    void ZeilenEintragen(const std::vector<std::vector<std::string>>& zeilen);
    // Whether the list, the counters and the tip still belong to the last complete
    // run: the exports write only such results.
    void Ergebnisgueltig(bool gueltig);
    void ZaehlerNull();

    QGroupBox *Frame1, *Frame2, *Frame4, *frame3;
    QLabel *Label4, *lblAuswahl;
    ZahlLabel *lblC[2], *lblOPT1[2];
    QLineEdit *txtZZ, *txtSechser_SZ;
    QPushButton *Befehl13, *Befehl18, *cmdHtml_Gewinn;
    Spielartenwahl* serien_ = nullptr;
    bool gueltig_ = false;
    // One history per series (Saturday, Wednesday A, Wednesday B) as the last run read
    // it, and which of them it read last (-1: no run yet).
    std::array<DrawHistory, 3> serienDaten_;
    int zuletzt_ = -1;
};
