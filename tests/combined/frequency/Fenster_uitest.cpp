// The combined frequency windows, opened through the registry on the three series
// and driven by their controls.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>

#include "Fenstertest.h"
#include "combined/FensterUmgebung.h"
#include "combined/frequency/ZahlenfeldQt.h"
#include "combined/frequency/frmZusammenH_SZ.h"
#include "combined/frequency/frmZusammenHSW.h"
#include "combined/frequency/frmZusammenHaeufigkeit.h"
#include "combined/frequency/frmZusammenZuletzt.h"
#include "core/draws/Spielartenwahl.h"
#include "platform/VB.h"


// Opens the last-drawn window on the Saturday and Wednesday A series, with the Wednesday B box
// hidden, and checks how the counts of draws since each number was last drawn change as series are
// unticked.
TEST(frmZusammenZuletzt, LastDrawnOverSaturdayAndWednesday)
{
    ZusammenUmgebung u("frmZusammenZuletzt");
    auto* f = Forms::Get<frmZusammenZuletzt>("frmZusammenZuletzt");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(u.Kind<QCheckBox>(f, Z("chkArt", 2))->isVisible());
    // The merged order has one row per Saturday draw plus one per Wednesday A draw, so Wednesday B
    // takes no part in this window.
    EXPECT_EQ(u.Kind<ListBox>(f, QStringLiteral("lstSort"))->ListCount(), 3693 + MittwochAZiehungen);
    auto* lst = u.Kind<ListBox>(f, QStringLiteral("lstZuletzt"));
    auto* sortiert = u.Kind<ListBox>(f, QStringLiteral("lstZuletztSort"));
    // Both lists hold one row per number 1 to 49. Row z-1 of lstZuletzt belongs to number z, which
    // the loops below rely on.
    ASSERT_EQ(lst->ListCount(), 49);
    ASSERT_EQ(sortiert->ListCount(), 49);
    // The window's own draws are stored block by block, Saturday first. Index 3693 is therefore
    // the last Saturday draw, and Blockanfang(h, 1) is where the Wednesday block starts.
    const DrawHistory& h = f->serien->Ziehungen();

    // The latest merged draw is the latest Saturday draw: its numbers have the count 0.
    for (int z : Zahlen(h, 3693)) {
        // Z builds control-array names, for example Z("bezeichnung114", 7) gives
        // "bezeichnung114(7)".
        QLabel* w = u.Kind<QLabel>(f, Z("bezeichnung114", z));
        EXPECT_EQ(w->text(), QStringLiteral("0")) << z;
        EXPECT_EQ(Hintergrund(w), 0xFFFF00u) << z;
        // arg(z, 2) pads the number to two places, so number 7 expects the row " 7   0  Sa,
        // 18.07.2026".
        EXPECT_EQ(lst->List(z - 1), QStringLiteral("%1   0  Sa, 18.07.2026").arg(z, 2));
    }
    // The count order begins with the largest count, which is red on the grid.
    const int groesste = sortiert->List(0).mid(4, 3).trimmed().toInt();
    // The count order row starts with the number in two columns and has its count from column 4. A
    // row beginning "17  45" gives zahl 17 and groesste 45.
    const int zahl = sortiert->List(0).left(2).trimmed().toInt();
    EXPECT_EQ(u.Text(f, Z("bezeichnung114", zahl)), QString::number(groesste));
    EXPECT_EQ(Hintergrund(u.Kind<QLabel>(f, Z("bezeichnung114", zahl))), 0x0000FFu);

    // Saturday only: the Wednesday draws are not looked at, so a number last drawn
    // on a Wednesday moves back to its latest Saturday draw; the others stay.
    std::array<int, 50> beide{};
    std::array<bool, 50> mittwochs{};
    for (int z = 1; z <= 49; ++z) {
        beide[static_cast<size_t>(z)] = u.Text(f, Z("bezeichnung114", z)).toInt();
        mittwochs[static_cast<size_t>(z)] = lst->List(z - 1).contains(QStringLiteral("Mi, "));
    }
    // chkArt(1) is ticked after opening, so this click drops Wednesday A and leaves Saturday
    // alone.
    u.Kind<QCheckBox>(f, Z("chkArt", 1))->click();
    // The last draw of block 1 is the latest Wednesday A draw.
    const int32_t letzterMittwoch = Blockanfang(h, 1) + MittwochAZiehungen - 1;
    const std::vector<int> samstag = Zahlen(h, 3693);
    int verschoben = 0;
    for (int z = 1; z <= 49; ++z) {
        const int jetzt = u.Text(f, Z("bezeichnung114", z)).toInt();
        // A number last drawn on a Wednesday now counts back to an older Saturday draw, so its gap
        // must grow. A number last drawn on a Saturday must keep its value.
        if (mittwochs[static_cast<size_t>(z)]) {
            EXPECT_GT(jetzt, beide[static_cast<size_t>(z)]) << z;
            ++verschoben;
        } else {
            EXPECT_EQ(jetzt, beide[static_cast<size_t>(z)]) << z;
        }
    }
    // Without at least one shifted number, the branch above would never run and the check would
    // pass trivially.
    EXPECT_GT(verschoben, 0);
    // The latest Saturday draw is still the newest draw, so its six numbers keep the count 0.
    for (int z : samstag) EXPECT_EQ(u.Text(f, Z("bezeichnung114", z)), QStringLiteral("0")) << z;
    // Wednesday only: the latest Wednesday draw's numbers count every Saturday draw since.
    u.Kind<QCheckBox>(f, Z("chkArt", 1))->click();
    u.Kind<QCheckBox>(f, Z("chkArt", 0))->click();
    // The numbers of the latest Wednesday draw get the same background value that marked the
    // count-0 numbers before.
    for (int z : Zahlen(h, letzterMittwoch)) EXPECT_EQ(Hintergrund(u.Kind<QLabel>(f, Z("bezeichnung114", z))), 0xFFFF00u) << z;
    // Neither: empty lists, a white grid of zeros.
    u.Kind<QCheckBox>(f, Z("chkArt", 1))->click();
    EXPECT_EQ(lst->ListCount(), 0);
    EXPECT_EQ(sortiert->ListCount(), 0);
    EXPECT_EQ(u.Text(f, Z("bezeichnung114", 7)), QStringLiteral("0"));
    EXPECT_EQ(Hintergrund(u.Kind<QLabel>(f, Z("bezeichnung114", 7))), 0xFFFFFFu);

    // Closing through the button unloads the window. The fixture's destructor still unloads and
    // checks the menu's series.
    u.Kind<QPushButton>(f, QStringLiteral("cmdEnd"))->click();
    EXPECT_FALSE(Forms::Loaded("frmZusammenZuletzt"));
    // After closing, the arrays must hold the Saturday series as the menu loaded it.
    ZusammenUmgebung::SamstagGeladen();
}

