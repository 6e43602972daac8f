// The win-table window: a handed-over system through the win table, the guarantee
// check, the editing panel and the files, its buttons pressed by name.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>
#include <random>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "Vergleiche.h"
#include "combined/DreiSerien.h"
#include "core/kit/Cp1252.h"
#include "core/draws/LOTTO1.h"
#include "platform/Zwischenablage.h"
#include "systems/wintables/Garantie.h"
#include "systems/wintables/Gewinntabelle.h"
#include "systems/wintables/frmGewinnliste.h"
#include "systems/wintables/frmInfoGewinnliste.h"

namespace gewinnliste_test {

struct Umgebung : Fensterumgebung {
    Umgebung()
    {
        f = Fenster<frmGewinnliste>("frmGewinnliste");
        if (f) f->Show();
    }
    void klick(const char* name) const { Klicken(f, name); }
    std::vector<std::string> zeilen(const char* name) const
    {
        std::vector<std::string> z;
        if (auto* l = Kind<ListBox>(f, name))
            for (int32_t i = 0; i < l->ListCount(); ++i) z.push_back(l->ListS(i));
        return z;
    }
    std::string label(const char* name) const { return Text(f, name); }
    // Hands a system over as a system window does.
    void uebergeben(const std::string& tag, std::vector<std::string> kopf, const std::vector<std::string>& reihen)
    {
        Systemuebergabe s;
        s.Tag = tag;
        s.List2 = std::move(kopf);
        for (size_t i = 0; i < reihen.size(); ++i) s.List2.push_back(" Tipp:" + std::to_string(1001 + i) + " ...");
        s.List3 = reihen;
        ASSERT_TRUE(SystemUebergeben(nullptr, s));
    }

    frmGewinnliste* f = nullptr;
};

const std::vector<std::string> AchtReihen = {"03|11|15|18|28|31|", "03|11|15|18|40|44|", "03|11|28|31|40|44|",
                                             "15|18|28|31|40|44|"};
const std::vector<std::string> Kopf = {" ***********", " *** Teilsystem 8 Zahlen ***", " ***********", "", " 4 Reihen"};

// The guarantee table a check of its own gives for `s` (lines 0..20 of the detailed view).
std::vector<std::string> Garantietabelle(const Gewinnsystem& s)
{
    std::vector<std::string> garantie = {" "};
    GarantierahmenEinsetzen(garantie);
    garantie.resize(19);
    for (int m = 2; m <= 6; ++m)
        for (const auto& [nr, text] : Abdeckungszeilen(AbdeckungPruefen(s, m, {}))) garantie[size_t(nr)] = text;
    garantie.push_back("  |--------|-------------|-------------|------------|-------------|------------|");
    garantie.push_back("\t\t");
    return garantie;
}

}  // namespace gewinnliste_test

using namespace gewinnliste_test;

TEST(frmGewinnliste, OhneSystemMeldenDieKnoepfe)
{
    Umgebung t;
    ASSERT_TRUE(t.f);
    EXPECT_EQ(t.zeilen("List2"), (std::vector<std::string>{""}));
    EXPECT_EQ(t.zeilen("lstG1"), (std::vector<std::string>{"lstG1"}));
    t.klick("Command5");
    t.klick("Command4");
    t.klick("Command19");
    EXPECT_EQ(t.Meldungen(), (QStringList{QStringLiteral("Bitte zunächst ein Lottosystem laden."),
                                                QStringLiteral("Bitte zunächst ein Lottosystem laden."),
                                                QStringLiteral("Bitte zunächst ein Lottosystem importieren.")}));
    EXPECT_EQ(t.msgBoxen[0].titel, QStringLiteral("Tessaril"));
    EXPECT_EQ(t.zeilen("lstDetail"), (std::vector<std::string>{""}));
    EXPECT_FALSE(Kind<QWidget>(t.f, "Picture2")->isVisible());
}

