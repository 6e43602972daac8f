/*
 * Tests the menu's free helpers: the loading heading, title and file label for each series, the
 * status line built from the draws loaded into LOTTO1, and the random tip. ProgrammUmgebung
 * provides the program folder and its draw files, and ZiehungenLaden loads whichever series
 * LOTTO1.Spielart selects before Statuszeile reads it.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestHelfer.h"
#include "menu/Auswahlmenue.h"

TEST(Auswahlmenue, TexteDerSerien)
{
    struct Fall { Spielart spielart; const char* ladung; const char* titel; const char* datei; };
    // SamstagBeimStart and Samstag share every text. The Mittwoch A title ends with a space that
    // the menu tests also expect.
    const Fall faelle[] = {
        {Spielart::SamstagBeimStart, " >>>>>>>>>>>     SALOTTO.DAT wird geladen      <<<<<<<<<<<",
         "Samstagslotto 6 aus 49", "SALOTTO.DAT; Samstagslotto"},
        {Spielart::Samstag, " >>>>>>>>>>>     SALOTTO.DAT wird geladen      <<<<<<<<<<<", "Samstagslotto 6 aus 49",
         "SALOTTO.DAT; Samstagslotto"},
        {Spielart::MittwochA, " >>>>>>>>>>>     MALOTTO.DAT wird geladen      <<<<<<<<<<<", "Mittwochslotto 6 aus 49 ",
         "MALOTTO.DAT; Mittwochslotto A"},
        {Spielart::MittwochB, " >>>>>>>>>>>     MBLOTTO.DAT wird geladen      <<<<<<<<<<<",
         "Mittwochslotto 6 aus 49 (B)", "MBLOTTO.DAT; Mittwochslotto B"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Ladeueberschrift(f.spielart), f.ladung) << f.spielart;
        EXPECT_EQ(Serientitel(f.spielart), f.titel) << f.spielart;
        EXPECT_EQ(Dateibezeichnung(f.spielart), f.datei) << f.spielart;
    }
}

TEST(Auswahlmenue, StatuszeileDerLetztenZiehung)
{
    ProgrammUmgebung u;
    u.echteSamstagsdatei();
    ZiehungenLaden();
    std::string zeile = "alt";
    // Statuszeile returns true and replaces the "alt" text completely.
    ASSERT_TRUE(Statuszeile(LOTTO1, Dateibezeichnung(Spielart::Samstag), zeile));
    EXPECT_EQ(zeile, "*** Letzte eingetragene Ziehung in Gewinnzahl-Datei (SALOTTO.DAT; Samstagslotto) ->  "
                     "2026/29 vom Sa, 18.07.2026 ***");
}

TEST(Auswahlmenue, StatuszeileMitKurzerWocheUndOhneZiehungen)
{
    ProgrammUmgebung u;
    // Each line holds year, draw week, six numbers, then two more fields. The second line,
    // 1986/24, is the last draw.
    u.schreiben("MALOTTO.DAT", "1986,23,04,10,17,28,40,45,13,0\r\n1986,24,01,02,03,04,05,06,07,0\r\n");
    LOTTO1.Spielart = Spielart::MittwochA;
    ZiehungenLaden();
    std::string zeile;
    ASSERT_TRUE(Statuszeile(LOTTO1, Dateibezeichnung(Spielart::MittwochA), zeile));
    // Datum is read at index 2 here, the same as the draw count, so index 2 belongs to the last of
    // the two draws.
    EXPECT_EQ(zeile, "*** Letzte eingetragene Ziehung in Gewinnzahl-Datei (MALOTTO.DAT; Mittwochslotto A) ->  "
                     "1986/24 vom " + LOTTO1.Datum[2] + " ***");
    LOTTO1.Spielwoche[2] = 7;
    ASSERT_TRUE(Statuszeile(LOTTO1, Dateibezeichnung(Spielart::MittwochA), zeile));
    // The week is zero-padded to two digits: 7 becomes "07".
    EXPECT_NE(zeile.find("1986/07 vom"), std::string::npos);

    // Nothing loaded, or a date missing for the last draw: the line stays as it was.
    zeile = "vorher";
    // With Datum shortened, the last draw has no date. With zero draws loaded the call also fails,
    // and in both cases zeile keeps its old text.
    LOTTO1.Datum.resize(2);
    EXPECT_FALSE(Statuszeile(LOTTO1, Dateibezeichnung(Spielart::MittwochA), zeile));
    LOTTO1.AnzahlZiehungen = 0;
    EXPECT_FALSE(Statuszeile(LOTTO1, Dateibezeichnung(Spielart::MittwochA), zeile));
    EXPECT_EQ(zeile, "vorher");
}

TEST(Auswahlmenue, ZufallstippSechsVerschiedeneZahlen)
{
    // A fixed seed makes the run repeatable. Over 2000 tips, each has six distinct numbers in
    // 1..49, and together they cover all 49.
    Zufallsgenerator g(12345);
    std::set<int32_t> gesehen;
    for (int i = 0; i < 2000; ++i) {
        const auto tipp = Zufallstipp(g);
        std::set<int32_t> s(tipp.begin(), tipp.end());
        ASSERT_EQ(s.size(), 6u);
        ASSERT_GE(*s.begin(), 1);
        ASSERT_LE(*s.rbegin(), 49);
        gesehen.insert(tipp.begin(), tipp.end());
    }
    EXPECT_EQ(gesehen.size(), 49u);
}
