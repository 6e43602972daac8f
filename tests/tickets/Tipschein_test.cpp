// Tip rows, their comparison with one draw and the ticket files.
#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "tickets/Tipschein.h"

namespace {
// Builds a row from six field texts. The Superzahl defaults to "0", the value an unfilled loaded
// row also carries.
TipReihe reihe(std::array<std::string, 6> f, std::string sz = "0")
{
    TipReihe r;
    r.felder = std::move(f);
    r.sz = std::move(sz);
    return r;
}
}  // namespace

TEST(Tipschein, DateiBytesUndLaden)
{
    // Rows not set below stay default-constructed and produce no line.
    TipReihen r{};
    r[1] = reihe({"3", "12", "23", "34", "41", "49"}, "5");   // one digit: a blank before it
    r[4] = reihe({"07", "8", "9", "10", "11", "12"}, "");     // a typed zero stays; no Superzahl
    r[6] = reihe({"", "2", "3", "4", "5", "6"});               // first field empty: not saved
    r[7] = reihe({"1", "2", "3", "4", "5", "5"});               // marked faulty: not saved
    // One fault flag per row; only row 7 is flagged.
    std::array<bool, AnzahlTipReihen> fehler{};
    fehler[7] = true;
    // Qualifying rows are written in row order: year-week, a dot, the six numbers two wide and
    // joined by dots, a colon, the Superzahl and CRLF. A one-digit number gets a blank before it,
    // and a typed leading zero stays.
    const std::string inhalt = TipscheinInhalt("202451", r, fehler);
    EXPECT_EQ(inhalt, "202451. 3.12.23.34.41.49:5\r\n"
                      "202451.07. 8. 9.10.11.12:\r\n");

    // Loading fills rows 1 and 2 with the two-character fields as they stand.
    const TipReihen g = TipscheinZeilenLesen(inhalt);
    // Loaded rows fill from index 0, so the first saved line becomes g[0], its first number kept
    // as the two characters " 3".
    EXPECT_EQ(g[0].felder, (std::array<std::string, 6>{" 3", "12", "23", "34", "41", "49"}));
    EXPECT_EQ(g[0].sz, "5");
    EXPECT_EQ(g[1].felder[0], "07");
    EXPECT_EQ(g[1].sz, "");  // a 25-character line has no Superzahl
    // Rows without a line have six empty fields and the Superzahl "0".
    for (int k = 2; k < AnzahlTipReihen; ++k) {
        EXPECT_EQ(g[k].felder, (std::array<std::string, 6>{})) << k;
        EXPECT_EQ(g[k].sz, "0");
    }
    // No row qualifies: an empty file.
    EXPECT_EQ(TipscheinInhalt("202451", TipReihen{}, {}), "");

    // Lines after the twelfth are ignored; LF line ends are read too.
    std::string vierzehn;
    // Fourteen lines with LF ends; line k ends in k + 10, so the twelfth line puts 22 into v[11],
    // the last row kept.
    for (int k = 1; k <= 14; ++k) vierzehn += "202401. 1. 2. 3. 4. 5." + std::to_string(k + 10) + ":1\n";
    const TipReihen v = TipscheinZeilenLesen(vierzehn);
    EXPECT_EQ(v[11].felder[5], "22");
}

