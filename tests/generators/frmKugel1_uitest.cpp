// The animated computer tips: a run until Stop, its list lines, the delay, the
// printout and closing during a run.
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "generators/frmKugel1.h"
#include "widgets/Tippfeld.h"

namespace {
namespace kugel {

struct Umgebung : Fensterumgebung {
    Umgebung()
    {
        MenueVerstecken();
        w = Fenster<frmKugel1>("frmKugel1");
        w->Show();
    }
    // Starts a run and presses `knopf` while the run waits for the `nach`-th time.
    void laufen(const char* knopf, int nach = 1)
    {
        auto* zaehler = new int(0);
        auto* t = new QTimer(w);
        t->setInterval(0);
        QObject::connect(t, &QTimer::timeout, w, [this, t, zaehler, knopf, nach] {
            if (++*zaehler < nach) return;
            t->stop();
            Klicken(w, knopf);
            delete zaehler;
        });
        t->start();
        Klicken(w, "Befehl1");
    }
    frmKugel1* w = nullptr;
};

}  // namespace kugel
}  // namespace

TEST(frmKugel1, StateAfterLoadAndTheDelay)
{
    kugel::Umgebung u;
    frmKugel1* w = u.w;
    EXPECT_EQ(Text(w, "Bezeichnung8"), "0,5 Sek");
    EXPECT_DOUBLE_EQ(w->Verzoegerung, 0.5);
    EXPECT_EQ(Kind<QPushButton>(w, "Befehl1")->text(), QStringLiteral("Start"));
    EXPECT_FALSE(Kind<QPushButton>(w, "Befehl3")->isEnabled());
    EXPECT_EQ(Text(w, "Bezeichnung1(0)") + Text(w, "Bezeichnung1(5)"), "1249");
    auto* s = Kind<QScrollBar>(w, "HBildlauf1");
    s->setValue(0);
    EXPECT_EQ(Text(w, "Bezeichnung8"), "0,0 Sek");
    s->setValue(10);
    EXPECT_EQ(Text(w, "Bezeichnung8"), "1,0 Sek");
    EXPECT_DOUBLE_EQ(w->Verzoegerung, 1.0);
}

TEST(frmKugel1, StopEndsTheRunAfterItsTip)
{
    kugel::Umgebung u;
    frmKugel1* w = u.w;
    Kind<QScrollBar>(w, "HBildlauf1")->setValue(0);
    u.laufen("Befehl1");  // Stop during the first wait
    EXPECT_EQ(Kind<QPushButton>(w, "Befehl1")->text(), QStringLiteral("Start"));
    EXPECT_TRUE(Kind<QPushButton>(w, "Befehl3")->isEnabled());
    ASSERT_EQ(w->Liste1->ListCount(), 1);
    const QString zeile = w->Liste1->List(0);
    EXPECT_TRUE(zeile.startsWith(QStringLiteral(" Tip   1:"))) << zeile.toStdString();
    // The balls, the field and the line hold the same six numbers, ascending.
    std::vector<int32_t> feld;
    for (int n = 1; n <= 49; ++n)
        if (TippfeldIstMarkiert(w->Bezeichnung6[size_t(n)])) feld.push_back(n);
    ASSERT_EQ(feld.size(), 6u);
    QString erwartet = QStringLiteral(" Tip   1:%1").arg(feld[0], 4);
    for (size_t k = 1; k < 6; ++k) erwartet += QStringLiteral("%1").arg(feld[k], 3);
    EXPECT_EQ(zeile, erwartet);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(Text(w, QStringLiteral("Bezeichnung1(%1)").arg(k)), std::to_string(feld[k]));
        EXPECT_TRUE(Kind<QWidget>(w, QStringLiteral("Bild1(%1)").arg(k))->isVisibleTo(w));
    }

    // A new Start empties the list and counts from 1 again; Stop later lists more tips.
    u.laufen("Befehl1", 40);
    ASSERT_GE(w->Liste1->ListCount(), 1);
    EXPECT_TRUE(w->Liste1->List(0).startsWith(QStringLiteral(" Tip   1:")));
    EXPECT_TRUE(w->Liste1->List(w->Liste1->ListCount() - 1)
                    .startsWith(QStringLiteral(" Tip %1:").arg(w->Liste1->ListCount(), 3)));

    Klicken(w, "Befehl3");
    const QStringList z = u.Druckzeilen();
    ASSERT_EQ(z.size(), 5 + w->Liste1->ListCount());
    EXPECT_EQ(z[2], QStringLiteral("** Computer - Zufallstips **"));
    EXPECT_EQ(z[5], w->Liste1->List(0));
    EXPECT_EQ(w->Liste1->ListIndex(), w->Liste1->ListCount() - 1);
}

TEST(frmKugel1, EndDuringARunClosesTheWindowAfterTheRun)
{
    kugel::Umgebung u;
    Kind<QScrollBar>(u.w, "HBildlauf1")->setValue(1);
    u.laufen("Befehl2", 3);
    EXPECT_EQ(Forms::Find("frmKugel1"), nullptr);
    EXPECT_TRUE(u.MenueSichtbar());
}
