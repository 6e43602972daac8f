// Creating the controls of a window at their design place, named as in the design.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

// A control of type W in `eltern` with the objectName `name` at `r` (pixels).
template <class W>
W* Steuerelement(QWidget* eltern, const QString& name, QRect r)
{
    auto* w = new W(eltern);
    w->setObjectName(name);
    w->setGeometry(r);
    return w;
}

inline QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text, QRect r)
{
    auto* l = Steuerelement<QLabel>(eltern, name, r);
    l->setText(text);
    return l;
}

inline QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text, QRect r)
{
    auto* b = Steuerelement<QPushButton>(eltern, name, r);
    b->setText(text);
    return b;
}

inline QGroupBox* Rahmen(QWidget* eltern, const QString& name, const QString& text, QRect r)
{
    auto* g = Steuerelement<QGroupBox>(eltern, name, r);
    g->setTitle(text);
    return g;
}