TEST(frmGewinnliste, UebergebenesSystemGewinntabelleUndAnsichten)
{
    Umgebung t;
    LOTTO1.SystemGeaendert = -1;
    t.uebergeben("8:3|11|15|18|28|31|40|44|", Kopf, AchtReihen);
    EXPECT_EQ(LOTTO1.SystemGeaendert, 0);
    t.klick("Command19");
    const auto d = t.zeilen("lstDetail");
    ASSERT_GT(d.size(), 10u);
    EXPECT_EQ(d[0], "       ***       Gewinntabelle für Teilsystem 8 Zahlen     ***");
    EXPECT_EQ(d[1], "                 4 Reihen");
    EXPECT_EQ(d[4], " *                        GEWINNFÄLLE FÜR 2 RICHTIGE MIT SUPERZAHL                      *");
    EXPECT_EQ(t.f->AnzahlSystemzahlen, 8);
    EXPECT_EQ(t.label("Label101").rfind("Fertig! Bearbeitungszeit: ", 0), 0u);
    EXPECT_EQ(t.label("Label101").substr(t.label("Label101").size() - 6), " Sek. ");
    EXPECT_TRUE(Kind<QWidget>(t.f, "Command4")->isEnabled());
    EXPECT_FALSE(Kind<QWidget>(t.f, "Command1")->isEnabled());
    const auto g1 = t.zeilen("lstG1");
    ASSERT_GT(g1.size(), 5u);
    EXPECT_EQ(g1[0], "  " + d[0]);
    EXPECT_NE(std::find(g1.begin(), g1.end(),
                        "| 4 SZ entweder | -  | -  |   - |   - |    2  |    -  |     -   |     -   |     2   |  8,571429|        6 |"),
              g1.end());
    t.klick("option1(1)");
    EXPECT_TRUE(Kind<QWidget>(t.f, "lstG1")->isVisible());
    EXPECT_FALSE(Kind<QWidget>(t.f, "lstDetail")->isVisible());
    EXPECT_EQ(t.label("lblErrorStatus"),
              "Ansicht 2: Die jeweiligen Gewinnränge mit gleicher Trefferanzahl gruppiert dargestellt.");

    // Without Superzahl: no table for two and no blocks with Superzahl.
    t.klick("Check1");
    EXPECT_FALSE(t.f->mitSZ);
    t.klick("Command19");
    const auto ohne = t.zeilen("lstDetail");
    EXPECT_EQ(std::count_if(ohne.begin(), ohne.end(), [](const std::string& z) { return z.find("SUPERZAHL") != z.npos; }),
              4);
    EXPECT_TRUE(Kind<QWidget>(t.f, "lstDetail")->isVisible());

    // The clipboard holds both views and then the detailed list.
    t.klick("Command20");
    const QString text = ZwischenablageText();
    EXPECT_TRUE(text.startsWith(QString::fromStdString(t.zeilen("lstG1")[0]) + QStringLiteral("\r\n")));
    EXPECT_TRUE(text.endsWith(QString::fromStdString(ohne.back()) + QStringLiteral("\r\n")));

    QDir().mkpath(QStringLiteral("/tmp/shots"));
    // The lists lay out their new lines in the event loop.
    QApplication::processEvents();
    QApplication::processEvents();
    t.f->grab().save(QStringLiteral("/tmp/shots/frmGewinnliste.png"));
}

TEST(frmGewinnliste, GarantietabelleUeberDerGewinntabelle)
{
    Umgebung t;
    t.uebergeben("7:1|2|3|4|5|6|7|", Kopf, {"01|02|03|04|05|06|", "01|02|03|04|05|07|", "01|02|03|04|06|07|", "01|02|03|05|06|07|"});
    t.klick("Command19");
    const size_t tabelle = t.zeilen("lstDetail").size();
    t.klick("Command4");
    t.klick("Command4");
    const auto d = t.zeilen("lstDetail");
    ASSERT_EQ(d.size(), tabelle + 21);
    EXPECT_EQ(d[0], "                     *** G A R A N T I E T A B E L L E ***");
    EXPECT_EQ(d[14], "  |  4aus4 |           35|           34|   97,142857|            1|    2,857143|");
    EXPECT_EQ(d[20], "\t\t");
    EXPECT_EQ(d[21], "       ***       Gewinntabelle für Teilsystem 8 Zahlen     ***");
    EXPECT_EQ(t.label("Label101").rfind("Fertig! Bearbeitungszeit: ", 0), 0u);

    // The hidden six-combination check appends its four lines.
    t.klick("Command18");
    const auto e = t.zeilen("lstDetail");
    EXPECT_EQ(std::vector<std::string>(e.end() - 4, e.end()),
              (std::vector<std::string>{"  Dreier:             ", "  Vierer:             ", "  Fünfer:           24",
                                        " Sechser:            4"}));
}

TEST(frmGewinnliste, AbbruchWaehrendDerGewinntabelle)
{
    Umgebung t;
    std::string tag = "20:";
    for (int i = 1; i <= 20; ++i) tag += std::to_string(i) + "|";
    t.uebergeben(tag, Kopf, {"01|02|03|04|05|06|", "07|08|09|10|11|12|"});
    // The 190 pairs pass without a progress point; the 1,000th of the 1,140 triples is
    // one, and its yield lets the abort button's click through.
    QTimer::singleShot(0, Kind<QPushButton>(t.f, "Command1"), [&t] { t.klick("Command1"); });
    t.klick("Command19");
    EXPECT_EQ(t.label("Label101").rfind("Prüfe: 1.000 von 1.140 Dreierkombinationen, Action wurde abgebrochen. "
                                        "Bearbeitungszeit: ",
                                        0),
              0u);
    const auto d = t.zeilen("lstDetail");
    EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const std::string& z) { return z.find("4 RICHTIGE") != z.npos; }), 0);
    // Both blocks of the cancelled table say how far it came.
    EXPECT_EQ(std::count(d.begin(), d.end(), "     Berechnung abgebrochen nach 1.000 von 1.140 Kombinationen."), 2);
    EXPECT_TRUE(Kind<QWidget>(t.f, "Command19")->isEnabled());
    EXPECT_TRUE(Kind<QWidget>(t.f, "Command14")->isEnabled());
}

