// The help window of the system windows: the text on system play (Tag "1") or on
// system files (Tag "2"), rebuilt whenever the window becomes active.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QWindow>
#include <QPushButton>

#include "platform/Form.h"

class frmSystemInfo : public Form {
    Q_OBJECT
public:
    frmSystemInfo();
    void Form_Load() override;
    // Builds caption and text of the view the Tag selects, then sets the margins.
    void Form_Activate();
    void Command1_Click();

    QString Tag;  // written by the opener: "1" system play, "2" system files
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    // The program's window that had the focus before; none while another program had it.
    QPointer<QWindow> vorher_;
};