// Opens the frequency window with all four boxes ticked, then narrows it to Saturday, tries
// sorting, zoom and the range of the latest draws, and scrolls the canvas.
TEST(frmZusammenHaeufigkeit, AllSeriesWith7aus38ThenSaturdayOnlyAndTheLatestDraws)
{
    ZusammenUmgebung u("frmZusammenHaeufigkeit");
    auto* f = Forms::Get<frmZusammenHaeufigkeit>("frmZusammenHaeufigkeit");
    ASSERT_NE(f, nullptr);
    // The Diagramm checks follow a Vollenden call. After a zoom click, the zoom button stays
    // disabled until this call.
    f->Picture1->Vollenden();
    // The total adds up Saturday, Wednesday A and Wednesday B (757 draws, as lblZ(2) shows) plus
    // 214 draws from the fourth box.
    EXPECT_EQ(u.Text(f, QStringLiteral("lblAnz")), QStringLiteral("Anzahl der ausgewerteten Ziehungen: %1").arg(3693 + MittwochAZiehungen + 757 + 214));
    EXPECT_EQ(u.Kind<QGroupBox>(f, QStringLiteral("Frame5"))->title(),
              QStringLiteral("Auswertung von: So, 09.10.1955 bis Sa, 18.07.2026"));
    EXPECT_EQ(u.Text(f, Z("lblZ", 2)), QStringLiteral("757  [2000/48]"));
    // Number 6: its draws and Zusatzzahlen in all three series plus the 7-aus-38 total.
    int32_t sechs = 0;
    const DrawHistory& h = f->serien->Ziehungen();
    for (int32_t k = 1; k <= h.AnzahlZiehungen; ++k) {
        for (int z : Zahlen(h, k)) sechs += z == 6;
        sechs += h.ZZ[static_cast<size_t>(k)] == 6;
    }
    EXPECT_EQ(u.Text(f, Z("bezeichnung114", 6)), QString::number(sechs + 63));
    ASSERT_EQ(f->Picture1->Diagramm().size(), 49u);
    // Bar 5 belongs to number 6. arg(..., 4) right-aligns the count in four places after " 6: ".
    EXPECT_EQ(f->Picture1->Diagramm()[5].text, QStringLiteral(" 6: %1").arg(sechs + 63, 4));

    // Saturday only.
    for (int i : {1, 2, 3}) u.Kind<QCheckBox>(f, Z("chkArt", i))->click();
    EXPECT_FALSE(u.Kind<QRadioButton>(f, Z("optMI", 1))->isEnabled());
    EXPECT_EQ(u.Text(f, QStringLiteral("lblAnz")), QStringLiteral("Anzahl der ausgewerteten Ziehungen: 3693"));
    EXPECT_EQ(u.Text(f, Z("lblZ", 1)), QStringLiteral("-"));

    // Sorting by count puts the least frequent number at the top; zoom shows it one unit long.
    auto* sort = u.Kind<QPushButton>(f, QStringLiteral("cmdSort4"));
    // The first click sorts by count and changes the caption to "Sort GZ". A second click sorts
    // back and restores "Sort H".
    sort->click();
    EXPECT_EQ(sort->text(), QStringLiteral("Sort GZ"));
    f->Picture1->Vollenden();
    // Starts at 2^30 so that any grid count is smaller.
    int kleinste = 1 << 30;
    for (int k = 1; k <= 49; ++k) kleinste = std::min(kleinste, u.Text(f, Z("bezeichnung114", k)).toInt());
    // mid(4) skips the number prefix of the bar text, so " 6:  123" yields 123.
    EXPECT_EQ(f->Picture1->Diagramm()[0].text.mid(4).trimmed().toInt(), kleinste);
    auto* zoom = u.Kind<QPushButton>(f, QStringLiteral("cmdZoom"));
    zoom->click();
    EXPECT_EQ(zoom->text(), QStringLiteral("zoom-out"));
    EXPECT_FALSE(zoom->isEnabled());
    f->Picture1->Vollenden();
    EXPECT_TRUE(zoom->isEnabled());
    // When zoomed, the least frequent bar is one unit wide and the most frequent (the last bar in
    // count order) fills 98 percent of the canvas width.
    const double einheit = f->Picture1->Diagramm()[0].rechteck.width();
    EXPECT_NEAR(f->Picture1->Diagramm()[48].rechteck.width(), f->Picture1->width() * 0.98, 1e-6);
    EXPECT_GT(einheit, 0);
    // Sorting back by number also resets the zoom caption to "zoom-in".
    sort->click();
    EXPECT_EQ(sort->text(), QStringLiteral("Sort H"));
    EXPECT_EQ(zoom->text(), QStringLiteral("zoom-in"));
    f->Picture1->Vollenden();
    EXPECT_TRUE(f->Picture1->Diagramm()[0].text.startsWith(QStringLiteral(" 1:")));

    // The latest 52 draws of Saturday and Wednesday A.
    u.Kind<QCheckBox>(f, Z("chkArt", 1))->click();
    u.Kind<QPushButton>(f, Z("cmdBereich", 1))->click();
    EXPECT_EQ(u.Text(f, QStringLiteral("lblAnz")), QStringLiteral("Anzahl der ausgewerteten Ziehungen:  52"));
    // In range mode, the Wednesday B box, the fourth box and the Zusatzzahl box are all disabled
    // and unticked.
    for (const char* n : {"chkArt(2)", "chkArt(3)", "chkZusatzzahl"}) {
        auto* c = u.Kind<QCheckBox>(f, QString::fromLatin1(n));
        EXPECT_FALSE(c->isEnabled()) << n;
        EXPECT_FALSE(c->isChecked()) << n;
    }
    // Without Zusatzzahlen each draw adds six numbers, so 52 draws sum to 312 across the grid.
    int summe = 0;
    for (int k = 1; k <= 49; ++k) summe += u.Text(f, Z("bezeichnung114", k)).toInt();
    EXPECT_EQ(summe, 52 * 6);
    // Combo index 9 selects 10 draws, so the grid sums to 60.
    u.Kind<QComboBox>(f, QStringLiteral("cmbAnz"))->setCurrentIndex(9);
    summe = 0;
    for (int k = 1; k <= 49; ++k) summe += u.Text(f, Z("bezeichnung114", k)).toInt();
    EXPECT_EQ(summe, 10 * 6);
    // Returning to all draws enables the Zusatzzahl box again but leaves it unticked.
    u.Kind<QPushButton>(f, Z("cmdBereich", 0))->click();
    EXPECT_TRUE(u.Kind<QCheckBox>(f, QStringLiteral("chkZusatzzahl"))->isEnabled());
    EXPECT_FALSE(u.Kind<QCheckBox>(f, QStringLiteral("chkZusatzzahl"))->isChecked());

    // The scroll bar moves the canvas inside its container.
    auto* bar = u.Kind<QScrollBar>(f, QStringLiteral("VScroll1"));
    // The negative minimum lets the canvas move up, and the bar value becomes the canvas's y
    // position directly.
    EXPECT_LT(bar->minimum(), 0);
    bar->setValue(-100);
    EXPECT_EQ(f->Picture1->y(), -100);

    f->Unload();
    ZusammenUmgebung::SamstagGeladen();
}

