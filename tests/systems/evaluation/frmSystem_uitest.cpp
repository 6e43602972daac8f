// The full and VEW system window driven through its controls: opening, full and
// VEW systems on chosen and random numbers, both evaluations, the hand-over to the
// win-table window, and its info window.
#include <QTimer>

#include "SystemfensterTest.h"
#include "core/kit/clsTimer.h"
#include "systems/evaluation/frmSystem.h"
#include "systems/evaluation/frmSystemInfo.h"

namespace {

using Umgebung = SystemfensterUmgebung<frmSystem>;

// Splits at every newline with Qt's default of keeping empty parts, so a blank line or a trailing
// newline counts as a line in the sizes checked below.
std::vector<std::string> Zeilen(const QString& s)
{
    std::vector<std::string> z;
    for (const QString& t : s.split('\n')) z.push_back(t.toStdString());
    return z;
}

}  // namespace

// Checks the state the window opens in: full-system mode with 6 aus 9, nine of 26 number positions
// shown, the last of 498 stored draws selected, a blank list, all eleven counts zero and the
// all-draws button disabled with Tag "a".
TEST(frmSystem, OpensInFullSystemMode)
{
    Umgebung u("frmSystem");
    frmSystem* f = u.f;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Systemspiel-Gewinnauswertung Vollmathematische Systeme");
    EXPECT_TRUE(f->Option3[1]->isChecked());
    EXPECT_TRUE(f->option1[2]->isChecked());
    EXPECT_EQ(f->option1[2]->text(), "6 aus 9    (84)");
    EXPECT_TRUE(f->Option2[3]->isChecked());
    EXPECT_TRUE(f->Frame1->isVisible());
    EXPECT_FALSE(f->Frame4->isVisible());
    EXPECT_EQ(f->AnzahlSystemzahlen, 9);
    for (int i = 0; i < 26; ++i) EXPECT_EQ(f->Bezeichnung1[size_t(i)]->isVisible(), i < 9) << i;
    // The list keeps 23 rows even when no system is built; the 6 aus 7 case below shows 7 filled
    // rows and blank rows after them.
    EXPECT_EQ(f->ListView1->ItemCount(), 23);
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->Command4->property("Tag").toString(), "a");
    EXPECT_EQ(u.text("Label3"), "Im System enthaltenen Tippreihen und ihre Gewinne (SZ=0)");
    EXPECT_EQ(u.text("bezeichnung23"), "Ziehung 498  (von 498 gespeicherten)");
    EXPECT_EQ(u.text("Text3"), "1");
    EXPECT_EQ(u.boxen(), (std::array<int32_t, 11>{}));
    EXPECT_TRUE(u.msgBoxen.empty());

    // With the list's rows standing, a new draw without all numbers brings the message.
    f->HBildlauf1->setValue(496);
    EXPECT_EQ(u.text("Text9"), "-");
    ASSERT_EQ(u.Meldungen().size(), 1);
    EXPECT_EQ(u.Meldungen()[0], "Es sind noch nicht alle Systemzahlen ausgewählt !");
    EXPECT_EQ(u.msgBoxen[0].titel, "Lotto-System-Info");
}

