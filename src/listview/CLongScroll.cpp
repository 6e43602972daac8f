/*
 * Keeps a 32-bit value in step with a scroll bar that is limited to 16-bit positions. Value, Min
 * and Max clamp the value into Lo..Hi, map it to a bar position with P and write that position
 * while ignoreClientChange_ is set, so the bar's echo is not taken for user input. Bar events come
 * back through OnClientChange and OnClientScroll. These read the bar's state first, then either
 * map the position back with V or step by SmallChange and LargeChange.
 */
#include "listview/CLongScroll.h"

#include "listview/ListViewDaten.h"
#include "listview/ListViewFehler.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Saturates instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768.
int16_t Kurz(int32_t v)
{
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

}  // namespace

void CLongScroll::ClientFehler()
{
    throw ListViewFehler(kFehlerKeinScrollbar, "Client object must be a scrollbar.", "CLongScroll");
}

// A refused object throws before client_ changes. value_ is left as it is; the bar goes to 0 with
// the guard up, so OnClientChange ignores the bar's echo.
void CLongScroll::Client(ILongScrollClient* c)
{
    if (!c) {
        client_ = nullptr;
        return;
    }
    if (!c->IstScrollbar()) ClientFehler();
    client_ = c;
    c->Min(0);
    c->Max(32767);
    c->SmallChange(1);
    c->LargeChange(10);
    ignoreClientChange_ = true;
    c->Value(0);
    ignoreClientChange_ = false;
}

// Example: Min 0 and Max 1,000,000 on a bar of 0..32767, with v 500,000, give a ratio of 0.5, and
// 16383.5 rounds to 16384. With Min and Max swapped, v 250,000 gives 32767 - 8191.75, so 24575. An
// empty range maps to the bar minimum.
int16_t CLongScroll::P(int64_t v) const
{
    const int64_t range = std::llabs(static_cast<int64_t>(max_) - min_);
    const int32_t clientRange = std::abs(static_cast<int32_t>(clientMax_) - clientMin_);
    const double ratio = range == 0 ? 0.0 : static_cast<double>(std::llabs(v - Lo())) / static_cast<double>(range);
    if (min_ <= max_) return Kurz(RundeGerade(clientRange * ratio + clientMin_));
    return Kurz(RundeGerade(clientMax_ - clientRange * ratio));
}

// The inverse of P, but not exact: position 16384 on 0..32767 gives 500,015 for the range
// 0..1,000,000.
int32_t CLongScroll::V(int32_t pos) const
{
    const int64_t range = std::llabs(static_cast<int64_t>(max_) - min_);
    const int32_t clientRange = std::abs(static_cast<int32_t>(clientMax_) - clientMin_);
    const double ratio =
        clientRange == 0 ? 0.0 : static_cast<double>(std::abs(pos - clientMin_)) / static_cast<double>(clientRange);
    if (min_ <= max_) return RundeGerade(static_cast<double>(range) * ratio + static_cast<double>(Lo()));
    return RundeGerade(static_cast<double>(Hi()) - static_cast<double>(range) * ratio);
}

void CLongScroll::ReadClientState()
{
    if (!client_) return;
    clientValue_ = Kurz(client_->Value());
    clientMin_ = Kurz(client_->Min());
    clientMax_ = Kurz(client_->Max());
    clientSmallChange_ = Kurz(client_->SmallChange());
    clientLargeChange_ = Kurz(client_->LargeChange());
}

void CLongScroll::WriteClientPosition()
{
    // The thumb sits on an end only when the value sits on that bound, so the
    // arrow toward that end stays usable.
    if (clientValue_ == clientMin_ && value_ > min_)
        clientValue_ = static_cast<int16_t>(clientMin_ + 1);
    else if (clientValue_ == clientMax_ && value_ < max_)
        clientValue_ = static_cast<int16_t>(clientMax_ - 1);
    if (!client_) return;
    ignoreClientChange_ = true;
    client_->Value(clientValue_);
    ignoreClientChange_ = false;
}

void CLongScroll::Value(int32_t v)
{
    ReadClientState();
    value_ = static_cast<int32_t>(std::clamp<int64_t>(v, Lo(), Hi()));
    clientValue_ = P(value_);
    WriteClientPosition();
    Raise_Change();
}

void CLongScroll::Max(int32_t v)
{
    max_ = v;
    if (min_ < v) {
        if (value_ > v) Value(v);
    } else if (min_ > v) {
        if (value_ > min_) Value(min_);
    } else if (value_ != v) {
        Value(v);
    }
}

void CLongScroll::Min(int32_t v)
{
    min_ = v;
    if (v < max_) {
        if (value_ < v) Value(v);
    } else if (v > max_) {
        if (value_ < max_) Value(v);
    } else if (value_ != v) {
        Value(v);
    }
}

// delta is taken before ReadClientState replaces clientValue_ with the bar's new position. A move
// the size of the bar's page or arrow step counts as that step and moves value_ by exactly
// LargeChange or SmallChange; when both step sizes match, the page step wins. Any other move, such
// as a released thumb, maps the position through V.
void CLongScroll::OnClientChange()
{
    if (ignoreClientChange_ || !client_) return;
    int32_t delta = client_->Value() - clientValue_;
    ReadClientState();
    if (min_ > max_) delta = -delta;
    const int32_t betrag = std::abs(delta);
    const int64_t richtung = delta < 0 ? -1 : 1;
    if (betrag == clientLargeChange_ || betrag == clientSmallChange_) {
        const int64_t schritt = betrag == clientLargeChange_ ? largeChange_ : smallChange_;
        value_ = static_cast<int32_t>(std::clamp<int64_t>(value_ + richtung * schritt, Lo(), Hi()));
        clientValue_ = P(value_);
    } else {
        value_ = V(clientValue_);
    }
    WriteClientPosition();
    Raise_Change();
}

void CLongScroll::OnClientScroll()
{
    ReadClientState();
    value_ = V(clientValue_);
    Raise_Scroll();
}
