// The pattern filter windows, opened offscreen on a small Saturday history.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "platform/Drucker.h"
#include "platform/VB.h"
#include "stats/patterns/frmDekade.h"
#include "stats/patterns/frmEndziffer.h"
#include "stats/patterns/frmGERADE.h"
#include "stats/patterns/frmLquer.h"
#include "stats/patterns/frmZeileSpalte.h"
#include "stats/patterns/frmZeileSpalte2.h"
#include "widgets/Tippfeld.h"

namespace {
// Each line holds a year, a draw number, six numbers, a ninth field and a last field. Only the
// first and last lines have a nonzero ninth field, so counting with Zusatzzahl adds two numbers:
// 36 plus 2 gives 38 in the frmGERADE test. The years split three and three, which gives the
// defaults 2020 and 2021.
const char* const Fixture =
    "2020,01,08,09,29,30,43,49,01,1\r\n"  // rows 2, 5, 7
    "2020,02,01,02,03,04,05,06,00,2\r\n"  // one row; six different last digits
    "2020,03,10,20,30,40,41,42,00,3\r\n"  // last digits 4, 1, 1
    "2021,04,03,13,17,23,25,33,00,4\r\n"  // last digits 4, 1, 1
    "2021,05,01,02,03,04,10,11,00,5\r\n"  // rows 4 + 2
    "2021,06,11,12,13,29,30,31,07,6\r\n"; // rows 2 and 5

// A program folder with the fixture loaded as the Saturday series.
struct Umgebung : Fensterumgebung {
    Umgebung()
    {
        // The file is written before Laden, so the Saturday load reads these six draws.
        schreiben("SALOTTO.DAT", Fixture);
        Laden(Spielart::Samstag);
    }
};

// Returns the numbers 1 to 49 whose label on the field counts as marked, in ascending order. A
// field with nothing marked gives an empty vector. It is compared with a draw's six numbers.
std::vector<int> markiert(const Tippfeld* f)
{
    std::vector<int> r;
    for (int n = 1; n <= 49; ++n)
        if (TippfeldIstMarkiert(f->Bezeichnung6(n))) r.push_back(n);
    return r;
}

}  // namespace

