// The texts of a series: every form and its first draw over every series value, and
// the tag of a draw from its date text with a Tuesday taken either way.
#include <gtest/gtest.h>

#include <string>

#include "core/draws/Serientexte.h"

namespace {

TEST(Serientexte, JedeFormUeberAlleSerien)
{
    struct Fall {
        Spielart spielart;
        const char *gross, *klein, *ohneKlammern, *kuerzelMitKlammern, *kuerzelOhneKlammern, *kuerzelProtokoll;
        const char* startjahr;
        int startwoche;
    };
    const Fall faelle[] = {
        {Spielart::SamstagBeimStart, "SAMSTAGSLOTTO", "Samstagslotto", "Samstagslotto", "Sa", "Sa", "Sa", "1955", 41},
        {Spielart::Samstag, "SAMSTAGSLOTTO", "Samstagslotto", "Samstagslotto", "Sa", "Sa", "Sa", "1955", 41},
        {Spielart::MittwochA, "MITTWOCHSLOTTO ", "Mittwochslotto ", "Mittwochslotto ", "Mi", "Mi", "Mi", "1986", 23},
        {Spielart::MittwochB, "MITTWOCHSLOTTO (B)", "Mittwochslotto (B)", "Mittwochslotto B", "Mi(B)", "MiB",
         "M(B)", "1986", 23},
        // A value that is no series: the names and the first draw fall back to
        // Saturday, except the unbracketed name, which is empty.
        {static_cast<Spielart>(7), "SAMSTAGSLOTTO", "Samstagslotto", "", "Sa", "Sa", "Sa", "1955", 41},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.spielart));
        EXPECT_EQ(SeriennameGross(f.spielart), f.gross);
        EXPECT_EQ(SeriennameKlein(f.spielart), f.klein);
        EXPECT_EQ(SeriennameOhneKlammern(f.spielart), f.ohneKlammern);
        EXPECT_EQ(SerienkuerzelMitKlammern(f.spielart), f.kuerzelMitKlammern);
        EXPECT_EQ(SerienkuerzelOhneKlammern(f.spielart), f.kuerzelOhneKlammern);
        EXPECT_EQ(SerienkuerzelProtokoll(f.spielart), f.kuerzelProtokoll);
        EXPECT_EQ(StartjahrText(f.spielart), f.startjahr);
        EXPECT_EQ(Startwoche(f.spielart), f.startwoche);
    }
}

TEST(Serientexte, KuerzelAusDatumMitDienstagAlsSaOderDi)
{
    struct Fall {
        const char* datum;
        const char* alsSa;  // DienstagImKuerzel::Sa
        const char* alsDi;  // DienstagImKuerzel::Di
    };
    const Fall faelle[] = {
        {"Sa, 18.07.2026", "Sa", "Sa"},
        {"So, 09.10.1955", "Sa", "Sa"},
        {"Mo, 26.12.1960", "Sa", "Sa"},
        {"Di, 26.12.1961", "Sa", "Di"},  // the one place the two lists differ
        {"Mi, 06.12.2000", "Mi", "Mi"},
        {"Mi, 29.11.2000 (B)", "Mi(B)", "Mi(B)"},
        {"Di, 27.01.1998 (B)", "Di(B)", "Di(B)"},  // with "(B)" it is no Tuesday tag any more
        {"Fr, 01.01.1999", "Fr", "Fr"},            // another weekday keeps its two letters
        {"kaputt", "ka", "ka"},
        {"Mi, 01.01.2000 (b)", "Mi", "Mi"},        // only a capital B marks the B series
        {"Boden", "Bo(B)", "Bo(B)"},
        {"D", "D", "D"},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SerienkuerzelAusDatum(f.datum, DienstagImKuerzel::Sa), f.alsSa) << f.datum;
        EXPECT_EQ(SerienkuerzelAusDatum(f.datum, DienstagImKuerzel::Di), f.alsDi) << f.datum;
    }
}

TEST(Serientexte, KuerzelEinerSerieIstDasIhrerDaten)
{
    // The bracketed tag of a series is what its usual date texts give, either way.
    const struct {
        Spielart spielart;
        const char* datum;
    } faelle[] = {{Spielart::Samstag, "Sa, 18.07.2026"},
                  {Spielart::SamstagBeimStart, "So, 09.10.1955"},
                  {Spielart::MittwochA, "Mi, 06.12.2000"},
                  {Spielart::MittwochB, "Mi, 29.11.2000 (B)"}};
    for (const auto& f : faelle) {
        EXPECT_EQ(SerienkuerzelAusDatum(f.datum, DienstagImKuerzel::Sa), SerienkuerzelMitKlammern(f.spielart));
        EXPECT_EQ(SerienkuerzelAusDatum(f.datum, DienstagImKuerzel::Di), SerienkuerzelMitKlammern(f.spielart));
    }
}

}  // namespace
