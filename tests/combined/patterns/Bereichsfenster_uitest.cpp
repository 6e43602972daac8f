// The row, column and number filter over the three series, opened through the
// registry and driven by its controls.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

#include "combined/FensterUmgebung.h"
#include "combined/patterns/frmZusammenZeileSpalte.h"
#include "core/stats/Bereichsfilter.h"
#include "core/draws/Ziehungszeile.h"
#include "platform/VB.h"

namespace zusammenbereich {
constexpr int AlleDrei = 3693 + MittwochAZiehungen + 757;

// Lines whose six numbers all lie in `zahlen`, counted straight from the draws.
int Erwartet(const DrawHistory& h, const std::set<int>& zahlen)
{
    int n = 0;
    for (int32_t k = 1; k <= h.AnzahlZiehungen; ++k) {
        int drin = 0;
        for (int z : Zahlen(h, k)) drin += zahlen.count(z) > 0;
        n += drin == 6;
    }
    return n;
}

// The field has seven numbers to a row, so row r spans 7r-6..7r. Row 2 gives 8..14 and row 7 gives
// 43..49; duplicate or overlapping rows just merge in the set.
std::set<int> Zeilen(std::initializer_list<int> zeilen)
{
    std::set<int> s;
    for (int r : zeilen)
        for (int n = 7 * r - 6; n <= 7 * r; ++n) s.insert(n);
    return s;
}

// Expected text of the summary label for n listed draws out of `von`, built with BereichZaehlzeile
// and converted by Q.
QString Anzahlzeile(int n, int von)
{
    return Q(BereichZaehlzeile(n, von));
}

// processEvents lets pending paints finish before the grab. Without TESSARIL_BILDER set, the
// function does nothing more.
void Bild(QWidget* w, const char* name)
{
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("TESSARIL_BILDER")) w->grab().save(QStringLiteral("/tmp/shots/%1.png").arg(QLatin1String(name)));
}
}  // namespace zusammenbereich

using namespace zusammenbereich;

