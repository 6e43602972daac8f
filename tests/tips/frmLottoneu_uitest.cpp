/*
 * UI tests for the window that compares one tip, or searches one combination, against every
 * Wednesday draw, and for the old prize scheme window it hands over to. Umgebung fills LOTTO1 with
 * a fixed 498-draw series before fetching frmLottoneu, so the window starts from known data;
 * MenueUmgebung instead writes three series and opens windows from the menu. Tests mark numbers by
 * clicking the Bezeichnung6 labels and then read the list rows, counters and labels. They also
 * check the HTML and CSV exports written to the Desktop, the position-number panel, the frame
 * captions, and the hand-over to frmLottoneu_alt_mitZZ and back. Because the destructor unloads
 * every window a test opens, each test starts from a fresh window.
 */
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QMetaObject>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "Fenstertest.h"
#include "TestZiehungen.h"
#include "combined/DreiSerien.h"
#include "core/draws/LOTTO1.h"
#include "platform/MsgBox.h"
#include "platform/Ordner.h"
#include "platform/Shell.h"
#include "platform/VB.h"
#include "tips/frmLottoneu.h"
#include "tips/frmLottoneu_alt_mitZZ.h"

namespace {

// A Wednesday series of 498 draws: the Superzahl counts from draw 497.
struct Umgebung : Fensterumgebung {
    Umgebung()
    {
        // All 498 draws start as the same six numbers; the following assignments overwrite four of
        // them using 1-based draw numbers, hence the "- 1".
        std::vector<TestZiehung> d(498, {1986, 23, {10, 20, 30, 40, 44, 45}});
        d[3 - 1] = {1986, 25, {1, 11, 12, 13, 14, 15}};
        d[496 - 1] = {1995, 47, {1, 2, 3, 4, 5, 6}, 9, 5};
        d[497 - 1] = {1995, 49, {1, 2, 40, 41, 42, 43}, 0, 5};
        d[498 - 1] = {2026, 5, {1, 2, 3, 4, 5, 6}, 0, 5};
        // Draws 3, 496, 497 and 498 get their own date texts; every other draw falls back to the
        // lambda's default text.
        const std::map<int32_t, std::string> daten = {
            {3, "Mi, 18.06.1986"}, {496, "Mi, 22.11.1995"}, {497, "Mi, 06.12.1995"}, {498, "Mi, 04.02.2026"}};
        // The callback receives the 1-based draw number, which is looked up against the map keys
        // above.
        ZiehungenInLOTTO1(TestHistorie(d, [&daten](int32_t i, const TestZiehung&) {
            const auto t = daten.find(i);
            return t != daten.end() ? t->second : std::string("Mi, 04.06.1986");
        }));
        // Spielart 2 shows the series title "MITTWOCHSLOTTO "; a test sets 3 to get the "(B)"
        // title instead.
        LOTTO1.Spielart = 2;
        // Pfad is set to the program folder, and the export tests check that writing to the
        // Desktop leaves it unchanged.
        LOTTO1.Pfad = pfad();
        // The trailing slash lets the tests append export file names directly.
        desktop = S(Desktop()) + "/";
        // The window is fetched last, so it is built from the LOTTO1 data that is already in
        // place.
        f = Forms::Get<frmLottoneu>("frmLottoneu");
    }
    ~Umgebung()
    {
        // The old scheme window is unloaded before frmLottoneu, and processEvents lets the events
        // queued by the unloading run before the next test starts.
        for (const char* n : {"frmLottoneu_alt_mitZZ", "frmLottoneu", "frmpos2"}) Forms::Unload(n);
        QApplication::processEvents();
    }
    template <class T = QWidget>
    T* c(const char* name) const
    {
        return Kind<T>(f, name);
    }
    QString text(const char* name) const { return QString::fromStdString(Text(f, name)); }
    // Clicks number label zahl of the Bezeichnung6 array; a click marks an unmarked number and
    // unmarks a marked one.
    void klick(int zahl) { Anklicken(f, "Bezeichnung6", zahl); }
    std::vector<std::string> zeile(int r) const
    {
        std::vector<std::string> z;
        // Returns every column text of list row r, including the empty separator columns.
        for (int c = 0; c < f->ListView1->ColumnCount(); ++c) z.push_back(f->ListView1->ItemText(r, c));
        return z;
    }
    std::string desktop;
    frmLottoneu* f = nullptr;
};

std::vector<std::string> Zeilen(const std::string& s)
{
    std::vector<std::string> r;
    size_t a = 0;
    // Splits at each CRLF. The remainder is always appended, so "a\r\nb" gives {"a", "b"}, a text
    // ending in CRLF gives a final empty element, and "" gives one empty element.
    for (size_t e; (e = s.find("\r\n", a)) != std::string::npos; a = e + 2) r.push_back(s.substr(a, e - a));
    r.push_back(s.substr(a));
    return r;
}

}  // namespace