// Nine numbers in 6 aus 9 give C(9,6) = 84 rows numbered from 0001. The numbers are entered out of
// order, and the last row still holds the six largest, so the positions are kept sorted.
TEST(frmSystem, FullSystemsOnChosenNumbers)
{
    Umgebung u("frmSystem");
    frmSystem* f = u.f;
    ASSERT_TRUE(f);
    Testuhr uhr;  // stands still: the search time shown is 0
    for (int z : {49, 2, 5, 7, 11, 20, 31, 40, 44}) u.zahl(z);
    ASSERT_EQ(f->ListView1->ItemCount(), 84);
    EXPECT_EQ(u.zeile(0)[0], "0001");
    EXPECT_EQ(u.zeile(83)[0], "0084");
    EXPECT_EQ(u.zeile(83)[2], "11");   // the six largest: 11 20 31 40 44 49
    EXPECT_TRUE(f->Command4->isEnabled());

    // Draw 498 holds 2 and 5: 35 rows with both, 42 with one of them.
    EXPECT_EQ(u.text("Label1"), "Übereinstimmungen: 2 ");
    // Worked numbers for the first two counts: rows holding both 2 and 5 pick the other four from
    // seven, C(7,4) = 35; rows holding exactly one pick five from seven for each, 2 · C(7,5) = 42.
    EXPECT_EQ(u.boxen(), (std::array<int32_t, 11>{42, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A hit is shown with a blank on each side (" 02 "), a number without a hit bare ("07").
    EXPECT_EQ(u.zeile(0)[2], " 02 ");
    EXPECT_EQ(u.text("Bezeichnung8"), "Suchzeit=0,000 s");

    // A tenth number changes nothing; the system comes again.
    u.zahl(1);
    EXPECT_FALSE(f->Bezeichnung6[1]->font().bold());
    EXPECT_EQ(f->ListView1->ItemCount(), 84);

    // 6 aus 7 keeps the seven smallest and is built and evaluated at once.
    u.klick("option1(0)");
    EXPECT_FALSE(f->Bezeichnung6[44]->font().bold());
    EXPECT_FALSE(f->Bezeichnung6[49]->font().bold());
    ASSERT_EQ(f->ListView1->ItemCount(), 23);
    EXPECT_EQ(u.zeile(0), (std::vector<std::string>{"0001", "", " 02 ", "", " 05 ", "", "07", "", "11", "", "20", "",
                                                    "31", "", ""}));
    EXPECT_EQ(u.zeile(6)[0], "0007");
    EXPECT_EQ(u.zeile(7)[0], "");

    // The Superzahl box evaluates again and names the Superzahl over the list.
    u.superzahl(5);
    EXPECT_EQ(u.zeile(0)[14], "Zweier+SZ");
    EXPECT_EQ(u.boxen()[6], 5);  // txtZZ: the rows holding 2 and 5
    EXPECT_EQ(u.text("Label3"), "Im System enthaltenen Tippreihen und ihre Gewinne (SZ=5)");
    EXPECT_EQ(u.text("Label1"), "Übereinstimmungen: 2   + SuperZ");

    // All draws and back.
    u.klick("Command4");
    EXPECT_EQ(f->Command4->property("Tag").toString(), "e");
    EXPECT_EQ(f->Command4->text(), "nur mit Ziehung 2026/05 vergleichen");
    EXPECT_EQ(f->Rahmen3->title(), "Gewinnprotokoll für alle 498 Ziehungen");
    EXPECT_EQ(u.boxen(), Protokollwerte(SystemMitAllenZiehungenEinfach(VollsystemReihen({2, 5, 7, 11, 20, 31, 40}),
                                                                       LOTTO1, 497, 5)));
    EXPECT_EQ(u.zeile(0)[2], "02");
    EXPECT_EQ(u.zeile(0)[14], "");
    // The second click returns to the single draw and brings the win column back.
    u.klick("Command4");
    EXPECT_EQ(f->Command4->text(), "System mit allen Ziehungen vergleichen");
    EXPECT_EQ(f->Rahmen3->title(), "Gewinnprotokoll für Ziehung 2026/05");
    EXPECT_EQ(u.zeile(0)[14], "Zweier+SZ");

    // A released number empties the list; 6 aus 12 leaves five positions open and a
    // new draw then asks for the numbers.
    u.zahl(40);
    EXPECT_EQ(u.zeile(0)[0], "");
    EXPECT_EQ(f->ListView1->ItemCount(), 23);
    u.klick("option1(5)");
    EXPECT_EQ(u.plaetze()[6], "");
    EXPECT_TRUE(f->Bezeichnung1[11]->isVisible());
    // Both a new draw and Command4 with open positions only add the message; the count of two
    // shows that Command4 raises it as well.
    f->HBildlauf1->setValue(497);
    EXPECT_EQ(u.Meldungen().back(), "Es sind noch nicht alle Systemzahlen ausgewählt !");
    u.klick("Command4");
    EXPECT_EQ(u.Meldungen().size(), 2);
}

// Option3(0) switches to VEW mode: the default VEW 30 needs ten numbers, and the switch drops the
// chosen numbers, their bold marks, the counts and the rows.
TEST(frmSystem, VEWSystemsAndRandomNumbers)
{
    Umgebung u("frmSystem");
    frmSystem* f = u.f;
    ASSERT_TRUE(f);
    for (int z : {1, 2, 3, 4, 5, 6, 7, 8, 9}) u.zahl(z);
    u.klick("Option3(0)");
    EXPECT_EQ(f->windowTitle(), "Systemspiel-Gewinnauswertung Teilsysteme (VEW)");
    EXPECT_TRUE(f->Frame4->isVisible());
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_EQ(f->AnzahlSystemzahlen, 10);  // "VEW  30 (10/30)"
    EXPECT_EQ(u.plaetze(), std::vector<std::string>(26, ""));
    EXPECT_FALSE(f->Bezeichnung6[1]->font().bold());
    EXPECT_EQ(u.boxen(), (std::array<int32_t, 11>{}));
    EXPECT_EQ(u.zeile(0)[0], "");

    // VEW 12 takes nine numbers and builds 12 rows, so rows 12 and beyond stay blank.
    u.klick("Option2(0)");  // "VEW  12 (9/12)"
    for (int z = 1; z <= 9; ++z) u.zahl(z);
    ASSERT_EQ(f->ListView1->ItemCount(), 23);
    EXPECT_EQ(u.zeile(11)[0], "0012");
    EXPECT_EQ(u.zeile(12)[0], "");
    EXPECT_EQ(u.zeile(0), (std::vector<std::string>{"0001", "", " 01 ", "", " 02 ", "", " 03 ", "", " 04 ", "", " 05 ",
                                                    "", " 06 ", "", "Sechser"}));
    EXPECT_EQ(u.zeile(1)[12], "08");  // "1,2,3,4,7,8"

    // VEW 130 takes all 26 positions; VEW 22 fills the list exactly.
    u.klick("Option2(7)");
    EXPECT_EQ(f->AnzahlSystemzahlen, 26);
    EXPECT_TRUE(f->Bezeichnung1[25]->isVisible());
    // Command1 fills the positions at random. Since they are read back in order, the sorted check
    // and adjacent_find together show twelve distinct numbers, and the all-draws button becomes
    // enabled.
    u.klick("Option2(2)");
    u.klick("Command1");
    EXPECT_EQ(f->ListView1->ItemCount(), 22);
    std::vector<int> z;
    for (const std::string& s : u.plaetze()) if (!s.empty()) z.push_back(std::stoi(s));
    ASSERT_EQ(z.size(), 12u);
    EXPECT_TRUE(std::is_sorted(z.begin(), z.end()));
    EXPECT_EQ(std::adjacent_find(z.begin(), z.end()), z.end());
    EXPECT_TRUE(f->Command4->isEnabled());
}

// The hand-over is refused with a message and nothing received until a full set of numbers stands.
// One hand-over then sends a single Systemuebergabe, hides this window and resets SystemGeaendert.
TEST(frmSystem, HandOverAndReturn)
{
    Umgebung u("frmSystem");
    frmSystem* f = u.f;
    ASSERT_TRUE(f);
    u.klick("Command8");
    EXPECT_EQ(u.Meldungen().back(), "Bitte erst Systemzahlen für das System auswählen.");
    EXPECT_EQ(u.msgBoxen.back().titel, "Tessaril");
    EXPECT_TRUE(u.empfaenger.empfangen().empty());

    u.klick("option1(0)");
    for (int z = 1; z <= 7; ++z) u.zahl(z);
    // Set to -1 first, so the check after the click shows that the hand-over itself writes 0.
    LOTTO1.SystemGeaendert = -1;
    u.klick("Command8");
    ASSERT_EQ(u.empfaenger.empfangen().size(), 1u);
    const Systemuebergabe s = u.empfaenger.empfangen()[0];
    EXPECT_EQ(LOTTO1.SystemGeaendert, 0);
    // Tag holds the count of numbers, a colon, then each number followed by "|".
    EXPECT_EQ(s.Tag, "7:1|2|3|4|5|6|7|");
    // 15 header lines: eight lines before the rows, then one "Tipp" line for each of the seven
    // rows.
    ASSERT_EQ(s.List2.size(), 15u);
    EXPECT_EQ(s.List2[1], "      Vollmathematisches System");
    EXPECT_EQ(s.List2[4], "    7 Systemzahlen in 7 Reihen");
    EXPECT_EQ(s.List2[6], " Vollsystem 6 aus 7     (7)");
    EXPECT_EQ(s.List2[8], " Tipp:0001 01 02 03 04 05 06 ");   // without the hit marks
    EXPECT_EQ(s.List2[14], " Tipp:0007 02 03 04 05 06 07 ");
    ASSERT_EQ(s.List3.size(), 7u);
    EXPECT_EQ(s.List3[6], "02|03|04|05|06|07|");
    EXPECT_FALSE(f->isVisible());

    // Closing the receiving window shows this one again with its rows and numbers unchanged.
    u.empfaenger.fenster()->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(u.zeile(0)[2], " 01 ");
    EXPECT_EQ(u.plaetze()[6], "7");

    // The VEW header names the chosen system.
    u.klick("Option3(0)");
    u.klick("Option2(3)");
    for (int z = 11; z <= 20; ++z) u.zahl(z);
    u.klick("Command8");
    ASSERT_EQ(u.empfaenger.empfangen().size(), 2u);
    const Systemuebergabe v = u.empfaenger.empfangen()[1];
    EXPECT_EQ(v.List2[1], "          Teilsystem (VEW)");
    EXPECT_EQ(v.List2[4], "    10 Systemzahlen in 30 Reihen");
    EXPECT_EQ(v.List2[6], " Teilsystem VEW  30 (10/30)");
    EXPECT_EQ(v.List3.size(), 30u);
    u.empfaenger.fenster()->close();

    // Cleared numbers: the rows still show, but nothing goes over.
    u.klick("Command3");
    EXPECT_EQ(u.zeile(0)[0], "0001");
    u.klick("Command8");
    EXPECT_EQ(u.empfaenger.empfangen().size(), 2u);
    EXPECT_EQ(u.Meldungen().back(), "Bitte erst Systemzahlen für das System auswählen.");
}

// Command7 opens the info window with Tag "1". Each Form_Activate chooses the title and text from
// the Tag's numeric value: 1 gives a 26-line text, 2 a 17-line text, and 3 or 0 an empty text
// under a different title.
TEST(frmSystem, InfoWindow)
{
    Umgebung u("frmSystem");
    ASSERT_TRUE(u.f);
    u.klick("Command7");
    auto* info = Forms::Find<frmSystemInfo>("frmSystemInfo");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->Tag, "1");
    info->Form_Activate();
    EXPECT_EQ(info->windowTitle(), "Systemspiel - Info");
    const auto spiel = Zeilen(info->Text1->toPlainText());
    ASSERT_EQ(spiel.size(), 26u);
    EXPECT_EQ(spiel[7], "Was heißt Systemspiel?");

    // The view follows the Tag's numeric value at every activation.
    info->Tag = "2";
    info->Form_Activate();
    EXPECT_EQ(info->windowTitle(), "Tessaril Info - Gewinnkontrolle für Lottosysteme");
    EXPECT_EQ(Zeilen(info->Text1->toPlainText()).size(), 17u);
    for (const char* tag : {"3", "0"}) {
        info->Tag = tag;
        info->Form_Activate();
        EXPECT_EQ(info->Text1->toPlainText(), "") << tag;
        EXPECT_EQ(info->windowTitle(), "Tessaril Info - Gewinnkontrolle für Lottosysteme") << tag;
    }
    // "01" reads as 1 and brings the first view back.
    info->Tag = "01";
    info->Form_Activate();
    EXPECT_EQ(info->windowTitle(), "Systemspiel - Info");
    // The text sits 8 pixels inside the box's contents rectangle on the left and top.
    EXPECT_EQ(info->Text1->viewport()->geometry().left() - info->Text1->contentsRect().left(), 8);
    EXPECT_EQ(info->Text1->viewport()->geometry().top() - info->Text1->contentsRect().top(), 8);

    // Command1 unloads the info window and leaves the system window showing.
    info->Command1->click();
    EXPECT_FALSE(FormGeladen("frmSystemInfo"));
    EXPECT_TRUE(u.f->isVisible());
}

// The zero-delay timer fires while the evaluation runs the event loop. Because that click is
// refused, 40 stays bold, the 84 rows remain, the counts equal the all-draws reference with
// Superzahl 0, and the mode has moved to Tag "e".
TEST(frmSystem, NoEvaluationStartsInsideAnother)
{
    Umgebung u("frmSystem");
    frmSystem* f = u.f;
    ASSERT_TRUE(f);
    for (int z : {2, 5, 7, 11, 20, 31, 40, 44, 49}) u.zahl(z);
    const auto alle = Protokollwerte(SystemMitAllenZiehungenEinfach(VollsystemReihen({2, 5, 7, 11, 20, 31, 40, 44, 49}),
                                                                   LOTTO1, 497, 0));
    // The evaluation lets the event loop run once; a click arriving then would empty
    // the list under it. It is refused until the evaluation has ended.
    QTimer::singleShot(0, f, [&] { u.zahl(40); });
    u.klick("Command4");
    EXPECT_TRUE(f->Bezeichnung6[40]->font().bold());
    EXPECT_EQ(f->ListView1->ItemCount(), 84);
    EXPECT_EQ(u.boxen(), alle);
    EXPECT_EQ(f->Command4->property("Tag").toString(), "e");
}
