#include <gtest/gtest.h>

#include <QImage>

#include "StatistikUi.h"
#include "stats/frequency/frmGraph.h"
#include "stats/frequency/frmSTAT1.h"

// Drives the frequency window (frmSTAT1) and the chart window (frmGraph) it feeds, over the four
// Saturday draws and, in one test, the two Wednesday series. A count button tallies every number
// over a year range or a draw-number range, in one of three Zusatzzahl modes. It colours the top
// and bottom labels and hands the counts to the chart, which stays loaded unseen until its button
// shows it. Further tests cover input checks, printing, unloading with and without the tip
// generator, and the combined Wednesday A+B count. They also cover the chart's scaling, hover
// hints, source interface, counts past 16 bits and bar colours.
TEST(frmSTAT1, LoadShowsRangeAndCountFillsLabelsMarksAndChart)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* f = Forms::Get<frmSTAT1>("frmSTAT1");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Bezeichnung6->text(),
              "Gespeicherte Ziehungen: 1955/41 bis: 1956/02    Anzahl der Ziehungen: 4");
    EXPECT_EQ(f->Bezeichnung6->text().mid(22, 1), ":");
    EXPECT_EQ(f->Bezeichnung7->text(), "SAMSTAGSLOTTO");
    EXPECT_EQ(f->Text1->text(), "1955");
    EXPECT_EQ(f->Text2->text(), "1956");
    EXPECT_EQ(f->Text3->text(), "4");
    // Two years to choose from; the draw-number combo starts on its fourth and last entry,
    // matching Text3.
    EXPECT_EQ(f->cmbVon->count(), 2);
    EXPECT_EQ(f->cmbT3->itemText(0), "   1");
    EXPECT_EQ(f->cmbT3->currentIndex(), 3);
    EXPECT_TRUE(f->Befehl5->isHidden());
    EXPECT_FALSE(f->Befehl6->isEnabled());
    EXPECT_EQ(f->bezeichnung114[0]->text(), "0");
    EXPECT_FALSE(Forms::Loaded("frmGraph"));

    // Befehl2 counts without the Zusatzzahl: 1 is in all four draws, 2 in three, 49 in none. The
    // top count gets 255, and each zero count, numbers 17 to 49, gets 0xFFFF00.
    Klicken(f, "Befehl2");
    EXPECT_EQ(LOTTO1.ZZModus, 1);
    EXPECT_EQ(f->bezeichnung114[0]->text(), "4");
    EXPECT_EQ(f->bezeichnung114[1]->text(), "3");
    EXPECT_EQ(f->bezeichnung114[48]->text(), "0");
    EXPECT_EQ(Hintergrund(f->bezeichnung114[0]), 255u);
    EXPECT_EQ(Hintergrund(f->bezeichnung114[1]), 0x80000005u);
    for (int i = 16; i < 49; ++i) EXPECT_EQ(Hintergrund(f->bezeichnung114[static_cast<size_t>(i)]), 0xFFFF00u) << i;
    EXPECT_EQ(f->Bezeichnung58->text(), "4");
    EXPECT_FALSE(f->Befehl5->isHidden());
    EXPECT_TRUE(f->Befehl6->isEnabled());
    EXPECT_EQ(f->windowTitle(), T("Häufigkeitsverteilung der einzelnen Zahlen"));

    // The chart was loaded unseen and filled.
    auto* g = Forms::Find<frmGraph>("frmGraph");
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    // The chart gets the maximum 4 at number 1 and the minimum 0 at 49. Bar tops step down 865 per
    // quarter of the maximum from 430, so count 3 lands at 1295, while a zero count sits at 3860.
    EXPECT_EQ(g->Bezeichnung2->text(), "4");
    EXPECT_EQ(g->Bezeichnung12->text(), "1");
    EXPECT_EQ(g->Bezeichnung4->text(), "0");
    EXPECT_EQ(g->Bezeichnung13->text(), "49");
    EXPECT_EQ(g->BalkenOben(0), 430);
    EXPECT_EQ(g->BalkenOben(1), 1295);
    EXPECT_EQ(g->BalkenOben(48), 3860);
    EXPECT_EQ(g->Bezeichnung14->text(), "Samstagslotto: Auswertung von 1955 bis 1956 ; 4 Ziehungen; ohne Zusatzzahl");
    EXPECT_FALSE(g->Befehl7->isHidden());

    // Befehl3 adds the Zusatzzahl, giving 7 its 1955/41 one and 49 its 1956/01 one. Befehl4 then
    // counts the Zusatzzahl alone, so 1, never a Zusatzzahl, falls to 0, and the chart heading
    // follows.
    Klicken(f, "Befehl3");
    EXPECT_EQ(f->bezeichnung114[6]->text(), "2");
    EXPECT_EQ(f->bezeichnung114[48]->text(), "1");
    Klicken(f, "Befehl4");
    EXPECT_EQ(f->bezeichnung114[6]->text(), "1");
    EXPECT_EQ(f->bezeichnung114[0]->text(), "0");
    EXPECT_EQ(f->Bezeichnung58->text(), "4");  // draws with Zusatzzahl 0 still count as evaluated
    EXPECT_EQ(g->Bezeichnung14->text(), "Samstagslotto: Auswertung von 1955 bis 1956 ; 4 Ziehungen; nur Zusatzzahl");

    Klicken(f, "Befehl5");
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(f->Befehl5->isHidden());
}