TEST(frmLottoneu, TypedTipGivesRowsCountersAndExports)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    ASSERT_TRUE(f);
    f->Show();
    EXPECT_EQ(f->windowTitle(), "Vergleich eines Tipps mit allen Ziehungen seit 1. Ausspielung 1986");
    EXPECT_EQ(u.text("Bezeichnung20"), "MITTWOCHSLOTTO ");
    EXPECT_EQ(u.text("Bezeichnung1"), "498 Ziehungen, von: 1986/23 bis: 2026/05");
    // Before any tip the list has 11 empty filler rows.
    EXPECT_EQ(f->ListView1->ItemCount(), 11);
    EXPECT_EQ(f->ListView1->ColumnCount(), 21);
    EXPECT_EQ(f->ListView1->ColumnKey(19), "trenner10");
    EXPECT_EQ(f->ListView1->ColumnCaption(20), "Gewinne");

    // Five presses of Command2 raise the Superzahl from 0 to 5.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(u.c<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(f->lblSZ->text(), "5");
    for (int z : {6, 2, 4, 1, 3}) u.klick(z);
    EXPECT_EQ(f->ListView1->ItemCount(), 11);   // five numbers: nothing evaluated
    EXPECT_EQ(u.text("Bezeichnung15"), "6");
    // The sixth number completes the tip and starts the evaluation.
    u.klick(5);

    EXPECT_EQ(u.text("Bezeichnung13"), "1");
    EXPECT_EQ(u.text("Label2"), "Ziehungen mit Gewinnen: 3");
    // Three winning draws remain: 496 with six hits before the Superzahl is counted ("-"), 497
    // with two hits plus Superzahl 5, and 498 with six hits plus Superzahl 5.
    ASSERT_EQ(f->ListView1->ItemCount(), 3);
    EXPECT_EQ(u.zeile(0), (std::vector<std::string>{"1995", "", "47", "", "Mi, 22.11.1995", "", "01 ", "", "02 ", "",
                                                    "03 ", "", "04 ", "", "05 ", "", "06 ", "", "-", "", "Sechser"}));
    // A matching Superzahl is shown padded with spaces, as " 5 ".
    EXPECT_EQ(u.zeile(1)[18], " 5 ");
    EXPECT_EQ(u.zeile(1)[20], "Zweier+SZ");
    EXPECT_EQ(u.zeile(1)[10], "40");
    EXPECT_EQ(u.zeile(2)[20], "Sechser+SZ");
    // The counters add up to all 498 draws: 494 with no hit, one single hit (draw 3's 1), plus the
    // three winning draws listed above.
    const std::pair<const char*, const char*> boxen[] = {
        {"txtNull", "494"}, {"txtEiner", "1"}, {"txtZweier", "0"}, {"txtZZ", "1"},      {"txtDreier", "0"},
        {"txtDZ", "0"},     {"txtVierer", "0"}, {"txtVZ", "0"},    {"txtFünfer", "0"},  {"txtFZ", "0"},
        {"txtSechser", "1"}, {"txtSechser_SZ", "1"}, {"Text1", "4"}, {"Text2", "3"},    {"Text3", "2"},
        {"Text6", "2"},
    };
    for (auto [name, wert] : boxen) EXPECT_EQ(u.text(name), wert) << name;
    EXPECT_TRUE(u.text("Bezeichnung8").startsWith("Suchzeit: "));
    EXPECT_TRUE(u.c<QPushButton>("cmdHtml_Gewinn")->isEnabled());

    // Cell colours of the first row: tint, grey separator, highlighted hits.
    int32_t back = -1, fore = -1;
    // ICustomDraw_CustomDraw(row, column, back, fore) writes the cell's colours into back and
    // fore; they are compared as plain integers.
    f->ICustomDraw_CustomDraw(0, 6, back, fore);
    EXPECT_EQ(back, 0xFFFF80);
    EXPECT_EQ(fore, 0x0000FF);
    back = fore = -1;
    f->ICustomDraw_CustomDraw(1, 18, back, fore);
    EXPECT_EQ(back, 0x00FFFF);

    // The win list page on the Desktop, opened afterwards; Pfad stays the program folder.
    QTest::mouseClick(u.c<QPushButton>("cmdHtml_Gewinn"), Qt::LeftButton);
    // geoeffnet records files that would be opened instead of opening them.
    ASSERT_EQ(u.geoeffnet.size(), 1u);
    EXPECT_EQ(S(u.geoeffnet[0]), u.desktop + "gewinnliste.htm");
    EXPECT_EQ(LOTTO1.Pfad, u.pfad());
    const auto L = Zeilen(u.Desktopdatei("gewinnliste.htm").toStdString());
    // The page must have exactly 156 lines.
    ASSERT_EQ(L.size(), 156u - 3 + 3);
    EXPECT_EQ(L[107], "<div class=text1 align=\"center\">Mittwochslotto  - Gewinne der ausgewählten "
                      "Zahlenkombination (1 2 3 4 5 6 Superzahl:5) seit der 1.Ziehung  1986 -<br></div>");
    EXPECT_EQ(L[122], "<tr><td>1995</td><td>47</td><td>Mi, 22.11.1995</td><td class=zahl_g>01</td><td "
                      "class=zahl_g>02</td><td class=zahl_g>03</td><td class=zahl_g>04</td><td class=zahl_g>05</td>"
                      "<td class=zahl_g>06</td><td>-</td><td>Sechser</td></tr>");
    EXPECT_EQ(L[123], "<tr><td>1995</td><td>49</td><td>Mi, 06.12.1995</td><td class=zahl_g>01</td><td "
                      "class=zahl_g>02</td><td>40</td><td>41</td><td>42</td><td>43</td><td class=zahl_zg>5</td>"
                      "<td>Zweier+SZ</td></tr>");
    EXPECT_NE(L[126].find("im Mittwochslotto  ab der 1.&nbsp;Ziehung (4. Juni 1986)"), std::string::npos);
    EXPECT_EQ(L[141], "<tr><td>1</td><td>Sechser mit Superzahl:</td><td>1</td></tr>");
    EXPECT_EQ(L[142], "<tr><td>2</td><td>Sechser :</td><td>1</td></tr>");
    EXPECT_EQ(L[149], "<tr><td>9</td><td>Zweier mit Superzahl :</td><td>1</td></tr>");
    EXPECT_EQ(L[150], "<tr><td>&nbsp;</td><td>Gewinnf&auml;lle gesamt:</td><td>3</td></tr>");
    EXPECT_EQ(L[153], "<br><center>Erfassungsstand der Ziehungsdatei: 2026/5 [Spieljahr/Spielwoche], Anzahl der "
                      "Ziehungen: 498");
    // "</html>" being the last element shows that the page does not end with a CRLF.
    EXPECT_EQ(L.back(), "</html>");

    // The CSV of the same list (its button is hidden in this mode, but still pressed).
    Klicken(f, "Befehl18");
    // The file name joins the tip's numbers with "-". Each row ends with a comma and a CRLF, and
    // draw 496 has "-" for its Superzahl.
    EXPECT_EQ(u.Desktopdatei("kombinationen-1-2-3-4-5-6.csv").toStdString(),
              "1995,47,Mi, 22.11.1995,01,02,03,04,05,06,-,\r\n"
              "1995,49,Mi, 06.12.1995,01,02,40,41,42,43,5,\r\n"
              "2026,05,Mi, 04.02.2026,01,02,03,04,05,06,5,\r\n");
    EXPECT_EQ(LOTTO1.Pfad, u.pfad());
    // Neither export showed a message box.
    EXPECT_TRUE(u.msgBoxen.empty());
}

