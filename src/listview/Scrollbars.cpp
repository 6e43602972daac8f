/*
 * Keeps a pair of scroll-bar records (0 horizontal, 1 vertical) under the platform's clamping
 * rules and turns user requests, wheel turns and bar presses into the Scroll, Change, MouseWheel
 * and ScrollClick events. Every setter writes through Schreiben, which clamps the record and sends
 * the Geschrieben notice, and Melden then raises an event only when the position differs from the
 * last one reported. User actions only take effect after Create has attached the bars to a
 * non-zero window.
 */
#include "listview/Scrollbars.h"

#include <algorithm>

void Scrollbars::Klemmen(Balken& b) const
{
    // The platform keeps the page within the range and the position within
    // minimum .. maximum - (page - 1).
    const int64_t spanne = static_cast<int64_t>(b.rangeMax) - b.rangeMin + 1;
    if (b.page < 0) b.page = 0;
    if (spanne <= 0)
        b.page = 0;
    else if (b.page > spanne)
        b.page = static_cast<int32_t>(spanne);
    // Example: range 0..99 with page 10 gives a span of 100 and a highest position of 99 - 9 = 90,
    // so pos is clamped to 0..90.
    const int32_t hoechste = std::max(b.rangeMin, b.rangeMax - std::max(b.page - 1, 0));
    b.pos = std::clamp(b.pos, b.rangeMin, hoechste);
}

int32_t Scrollbars::HoechstePosition(int32_t eBar) const
{
    const Balken& b = balken_[Idx(eBar)];
    return std::max(b.rangeMin, b.rangeMax - std::max(b.page - 1, 0));
}

void Scrollbars::Schreiben(int32_t eBar)
{
    Klemmen(balken_[Idx(eBar)]);
    if (Geschrieben) Geschrieben(eBar == 0 ? 0 : 1);
}

void Scrollbars::Melden(int32_t eBar, bool scroll)
{
    const int i = Idx(eBar);
    // The check against the last reported position means a second Melden after Value reports
    // nothing unless the position moved since.
    if (balken_[i].pos != zuletztGemeldet_[i]) {
        int32_t bar = i;
        // A thumb drag raises Scroll; every other change raises Change.
        if (scroll) {
            if (Scroll) Scroll(bar);
        } else {
            if (Change) Change(bar);
        }
        zuletztGemeldet_[i] = balken_[i].pos;
    }
}

void Scrollbars::Visible(int32_t eBar, bool bState)
{
    visible_[Idx(eBar)] = bState;
    balken_[Idx(eBar)].sichtbar = bState;
    Schreiben(eBar);
}

void Scrollbars::Orientation(int32_t eOrientation)
{
    orientation_ = eOrientation;
    // Orientation 0 shows only the horizontal bar, 1 only the vertical one, and 2 both.
    balken_[0].sichtbar = eOrientation == 0 || eOrientation == 2;
    balken_[1].sichtbar = eOrientation == 1 || eOrientation == 2;
    Schreiben(0);
    Schreiben(1);
}

void Scrollbars::Style(int32_t eStyle)
{
    // Only the ordinary look exists; a flat style is ignored as on systems without
    // flat bars.
    if (eStyle == 0) style_ = 0;
}

void Scrollbars::Enabled(int32_t eBar, bool bEnabled)
{
    enabled_[Idx(eBar)] = bEnabled;
    balken_[Idx(eBar)].aktiv = bEnabled;
    Schreiben(eBar);
}

void Scrollbars::Min(int32_t eBar, int32_t iMin)
{
    Balken& b = balken_[Idx(eBar)];
    const int32_t max = Max(eBar);
    const int32_t page = b.page;
    b.rangeMin = iMin;
    // Max(eBar) is rangeMax - page, so this keeps Max as it was while the minimum moves.
    b.rangeMax = max + page;
    Schreiben(eBar);
}

void Scrollbars::Max(int32_t eBar, int32_t iMax)
{
    Balken& b = balken_[Idx(eBar)];
    // Stored with the page added, so Max(eBar) reads back iMax; Klemmen may still shrink the page
    // if the range is smaller.
    b.rangeMax = iMax + b.page;
    Schreiben(eBar);
    Melden(eBar, false);
}

