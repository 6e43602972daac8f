// The program folder with the shipped Saturday history loaded, for the tests of
// the export windows; the window and the menu are unloaded at the end.
#pragma once

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "core/draws/LOTTO1.h"

struct Exportfenster : Fensterumgebung {
    explicit Exportfenster(const char* fenster) : fenster_(fenster)
    {
        echteSamstagsdatei();
        LOTTO1.Spielart = Spielart::Samstag;
        ZiehungenLaden();
    }
    ~Exportfenster()
    {
        Forms::Unload(fenster_);
        Forms::Unload("frmLSTART");
        QApplication::processEvents();
    }
    template <class T>
    T* Kind(QWidget* w, const char* name)
    {
        auto* k = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
    QString AufDemDesktop(const char* name) const { return QDir(Desktop()).filePath(QLatin1String(name)); }

    PlattformAttrappe& p = *this;  // the name these tests were written with

private:
    const char* fenster_;
};