TEST(frmSTAT1, RangesAndInputMessages)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* f = Forms::Get<frmSTAT1>("frmSTAT1");
    // Starting at 1956 counts only 1956/01 and 1956/02, and 3 is in neither.
    f->cmbVon->setCurrentIndex(1);
    EXPECT_EQ(f->Text1->text(), "1956");
    Klicken(f, "Befehl2");
    EXPECT_EQ(f->Bezeichnung58->text(), "2");
    EXPECT_EQ(f->bezeichnung114[2]->text(), "0");

    // "Z" resets the years to the whole history; the draw-number range stops at E.
    Klicken(f, "Befehl9");
    // Befehl9 switches to draw numbers and hides the year frame. The second cmbT3 entry ends the
    // range at draw 2, where 7 counts once as a main number, and the chart heading names draws
    // instead of years.
    EXPECT_TRUE(f->ZahlenbereichAktiv());
    EXPECT_TRUE(f->Rahmen1->isHidden());
    EXPECT_EQ(f->Text1->text(), "1955");
    f->cmbT3->setCurrentIndex(1);
    EXPECT_EQ(f->Text3->text(), "2");
    Klicken(f, "Befehl2");
    EXPECT_EQ(f->Bezeichnung58->text(), "2");
    EXPECT_EQ(f->bezeichnung114[6]->text(), "1");
    EXPECT_EQ(Forms::Find<frmGraph>("frmGraph")->Bezeichnung14->text(),
              "Samstagslotto: Auswertung von Ziehung 1 bis Ziehung 2 , ohne Zusatzzahl");
    // A draw number past the end is cut back to the last draw, 4.
    f->Text3->setText("99");
    Klicken(f, "Befehl2");
    EXPECT_EQ(f->Text3->text(), "4");
    EXPECT_EQ(f->Bezeichnung58->text(), "4");

    // "J" keeps the whole history although the combo boxes show other years.
    Klicken(f, "Befehl10");
    EXPECT_FALSE(f->ZahlenbereichAktiv());
    EXPECT_EQ(f->cmbVon->currentText(), "1956");
    Klicken(f, "Befehl2");
    EXPECT_EQ(f->Bezeichnung58->text(), "4");

    // A year of fewer than four digits stops before counting and leaves the labels alone. A Von
    // after Bis also stops, but resets the labels to 0 on the system colour.
    f->Text1->setText("195");
    Klicken(f, "Befehl2");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text, "Jahreszahlen 4-stellig eingeben !");
    EXPECT_EQ(u.msgBoxen[0].titel, "Lotto-Nachricht");
    EXPECT_EQ(u.msgBoxen[0].flags, vbInformation);
    EXPECT_EQ(f->bezeichnung114[0]->text(), "4");  // the previous result stays

    f->Text1->setText("1956");
    f->Text2->setText("1955");
    Klicken(f, "Befehl2");
    ASSERT_EQ(u.msgBoxen.size(), 2u);
    EXPECT_EQ(u.msgBoxen[1].text, T("\"Bis\" muss grösser \"Von\" sein!"));
    EXPECT_EQ(f->bezeichnung114[0]->text(), "0");
    EXPECT_EQ(Hintergrund(f->bezeichnung114[0]), 0x80000005u);
}

