#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "drawfiles/Ziehungsanzeige.h"

TEST(Ziehungsanzeige, ListLinesOfTheRealHistory)
{
    ProgrammUmgebung u;
    u.echteSamstagsdatei();
    ZiehungenLaden();
    const std::string erste = Ziehungslistenzeile(LOTTO1, 1, Spielart::Samstag);
    ASSERT_EQ(erste.size(), 59u);
    EXPECT_EQ(erste.substr(0, 33), "0001     So, 09.10.1955 1955/41  ");
    EXPECT_EQ(erste.substr(50), "    -   -");  // no Zusatzzahl in the archive, no Superzahl yet
    EXPECT_EQ(Ziehungslistenzeile(LOTTO1, 1887, Spielart::Samstag).back(), static_cast<char>('0' + LOTTO1.SZ[1887]));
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
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).jahr, "2024");
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).woche, "53");
    u.schreiben("SALOTTO.DAT", "2026,53,03,11,23,34,40,47,12,5\r\n");
    ZiehungenLaden();
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).jahr, "2027");
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).woche, "01");
    EXPECT_EQ(ZiehungAnzeigen(LOTTO1, 1, Spielart::Samstag).feld[2], " 3");
    EXPECT_EQ(ZiehungAnzeigen(LOTTO1, 1, Spielart::Samstag).feld[8], "12");
    // A damaged record with the largest year: the next year is counted, not overflowed.
    u.schreiben("SALOTTO.DAT", "2147483647,53,03,11,23,34,40,47,12,5\r\n");
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.Spieljahr[1], INT32_MAX);
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).jahr, "2147483648");
    EXPECT_EQ(NaechsteSpielwoche(LOTTO1).woche, "01");
}
