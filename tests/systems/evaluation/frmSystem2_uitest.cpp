// The guarantee-system window driven through its controls: opening, choosing
// numbers, sizes and families, the generated systems, both evaluations and the
// three outputs.
#include <QClipboard>
#include <QGuiApplication>

#include "SystemfensterTest.h"
#include "core/kit/clsTimer.h"
#include "platform/VB.h"
#include "systems/evaluation/frmSystem2.h"

namespace {

using Umgebung = SystemfensterUmgebung<frmSystem2>;

uint32_t Knopffarbe(const QWidget* w)
{
    return VBWert(w->palette().color(QPalette::Button));
}

}  // namespace

TEST(frmSystem2, OpensOnTheLastDrawWithNineEmptyPositions)
{
    Umgebung u("frmSystem2");
    frmSystem2* f = u.f;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Garantiesysteme erstellen und auswerten");
    EXPECT_EQ(f->width(), 770);
    EXPECT_EQ(f->AnzahlSystemzahlen, 9);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(f->Bezeichnung1[size_t(i)]->isVisible(), i < 9) << i;
        EXPECT_EQ(f->Label5[size_t(i)]->isVisible(), i < 9) << i;
    }
    EXPECT_EQ(u.plaetze(), std::vector<std::string>(26, ""));
    EXPECT_EQ(f->ListView1->ItemCount(), 19);
    EXPECT_EQ(f->ListView1->ColumnKey(14), "Gewinn");
    EXPECT_TRUE(f->option1[2]->isChecked());
    EXPECT_EQ(f->option1[2]->text(), " 9 Zahlen in   7 Reihen");
    EXPECT_EQ(f->Option4[7]->text(), " 14 Zahlen in  371 Reihen");
    EXPECT_EQ(Knopffarbe(f->Option3[0]), 0xFFFFu);
    EXPECT_EQ(Knopffarbe(f->Option3[1]), VBWert(VBFarbe(0x8000000F)));
    for (const char* b : {"Command4", "Command9", "Command11", "Command12"})
        EXPECT_FALSE(u.c<QPushButton>(b)->isEnabled()) << b;
    EXPECT_FALSE(u.c<QPushButton>("Command11")->isHidden());

    // The panel shows the last draw, its numbers plainly; the load evaluated the
    // blank rows once: nothing drawn, the Superzahl 0 is not draw 498's 5.
    EXPECT_EQ(u.text("Text1"), "2026");
    EXPECT_EQ(u.text("Text2"), "05");
    EXPECT_EQ(u.text("Text3"), "1");
    EXPECT_EQ(u.text("Text9"), "5");
    EXPECT_EQ(u.text("bezeichnung23"), "Ziehung 498  (von 498 gespeicherten)");
    EXPECT_EQ(f->Rahmen2->title(), "Vergleich mit Ausspielung (Mi):");
    EXPECT_EQ(u.text("Label1"), "Übereinstimmungen: 0 ");
    EXPECT_EQ(f->Rahmen3->title(), "Gewinnprotokoll für Ziehung 2026/05");
    EXPECT_EQ(u.boxen(), (std::array<int32_t, 11>{}));
    EXPECT_EQ(u.text("Bezeichnung8"), "");

    // After the first move the numbers stand right-aligned; draw 1 has no Superzahl yet.
    f->HBildlauf1->setValue(1);
    EXPECT_EQ(u.text("Text3"), "10");
    EXPECT_EQ(u.text("Text9"), "-");
    f->HBildlauf1->setValue(497);
    EXPECT_EQ(u.text("Text3"), " 1");
    EXPECT_EQ(u.text("Text9"), "5");
}

