// How many draws ago each number was last drawn, Saturday and Wednesday A together.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <string>
#include <vector>

#include "combined/frequency/ZahlenfeldQt.h"
#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Spielartenwahl.h"

class frmZusammenZuletzt : public Form {
    Q_OBJECT
public:
    frmZusammenZuletzt();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void sortlist_fuellen();
    void zuletzt_berechnen();
    void chkArt_Click(int index);
    void cmdEnd_Click();

    QGroupBox* Frame1 = nullptr;
    // The 49 number labels, filled with counts and colours by zuletzt_berechnen.
    Zahlenwertfeld feld;
    // lstSort is hidden and only mirrors sortiert_.
    ListBox *lstZuletzt = nullptr, *lstZuletztSort = nullptr, *lstSort = nullptr;
    std::array<QLabel*, 2> lblSort{}, Label1{};
    std::array<QLabel*, 3> lblLegende{};
    Spielartenwahl* serien = nullptr;
    QPushButton* cmdEnd = nullptr;

private:
    // The sorted draw lines built once in sortiert_fuellen at load; every later evaluation reads
    // them again.
    std::vector<std::string> sortiert_;
};
