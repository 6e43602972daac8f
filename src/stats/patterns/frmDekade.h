// The decade filter: draws by their counts per decade and by their set of decades.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

#include "platform/Form.h"
#include "widgets/ListBox.h"

class frmDekade : public Form {
    Q_OBJECT
public:
    frmDekade();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Appends every draw with its decade counts to lstAll.
    void listAll();
    // Lists the draws of a constellation (0: the ticked boxes) in lstMuster.
    void Berech(int mask);

    void Command1_Click();
    void Liste_MouseDown(int k);
    void cmdInfo_Click();
    void cmdWeg_Click();
    void cmdExit_Click();

    int32_t Trefferzahl() const { return treffer_; }

    std::array<QLabel*, 5> Label1{};
    std::array<ListBox*, 5> Liste{};  // List0..List4
    std::array<QLabel*, 5> lblC{};
    std::array<QCheckBox*, 5> Check1{};
    QPlainTextEdit* Text1 = nullptr;
    QLabel* lblG = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<QLabel*, 2> lblAll{};
    ListBox* lstAll = nullptr;
    QLabel* lblGesamt = nullptr;
    ListBox* lstMuster = nullptr;
    QLabel* lblMuster = nullptr;
    QLabel* lblK = nullptr;
    QPushButton* cmdInfo = nullptr;
    QGroupBox* frmInfo = nullptr;
    ListBox* lstInfo = nullptr;
    QPushButton* cmdWeg = nullptr;
    QLabel* Bezeichnung13 = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    int32_t treffer_ = 0;
};
