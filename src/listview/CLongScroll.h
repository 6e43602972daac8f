// A 32-bit scroll position driven by a scroll bar whose own range is 16-bit: the
// bar (the client) runs over 0..32767, arrow and page steps of the bar become
// steps of exactly SmallChange and LargeChange, and thumb positions map
// proportionally onto Min..Max (a range that may run backwards).
#pragma once

#include <cstdint>

// The scroll bar a CLongScroll drives, reached through its properties.
class ILongScrollClient {
public:
    virtual ~ILongScrollClient() = default;
    // False for an object that is no scroll bar (it is refused as a client).
    virtual bool IstScrollbar() const = 0;
    virtual int32_t Value() const = 0;
    virtual void Value(int32_t v) = 0;
    virtual int32_t Min() const = 0;
    virtual void Min(int32_t v) = 0;
    virtual int32_t Max() const = 0;
    virtual void Max(int32_t v) = 0;
    virtual int32_t SmallChange() const = 0;
    virtual void SmallChange(int32_t v) = 0;
    virtual int32_t LargeChange() const = 0;
    virtual void LargeChange(int32_t v) = 0;
};

class CLongScroll {
public:
    static constexpr int32_t kFehlerKeinScrollbar = static_cast<int32_t>(0x80040201u);

    virtual ~CLongScroll() = default;

    ILongScrollClient* Client() const { return client_; }
    // nullptr disconnects; an object that is no scroll bar raises &H80040201
    // "Client object must be a scrollbar." and keeps the old client.
    void Client(ILongScrollClient* c);
    int32_t Max() const { return max_; }
    void Max(int32_t v);
    int32_t Min() const { return min_; }
    void Min(int32_t v);
    int32_t LargeChange() const { return largeChange_; }
    void LargeChange(int32_t v) { largeChange_ = v; }
    int32_t SmallChange() const { return smallChange_; }
    void SmallChange(int32_t v) { smallChange_ = v; }
    int32_t Value() const { return value_; }
    void Value(int32_t v);

    // The client's Change event (arrow, page, thumb released, key) and its Scroll
    // event (thumb dragged).
    void OnClientChange();
    void OnClientScroll();

    // The cached client state (for tests).
    int16_t ClientValue() const { return clientValue_; }

    [[noreturn]] static void ClientFehler();

protected:
    virtual void Raise_Change() {}
    virtual void Raise_Scroll() {}

private:
    int16_t P(int64_t v) const;
    int32_t V(int32_t pos) const;
    void ReadClientState();
    void WriteClientPosition();
    int64_t Lo() const { return min_ < max_ ? min_ : max_; }
    int64_t Hi() const { return min_ < max_ ? max_ : min_; }

    ILongScrollClient* client_ = nullptr;
    int32_t min_ = 0;
    int32_t max_ = 32767;
    int32_t smallChange_ = 1;
    int32_t largeChange_ = 1;
    int32_t value_ = 0;
    int16_t clientValue_ = 0;
    int16_t clientMin_ = 0;
    int16_t clientMax_ = 0;
    int16_t clientSmallChange_ = 0;
    int16_t clientLargeChange_ = 0;
    bool ignoreClientChange_ = false;
};