TEST(frmLottoneu, IncompleteTipResetsCountersAndDisablesExports)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    f->Show();
    // Numbers 1 to 6 with Superzahl 0 give two Sechser, draws 496 and 498.
    for (int z = 1; z <= 6; ++z) u.klick(z);
    ASSERT_EQ(u.text("txtSechser"), "2");
    ASSERT_TRUE(u.c<QPushButton>("cmdHtml_Gewinn")->isEnabled());
    u.klick(7);   // a seventh number is refused
    EXPECT_FALSE(IstMarkiert(f->Bezeichnung6[7]));
    // Unmarking one of six keeps the complete tip's slots, counters and results until
    // the next complete tip; only the number and the position number go.
    const QString text1 = u.text("Text1"), slot4 = u.text("Bezeichnung14");
    ASSERT_FALSE(u.text("Bezeichnung13").isEmpty());
    u.klick(3);
    EXPECT_FALSE(IstMarkiert(f->Bezeichnung6[3]));
    EXPECT_EQ(u.text("txtSechser"), "2");
    EXPECT_EQ(u.text("Text1"), text1);
    EXPECT_EQ(u.text("Bezeichnung14"), slot4);
    EXPECT_EQ(u.text("Bezeichnung13"), "");
    EXPECT_TRUE(u.c<QPushButton>("cmdHtml_Gewinn")->isEnabled());
    u.klick(4);   // unmarking one of five recounts; txtSechser_SZ keeps its text (here "0")
    for (const char* n : {"txtNull", "txtEiner", "txtZweier", "txtZZ", "txtDreier", "txtDZ", "txtVierer", "txtVZ",
                          "txtFünfer", "txtFZ", "txtSechser", "txtSechser_SZ"})
        EXPECT_EQ(u.text(n), "0") << n;
    EXPECT_EQ(u.text("Text1"), "");
    EXPECT_EQ(u.text("Bezeichnung13"), "");
    EXPECT_EQ(u.text("Bezeichnung16"), "");
    EXPECT_FALSE(u.c<QPushButton>("cmdHtml_Gewinn")->isEnabled());
    // A Superzahl change with four numbers evaluates nothing.
    QTest::mouseClick(u.c<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_EQ(f->lblSZ->text(), "9");
    EXPECT_EQ(u.text("txtSechser"), "0");
    // Marking 3 and 4 again completes the tip with Superzahl 9, which no draw has, so draws 496
    // and 498 count as plain Sechser again.
    u.klick(3);
    u.klick(4);
    EXPECT_EQ(u.text("txtSechser"), "2");
    EXPECT_TRUE(u.c<QPushButton>("cmdHtml_Gewinn")->isEnabled());
}

TEST(frmLottoneu, AllDrawsFilterWritesClassesIntoTheRowsOfTheirDraws)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    f->Show();
    // lblc2 index 0 lists every draw, not only the winning ones.
    Anklicken(f, "lblc2", 0);
    ASSERT_EQ(f->ListView1->ItemCount(), 498);
    EXPECT_EQ(u.text("Label2"), "Alle 498 Ziehungen mit ihren Treffern");
    EXPECT_FALSE(u.c<QPushButton>("Befehl19")->isEnabled());
    for (int z = 1; z <= 6; ++z) u.klick(z);
    // Before any sorting, row 495 is draw 496.
    EXPECT_EQ(u.zeile(495)[20], "Sechser");
    // Row 2 is draw 3: its 1 is marked as a hit ("01 ") but gives no prize class.
    EXPECT_EQ(u.zeile(2)[6], "01 ");      // one hit, marked, no class
    EXPECT_EQ(u.zeile(2)[20], "");
    EXPECT_EQ(u.text("txtSechser"), "2");

    // The user sorts by the prize column; a new tip still lands on the right draws.
    f->ListView1->Sort(20, 1);
    // ItemTag holds the draw number of a row; after sorting, row 0 no longer holds draw 1.
    ASSERT_NE(f->ListView1->ItemTag(0), 1);
    // The tip becomes 1 2 3 4 5 40: draws 496 and 498 have five hits, and draw 497 (1, 2, 40) has
    // three.
    u.klick(6);
    u.klick(40);
    for (int r = 0; r < f->ListView1->ItemCount(); ++r) {
        const int32_t i = f->ListView1->ItemTag(r);
        const auto z = u.zeile(r);
        const char* erwartet = i == 496 || i == 498 ? "Fünfer" : i == 497 ? "Dreier" : "";
        ASSERT_EQ(z[20], erwartet) << "draw " << i;
        // The year column has to match the Spieljahr of the row's tag, so each result was written
        // into the row of its own draw and not into a row at the same position.
        ASSERT_EQ(z[0], std::to_string(LOTTO1.Spieljahr[size_t(i)])) << "draw " << i;
    }
    EXPECT_EQ(u.text("txtFünfer"), "2");
    EXPECT_EQ(u.text("txtDreier"), "1");
}