TEST(frmZusammenZeileSpalte, OpensOnRows257OverAllSeriesInTextOrder)
{
    ZusammenUmgebung u("frmZusammenZeileSpalte");
    auto* f = Forms::Get<frmZusammenZeileSpalte>("frmZusammenZeileSpalte");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zeilen-, Spalten- oder Zahlenbereichsfilter "));
    // h is a reference to the window's history, so later reloads show through it; the second test
    // relies on this to see the kept load.
    const DrawHistory& h = f->serien->Ziehungen();
    EXPECT_EQ(h.AnzahlZiehungen, AlleDrei);
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: %1").arg(AlleDrei));
    // The third series label starts with the Wednesday B count, 757.
    EXPECT_TRUE(u.Text(f, Z("lblZ", 2)).startsWith(QStringLiteral("757  [")));
    EXPECT_TRUE(u.Text(f, QStringLiteral("Bezeichnung4"))
                    .contains(QStringLiteral("Kombinationen erst %1 (Sa+Mi+Mi(B)) gezogen wurden").arg(AlleDrei)));
    // Box index k stands for row k+1, so the ticked boxes 1, 4 and 6 are rows 2, 5 and 7, the set
    // used for `n` below.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(u.Kind<QCheckBox>(f, Z("cz", k))->isChecked(), k == 1 || k == 4 || k == 6) << k;
    // In this opening mode the column boxes are hidden.
    EXPECT_TRUE(u.Kind<QCheckBox>(f, Z("cs", 0))->isHidden());

    const int n = Erwartet(h, Zeilen({2, 5, 7}));
    // At least two lines are needed so that the order check below compares a pair.
    ASSERT_GT(n, 1);
    auto* list1 = u.Kind<ListBox>(f, QStringLiteral("List1"));
    ASSERT_EQ(list1->ListCount(), n);
    EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung1")), Anzahlzeile(n, AlleDrei));
    // One list by year and week across the series, Wednesday B dates marked.
    bool mittwochB = false;
    for (int i = 0; i < list1->ListCount(); ++i) {
        if (i > 0) {
            // Lines must rise as plain strings, so the three series interleave by their text and
            // are not kept in separate blocks.
            ASSERT_LE(list1->List(i - 1), list1->List(i));
        }
        mittwochB |= list1->List(i).endsWith(QStringLiteral(" (B)"));
    }
    EXPECT_TRUE(mittwochB);
    EXPECT_EQ(list1->ListIndex(), 0);
    // ZiehungszeileSpalten holds 1-based column starts, hence c - 1. Each field is two characters
    // read as a number and looked up on the field.
    for (int c : ZiehungszeileSpalten) {
        EXPECT_TRUE(TippfeldIstMarkiert(f->Feld->Bezeichnung6(list1->List(0).mid(c - 1, 2).toInt())));
    }

    // Unticking a row keeps the others; ticking all seven lists every draw.
    u.Kind<QCheckBox>(f, Z("cz", 4))->click();
    EXPECT_EQ(list1->ListCount(), Erwartet(h, Zeilen({2, 7})));
    for (int k = 0; k < 7; ++k) {
        // Only unticked boxes are clicked, since clicking a ticked one would untick it.
        if (!u.Kind<QCheckBox>(f, Z("cz", k))->isChecked()) u.Kind<QCheckBox>(f, Z("cz", k))->click();
    }
    // Seven rows cover 1..49, so every draw qualifies and the count equals all loaded draws.
    EXPECT_EQ(list1->ListCount(), AlleDrei);
    EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung1")), Anzahlzeile(AlleDrei, AlleDrei));

    // Befehl3 shows the info frame Rahmen1 and Befehl4 hides it again; the screenshot is taken
    // while it is shown.
    u.Kind<QPushButton>(f, QStringLiteral("Befehl3"))->click();
    EXPECT_TRUE(u.Kind<QGroupBox>(f, QStringLiteral("Rahmen1"))->isVisible());
    Bild(f, "frmZusammenZeileSpalte_info");
    u.Kind<QPushButton>(f, QStringLiteral("Befehl4"))->click();
    EXPECT_FALSE(u.Kind<QGroupBox>(f, QStringLiteral("Rahmen1"))->isVisible());
    Bild(f, "frmZusammenZeileSpalte");

    QTimer* timer = f->Timer1;
    EXPECT_TRUE(timer->isActive());
    u.Kind<QPushButton>(f, QStringLiteral("Befehl2"))->click();
    // The click's effect on Timer1 is checked only after pending events have run.
    QApplication::processEvents();
    EXPECT_FALSE(timer->isActive());
    ZusammenUmgebung::SamstagGeladen();
}

TEST(frmZusammenZeileSpalte, SeriesChangeAppliesTheChoiceToTheNewLoad)
{
    ZusammenUmgebung u("frmZusammenZeileSpalte");
    auto* f = Forms::Get<frmZusammenZeileSpalte>("frmZusammenZeileSpalte");
    ASSERT_NE(f, nullptr);
    auto* list1 = u.Kind<ListBox>(f, QStringLiteral("List1"));
    const DrawHistory& h = f->serien->Ziehungen();

    // Saturday off: the two Wednesday series are loaded and filtered at once.
    u.Kind<QCheckBox>(f, Z("chkArt", 0))->click();
    const int mittwoch = MittwochAZiehungen + 757;
    EXPECT_EQ(h.AnzahlZiehungen, mittwoch);
    EXPECT_EQ(u.Text(f, Z("lblZ", 0)), QStringLiteral("-"));
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: %1").arg(mittwoch));
    // The row choice of rows 2, 5 and 7 carries over to the new load unchanged.
    const int n = Erwartet(h, Zeilen({2, 5, 7}));
    EXPECT_EQ(list1->ListCount(), n);
    EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung1")), Anzahlzeile(n, mittwoch));

    // No series: nothing loaded, the summary and list emptied, the last load kept.
    u.Kind<QCheckBox>(f, Z("chkArt", 1))->click();
    u.Kind<QCheckBox>(f, Z("chkArt", 2))->click();
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehungen: 0"));
    EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung1")), QStringLiteral(" Anzahl der Ziehungen: 0"));
    for (int i : {0, 1, 2}) EXPECT_EQ(u.Text(f, Z("lblZ", i)), QStringLiteral("-"));
    EXPECT_EQ(list1->ListCount(), 0);
    EXPECT_EQ(h.AnzahlZiehungen, 757);
    // A row box still filters the history loaded last.
    u.Kind<QCheckBox>(f, Z("cz", 0))->click();
    const int b = Erwartet(h, Zeilen({1, 2, 5, 7}));
    EXPECT_EQ(list1->ListCount(), b);
    EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung1")), Anzahlzeile(b, 757));
}

