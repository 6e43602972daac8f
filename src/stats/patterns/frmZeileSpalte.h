// The row, column and number filter on the ticket field over the menu's series.
#pragma once

#include "widgets/Bereichsfilter.h"

class frmZeileSpalte : public Bereichsfilter {
    Q_OBJECT
public:
    frmZeileSpalte();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};
