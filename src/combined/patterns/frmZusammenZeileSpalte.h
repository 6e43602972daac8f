// The row, column and number filter over the series ticked together.
#pragma once

#include <QGroupBox>

#include "widgets/Bereichsfilter.h"
#include "widgets/Spielartenwahl.h"

class frmZusammenZeileSpalte : public Bereichsfilter {
    Q_OBJECT
public:
    frmZusammenZeileSpalte();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void chkArt_Click(int index);

    Spielartenwahl* serien = nullptr;
    QGroupBox* frmArt = nullptr;

protected:
    // The draws of the window's own load.
    const DrawHistory& Ziehungen() const override { return serien->Ziehungen(); }
};
