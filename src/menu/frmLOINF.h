// The info window: prize classes, odds, shares and combination counts, and three
// lines about the loaded draws, in one list.
#pragma once

#include <QPushButton>

#include "platform/Form.h"
#include "widgets/ListBox.h"

class frmLOINF : public Form {
    Q_OBJECT
public:
    frmLOINF();

    // Fills the list from the series and the number of draws loaded now; the list
    // is complete as soon as the window is loaded, shown or not.
    void Form_Load() override;
    void Befehl1_Click();

    QPushButton* Befehl1 = nullptr;
    ListBox* Liste15 = nullptr;

    void Form_Activate() override;
};