// The guarantee check takes the counts of the last win table only for the system that
// table was made of: after the table of system A, another system B of the same eight
// Systemzahlen and as many rows, handed over or imported, is checked itself.
TEST(frmGewinnliste, GarantieNachDerGewinntabelleEinesAnderenSystems)
{
    const std::vector<std::string> a = {"01|02|03|04|05|06|", "01|02|03|04|07|08|", "01|02|05|06|07|08|",
                                        "03|04|05|06|07|08|"};
    const std::vector<std::string> b = {"01|02|03|04|05|06|", "01|02|03|04|05|07|", "01|02|03|04|05|08|",
                                        "01|02|03|06|07|08|"};
    const auto system = [](const std::vector<std::string>& reihen) {
        return Gewinnsystem{{1, 2, 3, 4, 5, 6, 7, 8}, ReihenLesen(reihen)};
    };
    const std::vector<std::string> garantieB = Garantietabelle(system(b));
    ASSERT_NE(Garantietabelle(system(a)), garantieB);

    struct Weg {
        const char* name;
        std::function<void(Umgebung&, const std::vector<std::string>&)> laden;
    };
    const Weg wege[] = {
        {"übergeben", [](Umgebung& t, const std::vector<std::string>& r) { t.uebergeben("8:1|2|3|4|5|6|7|8|", Kopf, r); }},
        {"importiert",
         [](Umgebung& t, const std::vector<std::string>& r) {
             std::string inhalt;
             for (std::string z : r) {
                 std::replace(z.begin(), z.end(), '|', ' ');
                 inhalt += z + "\r\n";
             }
             t.schreiben("system.txt", inhalt);
             t.dialogAntworten = {QString::fromStdString(t.datei("system.txt"))};
             t.klick("Command14");
         }},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        Umgebung t;
        weg.laden(t, a);
        t.klick("Command19");
        ASSERT_EQ(t.label("Label101").rfind("Fertig!", 0), 0u);
        weg.laden(t, b);
        ASSERT_EQ(t.f->AnzahlSystemzahlen, 8);
        t.klick("Command4");
        EXPECT_EQ(t.label("Label101").rfind("Fertig!", 0), 0u);
        const std::vector<std::string> d = t.zeilen("lstDetail");
        ASSERT_GE(d.size(), garantieB.size());
        EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + 21), garantieB);
    }
}

TEST(frmGewinnliste, AbbruchWaehrendDerGarantiepruefung)
{
    Umgebung t;
    std::string tag = "49:";
    for (int i = 1; i <= 49; ++i) tag += std::to_string(i) + "|";
    t.uebergeben(tag, Kopf, {"01|02|03|04|05|06|"});
    QTimer::singleShot(0, Kind<QPushButton>(t.f, "Command1"), [&t] { t.klick("Command1"); });
    t.klick("Command4");
    EXPECT_EQ(t.label("Label101"), "Prüfe: 1.000 von 1.176 Zweierkombinationen, Action wurde abgebrochen.");
    const auto d = t.zeilen("lstDetail");
    EXPECT_EQ(d[0], "                     *** G A R A N T I E T A B E L L E ***  (Prüfung abgebrochen)");
    EXPECT_EQ(d[5], "  |  2aus2 |        1.000|           15|    1,500000|          985|   98,500000|");
    EXPECT_EQ(d[7], "  |        |             |             |            |             |            |");  // 2aus4 not reached
    EXPECT_EQ(d[20], " ");
    EXPECT_TRUE(Kind<QWidget>(t.f, "Command4")->isEnabled());
}

// A system on all 49 numbers: the detailed view shows the engine's lines without
// holding them; the guarantee check after the win table takes the table's counts
// and gives the lines of a check of its own, also when it is cancelled; the six
// check appends to the view.
TEST(frmGewinnliste, GarantieNachDerGewinntabelleAusIhrenZaehlungen)
{
    if (!LangsameTests()) GTEST_SKIP();
    Umgebung t;
    std::string tag = "49:";
    for (int i = 1; i <= 49; ++i) tag += std::to_string(i) + "|";
    std::mt19937 g(49);
    std::vector<std::string> reihen;
    std::vector<int> alle(49);
    std::iota(alle.begin(), alle.end(), 1);
    for (int r = 0; r < 150; ++r) {
        std::shuffle(alle.begin(), alle.end(), g);
        std::sort(alle.begin(), alle.begin() + 6);
        std::string z;
        for (int i = 0; i < 6; ++i) z += (alle[size_t(i)] < 10 ? "0" : "") + std::to_string(alle[size_t(i)]) + "|";
        reihen.push_back(z);
    }
    t.uebergeben(tag, Kopf, reihen);
    Gewinnsystem s;
    for (int i = 1; i <= 49; ++i) s.Systemzahlen.push_back(i);
    s.Reihen = ReihenLesen(reihen);

    t.klick("Command19");
    Gewinntabellenangaben a;
    a.uebergeben = true;
    a.list2 = t.zeilen("List2");
    Gewinntabellenstand st;
    GewinntabellenErstellen(s, a, st, {});
    const std::vector<std::string> tabelle = st.lstDetail.Alle();
    ASSERT_GT(tabelle.size(), 1000u);
    EXPECT_TRUE(GleicheFolge(t.zeilen("lstDetail"), tabelle));
    ListBox* detail = Kind<ListBox>(t.f, "lstDetail");
    EXPECT_TRUE(detail->Modell()->hatQuelle());

    // The guarantee table a check of its own gives.
    const std::vector<std::string> garantie = Garantietabelle(s);
    t.klick("Command4");
    EXPECT_EQ(t.label("Label101").rfind("Fertig! Bearbeitungszeit: ", 0), 0u);
    std::vector<std::string> d = t.zeilen("lstDetail");
    ASSERT_EQ(d.size(), tabelle.size() + 21);
    EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + 21), garantie);
    EXPECT_TRUE(GleicheFolge(std::vector<std::string>(d.begin() + 21, d.end()), tabelle));
    EXPECT_TRUE(detail->Modell()->hatQuelle());

    // Cancelled at its first progress point: the pairs counted up to it.
    QTimer::singleShot(0, Kind<QPushButton>(t.f, "Command1"), [&t] { t.klick("Command1"); });
    t.klick("Command4");
    EXPECT_EQ(t.label("Label101"), "Prüfe: 1.000 von 1.176 Zweierkombinationen, Action wurde abgebrochen.");
    const Abdeckung bis1000 = AbdeckungPruefen(s, 2, [](int32_t z) { return z == 1000; });
    d = t.zeilen("lstDetail");
    EXPECT_EQ(d[0], "                     *** G A R A N T I E T A B E L L E ***  (Prüfung abgebrochen)");
    EXPECT_EQ(d[5], Abdeckungszeilen(bis1000)[0].second);
    EXPECT_EQ(d[7], "  |        |             |             |            |             |            |");
    EXPECT_EQ(d.size(), tabelle.size() + 21);

    t.klick("Command18");
    d = t.zeilen("lstDetail");
    ASSERT_EQ(d.size(), tabelle.size() + 25);
    EXPECT_EQ(std::vector<std::string>(d.end() - 4, d.end()), Checker6Zeilen(Checker6(s, {})));
    EXPECT_TRUE(detail->Modell()->hatQuelle());
}

