// How often every other number was drawn together with one or two chosen numbers
// (for example fixed numbers), over the ticked series together.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Spielartenwahl.h"

class frmZusammenBank : public Form {
    Q_OBJECT
public:
    frmZusammenBank();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void berechnung();
    void chkArt_Click(int index);
    void optA_Click(int index);
    void Command1_Click();

    QGroupBox* frmArt = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    Spielartenwahl* serien = nullptr;
    std::array<QRadioButton*, 2> optA{};
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    ListBox* List3 = nullptr;
    ListBox* List2 = nullptr;
    ListBox* lstTemp = nullptr;
    std::array<QLabel*, 2> Label1{};
    QPushButton* Command1 = nullptr;
    // 2: one chosen number and its partner; 3: two chosen numbers and their partner.
    int32_t Gruppengroesse = 0;
};
