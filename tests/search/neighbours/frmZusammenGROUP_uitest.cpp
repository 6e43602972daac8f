/*
 * Drives the combined neighbour search, which reads the Saturday, Wednesday A and Wednesday B
 * series together. Oeffnen writes all three draw files but loads only Saturday into LOTTO1, and
 * the form reads the other series itself. The checkboxes chkSart(1..3) choose which series take
 * part in a search. Command1, Befehl12, Befehl1, Befehl3 and Befehl4 search runs of 2–6. The
 * cmdMulti buttons search draws that hold several runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>

#include "NachbarUi.h"
#include "search/neighbours/frmZusammenGROUP.h"

namespace {
// One draw of the same game week in each series, and a second Saturday draw.
frmZusammenGROUP* Oeffnen(NachbarUmgebung& u)
{
    // Saturday 1990/3 holds the pairs 21 22 and 40 41. 1990/4 holds 5 6 and the triple 12 13 14.
    u.ziehungsdatei(Spielart::Samstag,
                    {{1990, 3, {21, 22, 30, 40, 41, 45}, 0, 0}, {1990, 4, {5, 6, 12, 13, 14, 40}, 0, 0}});
    // Wednesday A holds the triple 21 22 23 and the pair 30 31.
    u.ziehungsdatei(Spielart::MittwochA, {{1990, 3, {3, 21, 22, 23, 30, 31}, 0, 0}});
    // Wednesday B holds only the pair 21 22.
    u.ziehungsdatei(Spielart::MittwochB, {{1990, 3, {21, 22, 25, 27, 29, 31}, 0, 0}});
    u.laden(Spielart::Samstag);
    return Forms::Get<frmZusammenGROUP>("frmZusammenGROUP");
}

// Reads a column across all rows, filler rows included.
std::vector<std::string> Spalte(ListView* l, int c)
{
    std::vector<std::string> z;
    for (int r = 0; r < l->ItemCount(); ++r) z.push_back(l->ItemText(r, c));
    return z;
}
}  // namespace

TEST(frmZusammenGROUP, OeffnenMitAllenSerienUndLeererListe)
{
    NachbarUmgebung u;
    auto* f = Oeffnen(u);
    ASSERT_NE(f, nullptr);
    ListView* l = Kind<ListView>(f, "ListView1");
    ASSERT_EQ(l->ColumnCount(), 21);
    EXPECT_EQ(l->ColumnKey(2), "Jahr/SW");
    EXPECT_EQ(l->ColumnWidth(2), 60);
    EXPECT_EQ(l->ColumnKey(4), "SArt");
    EXPECT_EQ(l->ColumnWidth(10), 36);
    EXPECT_EQ(l->ColumnWidth(19), 1);
    // Thirteen empty rows before any search.
    EXPECT_EQ(l->ItemCount(), 13);
    // All three series are chosen when the window opens.
    for (const char* c : {"chkSart(1)", "chkSart(2)", "chkSart(3)"}) EXPECT_TRUE(Kind<QCheckBox>(f, c)->isChecked());
    EXPECT_EQ(Kind<QCheckBox>(f, "chkSart(3)")->text(), "Mittwoch (B)");
    EXPECT_FALSE(Kind<QPushButton>(f, "Command2")->isEnabled());
    EXPECT_EQ(Text(f, "txtFünfer"), "0");
    EXPECT_EQ(Text(f, "lblMulti(4)"), "0");
    EXPECT_EQ(Text(f, "Bezeichnung2"), "");
}

TEST(frmZusammenGROUP, LaeufeDerSerienGemischt)
{
    NachbarUmgebung u;
    auto* f = Oeffnen(u);
    ListView* l = Kind<ListView>(f, "ListView1");
    Klick(f, "Command1");
    // The nine pairs come from four draws, sorted by group. The three 21 22 rows appear as Mi,
    // MiB, Sa, and two filler rows follow.
    EXPECT_EQ(Spalte(l, 0), (std::vector<std::string>{"05 06", "12 13", "13 14", "21 22", "21 22", "21 22", "22 23",
                                                      "30 31", "40 41", "", ""}));
    EXPECT_EQ(Spalte(l, 4), (std::vector<std::string>{"Sa", "Sa", "Sa", "Mi", "MiB", "Sa", "Mi", "Mi", "Sa", "", ""}));
    EXPECT_EQ(l->ItemText(4, 2), "1990/03");
    // The MiB row pads its group numbers (" 21 "), shows 25 bare, and shows "-" for the missing
    // bonus number.
    EXPECT_EQ(l->ItemText(4, 8), " 21 ");
    EXPECT_EQ(l->ItemText(4, 12), "25");
    EXPECT_EQ(l->ItemText(4, 20), "-");
    DrawHistory mib;
    // The Wednesday B file is read separately only to obtain its first draw's date text for the
    // Liste3 line.
    ASSERT_TRUE(ZiehungenLesen(ProgrammOrdner(), Spielart::MittwochB, mib));
    EXPECT_EQ(Kind<ListBox>(f, "Liste3")->ListS(4), "21 22|1990/03|MiB|" + mib.DatumVon(1) + "|21|22|25|27|29|31|-");
    EXPECT_EQ(Text(f, "txtZweier"), "9");
    // 192 is 4 draws × 48, and Bezeichnung8 shows that 48 (50 − 2).
    EXPECT_EQ(Text(f, "Text7"), "192");
    EXPECT_EQ(Text(f, "Bezeichnung2"), "Anzahl der ausgewerteten Ziehungen: 4");
    EXPECT_EQ(Text(f, "Bezeichnung8"), "48");
    // The series were read beside the menu's, which stays loaded.
    EXPECT_EQ(LOTTO1.Spielart, Spielart::Samstag);
    // Two is Saturday's own draw count, so the other series were not merged into LOTTO1.
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 2);

    Klick(f, "Command2");
    const QByteArray s = u.seite("nachbarn-2er.htm");
    // The page header names each chosen series, then the hit count.
    EXPECT_TRUE(s.contains("<div class=text1 align=\"center\"> - Samstagslotto - Mittwochslotto - Mittwoch (B) - 9 "
                           "2-er Zahlennachbarn  <br></div>\r\n"));
    EXPECT_TRUE(s.contains("<br><center>Anzahl der ausgewerteten Ziehungen: 4\r\n"));
    // Exactly two rows carry "-" as their group.
    EXPECT_EQ(s.count("<tr><td class=gruppe>-</td>"), 2);
    EXPECT_EQ(u.platt.geoeffnet, QStringList{QDir(u.platt.Desktop()).filePath("nachbarn-2er.htm")});

    // Nothing of four: the text of no hits, and the export writes nothing.
    Klick(f, "Befehl1");
    EXPECT_EQ(Text(f, "Label2"), "*** Es sind noch keine Vier-Zahlennachbarn aufgetreten ***");
    // No four-run: 11 filler rows.
    EXPECT_EQ(l->ItemCount(), 11);
    Klick(f, "Command2");
    // The export added no page.
    EXPECT_EQ(u.platt.geoeffnet.size(), 1);
}

TEST(frmZusammenGROUP, SerienwahlLeertListeUndZahlen)
{
    NachbarUmgebung u;
    auto* f = Oeffnen(u);
    ListView* l = Kind<ListView>(f, "ListView1");
    Klick(f, "Befehl12");
    Klick(f, "cmdMulti(0)");
    // The triples are Sa 12 13 14 and Mi 21 22 23.
    ASSERT_EQ(Text(f, "txtDreier"), "2");
    // The two-pair kind matches only Saturday 1990/3 (21 22 and 40 41).
    ASSERT_EQ(Text(f, "lblMulti(0)"), "1");
    const std::string text7 = Text(f, "Text7");

    // Changing the series choice discards the previous results: 13 empty rows and zeroed counts.
    // The comparison total and Label2 keep their last values.
    Klick(f, "chkSart(3)");
    EXPECT_EQ(l->ItemCount(), 13);
    EXPECT_EQ(l->ItemText(0, 0), "");
    EXPECT_EQ(Text(f, "txtDreier"), "0");
    EXPECT_EQ(Text(f, "lblMulti(0)"), "0");
    EXPECT_EQ(Text(f, "Bezeichnung2"), "");
    EXPECT_EQ(Text(f, "Text7"), text7);
    EXPECT_EQ(Text(f, "Label2"), "2 Zwillinge in den Ziehungen");

    // Saturday and Wednesday A only.
    Klick(f, "Command1");
    // Without Wednesday B's 21 22, nine pairs drop to eight.
    EXPECT_EQ(Text(f, "txtZweier"), "8");

    // No series: the search does nothing at all.
    Klick(f, "chkSart(1)");
    Klick(f, "chkSart(2)");
    const QString titel = f->windowTitle();
    const std::string zeit = Text(f, "Bezeichnung11"), vergleiche = Text(f, "Text7");
    // With no series chosen the search returns before touching anything, so title, time, total and
    // list all stay as they were.
    Klick(f, "Befehl1");
    EXPECT_EQ(l->ItemCount(), 13);
    EXPECT_EQ(Text(f, "Bezeichnung11"), zeit);
    EXPECT_EQ(Text(f, "Text7"), vergleiche);
    EXPECT_EQ(Text(f, "txtVierer"), "0");
    EXPECT_EQ(f->windowTitle(), titel);
}

TEST(frmZusammenGROUP, MehrereLaeufeInEinerZiehung)
{
    NachbarUmgebung u;
    auto* f = Oeffnen(u);
    ListView* l = Kind<ListView>(f, "ListView1");
    Klick(f, "cmdMulti(2)");
    // One pair plus one triple: Sa 1990/4 (5 6 and 12 13 14) and Mi 1990/3 (21 22 23 and 30 31).
    EXPECT_EQ(Spalte(l, 0), (std::vector<std::string>{"1 Zwill. + 1 Drill.", "1 Zwill. + 1 Drill.", "", "", "", "", "",
                                                      "", "", "", ""}));
    EXPECT_EQ(l->ItemText(0, 2), "1990/04");
    EXPECT_EQ(l->ItemText(0, 4), "Sa");
    // Column 14 is Z4, which holds 13 here, padded as "13  ".
    EXPECT_EQ(l->ItemText(0, 14), "13  ");
    EXPECT_EQ(l->ItemText(1, 4), "Mi");
    EXPECT_EQ(l->ItemText(1, 8), "03");
    EXPECT_EQ(Text(f, "Label2"), "1 Zwill. + 1 Drill. in den Ziehungen");
    EXPECT_EQ(Text(f, "lblMulti(2)"), "2");
    EXPECT_EQ(Text(f, "Text7"), "120");
    EXPECT_EQ(Text(f, "Bezeichnung6"), "43");
    EXPECT_EQ(Text(f, "Bezeichnung8"), "43");
    ASSERT_TRUE(Kind<QPushButton>(f, "Command2")->isEnabled());
    Klick(f, "Command2");
    // The page name is built from the run kind, not from a size.
    const QByteArray s = u.seite("1-Zwilling1-Drilling.htm");
    EXPECT_TRUE(s.contains(" - Mittwoch (B) - 2 mal 1 Zwill.+1 Drill.<br></div>\r\n"));
    EXPECT_TRUE(s.contains("<td class=zahl_g>13</td>"));

    Klick(f, "cmdMulti(3)");
    // No draw has two triples. This count stays 0 and the earlier kind's count survives.
    EXPECT_EQ(Text(f, "Label2"), "*** 2 Drillinge sind noch nicht aufgetreten ***");
    EXPECT_EQ(Text(f, "lblMulti(3)"), "0");
    EXPECT_EQ(Text(f, "lblMulti(2)"), "2");
    EXPECT_EQ(l->ItemCount(), 11);
    Klick(f, "Command2");
    EXPECT_EQ(u.platt.geoeffnet.size(), 1);
}

TEST(frmZusammenGROUP, FehlendeDateiUndSchliessenWaehrendDerSuche)
{
    NachbarUmgebung u;
    auto* f = Oeffnen(u);
    // One of the three series files is removed, so the run must report the failure through the
    // environment's messages.
    QFile::remove(QString::fromStdString(u.datei("MBLOTTO.DAT")));
    f->Show();
    // While the search runs, nothing that would start another run or change its
    // series can be pressed; closing cancels it and waits for it.
    bool gesperrt = false;
    QTimer::singleShot(0, f, [&] {
        gesperrt = !Kind<QCheckBox>(f, "chkSart(1)")->isEnabled() && !Kind<QPushButton>(f, "cmdMulti(0)")->isEnabled() &&
                   !Kind<QPushButton>(f, "Befehl1")->isEnabled() && !Kind<QPushButton>(f, "Command2")->isEnabled();
        f->close();
    });
    Klick(f, "Command1");
    EXPECT_TRUE(gesperrt);
    // The failure is reported once, with an ERROR 53 prefix.
    ASSERT_EQ(u.meldungen.size(), 1u);
    EXPECT_EQ(u.meldungen[0].rfind("ERROR 53: ", 0), 0u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Forms::Find("frmZusammenGROUP"), nullptr);
    EXPECT_TRUE(u.menueSichtbar());
}

TEST(frmZusammenGROUP, JederKnopfStartetSeineSuche)
{
    NachbarUmgebung u;
    auto* f = Oeffnen(u);
    // Runs of k: the kind of list, the passes of one series and the count box of k.
    struct Lauf {
        const char* knopf;
        int k;
        const char* zaehler;
        const char* anzahl;
    } laeufe[] = {{"Command1", 2, "txtZweier", "9"},
                  {"Befehl12", 3, "txtDreier", "2"},
                  {"Befehl1", 4, "txtVierer", "0"},
                  {"Befehl3", 5, "txtFünfer", "0"},
                  {"Befehl4", 6, "txtSechser", "0"}};
    for (const Lauf& l : laeufe) {
        Klick(f, l.knopf);
        // The run size becomes Listenart, and Bezeichnung6 shows 50 − k: 48 for pairs and 44 for
        // sixes.
        EXPECT_EQ(f->Listenart, l.k) << l.knopf;
        EXPECT_EQ(Text(f, "Bezeichnung6"), std::to_string(50 - l.k)) << l.knopf;
        EXPECT_EQ(Text(f, l.zaehler), l.anzahl) << l.knopf;
    }
    // The types of several runs: one draw of 2 Zwillinge (Sa 21 22 .. 40 41), one
    // of 1 Zwilling + 1 Drilling in Saturday and Wednesday A each.
    const char* treffer[5] = {"1", "0", "2", "0", "0"};
    for (int i = 0; i < 5; ++i) {
        const std::string knopf = "cmdMulti(" + std::to_string(i) + ")";
        Klick(f, knopf.c_str());
        // The multi-run kinds take Listenart 7 to 11 in button order.
        EXPECT_EQ(f->Listenart, 7 + i) << knopf;
        EXPECT_EQ(Text(f, ("lblMulti(" + std::to_string(i) + ")").c_str()), treffer[i]) << knopf;
    }
}
