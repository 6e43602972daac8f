// The hint window of the slip printing: how to feed and adjust the slip.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Form.h"

class frmInfo : public Form {
    Q_OBJECT
public:
    frmInfo();
    void Form_Load() override;
    void Command1_Click() { Unload(); }

    QPlainTextEdit* Text1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
};

// The picture of a slip being fed into the printer (350 x 246), drawn by code.
QImage Einzugsbild();
