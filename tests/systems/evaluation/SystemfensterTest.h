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
#include "core/draws/LOTTO1.h"
#include "platform/SystemEmpfaengerAttrappe.h"
#include "systems/evaluation/SystemfensterQt.h"

inline void SetzeZiehung(int i, std::array<int, 6> z, int sz, int jahr, int woche)
{
    auto& h = LOTTO1;
    h.Z1[size_t(i)] = z[0]; h.Z2[size_t(i)] = z[1]; h.Z3[size_t(i)] = z[2];
    h.Z4[size_t(i)] = z[3]; h.Z5[size_t(i)] = z[4]; h.Z6[size_t(i)] = z[5];
    h.SZ[size_t(i)] = sz; h.Spieljahr[size_t(i)] = jahr; h.Spielwoche[size_t(i)] = woche;
    h.Datum[size_t(i)] = "Mi, 04.02.2026";
}

template <class F>
struct SystemfensterUmgebung : Fensterumgebung {
    explicit SystemfensterUmgebung(const char* name) : name_(name)
    {
        const int n = 498;
        LOTTO1.Groesse(n);
        LOTTO1.Datum.assign(n + 1, "");
        for (int i = 1; i <= n; ++i) SetzeZiehung(i, {10, 20, 30, 40, 44, 45}, 0, 1990, 1 + i % 52);
        SetzeZiehung(3, {1, 11, 12, 13, 14, 15}, 0, 1986, 25);
        SetzeZiehung(496, {1, 2, 3, 4, 5, 6}, 5, 1995, 47);
        SetzeZiehung(497, {1, 2, 40, 41, 42, 43}, 5, 1995, 49);
        SetzeZiehung(498, {1, 2, 3, 4, 5, 6}, 5, 2026, 5);
        LOTTO1.AnzahlZiehungen = n;
        LOTTO1.Spielart = Spielart::MittwochA;
        LOTTO1.MaskenBilden();
        f = Forms::Get<F>(name);
        if (f) f->Show();
    }
    ~SystemfensterUmgebung()
    {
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
        for (int col = 0; col < 15; ++col) z.push_back(f->ListView1->ItemText(r, col));
        return z;
    }
    // The eleven protocol boxes in the order of Protokollwerte.
    std::array<int32_t, 11> boxen() const
    {
        std::array<int32_t, 11> b{};
        const char* namen[11] = {"txtEiner", "txtZweier", "txtDreier", "txtVierer", "txtFünfer", "txtSechser",
                                 "txtZZ",    "txtDZ",     "txtVZ",     "txtFZ",     "txtSechser_SZ"};
        for (size_t k = 0; k < 11; ++k) b[k] = std::stoi(text(QString::fromUtf8(namen[k])));
        return b;
    }
    void superzahl(int k) const
    {
        f->kombo1->setCurrentIndex(k);
        emit f->kombo1->activated(k);
    }

    EmpfaengerErsetzen empfaenger;
    F* f = nullptr;

private:
    std::string name_;
};
