// The ticket-format pages: every draw of the selected series as a 7x7 ticket field,
// one linked HTML page per game year in a folder below the program folder.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <cstdint>

#include "platform/Form.h"
#include "widgets/ListBox.h"

class frmTippformat : public Form {
    Q_OBJECT
public:
    frmTippformat();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr;
    ListBox* List1 = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QFrame* Shape3 = nullptr;

    int16_t Abbruch = 0;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    bool geschlossen_ = false;
};
