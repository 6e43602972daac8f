#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "core/draws/LOTTO1.h"
#include "listview/ListViewWidget.h"
#include "platform/VB.h"
#include "tips/timetravel/frmZusammenLottoneu.h"

namespace {

// Three small series: Saturday (the menu's series), Wednesday A and Wednesday B.
struct Zeitreiseumgebung : Fensterumgebung {
    Zeitreiseumgebung()
    {
        Ziehungsdatei(Spielart::MittwochA, {{1986, 23, {3, 9, 17, 40, 41, 42}, 1, 4},
                          {2024, 9, {8, 22, 30, 31, 32, 33}, 1, 4},
                          {2024, 10, {1, 2, 3, 4, 5, 6}, 1, 4}});
        Ziehungsdatei(Spielart::MittwochB,
                      {{1990, 7, {3, 9, 17, 25, 30, 44}, 1, 7}, {1990, 8, {8, 22, 45, 46, 47, 48}, 1, 2}});
        Serie({{1955, 41, {3, 9, 17, 25, 43, 45}, 7, 0},
               {1955, 42, {8, 22, 30, 40, 41, 42}, 7, 0},
               {2024, 9, {3, 9, 11, 12, 13, 17}, 7, 0}});
        MenueVerstecken();
        f = Fenster<frmZusammenLottoneu>("frmZusammenLottoneu");
        f->Show();
    }
    void klick(int zahl) { Anklicken(f, "Bezeichnung6", zahl); }
    std::string zelle(int r, int c) const { return Kind<ListView>(f, "ListView1")->ItemText(r, c); }
    int zeilen() const { return Kind<ListView>(f, "ListView1")->ItemCount(); }
    frmZusammenLottoneu* f = nullptr;
};

}  // namespace

TEST(frmZusammenLottoneu, OeffnetFrischUndVerlaesstDieSerieDesMenues)
{
    Zeitreiseumgebung u;
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        frmZusammenLottoneu* f = u.f;
        EXPECT_EQ(f->windowTitle(), "Lottozeitreise, die Treffer einer ausgewählten Tippkombination");
        EXPECT_TRUE(Kind<QRadioButton>(f, "option1")->isChecked());
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Kind<QCheckBox>(f, ArrayName("chkArt", i))->isChecked());
        EXPECT_EQ(Text(f, "lblSZ"), "0");
        EXPECT_EQ(Text(f, "Bezeichnung1"), "Ausgewertete Ziehungen: 0");
        EXPECT_FALSE(Kind<QWidget>(f, "Befehl18")->isVisibleTo(f));
        EXPECT_TRUE(Kind<QWidget>(f, "cmdHtml_Gewinn")->isVisibleTo(f));
        EXPECT_FALSE(Kind<QWidget>(f, "cmdHtml_Gewinn")->isEnabled());
        EXPECT_EQ(u.zeilen(), 11);
        EXPECT_EQ(u.zelle(0, 0), "");
        // the field: 1..7 in the first row, 43 in the seventh
        auto* l1 = Kind<QLabel>(f, "Bezeichnung6(1)");
        auto* l7 = Kind<QLabel>(f, "Bezeichnung6(7)");
        auto* l43 = Kind<QLabel>(f, "Bezeichnung6(43)");
        EXPECT_EQ(l7->text(), "7");
        EXPECT_EQ(l7->y(), l1->y());
        EXPECT_EQ(l43->x(), l1->x());
        EXPECT_GT(l43->y(), l1->y());
        EXPECT_FALSE(Kind<QLabel>(f, "Bezeichnung6(0)")->isVisibleTo(f));

        // An evaluation over all three series reads them without replacing the menu's series.
        for (int z : {17, 3, 44, 9, 25, 30}) u.klick(z);
        EXPECT_EQ(LOTTO1.Spielart, Spielart::Samstag);
        EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
        Klicken(f, "Befehl2");
        QApplication::processEvents();
        EXPECT_TRUE(u.MenueSichtbar());
        EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
        EXPECT_EQ(LOTTO1.Zahl(3, 3), 11);
        u.MenueVerstecken();
        u.f = u.Fenster<frmZusammenLottoneu>("frmZusammenLottoneu");
        u.f->Show();
    }
}

