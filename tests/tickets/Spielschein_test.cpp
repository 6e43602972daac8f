// The play slip: print-list lines, mark geometry in millimetres, the print
// confirmation, the settings file and quick tips.
#include <gtest/gtest.h>

#include <set>

#include "TestHelfer.h"
#include "core/kit/Ini.h"
#include "tickets/Spielschein.h"

namespace {
std::array<bool, 50> zahlen(std::initializer_list<int> z)
{
    std::array<bool, 50> f{};
    for (int n : z) f[static_cast<size_t>(n)] = true;
    return f;
}

// The marks of one field, sorted as FillLotto writes them.
void erwarteMarken(const std::vector<Marke>& m, size_t ab, const std::vector<std::pair<double, double>>& soll)
{
    ASSERT_GE(m.size(), ab + soll.size());
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(m[ab + i].x, soll[i].first, 1e-9) << i;
        EXPECT_NEAR(m[ab + i].y, soll[i].second, 1e-9) << i;
    }
}
}  // namespace

TEST(Spielschein, Drucklistenzeilen)
{
    EXPECT_EQ(DrucklisteAusReihe({"3", "12", "23", "34", "41", "49"}), "            3 12 23 34 41 49");
    EXPECT_EQ(DrucklisteAusTipscheinzeile("202451. 3.12.23.34.41.49:5"), "            3 12 23 34 41 49:5");
    const std::string q = DrucklisteQuicktipp(1, zahlen({3, 7, 12, 25, 33, 41}));
    EXPECT_EQ(q, " Tipp  1:   3  7 12 25 33 41");
    EXPECT_EQ(q.size(), 28u);
    // All three forms put the numbers at characters 12-13, 15-16, ..., 27-28.
    for (const std::string& z : {DrucklisteAusReihe({"3", "12", "23", "34", "41", "49"}), q})
        EXPECT_EQ(DrucklistenzeileZahlen(z), z == q ? zahlen({3, 7, 12, 25, 33, 41}) : zahlen({3, 12, 23, 34, 41, 49}));
    // Pieces that are no number 1..49 are skipped, a repeated number marks once.
    EXPECT_EQ(DrucklistenzeileZahlen(DrucklisteAusReihe({"x", "50", "0", "7", "7", "49"})), zahlen({7, 49}));
}

TEST(Spielschein, MarkenInMillimetern)
{
    Scheinoptionen o;
    std::vector<std::string> liste(12, DrucklisteAusReihe({"", "", "", "", "", ""}));
    liste[0] = DrucklisteAusReihe({"1", "2", "3", "4", "5", "6"});
    liste[11] = DrucklisteAusReihe({"43", "44", "45", "46", "47", "48"});
    auto m = Scheinmarken(liste, o, 0, 0);
    erwarteMarken(m, 0, {{19.2, 5.6}, {22.7, 5.6}, {26.2, 5.6}, {29.7, 5.6}, {33.2, 5.6}, {36.7, 5.6}});
    erwarteMarken(m, 6, {{144.7, 54.9}, {148.2, 54.9}, {151.7, 54.9}, {155.2, 54.9}, {158.7, 54.9}, {162.2, 54.9}});
    // Options: Samstag, Spiel 77 "Nein", Super 6 "Nein", 1 week (no mark), Glücksspirale "Nein".
    erwarteMarken(m, 12, {{137.9, 66.0}, {73.2, 73.6}, {105.5, 73.6}, {137.8, 73.6}});
    EXPECT_EQ(m.size(), 16u);

    // Quick tip 12 in list line 11: field 12, column 5, lower row.
    liste[11] = DrucklisteQuicktipp(12, zahlen({3, 7, 12, 25, 33, 41}));
    m = Scheinmarken(liste, o, 0, 0);
    const Marke e = Feldecke(11, 0, 0);
    EXPECT_NEAR(e.x, 18.7 + 5 * 25.1, 1e-9);
    EXPECT_NEAR(e.y, 4.8 + 26.5, 1e-9);
    erwarteMarken(m, 6, {{e.x + 2 * 3.5 + 0.5, e.y + 0.8}, {e.x + 6 * 3.5 + 0.5, e.y + 0.8}, {e.x + 4 * 3.5 + 0.5, e.y + 3.8 + 0.8}});

    // An offset of 1.5 mm to the right and -0.7 mm moves every mark, options included.
    o = Scheinoptionen{true, true, true, true, true, 5, false};
    const auto mv = Scheinmarken({liste[0]}, o, 1.5, -0.7);
    erwarteMarken(mv, 0, {{20.7, 4.9}});
    erwarteMarken(mv, 6, {{139.4, 65.3}, {160.8, 65.3}, {64.0, 72.9}, {96.2, 72.9}, {107.1, 65.3}, {128.6, 72.9}});
    EXPECT_EQ(mv.size(), 12u);

    // Run times by option; the retired 13 weeks draw no stray mark at the left edge.
    for (int i : {0, 1, 2, 3}) {
        o = Scheinoptionen{};
        o.laufzeit = i;
        const auto ml = Scheinmarken({}, o, 0, 0);
        ASSERT_EQ(ml.size(), 5u);
        EXPECT_NEAR(ml[3].x, Slip::Laufzeit[i], 1e-9);
        EXPECT_NEAR(ml[3].y, 66.0, 1e-9);
    }
    o = Scheinoptionen{};
    o.laufzeit13 = true;
    for (const auto& mk : Scheinmarken({}, o, 0, 0)) EXPECT_GT(mk.x, 30.0);
    EXPECT_EQ(Scheinmarken({}, o, 0, 0).size(), 4u);
}

