// The set-up of the neighbour windows' tests: a program folder with draw files,
// the platform recorded, the menu loaded and hidden.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "TestHelfer.h"
#include "platform/Form.h"
#include "platform/TestHooks.h"
#include "stats/TestZiehungen.h"

class NachbarUmgebung : public ProgrammUmgebung {
public:
    NachbarUmgebung()
    {
        if (Form* m = Forms::Get("frmLSTART")) m->hide();
    }
    ~NachbarUmgebung()
    {
        LOTTO1.VorschlagAktiv = 1;  // no menu while tearing down
        Forms::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Writes the draw file of a series.
    void ziehungsdatei(int spielart, const std::vector<TestZiehung>& d) const
    {
        auto zwei = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
        std::string s;
        for (const auto& t : d) {
            s += std::to_string(t.jahr) + "," + zwei(t.woche);
            for (int z : t.z) s += "," + zwei(z);
            s += "," + zwei(t.zz) + "," + std::to_string(t.sz) + "\r\n";
        }
        schreiben(Ziehungsdateiname(spielart), s);
    }
    void laden(int spielart)
    {
        LOTTO1.Spielart = static_cast<int16_t>(spielart);
        ZiehungenLaden(0);
    }
    bool menueSichtbar() const
    {
        Form* m = Forms::Find("frmLSTART");
        return m && m->isVisible();
    }
    // The text of a page written to the test's Desktop.
    QByteArray seite(const QString& name) const
    {
        QFile f(platt.Desktop() + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    PlattformAttrappe platt;
};

template <class T>
T* Kind(QWidget* w, const char* name)
{
    T* k = w->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

inline void Klick(QWidget* w, const char* name)
{
    if (auto* b = Kind<QAbstractButton>(w, name)) b->click();
}

inline std::string Text(QWidget* w, const char* name)
{
    if (auto* l = w->findChild<QLabel*>(QString::fromUtf8(name))) return l->text().toStdString();
    if (auto* e = w->findChild<QLineEdit*>(QString::fromUtf8(name))) return e->text().toStdString();
    ADD_FAILURE() << name;
    return {};
}