// With every box unticked, the window shows a count of 0, an empty frame title, a zero grid and no
// bars.
TEST(frmZusammenHaeufigkeit, NoSeriesTickedClearsEverything)
{
    ZusammenUmgebung u("frmZusammenHaeufigkeit");
    auto* f = Forms::Get<frmZusammenHaeufigkeit>("frmZusammenHaeufigkeit");
    ASSERT_NE(f, nullptr);
    for (int i : {0, 1, 2, 3}) u.Kind<QCheckBox>(f, Z("chkArt", i))->click();
    EXPECT_EQ(u.Text(f, QStringLiteral("lblAnz")), QStringLiteral("Anzahl der ausgewerteten Ziehungen: 0"));
    EXPECT_EQ(u.Kind<QGroupBox>(f, QStringLiteral("Frame5"))->title(), QString());
    EXPECT_EQ(u.Text(f, Z("bezeichnung114", 6)), QStringLiteral("0"));
    EXPECT_TRUE(f->Picture1->Diagramm().empty());
    // The range and chart buttons do nothing then.
    u.Kind<QPushButton>(f, Z("cmdBereich", 1))->click();
    EXPECT_EQ(f->Bereichsmodus, 0);
    u.Kind<QPushButton>(f, QStringLiteral("cmdSort4"))->click();
    EXPECT_EQ(u.Kind<QPushButton>(f, QStringLiteral("cmdSort4"))->text(), QStringLiteral("Sort H"));
}

