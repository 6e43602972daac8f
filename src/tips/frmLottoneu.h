// The tip-comparison window: one tip against every draw of the loaded series
// under the current prize classes, or a search for a combination of 1..6 numbers.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tips/TippvergleichQt.h"
#include "platform/Tippuebergabe.h"

class frmLottoneu : public Tippvergleich, public TippEmpfaenger {
    Q_OBJECT
public:
    frmLottoneu();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // What the buttons do; other windows hand a tip over through these.
    void option1_Click() override;
    void Option2_Click() override;
    void Option3_Click(int Index);
    void lblC_Click(int Index);
    void lblc2_Click(int Index);
    void Bezeichnung6_Click(int Index) override;
    void Command3_Click() override;
    void Befehl19_Click() override;
    void Befehl13_Click();
    void Befehl18_Click();
    void cmdHtml_Gewinn_Click();
    // The tip of a generator: the comparison with all draws, exactly these numbers
    // marked and evaluated, the window shown.
    void TippUebernehmen(const std::vector<int32_t>& zahlen) override;

    QRadioButton* Option3[2] = {};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Form_Activate() override;
    void ZahlUmschalten(int Index) override;
    void PositionsfeldVorbereiten() override;
    int PositionsfeldBreite() const override { return 5400; }

private:
    void gewinne();
    void treffer();
    void kombination_suchen();
    void spalten_anlegen();
    void Auswerten(bool alleZiehungen);
    void ZaehlerLeeren(bool auchSechserSZ);
    void Seriencaptions(bool aktiv);
    void Ruhen();

    QGroupBox *Frame1, *Frame2, *Frame4, *Frame5, *frame3;
    QLabel* Label6;
    ZahlLabel *lblC[2], *lblc2[2], *lblOPT1[2], *lblOPT3[2];
    QLineEdit *txtZZ, *txtSechser_SZ;
    QPushButton *Befehl13, *Befehl18, *cmdHtml_Gewinn;
};
