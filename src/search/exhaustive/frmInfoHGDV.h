// The info window of the brute-force search windows: running times and a hint at
// the faster search; one instance serves both windows and is only hidden.
#pragma once

#include <QPushButton>

#include "platform/Form.h"
#include "widgets/ListBox.h"

class frmInfoHGDV : public Form {
    Q_OBJECT
public:
    frmInfoHGDV();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Befehl1_Click();

    ListBox* Liste1 = nullptr;
    QPushButton* Befehl1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
