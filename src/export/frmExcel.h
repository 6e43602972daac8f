// The worksheet export of the selected series. The main menu loads the window
// hidden and presses its button; the window itself is never shown.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/Form.h"

class frmExcel : public Form {
    Q_OBJECT
public:
    frmExcel();
    void Form_Load() override;
    // The menu's Excel button presses Command2.
    void Ausfuehren() override { Command2_Click(); }

    // Writes every loaded draw into the series' worksheet file on the Desktop,
    // reports it and opens it; a failed write is reported and nothing is opened.
    void Command2_Click();

    QLabel* Label2 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label3 = nullptr;
};