TEST(frmSTAT1, PrintoutAndUnload)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* f = Forms::Get<frmSTAT1>("frmSTAT1");
    // With the Zusatzzahl, 7 counts twice in the 53-line printout; the heading writes the last
    // week without a leading zero.
    Klicken(f, "Befehl3");
    Klicken(f, "Befehl6");
    auto z = u.Druckzeilen();
    ASSERT_EQ(z.size(), 53);
    EXPECT_EQ(z[1], "*** Samstagslotto ***");
    EXPECT_EQ(z[2], T("  -- Häufigkeit (mit ZZ) 1955/41 - 1956/2, 4 Ziehungen --"));
    EXPECT_EQ(z[4], "   Zahl 01 wurde     4 mal gezogen");
    EXPECT_EQ(z[10], "   Zahl 07 wurde     2 mal gezogen");
    bool ende = false;
    // The printed stream has to carry an end element, so the job is closed.
    for (const auto& e : u.druck) ende = ende || e.art == DruckElement::Art::Ende;
    EXPECT_TRUE(ende);

    u.druck.clear();
    Klicken(f, "Befehl9");
    Klicken(f, "Befehl2");
    Klicken(f, "Befehl6");
    EXPECT_EQ(u.Druckzeilen()[2], T("  -- Häufigkeit (ohne ZZ), nach 4 Ziehungen --"));

    // Closing unloads the chart and shows the menu, unless the tip generator drives the window.
    LOTTO1.VorschlagAktiv = 1;
    Klicken(f, "Befehl1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Loaded("frmSTAT1"));
    EXPECT_FALSE(Forms::Loaded("frmGraph"));
    EXPECT_FALSE(u.MenueSichtbar());
    LOTTO1.VorschlagAktiv = 0;
    Klicken(Forms::Get<frmSTAT1>("frmSTAT1"), "Befehl1");
    EXPECT_TRUE(u.MenueSichtbar());
}

TEST(frmSTAT1, WednesdayAPlusB)
{
    Statistikumgebung u;
    // Series B holds 1986/23 and 2000/48; series A holds 1986/23, 2026/5 and 2026/6, its first
    // draw with Zusatzzahl 9. The pass with start 3 makes B the loaded series before the window
    // opens.
    u.Ziehungsdatei(Spielart::MittwochB, {{1986, 23, {1, 2, 3, 4, 5, 8}, 0, 0}, {2000, 48, {1, 2, 3, 4, 5, 6}, 0, 0}});
    const std::vector<TestZiehung> a = {{1986, 23, {1, 2, 3, 4, 5, 6}, 9, 0}, {2026, 5, {1, 2, 3, 4, 5, 7}, 0, 0},
                                        {2026, 6, {1, 2, 3, 4, 5, 7}, 0, 0}};
    for (int start : {2, 3}) {
        SCOPED_TRACE(start);
        u.druck.clear();
        u.Serie(a, Spielart::MittwochA);
        if (start == 3) {
            LOTTO1.Spielart = Spielart::MittwochB;
            ZiehungenLaden();
        }
        auto* f = Forms::Get<frmSTAT1>("frmSTAT1");
        Klicken(f, "Befehl3");
        EXPECT_FALSE(f->Befehl8->isHidden());
        // Befehl8 counts both series without the Zusatzzahl, though Befehl3 had chosen it, and
        // leaves A loaded with its three draws. Over the whole range, 1 is in all five draws and 6
        // is in A's 1986 and B's 2000 draw.
        Klicken(f, "Befehl8");
        EXPECT_EQ(LOTTO1.Spielart, Spielart::MittwochA);
        EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
        EXPECT_EQ(LOTTO1.ZZModus, 1);
        // Started from B the range is B's years, so A counts only its 1986 draw.
        const QString gezaehlt = start == 2 ? "5" : "3";
        EXPECT_EQ(f->Bezeichnung58->text(), gezaehlt);
        EXPECT_EQ(f->bezeichnung114[0]->text(), gezaehlt);
        EXPECT_EQ(f->bezeichnung114[5]->text(), "2");
        EXPECT_EQ(f->bezeichnung114[8]->text(), "0");  // the Zusatzzahl is never counted
        EXPECT_EQ(f->Bezeichnung7->text(), "MITTWOCHSLOTTO (A+B)");
        EXPECT_EQ(f->mittwochAB, 1);
        auto* g = Forms::Find<frmGraph>("frmGraph");
        EXPECT_TRUE(g->Befehl7->isHidden());
        EXPECT_EQ(g->BalkenOben(0), 390);  // scale 3500
        EXPECT_EQ(g->Bezeichnung14->text(),
                  start == 2 ? QString("Mittwochslotto (A+B): Auswertung von 1986 bis 2026 ; 5 Ziehungen ohne Zusatzzahl")
                             : QString("Mittwochslotto (A+B): Auswertung von 1986 bis 2000 ; 3 Ziehungen ohne Zusatzzahl"));
        Klicken(f, "Befehl6");
        const auto z = u.Druckzeilen();
        ASSERT_GE(z.size(), 3);
        EXPECT_EQ(z[1], "*** Mittwochslotto (A+B) ***");
        // The heading names the latest draw counted, whichever series was counted last.
        EXPECT_EQ(z[2], start == 2 ? T("  -- Häufigkeit (ohne ZZ) 1986/23 - 2026/6, 5 Ziehungen --")
                                   : T("  -- Häufigkeit (ohne ZZ) 1986/23 - 2000/48, 3 Ziehungen --"));
        f->Form_Activate();
        EXPECT_EQ(f->Bezeichnung7->text(), "MITTWOCHSLOTTO ");
        // Each pass unloads the window and flushes its deletion, so the next pass gets a new one
        // from Forms::Get.
        MenueZeigenAussetzen(true);
        f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MenueZeigenAussetzen(false);
    }
}

