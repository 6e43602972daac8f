// How often each number was drawn in each game week, over the ticked series
// together, as a grid with the row maxima and minima marked.
#pragma once

#include "combined/frequency/RasterfensterQt.h"

class frmZusammenHSW : public Rasterfenster {
    Q_OBJECT
public:
    frmZusammenHSW();
    // Fills the whole grid from the loaded draws in the current ZZWahl.
    void html_print() override;

protected:
    void Anordnen() override;
};