TEST(frmZeileSpalte, OpensOnRows257AndSwitchesModes)
{
    Umgebung u;
    auto* f = Forms::Get<frmZeileSpalte>("frmZeileSpalte");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zeilen-, Spalten- oder Zahlenbereichsfilter - Samstagslotto"));
    EXPECT_EQ(f->Modus(), 0);
    // A yellow button face marks the active mode. Here it is mode 0, and button 1 must not share
    // the colour.
    EXPECT_EQ(Kind<QPushButton>(f, "option1(0)")->palette().color(QPalette::Button), QColor(255, 255, 0));
    EXPECT_NE(Kind<QPushButton>(f, "option1(1)")->palette().color(QPalette::Button), QColor(255, 255, 0));
    for (int n = 1; n <= 49; ++n) {
        // Rows hold seven numbers each: row 2 is 8 to 14, row 5 is 29 to 35 and row 7 is 43 to 49.
        // These are the rows of the first fixture draw.
        const bool erwartet = (n >= 8 && n <= 14) || (n >= 29 && n <= 35) || n >= 43;
        EXPECT_EQ(f->Gewaehlt(n), erwartet) << n;
    }
    // Index 1 is the second row's box. The column boxes stay hidden in mode 0.
    EXPECT_TRUE(Kind<QCheckBox>(f, "cz(1)")->isChecked());
    EXPECT_TRUE(Kind<QCheckBox>(f, "cs(0)")->isHidden());
    ListBox* l = Kind<ListBox>(f, "List1");
    // Only 2020/01 and 2021/06 have all six numbers inside rows 2, 5 and 7.
    ASSERT_EQ(l->ListCount(), 2);
    // Datum is indexed from 1, so index 1 is the first draw's date, printed after the numbers.
    EXPECT_EQ(l->List(0), QStringLiteral("2020/01   08 09 29 30 43 49     ") + Q(LOTTO1.Datum[1]));
    EXPECT_EQ(l->ListIndex(), 0);
    EXPECT_EQ(markiert(f->Feld), (std::vector<int>{8, 9, 29, 30, 43, 49}));
    // 2 of 6 is 33,33%, with a decimal comma and two places.
    EXPECT_EQ(Kind<QLabel>(f, "Bezeichnung1")->text(), QStringLiteral(" 2 Ziehungen (33,33%) von 6"));

    // "Bereich": nothing chosen, the mode's count line; number clicks toggle.
    Klicken(f, "option1", 3);
    // Switching to mode 3 clears every chosen number, so no draw qualifies. The zero line has two
    // blanks before "(0%)".
    EXPECT_EQ(l->ListCount(), 0);
    EXPECT_EQ(Kind<QLabel>(f, "Bezeichnung1")->text(), QStringLiteral(" 0 Ziehungen  (0%) von 6"));
    EXPECT_EQ(Kind<QPushButton>(f, "option1(3)")->palette().color(QPalette::Button), QColor(255, 255, 0));
    for (int n = 1; n <= 49; ++n) ASSERT_FALSE(f->Gewaehlt(n));
    for (int n : {1, 2, 3, 4, 5, 6}) Anklicken(f, "Bezeichnung6", n);
    // With 1 to 6 chosen, only 2020/02 lies wholly inside. 1 of 6 gives the singular "Ziehung" and
    // 16,67%.
    EXPECT_EQ(l->ListCount(), 1);
    EXPECT_EQ(Kind<QLabel>(f, "Bezeichnung1")->text(), QStringLiteral(" 1 Ziehung (16,67%) von 6"));
    Anklicken(f, "Bezeichnung6", 17);
    Anklicken(f, "Bezeichnung6", 17);
    // A second click on the same number takes it out again.
    EXPECT_FALSE(f->Gewaehlt(17));
    Klicken(f, "cmdClear");
    // After cmdClear the label shows a plain count line instead of the percentage line.
    EXPECT_EQ(Kind<QLabel>(f, "Bezeichnung1")->text(), QStringLiteral(" Anzahl der Ziehungen: 0"));

    // "Beides": row 1 and column 1 give 13 numbers; unticking row 1 keeps column 1.
    Klicken(f, "option1", 2);
    Kind<QCheckBox>(f, "cz(0)")->setChecked(true);
    Kind<QCheckBox>(f, "cs(0)")->setChecked(true);
    int n13 = 0;
    for (int n = 1; n <= 49; ++n) n13 += f->Gewaehlt(n);
    // Row 1 is 1 to 7 and column 1 is 1, 8, 15, 22, 29, 36, 43. Number 1 is in both, so 7 + 7 - 1
    // = 13.
    EXPECT_EQ(n13, 13);
    Kind<QCheckBox>(f, "cz(0)")->setChecked(false);
    // 1 and 43 stay chosen through column 1, while 2 belonged only to row 1.
    EXPECT_TRUE(f->Gewaehlt(1));
    EXPECT_TRUE(f->Gewaehlt(43));
    EXPECT_FALSE(f->Gewaehlt(2));

    // A number click outside "Bereich" does nothing.
    Klicken(f, "option1", 0);
    Anklicken(f, "Bezeichnung6", 17);
    // In mode 0, clicking a number leaves the selection as it was.
    EXPECT_FALSE(f->Gewaehlt(17));
    // All seven rows: every draw, 100 percent.
    for (int k = 0; k < 7; ++k) Kind<QCheckBox>(f, ArrayName("cz", k))->setChecked(true);
    // The seven rows cover 1 to 49, so all 6 draws pass. A whole percentage is shown without
    // decimals.
    EXPECT_EQ(Kind<QLabel>(f, "Bezeichnung1")->text(), QStringLiteral(" 6 Ziehungen (100%) von 6"));
}

