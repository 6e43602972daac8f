// The hourglass pointer over the program while the object lives (a long fill or
// search inside one handler).
#pragma once

#include <QApplication>

struct Sanduhrzeiger {
    Sanduhrzeiger() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhrzeiger() { QApplication::restoreOverrideCursor(); }
    Sanduhrzeiger(const Sanduhrzeiger&) = delete;
    Sanduhrzeiger& operator=(const Sanduhrzeiger&) = delete;
};