TEST(frmGewinnliste, PanelVerschiebtDasSystem)
{
    Umgebung t;
    t.uebergeben("7:3|11|15|18|28|31|40|", Kopf, {"03|11|15|18|28|31|", "11|15|18|28|31|40|"});
    t.klick("Command5");
    EXPECT_EQ(LOTTO1.SystemGeaendert, -1);
    EXPECT_TRUE(Kind<QWidget>(t.f, "Picture2")->isVisible());
    EXPECT_EQ(t.f->height(), 10875 / 15);
    EXPECT_EQ(Kind<QGroupBox>(t.f, "frame3")->title(), QStringLiteral("7 Systemzahlen auswählen"));
    EXPECT_EQ(t.zeilen("lstZH")[0], "  3 =>          1");
    t.klick("Command10");
    EXPECT_EQ(t.zeilen("List3"), (std::vector<std::string>{"04|12|16|19|29|32|", "12|16|19|29|32|41|"}));
    EXPECT_EQ(t.zeilen("List2")[1], "    7 Systemzahlen in 2 Reihen ");
    EXPECT_EQ(t.zeilen("List2")[3], " Tipp    1:  4 12 16 19 29 32 ");
    // Dropping one number empties the display; choosing another renumbers at once.
    QTest::mouseClick(t.f->Bezeichnung6[4], Qt::LeftButton);
    EXPECT_TRUE(t.zeilen("List2").empty());
    QTest::mouseClick(t.f->Bezeichnung6[1], Qt::LeftButton);
    EXPECT_EQ(t.zeilen("List3")[0], "01|12|16|19|29|32|");
    t.klick("Command9");
    EXPECT_EQ(t.zeilen("List3")[0], "01|12|16|19|29|32|");  // the smallest is 1 already
    t.klick("Command2");
    EXPECT_EQ(t.f->Systemzahlen.size(), 7u);
    EXPECT_EQ(t.zeilen("List3").size(), 2u);
    t.klick("Command11");
    EXPECT_TRUE(t.zeilen("List2").empty());
    t.klick("Command6");
    EXPECT_FALSE(Kind<QWidget>(t.f, "Picture2")->isVisible());
    EXPECT_EQ(t.f->height(), 8115 / 15);
}