TEST(frmZusammenLottoneu, WertetDenTippUeberDieGehaktenSerienAus)
{
    Zeitreiseumgebung u;
    frmZusammenLottoneu* f = u.f;
    for (int z : {17, 3, 44, 9, 25}) u.klick(z);
    EXPECT_EQ(u.zelle(0, 0), "");  // five numbers: nothing evaluated
    u.klick(30);
    EXPECT_EQ(Text(f, "Bezeichnung10"), "3");
    EXPECT_EQ(Text(f, "Bezeichnung16"), "44");
    EXPECT_EQ(Text(f, "Bezeichnung13"), "3.920.829");
    EXPECT_EQ(Text(f, "Bezeichnung1"), "Ausgewertete Ziehungen: 8");
    EXPECT_EQ(Text(f, "Label2"), "Ziehungen mit Gewinnen: 4");
    ASSERT_EQ(u.zeilen(), 4);
    // year/week order over the series; the last week compares as numbers (2024/10 after 2024/9)
    EXPECT_EQ(u.zelle(0, 0), "1955/41");
    EXPECT_EQ(u.zelle(0, 2), "Sa");
    EXPECT_EQ(u.zelle(0, 20), "Vierer");
    EXPECT_EQ(u.zelle(1, 0), "1986/23");
    EXPECT_EQ(u.zelle(2, 2), "Mi(B)");
    EXPECT_EQ(u.zelle(2, 20), "Sechser");
    EXPECT_EQ(u.zelle(2, 6), " 03");
    EXPECT_EQ(u.zelle(3, 0), "2024/09");
    EXPECT_EQ(f->windowTitle(), "Lottozeitreise - Die Treffer der ausgewählten Tippkombination von 1955/41 bis 2024/10");
    EXPECT_EQ(Text(f, "txtSechser"), "1");
    EXPECT_EQ(Text(f, "txtVierer"), "1");
    EXPECT_EQ(Text(f, "txtDreier"), "2");
    EXPECT_EQ(Text(f, "Text1"), "5");  // 3 in five draws
    EXPECT_TRUE(Kind<QWidget>(f, "cmdHtml_Gewinn")->isEnabled());

    // Unticking Saturday evaluates the Wednesday series alone.
    Klicken(f, "chkArt", 0);
    EXPECT_EQ(Text(f, "Bezeichnung1"), "Ausgewertete Ziehungen: 5");
    EXPECT_EQ(u.zeilen(), 2);
    Klicken(f, "chkArt", 1);
    Klicken(f, "chkArt", 2);
    EXPECT_EQ(u.zeilen(), 0);
    EXPECT_EQ(Text(f, "Label2"), "");
    EXPECT_FALSE(Kind<QWidget>(f, "cmdHtml_Gewinn")->isEnabled());
}

// The double click on the sixth tip place takes the last draw of the series loaded
// last: the menu's before any run, afterwards the last ticked series of the last run
// (the runs read Saturday, Wednesday A, Wednesday B in this order); the menu's series
// stays as it is.
TEST(frmZusammenLottoneu, DoppelklickNimmtDieLetzteZiehungDerZuletztGeladenenSerie)
{
    Zeitreiseumgebung u;
    frmZusammenLottoneu* f = u.f;
    const MenueSerieStand menue;
    const auto tipp = [f] {
        std::vector<std::string> t;
        for (const char* n : {"Bezeichnung10", "Bezeichnung11", "Bezeichnung12", "Bezeichnung14", "Bezeichnung15",
                               "Bezeichnung16", "lblSZ"})
            t.push_back(Text(f, n));
        return t;
    };
    using Tipp = std::vector<std::string>;
    const struct {
        const char* schritt;
        int abhaken;  // the series box clicked first, -1 none
        Tipp erwartet;
    } faelle[] = {
        {"no run yet: the menu's Saturday series", -1, {"3", "9", "11", "12", "13", "17", "0"}},
        {"after a run over all three: Wednesday B", -1, {"8", "22", "45", "46", "47", "48", "2"}},
        {"after a run without Wednesday B: Wednesday A", 2, {"1", "2", "3", "4", "5", "6", "4"}},
    };
    for (const auto& fall : faelle) {
        if (fall.abhaken >= 0) Klicken(f, "chkArt", fall.abhaken);
        QTest::mouseDClick(Kind<QLabel>(f, "Bezeichnung16"), Qt::LeftButton);
        EXPECT_EQ(tipp(), fall.erwartet) << fall.schritt;
        // The complete tip was evaluated at once over the ticked series.
        EXPECT_NE(Text(f, "Bezeichnung1"), "Ausgewertete Ziehungen: 0") << fall.schritt;
    }
    menue.Unveraendert();
}

