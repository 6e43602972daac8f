// How often each Superzahl was drawn in each game week, over the ticked series
// together, as a grid with the row maxima and minima marked.
#pragma once

#include "combined/frequency/RasterfensterQt.h"

class frmZusammenH_SZ_SW : public Rasterfenster {
    Q_OBJECT
public:
    frmZusammenH_SZ_SW();
    void html_print() override;

    QLabel* lblHeader = nullptr;
    std::array<QLabel*, 2> Label1{};  // the legend's colour squares
    std::array<QLabel*, 2> Label{};   // the legend's texts

protected:
    void Anordnen() override;
};