TEST(frmSystem2, ChoosingNumbersGeneratesAndTheEvaluationsCount)
{
    Umgebung u("frmSystem2");
    frmSystem2* f = u.f;
    ASSERT_TRUE(f);
    Testuhr uhr;  // stands still: the search time shown is 0
    u.klick("option1(0)");  // 3 aus 3 on 7 numbers
    EXPECT_EQ(f->AnzahlSystemzahlen, 7);
    for (int z : {40, 3, 11, 15, 18, 28, 31}) u.zahl(z);
    EXPECT_EQ(u.plaetze(8),
              (std::vector<std::string>{"3", "11", "15", "18", "28", "31", "40", ""}));
    ASSERT_EQ(f->ListView1->ItemCount(), 19);
    EXPECT_EQ(u.zeile(0), (std::vector<std::string>{"001", "", "03", "", "11", "", "15", "", "18", "", "28", "", "31", "", ""}));
    EXPECT_EQ(u.zeile(3)[0], "004");
    EXPECT_EQ(u.zeile(4)[0], "");
    EXPECT_EQ(f->Label3->text(), "CoveringDesign C(7,6,3), in 4 Reihen");
    ASSERT_EQ(f->List2->ListCount(), 6);
    EXPECT_EQ(f->List2->ListS(3), "    7 Systemzahlen in 4 Reihen");
    for (const char* b : {"Command4", "Command9", "Command11", "Command12"})
        EXPECT_TRUE(u.c<QPushButton>(b)->isEnabled()) << b;
    EXPECT_EQ(u.zeile(0)[14], "");  // no evaluation before "Gewinne"

    // A further number while seven are chosen changes nothing; the system comes again.
    u.zahl(49);
    EXPECT_FALSE(f->Bezeichnung6[49]->font().bold());
    EXPECT_EQ(f->List2->ListCount(), 6);
    EXPECT_EQ(u.zeile(1)[12], "40");

    // "Gewinne" widens the window and evaluates against draw 498 (1..6, Superzahl 5).
    u.klick("Command11");
    EXPECT_EQ(f->width(), 1012);
    EXPECT_TRUE(u.c<QPushButton>("Command11")->isHidden());
    EXPECT_EQ(u.zeile(0)[2], " 03 ");
    EXPECT_EQ(u.zeile(0)[4], "11");
    EXPECT_EQ(u.zeile(0)[14], "");   // one hit
    EXPECT_EQ(u.text("Label1"), "Übereinstimmungen: 1 ");
    EXPECT_EQ(Hintergrund(f->Bezeichnung1[0]), 0x80FFFFu);
    EXPECT_EQ(Hintergrund(f->Bezeichnung1[1]), 0xFFFFFFu);
    EXPECT_EQ(u.boxen(), (std::array<int32_t, 11>{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // With the Superzahl 5 and the draw 497 (1 2 40 41 42 43): rows holding 3 and 40.
    u.superzahl(5);
    EXPECT_EQ(u.text("Label1"), "Übereinstimmungen: 1   + SuperZ");
    f->HBildlauf1->setValue(497);
    EXPECT_EQ(u.text("Label1"), "Übereinstimmungen: 1   + SuperZ");
    EXPECT_EQ(u.zeile(0)[2], "03");   // the mark of draw 498 is gone
    EXPECT_EQ(u.zeile(1)[12], " 40 ");

    // The toggle: all 498 draws, then back to the selected one.
    u.klick("Command12");
    EXPECT_EQ(f->Command12->property("Tag").toString(), "e");
    EXPECT_EQ(f->Command12->text(), "nur mit Ziehung 1995/49 vergleichen");
    EXPECT_EQ(f->Rahmen3->title(), "Gewinnprotokoll für alle 498 Ziehungen");
    EXPECT_EQ(u.text("Label1"), "");
    EXPECT_EQ(u.boxen(), Protokollwerte(SystemMitAllenZiehungenEinfach(
                             TabelleAbbilden(*GarantiesystemTabelle(3, 7), {3, 11, 15, 18, 28, 31, 40}), LOTTO1, 497, 5)));
    EXPECT_EQ(u.zeile(1)[12], "40");
    EXPECT_EQ(u.text("Bezeichnung8"), "Suchzeit=0,00 s");
    u.klick("Command12");
    EXPECT_EQ(f->Command12->property("Tag").toString(), "a");
    EXPECT_EQ(f->Command12->text(), "System mit allen Ziehungen vergleichen");
    EXPECT_EQ(f->Rahmen3->title(), "Gewinnprotokoll für Ziehung 1995/49");

    // Unmarking a number: 19 blank rows, and the outputs refuse the empty system.
    u.zahl(40);
    EXPECT_EQ(u.zeile(0)[0], "");
    EXPECT_EQ(f->ListView1->ItemCount(), 19);
    QGuiApplication::clipboard()->setText("vorher");
    u.klick("Command9");
    u.klick("Command4");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher");
    EXPECT_TRUE(u.empfaenger.empfangen().empty());
    ASSERT_EQ(u.Meldungen().size(), 2);
    EXPECT_EQ(u.Meldungen()[0], "Bitte erst Systemzahlen für das System auswählen.");
    u.klick("Command12");
    EXPECT_EQ(u.Meldungen().back(), "Es sind noch nicht alle Systemzahlen ausgewählt !");
    EXPECT_EQ(u.msgBoxen.back().titel, "Lotto-System-Info");
    EXPECT_EQ(f->Command12->property("Tag").toString(), "a");
}

TEST(frmSystem2, HandOverClipboardAndReturn)
{
    Umgebung u("frmSystem2");
    frmSystem2* f = u.f;
    ASSERT_TRUE(f);
    u.klick("Option3(1)");  // 4 aus 4
    u.klick("Option2(0)");  // on 7 numbers: 5 rows
    for (int z : {1, 2, 3, 4, 5, 6, 7}) u.zahl(z);
    u.klick("Command11");  // the marks must not reach the outputs
    EXPECT_EQ(u.zeile(0)[2], " 01 ");

    u.klick("Command9");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "01 02 03 04 05 06 \r\n01 02 03 04 05 07 \r\n01 02 03 04 06 07 \r\n01 02 03 05 06 07 \r\n"
              "01 02 04 05 06 07 \r\n");

    LOTTO1.SystemGeaendert = -1;
    u.klick("Command4");
    ASSERT_EQ(u.empfaenger.empfangen().size(), 1u);
    const Systemuebergabe s = u.empfaenger.empfangen()[0];
    EXPECT_EQ(LOTTO1.SystemGeaendert, 0);
    EXPECT_EQ(s.Tag, "7:1|2|3|4|5|6|7|");
    ASSERT_EQ(s.List2.size(), 11u);
    EXPECT_EQ(s.List2[1], "**  Vierergarantiesystem 4 aus 4  **");
    EXPECT_EQ(s.List2[6], " Tipp:0001 01 02 03 04 05 06 ");
    EXPECT_EQ(s.List2[10], " Tipp:0005 01 02 04 05 06 07 ");
    EXPECT_EQ(s.List3, (std::vector<std::string>{"01|02|03|04|05|06|", "01|02|03|04|05|07|", "01|02|03|04|06|07|",
                                                 "01|02|03|05|06|07|", "01|02|04|05|06|07|"}));
    EXPECT_FALSE(s.alsEigenes);
    EXPECT_FALSE(f->isVisible());
    ASSERT_TRUE(u.empfaenger.fenster());
    EXPECT_TRUE(u.empfaenger.fenster()->isVisible());

    // Closing the win-table window brings the unchanged window back; the same
    // system handed over again gives the same data.
    u.empfaenger.fenster()->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(u.zeile(0)[2], " 01 ");
    u.klick("Command4");
    ASSERT_EQ(u.empfaenger.empfangen().size(), 2u);
    EXPECT_EQ(u.empfaenger.empfangen()[1].List2, s.List2);
    EXPECT_EQ(u.empfaenger.empfangen()[1].Tag, s.Tag);

    // After "C" the rows still show, but the numbers are gone: no hand-over.
    u.empfaenger.fenster()->close();
    u.klick("Command3");
    EXPECT_EQ(u.zeile(0)[0], "001");
    u.klick("Command4");
    EXPECT_EQ(u.empfaenger.empfangen().size(), 2u);
    EXPECT_EQ(u.Meldungen().back(), "Bitte erst Systemzahlen für das System auswählen.");

    u.klick("Command7");
    EXPECT_TRUE(u.Meldungen().back().startsWith("Was sind Garantie-Systeme?\r\nGarantie-Systeme sind "));
    EXPECT_EQ(u.msgBoxen.back().titel, "Tessaril");
}

TEST(frmSystem2, SizesFamiliesAndRandomNumbers)
{
    Umgebung u("frmSystem2");
    frmSystem2* f = u.f;
    ASSERT_TRUE(f);
    u.klick("option1(5)");  // 12 numbers
    for (int z : {30, 2, 9, 17, 25, 33, 41, 48, 5, 12, 19, 26}) u.zahl(z);
    u.klick("Command11");
    const auto vorher = u.boxen();

    // 12 -> 8: the four largest are released, the system for 8 comes, no evaluation.
    u.klick("option1(1)");
    EXPECT_EQ(f->AnzahlSystemzahlen, 8);
    for (int z : {30, 33, 41, 48}) EXPECT_FALSE(f->Bezeichnung6[size_t(z)]->font().bold()) << z;
    EXPECT_EQ(u.plaetze(9),
              (std::vector<std::string>{"2", "5", "9", "12", "17", "19", "25", "26", ""}));
    EXPECT_EQ(u.zeile(3)[0], "004");
    EXPECT_EQ(u.zeile(4)[0], "");
    EXPECT_EQ(u.boxen(), vorher);
    EXPECT_TRUE(u.c<QPushButton>("Command4")->isEnabled());

    // 8 -> 12: four empty positions and blank rows.
    u.klick("option1(5)");
    EXPECT_EQ(u.plaetze()[8], "");
    EXPECT_TRUE(f->Bezeichnung1[11]->isVisible());
    EXPECT_EQ(u.zeile(0)[0], "");
    EXPECT_FALSE(u.c<QPushButton>("Command4")->isEnabled());

    // 3 aus 3 on 24 random numbers: distinct, ascending, 116 rows, evaluated.
    u.klick("option1(17)");
    u.klick("Command1");
    std::vector<int> z;
    for (const std::string& s : u.plaetze()) if (!s.empty()) z.push_back(std::stoi(s));
    ASSERT_EQ(z.size(), 24u);
    EXPECT_TRUE(std::is_sorted(z.begin(), z.end()));
    EXPECT_EQ(std::adjacent_find(z.begin(), z.end()), z.end());
    EXPECT_EQ(f->ListView1->ItemCount(), 116);
    EXPECT_EQ(u.zeile(115)[0], "116");
    EXPECT_EQ(f->List2->ListS(3), "    24 Systemzahlen in 116 Reihen");

    // A family change starts from an empty set of 9 in one-draw mode.
    u.klick("Command12");
    u.klick("Option3(2)");
    EXPECT_EQ(f->AnzahlSystemzahlen, 9);
    EXPECT_TRUE(f->Frame6->isVisible());
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_TRUE(f->Option4[2]->isChecked());
    EXPECT_EQ(Knopffarbe(f->Option3[2]), 0xFFFFu);
    EXPECT_EQ(Knopffarbe(f->Option3[0]), VBWert(VBFarbe(0x8000000F)));
    EXPECT_EQ(u.boxen(), (std::array<int32_t, 11>{}));
    EXPECT_EQ(u.text("Label1"), "Übereinstimmungen:");
    EXPECT_EQ(f->Command12->property("Tag").toString(), "a");
    EXPECT_EQ(f->Rahmen3->title(), "Gewinnprotokoll");
    EXPECT_EQ(u.plaetze(), std::vector<std::string>(26, ""));
    EXPECT_EQ(f->ListView1->ItemCount(), 19);
    EXPECT_EQ(u.zeile(0)[0], "");
    EXPECT_EQ(f->List2->ListCount(), 0);

    // 5 aus 5 on 14 numbers: 371 rows, no blank row.
    u.klick("Option4(7)");
    for (int i = 1; i <= 14; ++i) u.zahl(3 * i);
    EXPECT_EQ(f->ListView1->ItemCount(), 371);
    EXPECT_EQ(u.zeile(370)[0], "371");
    EXPECT_EQ(f->List2->ListS(4), "    Design C(14,6,5)");
}
