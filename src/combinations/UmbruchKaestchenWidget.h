// A check box whose caption wraps onto further lines when its height holds them,
// as the check boxes of the designs do.
#pragma once

#include <QCheckBox>

class UmbruchKaestchen : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* e) override;
    // The whole control takes the click, caption lines included.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