void Scrollbars::Value(int32_t eBar, int32_t iValue)
{
    Balken& b = balken_[Idx(eBar)];
    if (iValue == b.pos) return;
    b.pos = iValue;
    Schreiben(eBar);
    Melden(eBar, false);
}

void Scrollbars::LargeChange(int32_t eBar, int32_t iLargeChange)
{
    Balken& b = balken_[Idx(eBar)];
    // Shifting rangeMax by the page difference keeps Max unchanged. Example: Max 90 with page 10
    // (rangeMax 100), then LargeChange 20 gives rangeMax 110 and Max still 90.
    b.rangeMax += iLargeChange - b.page;
    b.page = iLargeChange;
    Schreiben(eBar);
}

void Scrollbars::Create(int32_t hWnd, int32_t radZeilen)
{
    // A zero window id, or a second Create while attached, is ignored.
    if (hWnd == 0 || attached_) return;
    Terminate();
    window_ = hWnd;
    radZeilen_ = radZeilen < 1 ? 3 : radZeilen;
    attached_ = true;
}

void Scrollbars::Terminate()
{
    window_ = 0;
    attached_ = false;
}

void Scrollbars::Anforderung(int32_t eBar, int32_t request, int32_t track)
{
    if (!attached_) return;
    const int i = Idx(eBar);
    const int32_t v = balken_[i].pos;
    switch (request) {
    case ZeileHoch: {
        const int64_t n = static_cast<int64_t>(v) - smallChange_[i];
        Value(i, n < Min(i) ? Min(i) : static_cast<int32_t>(n));
        Melden(i, false);
        break;
    }
    case ZeileRunter: {
        const int64_t n = static_cast<int64_t>(v) + smallChange_[i];
        // One past Max is allowed, matching the highest reachable Value of Max + 1.
        const int64_t grenze = static_cast<int64_t>(Max(i)) + 1;
        Value(i, static_cast<int32_t>(n <= grenze ? n : grenze));
        Melden(i, false);
        break;
    }
    case SeiteHoch:
        Value(i, static_cast<int32_t>(std::max<int64_t>(INT32_MIN, static_cast<int64_t>(v) - LargeChange(i))));
        Melden(i, false);
        break;
    case SeiteRunter:
        Value(i, static_cast<int32_t>(std::min<int64_t>(INT32_MAX, static_cast<int64_t>(v) + LargeChange(i))));
        Melden(i, false);
        break;
    case DaumenZiehen:
        balken_[i].track = track;
        Value(i, track);
        Melden(i, true);
        break;
    case Anfang:
        Value(i, Min(i));
        Melden(i, false);
        break;
    case Ende:
        Value(i, Max(i));
        Melden(i, false);
        break;
    case BewegungEnde:
        Melden(i, false);
        break;
    default:
        break;
    }
}

bool Scrollbars::Rad(int32_t delta)
{
    if (!attached_) return false;
    // Example: delta 240 gives -2 lines, and with 3 wheel lines and a small change of 1 the amount
    // is -6. A delta of 60 gives 0, so nothing scrolls.
    const int32_t zeilen = -delta / 120;  // C++ division truncates toward 0
    int32_t bar = 1;
    int32_t amount = zeilen * radZeilen_ * smallChange_[1];
    // The handler receives the amount by reference and may change it or set it to 0 to stop the
    // scroll.
    if (MouseWheel) MouseWheel(bar, amount);
    if (amount != 0 && visible_[1] && enabled_[1]) {
        Value(1, static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(balken_[1].pos) + amount, INT32_MIN, INT32_MAX)));
        return true;
    }
    return false;
}

void Scrollbars::Klick(int32_t eBar, int32_t button)
{
    if (!attached_) return;
    if (button != 1 && button != 2) return;  // the middle button does nothing
    int32_t bar = eBar == 0 ? 0 : 1;
    int32_t knopf = button;
    if (ScrollClick) ScrollClick(bar, knopf);
}