TEST(frmGraph, ViewsHintsAndZusatzzahlButtons)
{
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* f = Forms::Get<frmSTAT1>("frmSTAT1");
    Klicken(f, "Befehl2");
    auto* g = Forms::Get<frmGraph>("frmGraph");
    // After a count without the Zusatzzahl, redrawing labels the axis in quarters of the maximum
    // 4.
    g->zeichne_neu();
    EXPECT_EQ(g->Bezeichnung8->text(), "4,00");
    EXPECT_EQ(g->Bezeichnung9->text(), "3,00");
    EXPECT_EQ(g->Bezeichnung10->text(), "2,00");
    EXPECT_EQ(g->Bezeichnung11->text(), "1,00");
    EXPECT_EQ(g->Bezeichnung17->text(), "0.00");

    // Zoom with smallest 0 and largest 4; then back.
    g->Bezeichnung4->setText("1");
    // Zooming spans the chart from the minimum 1 to the maximum 4, so the middle line reads 2,50.
    // Befehl3 returns to the full view, where count 1 sits three steps of 865 below 430, at 3025.
    Klicken(g, "Befehl2");
    EXPECT_TRUE(g->Befehl2->isHidden());
    EXPECT_FALSE(g->Befehl3->isHidden());
    EXPECT_EQ(g->BalkenOben(0), 430);
    EXPECT_EQ(g->BalkenOben(5), 3860);  // number 6, count 1 = smallest
    EXPECT_EQ(g->Bezeichnung17->text(), "1,00");
    EXPECT_EQ(g->Bezeichnung10->text(), "2,50");
    Klicken(g, "Befehl3");
    EXPECT_EQ(g->BalkenOben(5), 3025);
    EXPECT_FALSE(g->Befehl2->isHidden());

    // Weeks counted from the first draw on: number 7 was last drawn in draw 2 of 4.
    g->BalkenHinweis(6);
    EXPECT_EQ(g->Bezeichnung19->text(), "Zahl 7 -> 1 mal gezogen, zuletzt gezogen vor: 2 Wochen (ohne ZZ)");
    // Number 1 is in the last draw, so 0 weeks; 49, never drawn, counts all 4.
    g->BalkenHinweis(0);
    EXPECT_EQ(g->Bezeichnung19->text(), "Zahl 1 -> 4 mal gezogen, zuletzt gezogen vor: 0 Wochen (ohne ZZ)");
    g->BalkenHinweis(48);
    EXPECT_EQ(g->Bezeichnung19->text(), "Zahl 49 -> 0 mal gezogen, zuletzt gezogen vor: 4 Wochen (ohne ZZ)");

    // The window's own Zusatzzahl buttons count in the frequency window.
    Klicken(g, "Befehl5");
    // The chart's Befehl5 recounts with the Zusatzzahl in the frequency window, hides that
    // window's chart button and clears the hint. 49, the Zusatzzahl of draw 3, was last seen 1
    // week back.
    EXPECT_EQ(LOTTO1.ZZModus, 2);
    EXPECT_EQ(f->bezeichnung114[48]->text(), "1");
    EXPECT_TRUE(f->Befehl5->isHidden());
    EXPECT_EQ(g->Bezeichnung19->text(), "");
    g->BalkenHinweis(48);
    EXPECT_EQ(g->Bezeichnung19->text(), "Zahl 49 -> 1 mal gezogen, zuletzt gezogen vor: 1 Wochen (mit ZZ)");
    // A count in another mode from the frequency window itself updates the weeks.
    Klicken(f, "Befehl4");
    // Counting the Zusatzzahl alone, 7 was last a Zusatzzahl in draw 1 of 4, so 3 weeks.
    g->BalkenHinweis(6);
    EXPECT_EQ(g->Bezeichnung19->text(), "Zahl 7 -> 1 mal gezogen, zuletzt gezogen vor: 3 Wochen (nur ZZ)");

    // A range that ends before the latest draw gives no weeks.
    f->cmbBis->setCurrentIndex(0);
    // With Bis at 1955 the range ends before 1956/02, so hints give counts only. The chart's
    // Befehl6 recounts without the Zusatzzahl in that range, where 1 appears twice.
    Klicken(f, "Befehl2");
    g->BalkenHinweis(6);
    EXPECT_EQ(g->Bezeichnung19->text(), "Zahl 7 -> 1 mal gezogen, (ohne ZZ)");
    Klicken(g, "Befehl6");
    g->BalkenHinweis(0);
    EXPECT_EQ(g->Bezeichnung19->text(), "Zahl 1 -> 2 mal gezogen, (ohne ZZ)");

    Klicken(g, "Befehl4");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].titel, "Dezaz-Izer");
    Klicken(g, "Befehl1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Loaded("frmGraph"));
    EXPECT_TRUE(Forms::Loaded("frmSTAT1"));
}

