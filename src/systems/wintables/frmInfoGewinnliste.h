// The help window of the win-table window, shown modally over it.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>

#include "platform/Form.h"

class frmInfoGewinnliste : public Form {
    Q_OBJECT
public:
    frmInfoGewinnliste();
    void Form_Load() override;

    QLabel* Label3 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
};