TEST(frmZusammenZeileSpalte, ModesBoxesAndFieldClicks)
{
    ZusammenUmgebung u("frmZusammenZeileSpalte");
    auto* f = Forms::Get<frmZusammenZeileSpalte>("frmZusammenZeileSpalte");
    ASSERT_NE(f, nullptr);
    auto* list1 = u.Kind<ListBox>(f, QStringLiteral("List1"));
    // Clicks the field label of number n, as a user would.
    auto klick = [&](int n) { QTest::mouseClick(f->Feld->Bezeichnung6(n), Qt::LeftButton); };
    const DrawHistory& h = f->serien->Ziehungen();

    // A click on the field outside "Bereich" changes nothing.
    klick(1);
    EXPECT_FALSE(f->Gewaehlt(1));

    // "Bereich": the choice starts empty; the first listed draw's six numbers list it.
    u.Kind<QPushButton>(f, Z("option1", 3))->click();
    EXPECT_EQ(list1->ListCount(), 0);
    EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung1")), QStringLiteral(" 0 Ziehungen  (0%) von %1").arg(AlleDrei));
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(u.Kind<QCheckBox>(f, Z("cz", k))->isHidden());
    const std::vector<int> sechs = Zahlen(h, 1);
    // Five chosen numbers cannot hold all six of any draw, so the list stays empty.
    for (size_t i = 0; i < 5; ++i) klick(sechs[i]);
    EXPECT_EQ(list1->ListCount(), 0);
    EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung1")), Anzahlzeile(0, AlleDrei));
    klick(sechs[5]);
    // With exactly the six numbers of draw 1 chosen, only draws with these same six qualify; the
    // count includes draw 1 itself.
    const int gleich = Erwartet(h, std::set<int>(sechs.begin(), sechs.end()));
    EXPECT_EQ(list1->ListCount(), gleich);
    // A second click on a chosen number deselects it, which drops the choice back to five.
    klick(sechs[5]);
    EXPECT_FALSE(f->Gewaehlt(sechs[5]));
    EXPECT_EQ(list1->ListCount(), 0);

    // "Beides": row 1 and column 1 hold 13 numbers; unticking row 1 keeps number 1.
    u.Kind<QPushButton>(f, Z("option1", 2))->click();
    for (int n = 1; n <= 49; ++n) ASSERT_FALSE(f->Gewaehlt(n));
    u.Kind<QCheckBox>(f, Z("cz", 0))->click();
    u.Kind<QCheckBox>(f, Z("cs", 0))->click();
    int dreizehn = 0;
    // Row 1 is 1..7 and column 1 is 1, 8, ..., 43. Number 1 lies in both, so the union holds 7 + 7
    // - 1 = 13.
    for (int n = 1; n <= 49; ++n) dreizehn += f->Gewaehlt(n);
    EXPECT_EQ(dreizehn, 13);
    u.Kind<QCheckBox>(f, Z("cz", 0))->click();
    // Number 1 survives because column 1 still holds it, while 2..7 belonged only to row 1.
    EXPECT_TRUE(f->Gewaehlt(1));
    EXPECT_FALSE(f->Gewaehlt(2));

    // "C" empties the choice and unticks the boxes; the mode stays.
    u.Kind<QPushButton>(f, QStringLiteral("cmdClear"))->click();
    for (int n = 1; n <= 49; ++n) ASSERT_FALSE(f->Gewaehlt(n));
    EXPECT_FALSE(u.Kind<QCheckBox>(f, Z("cs", 0))->isChecked());
    // The clear button leaves the mode selected by option1 2 in place.
    EXPECT_EQ(f->Modus(), 2);
    EXPECT_EQ(u.Text(f, QStringLiteral("Bezeichnung1")), Anzahlzeile(0, AlleDrei));
}
