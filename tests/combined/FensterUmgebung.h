// The window tests of the combined windows: the three series in a program folder,
// the Saturday series loaded as the menu leaves it, the platform stubbed.
#pragma once

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fenstertest.h"
#include "combined/DreiSerien.h"
#include "platform/VB.h"

// The three series in the program folder, the Saturday series loaded as the menu
// left it; the window is unloaded at the end.
struct ZusammenUmgebung : Fensterumgebung {
    explicit ZusammenUmgebung(const char* name) : fenster(name)
    {
        DreiSerienSchreiben(*this);
        LOTTO1.Spielart = 1;
        ZiehungenLaden(0);
    }
    ~ZusammenUmgebung()
    {
        Forms::Unload(fenster);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T>
    T* Kind(Form* f, const QString& name) const
    {
        return ::Kind<T>(f, name);
    }
    QString Text(Form* f, const QString& name) const { return Kind<QLabel>(f, name)->text(); }
    // The menu's series is back in the arrays.
    static void SamstagGeladen()
    {
        EXPECT_EQ(LOTTO1.GeladeneSerien, SerieSamstag);
        EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3693);
        EXPECT_EQ(LOTTO1.Spielart, 1);
    }

    std::string fenster;
    PlattformAttrappe& plattform = *this;
};

inline QString Z(const char* n, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(n)).arg(i); }

// The six numbers of draw k of the loaded arrays.
inline std::vector<int> Zahlen(int32_t k)
{
    std::vector<int> z;
    for (int i = 1; i <= 6; ++i) z.push_back(LOTTO1.Zahl(k, i));
    return z;
}
