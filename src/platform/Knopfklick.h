// Wiring a window's buttons to its click handlers in one statement.
#pragma once

#include <QAbstractButton>
#include <QObject>

#include <initializer_list>
#include <type_traits>
#include <utility>

// For each pair: a click on the button runs the window's handler.
template <class F>
void KlicksVerbinden(F* fenster,
                     std::initializer_list<std::pair<QAbstractButton*, void (std::type_identity_t<F>::*)()>> knoepfe)
{
    for (const auto& [knopf, handler] : knoepfe)
        QObject::connect(knopf, &QAbstractButton::clicked, fenster, [fenster, handler = handler] { (fenster->*handler)(); });
}
