// Message and input boxes with German buttons; tests install a responder that
// records each box and answers it.
#pragma once

#include <QString>

#include <functional>

#include "core/kit/Programm.h"

class QWidget;

struct MsgBoxAnfrage {
    QString text;
    int flags = 0;   // vbOKOnly .. vbRetryCancel | icon | default button
    QString titel;
};

// Shows a modal message box; returns vbOK, vbYes, vbNo, ...
int MsgBox(const QString& text, int flags = vbOKOnly, const QString& titel = QString(), QWidget* owner = nullptr);

struct InputBoxAnfrage {
    QString text;
    QString titel;
    QString vorgabe;
};
// Shows an input box; returns the typed text, or an empty text on Abbrechen.
QString InputBox(const QString& text, const QString& titel = QString(), const QString& vorgabe = QString(),
                 QWidget* owner = nullptr);

using MsgBoxResponder = std::function<int(const MsgBoxAnfrage&)>;
using InputBoxResponder = std::function<QString(const InputBoxAnfrage&)>;
// With a responder installed no box is shown: the responder answers instead.
void SetzeMsgBoxResponder(MsgBoxResponder r);
void SetzeInputBoxResponder(InputBoxResponder r);
