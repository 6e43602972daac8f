// How often each number was drawn in each year, over the ticked series together,
// as a grid with the row maxima and minima marked.
#pragma once

#include <QGroupBox>

#include "combined/frequency/RasterfensterQt.h"

class frmZusammenHJahr : public Rasterfenster {
    Q_OBJECT
public:
    frmZusammenHJahr();
    void html_print() override;

    QGroupBox* Frame99 = nullptr;

protected:
    void Anordnen() override;
};