// Opens the per-game-week grid over all three series and checks one week by hand, the row and
// overall maximum marks, the Zusatzzahl mode and unticking.
TEST(frmZusammenHSW, GridPerGameWeekWithMarks)
{
    ZusammenUmgebung u("frmZusammenHSW");
    auto* f = Forms::Get<frmZusammenHSW>("frmZusammenHSW");
    ASSERT_NE(f, nullptr);
    ListView* lv = f->ListView1;
    // Column 2*z holds number z, with odd columns as separators ("trenner49" at 99). Column 100
    // repeats the week.
    ASSERT_EQ(lv->ColumnCount(), 101);
    EXPECT_EQ(lv->ColumnKey(2), "1");
    EXPECT_EQ(lv->ColumnKey(99), "trenner49");
    EXPECT_EQ(lv->ColumnKey(100), "SW1");
    // There is one row per game week 1 to 53, so the last row's final column reads "53".
    ASSERT_EQ(lv->ItemCount(), 53);
    EXPECT_EQ(lv->ItemText(0, 0), "1");
    EXPECT_EQ(lv->ItemText(52, 100), "53");
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: 6544"));

    // Week 23 counted by hand, and the marks of its row.
    std::array<int, 50> w23{};
    const DrawHistory& h = f->serien->Ziehungen();
    for (int32_t k = 1; k <= h.AnzahlZiehungen; ++k)
        if (h.Spielwoche[static_cast<size_t>(k)] == 23)
            for (int z : Zahlen(h, k)) ++w23[static_cast<size_t>(z)];
    // Starts at index 1, so the unused slot 0 does not take part in the maximum.
    const int max = *std::max_element(w23.begin() + 1, w23.end());
    for (int z = 1; z <= 49; ++z) {
        const std::string t = lv->ItemText(22, 2 * z);
        EXPECT_EQ(Zellwert(t), w23[static_cast<size_t>(z)]) << z;
        // A cell ends in '\n' exactly when its count equals the row maximum, so ties are marked
        // too.
        EXPECT_EQ(!t.empty() && t.back() == '\n', w23[static_cast<size_t>(z)] == max) << z;
    }
    const QString gmax = u.Text(f, QStringLiteral("lblGMAX"));
    ASSERT_TRUE(gmax.startsWith(QStringLiteral("Maximum zu einer Spielwoche gezogen:  ")));
    ASSERT_TRUE(gmax.endsWith(QStringLiteral(" mal (ohne Zusatzzahl)")));
    // The prefix is 38 characters long. The first word after it is the largest count over all
    // weeks.
    const int gesamt = gmax.mid(38).section(QLatin1Char(' '), 0, 0).toInt();

    // "M" marks every cell of the largest row maximum yellow.
    u.Kind<QPushButton>(f, QStringLiteral("cmdMax_all"))->click();
    int gelb = 0;
    for (int r = 0; r < 53; ++r)
        for (int z = 1; z <= 49; ++z) {
            const std::string t = lv->ItemText(r, 2 * z);
            int32_t b = -1, v = -1;
            // CustomDraw answers true for every number cell. A cell whose text carries '\x1D' must
            // hold the overall maximum and get the background 0x00FFFF.
            EXPECT_TRUE(f->ICustomDraw_CustomDraw(r, 2 * z, b, v));
            if (t.find('\x1D') != std::string::npos) {
                ++gelb;
                EXPECT_EQ(Zellwert(t), gesamt);
                EXPECT_EQ(b, 0x00FFFF);
            }
        }
    EXPECT_GE(gelb, 1);

    // Another mode refills without yellow marks.
    u.Kind<QRadioButton>(f, Z("optZZ", 2))->click();
    EXPECT_TRUE(u.Text(f, QStringLiteral("lblGMAX")).endsWith(QStringLiteral("(nur Zusatzzahl)")));
    for (int z = 1; z <= 49; ++z) EXPECT_EQ(lv->ItemText(0, 2 * z).find('\x1D'), std::string::npos);

    // Saturday only, then nothing: the grid empties, the label stays.
    u.Kind<QCheckBox>(f, Z("chkArt", 1))->click();
    u.Kind<QCheckBox>(f, Z("chkArt", 2))->click();
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: 3693"));
    EXPECT_EQ(u.Text(f, Z("lblZ", 2)), QStringLiteral("-"));
    EXPECT_EQ(lv->ItemCount(), 53);
    const QString vorher = u.Text(f, QStringLiteral("lblGMAX"));
    // Unticking Saturday too removes every row, while lblGMAX keeps its last text.
    u.Kind<QCheckBox>(f, Z("chkArt", 0))->click();
    EXPECT_EQ(lv->ItemCount(), 0);
    EXPECT_EQ(u.Text(f, QStringLiteral("lblGMAX")), vorher);

    f->Unload();
    ZusammenUmgebung::SamstagGeladen();
}

