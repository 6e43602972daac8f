// What the tests of the two system windows share: a Wednesday history of 498 draws
// (the Superzahl counts from draw 497), the platform stand-ins, the stand-in
// receiver of the hand-over, and lookups of the window's controls by name.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fenstertest.h"
#include "TestZiehungen.h"
#include "core/draws/LOTTO1.h"
#include "platform/SystemEmpfaengerAttrappe.h"
#include "systems/evaluation/SystemfensterQt.h"

// Fixture for a system window of type F. The constructor fills LOTTO1 with a fixed history and
// opens the form, the destructor unloads it, and the members read or drive its controls by name.
template <class F>
struct SystemfensterUmgebung : Fensterumgebung {
    explicit SystemfensterUmgebung(const char* name) : name_(name)
    {
        std::vector<TestZiehung> d;
        // The week is 1 + i % 52, so i = 52 gives week 1 and i = 51 gives week 52. The later
        // assignments overwrite slots 3 and 496 to 498 (index = draw − 1).
        for (int i = 1; i <= 498; ++i) d.push_back({1990, 1 + i % 52, {10, 20, 30, 40, 44, 45}});
        d[3 - 1] = {1986, 25, {1, 11, 12, 13, 14, 15}};
        d[496 - 1] = {1995, 47, {1, 2, 3, 4, 5, 6}, 0, 5};
        d[497 - 1] = {1995, 49, {1, 2, 40, 41, 42, 43}, 0, 5};
        d[498 - 1] = {2026, 5, {1, 2, 3, 4, 5, 6}, 0, 5};
        // Every draw gets the same date text, so only the numbers and weeks tell draws apart.
        ZiehungenInLOTTO1(TestHistorie(d, [](int32_t, const TestZiehung&) { return std::string("Mi, 04.02.2026"); }));
        LOTTO1.Spielart = 2;
        // This may leave f null, which is why each test asserts u.f first.
        f = Forms::Get<F>(name);
        if (f) f->Show();
    }
    ~SystemfensterUmgebung()
    {
        // The info window is unloaded before the window itself. processEvents then lets pending
        // events run before the next test builds its own window.
        Forms::Unload("frmSystemInfo");
        Forms::Unload(name_);
        QApplication::processEvents();
    }
    template <class T = QWidget>
    T* c(const QString& name) const
    {
        return Kind<T>(f, name);
    }
    void klick(const QString& name) const { Klicken(f, name); }
    void zahl(int z) const { Anklicken(f, "Bezeichnung6", z); }
    std::string text(const QString& name) const { return Text(f, name); }
    // The first n slots as texts.
    std::vector<std::string> plaetze(int n = 26) const
    {
        std::vector<std::string> s;
        for (int i = 0; i < n; ++i) s.push_back(f->Bezeichnung1[size_t(i)]->text().toStdString());
        return s;
    }
    std::vector<std::string> zeile(int r) const
    {
        std::vector<std::string> z;
        // r is zero-based (row 0 shows "001") and each row has 15 columns.
        for (int col = 0; col < 15; ++col) z.push_back(f->ListView1->ItemText(r, col));
        return z;
    }
    // The eleven protocol boxes in the order of Protokollwerte.
    std::array<int32_t, 11> boxen() const
    {
        std::array<int32_t, 11> b{};
        const char* namen[11] = {"txtEiner", "txtZweier", "txtDreier", "txtVierer", "txtFünfer", "txtSechser",
                                 "txtZZ",    "txtDZ",     "txtVZ",     "txtFZ",     "txtSechser_SZ"};
        // std::stoi throws if a box holds no number, so every box must show digits.
        for (size_t k = 0; k < 11; ++k) b[k] = std::stoi(text(QString::fromUtf8(namen[k])));
        return b;
    }
    void superzahl(int k) const
    {
        f->kombo1->setCurrentIndex(k);
        // Qt's activated signal comes only from user interaction, not from setCurrentIndex, so it
        // is emitted here to run the window's handler.
        emit f->kombo1->activated(k);
    }

    EmpfaengerErsetzen empfaenger;
    F* f = nullptr;

private:
    std::string name_;
};
