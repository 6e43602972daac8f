// The tip under the former prize classes with Zusatzzahl, or a combination search;
// reached from the tip-comparison window, which it shows again when it closes.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <random>

#include "platform/Form.h"
#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "tips/TippHilfenQt.h"

class frmLottoneu_alt_mitZZ : public Form, public ICustomDraw {
    Q_OBJECT
public:
    frmLottoneu_alt_mitZZ();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool ICustomDraw_CustomDraw(int32_t ItemIndex, int32_t ColumnIndex, int32_t& BackColor, int32_t& ForeColor) override;

    void Befehl12_Click();
    void Bezeichnung6_Click(int Index);
    void option1_Click();
    void Option2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Befehl19_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    void Befehl6_Click();
    void Schritt_Click(int schritt);

    std::array<ZahlLabel*, 50> Bezeichnung6{};
    QLabel* lblSZ = nullptr;
    ListView* ListView1 = nullptr;
    QRadioButton *option1 = nullptr, *Option2 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Form_Activate();
    void Seriencaptions();
    QString Jahr() const;
    void ZahlUmschalten(int Index);
    void gewinne();
    void kombination_suchen();
    void spalten_anlegen();
    void PositionszahlBerechnen();
    void Fuellzeilen(int bis);

    QGroupBox *Rahmen1, *Rahmen2, *Rahmen3, *Rahmen4, *Rahmen5, *Rahmen6;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Bezeichnung1, *Bezeichnung8,
        *Bezeichnung13, *Bezeichnung17, *Bezeichnung18, *Bezeichnung19, *Bezeichnung20, *Bezeichnung115_1;
    QLabel* Slot[6];
    QLineEdit* Text[6];
    QLineEdit *txtNull, *txtEiner, *txtZweier, *txtDreier, *txtDZ, *txtVierer, *txtVZ, *txtFuenfer, *txtFZ,
        *txtSechser, *txtSSZ, *Text7;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Befehl1, *Befehl2, *Befehl3, *Befehl4, *Befehl6,
        *Befehl12, *Befehl19;
    QPushButton* Schritt[6];

    int16_t Tippzahl[6] = {};
    int16_t AnzahlMarkiert = 0;
    int AnstossDurchCode = 0;
    bool laeuft_ = false;
    std::mt19937 zufall_;
};
