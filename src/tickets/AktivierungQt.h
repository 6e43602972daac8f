// One handler for "the window became active", as the ticket windows use it.
#pragma once

#include <functional>

class QWidget;

// Runs `aktivieren` whenever `fenster` is shown and whenever it becomes the active
// window of the program.
void BeiAktivierung(QWidget* fenster, std::function<void()> aktivieren);
