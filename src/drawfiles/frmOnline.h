// Download of the draw files with backup, acceptance check and restore.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "drawfiles/clsDownloadQt.h"
#include "platform/Form.h"

// The progress bar: a box filled from the left up to the value.
class Fortschrittsbalken : public QWidget {
public:
    using QWidget::QWidget;
    void Setzen(int32_t wert, QColor farbe, double maximum);
    void Leeren();
    int32_t Wert() const { return wert_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int32_t wert_ = 0;
    double maximum_ = 100;
    QColor farbe_;
};

class frmOnline : public Form {
    Q_OBJECT
public:
    frmOnline();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void cmdStart_Click(int index);
    void Command1_Click();  // help
    void Command2_Click();  // back to the menu
    void dl_Update();

    QLabel* Label4;
    std::array<QPushButton*, 3> cmdStart{};
    QLabel* lblVerz;
    QLineEdit* txtFolder;
    QLineEdit *txtSa, *txtMa, *txtURL;  // hidden source addresses
    QGroupBox* fraStatus;
    std::array<QLabel*, 6> lblInfo{};
    std::array<QLabel*, 7> lblStatus{};
    Fortschrittsbalken* Picture1;
    QLabel* Label3;
    QPushButton *Command1, *Command2;

    clsDownload dl;

private:
    void knoepfe(bool an);
    // The status of a window that has not started a transfer: every figure 0, the bar empty.
    void statusLeeren();
    bool gestoppt_ = false;  // the window's close stopped the transfer
};
