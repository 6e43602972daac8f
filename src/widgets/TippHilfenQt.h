// Labels of the tip windows that report clicks and double clicks (the slot labels,
// the mode labels, the number fields), and the marked test of those windows.
#pragma once

#include <QLabel>

#include "widgets/Tippfeld.h"

class ZahlLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void geklickt();
    void doppelklick();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// In these windows a number counts as marked exactly when its label is bold.
inline bool IstMarkiert(const QLabel* l)
{
    return l && l->font().bold();
}
