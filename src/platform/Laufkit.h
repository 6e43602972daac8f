// The yield of a long run: the event loop runs from inside a window's handler, so
// that the window repaints its progress and takes a click on its cancel button or
// its close box. A run is begun with the window's guard (Form::Lauf); the yields
// go through here and nowhere else.
//
//     void frmX::Befehl1_Click()
//     {
//         Form::Lauf lauf(*this, {.abbrechen = [this] { abbruch_ = true; },
//                                 .sperren = [this](bool an) { EingabenSperren(an); }});
//         if (!lauf) return;                  // a run is on already
//         Takt takt;
//         Suche(..., [&](int32_t stand) {
//             takt.Zwischendurch([&] { Label1->setText(...); });   // at most every 30 ms
//             return !abbruch_;
//         });
//     }
#pragma once

#include <QEventLoop>
#include <QObject>

#include <cstdint>
#include <functional>

#include "core/kit/clsTimer.h"

// Whether a yield takes the user's clicks and keys, or keeps them until the run is
// over (a run that only wants its hourglass and labels painted).
enum class Eingaben { Annehmen, Zurueckhalten };

// Lets the event loop run once, now: a refresh the user must see at this step, the
// clicks that came meanwhile.
void Weiterlaufen(Eingaben eingaben = Eingaben::Annehmen);

// Yields at most every `Abstand` milliseconds on the monotonic clock (Millisekunden(),
// which a test may set with a Testuhr), however often the run asks.
class Takt {
public:
    static constexpr int64_t Abstand = 30;
    // Sofort: the first call yields, so that clicks made before the run get through
    // at its first step. NachAbstand: the first yield comes one interval after the start.
    enum class Beginn { Sofort, NachAbstand };

    explicit Takt(Beginn beginn = Beginn::Sofort, Eingaben eingaben = Eingaben::Annehmen);

    // Whether the next Zwischendurch would yield.
    bool Faellig() const;
    // Yields when due; true when it did.
    bool Zwischendurch();
    // When due: `vorher` (the progress shown at the yields), then the yield.
    bool Zwischendurch(const std::function<void()>& vorher);
    // Starts the interval anew, as at construction.
    void Neu(Beginn beginn = Beginn::Sofort);

private:
    Eingaben eingaben_;
    bool faellig_ = true;  // the next call yields whatever the time
    int64_t letzte_ = 0;
};

// Runs the event loop until one of the signals named with Bis arrives or
// `hoechstensMs` have passed, whichever comes first (a transfer waiting for its data
// while its stop request is checked).
//
//     Warten(50).Bis(reply, &QNetworkReply::readyRead).Bis(reply, &QNetworkReply::finished).Ausfuehren();
class Warten {
public:
    explicit Warten(int hoechstensMs) : ms_(hoechstensMs) {}
    template <class Sender, class Signal>
    Warten& Bis(const Sender* sender, Signal signal)
    {
        if (sender) QObject::connect(sender, signal, &schleife_, &QEventLoop::quit);
        return *this;
    }
    void Ausfuehren();

private:
    QEventLoop schleife_;
    int ms_;
};
