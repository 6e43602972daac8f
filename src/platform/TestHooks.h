// One place for window tests to replace every dialog and device of the platform:
// message and input boxes, file dialogs, the shell, the printer and the sounds.
// While a PlattformAttrappe lives, nothing is shown, opened, printed or played;
// each request is recorded and answered from the queues (or by the defaults).
// The Desktop (the folder of exports) is a temporary folder meanwhile.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <vector>

#include "platform/Dialoge.h"
#include "platform/Drucker.h"
#include "platform/MsgBox.h"
#include "platform/Ordner.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

class PlattformAttrappe {
public:
    PlattformAttrappe()
    {
        SetzeDesktopOrdner(desktopOrdner.path() + QStringLiteral("/Desktop"));
        SetzeMsgBoxResponder([this](const MsgBoxAnfrage& a) {
            msgBoxen.push_back(a);
            if (!msgAntworten.empty()) {
                const int r = msgAntworten.front();
                msgAntworten.pop_front();
                return r;
            }
            switch (a.flags & 7) {
            case vbYesNo: case vbYesNoCancel: return static_cast<int>(vbYes);
            case vbRetryCancel: return static_cast<int>(vbRetry);
            case vbAbortRetryIgnore: return static_cast<int>(vbIgnore);
            default: return static_cast<int>(vbOK);
            }
        });
        SetzeInputBoxResponder([this](const InputBoxAnfrage& a) {
            inputBoxen.push_back(a);
            if (inputAntworten.empty()) return a.vorgabe;
            const QString r = inputAntworten.front();
            inputAntworten.pop_front();
            return r;
        });
        SetzeDateiDialogResponder([this](const DateiDialogAnfrage& a) {
            dialoge.push_back(a);
            if (dialogAntworten.empty()) return QString();
            const QString r = dialogAntworten.front();
            dialogAntworten.pop_front();
            return r;
        });
        SetzeShellRecorder([this](const QString& p) { geoeffnet << p; });
        SetzeDruckerAufzeichnung([this](const DruckElement& e) { druck.push_back(e); });
        SetzeSoundRecorder([this](int32_t n) { sounds.push_back(n); });
    }
    ~PlattformAttrappe()
    {
        SetzeMsgBoxResponder(nullptr);
        SetzeInputBoxResponder(nullptr);
        SetzeDateiDialogResponder(nullptr);
        SetzeShellRecorder(nullptr);
        SetzeDruckerAufzeichnung(nullptr);
        SetzeSoundRecorder(nullptr);
        SetzeDesktopOrdner(QString());
        Printer.KillDoc();
    }
    PlattformAttrappe(const PlattformAttrappe&) = delete;
    PlattformAttrappe& operator=(const PlattformAttrappe&) = delete;

    // The texts printed, in order (Print lines, without lines and pictures).
    QStringList Druckzeilen() const
    {
        QStringList z;
        for (const auto& e : druck)
            if (e.art == DruckElement::Art::Text) z << e.text;
        return z;
    }
    int Druckseiten() const
    {
        int n = 0;
        for (const auto& e : druck) n = std::max(n, e.seite);
        return n;
    }
    // Texts of the message boxes shown, in order.
    QStringList Meldungen() const
    {
        QStringList t;
        for (const auto& m : msgBoxen) t << m.text;
        return t;
    }

    // The Desktop folder of the test (created on first use), without trailing "/".
    QString Desktop() const { return SpezialOrdner(0); }

    QTemporaryDir desktopOrdner;
    std::vector<MsgBoxAnfrage> msgBoxen;
    std::deque<int> msgAntworten;  // answers in turn; then OK/Ja/Wiederholen/Ignorieren
    std::vector<InputBoxAnfrage> inputBoxen;
    std::deque<QString> inputAntworten;  // then the proposed text
    std::vector<DateiDialogAnfrage> dialoge;
    std::deque<QString> dialogAntworten;  // full paths; then cancel
    QStringList geoeffnet;                // what the shell was asked to open
    std::vector<DruckElement> druck;      // every printer step
    std::vector<int32_t> sounds;
};
