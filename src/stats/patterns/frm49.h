// The table view of the draws: Saturday and Wednesday A merged by date, one column
// per number and per Superzahl, the drawn ones coloured.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <array>

#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "platform/Form.h"
#include "widgets/ListBox.h"

class frm49 : public Form, public ICustomDraw {
    Q_OBJECT
public:
    frm49();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Loads the ticked series, merges them by date and fills the table.
    void sortlist_fuellen();
    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;

    ListView* ListView1 = nullptr;
    QWidget* Picture1 = nullptr;
    std::array<QCheckBox*, 2> chkSart{};
    std::array<QLabel*, 2> lblA{};
    std::array<QRadioButton*, 2> optAnz{};
    QComboBox* cmbAnz = nullptr;
    QLabel* lblAnz = nullptr;
    QLabel* lblLegende = nullptr;
    ListBox* lstSort = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void spalten_anlegen();
    void neuFuellen();
};