TEST(frmLottoneu, ClickArrivingDuringAnEvaluationDoesNotNest)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    f->Show();
    for (int z = 1; z <= 5; ++z) u.klick(z);
    // A click queued before the sixth number reaches the window while the evaluation yields.
    QMetaObject::invokeMethod(f, [f] { f->Bezeichnung6_Click(1); }, Qt::QueuedConnection);
    u.klick(6);
    QApplication::processEvents();
    // Number 1 is still marked and the result is that of the complete tip 1 to 6, so the queued
    // click did not change the tip being evaluated.
    EXPECT_TRUE(IstMarkiert(f->Bezeichnung6[1]));
    EXPECT_EQ(f->ListView1->ItemCount(), 2);   // Superzahl 0: draws 496 and 498
    EXPECT_EQ(u.text("txtSechser"), "2");
}

TEST(frmLottoneu, CombinationModeSearchAndCsv)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    f->Show();
    // lblC 0 switches to combination search and hides the win list page button.
    Anklicken(f, "lblC", 0);
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_EQ(f->windowTitle(), "Suche nach einer Kombination in allen Ziehungen seit 1. Ausspielung 1986");
    EXPECT_FALSE(u.c<QPushButton>("cmdHtml_Gewinn")->isVisible());
    u.klick(2);
    u.klick(1);
    // The numbers were clicked as 2 and 1, and the label lists them in ascending order.
    EXPECT_EQ(u.text("Label2"), "Ziehungen mit der gesuchten Kombination 1 2:   3 mal");
    // Three matching draws plus eight filler rows make 11.
    ASSERT_EQ(f->ListView1->ItemCount(), 11);
    EXPECT_EQ(u.zeile(1)[6], "01 ");
    // In combination mode the Superzahl is shown without the hit padding.
    EXPECT_EQ(u.zeile(1)[18], "5");
    EXPECT_EQ(u.zeile(1)[20], "");
    EXPECT_EQ(u.text("txtZweier"), "3");
    EXPECT_EQ(u.text("Text1"), "4");
    EXPECT_EQ(u.text("Text3"), "");
    QTest::mouseClick(u.c<QPushButton>("Befehl18"), Qt::LeftButton);
    // The expected tail is eight CRLFs, one empty line for each of the eight filler rows.
    EXPECT_EQ(u.Desktopdatei("kombinationen-1-2.csv").toStdString(),
              "1995,47,Mi, 22.11.1995,01,02,03,04,05,06,-,\r\n"
              "1995,49,Mi, 06.12.1995,01,02,40,41,42,43,5,\r\n"
              "2026,05,Mi, 04.02.2026,01,02,03,04,05,06,5,\r\n" +
                  std::string(8 * 2, '\0').replace(0, 16, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    u.klick(1);
    u.klick(2);   // no number left
    // With no numbers left, the label reports 0 and the list goes back to its 11 filler rows.
    EXPECT_EQ(u.text("Label2"), "Ziehungen mit der gesuchten Kombination : 0 (noch nicht gezogen)");
    EXPECT_EQ(f->ListView1->ItemCount(), 11);

    // Back to the full tip: the field is empty, the counters keep the last search.
    u.klick(1);
    u.klick(2);
    ASSERT_EQ(u.text("txtZweier"), "3");
    // lblC 1 returns to full tip mode: the page button is visible again but stays disabled until a
    // complete tip is evaluated.
    Anklicken(f, "lblC", 1);
    EXPECT_TRUE(f->option1->isChecked());
    EXPECT_TRUE(u.c<QPushButton>("cmdHtml_Gewinn")->isVisible());
    EXPECT_FALSE(u.c<QPushButton>("cmdHtml_Gewinn")->isEnabled());
    EXPECT_EQ(u.text("txtZweier"), "3");
    EXPECT_EQ(u.text("Text1"), "4");
}

TEST(frmLottoneu, ExportThatCannotBeWrittenIsReportedAndNotOpened)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    f->Show();
    for (int z = 1; z <= 6; ++z) u.klick(z);
    // Folders in the way of both files make the writes fail.
    std::filesystem::create_directories(u.desktop + "gewinnliste.htm/x");
    std::filesystem::create_directories(u.desktop + "kombinationen-1-2-3-4-5-6.csv/x");
    Klicken(f, "cmdHtml_Gewinn");
    Klicken(f, "Befehl18");
    EXPECT_TRUE(u.geoeffnet.empty());
    // One warning box for each failed export, and neither file is opened.
    ASSERT_EQ(u.msgBoxen.size(), 2u);
    EXPECT_EQ(u.msgBoxen[0].text,
              "Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Der aktuelle Ordner befindet sich auf einen "
              "schreibgeschützten Datenträger.\r\n2. Sie besitzen nicht die erforderlichen Rechte um in diesen Ordner "
              "zu schreiben.");
    EXPECT_EQ(u.msgBoxen[0].flags, int(vbExclamation));
    // A list of empty rows writes no CSV, and the page button is gone.
    std::filesystem::remove_all(u.desktop + "gewinnliste.htm");
    std::filesystem::remove_all(u.desktop + "kombinationen-1-2-3-4-5-6.csv");
    // Befehl19 leaves the list with 11 empty rows and hides the page button.
    Klicken(f, "Befehl19");
    EXPECT_EQ(f->ListView1->ItemCount(), 11);
    EXPECT_FALSE(u.c<QPushButton>("cmdHtml_Gewinn")->isVisible());
    Klicken(f, "Befehl18");
    EXPECT_TRUE(u.geoeffnet.empty());
    // An empty Desktop shows both that the folders were removed and that the empty-row CSV was
    // never written.
    EXPECT_TRUE(std::filesystem::is_empty(u.desktop));
}