TEST(frmGraph, DrawsWhatItsSourceHandsOver)
{
    // Any window that counts can be the chart's source; the chart reads neither its
    // name nor its labels, and forgets it when it is gone.
    struct Quelle : QObject, Haeufigkeitsquelle {
        int modus = -1;
        bool verborgen = false;
        // Refusing every draw means the hint never shows weeks.
        bool ZaehltBis(int32_t) const override { return false; }
        void ModusZaehlen(ZusatzzahlModus m) override { modus = m; }
        void GraphikknopfVerbergen() override { verborgen = true; }
    };
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* g = Forms::Get<frmGraph>("frmGraph");
    auto* q = new Quelle;
    g->QuelleSetzen(q);
    std::array<int32_t, 49> anzahl{};
    anzahl[6] = 5;
    anzahl[10] = 2;
    g->AnzahlenSetzen(anzahl);
    g->Bezeichnung2->setText("5");
    // With 5 as maximum, count 5 tops out at 430 and a zero count lies at 3860.
    Klicken(g, "Befehl3");
    EXPECT_EQ(g->BalkenOben(6), 430);
    EXPECT_EQ(g->BalkenOben(0), 3860);
    g->BalkenHinweis(6);
    EXPECT_EQ(g->Bezeichnung19->text(), "Zahl 7 -> 5 mal gezogen, (ohne ZZ)");
    // The chart's Zusatzzahl button only forwards to its source: mode MitZZ, then the request to
    // hide the source's chart button.
    Klicken(g, "Befehl5");
    EXPECT_EQ(q->modus, MitZZ);
    EXPECT_TRUE(q->verborgen);

    // Once the source is destroyed the chart stops calling it, so hints go blank and Befehl7
    // counts nothing.
    delete q;
    g->BalkenHinweis(10);
    EXPECT_EQ(g->Bezeichnung19->text(), "");
    Klicken(g, "Befehl7");  // no source: nothing is counted
}

