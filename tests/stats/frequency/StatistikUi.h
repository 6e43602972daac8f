// Helpers for the window tests of the statistics windows.
#pragma once

#include <QString>

#include <vector>

#include "Fenstertest.h"
#include "platform/VB.h"
#include "Statistikfixture.h"

// Four Saturday draws over a change of year, with Zusatzzahl 7 and 49 in two of them.
inline const std::vector<TestZiehung> Samstag = {
    {1955, 41, {1, 2, 3, 4, 5, 6}, 7, 0},
    {1955, 42, {1, 2, 3, 4, 5, 7}, 0, 0},
    {1956, 1, {1, 8, 9, 10, 11, 12}, 49, 0},
    {1956, 2, {1, 2, 13, 14, 15, 16}, 0, 0},
};

inline QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// The statistics windows open from the main menu, which stays loaded and hidden
// meanwhile.
class Statistikumgebung : public Fensterumgebung {
public:
    Statistikumgebung() { MenueVerstecken(); }
};
