// How the pattern windows return to the main menu and restore its series.
#pragma once

#include <QApplication>
#include <QCursor>

#include "core/menu/frmLSTART.h"

namespace muster {

// Shows the main menu again when a pattern window closes.
inline void MenueWiederZeigen()
{
    MenueZeigen();
}

// The hourglass pointer while an evaluation runs; back to normal on every way out.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

}  // namespace muster