TEST(frmGewinnliste, TextUndHtmlDateien)
{
    Umgebung t;
    t.klick("Command12");  // the opening's empty line counts as a table: the dialog, cancelled
    t.uebergeben("8:3|11|15|18|28|31|40|44|", Kopf, AchtReihen);
    t.klick("Command19");
    const std::string txt = t.datei("Gewinntabelle.txt"), html = t.datei("Gewinntabelle.html");
    t.dialogAntworten = {QString::fromStdString(txt), QString::fromStdString(html)};
    t.klick("Command12");
    t.klick("Command16");
    ASSERT_GE(t.dialoge.size(), 2u);
    const auto& d = t.dialoge[t.dialoge.size() - 2];
    EXPECT_EQ(d.titel, QStringLiteral("Gewinntabelle speichern unter"));
    EXPECT_EQ(d.vorschlag, QStringLiteral("Gewinntabelle-8Z-in-4R"));
    EXPECT_EQ(t.dialoge.back().filter, QStringLiteral("Gewinntabelle (*.html)|*.html"));
    const std::string a = t.lesen("Gewinntabelle.txt");
    EXPECT_EQ(a.rfind(NachCp1252("Falls die Tabellen nicht richtig dargestellt werden, wählen sie"), 0), 0u);
    EXPECT_NE(a.find("\r\n03 11 15 18 28 31 \r\n"), std::string::npos);
    EXPECT_NE(a.find(NachCp1252("  K O M P A K T E")), std::string::npos);
    const std::string h = t.lesen("Gewinntabelle.html");
    EXPECT_NE(h.find("charset=ISO-8859-1"), std::string::npos);
    EXPECT_NE(h.find(NachCp1252("<table class='gewinnlisten extra'>\r\n<tr><td>Tipp 1</td><td>03 11 15 18 28 31 </td></tr>")),
              std::string::npos);
    EXPECT_EQ(t.geoeffnet.size(), 2);
    EXPECT_EQ(t.f->windowTitle(), QStringLiteral("Gewinntabellen erstellen - Garantieverhältnisse prüfen"));
    // A file that may not be replaced keeps its content and is reported, not opened.
    QFile::setPermissions(QString::fromStdString(txt), QFileDevice::ReadOwner);
    t.dialogAntworten = {QString::fromStdString(txt)};
    t.klick("Command12");
    EXPECT_EQ(t.lesen("Gewinntabelle.txt"), a);
    EXPECT_TRUE(t.Meldungen().back().startsWith(QStringLiteral("Fehler beim Schreiben!")));
    EXPECT_EQ(t.geoeffnet.size(), 2);
}

TEST(frmGewinnliste, SystemdateiImportierenUndZurueckspeichern)
{
    Umgebung t;
    // A handed-over system is replaced by the import.
    t.uebergeben("8:3|11|15|18|28|31|40|44|", Kopf, AchtReihen);
    std::filesystem::create_directories(t.datei("systeme"));
    t.schreiben("systeme/Mein System.txt", "# Gr\xF6\xDF" "e\r\n48 7 3 22 15 2\r\nx\r\n1, 2, 3, 4, 5, 6\r\n");
    t.dialogAntworten = {QString::fromStdString(t.datei("systeme/Mein System.txt"))};
    t.klick("Command14");
    ASSERT_EQ(t.dialoge.size(), 1u);
    EXPECT_EQ(t.dialoge[0].modus, 0);
    EXPECT_EQ(t.dialoge[0].titel, QStringLiteral("Bitte ein Lottosystem (ASCII-Textdatei) auswählen..."));
    EXPECT_EQ(t.dialoge[0].filter, QStringLiteral("Lotto-Systemdatei (txt;asc;csv)|*.txt;*asc;*csv| Alle Dateien (*.*)|*.*"));
    EXPECT_TRUE(t.Meldungen().isEmpty());
    EXPECT_EQ(t.zeilen("List2"),
              (std::vector<std::string>{" *** Importiertes System mit ***", "    10 Systemzahlen in 2 Reihen ",
                                        "-------------------------------------", "# Größe",
                                        " Tipp    1: 02 03 07 15 22 48", " Tipp    2: 01 02 03 04 05 06"}));
    EXPECT_EQ(t.zeilen("List3"), (std::vector<std::string>{"02|03|07|15|22|48", "01|02|03|04|05|06"}));
    EXPECT_EQ(t.f->Systemzahlen, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 15, 22, 48}));
    EXPECT_EQ(t.f->AnzahlSystemzahlen, 10);
    EXPECT_EQ(LOTTO1.SystemGeaendert, -1);
    EXPECT_TRUE(TippfeldIstMarkiert(t.f->Bezeichnung6[48]));
    EXPECT_FALSE(TippfeldIstMarkiert(t.f->Bezeichnung6[8]));
    EXPECT_EQ(Kind<QGroupBox>(t.f, "Frame7")->title(), QStringLiteral("Gewinntabelle für Systemdatei: Mein System.txt"));
    EXPECT_EQ(Kind<QGroupBox>(t.f, "frame3")->title(), QStringLiteral("10 Systemzahlen auswählen"));
    EXPECT_EQ(t.zeilen("lstZH")[0], "  1 =>          1");
    EXPECT_TRUE(t.zeilen("lstDetail").empty());

    // The imported system is what the win table counts.
    t.klick("Command19");
    EXPECT_EQ(t.label("Label101").rfind("Fertig!", 0), 0u);

    // Saved in the import's folder: the header and the comments before the first row
    // as comments, the rows with blanks.
    t.dialogAntworten = {QString::fromStdString(t.datei("systeme/System-10Z-in-2R.txt"))};
    t.klick("Command7");
    ASSERT_EQ(t.dialoge.size(), 2u);
    EXPECT_EQ(t.dialoge[1].modus, 1);
    EXPECT_EQ(t.dialoge[1].titel, QStringLiteral("Modifiziertes System speichern unter"));
    EXPECT_EQ(t.dialoge[1].ordner, QString::fromStdString(t.datei("systeme/")));
    EXPECT_EQ(t.dialoge[1].vorschlag, QStringLiteral("System-10Z-in-2R"));
    EXPECT_EQ(t.dialoge[1].filter, QStringLiteral("Gewinntabelle (*.txt)|*.txt"));
    const std::string gespeichert = t.lesen("systeme/System-10Z-in-2R.txt");
    EXPECT_EQ(gespeichert, "#        System mit \r\n#    10 Systemzahlen in 2 Reihen \r\n"
                           "#-------------------------------------\r\n# Gr\xF6\xDF" "e\r\n"
                           "02 03 07 15 22 48\r\n01 02 03 04 05 06\r\n");
    EXPECT_TRUE(t.Meldungen().isEmpty());

    // Dropped again (the name's case does not matter), the same rows come back; a
    // file of another kind is not taken.
    std::filesystem::rename(t.datei("systeme/System-10Z-in-2R.txt"), t.datei("systeme/SYSTEM.TXT"));
    t.f->DateiFallenLassen(QString::fromStdString(t.datei("systeme/SYSTEM.TXT")));
    EXPECT_EQ(t.zeilen("List3"), (std::vector<std::string>{"02|03|07|15|22|48", "01|02|03|04|05|06"}));
    EXPECT_EQ(t.zeilen("List2")[6], "# Größe");
    EXPECT_EQ(Kind<QGroupBox>(t.f, "Frame7")->title(), QStringLiteral("Gewinntabelle für Systemdatei: SYSTEM.TXT"));
    // Saved again, the file comes back byte for byte: no second header, no "##".
    for (int runde = 0; runde < 2; ++runde) {
        t.dialogAntworten = {QString::fromStdString(t.datei("systeme/SYSTEM.TXT"))};
        t.klick("Command7");
        EXPECT_EQ(t.lesen("systeme/SYSTEM.TXT"), gespeichert);
        t.f->DateiFallenLassen(QString::fromStdString(t.datei("systeme/SYSTEM.TXT")));
    }
    t.schreiben("systeme/system.dat", "7 8 9 10 11 12\r\n");
    t.f->DateiFallenLassen(QString::fromStdString(t.datei("systeme/system.dat")));
    EXPECT_EQ(t.zeilen("List3").size(), 2u);
    EXPECT_EQ(t.dialoge.size(), 4u);

    // Moved one up on the number field, the system is saved with its new numbers.
    t.klick("Command5");
    t.klick("Command10");
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    t.f->grab().save(QStringLiteral("/tmp/shots/frmGewinnliste-Tippfeld.png"));
    t.dialogAntworten = {QString::fromStdString(t.datei("systeme/verschoben.txt"))};
    t.klick("Command7");
    const std::string verschoben = t.lesen("systeme/verschoben.txt");
    EXPECT_EQ(verschoben.substr(verschoben.find("\r\n0")), "\r\n03 04 08 16 23 49 \r\n02 03 04 05 06 07 \r\n");
}

