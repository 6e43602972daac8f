// The fixed help texts of the system windows.
#pragma once

#include <string>

// The info window's text on system play (its Tag 1): 26 lines joined by CR LF,
// without a line break after the last.
std::string SystemspielInfotext();
// The info window's text on system files (its Tag 2): 17 lines, likewise.
std::string SystemdateiInfotext();
// The guarantee window's message "Was sind Garantie-Systeme?" with its explanation.
std::string GarantiesystemInfotext();