TEST(frmLottoneu, PositionPanelTurnsANumberIntoTheTip)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    f->Show();
    // Befehl3 opens the position-number panel Rahmen4.
    Klicken(f, "Befehl3");
    EXPECT_TRUE(u.c("Rahmen4")->isVisible());
    auto* text7 = u.c<QLineEdit>("Text7");
    struct Fall { const char* eingabe; const char* fehler; const char* text7; int erste; };
    // The range runs from 1 to 13983816, the number of 6-of-49 combinations. Valid input is shown
    // with dot thousand separators and sets the tip (position 13983816 starts with 44, and dotted
    // input is accepted). Values out of range, negative or not numeric show "Fehler" and leave the
    // text as it was typed.
    const Fall faelle[] = {
        {"13983816", "", "13.983.816", 44}, {"1.712.305", "", "1.712.305", 2}, {"0", "Fehler", "0", 0},
        {"13983817", "Fehler", "13983817", 0}, {"-5", "Fehler", "-5", 0},       {"abc", "Fehler", "abc", 0},
    };
    for (const auto& fall : faelle) {
        // All marks are cleared before each case, so the check sees only the tip set by this case.
        for (int i = 1; i <= 49; ++i) TippfeldMarkierung(f->Bezeichnung6[size_t(i)], false);
        text7->setText(QString::fromUtf8(fall.eingabe));
        Klicken(f, "Befehl6");
        EXPECT_EQ(u.text("Bezeichnung19"), fall.fehler) << fall.eingabe;
        EXPECT_EQ(text7->text(), fall.text7) << fall.eingabe;
        if (fall.erste) {
            EXPECT_TRUE(IstMarkiert(f->Bezeichnung6[size_t(fall.erste)])) << fall.eingabe;
            EXPECT_EQ(u.text("Bezeichnung13"), fall.text7);
        }
    }
    EXPECT_TRUE(u.c<QPushButton>("Befehl5")->isEnabled());
    text7->setText("13.983.816");
    // Befehl5 steps one position past 13.983.816, which is out of range: "Fehler", and the text is
    // not dotted.
    QTest::mouseClick(u.c<QPushButton>("Befehl5"), Qt::LeftButton);
    EXPECT_EQ(text7->text(), "13983817");
    EXPECT_EQ(u.text("Bezeichnung19"), "Fehler");
    text7->setText("1");
    // Befehl11 steps by 100: 1 becomes 101.
    QTest::mouseClick(u.c<QPushButton>("Befehl11"), Qt::LeftButton);
    EXPECT_EQ(text7->text(), "101");
    // A click on the field closes the panel.
    u.klick(20);
    EXPECT_FALSE(u.c("Rahmen4")->isVisible());
    EXPECT_FALSE(u.c<QPushButton>("Befehl5")->isEnabled());
}

TEST(frmLottoneu, InfoOnThePositionPanelShowsTheDefinitionWindow)
{
    Umgebung u;
    u.f->Show();
    Klicken(u.f, "Befehl3");
    // frmpos2 is loaded only once the panel's Befehl1 is clicked.
    EXPECT_FALSE(Forms::Find("frmpos2"));
    Klicken(u.f, "Befehl1");
    ASSERT_TRUE(Forms::Find("frmpos2"));
    EXPECT_TRUE(Forms::Find("frmpos2")->isVisible());
}

TEST(frmLottoneu, OpeningThePositionPanelKeepsNullZZAndSechserSZ)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    f->Show();
    // Superzahl 5 and tip 1 to 6 give the counters of the first test: 494 with no hit, one
    // Zweier+SZ and one Sechser+SZ.
    for (int i = 0; i < 5; ++i) Klicken(f, "Command2");
    for (int z = 1; z <= 6; ++z) u.klick(z);
    ASSERT_EQ(u.text("txtNull"), "494");
    ASSERT_EQ(u.text("txtZZ"), "1");
    ASSERT_EQ(u.text("txtSechser_SZ"), "1");
    Klicken(f, "Befehl3");
    // Only the nine class counters are reset; the tip and its slots go, the list and
    // the Superzahl stay.
    const std::pair<const char*, const char*> boxen[] = {
        {"txtNull", "494"}, {"txtZZ", "1"},     {"txtSechser_SZ", "1"}, {"txtEiner", "0"}, {"txtZweier", "0"},
        {"txtDreier", "0"}, {"txtDZ", "0"},     {"txtVierer", "0"},     {"txtVZ", "0"},    {"txtFünfer", "0"},
        {"txtFZ", "0"},     {"txtSechser", "0"}, {"Text1", ""},          {"Bezeichnung10", ""}, {"Bezeichnung13", ""},
    };
    for (auto [name, wert] : boxen) EXPECT_EQ(u.text(name), wert) << name;
    EXPECT_FALSE(IstMarkiert(f->Bezeichnung6[1]));
    // The three result rows and the Superzahl 5 stay, while the tip goes.
    EXPECT_EQ(f->ListView1->ItemCount(), 3);
    EXPECT_EQ(f->lblSZ->text(), "5");
}