// The exports write what the last complete run found, to the Desktop, without
// moving the program folder; after the tip changes they write nothing.
TEST(frmZusammenLottoneu, ExporteGehoerenZurLetztenAuswertung)
{
    Zeitreiseumgebung u;
    frmZusammenLottoneu* f = u.f;
    const std::string pfad = LOTTO1.Pfad;
    for (int z : {3, 9, 17, 25, 30, 44}) u.klick(z);
    Klicken(f, "Command2");  // Superzahl 1: the evaluation runs again
    EXPECT_EQ(Text(f, "lblSZ"), "1");
    Klicken(f, "cmdHtml_Gewinn");
    const QByteArray html = u.Desktopdatei("gewinnliste.htm");
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\r\n"));
    EXPECT_TRUE(html.endsWith("Anzahl der ausgewerteten Ziehungen: 8  (Samstagslotto Mittwochslotto Mttwochslotto (B) )"
                              "\r\n</body>\r\n</html>"));
    EXPECT_TRUE(html.contains("<td class=zahl_g>03</td>"));
    EXPECT_EQ(LOTTO1.Pfad, pfad);

    // Unmarking one of six numbers keeps the last results on screen, but they no
    // longer belong to the field.
    u.klick(44);
    EXPECT_EQ(Text(f, "Bezeichnung16"), "44");
    EXPECT_EQ(Text(f, "Bezeichnung13"), "");
    EXPECT_FALSE(Kind<QWidget>(f, "cmdHtml_Gewinn")->isEnabled());

    // Combination mode: the draws holding 8 and 22, as CSV.
    Anklicken(f, "lblC", 0);
    EXPECT_TRUE(Kind<QRadioButton>(f, "Option2")->isChecked());
    EXPECT_EQ(f->windowTitle(), "Lottozeitreise - Wie oft wurde eine Kombination gezogen?");
    EXPECT_TRUE(Kind<QWidget>(f, "Befehl18")->isVisibleTo(f));
    EXPECT_FALSE(Kind<QWidget>(f, "lblSZ")->isVisibleTo(f));
    u.klick(8);
    EXPECT_EQ(Text(f, "Label2"), "Ziehungen mit der gesuchten Kombination 8:   3 mal");
    EXPECT_EQ(Text(f, "txtEiner"), "3");
    u.klick(22);
    EXPECT_EQ(Text(f, "Label2"), "Ziehungen mit der gesuchten Kombination 8 22:   3 mal");
    EXPECT_EQ(Text(f, "txtZweier"), "3");
    EXPECT_EQ(Text(f, "Text2"), "3");
    EXPECT_EQ(Text(f, "Text3"), "");
    Klicken(f, "Befehl18");
    const QByteArray csv = u.Desktopdatei("kombinationen-8-22.csv");
    EXPECT_TRUE(csv.startsWith("1955/42,Sa,"));
    EXPECT_TRUE(csv.contains(",08,22,45,46,47,48,-,\r\n"));
    EXPECT_EQ(csv.count("\r\n"), 3);
    EXPECT_EQ(LOTTO1.Pfad, pfad);
    u.klick(1);
    u.klick(2);
    EXPECT_EQ(Text(f, "Label2"), "Ziehungen mit der gesuchten Kombination 1 2 8 22: 0 (noch nicht gezogen)");
    EXPECT_EQ(u.zeilen(), 0);
}

TEST(frmZusammenLottoneu, FehlendeSerieZaehltKeineZiehung)
{
    Zeitreiseumgebung u;
    std::remove(u.datei("MBLOTTO.DAT").c_str());
    for (int z : {3, 9, 17, 25, 30, 44}) u.klick(z);
    ASSERT_FALSE(u.meldungen.empty());
    EXPECT_EQ(u.meldungen.back().rfind("ERROR 53: ", 0), 0u);
    EXPECT_EQ(Text(u.f, "Bezeichnung1"), "Ausgewertete Ziehungen: 6");
    EXPECT_EQ(Text(u.f, "txtSechser"), "0");
}

TEST(frmZusammenLottoneu, PositionszahlUndSchritte)
{
    Zeitreiseumgebung u;
    frmZusammenLottoneu* f = u.f;
    Klicken(f, "Befehl3");
    EXPECT_TRUE(Kind<QWidget>(f, "Rahmen4")->isVisibleTo(f));
    Kind<QLineEdit>(f, "Text7")->setText("6324251");
    Klicken(f, "Befehl6");
    EXPECT_EQ(Text(f, "Text7"), "6.324.251");
    EXPECT_EQ(Text(f, "Bezeichnung13"), "6.324.251");
    EXPECT_EQ(Text(f, "Bezeichnung15"), "40");
    EXPECT_EQ(Text(f, "Bezeichnung16"), "49");
    Klicken(f, "Befehl5");
    EXPECT_EQ(Text(f, "Bezeichnung15"), "41");
    EXPECT_EQ(Text(f, "Bezeichnung16"), "42");
    Kind<QLineEdit>(f, "Text7")->setText("13983817");
    Klicken(f, "Befehl6");
    EXPECT_EQ(Text(f, "Bezeichnung19"), "Fehler");
    EXPECT_EQ(Text(f, "Bezeichnung16"), "42");
    u.klick(7);  // a click on the field closes the panel
    EXPECT_FALSE(Kind<QWidget>(f, "Rahmen4")->isVisibleTo(f));
}
