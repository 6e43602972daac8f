// What the window tests of the exhaustive searches share beyond the window-test
// fixture: a button press by a QString name and a list's lines.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>

#include "Fenstertest.h"
#include "widgets/ListBox.h"

// Their own namespace: other window tests of the same program define helpers of
// these names, and one test binary must not see two bodies of one name.
namespace suchfenster {

// The shared fixture under the name these tests were written with.
struct FensterUmgebung : Fensterumgebung {
    PlattformAttrappe& attrappe = *this;
};

inline void klick(QWidget* w, const QString& name)
{
    if (auto* b = ::Kind<QAbstractButton>(w, name)) b->click();
}

inline QString text(QWidget* w, const QString& name)
{
    auto* l = ::Kind<QLabel>(w, name);
    return l ? l->text() : QString();
}

inline QStringList zeilen(ListBox* l)
{
    QStringList z;
    for (int32_t i = 0; i < l->ListCount(); ++i) z << l->List(i);
    return z;
}

}  // namespace suchfenster

using namespace suchfenster;