// Label3 and Label1 repeat their frame's caption; they cover it, so that it is not
// seen twice, one under the other (in the old scheme's window Label2 too, with a text of
// its own in the tip mode).
static void DeckenIhreRahmentitel(QWidget* f, const char* modus, bool mitLabel2 = false)
{
    // Each frame is paired with the label that repeats its caption; the old scheme window adds
    // Rahmen5 and Label2.
    std::vector<std::pair<const char*, const char*>> paare{{"Rahmen1", "Label3"}, {"Rahmen3", "Label1"}};
    if (mitLabel2) paare.emplace_back("Rahmen5", "Label2");
    for (auto [rahmenName, labelName] : paare) {
        auto* rahmen = Kind<QGroupBox>(f, rahmenName);
        auto* label = Kind<QLabel>(f, labelName);
        ASSERT_TRUE(rahmen && label) << labelName;
        // Label2's text is not compared with the caption, because it has a text of its own in tip
        // mode.
        if (std::string(labelName) != "Label2") {
            EXPECT_EQ(label->text(), rahmen->title()) << labelName;
        }
        QStyleOptionGroupBox opt;
        // The style option is built from the group box itself, so that the style returns the
        // rectangle where that box draws its caption; the label's geometry has to contain that
        // rectangle.
        opt.initFrom(rahmen);
        opt.text = rahmen->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect titel = rahmen->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, rahmen);
        EXPECT_TRUE(label->geometry().contains(titel)) << f->objectName().toStdString() << " " << labelName << " "
                                                       << modus;
        // The filled background is what lets the label paint over the caption underneath.
        EXPECT_TRUE(label->autoFillBackground()) << labelName;
        // The label has to be at least as wide as its text, so the repeated caption is not cut
        // off.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << labelName;
    }
}

TEST(frmLottoneu, TheFramesOfTipAndCountersShowOneCaptionEach)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    f->Show();
    for (int modus : {0, 1}) {   // lblC 0: combination search, 1: full tip
        Anklicken(f, "lblC", modus);
        DeckenIhreRahmentitel(f, modus ? "tip" : "combination");
    }
    // Screenshots are saved only when the TESSARIL_BILDER environment variable is set.
    if (qEnvironmentVariableIsSet("TESSARIL_BILDER")) {
        QDir().mkpath(QStringLiteral("/tmp/shots"));
        f->grab().save(QStringLiteral("/tmp/shots/frmLottoneu.png"));
    }

    // The old prize scheme's window shows its frames the same way in both modes.
    Klicken(f, "Command3");
    auto* alt = Forms::Find<frmLottoneu_alt_mitZZ>("frmLottoneu_alt_mitZZ");
    ASSERT_TRUE(alt);
    Klicken(alt, "Option2");
    DeckenIhreRahmentitel(alt, "combination", true);
    Klicken(alt, "option1");
    DeckenIhreRahmentitel(alt, "tip", true);
    if (qEnvironmentVariableIsSet("TESSARIL_BILDER")) alt->grab().save(QStringLiteral("/tmp/shots/frmLottoneu_alt_mitZZ.png"));
}

TEST(frmLottoneu, OldSchemeHandOverAndReturn)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    f->Show();
    // Draw 3's Zusatzzahl is set to 0 and draw 497's to 3, the tip's third number.
    LOTTO1.ZZ[3] = 0;
    LOTTO1.ZZ[497] = 3;   // two hits plus Zusatzzahl 3: no class in the old scheme either
    for (int z : {1, 2, 3, 4, 5, 9}) u.klick(z);
    // Seven presses of Command2 set the Superzahl to 7, which has to be carried over into the old
    // scheme window.
    for (int i = 0; i < 7; ++i) Klicken(f, "Command2");
    ASSERT_EQ(f->lblSZ->text(), "7");
    // Command3 hides this window and shows the old one with the same tip and Superzahl.
    Klicken(f, "Command3");
    EXPECT_FALSE(f->isVisible());
    auto* alt = Forms::Find<frmLottoneu_alt_mitZZ>("frmLottoneu_alt_mitZZ");
    ASSERT_TRUE(alt);
    EXPECT_TRUE(alt->isVisible());
    EXPECT_EQ(alt->lblSZ->text(), "7");
    EXPECT_TRUE(IstMarkiert(alt->Bezeichnung6[9]));
    ASSERT_EQ(alt->ListView1->ItemCount(), 2);   // the five-hit draws 496 and 498
    // Draw 496's Zusatzzahl 9 is in the tip, so it is marked and the class is Fünfer+ZZ; draw 498
    // has Zusatzzahl 0, shown as "-".
    EXPECT_EQ(alt->ListView1->ItemText(0, 18), "09 ");
    EXPECT_EQ(alt->ListView1->ItemText(0, 22), "Fünfer+ZZ");
    EXPECT_EQ(alt->ListView1->ItemText(1, 18), "-");
    EXPECT_EQ(alt->ListView1->ItemText(1, 22), "Fünfer");
    EXPECT_EQ(alt->findChild<QLineEdit*>("txtFZ")->text(), "1");
    EXPECT_EQ(alt->findChild<QLabel*>("Label7")->text(), "Ziehungen mit Gewinnen: 2");
    EXPECT_EQ(alt->findChild<QLabel*>("Bezeichnung13")->text(), "4");
    alt->Unload();
    QApplication::processEvents();
    // Unloading the old window shows this one again, with the five-hit counter of the tip.
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(u.text("Bezeichnung16"), "9");
    EXPECT_EQ(u.text("txtFünfer"), "2");
}

