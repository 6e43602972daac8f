// How often each number was drawn in each game week, over the ticked series
// together, as a grid with the row maxima and minima marked.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "platform/Form.h"
#include "listview/Haeufigkeitsraster.h"
#include "widgets/Spielartenwahl.h"

class frmZusammenHSW : public Form, public ICustomDraw {
    Q_OBJECT
public:
    frmZusammenHSW();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Fills the whole grid from the loaded draws in the current ZZWahl.
    void html_print();
    void chkArt_Click(int index);
    void optZZ_Click(int index);
    void cmdMax_all_Click();
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;

    ListView* ListView1 = nullptr;
    std::unique_ptr<Haeufigkeitsraster> raster;
    QWidget* picUnten = nullptr;
    Spielartenwahl* serien = nullptr;
    std::array<QRadioButton*, 3> optZZ{};
    QPushButton* cmdMax_all = nullptr;
    QLabel* lblGMAX = nullptr;
    int ZZWahl = 1;

protected:
    void resizeEvent(QResizeEvent* e) override;
};
