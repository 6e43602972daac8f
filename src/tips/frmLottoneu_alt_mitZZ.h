// The tip under the former prize classes with Zusatzzahl, or a combination search;
// reached from the tip-comparison window, which it shows again when it closes.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "tips/TippvergleichQt.h"

class frmLottoneu_alt_mitZZ : public Tippvergleich {
    Q_OBJECT
public:
    frmLottoneu_alt_mitZZ();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool ICustomDraw_CustomDraw(int32_t ItemIndex, int32_t ColumnIndex, int32_t& BackColor, int32_t& ForeColor) override;

    void Bezeichnung6_Click(int Index) override;
    void option1_Click() override;
    void Option2_Click() override;
    void Command3_Click() override;
    void Befehl19_Click() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Form_Activate() override;
    void ZahlUmschalten(int Index) override;
    int PositionsfeldBreite() const override { return 4815; }

private:
    void Seriencaptions();
    void gewinne();
    void kombination_suchen();
    void spalten_anlegen();

    QGroupBox* Rahmen5;
    QLabel *Label4, *Label6, *Label7, *Label8, *Bezeichnung115_1;
    QLineEdit* txtSSZ;
};
