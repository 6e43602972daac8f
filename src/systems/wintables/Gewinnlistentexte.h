// The help text of the win-table window.
#pragma once

#include <string>

// Lines joined by CR LF.
std::string GewinnlisteInfotext();
