/*
 * Runs UI tests for three position-number windows against the four-draw history that Serie loads
 * into LOTTO1. For frmPOSKOM, the test lists the draws ordered by the position of their
 * combination and steps the timer through that list. It also filters by a position range and
 * checks each range error message. For frmpos_calc, the test converts a position to a combination
 * and back, using the text box, the step buttons and clicks on the number field. For frmpos2, the
 * test checks the fixed definition lines and that Befehl1 closes the form.
 */
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "TestZiehungen.h"
#include "core/draws/LOTTO1.h"
#include "platform/VB.h"
#include "tips/frmPOSKOM.h"
#include "tips/frmpos_calc.h"

namespace {
// The draws of 2002 and 2004 share one combination, so one position appears twice. 2001 holds 44
// to 49, the last position 13.983.816, and 2003 holds 1 2 3 4 5 7, position 2.
struct Serie : Fensterumgebung {
    Serie()
    {
        ZiehungenInLOTTO1(TestHistorie({{2001, 1, {44, 45, 46, 47, 48, 49}},
                                        {2002, 2, {5, 10, 20, 30, 40, 49}},
                                        {2003, 3, {1, 2, 3, 4, 5, 7}},
                                        {2004, 4, {5, 10, 20, 30, 40, 49}}}));
        LOTTO1.Spielart = 3;
    }
};

// Returns the numbers 1 to 49 whose field label is bold, in ascending order; slot 0 of the 50-slot
// array is never read.
std::vector<int> Markiert(const std::array<QLabel*, 50>& f)
{
    std::vector<int> r;
    for (int i = 1; i <= 49; ++i)
        if (f[size_t(i)]->font().bold()) r.push_back(i);
    return r;
}
// Same as above for the ZahlLabel field; arrays of different pointer types are distinct types, so
// a second overload is needed.
std::vector<int> Markiert(const std::array<ZahlLabel*, 50>& f)
{
    std::vector<int> r;
    for (int i = 1; i <= 49; ++i)
        if (f[size_t(i)]->font().bold()) r.push_back(i);
    return r;
}
}  // namespace