TEST(Tipschein, JahrWocheVorschlagUndPruefung)
{
    // The suggestion is the week after the given one: 51 gives 52, 52 gives 53, and after 53 the
    // year rolls over to week 01. The largest int year still rolls over, to 2147483648, without
    // wrapping.
    EXPECT_EQ(JahrWocheVorschlag(2024, 51), "202452");
    EXPECT_EQ(JahrWocheVorschlag(2024, 52), "202453");
    EXPECT_EQ(JahrWocheVorschlag(2020, 53), "202101");
    EXPECT_EQ(JahrWocheVorschlag(2026, 1), "202602");
    EXPECT_EQ(JahrWocheVorschlag(INT32_MAX, 53), "214748364801");  // a damaged record's year

    // Each case holds the input, whether it is a usable year-week, and whether its week part can
    // be read on its own.
    struct Fall {
        const char* eingabe;
        bool gueltig;
        bool wocheLesbar;
    };
    // Valid inputs have exactly six characters, all digits, with a week from 01 to 53. "20a412"
    // fails though its week 12 is readable, while "2024xy" and "x" have no readable week.
    const Fall faelle[] = {
        {"202401", true, true},   {"202453", true, true},    {"20241", false, true},
        {"2024011", false, true}, {"202400", false, true},   {"202454", false, true},
        {"20a412", false, true},  // letters in the year never reach a file name
        {"../.12", false, true},  {"2024xy", false, false}, {"x", false, false},
        {" 2024 1", false, true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(JahrWocheGueltig(f.eingabe), f.gueltig) << f.eingabe;
        EXPECT_EQ(JahrWocheWocheLesbar(f.eingabe), f.wocheLesbar) << f.eingabe;
    }
    // Each Saturday and Wednesday variant maps to a fixed prefix, S_ or M_.
    EXPECT_EQ(TipscheinPraefix(Spielart::SamstagBeimStart), "S_");
    EXPECT_EQ(TipscheinPraefix(Spielart::MittwochB), "M_");
    // The annual check ignores case in both AL and the extension.
    EXPECT_TRUE(IstJahresTipscheindatei("S_2004AL.dat"));
    EXPECT_TRUE(IstJahresTipscheindatei("m_2004aL.DAT"));
    EXPECT_FALSE(IstJahresTipscheindatei("S_200412.dat"));
}

TEST(Tipschein, DateilisteIgnoriertGrossKlein)
{
    TempOrdner t;
    // Names equal but for case stand in byte order, whatever order the folder lists
    // them in (several pairs, so that some come out of the folder the other way round).
    for (const char* n : {"s_200412.dat", "S_200412.dat", "S_200501.DAT", "s_200501.DAT", "s_200502.dat",
                          "S_200502.dat", "S_200503.dat", "s_200503.dat", "s_2003al.DAT", "M_200401.dat", "S_x.txt",
                          "SALOTTO.DAT"})
        t.schreiben(n, "");
    // Only names with the game's prefix and a .dat extension, in any case, are listed. S_x.txt and
    // SALOTTO.DAT drop out, and M_200401.dat appears only for Wednesday. Names compare without
    // case, so s_2003al comes first since 2003 precedes 2004. Names that differ only in case
    // follow byte order: uppercase S before lowercase s.
    EXPECT_EQ(Tipscheindateien(t.pfad(), Spielart::Samstag),
              (std::vector<std::string>{"s_2003al.DAT", "S_200412.dat", "s_200412.dat", "S_200501.DAT", "s_200501.DAT",
                                        "S_200502.dat", "s_200502.dat", "S_200503.dat", "s_200503.dat"}));
    EXPECT_EQ(Tipscheindateien(t.pfad(), Spielart::MittwochB), (std::vector<std::string>{"M_200401.dat"}));
}

TEST(Tipschein, ZahlKlickSortiertUndEntferntDoppelte)
{
    std::array<std::string, 6> f{"12", "5", "", "", "", ""};
    // 5 is already present, so after sorting only two numbers remain. The return is 1, the index
    // of the last filled field, which also holds in the two cases below.
    EXPECT_EQ(ReiheNachZahlKlick(f, 2, 5), 1);
    EXPECT_EQ(f, (std::array<std::string, 6>{"5", "12", "", "", "", ""}));

    // Full row, current field 5: replaced and re-sorted.
    f = {"1", "2", "3", "4", "5", "6"};
    // The 6 in field 5 gives way to 49, and the last filled field is again 5.
    EXPECT_EQ(ReiheNachZahlKlick(f, 5, 49), 5);
    EXPECT_EQ(f, (std::array<std::string, 6>{"1", "2", "3", "4", "5", "49"}));

    // Fields that hold no number 1..49 drop out without harm.
    f = {"x", "0", "99", "", "7", ""};
    // x, 0 and 99 are cleared, 3 goes into field 3, and sorting packs the row to 3 and 7.
    EXPECT_EQ(ReiheNachZahlKlick(f, 3, 3), 1);
    EXPECT_EQ(f, (std::array<std::string, 6>{"3", "7", "", "", "", ""}));

    // Rows run from 1 to 12 and fields from 0 to 5, and movement wraps. Forward goes from row 12
    // field 5 to row 1 field 0, back goes the other way, and down or up moves between rows 12 and
    // 1 while keeping the field.
    EXPECT_EQ(CursorVor({12, 5}).zeile, 1);
    EXPECT_EQ(CursorVor({12, 5}).feld, 0);
    EXPECT_EQ(CursorZurueck({1, 0}).zeile, 12);
    EXPECT_EQ(CursorZurueck({1, 0}).feld, 5);
    EXPECT_EQ(CursorRunter({12, 3}).zeile, 1);
    EXPECT_EQ(CursorRunter({12, 3}).feld, 3);
    EXPECT_EQ(CursorHoch({1, 4}).zeile, 12);
    EXPECT_EQ(CursorHoch({1, 4}).feld, 4);
}

TEST(Tipschein, ZiehungsfelderPruefung)
{
    const std::array<std::string, 7> gut{"5", "5", "10", "20", "30", "40", "3"};
    // With no rows to compare, ziehungGueltig reports on the draw alone.
    EXPECT_TRUE(TippsVergleichen(gut, {}).ziehungGueltig);
    // Each bad draw breaks one rule: unsorted numbers, an empty number field, a letter, 50 above
    // 49, or an empty Superzahl.
    const std::array<std::array<std::string, 7>, 5> schlecht{{
        {"10", "5", "11", "20", "30", "40", "3"},
        {"1", "2", "", "20", "30", "40", "3"},
        {"a", "2", "3", "20", "30", "40", "3"},
        {"1", "2", "3", "20", "30", "50", "3"},
        {"1", "2", "3", "20", "30", "40", ""},
    }};
    for (const auto& z : schlecht) EXPECT_FALSE(TippsVergleichen(z, {}).ziehungGueltig) << z[0] << z[2] << z[5];
}

TEST(Tipschein, VergleichDerReihen)
{
    const std::array<std::string, 7> ziehung{"5", "12", "18", "25", "33", "44", "3"};
    // fehler, gewinn, szMarke and treffer are the row's expected fault flag, win text, Superzahl
    // mark and hit count.
    struct Fall {
        TipReihe reihe;
        bool fehler;
        const char* gewinn;
        bool szMarke;
        int treffer;
    };
    // Traced examples: three hits give 3-er, and with the matching Superzahl 3 they give 3-er+SZ.
    // Two hits with the Superzahl give 2-er+SZ even in a faulty row. A valid row with no hits
    // shows 0, and an empty row is neither faulty nor shown. " 5" with a leading blank still hits
    // 5, giving 6-er+SZ.
    const Fall faelle[] = {
        {reihe({"1", "2", "3", "4", "5", "5"}), true, "2", false, 2},  // both fives hit
        {reihe({"5", "5", "20", "30", "40", "41"}, "3"), true, "2-er+SZ", true, 2},  // faulty, two hits
        {reihe({"5", "12", "18", "30", "40", "41"}, ""), false, "3-er", false, 3},
        {reihe({"5", "12", "18", "30", "40", "41"}, "3"), false, "3-er+SZ", true, 3},
        {reihe({"5", "12", "18", "25", "40", "41"}, "4"), false, "4-er", false, 4},
        {reihe({"5", "2", "3", "4", "6", "7"}, "3"), true, "", false, 1},
        {reihe({"5", "7", "8", "9", "10", "11"}, "3"), false, "1", false, 1},
        {reihe({"5", "12", "18", "25", "33", ""}), true, "", false, 5},  // five numbers
        {reihe({"", "", "", "", "", ""}), false, "", false, 0},
        {reihe({"1", "2", "3", "4", "6", "7"}), false, "0", false, 0},
        {reihe({"12", "44", "", "", "", ""}, "x"), true, "2", false, 2},
        {reihe({" 5", "12", "18", "25", "33", "44"}, "3"), false, "6-er+SZ", true, 6},
    };
    TipReihen r{};
    // The twelve cases fill rows 0 to 11, so each result is read back at the same index.
    for (size_t i = 0; i < std::size(faelle); ++i) r[i] = faelle[i].reihe;
    const auto e = TippsVergleichen(ziehung, r);
    ASSERT_TRUE(e.ziehungGueltig);
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const auto& f = faelle[i];
        const bool fehler = f.fehler;
        const std::string gewinn = f.gewinn;
        EXPECT_EQ(e.reihen[i].fehler, fehler) << i;
        EXPECT_EQ(e.reihen[i].gewinn, gewinn) << i;
        EXPECT_EQ(e.reihen[i].szTreffer, f.szMarke) << i;
        EXPECT_EQ(e.reihen[i].trefferzahl, f.treffer) << i;
    }
    // treffer flags each field that hits: both fives of row 1, but not its 20.
    EXPECT_TRUE(e.reihen[1].treffer[0] && e.reihen[1].treffer[1]);  // both fives coloured
    EXPECT_FALSE(e.reihen[1].treffer[2]);
}
