/*
 * Drives two windows over a six-draw Saturday series held by Statistikumgebung. frmFUENFW counts
 * how often each k-subset of numbers was drawn, lists details of the draws behind a combination,
 * and copies lists to the clipboard. frmTeilkombi searches the sub-combinations of a chosen set of
 * draws, picked by year, week or all. Expected lists are computed directly with Zerlegungssuche,
 * Detailblock, Detailliste and Listenclip, then compared with what the windows show. Widgets are
 * found by object name, and list rows are clicked with real mouse events.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <QTimer>

#include "Vergleiche.h"
#include "search/subsets/Teilkombinationen.h"
#include "core/search/Zerlegungssuche.h"
#include "search/subsets/frmFUENFW.h"
#include "search/subsets/frmTeilkombi.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "stats/frequency/StatistikUi.h"

namespace {
// Six draws: (1 2 3) three times, (1 2 3 4 5 6) twice on Saturday.
const std::vector<TestZiehung> Ziehungen = {
    {1955, 41, {1, 2, 3, 4, 5, 6}},   {1955, 42, {1, 2, 3, 10, 20, 30}}, {1955, 43, {7, 8, 9, 10, 20, 30}},
    {1956, 1, {1, 2, 3, 4, 5, 6}},    {1956, 2, {11, 12, 13, 14, 15, 16}}, {1957, 36, {40, 41, 42, 43, 44, 45}},
};

// The name is taken as UTF-8 because some object names hold umlauts. A missing widget fails the
// test without stopping it, and null is returned.
template <class T>
T* Ding(QWidget* f, const char* name)
{
    T* w = f->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

QPushButton* Knopf(QWidget* f, const char* name)
{
    return Ding<QPushButton>(f, name);
}

ListBox* Liste(QWidget* f, const char* name)
{
    return Ding<ListBox>(f, name);
}

// Releases the mouse over line i of a list, as a click does.
void Klicken(ListBox* l, int32_t i)
{
    // Clicking the row's centre in the viewport lets the list's own mouse handling select the row
    // and fire its handlers.
    const QRect r = l->visualRect(l->Modell()->index(i));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
}

std::vector<std::string> Zeilen(const ListBox* l)
{
    std::vector<std::string> z;
    for (int32_t i = 0; i < l->ListCount(); ++i) z.push_back(l->ListS(i));
    return z;
}
}  // namespace

TEST(frmFUENFW, OpensWithDrawListRangeAndEmptySummary)
{
    Statistikumgebung u;
    u.Serie(Ziehungen);
    // The start-up Saturday kind still titles the window SAMSTAGSLOTTO.
    LOTTO1.Spielart = Spielart::SamstagBeimStart;
    auto* f = Forms::Get<frmFUENFW>("frmFÜNFW");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), QString::fromUtf8("frmFÜNFW"));
    EXPECT_EQ(Ding<QLabel>(f, "Bezeichnung13")->text(), "SAMSTAGSLOTTO");
    ListBox* liste1 = Liste(f, "Liste1");
    ASSERT_EQ(liste1->ListCount(), 6);
    EXPECT_EQ(liste1->ListS(0), "1955/41  01 02 03 04 05 06   So, 09.10.1955");
    // No draw is selected on opening.
    EXPECT_EQ(liste1->ListIndex(), -1);
    EXPECT_EQ(Ding<QLabel>(f, "Bezeichnung3")->text(), "6 Ziehungen von 1955/41 bis 1957/36");
    EXPECT_EQ(f->TextH(), Q(LeereZusammenfassung()));
    // Every button that needs search results is disabled until a search has run.
    for (const char* n : {"Befehl13", "Befehl15", "Befehl5", "Befehl4", "Befehl7", "Befehl9", "Befehl8", "Befehl10", "Befehl18"})
        EXPECT_FALSE(Knopf(f, n)->isEnabled()) << n;
    EXPECT_EQ(Liste(f, "Liste2")->ListCount(), 23);

    Knopf(f, "Befehl20")->click();
    // isVisibleTo is used because the window itself may not be shown.
    EXPECT_TRUE(f->Rahmen1->isVisible() || f->Rahmen1->isVisibleTo(f));
    Knopf(f, "Befehl3")->click();
    EXPECT_FALSE(f->Rahmen1->isVisibleTo(f));

    auto* kontroll = Ding<QCheckBox>(f, "Kontroll1");
    // The checkbox caption follows its state: "ein" when on, "aus" when off.
    kontroll->click();
    EXPECT_EQ(kontroll->text(), "ein");
    kontroll->click();
    EXPECT_EQ(kontroll->text(), "aus");

    Knopf(f, "Befehl2")->click();
    // The close only schedules deletion, so the deferred delete is flushed before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Loaded("frmFÜNFW"));
    EXPECT_TRUE(u.MenueSichtbar());
}

TEST(frmFUENFW, SearchesDetailsAndClipboard)
{
    Statistikumgebung u;
    u.Serie(Ziehungen);
    auto* f = Forms::Get<frmFUENFW>("frmFÜNFW");

    Knopf(f, "Befehl16")->click();  // Dreier
    ListBox* liste8 = Liste(f, "Liste8");
    const Zerlegungsergebnis dreier = Zerlegungssuche(LOTTO1, 3);
    EXPECT_TRUE(GleicheFolge(Zeilen(liste8), dreier.Zeilen));
    // The triple drawn three times (weeks 41 and 42 of 1955, week 1 of 1956) sorts last.
    EXPECT_EQ(liste8->ListS(liste8->ListCount() - 1), " 3 mal ->   1  2  3");
    EXPECT_EQ(Ding<QLabel>(f, "Bezeichnung12")->text(), QString::number(liste8->ListCount()));
    EXPECT_EQ(f->TextH(), Q(Zusammenfassung(3, dreier.Nie, dreier.Einmal, dreier.Mehrfach)));
    EXPECT_TRUE(Ding<QLabel>(f, "Bezeichnung2")->text().startsWith("Suchzeit = "));
    EXPECT_EQ(f->windowTitle(), "Fertig !");
    EXPECT_TRUE(Knopf(f, "Befehl17")->isEnabled());
    EXPECT_TRUE(Knopf(f, "Befehl19")->isEnabled());
    // Only the searched size's buttons are enabled, so the six-detail button stays off.
    EXPECT_FALSE(Knopf(f, "Befehl5")->isEnabled());

    // A click on the most frequent triple lists its three draws.
    Klicken(liste8, liste8->ListCount() - 1);
    EXPECT_EQ(f->Kombigroesse, 3);
    EXPECT_EQ(f->Text15->text(), "Bei diesen Lottoziehungen wurde die 3-er Kombination gezogen");
    const std::string zeile = liste8->ListS(liste8->ListCount() - 1);
    EXPECT_TRUE(GleicheFolge(Zeilen(f->Liste3), Detailblock(LOTTO1, &zeile, 3, false)));
    // The block is two lines, one per draw holding the triple (three), then one more line.
    EXPECT_EQ(f->Liste3->ListCount(), 2 + 3 + 1);
    // Copying details needs the all-details list, not a single block.
    EXPECT_FALSE(Knopf(f, "Befehl18")->isEnabled());

    Knopf(f, "Befehl17")->click();  // Details of all triples
    EXPECT_TRUE(GleicheFolge(Zeilen(f->Liste3), Detailliste(LOTTO1, dreier.Zeilen, 3, false)));
    EXPECT_EQ(f->Text15->text(), "Bei diesen Lottoziehungen wurden die 3-er Kombinationen gezogen");
    // Listing all details clears the combination selection.
    EXPECT_EQ(liste8->ListIndex(), -1);
    ASSERT_TRUE(Knopf(f, "Befehl18")->isEnabled());
    Knopf(f, "Befehl18")->click();
    EXPECT_TRUE(ZwischenablageText().startsWith("Die Dreierwiederholungen im Detail (Samstagslotto):\r\n\r\nKombination:"));
    EXPECT_TRUE(ZwischenablageText().endsWith("-\r\n\r\n\r\nErfassungstand der Ziehungen: 1957 / 36"));

    Knopf(f, "Befehl19")->click();
    EXPECT_EQ(ZwischenablageText(), Q(Listenclip("Dreierwiederholungen(Samstagslotto):", dreier.Zeilen,
                                                 "Erfassungstand der Ziehungen: 1957 / 36")));

    // Sechser: (1 2 3 4 5 6) was drawn twice.
    Knopf(f, "Befehl6")->click();
    ListBox* liste6 = Liste(f, "Liste6");
    ASSERT_EQ(liste6->ListCount(), 1);
    EXPECT_EQ(liste6->ListS(0), " 2 mal->  1  2  3  4  5  6");
    EXPECT_EQ(Ding<QLabel>(f, "Bezeichnung9")->text(), "1");
    // The six-search empties the detail list.
    EXPECT_TRUE(f->Liste3->ListCount() == 0);  // the search empties the detail list
    Knopf(f, "Befehl8")->click();
    EXPECT_EQ(f->Liste3->ListS(0), "Kombination:  1  2  3  4  5  6");
    // Same shape as the triple block: 2 + 2 draws + 1 = 5 lines.
    EXPECT_EQ(f->Liste3->ListCount(), 5);
}

TEST(frmFUENFW, NoRepeatedSixCancelAndProgress)
{
    Statistikumgebung u;
    std::vector<TestZiehung> z = Ziehungen;
    // Changing 1956/1 leaves no six drawn twice.
    z[3].z = {1, 2, 3, 4, 5, 7};
    u.Serie(z);
    auto* f = Forms::Get<frmFUENFW>("frmFÜNFW");

    Knopf(f, "Befehl6")->click();
    ListBox* liste6 = Liste(f, "Liste6");
    ASSERT_EQ(liste6->ListCount(), 1);
    EXPECT_EQ(liste6->ListS(0), KeineSechser);
    // The no-hit line is selected automatically.
    EXPECT_EQ(liste6->ListIndex(), 0);
    EXPECT_EQ(Ding<QLabel>(f, "Bezeichnung9")->text(), "0");
    EXPECT_TRUE(f->TextH().contains("   mehrfach gezogene: 0\r\n"));
    // Its Details and a click on it change nothing.
    f->Text15->setText("x");
    Knopf(f, "Befehl8")->click();
    Klicken(liste6, 0);
    EXPECT_EQ(f->Text15->text(), "x");
    EXPECT_EQ(f->Liste3->ListCount(), 0);

    // The program-wide cancel ends every run before its first draw.
    LOTTO1.Abbruch = 1;
    // The search behind Befehl11 returns before any draw while the cancel flag is set, so its list
    // and count stay empty. It still re-enables Befehl13.
    Knopf(f, "Befehl11")->click();
    LOTTO1.Abbruch = 0;
    EXPECT_EQ(Liste(f, "Liste7")->ListCount(), 0);
    EXPECT_EQ(Ding<QLabel>(f, "Bezeichnung11")->text(), "0");
    EXPECT_EQ(f->TextH(), Q(LeereZusammenfassung()));
    EXPECT_TRUE(Knopf(f, "Befehl13")->isEnabled());

    // With the progress display on, the last draw is selected afterwards; while the
    // run is on, no other search can start.
    Ding<QCheckBox>(f, "Kontroll1")->click();
    bool gesperrt = false;
    // Runs inside the search's event loop. Befehl12 is locked, so the click on it must not start a
    // second search, and Liste4 stays empty.
    QTimer::singleShot(0, f, [&] {
        gesperrt = f->Laeuft() && !Knopf(f, "Befehl12")->isEnabled() && !Knopf(f, "Befehl11")->isEnabled();
        Knopf(f, "Befehl12")->click();
    });
    Knopf(f, "Befehl11")->click();
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(Liste(f, "Liste4")->ListCount(), 0);
    EXPECT_GT(Liste(f, "Liste7")->ListCount(), 0);
    // With progress on, the last of the six draws (index 5) ends up selected.
    EXPECT_EQ(Liste(f, "Liste1")->ListIndex(), 5);

    // Closed and opened again from the menu while the run still ends: the window stays.
    SchliessenUndWiederOeffnen(f, "Befehl7", false, [f] { Knopf(f, "Befehl16")->click(); });
    ASSERT_EQ(Forms::Find("frmFÜNFW"), f);
    EXPECT_TRUE(f->isVisible());

    // Closing during a run cancels it; the window goes when the run has returned.
    QTimer::singleShot(0, f, [&] { f->close(); });
    Knopf(f, "Befehl16")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Loaded("frmFÜNFW"));
    EXPECT_TRUE(u.MenueSichtbar());
}

TEST(frmTeilkombi, SelectionSearchMarksAndClipboard)
{
    Statistikumgebung u;
    u.Serie(Ziehungen);
    auto* f = Forms::Get<frmTeilkombi>("frmTeilkombi");
    ASSERT_NE(f, nullptr);
    ListBox* liste1 = Liste(f, "Liste1");
    ListBox* list12 = Liste(f, "List12");
    ASSERT_EQ(liste1->ListCount(), 6);
    EXPECT_EQ(liste1->ListS(0), "1955/41   01 02 03 04 05 06   So, 09.10.1955");
    // The first year is chosen when the window opens.
    EXPECT_EQ(f->cmbJahr->currentText(), "1955");
    // 1955 to 1957 is three years. 1955 has three draws, which is also what the label counts.
    EXPECT_EQ(f->cmbJahr->count(), 3);
    EXPECT_EQ(list12->ListCount(), 3);
    EXPECT_EQ(f->Label333->text(), QString::fromUtf8("Anzahl der Ausgewählte Ziehungen: 3"));

    Knopf(f, "Befehl11")->click();
    ListBox* liste7 = Liste(f, "Liste7");
    std::vector<Sechser> gewaehlt;
    // The chosen draws' numbers are parsed back from List12's lines so the expected pairs come
    // from exactly what the window chose.
    for (int i = 0; i < 3; ++i) gewaehlt.push_back(ZeilenNummern(list12->ListS(i)));
    EXPECT_TRUE(GleicheFolge(Zeilen(liste7), Zerlegungssuche(gewaehlt, 2, {2, true}).Zeilen));
    EXPECT_EQ(f->Bezeichnung11->text(), QString::number(liste7->ListCount()));
    // (1 2) with count 2 marks the first two chosen draws.
    const auto z7 = Zeilen(liste7);
    // (1 2) occurs twice among the chosen 1955 draws: weeks 41 and 42.
    const auto eins = std::find(z7.begin(), z7.end(), " 2 mal ->   1  2");
    ASSERT_NE(eins, z7.end());
    Klicken(liste7, static_cast<int32_t>(eins - z7.begin()));
    // Clicking a result line selects every chosen draw containing it, here the first two but not
    // week 43.
    EXPECT_TRUE(list12->Selected(0));
    EXPECT_TRUE(list12->Selected(1));
    EXPECT_FALSE(list12->Selected(2));

    Knopf(f, "cmdClip7")->click();
    EXPECT_TRUE(ZwischenablageText().startsWith("Die ausgewählten 3 Ziehungen:\r\n1955/41   01 02 03"));

    // Week 1 of every year: one draw; "C" keeps the results; "A" takes all.
    ASSERT_EQ(f->cmbMonat->count(), 53);
    EXPECT_EQ(f->cmbMonat->itemText(52), "53");
    f->cmbMonat->setCurrentIndex(0);
    EXPECT_EQ(f->cmbMonat->currentText(), "01");
    // setCurrentIndex does not emit activated, so the signal is raised by hand. Week 1 of each
    // year matches only 1956/1, and picking it clears the previous results.
    emit f->cmbMonat->activated(0);
    EXPECT_EQ(list12->ListCount(), 1);
    EXPECT_EQ(liste7->ListCount(), 0);
    EXPECT_EQ(f->Bezeichnung11->text(), "");
    Knopf(f, "Befehl11")->click();
    // One draw gives C(6,2) = 15 pairs.
    EXPECT_EQ(liste7->ListCount(), 15);
    Knopf(f, "cmdClear")->click();
    // Clearing the selection leaves the previous results in place.
    EXPECT_EQ(list12->ListCount(), 0);
    EXPECT_EQ(liste7->ListCount(), 15);
    Knopf(f, "Befehl16")->click();
    // Searching with no chosen draws shows a message instead of searching.
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text, QString::fromUtf8("Es wurden noch keine Ziehungen ausgewählt."));
    Knopf(f, "cmdAll")->click();
    // Choosing all takes every draw across all years.
    EXPECT_EQ(list12->ListCount(), 6);
    EXPECT_EQ(f->Bezeichnung11->text(), "0");

    Knopf(f, "Befehl2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Loaded("frmTeilkombi"));
    EXPECT_TRUE(u.MenueSichtbar());
}

TEST(frmTeilkombi, TheYearListRunsFromTheFirstToTheLastYearAtMostAThousand)
{
    // Damaged records may hold any year: the list counts from the first draw's year to
    // the last one's without stepping past the largest year, the sign inside the width.
    const struct {
        int erstesJahr, letztesJahr;
        int anzahl;
        const char* erster;
        const char* letzter;
    } faelle[] = {
        {1955, 1957, 3, "1955", "1957"},
        {-5, 2, 8, "-005", "0002"},
        {INT32_MAX - 2, INT32_MAX, 3, "2147483645", "2147483647"},
        {INT32_MIN, INT32_MAX, 1000, "-2147483648", "-2147482649"},
    };
    for (const auto& f : faelle) {
        Statistikumgebung u;
        // Only the years differ between cases. The first and last draws set the list's range.
        u.Serie({{f.erstesJahr, 41, {1, 2, 3, 4, 5, 6}}, {f.letztesJahr, 42, {7, 8, 9, 10, 11, 12}}});
        auto* fenster = Forms::Get<frmTeilkombi>("frmTeilkombi");
        ASSERT_NE(fenster, nullptr);
        ASSERT_EQ(fenster->cmbJahr->count(), f.anzahl) << f.erstesJahr;
        EXPECT_EQ(S(fenster->cmbJahr->itemText(0)), f.erster) << f.erstesJahr;
        EXPECT_EQ(S(fenster->cmbJahr->itemText(f.anzahl - 1)), f.letzter) << f.erstesJahr;
    }
}