TEST(frmPOSKOM, ListsOrderedByPositionAndByDraw)
{
    Serie s;
    auto* f = Forms::Get<frmPOSKOM>("frmPOSKOM");
    ASSERT_TRUE(f);
    f->Show();
    EXPECT_EQ(f->Bezeichnung2->text(), "MITTWOCHSLOTTO (B)");
    EXPECT_EQ(f->Liste1->ListCount(), 0);
    // Befehl1 fills Liste1 with every draw sorted by position; the tie at 6.324.251 keeps 2002
    // before 2004.
    Klicken(f, "Befehl1");
    ASSERT_EQ(f->Liste1->ListCount(), 4);
    EXPECT_FALSE(f->Liste2->isVisibleTo(f));
    EXPECT_EQ(f->Liste1->List(0), "          2  ->  2003/03  01 02 03 04 05 07");
    EXPECT_EQ(f->Liste1->List(1), "  6.324.251  ->  2002/02  05 10 20 30 40 49");
    EXPECT_EQ(f->Liste1->List(2), "  6.324.251  ->  2004/04  05 10 20 30 40 49");
    EXPECT_EQ(f->Liste1->List(3), " 13.983.816  ->  2001/01  44 45 46 47 48 49");
    // Liste2 is still hidden but already holds the line of the 2001 draw.
    EXPECT_EQ(f->Liste2->List(0), " 13.983.816  ->  2001/01  44 45 46 47 48 49");
    EXPECT_EQ(f->Label3->text(), "Anzahl der Ziehungen: 4");

    // The timer steps through the visible list and shows each draw on the field.
    f->Timer1_Timer();
    // The first tick moves from row 0 to row 1 and marks that row's draw, the one from 2002.
    EXPECT_EQ(f->zeileListe1, 1);
    EXPECT_EQ(Markiert(f->Bezeichnung6), (std::vector<int>{5, 10, 20, 30, 40, 49}));
    // Three more ticks reach rows 2 and 3 and then wrap to row 0, the 2003 draw.
    for (int i = 0; i < 3; ++i) f->Timer1_Timer();
    EXPECT_EQ(f->zeileListe1, 0);
    EXPECT_EQ(Markiert(f->Bezeichnung6), (std::vector<int>{1, 2, 3, 4, 5, 7}));
    Klicken(f, "cmdAuto");
    EXPECT_EQ(f->cmdAuto->text(), "&A");
    EXPECT_FALSE(f->Timer1->isActive());

    // A range selects the draws of one combination.
    f->option1[1]->setChecked(true);
    // Checking the range option empties Liste1 at once, before any button is pressed.
    EXPECT_EQ(f->Liste1->ListCount(), 0);   // 40000..100000 holds none of them
    EXPECT_EQ(f->Label3->text(), "Anzahl der Ziehungen im gewählten Bereich: 0");
    f->Text1[0]->setText("6324251");
    // The bounds are equal and 'bis' is written with thousands dots, so both dotted input and an
    // equal pair are accepted; Befehl2 finds the 2002 and 2004 draws.
    f->Text1[1]->setText("6.324.251");
    Klicken(f, "Befehl2");
    EXPECT_EQ(f->Liste2->ListCount(), 2);
    EXPECT_TRUE(f->Liste2->isVisibleTo(f));
    struct Fall { const char* von; const char* bis; const char* meldung; };
    // Each bad range puts its message in Label4 and leaves both lists empty. 13983817 is one past
    // the last position. 99999999999 is numeric but out of range, so it gets the range message
    // rather than the 'nicht numerisch' one.
    const Fall faelle[] = {
        {"0", "5", "Fehler: 'von' muss im Bereich von 1-13.983.816 liegen"},
        {"13983817", "5", "Fehler: 'von' muss im Bereich von 1-13.983.816 liegen"},
        {"x", "5", "Fehler: Bereich 'von' ist nicht numerisch."},
        {"5", "abc", "Fehler: Bereich 'bis' ist nicht numerisch."},
        {"5", "99999999999", "Fehler: 'bis' muss im Bereich von 1-13.983.816 liegen"},
        {"500", "400", "Fehler: 'bis' muss grösser 'von' sein."},
    };
    for (const auto& fall : faelle) {
        f->Text1[0]->setText(fall.von);
        f->Text1[1]->setText(fall.bis);
        Klicken(f, "Befehl2");
        EXPECT_EQ(f->Label4->text(), QString::fromUtf8(fall.meldung)) << fall.von << " " << fall.bis;
        EXPECT_EQ(f->Liste2->ListCount(), 0);
        EXPECT_EQ(f->Liste1->ListCount(), 0);
    }
}