TEST(frmGERADE, CountsChecksYearsAndPrints)
{
    Umgebung u;
    auto* f = Forms::Get<frmGERADE>("frmGERADE");
    ASSERT_NE(f, nullptr);
    // The range comes from the first and last draw labels, followed by the draw count.
    EXPECT_EQ(f->Bezeichnung13->text(),
              QStringLiteral("Gespeicherte Ziehungen: 2020/01 bis: 2021/06    Anzahl der Ziehungen: 6"));
    EXPECT_EQ(f->Bezeichnung14->text(), QStringLiteral("SAMSTAGSLOTTO"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("2020"));
    EXPECT_EQ(f->Text2->text(), QStringLiteral("2021"));
    EXPECT_FALSE(f->Bezeichnung7->isHidden());
    // The print button stays disabled until an evaluation has run, as the check after Befehl2
    // shows.
    EXPECT_FALSE(f->Befehl5->isEnabled());

    Klicken(f, "Befehl2");
    EXPECT_EQ(f->Text6->text(), QStringLiteral("6"));
    EXPECT_EQ(f->Text5->text(), QStringLiteral("36"));
    // Six draws of six numbers give 36, and the even and odd counts together must make up all 36.
    EXPECT_EQ(f->Text3->text().toInt() + f->Text4->text().toInt(), 36);
    EXPECT_TRUE(f->Befehl5->isEnabled());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gerade oder ungerade Gewinnzahlen / Zehnergruppen"));

    // With Zusatzzahl: two draws have one.
    Klicken(f, "Befehl3");
    // Befehl3 also counts the Zusatzzahl of the two draws that have one: 36 + 2 = 38.
    EXPECT_EQ(f->Text5->text(), QStringLiteral("38"));

    // A year that is not four digits: the message, results kept, title and pointer restored.
    for (const char* falsch : {"20a1", "202"}) {
        f->Text1->setText(QLatin1String(falsch));
        Klicken(f, "Befehl2");
        ASSERT_FALSE(u.msgBoxen.empty());
        EXPECT_EQ(u.msgBoxen.back().text, QStringLiteral("Jahreszahlen 4-stellig eingeben !"));
        EXPECT_EQ(u.msgBoxen.back().titel, QStringLiteral("Lotto-Nachricht"));
        EXPECT_EQ(u.msgBoxen.back().flags, static_cast<int>(vbInformation));
        // The rejected run leaves the earlier result of 38 in place.
        EXPECT_EQ(f->Text5->text(), QStringLiteral("38"));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Gerade oder ungerade Gewinnzahlen / Zehnergruppen"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Modus is still 1 after the failed runs.
    EXPECT_EQ(f->Modus(), 1);

    // The report over 2021 with Zusatzzahl.
    f->Text1->setText(QStringLiteral("2021"));
    Klicken(f, "Befehl3");
    // The print log is cleared so that only elements of this report are inspected.
    u.druck.clear();
    Klicken(f, "Befehl5");
    // The empty lines of the report move the lines below them without printing text.
    std::vector<const DruckElement*> zeilen;
    for (const auto& e : u.druck)
        if (e.art == DruckElement::Art::Text && !e.text.isEmpty()) zeilen.push_back(&e);
    ASSERT_EQ(zeilen.size(), 22u);
    EXPECT_EQ(zeilen[2]->text, QStringLiteral("** Wieviele gerade/ungerade Zahlen - Zehnergruppen **  mit ZZ  Samstagslotto"));
    EXPECT_EQ(zeilen[4]->text, QStringLiteral("                 von 2021-2021/6"));
    // The 2021 draws give 18 numbers plus the Zusatzzahl of 2021/06, which is 19.
    EXPECT_EQ(zeilen[5]->text, QStringLiteral("Gesamtzahl der gezogenen Gewinnzahlen: 19"));
    // The line height is taken from the first two printed lines, which are adjacent.
    const double zeile = zeilen[1]->yMm - zeilen[0]->yMm;
    // Five printed steps over nine line heights means four empty lines come between zeilen[0] and
    // zeilen[5]. Likewise, 22 printed lines spread over 43 heights.
    EXPECT_NEAR(zeilen[5]->yMm - zeilen[0]->yMm, 9 * zeile, 0.01);
    EXPECT_NEAR(zeilen[21]->yMm - zeilen[0]->yMm, 43 * zeile, 0.01);
    EXPECT_EQ(u.druck.back().art, DruckElement::Art::Ende);
    EXPECT_EQ(u.druck.front().schrift, QStringLiteral("Courier New"));

    Klicken(f, "Befehl6");
    // Befehl6 shows a message with this title.
    EXPECT_EQ(u.msgBoxen.back().titel, QStringLiteral("Dezaz-Izer"));
}

TEST(frmLquer, ListsTheLoadedDrawsBySum)
{
    Umgebung u;
    auto* f = Forms::Get<frmLquer>("frmLquer");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Bezeichnung3->text(), QStringLiteral("Auswertung von 2020/01 bis 2021/06"));
    EXPECT_FALSE(f->Befehl4->isEnabled());
    Klicken(f, "Befehl1");
    ASSERT_EQ(f->Liste1->ListCount(), 6);
    // Sums are listed in ascending order. 1+2+3+4+5+6 = 21 is the smallest, and 10+20+30+40+41+42
    // = 183 from 2020/03 is the largest.
    EXPECT_EQ(f->Liste1->List(0), QStringLiteral("    21       2020/02   1   2   3   4   5   6"));
    EXPECT_EQ(f->Bezeichnung1->text(), QStringLiteral("6 Ziehungen ausgewertet"));
    EXPECT_EQ(f->Bezeichnung4->text(), QStringLiteral("Minimum:     21 "));
    EXPECT_EQ(f->Bezeichnung5->text(), QStringLiteral("Maximum:    183 "));
    // After listing, no line is selected.
    EXPECT_EQ(f->Liste1->ListIndex(), -1);
    EXPECT_TRUE(f->Befehl4->isEnabled());
    Klicken(f, "Befehl4");
    // All six sums differ, so the smallest is reported with a count of 1.
    EXPECT_EQ(f->Bezeichnung6->text(),
              QStringLiteral("Häufigste Summe: 21 ->  Sie ist 1 mal aufgetreten. (ohne Zusatzzahl)"));
    Klicken(f, "Befehl2");
    // Befehl2 empties the label, and the next Befehl4 reports the variant with Zusatzzahl.
    EXPECT_TRUE(f->Bezeichnung6->text().isEmpty());
    Klicken(f, "Befehl4");
    EXPECT_TRUE(f->Bezeichnung6->text().endsWith(QStringLiteral("(mit Zusatzzahl)")));
    Klicken(f, "cmdInfo");
    EXPECT_EQ(u.msgBoxen.back().titel, QStringLiteral("Mögliche Summen max/min pro Lottoziehung 6 aus 49"));

    // After a failed load the arrays keep their size but hold no draw: nothing is listed.
    LOTTO1.Spielart = Spielart::MittwochA;
    // No MALOTTO.DAT was written in this environment, so this load finds no draws.
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.AnzahlZiehungen, 0);
    Klicken(f, "Befehl1");
    EXPECT_EQ(f->Liste1->ListCount(), 0);
    EXPECT_EQ(f->Bezeichnung1->text(), QStringLiteral("0 Ziehungen ausgewertet"));
}

