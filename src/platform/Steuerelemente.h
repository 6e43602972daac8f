// Creating the controls of a window at their design place, named as in the design.
//
// Every creator makes the control in `eltern`, sets its objectName to the design's
// name and its geometry; the place is given either in pixels (QRect) or, as the
// designs give it, in twips: links, oben, breite, hoehe (15 twips are one pixel).
//
//     Befehl1 = Knopf(this, "Befehl1", QStringLiteral("&Start"), 240, 6900, 1400, 420);
//     Text1 = Textfeld(Rahmen1, "Text1", QStringLiteral("0"), 120, 240, 975, 315);
//     Liste1 = Steuerelement<ListBox>(this, "Liste1", 120, 480, 4000, 3000);
//
// A window that gives many controls the same font or alignment wraps these in a
// small local helper; it does not create and place controls by hand.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>

#include "platform/VB.h"

// A control of type W in `eltern` with the objectName `name` at `r` (pixels).
template <class W>
W* Steuerelement(QWidget* eltern, const QString& name, QRect r)
{
    auto* w = new W(eltern);
    w->setObjectName(name);
    w->setGeometry(r);
    return w;
}
// The same at a place in twips.
template <class W>
W* Steuerelement(QWidget* eltern, const QString& name, int links, int oben, int breite, int hoehe)
{
    return Steuerelement<W>(eltern, name, TwRect(links, oben, breite, hoehe));
}

inline QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text, QRect r)
{
    auto* l = Steuerelement<QLabel>(eltern, name, r);
    l->setText(text);
    return l;
}
inline QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text, int l, int t, int b, int h)
{
    return Beschriftung(eltern, name, text, TwRect(l, t, b, h));
}

// With a `hinweis`, the button shows it as its tooltip.
inline QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text, QRect r,
                          const QString& hinweis = QString())
{
    auto* b = Steuerelement<QPushButton>(eltern, name, r);
    b->setText(text);
    if (!hinweis.isEmpty()) b->setToolTip(hinweis);
    return b;
}
inline QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text, int l, int t, int b, int h,
                          const QString& hinweis = QString())
{
    return Knopf(eltern, name, text, TwRect(l, t, b, h), hinweis);
}

inline QGroupBox* Rahmen(QWidget* eltern, const QString& name, const QString& text, QRect r)
{
    auto* g = Steuerelement<QGroupBox>(eltern, name, r);
    g->setTitle(text);
    return g;
}
inline QGroupBox* Rahmen(QWidget* eltern, const QString& name, const QString& text, int l, int t, int b, int h)
{
    return Rahmen(eltern, name, text, TwRect(l, t, b, h));
}

// A text box holding `text`.
inline QLineEdit* Textfeld(QWidget* eltern, const QString& name, const QString& text, int l, int t, int b, int h)
{
    auto* e = Steuerelement<QLineEdit>(eltern, name, l, t, b, h);
    e->setText(text);
    return e;
}

inline QComboBox* Kombi(QWidget* eltern, const QString& name, int l, int t, int b, int h)
{
    return Steuerelement<QComboBox>(eltern, name, l, t, b, h);
}

// An option button.
inline QRadioButton* Option(QWidget* eltern, const QString& name, const QString& text, int l, int t, int b, int h)
{
    auto* o = Steuerelement<QRadioButton>(eltern, name, l, t, b, h);
    o->setText(text);
    return o;
}

// A rectangle of the design drawn as a box behind the controls around it.
inline QFrame* Kasten(QWidget* eltern, const QString& name, int l, int t, int b, int h)
{
    auto* f = Steuerelement<QFrame>(eltern, name, l, t, b, h);
    f->setFrameShape(QFrame::Box);
    f->lower();
    return f;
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
