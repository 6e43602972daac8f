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
// left it; the window is unloaded at the end. The window reads the series it
// evaluates into its own draws: at the end, while it is still open after every load
// the test made, and again after it closed, the menu's series must be unchanged.
struct ZusammenUmgebung : Fensterumgebung {
    explicit ZusammenUmgebung(const char* name) : fenster(name), menue(ladenUndMerken())
    {
    }
    ~ZusammenUmgebung()
    {
        menue.Unveraendert("window open");
        Forms::Unload(fenster);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        menue.Unveraendert("window closed");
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
        EXPECT_EQ(LOTTO1.Spielart, Spielart::Samstag);
    }

    std::string fenster;
    PlattformAttrappe& plattform = *this;
    MenueSerieStand menue;

private:
    MenueSerieStand ladenUndMerken()
    {
        DreiSerienSchreiben(*this);
        LOTTO1.Spielart = Spielart::Samstag;
        ZiehungenLaden();
        return {};
    }
};

inline QString Z(const char* n, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(n)).arg(i); }

// The six numbers of draw k of `h` (a window's own draws).
inline std::vector<int> Zahlen(const DrawHistory& h, int32_t k)
{
    std::vector<int> z;
    for (int i = 1; i <= 6; ++i) z.push_back(h.Zahl(k, i));
    return z;
}