TEST(frmGraph, CountsBeyondSixteenBitsKeepTheirBars)
{
    // The chart reads its largest and smallest count back from its labels. A long
    // history counts beyond 32767: those bars and axes are drawn from the whole
    // counts, as the frequency window drew them first, not from counts cut to 16 bits.
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* g = Forms::Get<frmGraph>("frmGraph");
    std::array<int32_t, 49> anzahl{};
    anzahl.fill(20000);
    anzahl[6] = 40000;
    anzahl[10] = 30000;
    g->AnzahlenSetzen(anzahl);
    g->Bezeichnung2->setText("40000");
    g->Bezeichnung4->setText("20000");

    // In full view each 10000 is a quarter of the 40000 maximum, one step of 865 from 430.
    Klicken(g, "Befehl3");
    EXPECT_EQ(g->BalkenOben(6), 430);
    EXPECT_EQ(g->BalkenOben(10), 1295);
    EXPECT_EQ(g->BalkenOben(0), 2160);
    EXPECT_EQ(g->Bezeichnung8->text(), "40000,00");
    EXPECT_EQ(g->Bezeichnung10->text(), "20000,00");

    // Zoomed to 20000..40000, a step is 5000, so 30000 lies two steps down at 2160 and the minimum
    // at 3860.
    Klicken(g, "Befehl2");
    EXPECT_EQ(g->BalkenOben(6), 430);
    EXPECT_EQ(g->BalkenOben(10), 2160);
    EXPECT_EQ(g->BalkenOben(0), 3860);
    EXPECT_EQ(g->Bezeichnung8->text(), "40000,00");
    EXPECT_EQ(g->Bezeichnung10->text(), "30000,00");
    EXPECT_EQ(g->Bezeichnung17->text(), "20000,00");
}

TEST(frmGraph, BarsShowTheirNumbersColours)
{
    // Every bar's colour as drawn, in the chart's long-standing #RRGGBB: one colour
    // whose bytes were turned round between the table and its painting (red for blue,
    // pink for light blue) shows here.
    Statistikumgebung u;
    u.Serie(Samstag);
    auto* g = Forms::Get<frmGraph>("frmGraph");
    std::array<int32_t, 49> anzahl{};
    anzahl.fill(5);
    g->AnzahlenSetzen(anzahl);
    g->Bezeichnung2->setText("5");
    Klicken(g, "Befehl3");
    const char* const farben[49] = {
        "#ff0000", "#00ff00", "#ffff00", "#0000ff", "#00ffff", "#ff00ff", "#ff0000",
        "#00c0c0", "#00c000", "#c000c0", "#c0c000", "#ff0000", "#ffff00", "#80ffff",
        "#0000c0", "#ff00ff", "#80ff80", "#ffc0c0", "#c00000", "#00c0c0", "#00ff00",
        "#c0c0c0", "#ff80ff", "#ff0000", "#ffe0c0", "#800080", "#ffff00", "#00ff00",
        "#ff0000", "#c0c000", "#00c000", "#0000c0", "#80ffff", "#ff0000", "#00ff00",
        "#0000ff", "#c0c000", "#ffff00", "#ffc0ff", "#00c0c0", "#ff0000", "#ffe0c0",
        "#c0ffc0", "#c0ffff", "#c0c0ff", "#ffc0ff", "#ffff00", "#00ff00", "#ff0000",
    };
    // Each bar is grabbed as an image, and its centre pixel is compared with the expected colour
    // name.
    for (int zahl = 1; zahl <= 49; ++zahl) {
        const QImage bild = g->Bild2[size_t(zahl - 1)]->grab().toImage();
        ASSERT_FALSE(bild.isNull()) << zahl;
        EXPECT_EQ(bild.pixelColor(bild.width() / 2, bild.height() / 2).name(), farben[zahl - 1]) << "Zahl " << zahl;
    }
}