TEST(frmDekade, ListsCountsConstellationsAndOverview)
{
    Umgebung u;
    auto* f = Forms::Get<frmDekade>("frmDekade");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lstAll->ListCount(), 6);
    EXPECT_EQ(f->lstAll->List(1), QStringLiteral("2020/02   01 02 03 04 05 06  |  6  |  -  |  -  |  -  |  -  |"));
    EXPECT_EQ(f->lblGesamt->text(), QStringLiteral("Anzahl der Ziehungen: 6"));
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("4"));
    EXPECT_EQ(f->Bezeichnung13->text(), QStringLiteral("SAMSTAGSLOTTO"));

    // Index 5 of the combo is the count that fills only the 0-9 list, and 2020/02 is its only
    // draw.
    f->Combo1->setCurrentIndex(5);
    Klicken(f, "Command1");
    EXPECT_EQ(f->Liste[0]->ListCount(), 1);
    EXPECT_EQ(f->Liste[0]->List(0), QStringLiteral("2020/02   01 02 03 04 05 06   ") + Q(LOTTO1.Datum[2]));
    EXPECT_EQ(f->Label1[0]->text(), QStringLiteral("Ziehungen mit 6 Gewinnzahlen im Bereich 0-9"));
    EXPECT_EQ(f->lblC[0]->text(), QStringLiteral("Anzahl der Ziehungen: 1"));
    // A click on the decade list selects the draw in the list of all draws.
    f->Liste[0]->SetListIndex(0);
    f->Liste_MouseDown(0);
    EXPECT_EQ(f->lstAll->ListIndex(), 1);

    // Ticking 1-9 alone lists the one draw with all numbers there; no box lists nothing.
    f->Check1[4]->setChecked(true);
    EXPECT_EQ(f->lstMuster->ListCount(), 1);
    EXPECT_EQ(f->lblK->text(), QStringLiteral("Anzahl der Ziehungen: 1"));
    f->Check1[4]->setChecked(false);
    // With no box ticked, lstMuster holds two lines while the count reads 0.
    EXPECT_EQ(f->lstMuster->ListCount(), 2);
    EXPECT_EQ(f->lblK->text(), QStringLiteral("Anzahl der Ziehungen: 0"));

    f->Check1[3]->setChecked(true);
    Klicken(f, "cmdInfo");
    EXPECT_FALSE(f->frmInfo->isHidden());
    // The overview fills 64 lines, and the last one is the total of 6 draws.
    ASSERT_EQ(f->lstInfo->ListCount(), 64);
    EXPECT_EQ(f->lstInfo->List(63), QStringLiteral("                        Ziehungen gesamt:       6"));
    // Opening the overview also unticks Check1[3] and sets lblK to "0".
    EXPECT_FALSE(f->Check1[3]->isChecked());
    EXPECT_EQ(f->lblK->text(), QStringLiteral("0"));
    Klicken(f, "cmdWeg");
    EXPECT_TRUE(f->frmInfo->isHidden());
}

