// The fixture of the window tests: a temporary program folder (ProgrammUmgebung:
// LOTTO1 reset, engine messages recorded), every dialog and device answered and
// recorded (PlattformAttrappe), draw files written from a few draws, windows opened
// through the registry, controls found by objectName, buttons pressed by click().
//
//     TEST(frmXYZ, ...)
//     {
//         Fensterumgebung u;
//         u.Serie({{1955, 41, {1, 2, 3, 4, 5, 6}, 7, 0}});     // SALOTTO.DAT, loaded
//         auto* f = u.Fenster<frmXYZ>("frmXYZ");
//         Klicken(f, "Befehl2");                               // a miswired button fails
//         EXPECT_EQ(Text(f, "Bezeichnung7"), "...");
//         EXPECT_EQ(u.Meldungen(), QStringList{"..."});        // message boxes shown
//     }                                                        // every window unloaded
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "TestHelfer.h"
#include "TestZiehungen.h"
#include "platform/Form.h"
#include "platform/Menue.h"
#include "platform/TestHooks.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class Fensterumgebung : public ProgrammUmgebung, public PlattformAttrappe {
public:
    Fensterumgebung() = default;
    // Unloads every window that is still loaded, the menu too.
    ~Fensterumgebung()
    {
        MenueZeigenAussetzen(true);  // no window brings the menu back while all close
        Forms::UnloadAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MenueZeigenAussetzen(false);
    }
    Fensterumgebung(const Fensterumgebung&) = delete;
    Fensterumgebung& operator=(const Fensterumgebung&) = delete;

    // Writes the draw file of the series (1 Saturday, 2 Wednesday A, 3 Wednesday B).
    void Ziehungsdatei(int spielart, const std::vector<TestZiehung>& d) const
    {
        schreiben(Ziehungsdateiname(spielart), ::Ziehungsdatei(d));
    }
    // Loads the series' file into LOTTO1, as the menu does.
    void Laden(int spielart)
    {
        LOTTO1.Spielart = static_cast<int16_t>(spielart);
        ZiehungenLaden(0);
    }
    // Both.
    void Serie(const std::vector<TestZiehung>& d, int spielart = 1)
    {
        Ziehungsdatei(spielart, d);
        Laden(spielart);
    }
    // The main menu loaded and hidden, as while one of its windows is open.
    void MenueVerstecken()
    {
        if (Form* m = Forms::Get("frmLSTART")) m->hide();
    }
    bool MenueSichtbar() const
    {
        Form* m = Forms::Find("frmLSTART");
        return m && m->isVisible();
    }
    // The window of that name, loaded through the registry when needed.
    template <class T>
    T* Fenster(const char* name)
    {
        T* f = Forms::Get<T>(name);
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    // The bytes of a file a window wrote to the Desktop.
    QByteArray Desktopdatei(const QString& name) const
    {
        QFile f(Desktop() + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The menu's series as LOTTO1 holds it when this is made. Unveraendert() fails the
// test when anything has replaced it since (its draws, dates, count, Spielart or
// Pfad): windows that evaluate other series read them into draws of their own.
class MenueSerieStand {
public:
    MenueSerieStand() : ziehungen_(LOTTO1), spielart_(LOTTO1.Spielart), pfad_(LOTTO1.Pfad) {}
    void Unveraendert(const char* wann = "") const
    {
        EXPECT_TRUE(GleicheZiehungen(LOTTO1, ziehungen_)) << wann;
        EXPECT_EQ(LOTTO1.Spielart, spielart_) << wann;
        EXPECT_EQ(LOTTO1.Pfad, pfad_) << wann;
    }

private:
    DrawHistory ziehungen_;
    int16_t spielart_;
    std::string pfad_;
};

// The control of `w` with that objectName; a missing one fails the test.
template <class T>
T* Kind(QWidget* w, const QString& name)
{
    T* k = w->findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}
template <class T>
T* Kind(QWidget* w, const char* name)
{
    return Kind<T>(w, QString::fromUtf8(name));
}

// Presses the button `name` of `fenster` as the user does. A missing or disabled
// button fails the test (Qt's click() would silently do nothing).
inline void Klicken(QWidget* fenster, const QString& name)
{
    auto* b = Kind<QAbstractButton>(fenster, name);
    if (!b) return;
    EXPECT_TRUE(b->isEnabled()) << name.toStdString();
    b->click();
}
inline void Klicken(QWidget* fenster, const char* name) { Klicken(fenster, QString::fromUtf8(name)); }
// The same for the element `index` of a control array ("optZ(1)").
inline void Klicken(QWidget* fenster, const char* name, int index)
{
    Klicken(fenster, QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index));
}

// Clicks the control `name` (a label of a number field, say) with the left mouse button.
inline void Anklicken(QWidget* fenster, const QString& name)
{
    if (auto* w = Kind<QWidget>(fenster, name)) QTest::mouseClick(w, Qt::LeftButton);
}
inline void Anklicken(QWidget* fenster, const char* name) { Anklicken(fenster, QString::fromUtf8(name)); }
inline void Anklicken(QWidget* fenster, const char* name, int index)
{
    Anklicken(fenster, QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index));
}

// The text of a label or text box (UTF-8).
inline std::string Text(QWidget* fenster, const QString& name)
{
    if (auto* l = fenster->findChild<QLabel*>(name)) return l->text().toStdString();
    if (auto* e = fenster->findChild<QLineEdit*>(name)) return e->text().toStdString();
    ADD_FAILURE() << name.toStdString();
    return {};
}
inline std::string Text(QWidget* fenster, const char* name) { return Text(fenster, QString::fromUtf8(name)); }

// Opens a window as the user does: the main menu shown and its button `knopf`
// pressed, or, for an entry of the tip generators' popup ("mnuStatistik", ...), the
// popup opened with "&Tippreihen erstellen" and the entry chosen; with `zusammen` the
// option "Sa + Mi zusammen" is chosen first, whose panel holds the buttons of the
// combined windows. The window `fenster`, shown; nullptr (and a failure) when none opened.
inline Form* AusDemMenue(const char* knopf, const char* fenster, bool zusammen = false)
{
    Form* menue = Forms::Get("frmLSTART");
    if (!menue) {
        ADD_FAILURE() << "frmLSTART";
        return nullptr;
    }
    menue->Show();
    if (zusammen) Klicken(menue, "Option4");
    if (auto* eintrag = menue->findChild<QAction*>(QString::fromUtf8(knopf))) {
        Klicken(menue, "Befehl1");
        eintrag->trigger();
        for (QMenu* popup : menue->findChildren<QMenu*>()) popup->hide();
    } else {
        Klicken(menue, knopf);
    }
    Form* f = Forms::Find(fenster);
    EXPECT_TRUE(f && f->isVisible()) << fenster;
    EXPECT_FALSE(menue->isVisible()) << fenster;
    return f;
}

// While it lives, the timers given never fire by themselves: they still start and
// stop as their window says (isActive), but only the test ticks them, by calling
// their handler. A test that checks what a window shows while the event loop runs
// (a run's yields, a repaint) then never races the window's own timers.
class TimerVonHand : public QObject {
public:
    explicit TimerVonHand(std::initializer_list<QTimer*> timer)
    {
        for (QTimer* t : timer) {
            EXPECT_NE(t, nullptr);
            if (!t) continue;
            t->installEventFilter(this);
            timer_.emplace_back(t);
        }
    }
    ~TimerVonHand() override
    {
        for (const QPointer<QTimer>& t : timer_)
            if (t) t->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Timer; }

private:
    std::vector<QPointer<QTimer>> timer_;
};

// Starts a run with `starten`, closes the window at the first moment the run lets
// events through and opens it again from the main menu with its button `knopf`
// (AusDemMenue) before the run has returned; then lets deleted windows go.
inline void SchliessenUndWiederOeffnen(Form* fenster, const char* knopf, bool zusammen,
                                       const std::function<void()>& starten)
{
    const std::string name = fenster->objectName().toStdString();
    QTimer::singleShot(0, fenster, [fenster, name, knopf, zusammen] {
        fenster->close();
        EXPECT_EQ(AusDemMenue(knopf, name.c_str(), zusammen), fenster);
    });
    starten();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