// The user's own file, saved over itself: comments before the first row stay, also
// those that speak of tips; the file comes back byte for byte.
TEST(frmGewinnliste, KommentareMitTippBleibenBeimZurueckspeichern)
{
    Umgebung t;
    const std::string eigen = "#        System mit \r\n#    7 Systemzahlen in 2 Reihen \r\n#" + std::string(37, '-') +
                              "\r\n# Tipps f\xFCr Samstag\r\n# Tipp von Oma: nicht \xE4ndern\r\n# Ende\r\n"
                              "01 02 03 04 05 06\r\n02 03 04 05 06 07\r\n";
    t.schreiben("Omas System.txt", eigen);
    t.f->DateiFallenLassen(QString::fromStdString(t.datei("Omas System.txt")));
    ASSERT_EQ(t.f->AnzahlSystemzahlen, 7);
    t.dialogAntworten = {QString::fromStdString(t.datei("Omas System.txt"))};
    t.klick("Command7");
    EXPECT_EQ(t.lesen("Omas System.txt"), eigen);
    // The only box is the dialog's question before the file is replaced.
    ASSERT_EQ(t.Meldungen().size(), 1);
    EXPECT_TRUE(t.Meldungen()[0].startsWith(QStringLiteral("Omas System.txt ist bereits vorhanden.")));
}