TEST(frmEndziffer, FilterOverviewAndLinkedLists)
{
    Umgebung u;
    auto* f = Forms::Get<frmEndziffer>("frmEndziffer");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Endziffer Filter - Samstagslotto"));
    EXPECT_EQ(f->lblArt->text(), QStringLiteral("Samstagslotto, Anzahl der Ziehungen: 6"));
    EXPECT_EQ(f->GewaehlteOption(), 4);
    ASSERT_EQ(f->List1->ListCount(), 2);
    // Option 4 finds 2020/03 and 2021/04. The first is marked on the field. Here the percentage
    // has three decimals.
    EXPECT_EQ(f->Bezeichnung1->text(), QStringLiteral(" 2 Ziehungen (33,333%) von 6"));
    EXPECT_EQ(markiert(f->Feld), (std::vector<int>{10, 20, 30, 40, 41, 42}));
    // The filter ran before the list of all draws was filled: nothing selected there.
    EXPECT_EQ(f->lstAll->ListCount(), 6);
    EXPECT_EQ(f->lstAll->ListIndex(), -1);
    // The label for all draws is 84 characters long.
    EXPECT_EQ(f->lblAll->text().size(), 84);

    // A click on the second line selects its draw in the list of all draws.
    f->List1->SetListIndex(1);
    EXPECT_EQ(f->lstAll->ListIndex(), 3);
    EXPECT_EQ(f->Feld->AnzeigeIndex, 1);

    // One draw found: "Ziehung " and two blanks before the parenthesis.
    f->optZeileWaehlen(0);
    EXPECT_EQ(f->Bezeichnung1->text(), QStringLiteral(" 1 Ziehung  (16,667%) von 6"));
    // None found: the no-result line, nothing marked, the timer leaves it alone.
    f->optZeileWaehlen(9);
    ASSERT_EQ(f->List1->ListCount(), 1);
    EXPECT_EQ(f->List1->List(0), QStringLiteral("      *** Noch nicht aufgetreten ***"));
    // With no draw found, the single line is the no-result text and the field is left empty.
    EXPECT_TRUE(markiert(f->Feld).empty());
    f->Timer1_Timer();
    // A timer tick leaves the list unselected on this line.
    EXPECT_EQ(f->List1->ListIndex(), -1);

    f->optZeileWaehlen(1);
    Klicken(f, "cmdUebersicht");
    EXPECT_EQ(f->cmdUebersicht->text(), QStringLiteral("<"));
    EXPECT_FALSE(f->List2->isHidden());
    // While the overview is open, the button reads "<", List2 is shown and the timer stops.
    EXPECT_FALSE(f->Timer1->isActive());
    ASSERT_EQ(f->List2->ListCount(), 16);
    for (int i = 3; i < 13; ++i) EXPECT_EQ(f->List2->List(i).size(), 103) << i;
    Klicken(f, "cmdUebersicht");
    // Closing the overview restores option 1, hides List2 and restarts the timer.
    EXPECT_EQ(f->GewaehlteOption(), 1);
    EXPECT_TRUE(f->List2->isHidden());
    EXPECT_TRUE(f->Timer1->isActive());

    // A press on the list of all draws shows that draw and deselects the filter list.
    f->lstAll->SetListIndex(1);
    f->lstAll_MouseDown();
    // lstAll index 1 is 2020/02, so the field shows 1 to 6, List1 loses its selection and the
    // timer stops.
    EXPECT_EQ(markiert(f->Feld), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(f->List1->ListIndex(), -1);
    EXPECT_EQ(f->Feld->AnzeigeIndex, -1);
    EXPECT_FALSE(f->Timer1->isActive());
}

TEST(frmZeileSpalte2, AxesAndOverview)
{
    Umgebung u;
    auto* f = Forms::Get<frmZeileSpalte2>("frmZeileSpalte2");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Zeilen / Spalten Filter 2 - Samstagslotto"));
    EXPECT_EQ(f->GewaehlteOption(), 2);
    ASSERT_EQ(f->List1->ListCount(), 1);
    EXPECT_EQ(f->List1->List(0), QStringLiteral("2021/05   01 02 03 04 10 11   ") + Q(LOTTO1.Datum[5]));
    // Option 2 finds only 2021/05. 1 of 6 is shown with two decimals and two blanks after the
    // singular.
    EXPECT_EQ(f->Bezeichnung1->text(), QStringLiteral(" 1 Ziehung  (16,67%) von 6"));
    EXPECT_EQ(markiert(f->Feld), (std::vector<int>{1, 2, 3, 4, 10, 11}));

    f->optZeileWaehlen(0);
    EXPECT_EQ(f->List1->ListCount(), 1);
    f->findChild<QRadioButton*>(QStringLiteral("optAuswahl(1)"))->setChecked(true);
    EXPECT_EQ(f->ZeileOderSpalte, QStringLiteral("spalte"));
    EXPECT_EQ(f->optZeile[0]->text(), QStringLiteral("6 Zahlen in einer Spalte"));
    EXPECT_EQ(f->List1->ListCount(), 0);
    // Switching to columns renames the options and empties the list. The zero percentage here is
    // written as 0,00%.
    EXPECT_EQ(f->Bezeichnung1->text(), QStringLiteral(" 0 Ziehungen (0,00%) von 6"));

    f->optZeileWaehlen(8);
    Klicken(f, "cmdUebersicht");
    ASSERT_EQ(f->List2->ListCount(), 28);
    EXPECT_EQ(f->List2->List(1), QStringLiteral(" Verteilung der Gewinnzahlen auf die Tippfeld-Zeilen"));
    EXPECT_EQ(f->List2->List(15), QStringLiteral(" Verteilung der Gewinnzahlen auf die Tippfeld-Spalten"));
    int summe = 0;
    for (int i = 3; i < 14; ++i) summe += f->List2->List(i).mid(29, 5).trimmed().toInt();
    EXPECT_EQ(summe, 6);
    EXPECT_EQ(f->cmdUebersicht->text(), QStringLiteral("<"));
    Klicken(f, "cmdUebersicht");
    // Closing the overview restores option 8 and keeps column mode.
    EXPECT_EQ(f->GewaehlteOption(), 8);
    EXPECT_EQ(f->ZeileOderSpalte, QStringLiteral("spalte"));
    EXPECT_TRUE(f->Timer1->isActive());
}
