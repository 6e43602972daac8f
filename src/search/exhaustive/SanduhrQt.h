// The hourglass pointer over the program while the object lives.
#pragma once

#include <QApplication>

struct Sanduhrzeiger {
    Sanduhrzeiger() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhrzeiger() { QApplication::restoreOverrideCursor(); }
    Sanduhrzeiger(const Sanduhrzeiger&) = delete;
    Sanduhrzeiger& operator=(const Sanduhrzeiger&) = delete;
};