TEST(frmGewinnliste, FehlgeschlageneImporteUndSpeicherungen)
{
    Umgebung t;
    t.schreiben("alt.txt", "1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n");
    t.dialogAntworten = {QString::fromStdString(t.datei("alt.txt"))};
    t.klick("Command14");
    ASSERT_EQ(t.f->AnzahlSystemzahlen, 7);

    // A cancelled dialog changes nothing but the frame's caption.
    t.klick("Command14");
    EXPECT_EQ(Kind<QGroupBox>(t.f, "Frame7")->title(), QStringLiteral("Gewinntabelle"));
    EXPECT_EQ(t.zeilen("List3").size(), 2u);
    EXPECT_EQ(t.f->AnzahlSystemzahlen, 7);

    // A repeated number stops the import at its row: the lines before it stay shown,
    // but no system is held.
    t.schreiben("doppelt.txt", "# a\r\n1 2 3 4 5 6\r\n7 07 8 9 10 11\r\n13 14 15 16 17 18\r\n");
    t.dialogAntworten = {QString::fromStdString(t.datei("doppelt.txt"))};
    t.klick("Command14");
    EXPECT_EQ(t.Meldungen(), QStringList{QStringLiteral("System kann nicht ausgewertet werden! Fehler in Systemreihe: 2 "
                                                        "-> 7 07 8 9 10 11\r\nFehlerart: Doppelte Systemzahlen in "
                                                        "Systemreihe.")});
    EXPECT_EQ(t.msgBoxen.back().titel, QStringLiteral("Tessaril Fehler"));
    EXPECT_EQ(t.zeilen("List2"), (std::vector<std::string>{"# a", " Tipp    1: 01 02 03 04 05 06",
                                                           ">>> Ladevorgang abgebrochen!"}));
    EXPECT_EQ(t.zeilen("List3"), (std::vector<std::string>{"01|02|03|04|05|06"}));
    EXPECT_EQ(t.f->AnzahlSystemzahlen, 0);
    for (int n = 1; n <= 49; ++n) EXPECT_FALSE(TippfeldIstMarkiert(t.f->Bezeichnung6[size_t(n)])) << n;
    EXPECT_EQ(Kind<QGroupBox>(t.f, "Frame7")->title(), QStringLiteral("Gewinntabelle"));

    // A dropped file that cannot be read is reported.
    t.f->DateiFallenLassen(QString::fromStdString(t.datei("fehlt.txt")));
    EXPECT_EQ(t.Meldungen().back(), QStringLiteral("Die Datei ") + QString::fromStdString(t.datei("fehlt.txt")) +
                                        QStringLiteral(" konnte nicht gelesen werden."));
    EXPECT_TRUE(t.zeilen("List2").empty());

    // A save over a file that may not be written keeps the file and says so.
    t.dialogAntworten = {QString::fromStdString(t.datei("alt.txt"))};
    t.klick("Command14");
    QFile::setPermissions(QString::fromStdString(t.datei("alt.txt")), QFileDevice::ReadOwner);
    t.dialogAntworten = {QString::fromStdString(t.datei("alt.txt"))};
    t.klick("Command7");
    EXPECT_EQ(t.lesen("alt.txt"), "1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n");
    // The message names the system file, not the draw files.
    const QString alt = QString::fromStdString(t.datei("alt.txt"));
    EXPECT_TRUE(t.Meldungen().back().startsWith(QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:")));
    EXPECT_TRUE(t.Meldungen().back().endsWith(QStringLiteral("\r\n\r\nDatei: ") + alt));
    EXPECT_FALSE(t.Meldungen().back().contains(QStringLiteral("Ziehungsdateien")));

    // On a full disk the file stays as it was and the message says why.
    QFile::setPermissions(alt, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        VollerDatentraeger voll(10);
        t.dialogAntworten = {alt};
        t.klick("Command7");
    }
    EXPECT_EQ(t.lesen("alt.txt"), "1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n");
    EXPECT_EQ(t.Meldungen().back(), QStringLiteral("Fehler beim Schreiben! Der Datenträger ist voll.\r\n\r\nDatei: ") + alt);
}

// A system file whose third row is faulty: the import stops there, and saving what
// was read before it over the file would cut the system short without a word.
TEST(frmGewinnliste, NachFehlgeschlagenemImportSpeichertNichts)
{
    Umgebung t;
    ASSERT_TRUE(t.f);
    const std::string datei = "1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n7 07 8 9 10 11\r\n13 14 15 16 17 18\r\n";
    t.schreiben("system.txt", datei);
    t.dialogAntworten = {QString::fromStdString(t.datei("system.txt"))};
    t.klick("Command14");
    ASSERT_EQ(t.zeilen("List3").size(), 2u);
    t.msgBoxen.clear();
    t.dialogAntworten = {QString::fromStdString(t.datei("system.txt"))};
    t.klick("Command7");
    EXPECT_EQ(t.Meldungen(), QStringList{QStringLiteral("Bitte zunächst ein Lottosystem importieren.")});
    EXPECT_EQ(t.msgBoxen[0].titel, QStringLiteral("Tessaril"));
    EXPECT_EQ(t.dialoge.size(), 1u);  // no save dialog
    EXPECT_EQ(t.lesen("system.txt"), datei);

    // A good import afterwards can be saved again.
    t.schreiben("gut.txt", "1 2 3 4 5 6\r\n");
    t.dialogAntworten = {QString::fromStdString(t.datei("gut.txt")), QString::fromStdString(t.datei("neu.txt"))};
    t.klick("Command14");
    t.klick("Command7");
    EXPECT_EQ(t.dialoge.size(), 3u);
    EXPECT_EQ(t.lesen("neu.txt").substr(t.lesen("neu.txt").size() - 19), "01 02 03 04 05 06\r\n");
}

// A failed import after a hand-over must not count the handed-over numbers
// against the rows read before the faulty one.
TEST(frmGewinnliste, NachFehlgeschlagenemImportRechnetNichts)
{
    Umgebung t;
    ASSERT_TRUE(t.f);
    t.uebergeben("TS8", Kopf, AchtReihen);
    t.schreiben("doppelt.txt", "1 2 3 4 5 6\r\n7 07 8 9 10 11\r\n");
    t.dialogAntworten = {QString::fromStdString(t.datei("doppelt.txt"))};
    t.klick("Command14");
    const auto vorher = t.zeilen("lstG1");
    t.msgBoxen.clear();
    t.klick("Command19");
    t.klick("Command4");
    t.klick("Command18");
    EXPECT_EQ(t.Meldungen(), (QStringList{QStringLiteral("Bitte zunächst ein Lottosystem importieren."),
                                          QStringLiteral("Bitte zunächst ein Lottosystem laden."),
                                          QStringLiteral("Bitte zunächst ein Lottosystem importieren.")}));
    EXPECT_EQ(t.zeilen("lstG1"), vorher);

    // A good file afterwards is held again.
    t.schreiben("gut.txt", "1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n");
    t.dialogAntworten = {QString::fromStdString(t.datei("gut.txt"))};
    t.klick("Command14");
    EXPECT_EQ(t.f->AnzahlSystemzahlen, 7);
    t.msgBoxen.clear();
    t.klick("Command19");
    EXPECT_TRUE(t.Meldungen().isEmpty());
    EXPECT_NE(t.zeilen("lstG1"), vorher);
}

TEST(frmGewinnliste, InfoFenster)
{
    Umgebung t;
    t.klick("Command3");
    auto* info = Forms::Find<frmInfoGewinnliste>("frmInfoGewinnliste");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Tessaril - Gewinnlisten erstellen"));
    EXPECT_EQ(info->Label4->text(), QStringLiteral("Version: 1.0"));
    EXPECT_TRUE(info->Text1->toPlainText().contains(QStringLiteral("3,11,15,18,28,31")));
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    info->grab().save(QStringLiteral("/tmp/shots/frmInfoGewinnliste.png"));
}

// A system handed over by each system window, opened from the menu as the user opens
// it, and its win table made: every listing line leads with a blank, the title of each
// block's listing too (13 blanks before its text), in the list, in the text file and
// on the clipboard.
TEST(frmGewinnliste, ListingTitleOfEveryBlockOfAHandedOverSystem)
{
    const std::string titel = "             Detaillierte, prozentuale Verteilung der Gewinnfälle";  // 13 blanks
    struct Fall {
        const char* knopf;  // in the menu
        bool zusammen;      // on the panel of "Sa + Mi zusammen"
        const char* fenster;
        std::function<void(Fensterumgebung&, Form*)> uebergeben;
    };
    const auto zahlen = [](Form* f) {
        for (int z = 1; z <= 7; ++z) Anklicken(f, "Bezeichnung6", z);
    };
    const Fall faelle[] = {
        {"Command2", false, "frmSystem",
         [&](Fensterumgebung&, Form* f) {
             Klicken(f, "option1(0)");  // full system 6 of 7
             zahlen(f);
             Klicken(f, "Command8");
         }},
        {"Command12", false, "frmSystem2",
         [&](Fensterumgebung&, Form* f) {
             Klicken(f, "Option3(1)");  // 4 of 4 on 7 numbers
             Klicken(f, "Option2(0)");
             zahlen(f);
             Klicken(f, "Command4");
         }},
        {"cmdSAuswertung", true, "frmSystemAuswertung",
         [](Fensterumgebung& u, Form* f) {
             u.schreiben("system.txt", "1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n1 2 3 4 6 7\r\n");
             u.dialogAntworten.push_back(QString::fromStdString(u.datei("system.txt")));
             Klicken(f, "cmdLoad");
             Klicken(f, "Command4");
         }},
    };
    for (const Fall& fall : faelle) {
        Fensterumgebung u;
        DreiSerienSchreiben(u);
        u.Laden(Spielart::Samstag);
        Form* sender = AusDemMenue(fall.knopf, fall.fenster, fall.zusammen);
        ASSERT_TRUE(sender) << fall.fenster;
        fall.uebergeben(u, sender);
        auto* f = Forms::Find<frmGewinnliste>("frmGewinnliste");
        ASSERT_TRUE(f && f->isVisible()) << fall.fenster;
        Klicken(f, "Command19");

        std::vector<std::string> liste;
        for (int32_t i = 0; i < f->lstDetail->ListCount(); ++i) liste.push_back(f->lstDetail->ListS(i));
        const auto titelzeilen = [](const std::vector<std::string>& zeilen) {
            std::vector<std::string> t;
            for (const std::string& z : zeilen)
                if (z.find("Detaillierte, prozentuale") != std::string::npos) t.push_back(z);
            return t;
        };
        // One listing per block; each ends in a line of two tabs.
        const auto bloecke = std::count(liste.begin(), liste.end(), "\t\t");
        ASSERT_GE(bloecke, 5) << fall.fenster;
        EXPECT_EQ(titelzeilen(liste), std::vector<std::string>(size_t(bloecke), titel)) << fall.fenster;

        Klicken(f, "Command20");
        std::vector<std::string> ablage;
        for (const QString& z : ZwischenablageText().split(QStringLiteral("\r\n"))) ablage.push_back(z.toStdString());
        EXPECT_EQ(titelzeilen(ablage), std::vector<std::string>(size_t(bloecke), titel)) << fall.fenster;

        u.dialogAntworten = {QString::fromStdString(u.datei("Gewinntabelle.txt"))};
        Klicken(f, "Command12");
        std::vector<std::string> datei;
        for (const QString& z : QString::fromStdString(AusCp1252(u.lesen("Gewinntabelle.txt"))).split(QStringLiteral("\r\n")))
            datei.push_back(z.toStdString());
        EXPECT_EQ(titelzeilen(datei), std::vector<std::string>(size_t(bloecke), titel)) << fall.fenster;
    }
}
