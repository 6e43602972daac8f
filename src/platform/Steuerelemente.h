// Creating the controls of a window at their design place, named as in the design.
#pragma once

#include <QFrame>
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

// The outline rectangle the designs draw inside a frame: at (links, oben) twips,
// the frame's size less `weniger` twips.
inline QFrame* Umriss(QWidget* rahmen, const QString& name, int links, int oben, int weniger)
{
    auto* f = new QFrame(rahmen);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setGeometry(links / 15, oben / 15, rahmen->width() - weniger / 15, rahmen->height() - weniger / 15);
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->lower();
    return f;
}
