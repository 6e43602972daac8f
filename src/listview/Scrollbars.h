// The two scroll bars of a window (0 horizontal, 1 vertical) with the rules of the
// platform's own window scroll bars: each bar holds a range minimum and maximum, a
// page and a position, and the position is clamped to
// minimum .. maximum - max(page - 1, 0). `Max` is the range maximum minus the page,
// `LargeChange` the page, so the highest reachable `Value` is `Max` + 1.
//
// The window side (a Qt adapter, or a test) shows what `Plattform(bar)` holds after
// every `Geschrieben` notice, and passes the user's scroll requests, wheel turns and
// presses on a bar to `Anforderung`, `Rad` and `Klick`.
#pragma once

#include <cstdint>
#include <functional>

class Scrollbars {
public:
    // What the platform's bar holds.
    struct Balken {
        int32_t rangeMin = 0;
        int32_t rangeMax = 0;
        int32_t page = 0;
        int32_t pos = 0;
        int32_t track = 0;
        bool sichtbar = false;
        bool aktiv = true;
    };

    // Requests of a scroll notice (the low word of the platform's message).
    enum Anfrage : int32_t {
        ZeileHoch = 0,
        ZeileRunter = 1,
        SeiteHoch = 2,
        SeiteRunter = 3,
        DaumenLos = 4,
        DaumenZiehen = 5,
        Anfang = 6,
        Ende = 7,
        BewegungEnde = 8,
    };

    // Events, all arguments by reference.
    std::function<void(int32_t& eBar, int32_t& eButton)> ScrollClick;
    std::function<void(int32_t& eBar)> Scroll;
    std::function<void(int32_t& eBar)> Change;
    std::function<void(int32_t& eBar, int32_t& lAmount)> MouseWheel;
    // Notice to the window side: the platform record of bar `eBar` was written.
    std::function<void(int32_t eBar)> Geschrieben;

    bool Visible(int32_t eBar) const { return visible_[Idx(eBar)]; }
    void Visible(int32_t eBar, bool bState);
    int32_t Orientation() const { return orientation_; }
    void Orientation(int32_t eOrientation);
    int32_t Style() const { return style_; }
    void Style(int32_t eStyle);
    int32_t SmallChange(int32_t eBar) const { return smallChange_[Idx(eBar)]; }
    void SmallChange(int32_t eBar, int32_t lSmallChange) { smallChange_[Idx(eBar)] = lSmallChange; }
    bool Enabled(int32_t eBar) const { return enabled_[Idx(eBar)]; }
    void Enabled(int32_t eBar, bool bEnabled);
    int32_t Min(int32_t eBar) const { return balken_[Idx(eBar)].rangeMin; }
    void Min(int32_t eBar, int32_t iMin);
    int32_t Max(int32_t eBar) const { return balken_[Idx(eBar)].rangeMax - balken_[Idx(eBar)].page; }
    void Max(int32_t eBar, int32_t iMax);
    int32_t Value(int32_t eBar) const { return balken_[Idx(eBar)].pos; }
    void Value(int32_t eBar, int32_t iValue);
    int32_t LargeChange(int32_t eBar) const { return balken_[Idx(eBar)].page; }
    void LargeChange(int32_t eBar, int32_t iLargeChange);
    // Flat bars of old systems are never used here.
    bool CanBeFlat() const { return false; }

    // Attaches to a window (non-zero id) and reads the wheel lines (below 1: 3).
    void Create(int32_t hWnd, int32_t radZeilen);
    void Terminate();
    bool Attached() const { return attached_; }
    int32_t RadZeilen() const { return radZeilen_; }

    // The platform record of a bar, and the highest position it allows.
    const Balken& Plattform(int32_t eBar) const { return balken_[Idx(eBar)]; }
    int32_t HoechstePosition(int32_t eBar) const;

    // The user's actions, as the window's messages report them. They act only
    // while attached. `track` is the thumb's tracking position (request 5).
    void Anforderung(int32_t eBar, int32_t request, int32_t track = 0);
    // A wheel turn of `delta` (120 per notch, positive away from the user).
    // Returns true when the wheel was handled (the bar scrolled).
    bool Rad(int32_t delta);
    // A press of button 1 (left), 2 (right) or 4 (middle) on a bar.
    void Klick(int32_t eBar, int32_t button);

private:
    static int Idx(int32_t eBar) { return eBar == 0 ? 0 : 1; }
    void Schreiben(int32_t eBar);
    void Klemmen(Balken& b) const;
    void Melden(int32_t eBar, bool scroll);

    Balken balken_[2];
    bool visible_[2] = {false, false};
    bool enabled_[2] = {false, false};
    int32_t smallChange_[2] = {1, 1};
    int32_t orientation_ = 2;
    int32_t style_ = 0;
    int32_t window_ = 0;
    bool attached_ = false;
    int32_t radZeilen_ = 0;
    int32_t zuletztGemeldet_[2] = {0, 0};
};