TEST(Spielschein, NieMehrAlsZwoelfFelder)
{
    std::vector<std::string> liste(24, DrucklisteAusReihe({"1", "2", "3", "4", "5", "6"}));
    const auto m = Scheinmarken(liste, Scheinoptionen{}, 0, 0);
    EXPECT_EQ(m.size(), 12u * 6 + 4);
    for (const auto& mk : m) EXPECT_LT(mk.x, 172.0);
    EXPECT_EQ(ZuVieleTippsText(24), "Ein Spielschein hat nur zwölf Felder. Von den 24 Tipps werden nur die ersten zwölf gedruckt.");
}

TEST(Spielschein, Druckbestaetigung)
{
    Scheinoptionen o{true, true, true, false, false, 5, true};
    EXPECT_EQ(Druckbestaetigung(o, 24, "PDF-Datei"),
              "Soll der Tippschein in dieser Form gedruckt werden? \r\nJa= Drucken, Nein=Angaben ändern\r\n\r\n"
              "Spielart:\t\tSamstags- und Mittwochslotto\r\nAnzahl der Tipps:\t24\r\nSpiel77:\t\tJa\r\n"
              "Super6:\t\tNein\r\nGlueckspirale:\tNein\r\nLaufzeit:\t\tDauerspiel\r\n\r\nAuf Drucker:\tPDF-Datei\r\n");
    o = Scheinoptionen{true, false, false, false, true, 6, false};
    const std::string t = Druckbestaetigung(o, 0, "X");
    EXPECT_NE(t.find("Spielart:\t\tSamstagslotto\r\nAnzahl der Tipps:\t0\r\n"), std::string::npos);
    EXPECT_NE(t.find("Glueckspirale:\tJa\r\nLaufzeit:\t\t1 Woche\r\n"), std::string::npos);
}

TEST(Spielschein, EinstellungenInDerIniDatei)
{
    TempOrdner t;
    const std::string ini = t.datei("druck_settings.ini");
    Druckeinstellungen e;
    EXPECT_FALSE(DruckeinstellungenLesen(ini, Spielart::Samstag, e));
    EXPECT_EQ(e.optionen, Scheinoptionen{});  // no file: the initial state, Samstag checked

    // Another section of the same file is kept.
    t.schreiben("druck_settings.ini", "[Kombinationen]\r\nAnzahl=6\r\n");
    e.horizontal = -15;
    e.vertikal = 70;
    e.optionen = Scheinoptionen{true, false, true, false, true, 2, false};
    ASSERT_TRUE(DruckeinstellungenSchreiben(ini, e));
    EXPECT_EQ(t.lesen("druck_settings.ini"),
              "[Kombinationen]\r\nAnzahl=6\r\n[Druck_Settings]\r\nDruck_Versatz_horizontal=-15\r\n"
              "Druck_Versatz_vertikal=70\r\nSpiel_77=Ja\r\nSuper_6=Nein\r\nGluecksspirale=Ja\r\n"
              "Tippschein_Laufzeit=4\r\n");

    Druckeinstellungen g;
    ASSERT_TRUE(DruckeinstellungenLesen(ini, Spielart::MittwochA, g));
    EXPECT_EQ(g.horizontal, -15);
    EXPECT_EQ(g.vertikal, 70);
    EXPECT_EQ(g.optionen, (Scheinoptionen{false, true, true, false, true, 2, false}));  // days follow Spielart

    // Exact comparisons; bad numbers are ignored; "13" selects the hidden option.
    IniSchreiben(ini, "Druck_Settings", "Spiel_77", "ja");
    IniSchreiben(ini, "Druck_Settings", "Druck_Versatz_horizontal", "71");
    IniSchreiben(ini, "Druck_Settings", "Druck_Versatz_vertikal", "1,5");
    IniSchreiben(ini, "Druck_Settings", "Tippschein_Laufzeit", "13");
    Druckeinstellungen h;
    h.horizontal = 3;
    ASSERT_TRUE(DruckeinstellungenLesen(ini, Spielart::SamstagBeimStart, h));
    EXPECT_EQ(h.horizontal, 3);
    EXPECT_EQ(h.vertikal, 0);
    EXPECT_FALSE(h.optionen.spiel77);
    EXPECT_FALSE(h.optionen.samstag);
    EXPECT_FALSE(h.optionen.mittwoch);
    EXPECT_TRUE(h.optionen.laufzeit13);
    EXPECT_EQ(h.optionen.laufzeit, 6);

    // Writing the run time: the last selected option in index order wins.
    Scheinoptionen o;
    o.laufzeit13 = true;
    EXPECT_EQ(LaufzeitWert(o), "1");  // index 6 after 4
    o.laufzeit = 5;
    EXPECT_EQ(LaufzeitWert(o), "Dauerspiel");
    o.laufzeit = 2;
    EXPECT_EQ(LaufzeitWert(o), "13");
    o.laufzeit = -1;
    o.laufzeit13 = false;
    EXPECT_EQ(LaufzeitWert(o), "");
}

TEST(Spielschein, QuicktippsAusEinemGenerator)
{
    Zufallstipp z(1234);
    std::set<std::array<bool, 50>> verschieden;
    for (int k = 0; k < 200; ++k) {
        const auto t = z.GenerateTipp();
        EXPECT_EQ(std::count(t.begin(), t.end(), true), 6);
        EXPECT_FALSE(t[0]);
        verschieden.insert(t);
    }
    // One generator seeded once gives different tips one after another.
    EXPECT_GT(verschieden.size(), 195u);
}