// Opens the Superzahl window, steps its timer-driven display, zooms, shows the help and unticks
// the series.
TEST(frmZusammenH_SZ, SuperzahlCountsListsAndTheAutomaticDisplay)
{
    ZusammenUmgebung u("frmZusammenH_SZ");
    auto* f = Forms::Get<frmZusammenH_SZ>("frmZusammenH_SZ");
    ASSERT_NE(f, nullptr);
    f->Picture1->Vollenden();
    // The timer runs from the opening, and the zoom button is enabled.
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_TRUE(f->Command2->isEnabled());
    EXPECT_EQ(f->List2->ListCount(), 10);
    EXPECT_EQ(f->List3->ListCount(), 10);
    ASSERT_EQ(f->List4->ListCount(), 10);
    // The second-to-last List1 row gives the draw total and how many of those draws have a
    // Superzahl.
    EXPECT_EQ(f->List1->List(f->List1->ListCount() - 2),
              QStringLiteral("= 6544 Ziehungen gesamt  , davon   3666 Ziehungen mit Superzahl ausgewertet"));
    ASSERT_EQ(f->Picture1->Diagramm().size(), 10u);

    // The automatic display selects the together line and the series line of the same week.
    f->Timer1_Timer();
    EXPECT_EQ(f->List4->ListIndex(), 0);
    // Ten characters from column 17 of the together line must appear in the Saturday line when
    // List2 is the one selected.
    const QString teil = f->List4->List(0).mid(17, 10);
    EXPECT_EQ(f->List2->ListIndex() == 0 || f->List3->ListIndex() == 0, true);
    if (f->List2->ListIndex() == 0) {
        EXPECT_TRUE(f->List2->List(0).contains(teil));
    }
    // After ten more steps, eleven in all, the selection is back at row 0, so the display cycles
    // through the ten rows.
    for (int i = 1; i < 10; ++i) f->Timer1_Timer();
    f->Timer1_Timer();
    EXPECT_EQ(f->List4->ListIndex(), 0);

    // Zoom, the info box.
    f->Command2->click();
    EXPECT_EQ(f->Command2->text(), QStringLiteral("zoom-out"));
    f->Picture1->Vollenden();
    // Zoomed, the least frequent Superzahl's bar is one unit of the scale long.
    const auto [mi, ma] = std::minmax_element(f->SZHaeufigkeit.begin(), f->SZHaeufigkeit.end());
    const size_t k = static_cast<size_t>(mi - f->SZHaeufigkeit.begin());
    EXPECT_NEAR(f->Picture1->Diagramm()[k].rechteck.width(), 0.98 * f->Picture1->width() / (*ma - *mi + 1), 1e-9);
    EXPECT_EQ(f->Picture1->Diagramm()[k].text, QString::number(*mi));
    // The stubbed platform records the help message instead of showing it.
    f->cmdHelp->click();
    ASSERT_EQ(u.plattform.msgBoxen.size(), 1u);
    EXPECT_TRUE(u.plattform.msgBoxen[0].text.startsWith(QStringLiteral("Das Lotto am Mittwoch war zunächst")));

    // Saturday only: no Wednesday or together list, and the display does nothing.
    f->Check2->click();
    f->Check3->click();
    EXPECT_EQ(f->List2->ListCount(), 10);
    EXPECT_EQ(f->List3->ListCount(), 0);
    EXPECT_EQ(f->List4->ListCount(), 0);
    f->Timer1_Timer();
    EXPECT_EQ(f->List1->List(f->List1->ListCount() - 2),
              QStringLiteral("= 3693 Ziehungen gesamt  , davon   1807 Ziehungen mit Superzahl ausgewertet"));
    // Nothing ticked: empty lists; the zoom redraws the previous counts.
    f->Check1->click();
    EXPECT_EQ(f->List1->ListCount(), 0);
    EXPECT_TRUE(f->Picture1->Diagramm().empty());
    f->Command2->click();
    f->Picture1->Vollenden();
    EXPECT_EQ(f->Picture1->Diagramm().size(), 10u);

    // Command3 closes the window.
    f->Command3->click();
    EXPECT_FALSE(Forms::Loaded("frmZusammenH_SZ"));
    ZusammenUmgebung::SamstagGeladen();
}
