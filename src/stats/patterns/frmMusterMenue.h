// How the pattern windows return to the main menu.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include "platform/Menue.h"
#include "platform/Sanduhr.h"

namespace muster {

// Shows the main menu again when a pattern window closes.
inline void MenueWiederZeigen()
{
    MenueZeigen();
}

}  // namespace muster
