// How often each Superzahl was drawn in each year, over the ticked series together,
// as a grid with the row maxima and minima marked.
#pragma once

#include "combined/frequency/RasterfensterQt.h"

class frmZusammenH_SZ_Jahr : public Rasterfenster {
    Q_OBJECT
public:
    frmZusammenH_SZ_Jahr();
    void html_print() override;

    QLabel* lblInfo = nullptr;
    std::array<QLabel*, 4> Label{};  // 0, 1 the legend's texts; 2, 3 its colour squares

protected:
    void Anordnen() override;
};
