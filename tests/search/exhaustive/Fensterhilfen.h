// What the window tests of the exhaustive searches share: controls by name, a
// button press, a list's lines, and the window unloaded after each test.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStringList>

#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "platform/Form.h"
#include "platform/TestHooks.h"
#include "widgets/ListBox.h"

// Their own namespace: other window tests of the same program define helpers of
// these names, and one test binary must not see two bodies of one name.
namespace suchfenster {

// A program folder with the platform stubbed; every window is unloaded at the end.
struct FensterUmgebung : ProgrammUmgebung {
    PlattformAttrappe attrappe;
    ~FensterUmgebung()
    {
        Forms::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

template <class T>
T* Kind(QWidget* w, const QString& name)
{
    T* k = w->findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}

inline void klick(QWidget* w, const QString& name)
{
    if (auto* b = Kind<QAbstractButton>(w, name)) b->click();
}

inline QString text(QWidget* w, const QString& name)
{
    auto* l = Kind<QLabel>(w, name);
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
