/*
 * Tests the text forms of loaded draws. Ziehungslistenzeile builds a list line for a 1-based draw
 * index, GespeicherteZiehungen the range summary, ZiehungAnzeigen ten display fields, and
 * NaechsteSpielwoche the proposed next year and week. Each test writes a draw file through
 * ProgrammUmgebung, loads it into LOTTO1 with ZiehungenLaden, and checks the texts, including
 * damaged values such as negative numbers and the largest int year.
 */
#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "drawfiles/Ziehungsanzeige.h"

TEST(Ziehungsanzeige, ListLinesOfTheRealHistory)
{
    ProgrammUmgebung u;
    u.echteSamstagsdatei();
    ZiehungenLaden();
    const std::string erste = Ziehungslistenzeile(LOTTO1, 1, Spielart::Samstag);
    // The first draw's line has 59 characters; its tail shows "-" for both the missing Zusatzzahl
    // and the missing Superzahl.
    ASSERT_EQ(erste.size(), 59u);
    EXPECT_EQ(erste.substr(0, 33), "0001     So, 09.10.1955 1955/41  ");
    EXPECT_EQ(erste.substr(50), "    -   -");  // no Zusatzzahl in the archive, no Superzahl yet
    // By draw 1887 the archive holds a Superzahl digit, which ends the line.
    EXPECT_EQ(Ziehungslistenzeile(LOTTO1, 1887, Spielart::Samstag).back(), static_cast<char>('0' + LOTTO1.SZ[1887]));
    // Index 0 and one past the 3693 loaded draws both give an empty line.
    EXPECT_EQ(Ziehungslistenzeile(LOTTO1, 0, Spielart::Samstag), "");
    EXPECT_EQ(Ziehungslistenzeile(LOTTO1, 3694, Spielart::Samstag), "");
    EXPECT_EQ(GespeicherteZiehungen(LOTTO1, Spielart::Samstag),
              "- 3693 Gespeicherte Ziehungen von 1955/41 bis 2026/29 -");
    const AngezeigteZiehung a = ZiehungAnzeigen(LOTTO1, 1, Spielart::Samstag);
    EXPECT_EQ(a.feld[0], "1955");
    EXPECT_EQ(a.feld[8], "-");
    EXPECT_EQ(a.feld[9], "-");
}

TEST(Ziehungsanzeige, ProposalAfterWeek52And53)
{
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", "2024,52,03,11,23,34,40,47,00,5\r\n");
    ZiehungenLaden();
    // Week 52 is followed by week 53 of the same year, and week 53 by week 01 of the next year.
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).jahr, "2024");
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).woche, "53");
    u.schreiben("SALOTTO.DAT", "2026,53,03,11,23,34,40,47,12,5\r\n");
    ZiehungenLaden();
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).jahr, "2027");
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).woche, "01");
    // The first main number, 3, is right-aligned to two characters.
    EXPECT_EQ(ZiehungAnzeigen(LOTTO1, 1, Spielart::Samstag).feld[2], " 3");
    EXPECT_EQ(ZiehungAnzeigen(LOTTO1, 1, Spielart::Samstag).feld[8], "12");
    // A damaged record with the largest year: the next year is counted, not overflowed.
    u.schreiben("SALOTTO.DAT", "2147483647,53,03,11,23,34,40,47,12,5\r\n");
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.Spieljahr[1], INT32_MAX);
    // INT32_MAX plus one is shown as 2147483648, so the next year is worked out in a wider type
    // than the stored one.
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).jahr, "2147483648");
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).woche, "01");
}

TEST(Ziehungsanzeige, DamagedValuesKeepTheirSignInsideTheWidth)
{
    // The loaders store what the file holds: the list shows a negative value with its
    // sign inside the column ("-005"), a wider one whole.
    ProgrammUmgebung u;
    u.schreiben("SALOTTO.DAT", "-5,-3,-1,02,03,04,05,123,-7,-2\r\n");
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.AnzahlZiehungen, 1);
    // The year -5 becomes "-005", with its sign inside the four-character width. The value 123 is
    // shown whole and makes the line one character longer. The Superzahl -2 shows as "-".
    EXPECT_EQ(Ziehungslistenzeile(LOTTO1, 1, Spielart::Samstag),
              "0001     So, 09.10.1955 -005/-3  -1 02 03 04 05 123   -7   -");
    EXPECT_EQ(GespeicherteZiehungen(LOTTO1, Spielart::Samstag), "- 1 Gespeicherte Ziehungen von 1955/41 bis -005/-3 -");
    // From week -3 the proposal is week -2 of the same year.
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).jahr, "-005");
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).woche, "-2");
    const AngezeigteZiehung a = ZiehungAnzeigen(LOTTO1, 1, Spielart::Samstag);
    const std::string felder[10] = {"-005", "-3", "-1", " 2", " 3", " 4", " 5", "123", "-7", "-"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.feld[i], felder[i]) << i;

    struct Fall {
        const char* satz;
        const char* jahr;
        const char* woche;
    };
    // Week 53 rolls over: year -1 becomes "0000" and -5 becomes "-004". Week 9 becomes "10" with
    // the five-digit year kept whole, and week -1 becomes "00".
    const Fall faelle[] = {{"-1,53,01,02,03,04,05,06,00,1\r\n", "0000", "01"},
                           {"-5,53,01,02,03,04,05,06,00,1\r\n", "-004", "01"},
                           {"12345,9,01,02,03,04,05,06,00,1\r\n", "12345", "10"},
                           {"7,-1,01,02,03,04,05,06,00,1\r\n", "0007", "00"}};
    for (const Fall& f : faelle) {
        u.schreiben("SALOTTO.DAT", f.satz);
        ZiehungenLaden();
        EXPECT_EQ(NaechsteSpielwoche(LOTTO1).jahr, f.jahr) << f.satz;
        EXPECT_EQ(NaechsteSpielwoche(LOTTO1).woche, f.woche) << f.satz;
    }
}
