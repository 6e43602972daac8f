// The sum of the winning numbers of every draw, listed by sum.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"
#include "widgets/ListBox.h"

class frmLquer : public Form {
    Q_OBJECT
public:
    frmLquer();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Befehl1_Click();  // without Zusatzzahl
    void Befehl2_Click();  // with Zusatzzahl
    void Befehl3_Click();  // back to the menu
    void Befehl4_Click();  // most frequent sum
    void cmdInfo_Click();

    QPushButton* Befehl1 = nullptr;
    QPushButton* Befehl2 = nullptr;
    QPushButton* Befehl3 = nullptr;
    QPushButton* Befehl4 = nullptr;
    QPushButton* cmdInfo = nullptr;
    ListBox* Liste1 = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung2 = nullptr;
    QLabel* Bezeichnung3 = nullptr;
    QLabel* Bezeichnung4 = nullptr;
    QLabel* Bezeichnung5 = nullptr;
    QLabel* Bezeichnung6 = nullptr;
    QLabel* Bezeichnung7 = nullptr;
    QLabel* Bezeichnung8 = nullptr;

private:
    void fuellen(bool mitZZ);
    bool mitZZ_ = false;
};
