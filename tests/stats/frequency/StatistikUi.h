// Helpers for the window tests of the statistics windows.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QStringList>

#include <string>
#include <vector>

#include "TestHelfer.h"
#include "platform/Drucker.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "stats/frequency/Statistikfixture.h"
#include "platform/VB.h"

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Four Saturday draws over a change of year, with Zusatzzahl 7 and 49 in two of them.
inline const std::vector<TestZiehung> Samstag = {
    {1955, 41, {1, 2, 3, 4, 5, 6}, 7, 0},
    {1955, 42, {1, 2, 3, 4, 5, 7}, 0, 0},
    {1956, 1, {1, 8, 9, 10, 11, 12}, 49, 0},
    {1956, 2, {1, 2, 13, 14, 15, 16}, 0, 0},
};

inline QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// A draw file's text of the given draws.
inline std::string Ziehungsdatei(const std::vector<TestZiehung>& d)
{
    auto zwei = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    std::string s;
    for (const auto& t : d) {
        s += std::to_string(t.jahr) + "," + zwei(t.woche);
        for (int z : t.z) s += "," + zwei(z);
        s += "," + zwei(t.zz) + "," + std::to_string(t.sz) + "\r\n";
    }
    return s;
}

// A program folder with message boxes, printer and sounds recorded; every window
// is unloaded at the end.
class FensterUmgebung : public ProgrammUmgebung {
public:
    FensterUmgebung()
    {
        SetzeMsgBoxResponder([this](const MsgBoxAnfrage& a) {
            boxen.push_back(a);
            return static_cast<int>(vbOK);
        });
        SetzeDruckerAufzeichnung([this](const DruckElement& e) { druck.push_back(e); });
        SetzeSoundRecorder([](int32_t) {});
        // The main menu, loaded and hidden, as while one of its windows is open.
        if (Form* m = Forms::Get("frmLSTART")) m->hide();
    }
    bool menueSichtbar() const
    {
        Form* m = Forms::Find("frmLSTART");
        return m && m->isVisible();
    }
    ~FensterUmgebung()
    {
        LOTTO1.VorschlagAktiv = 1;  // no menu while tearing down
        Forms::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetzeMsgBoxResponder({});
        SetzeDruckerAufzeichnung({});
        SetzeSoundRecorder({});
    }
    // Writes the series' file and loads it.
    void laden(const std::vector<TestZiehung>& d, int spielart = 1)
    {
        schreiben(Ziehungsdateiname(spielart), Ziehungsdatei(d));
        LOTTO1.Spielart = static_cast<int16_t>(spielart);
        ZiehungenLaden(0);
    }
    // The lines of text printed.
    QStringList gedruckt() const
    {
        QStringList z;
        for (const auto& e : druck)
            if (e.art == DruckElement::Art::Text) z << e.text;
        return z;
    }

    std::vector<MsgBoxAnfrage> boxen;
    std::vector<DruckElement> druck;
};

template <class T>
T* Kind(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}