TEST(frmLottoneu, LatestDrawRandomTipAndInfo)
{
    Umgebung u;
    frmLottoneu* f = u.f;
    f->Show();
    // Number 30 is marked first, to show that taking the latest draw as the tip replaces it.
    u.klick(30);
    // Double-clicking Bezeichnung16 makes the latest draw, 1 to 6 with Superzahl 5, the tip and
    // evaluates it.
    QTest::mouseDClick(f->findChild<QLabel*>("Bezeichnung16"), Qt::LeftButton);
    EXPECT_EQ(f->lblSZ->text(), "5");
    EXPECT_FALSE(IstMarkiert(f->Bezeichnung6[30]));
    EXPECT_EQ(u.text("Bezeichnung16"), "6");
    EXPECT_EQ(u.text("txtSechser_SZ"), "1");
    EXPECT_EQ(f->ListView1->ItemCount(), 3);

    // Twenty random tips in a row: each has to mark exactly six numbers, fill the slots and leave
    // no override cursor behind.
    for (int lauf = 0; lauf < 20; ++lauf) {
        Klicken(f, "Command4");
        int n = 0;
        for (int i = 1; i <= 49; ++i) n += IstMarkiert(f->Bezeichnung6[size_t(i)]);
        ASSERT_EQ(n, 6);
        ASSERT_FALSE(u.text("Bezeichnung13").isEmpty());
        ASSERT_FALSE(u.text("Bezeichnung16").isEmpty());
        ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    }

    Klicken(f, "Befehl13");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].titel, "Dezaz-Izer");
    // Parts of the info text use "\n\r" line breaks, and the checks match them as they are
    // written.
    EXPECT_TRUE(u.msgBoxen[0].text.startsWith("Die Gewinne werden nach dem seit 04.05.2013 gültigen Gewinnklassenplan "
                                           "ermittelt.\n\rDie alte Zusatzzahl"));
    EXPECT_TRUE(u.msgBoxen[0].text.contains("Anmerkung: \r\nDie Superzahl gibt es im Samstagslotto"));
    EXPECT_TRUE(u.msgBoxen[0].text.endsWith("\n\rdie gesuchte Kombination auftrat."));
}

TEST(frmLottoneu, WednesdayBOldSchemeHasNoViererZZ)
{
    Umgebung u;
    // Spielart 3 is the second Wednesday series, which has no Vierer+ZZ class; draw 496's
    // Zusatzzahl is cleared.
    LOTTO1.Spielart = 3;
    LOTTO1.ZZ[496] = 0;
    frmLottoneu* f = u.f;
    f->Show();
    for (int z : {1, 2, 3, 4, 11, 20}) u.klick(z);
    // Set after the tip has been evaluated here but before Command3, so only the old window's
    // evaluation sees it.
    LOTTO1.ZZ[498] = 11;   // four hits with the Zusatzzahl in the tip
    Klicken(f, "Command3");
    auto* alt = Forms::Find<frmLottoneu_alt_mitZZ>("frmLottoneu_alt_mitZZ");
    ASSERT_TRUE(alt);
    EXPECT_FALSE(alt->findChild<QLineEdit*>("txtVZ")->isVisibleTo(alt));
    // Draws 496 and 498 each have four hits (1 2 3 4); draw 498's Zusatzzahl 11 is in the tip, but
    // its class is still plain Vierer.
    ASSERT_EQ(alt->ListView1->ItemCount(), 2);
    EXPECT_EQ(alt->ListView1->ItemText(1, 22), "Vierer");
    EXPECT_EQ(alt->ListView1->ItemText(1, 18), "11");   // not marked: no "+ZZ" class in this series
    EXPECT_EQ(alt->findChild<QLabel*>("Bezeichnung20")->text(), "MITTWOCHSLOTTO (B)");
    // Combination mode of the old window: "-" for a Zusatzzahl of 0, filler rows.
    alt->Option2->setChecked(true);
    // Only draw 497 contains both 2 and 40; in the old window its numbers take columns 6, 8 and
    // 10, and its Zusatzzahl 0 is shown as "-".
    QTest::mouseClick(alt->Bezeichnung6[2], Qt::LeftButton);
    QTest::mouseClick(alt->Bezeichnung6[40], Qt::LeftButton);
    EXPECT_EQ(alt->findChild<QLabel*>("Label7")->text(), "Ziehungen mit der gesuchten Kombination 2 40:   1 mal");
    EXPECT_EQ(alt->ListView1->ItemCount(), 11);
    EXPECT_EQ(alt->ListView1->ItemText(0, 18), "-");
    EXPECT_EQ(alt->ListView1->ItemText(0, 8), "02 ");
    EXPECT_EQ(alt->ListView1->ItemText(0, 10), "40 ");
    EXPECT_EQ(alt->findChild<QLineEdit*>("txtZweier")->text(), "1");
}

namespace {
// The program as the user has it: the three series in the program folder, the
// Saturday series loaded by the menu.
struct MenueUmgebung : Fensterumgebung {
    MenueUmgebung()
    {
        // Writes the three series into the program folder and loads series 1 through the menu.
        DreiSerienSchreiben(*this);
        Laden(1);
    }
};
}  // namespace

