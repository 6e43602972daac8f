/*
 * Drives the neighbour-group search window over a fixed five-draw Saturday series. Each test
 * builds a fresh NachbarUmgebung and gets the form through Oeffnen. It then presses buttons with
 * Klick and reads back labels, list rows, custom-draw colours and exported pages. Runs of two to
 * six adjacent numbers each have their own button and count box, and each search refills ListView1
 * and Liste3. Cancel, close and export are checked both during and after a search.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDevice>
#include <QTimer>

#include "NachbarUi.h"
#include "search/neighbours/frmGROUP.h"

namespace {
// Week 41 holds the run 11–14, which gives three four-groups (one 11–14 row and the two from week
// 43). Week 43 holds 19–23, which gives the two overlapping four-groups 19–22 and 20–23 and the
// only five-group. Week 44 holds no neighbours at all.
const std::vector<TestZiehung> Samstag = {
    {1955, 41, {5, 11, 12, 13, 14, 40}, 0, 0},
    {1955, 42, {1, 2, 17, 30, 48, 49}, 0, 0},
    {1955, 43, {19, 20, 21, 22, 23, 30}, 0, 0},
    {1955, 44, {3, 9, 15, 27, 33, 45}, 0, 0},
    {1955, 45, {11, 12, 25, 30, 38, 44}, 0, 0},
};

// The draws file must be written before laden reads it. The same Samstag draws are written under
// whatever spielart is passed, so only the series title differs between kinds.
frmGROUP* Oeffnen(NachbarUmgebung& u, Spielart spielart = Spielart::Samstag)
{
    u.ziehungsdatei(spielart, Samstag);
    u.laden(spielart);
    return Forms::Get<frmGROUP>("frmGROUP");
}

// Takes the eleven data columns, which sit at the even indices 0..20, and skips the one-pixel
// separators between them.
std::vector<std::string> Zeile(ListView* l, int r)
{
    std::vector<std::string> z;
    for (int c = 0; c <= 20; c += 2) z.push_back(l->ItemText(r, c));
    return z;
}
}  // namespace

TEST(frmGROUP, OeffnenSpaltenUndFarben)
{
    NachbarUmgebung u;
    frmGROUP* f = Oeffnen(u);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Text(f, "Bezeichnung2"), "Auswertung von: 1955/41 bis: 1955/45    Anzahl der Ziehungen: 5");
    EXPECT_EQ(Text(f, "Bezeichnung12"), "SAMSTAGSLOTTO");
    EXPECT_EQ(f->windowTitle(), "Suche nach zusammenhängenden Zahlengruppen (Zahlennachbarn)");
    // Export stays disabled until a search has produced rows.
    EXPECT_FALSE(Kind<QPushButton>(f, "Command2")->isEnabled());
    ListView* l = Kind<ListView>(f, "ListView1");
    // The 21 columns are eleven data columns at even indices with ten separators
    // "trenner1".."trenner10" at the odd indices between them.
    ASSERT_EQ(l->ColumnCount(), 21);
    const char* keys[11] = {"Gruppe", "Jahr", "SW", "Datum", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "SZ"};
    const int breiten[11] = {110, 40, 35, 105, 35, 36, 35, 35, 35, 35, 35};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(l->ColumnKey(2 * i), keys[i]);
        EXPECT_EQ(l->ColumnCaption(2 * i), keys[i]);
        EXPECT_EQ(l->ColumnWidth(2 * i), breiten[i]);
        if (i < 10) {
            EXPECT_EQ(l->ColumnKey(2 * i + 1), "trenner" + std::to_string(i + 1));
            EXPECT_EQ(l->ColumnWidth(2 * i + 1), 1);
        }
    }
    // Before any search the view shows 13 empty rows, while a finished search with few hits leaves
    // 11.
    EXPECT_EQ(l->ItemCount(), 13);

    // These cells are planted so the colour cases below can compare a padded number against a bare
    // one, a group text and a year-like text. Row 1 is selected.
    l->ItemText(1, 14, " 23 ");
    l->ItemText(2, 16, "23");
    l->ItemText(3, 0, "21 22 23");
    l->ItemText(3, 20, "123");
    l->ItemSelected(1, true);
    // back and fore start at -1, and a case expecting -1 means the draw call left that colour
    // untouched. Rows 0 and 2 share one background and row 3 has another. Odd columns, the
    // separators, get their own colour. Only the padded " 23 " gets a foreground.
    struct Fall {
        int row, col;
        int32_t back, fore;
    } faelle[] = {{0, 0, 0x00FDFCD9, -1},         {2, 4, 0x00FDFCD9, -1},  {3, 6, 0x00FFFFFF, -1},
                  {1, 0, 0x0080C0FF, -1},         {1, 3, 0x00C0C0C0, -1},  {0, 19, 0x00C0C0C0, -1},
                  {1, 14, 0x00FFFF80, 0x000000FF}, {2, 16, 0x00FDFCD9, -1}, {3, 0, 0x00FFFFFF, -1},
                  {3, 20, 0x00FFFFFF, -1}};
    for (const auto& c : faelle) {
        int32_t back = -1, fore = -1;
        // Every case must return true, whatever the cell holds.
        EXPECT_TRUE(f->ICustomDraw_CustomDraw(c.row, c.col, back, fore));
        EXPECT_EQ(back, c.back) << c.row << "," << c.col;
        EXPECT_EQ(fore, c.fore) << c.row << "," << c.col;
    }
}

TEST(frmGROUP, SerientitelNachSpielart)
{
    for (const auto& [spielart, titel] :
         std::vector<std::pair<Spielart, std::string>>{{Spielart::MittwochA, "MITTWOCHSLOTTO "},
                                                       {Spielart::MittwochB, "MITTWOCHSLOTTO (B)"}}) {
        NachbarUmgebung u;
        frmGROUP* f = Oeffnen(u, spielart);
        EXPECT_EQ(Text(f, "Bezeichnung12"), titel);
    }
}

TEST(frmGROUP, SuchenZeigtZeilenZeilentexteUndZahlen)
{
    NachbarUmgebung u;
    frmGROUP* f = Oeffnen(u);
    ListView* l = Kind<ListView>(f, "ListView1");
    Klick(f, "Befehl1");
    // The three four-group hits plus eight empty filler rows give 11 rows.
    ASSERT_EQ(l->ItemCount(), 11);
    EXPECT_EQ(Zeile(l, 0), (std::vector<std::string>{"11 12 13 14", "1955", "41", "So, 09.10.1955", "05", " 11 ", " 12 ",
                                                     " 13 ", " 14 ", "40", "-"}));
    EXPECT_EQ(l->ItemText(1, 0), "19 20 21 22");
    EXPECT_EQ(l->ItemText(2, 0), "20 21 22 23");
    EXPECT_EQ(l->ItemText(2, 16), " 23 ");
    EXPECT_EQ(l->ItemText(2, 8), "19");
    EXPECT_EQ(l->ItemText(3, 0), "");
    ListBox* liste = Kind<ListBox>(f, "Liste3");
    ASSERT_EQ(liste->ListCount(), 3);
    EXPECT_EQ(liste->ListS(0), "11 12 13 14   1955/41  05 11 12 13 14 40   (4-Gr.)");
    EXPECT_EQ(Text(f, "txtVierer"), "3");
    // 230 is 5 draws × 46, the value Bezeichnung6 shows for runs of four.
    EXPECT_EQ(Text(f, "Text7"), "230");
    EXPECT_EQ(Text(f, "Bezeichnung6"), "46");
    EXPECT_EQ(Text(f, "Bezeichnung8"), "46");
    EXPECT_EQ(f->windowTitle(), "Suche nach Zahlennachbarn");
    EXPECT_EQ(Text(f, "Bezeichnung11").rfind("Suchzeit: ", 0), 0u);
    // A search with hits enables export.
    EXPECT_TRUE(Kind<QPushButton>(f, "Command2")->isEnabled());
    EXPECT_TRUE(Kind<QLabel>(f, "Bezeichnung10")->isHidden());

    // Nothing for six: the texts of no hits, eleven empty rows; the other counts stay.
    Klick(f, "Befehl4");
    EXPECT_EQ(Text(f, "Label2"), "*** Es sind noch keine Sechs-Zahlennachbarn aufgetreten ***");
    // With no hits the list keeps just the message line.
    ASSERT_EQ(liste->ListCount(), 1);
    EXPECT_EQ(liste->ListS(0), "**Es sind noch keine Sechs-Zahlennachbarn aufgetreten**");
    EXPECT_EQ(l->ItemCount(), 11);
    EXPECT_EQ(l->ItemText(0, 0), "");
    EXPECT_EQ(Text(f, "txtSechser"), "0");
    EXPECT_EQ(Text(f, "txtVierer"), "3");

    // The next search shows the list's headline again; two neighbours: rows in pass
    // order, and ten rows get no empty ones.
    Klick(f, "Command1");
    EXPECT_EQ(Text(f, "Label2"), "In diesen Ziehungen sind Zahlennachbarn vorhanden");
    // The ten pairs are 11 12, 12 13 and 13 14 (week 41), 01 02 and 48 49 (week 42), four pairs
    // from 19–23 (week 43) and 11 12 (week 45).
    EXPECT_EQ(Text(f, "txtZweier"), "10");
    EXPECT_EQ(l->ItemText(0, 0), "01 02");
    EXPECT_EQ(l->ItemText(1, 2) + l->ItemText(2, 4), "195545");
    // Rows follow the group's lowest number, so 01 02 comes first and 48 49 last.
    EXPECT_EQ(l->ItemText(9, 0), "48 49");
    EXPECT_EQ(l->ItemCount(), 10);
    // Five draws × 48 for runs of two.
    EXPECT_EQ(Text(f, "Text7"), "240");
}

TEST(frmGROUP, AbbruchWaehrendDerSucheUndAbbruchDavor)
{
    NachbarUmgebung u;
    frmGROUP* f = Oeffnen(u);
    ListView* l = Kind<ListView>(f, "ListView1");
    // A cancel pressed while no search ran does not stop the next one.
    Klick(f, "Befehl5");
    Klick(f, "Befehl3");
    // Week 43's 19–23 is the only five-group.
    EXPECT_EQ(Text(f, "txtFünfer"), "1");

    bool gesperrt = false;
    // The single-shot fires while the three-search processes events. It records that every start
    // and export button is locked with only cancel enabled, then presses cancel.
    QTimer::singleShot(0, f, [&] {
        gesperrt = !Kind<QPushButton>(f, "Command1")->isEnabled() && !Kind<QPushButton>(f, "Befehl2")->isEnabled() &&
                   !Kind<QPushButton>(f, "Command2")->isEnabled() && Kind<QPushButton>(f, "Befehl5")->isEnabled();
        Klick(f, "Befehl5");
    });
    Klick(f, "Befehl12");
    EXPECT_TRUE(gesperrt);
    // A cancelled search clears its count, the comparison total and the list, leaving only filler
    // rows.
    EXPECT_EQ(Text(f, "txtDreier"), "0");
    EXPECT_EQ(Text(f, "Text7"), "0");
    // 47 is 50 − 3, so the run kind of the cancelled search is still shown.
    EXPECT_EQ(Text(f, "Bezeichnung8"), "47");
    EXPECT_EQ(l->ItemCount(), 11);
    EXPECT_EQ(l->ItemText(0, 0), "");
    // The cancel flag is reset once the run returns, so the next search is not stopped by it.
    EXPECT_EQ(f->Suchlaufabbruch, 0);
    EXPECT_TRUE(Kind<QPushButton>(f, "Befehl12")->isEnabled());
}

TEST(frmGROUP, SchliessenWaehrendDerSuche)
{
    NachbarUmgebung u;
    frmGROUP* f = Oeffnen(u);
    f->Show();
    // The close is queued to run inside the search's event loop. The form goes away only after the
    // deferred delete below is flushed.
    QTimer::singleShot(0, f, [f] { f->close(); });
    Klick(f, "Command1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Forms::Find("frmGROUP"), nullptr);
    EXPECT_TRUE(u.menueSichtbar());
}

TEST(frmGROUP, ExportAufDenDesktop)
{
    NachbarUmgebung u;
    frmGROUP* f = Oeffnen(u);
    // Exporting must not change the loaded file's path.
    const std::string pfad = LOTTO1.Pfad;
    Klick(f, "Command1");
    Klick(f, "Command2");
    // The page name carries the run size, here 2 for Command1.
    const QString datei = QDir(u.platt.Desktop()).filePath("nachbarn-2er.htm");
    // The environment's platform object records every file it was asked to open, and here that is
    // just this one page.
    ASSERT_EQ(u.platt.geoeffnet, QStringList{datei});
    const QByteArray s = u.seite("nachbarn-2er.htm");
    EXPECT_TRUE(s.contains("<div class=text1 align=\"center\">SAMSTAGSLOTTO:    10 2-er Zahlennachbarn seit der "
                           "1.Ziehung  1955<br></div>\r\n"));
    EXPECT_TRUE(s.contains("<tr><td class=gruppe>11 12</td><td class=jahr>1955</td><td class=woche>41</td>"));
    EXPECT_TRUE(s.contains("<tr><td class=gruppe>-</td><td class=jahr>1955</td><td class=woche>45</td>"));
    // One table row per hit, ten in all.
    EXPECT_EQ(s.count("<tr><td class=gruppe>"), 10);
    EXPECT_TRUE(s.endsWith("Ziehungsdatei: 1955/45 [Spieljahr/Spielwoche], Anzahl der Ziehungen: 5\r\n</center></body>\r\n</html>\r\n"));
    EXPECT_EQ(LOTTO1.Pfad, pfad);
    EXPECT_TRUE(u.platt.msgBoxen.empty());

    // After a search without hits the button writes nothing.
    Klick(f, "Befehl4");
    Klick(f, "Command2");
    // Still the single page opened earlier.
    EXPECT_EQ(u.platt.geoeffnet.size(), 1);
    EXPECT_TRUE(u.seite("nachbarn-6er.htm").isEmpty());

    // A write-protected page is not replaced: the message, nothing opened.
    Klick(f, "Command1");
    // Write permission is restored right after the click so the page can be compared and cleaned
    // up. The failed write leaves the page byte-identical to s.
    QFile::setPermissions(datei, QFileDevice::ReadOwner);
    Klick(f, "Command2");
    QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(u.platt.msgBoxen.size(), 1u);
    EXPECT_EQ(u.platt.msgBoxen[0].text,
              "Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Der aktuelle Ordner befindet sich auf einen "
              "schreibgeschützten Datenträger.\r\n2. Sie besitzen nicht die erforderlichen Rechte um in diesen Ordner "
              "zu schreiben.");
    EXPECT_EQ(u.platt.geoeffnet.size(), 1);
    EXPECT_EQ(u.seite("nachbarn-2er.htm"), s);

    // A page that cannot be written at all (a folder of that name) is reported too.
    QDir(u.platt.Desktop()).mkdir("nachbarn-3er.htm");
    Klick(f, "Befehl12");
    Klick(f, "Command2");
    EXPECT_EQ(u.platt.msgBoxen.size(), 2u);
    EXPECT_EQ(u.platt.geoeffnet.size(), 1);
}
