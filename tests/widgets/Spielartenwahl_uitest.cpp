// The series choice: boxes, report labels and the load step.
#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

#include "TestHelfer.h"
#include "combined/DreiSerien.h"
#include "platform/VB.h"
#include "widgets/Spielartenwahl.h"

TEST(Spielartenwahl, LoadsTheTickedSeriesAndReportsThem)
{
    ProgrammUmgebung u;
    DreiSerienSchreiben(u, 30, 20);
    LOTTO1.Spielart = Spielart::Samstag;
    ZiehungenLaden();
    const DrawHistory menue = LOTTO1;
    QWidget fenster;
    auto* wahl = new Spielartenwahl(&fenster);
    // Until its first load the choice holds the menu's draws, as the window found them.
    EXPECT_TRUE(GleicheZiehungen(wahl->Ziehungen(), menue));
    wahl->KaestenAnlegen(&fenster, {{{QStringLiteral("Samstagslotto"), TwRect(0, 0, 1500, 255)},
                                     {QStringLiteral("Mittwochslotto"), TwRect(0, 300, 1500, 255)},
                                     {QStringLiteral("Mittwochslotto (B)"), TwRect(0, 600, 1500, 255), false, false}}});
    wahl->BerichtAnlegen(&fenster, {TwRect(1600, 0, 1500, 255), TwRect(1600, 300, 1500, 255), TwRect(1600, 600, 1500, 255)});
    wahl->TippAnlegen(&fenster, TwRect(0, 900, 4000, 255));
    std::vector<int> klicks;
    QObject::connect(wahl, &Spielartenwahl::Click, [&](int i) {
        klicks.push_back(i);
        wahl->Laden();
    });

    auto* b = fenster.findChild<QCheckBox*>(QStringLiteral("chkArt(2)"));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(wahl->Maske(), 3);
    wahl->Laden();
    auto text = [&](const char* n) { return fenster.findChild<QLabel*>(QString::fromLatin1(n))->text(); };
    EXPECT_EQ(text("lblZ(0)"), QStringLiteral("3693  [2026/29]"));
    EXPECT_EQ(text("lblZ(1)"), QStringLiteral("30  [1986/52]"));
    EXPECT_EQ(text("lblZ(2)"), QStringLiteral("-"));
    EXPECT_EQ(text("lblTipp"), QStringLiteral("Anzahl der auszuwertenden Ziehugen: 3723"));

    // A click on a box, and a box set from code, both reload.
    fenster.findChild<QCheckBox*>(QStringLiteral("chkArt(0)"))->click();
    EXPECT_EQ(text("lblZ(0)"), QStringLiteral("-"));
    EXPECT_EQ(text("lblTipp"), QStringLiteral("Anzahl der auszuwertenden Ziehugen: 30"));
    b->setChecked(true);
    EXPECT_EQ(klicks, (std::vector<int>{0, 2}));
    EXPECT_EQ(text("lblZ(2)"), QStringLiteral("20  [1986/42]"));
    EXPECT_EQ(wahl->Ziehungen().AnzahlZiehungen, 50);
    EXPECT_EQ(wahl->Ziehungen().Blockgroesse, (std::array<int32_t, 3>{0, 30, 20}));
    // The loads go into the choice's own draws; the menu's series stays loaded.
    EXPECT_TRUE(GleicheZiehungen(LOTTO1, menue));

    // A greyed box does not count.
    b->setTristate(true);
    b->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(wahl->Maske(), 2);
}