TEST(frmpos_calc, BothDirectionsAndTheStepButtons)
{
    Serie s;
    auto* f = Forms::Get<frmpos_calc>("frmpos_calc");
    ASSERT_TRUE(f);
    f->Show();
    // On show, position 1 is the combination 1 to 6.
    EXPECT_EQ(f->Text2->text(), "Die Kombination:   1  2  3  4  5  6 -> steht an Position: 1");
    EXPECT_EQ(Markiert(f->Bezeichnung6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    f->Text1->setText("6324251");
    EXPECT_EQ(Markiert(f->Bezeichnung6), (std::vector<int>{5, 10, 20, 30, 40, 49}));
    f->Text1->setText("13983816");
    EXPECT_EQ(f->Text2->text(), "Die Kombination:  44 45 46 47 48 49 -> steht an Position: 13.983.816");
    // An out-of-range position shows the error in Label4 and keeps the last valid combination in
    // Text2.
    f->Text1->setText("13983817");
    EXPECT_EQ(f->Label4->text(), " Fehler: Die Positionszahl muss >=1 und <=13.983.816 sein.");
    EXPECT_EQ(f->Text2->text(), "Die Kombination:  44 45 46 47 48 49 -> steht an Position: 13.983.816");
    // Text that is not a number clears the message, the result and the marks without any error.
    f->Text1->setText("abc");
    EXPECT_EQ(f->Label4->text(), "");
    EXPECT_EQ(f->Text2->text(), "");
    EXPECT_TRUE(Markiert(f->Bezeichnung6).empty());

    struct Schritt { const char* von; int knopf; const char* nach; };
    // Each row sets the position, clicks the step button with that index and expects the resulting
    // text. Rows whose text stays the same are clicks the form refuses near the ends of 1 to
    // 13.983.816; for example, 10 stays 10 with Command4 while 11 becomes 1.
    const Schritt schritte[] = {{"11", 4, "1"},         {"10", 4, "10"},        {"13983805", 6, "13983815"},
                                {"13983806", 6, "13983806"}, {"13983815", 3, "13983816"}, {"5000", 8, "4000"},
                                {"13982816", 9, "13982816"}};
    for (const auto& st : schritte) {
        f->Text1->setText(st.von);
        QTest::mouseClick(f->Command[st.knopf], Qt::LeftButton);
        EXPECT_EQ(f->Text1->text(), st.nach) << st.von << " Command" << st.knopf;
    }

    // Combination -> position: the marks of the last result stay and give their position.
    f->Text1->setText("2");
    f->option1[1]->setChecked(true);
    EXPECT_EQ(f->Text2->text(), "Die Kombination:   1  2  3  4  5  7 -> steht an Position: 2");
    EXPECT_TRUE(f->Rahmen6->isEnabled());
    QTest::mouseClick(f->Bezeichnung6[7], Qt::LeftButton);   // unmark 7
    EXPECT_EQ(f->Text2->text(), "");
    // The combinations 1 2 3 4 5 x for x = 6 to 49 take positions 1 to 44, so adding 49 gives 44,
    // which is written back to Text1.
    QTest::mouseClick(f->Bezeichnung6[49], Qt::LeftButton);
    EXPECT_EQ(f->Text1->text(), "44");
    EXPECT_EQ(f->Text2->text(), "Die Kombination:   1  2  3  4  5 49 -> steht an Position: 44");
    // A seventh mark is refused and the marks stay as they were, but the result line is cleared.
    QTest::mouseClick(f->Bezeichnung6[30], Qt::LeftButton);   // a seventh number
    EXPECT_EQ(Markiert(f->Bezeichnung6), (std::vector<int>{1, 2, 3, 4, 5, 49}));
    EXPECT_EQ(f->Text2->text(), "");
    // Going back to position mode recomputes the result from Text1, which still reads 44.
    f->option1[0]->setChecked(true);
    EXPECT_EQ(f->Text2->text(), "Die Kombination:   1  2  3  4  5 49 -> steht an Position: 44");
    Klicken(f, "Command1");
    ASSERT_EQ(s.msgBoxen.size(), 1u);
    EXPECT_TRUE(s.msgBoxen[0].text.endsWith("Ordnungszahl: 13.983.816 -> Kombination: 44 45 46 47 48 49"));
}

TEST(frmpos2, DefinitionLines)
{
    Serie s;
    auto* f = Forms::Get<frmpos2>("frmpos2");
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Liste1->count(), 17);
    EXPECT_EQ(f->Liste1->item(7)->text(), "   1  2  3  4  5  6   -> an Position:          1");
    EXPECT_EQ(f->Liste1->item(16)->text(), "  44,45,46,47,48,49   -> an Position: 13.983.816");
    f->Befehl1->click();
    // Lets queued events run before checking that the form is gone.
    QApplication::processEvents();
    EXPECT_FALSE(Forms::Find("frmpos2"));
}