// The latest draw taken as tip scores "Sechser+SZ". Unmarking one of its six numbers
// recounts nothing; unmarking a second recounts: the other counters go back to "0",
// the Sechser+SZ counter keeps its text until the next evaluation writes it. The time
// travel is the exception: its evaluation starts with every update of the tip, also of
// an incomplete one, and sets all its counters to "0" before it finds the tip incomplete.
TEST(Tippfenster, ARecountKeepsTheSechserSZCounter)
{
    // The recount counters of the new scheme windows; the old scheme's list leaves out txtZZ.
    const std::vector<const char*> elf = {"txtNull", "txtEiner", "txtZweier", "txtZZ",  "txtDreier", "txtDZ",
                                          "txtVierer", "txtVZ", "txtFünfer", "txtFZ", "txtSechser"};
    const std::vector<const char*> zehn = {"txtNull", "txtEiner", "txtZweier", "txtDreier", "txtDZ",
                                           "txtVierer", "txtVZ",  "txtFünfer", "txtFZ",     "txtSechser"};
    struct Fall {
        const char* knopf;        // in the menu
        bool zusammen;            // on the panel of "Sa + Mi zusammen"
        const char* fenster;      // opened by the button
        bool alteKlassen;         // the tip then handed to the old scheme's window
        const char* sechserSZ;    // its Sechser+SZ counter
        const char* danach;       // what that counter shows after the recount
        const std::vector<const char*>& zaehler;  // what the recount sets to "0"
    };
    // The plain window, the same window handed to the old scheme, and the time travel of the
    // combined series, whose Sechser+SZ counter drops to "0".
    const Fall faelle[] = {
        {"Befehl10", false, "frmLottoneu", false, "txtSechser_SZ", "1", elf},
        {"Befehl10", false, "frmLottoneu", true, "txtSSZ", "1", zehn},
        {"cmdZeitreiseZusammen", true, "frmZusammenLottoneu", false, "txtSechser_SZ", "0", elf},
    };
    for (const Fall& fall : faelle) {
        MenueUmgebung u;
        Form* f = AusDemMenue(fall.knopf, fall.fenster, fall.zusammen);
        ASSERT_TRUE(f) << fall.fenster;
        // Takes the latest draw as the tip, which scores Sechser+SZ.
        QTest::mouseDClick(Kind<QLabel>(f, "Bezeichnung16"), Qt::LeftButton);
        if (fall.alteKlassen) {
            Klicken(f, "Command3");
            f = Forms::Find("frmLottoneu_alt_mitZZ");
            ASSERT_TRUE(f && f->isVisible());
        }
        const std::string name = f->objectName().toStdString();
        ASSERT_EQ(Text(f, fall.sechserSZ), "1") << name;
        ASSERT_NE(Text(f, "txtNull"), "0") << name;
        // The slots hold the tip's first three numbers, which are used to pick the numbers to
        // unmark.
        const std::string erste = Text(f, "Bezeichnung10"), zweite = Text(f, "Bezeichnung11"),
                          dritte = Text(f, "Bezeichnung12");

        Anklicken(f, "Bezeichnung6", std::stoi(erste));   // one of six: nothing recounted
        EXPECT_EQ(Text(f, "Bezeichnung10"), erste) << name;
        EXPECT_NE(Text(f, "txtNull"), "0") << name;
        EXPECT_EQ(Text(f, fall.sechserSZ), "1") << name;

        Anklicken(f, "Bezeichnung6", std::stoi(zweite));  // one of five: recounted
        // After the second number is gone the slots move up, so the first slot shows the former
        // third number.
        EXPECT_EQ(Text(f, "Bezeichnung10"), dritte) << name;
        EXPECT_EQ(Text(f, "Bezeichnung16"), "") << name;
        for (const char* z : fall.zaehler) EXPECT_EQ(Text(f, z), "0") << name << " " << z;
        EXPECT_EQ(Text(f, fall.sechserSZ), fall.danach) << name;
    }
}

// The old scheme's position panel carries its caption in the frame and asks for the
// number beside the entry; both stand whole.
TEST(frmLottoneu_alt_mitZZ, PositionPanelNamesItsFrameAndItsEntry)
{
    MenueUmgebung u;
    // Opens frmLottoneu from the menu and hands it to the old scheme window, which opens its
    // position panel.
    Form* f = AusDemMenue("Befehl10", "frmLottoneu");
    ASSERT_TRUE(f);
    Klicken(f, "Command3");
    auto* alt = Forms::Find<frmLottoneu_alt_mitZZ>("frmLottoneu_alt_mitZZ");
    ASSERT_TRUE(alt);
    Klicken(alt, "Befehl3");
    auto* rahmen = Kind<QGroupBox>(alt, "Rahmen4");
    auto* bitte = Kind<QLabel>(alt, "Bezeichnung18");
    ASSERT_TRUE(rahmen && bitte);
    ASSERT_TRUE(rahmen->isVisible());
    EXPECT_EQ(rahmen->title(), "Kombination aus Positionszahl generieren (von 1 bis 13983816)");
    EXPECT_EQ(bitte->text(), "Positionszahl eingeben->");
    EXPECT_TRUE(bitte->isVisible());
    EXPECT_EQ(bitte->parentWidget(), rahmen);

    // Whole: the frame's caption within the frame, the label's text within the label,
    // the label clear of the caption and of the panel's other controls.
    QStyleOptionGroupBox opt;
    opt.initFrom(rahmen);
    opt.text = rahmen->title();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The caption rectangle comes from the style, using the frame's own title and options.
    const QRect titel = rahmen->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, rahmen);
    // The caption, starting at its left edge, has to fit within the frame's width.
    EXPECT_LE(titel.left() + rahmen->fontMetrics().horizontalAdvance(rahmen->title()), rahmen->width());
    EXPECT_LE(bitte->fontMetrics().horizontalAdvance(bitte->text()), bitte->width());
    // The prompt label has to sit below the caption.
    EXPECT_GE(bitte->y(), titel.bottom());
    // No other visible direct child of the frame may overlap the prompt label.
    for (QWidget* w : rahmen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w != bitte && w->isVisible()) {
            EXPECT_FALSE(w->geometry().intersects(bitte->geometry())) << w->objectName().toStdString();
        }
    }
    if (qEnvironmentVariableIsSet("TESSARIL_BILDER")) {
        QDir().mkpath(QStringLiteral("/tmp/shots"));
        alt->grab().save(QStringLiteral("/tmp/shots/frmLottoneu_alt_mitZZ_Positionszahl.png"));
    }
}
