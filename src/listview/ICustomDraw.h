// The cell-colour callback of the list view: asked once for every cell the list
// paints, with both colours preset to -1. Returning true imposes the colours
// (&H00BBGGRR, or a system colour &H800000nn; -1 keeps the list's normal colour)
// and suppresses the list's selection colours for that cell.
#pragma once

#include <cstdint>

class ICustomDraw {
public:
    virtual ~ICustomDraw() = default;
    virtual bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) = 0;
};
