// The neighbour-number window of the selected series: the draws that hold a run
// of 2 to 6 consecutive numbers, listed per run with the run's numbers marked.
#pragma once

#include "search/neighbours/NachbarfensterQt.h"

class frmGROUP : public Nachbarfenster {
    Q_OBJECT
public:
    frmGROUP();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The search for runs of k, as its button runs it.
    void Nachbarsuche(int k) override;
    void Command2_Click() override;

    QLabel* Bezeichnung12 = nullptr;
};
