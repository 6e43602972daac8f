// The neighbour-number window over the Saturday and Wednesday series together:
// runs of 2 to 6 consecutive numbers merged over the ticked series, and the draws
// whose numbers form several separate runs of a given kind.
#pragma once

#include <QCheckBox>

#include <array>

#include "core/draws/Spielart.h"
#include "search/neighbours/NachbarfensterQt.h"

class frmZusammenGROUP : public Nachbarfenster {
    Q_OBJECT
public:
    frmZusammenGROUP();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // The search for runs of k over the ticked series.
    void Nachbarsuche(int k) override;
    // The draws of the ticked series whose runs are those of type Typ (22, 222, 23, 33, 24).
    void multi(int Typ);
    void cmdMulti_Click(int Index);
    void chkSart_Click(int Index);
    void Command2_Click() override;

    QLabel* lblArt = nullptr;
    std::array<QCheckBox*, 4> chkSart{};  // indexes 1..3
    std::array<QPushButton*, 5> cmdMulti{};
    std::array<QLabel*, 5> lblMulti{};

protected:
    void EingabenSperren(bool sperren) override;

private:
    // The ticked series, each read into a history of its own: the menu's series
    // stays loaded.
    std::vector<std::pair<Spielart, DrawHistory>> SerienLaden();
};
