// The table view: Saturday and Wednesday A merged by date, colours of the cells,
// and the menu's series untouched while the window reads both series.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "stats/patterns/frm49.h"

namespace {
constexpr int32_t System = static_cast<int32_t>(0x80000000);

// Three Saturday draws (1955, stored dates) and 500 Wednesday draws from 04.06.1986;
// the last Wednesday draw has the Superzahl 0.
struct Umgebung49 : Fensterumgebung {
    Umgebung49()
    {
        schreiben("SALOTTO.DAT",
                  "1955,41,03,12,13,16,23,41,00,0\r\n1955,42,03,12,18,30,32,49,00,0\r\n"
                  "1955,43,12,14,23,24,34,36,00,0\r\n");
        std::string mi;
        for (int i = 1; i <= 500; ++i)
            mi += Ziehungsdateizeile(1986 + i / 52, 1 + i % 52, {1, 2, 3, 4 + i % 40, 48, 49}, 0, i == 500 ? 0 : 1 + i % 9);
        schreiben("MALOTTO.DAT", mi);
        Laden(Spielart::Samstag);
        menue = MenueSerieStand();
    }
    MenueSerieStand menue;
};

int32_t farbe(frm49* f, int32_t zeile, int32_t spalte)
{
    int32_t b = -1, v = -1;
    EXPECT_TRUE(f->ICustomDraw_CustomDraw(zeile, spalte, b, v));
    EXPECT_EQ(v, -1);
    return b;
}
}  // namespace

TEST(frm49, ShowsTheLatestDrawsOfBothSeriesColoured)
{
    Umgebung49 u;
    auto* f = Forms::Get<frm49>("frm49");
    ASSERT_NE(f, nullptr);
    ListView* lv = f->ListView1;
    ASSERT_EQ(lv->ColumnCount(), 125);
    EXPECT_EQ(f->cmbAnz->currentText(), QStringLiteral(" 40"));
    EXPECT_EQ(f->cmbAnz->count(), 95);
    ASSERT_EQ(lv->ItemCount(), 40);
    EXPECT_EQ(f->lblAnz->text(), QStringLiteral("Anzahl der ausgewerteten Ziehungen: 503"));
    // The latest draw stands at the bottom, counted 1.
    EXPECT_EQ(lv->ItemText(39, 124), "1");
    EXPECT_EQ(lv->ItemText(0, 124), "40");
    DrawHistory mittwoch;
    ASSERT_TRUE(ZiehungenLesen(u.pfad(), Spielart::MittwochA, mittwoch));
    EXPECT_EQ(lv->ItemText(39, 0), mittwoch.Datum[500]);
    EXPECT_EQ(lv->ItemText(39, 122), mittwoch.Datum[500]);

    // Drawn numbers cyan, the Superzahl 0 yellow; dates, separators and the rest.
    EXPECT_EQ(farbe(f, 39, 2), 0xFFFF00);  // number 1
    EXPECT_EQ(farbe(f, 39, 4 * 2), 0xFFFFFF);  // number 4, not drawn: odd rows white
    EXPECT_EQ(farbe(f, 38, 4 * 2), 0xFDFCD9);  // even rows tinted
    EXPECT_EQ(farbe(f, 39, 102), 0x00FFFF);  // Superzahl 0
    EXPECT_EQ(farbe(f, 39, 104), 0xFFFFFF);
    EXPECT_EQ(farbe(f, 39, 0), System + 22);
    EXPECT_EQ(farbe(f, 39, 1), 0xC0C0C0);
    EXPECT_EQ(farbe(f, 39, 101), 0xC0C0C0);
    EXPECT_EQ(farbe(f, 39, 103), 0xFFFFFF);
    EXPECT_EQ(farbe(f, 39, 100), 0xFFFFFF);
    // A selected row: system colour 0 except dates, separators and marked cells.
    lv->ItemSelected(39, true);
    EXPECT_EQ(farbe(f, 39, 8), System + 0);
    EXPECT_EQ(farbe(f, 39, 2), 0xFFFF00);
    EXPECT_EQ(farbe(f, 39, 0), System + 22);
    EXPECT_EQ(farbe(f, 39, 1), 0xC0C0C0);

    // All draws: the Saturday draws come first, without any Superzahl cell marked.
    f->optAnz[0]->setChecked(true);
    ASSERT_EQ(lv->ItemCount(), 503);
    EXPECT_EQ(lv->ItemText(0, 0), "So, 09.10.1955");
    EXPECT_EQ(lv->ItemText(0, 6), "3\n");
    EXPECT_EQ(lv->ItemText(0, 8), "4");
    for (int s = 0; s <= 9; ++s) EXPECT_EQ(lv->ItemText(0, 102 + 2 * s), std::to_string(s));
    EXPECT_EQ(lv->ItemText(0, 124), "503");

    // Only Wednesday; then nothing at all.
    f->chkSart[0]->setChecked(false);
    EXPECT_EQ(lv->ItemCount(), 500);
    EXPECT_EQ(lv->ItemText(0, 0), "Mi, 04.06.1986");
    // The window read the Wednesday series into its own draws.
    u.menue.Unveraendert("window open");
    f->chkSart[1]->setChecked(false);
    EXPECT_EQ(lv->ItemCount(), 0);
    EXPECT_TRUE(f->lblAnz->text().isEmpty());

    // After closing the menu's series is loaded as before.
    f->Unload();
    EXPECT_EQ(LOTTO1.Spielart, Spielart::Samstag);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
    EXPECT_EQ(LOTTO1.Datum[1], "So, 09.10.1955");
    u.menue.Unveraendert("window closed");
}
