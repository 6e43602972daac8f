/*
 * Tests the reading and writing of system files. SystemreiheLesen turns one row line into six
 * sorted numbers or a Reihenfehler, and Reihenfehlertext builds the message for that error.
 * SystemdateiLesen applies this line by line to fill List2 (display lines), List3 (rows joined by
 * '|'), Systemzahlen and Reihen. SystemdateiText and SystemdateiSchreiben write those lists back
 * out, and the round-trip tests read that output again to check that rows and leading comments
 * survive. GehaltenesSystem takes over a loaded Systemdatei and reads its rows back from List3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHelfer.h"
#include "core/systems/Systemdatei.h"

namespace {

// The reference row 1..6: the result expected from each separator variant and the content of most
// test files.
const Systemreihe Eins{1, 2, 3, 4, 5, 6};

// Ends every line, the last one included, with ende. Callers cut off the final character to get a
// variant whose last line end is shortened or gone.
std::string Zeilen(const std::vector<std::string>& z, const char* ende = "\r\n")
{
    std::string s;
    for (const auto& l : z) s += l + ende;
    return s;
}

}  // namespace

TEST(Systemdatei, EverySeparatorGivesTheSameRow)
{
    struct Fall {
        const char* zeile;
        Systemreihe reihe;
    };
    const Fall faelle[] = {
        {"1,2,3,4,5,6", Eins},
        {"1;2;3;4;5;6", Eins},
        {"1-2-3-4-5-6", Eins},
        {"1|2|3|4|5|6", Eins},
        {"1\t2\t3\t4\t5\t6", Eins},
        {"  1  2 3   4 5 6  ", Eins},
        // Five commas and five blanks: the comma comes first, the blanks are trimmed.
        {"1, 2, 3, 4, 5, 6", Eins},
        {"49 7 3 22 15 1", {1, 3, 7, 15, 22, 49}},
        {"07 008 9 10 11 12", {7, 8, 9, 10, 11, 12}},
    };
    // Each case is parsed with the duplicate test on. The row must come back sorted ascending with
    // leading zeros ignored, as the "49 7 3" and "07 008" cases show.
    for (const auto& f : faelle) {
        const Reihenlesung r = SystemreiheLesen(f.zeile, true);
        EXPECT_EQ(r.fehler, Reihenfehler::Keiner) << f.zeile;
        EXPECT_EQ(r.zahlen, f.reihe) << f.zeile;
    }
    // The List3 form: numbers padded to two digits and joined by '|', with no bar after the last
    // number.
    EXPECT_EQ(Systemzeile({1, 3, 7, 15, 22, 49}), "01|03|07|15|22|49");
    // The tip number is right-aligned in five characters after " Tipp". So 1 gets four leading
    // blanks and 18564 fills the field exactly.
    EXPECT_EQ(Systemanzeigezeile(1, {1, 3, 7, 15, 22, 49}), " Tipp    1: 01 03 07 15 22 49");
    EXPECT_EQ(Systemanzeigezeile(18564, Eins), " Tipp18564: 01 02 03 04 05 06");
}

TEST(Systemdatei, FaultyRowsGiveTheirMessage)
{
    // The start of every expected row-3 message except the duplicate case, which puts a blank
    // instead of a line break before "Fehler in".
    const std::string kopf = "System kann nicht ausgewertet werden!\r\nFehler in Systemreihe: 3 -> ";
    struct Fall {
        std::string zeile;
        Reihenfehler fehler;
        std::string text;  // the message for row 3
    };
    const std::string format = "\r\nFehlerart: Falsches Dateiformat oder ungültige Zeichen im System.";
    const std::string nichtNumerisch = "\r\nFehlerart: Zeile enthält nicht numerische Einträge.";
    // Each case pairs a row with its error class and the full message text: prefix, the raw row
    // exactly as given, then the kind of error.
    const Fall faelle[] = {
        // Four or six separators are a format error, not a count of numbers.
        {"1 2 3 4 5", Reihenfehler::Format, kopf + "1 2 3 4 5" + format},
        {"1 2 3 4 5 6 7", Reihenfehler::Format, kopf + "1 2 3 4 5 6 7" + format},
        {"   ", Reihenfehler::Format, kopf + "   " + format},
        {"1,2;3,4,5,6", Reihenfehler::Format, kopf + "1,2;3,4,5,6" + format},
        {"1 2 3 4 5 x", Reihenfehler::NichtNumerisch, kopf + "1 2 3 4 5 x" + nichtNumerisch},
        {"1,2,3,4,5,", Reihenfehler::NichtNumerisch, kopf + "1,2,3,4,5," + nichtNumerisch},
        // Only plain decimal digits are numbers.
        {"1 2 3 4 5 +6", Reihenfehler::NichtNumerisch, kopf + "1 2 3 4 5 +6" + nichtNumerisch},
        {"1;2;3;4;5;6.0", Reihenfehler::NichtNumerisch, kopf + "1;2;3;4;5;6.0" + nichtNumerisch},
        {"1;2;3;4;5;1e1", Reihenfehler::NichtNumerisch, kopf + "1;2;3;4;5;1e1" + nichtNumerisch},
        {"1 2 3 4 5 50", Reihenfehler::UngueltigeZahl, kopf + "1 2 3 4 5 50\r\nFehlerart: ungültige Zahl: 50"},
        {"0 1 2 3 4 5", Reihenfehler::UngueltigeZahl, kopf + "0 1 2 3 4 5\r\nFehlerart: ungültige Zahl: 0"},
        {"1, 2, 3, 4, 5,  99999999999999 ", Reihenfehler::UngueltigeZahl,
         kopf + "1, 2, 3, 4, 5,  99999999999999 \r\nFehlerart: ungültige Zahl: 99999999999999"},
        // The first failing field decides.
        {"1 x 99 4 5 6", Reihenfehler::NichtNumerisch, kopf + "1 x 99 4 5 6" + nichtNumerisch},
        {"7 07 8 9 10 11", Reihenfehler::Doppelt,
         "System kann nicht ausgewertet werden! Fehler in Systemreihe: 3 -> 7 07 8 9 10 11\r\n"
         "Fehlerart: Doppelte Systemzahlen in Systemreihe."},
    };
    // Reihenfehlertext gets row number 3 and the original line, so the message repeats the line
    // unchanged, blanks included.
    for (const auto& f : faelle) {
        const Reihenlesung r = SystemreiheLesen(f.zeile, true);
        EXPECT_EQ(r.fehler, f.fehler) << f.zeile;
        EXPECT_EQ(Reihenfehlertext(r, 3, f.zeile), f.text) << f.zeile;
    }

    // Without the duplicate test the row keeps both numbers.
    const Reihenlesung r = SystemreiheLesen("7 07 8 9 10 11", false);
    // With the duplicate test off, 7 and 07 both stay in the row. A row that the loop above
    // rejects as Doppelt comes back as Keiner here.
    EXPECT_EQ(r.fehler, Reihenfehler::Keiner);
    EXPECT_EQ(r.zahlen, (Systemreihe{7, 7, 8, 9, 10, 11}));
}

TEST(Systemdatei, FileWithCommentsLoads)
{
    // Comments anywhere, also behind numbers; lines of one character are skipped.
    const Systemdatei s = SystemdateiLesen(Zeilen({"# Mein System", "49 7 3 22 15 1", "x", "1 2 3 4 5 6 # Kommentar",
                                                   "", "3;11;15;18;28;31", "#Ende"}),
                                           true);
    // A load without error leaves meldung empty.
    ASSERT_TRUE(s.Geladen());
    EXPECT_TRUE(s.meldung.empty());
    // Three header lines with the counts of distinct numbers and of rows come first. Then each
    // kept line follows in file order: comments as written, row lines in display form. The
    // one-character line "x" and the empty line do not appear.
    EXPECT_EQ(s.List2, (std::vector<std::string>{" *** Importiertes System mit ***",
                                                 "    10 Systemzahlen in 2 Reihen ",
                                                 "-------------------------------------", "# Mein System",
                                                 " Tipp    1: 01 03 07 15 22 49", "1 2 3 4 5 6 # Kommentar",
                                                 " Tipp    2: 03 11 15 18 28 31", "#Ende"}));
    // Only two rows are parsed. The line with '#' behind numbers counts as a comment, so it is
    // kept verbatim in List2 and yields no row.
    EXPECT_EQ(s.List3, (std::vector<std::string>{"01|03|07|15|22|49", "03|11|15|18|28|31"}));
    // The sorted union of all rows, each number once: 6 + 6 numbers with 3 and 15 shared give 10.
    EXPECT_EQ(s.Systemzahlen, (std::vector<int32_t>{1, 3, 7, 11, 15, 18, 22, 28, 31, 49}));
    EXPECT_EQ(s.Reihen.size(), 2u);
}

TEST(Systemdatei, EveryLineEndLoadsAndWindows1252IsRead)
{
    // The comment line holds Windows-1252 bytes, not UTF-8.
    const std::vector<std::string> z = {"# Gr\xF6\xDF" "e", "1 2 3 4 5 6", "7 8 9 10 11 12"};
    // Each line end is tried with and without the file's final character.
    for (const char* ende : {"\r\n", "\n", "\r"}) {
        for (const std::string& inhalt : {Zeilen(z, ende), Zeilen(z, ende).substr(0, Zeilen(z, ende).size() - 1)}) {
            const Systemdatei s = SystemdateiLesen(inhalt, true);
            ASSERT_TRUE(s.Geladen()) << s.meldung;
            EXPECT_EQ(s.List3, (std::vector<std::string>{"01|02|03|04|05|06", "07|08|09|10|11|12"}));
            // Index 3 is the first line after the three header lines. The reader must have turned
            // the Windows-1252 bytes into the UTF-8 literal written here.
            EXPECT_EQ(s.List2[3], "# Größe");
        }
    }
    // Mixed line ends in one file.
    EXPECT_EQ(SystemdateiLesen("1 2 3 4 5 6\n7 8 9 10 11 12\r\n13 14 15 16 17 18\r", true).List3.size(), 3u);
}

TEST(Systemdatei, FailedLoadKeepsTheLinesReadButNoSystem)
{
    // Row numbers in the message count row lines only.
    const Systemdatei s = SystemdateiLesen(Zeilen({"# a", "# b", "1 2 3 4 5 6", "#c", "1 2 3 4 5 x", "7 8 9 10 11 12"}),
                                           true);
    // The failing line is the fifth in the file but only the second row line, so the message names
    // row 2.
    EXPECT_EQ(s.ergebnis, Systemdatei::Ergebnis::Zeilenfehler);
    // The lines read before the failing one stay in display form, followed by the abort note. No
    // header lines are added, and the line after the error does not appear.
    EXPECT_EQ(s.List2, (std::vector<std::string>{"# a", "# b", " Tipp    1: 01 02 03 04 05 06", "#c",
                                                 ">>> Ladevorgang abgebrochen!"}));
    EXPECT_EQ(s.List3, (std::vector<std::string>{"01|02|03|04|05|06"}));
    // Numbers and rows stay empty on failure, even though one row had been parsed.
    EXPECT_TRUE(s.Systemzahlen.empty());
    EXPECT_TRUE(s.Reihen.empty());
    EXPECT_NE(s.meldung.find("Fehler in Systemreihe: 2 -> 1 2 3 4 5 x\r\n"), std::string::npos);
    // A row error is shown with vbInformation under the application title plus " Fehler".
    EXPECT_EQ(s.meldungFlags, vbInformation);
    EXPECT_EQ(s.meldungTitel, std::string(AppTitel) + " Fehler");

    // The holder first takes a good system of six numbers, then the failed one. The failed one
    // must replace the numbers instead of leaving the old ones.
    GehaltenesSystem g;
    g.Uebernehmen(SystemdateiLesen("1 2 3 4 5 6\r\n", true));
    ASSERT_EQ(g.AnzahlSystemzahlen, 6);
    g.Uebernehmen(s);
    EXPECT_EQ(g.AnzahlSystemzahlen, 0);
    EXPECT_TRUE(g.Systemzahlen.empty());
    // After the failed takeover the holder still counts as holding a system, since the partial
    // lines came over with it.
    EXPECT_TRUE(g.HaeltSystem());  // the partial lines still show

    // An empty file, or one of short lines only, is row 1 with an empty text.
    for (const char* inhalt : {"", "x\r\n\r\n \r\n"}) {
        // With no row line found at all, the reader reports a format error for row 1 with an empty
        // text after the arrow.
        const Systemdatei leer = SystemdateiLesen(inhalt, false);
        EXPECT_EQ(leer.ergebnis, Systemdatei::Ergebnis::Zeilenfehler);
        EXPECT_EQ(leer.meldung, "System kann nicht ausgewertet werden!\r\nFehler in Systemreihe: 1 -> \r\n"
                                "Fehlerart: Falsches Dateiformat oder ungültige Zeichen im System.");
        // The short and blank lines are skipped, so only the abort note lands in List2.
        EXPECT_EQ(leer.List2, std::vector<std::string>{">>> Ladevorgang abgebrochen!"});
    }

    // Comments only: a system of no numbers in no rows.
    const Systemdatei nurKommentar = SystemdateiLesen("# eins\r\n# zwei\r\n", false);
    // A file of comments only loads as a system whose header counts 0 numbers in 0 rows.
    ASSERT_TRUE(nurKommentar.Geladen());
    EXPECT_EQ(nurKommentar.List2[1], "    0 Systemzahlen in 0 Reihen ");
    // The three header lines plus the two comments.
    EXPECT_EQ(nurKommentar.List2.size(), 5u);
}

TEST(Systemdatei, RowLimitCountsCommentLines)
{
    // One comment line plus MaxSystemzeilen - 1 rows reaches the limit exactly, so the limit
    // counts every line, not only rows.
    std::string grenze = "# Kopf\r\n";
    for (int i = 1; i < MaxSystemzeilen; ++i) grenze += "1 2 3 4 5 6\r\n";
    const Systemdatei s = SystemdateiLesen(grenze, true);
    ASSERT_TRUE(s.Geladen());
    EXPECT_EQ(s.List3.size(), static_cast<size_t>(MaxSystemzeilen - 1));
    // The last row is tip 18563, one below the limit of 18564, because the comment took one line.
    EXPECT_EQ(s.List2.back(), " Tipp18563: 01 02 03 04 05 06");

    // One line more, even a bad one at the end, is refused before any line is parsed.
    const Systemdatei zuViel = SystemdateiLesen(grenze + "x y\r\n", true);
    // One more line makes 18565. The count is checked before parsing, so the bad line "x y" never
    // turns into a row error.
    EXPECT_EQ(zuViel.ergebnis, Systemdatei::Ergebnis::ZuVieleZeilen);
    EXPECT_EQ(zuViel.meldung,
              "Das System hat 18565 Tippreihen. Es können nur Systeme mit max.18564 Tippreihen ausgewertet werden!");
    // This refusal uses vbOKOnly and the bare application title, unlike a row error.
    EXPECT_EQ(zuViel.meldungFlags, vbOKOnly);
    EXPECT_EQ(zuViel.meldungTitel, AppTitel);
    // The file is refused before any line is read, so both lists stay empty.
    EXPECT_TRUE(zuViel.List2.empty());
    EXPECT_TRUE(zuViel.List3.empty());
}

TEST(Systemdatei, DroppedFileNames)
{
    // A name is expected to pass when it ends in txt, csv or asc in any letter case, with or
    // without a dot; "/x/systemtxt" passes for that reason. "system.tx", "xt" and the empty name
    // fail.
    for (const char* ja : {"/x/SYSTEM.TXT", "/x/system.csv", "a.Asc", "/x/systemtxt"})
        EXPECT_TRUE(SystemdateiEndung(ja)) << ja;
    for (const char* nein : {"/x/system.dat", "/x/system.tx", "xt", ""}) EXPECT_FALSE(SystemdateiEndung(nein)) << nein;
}

TEST(Systemdatei, HeldRowsReadBothLineForms)
{
    GehaltenesSystem g;
    // Lines are read with or without a trailing '|' and with surrounding blanks. The three-field
    // line gives no row. In the seven-field line the field "xx" becomes 0 and the seventh field is
    // ignored.
    g.List3 = {"03|11|15|18|28|31|", " 01|02|03|04|05|06 ", "01|02|03", "07|xx|09|10|11|12|13"};
    EXPECT_EQ(g.Reihen(), (std::vector<Systemreihe>{{3, 11, 15, 18, 28, 31}, Eins, {7, 0, 9, 10, 11, 12}}));
    // A default-built holder holds no system.
    EXPECT_FALSE(GehaltenesSystem{}.HaeltSystem());
}

TEST(Systemdatei, WriterAndReaderRoundTrip)
{
    // A handed-over system: header of asterisks, rows ending in "|".
    const std::vector<std::string> list2 = {std::string(37, '*'), "      Vollmathematisches System",
                                            std::string(37, '*'), "", " Tipp:0001 01 02 03 04 05 06 ",
                                            "# not written"};
    const std::vector<std::string> list3 = {"01|02|03|04|05|06|"};
    // List2 lines before the first row line become comments: a line of asterisks or an empty line
    // turns into a bare '#', and other lines get '#' put in front. Rows come from List3 with each
    // '|' turned into a blank, so the trailing bar leaves a trailing blank. "# not written"
    // follows the row line and is left out.
    EXPECT_EQ(SystemdateiText(list2, list3),
              "#\r\n#      Vollmathematisches System\r\n#\r\n#\r\n01 02 03 04 05 06 \r\n");

    // An imported system saved and read again: same rows, the comments as they were.
    const Systemdatei s = SystemdateiLesen("# Gr\xF6\xDF" "e\r\n49 7 3 22 15 1\r\n1,2,3,4,5,6\r\n", true);
    ASSERT_TRUE(s.Geladen());
    const std::string text = SystemdateiText(s.List2, s.List3);
    // The imported header is rewritten: " *** Importiertes System mit ***" becomes "#
    // System mit ", and the count and dash lines get a leading '#'. The comment goes out in
    // Windows-1252 bytes again.
    EXPECT_EQ(text, "#        System mit \r\n#    10 Systemzahlen in 2 Reihen \r\n#" + std::string(37, '-') +
                        "\r\n# Gr\xF6\xDF" "e\r\n01 03 07 15 22 49\r\n01 02 03 04 05 06\r\n");
    // Reading the saved text again must give the same rows and numbers.
    const Systemdatei wieder = SystemdateiLesen(text, true);
    ASSERT_TRUE(wieder.Geladen());
    EXPECT_EQ(wieder.List3, s.List3);
    EXPECT_EQ(wieder.Systemzahlen, s.Systemzahlen);
    // The reader's three new header lines come first. So the saved header and the comment sit at
    // indexes 3 to 6, with the comment back in UTF-8.
    EXPECT_EQ(std::vector<std::string>(wieder.List2.begin() + 3, wieder.List2.begin() + 7),
              (std::vector<std::string>{"#        System mit ", "#    10 Systemzahlen in 2 Reihen ",
                                        "#" + std::string(37, '-'), "# Größe"}));

    // TempOrdner supplies a scratch folder. The file written must hold exactly the text
    // SystemdateiText returns.
    TempOrdner ordner;
    ASSERT_TRUE(SystemdateiSchreiben(ordner.datei("System-10Z-in-2R.txt"), s.List2, s.List3));
    EXPECT_EQ(ordner.lesen("System-10Z-in-2R.txt"), text);
    // A failed write reports false and leaves no file.
    EXPECT_FALSE(SystemdateiSchreiben(ordner.datei("fehlt/System.txt"), s.List2, s.List3));
}

TEST(Systemdatei, ImportAndSaveGiveTheSameFileBack)
{
    // Each file is imported and saved twice: the second save writes the first one's
    // bytes, and the comments before the first row stand in it as the file had them.
    const std::string dashes = "#" + std::string(37, '-');
    const struct {
        const char* name;
        std::string datei;
        std::vector<std::string> kommentare;
    } faelle[] = {
        {"a foreign file with comments", "# Mein System\r\n#*** Importiertes aus dem Netz ***\r\n1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n",
         {"# Mein System", "#*** Importiertes aus dem Netz ***"}},
        {"no comment", "1 2 3 4 5 6\r\n", {}},
        {"a file this program saved, with other counts",
         "#        System mit \r\n#    3 Systemzahlen in 9 Reihen \r\n" + dashes + "\r\n# eigen\r\n1 2 3 4 5 6\r\n",
         {"# eigen"}},
        {"a lone dash line is the user's own", dashes + "\r\n# unten\r\n1 2 3 4 5 6\r\n", {dashes, "# unten"}},
        {"comments that speak of tips",
         "# Tipps f\xFCr Samstag\r\n# Tipp von Oma: nicht \xE4ndern\r\n# danach\r\n1 2 3 4 5 6\r\n",
         {"# Tipps f\xFCr Samstag", "# Tipp von Oma: nicht \xE4ndern", "# danach"}},
    };
    // The cases cover a foreign header kept as comments and an own header with other counts that
    // is replaced. They also cover a lone dash line that is kept because the rest of the header is
    // missing, and comments that mention "Tipp".
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Systemdatei eins = SystemdateiLesen(f.datei, true);
        ASSERT_TRUE(eins.Geladen());
        const std::string erste = SystemdateiText(eins.List2, eins.List3);
        const Systemdatei zwei = SystemdateiLesen(erste, true);
        ASSERT_TRUE(zwei.Geladen());
        // The second save must equal the first, so a header the program wrote is recognised on
        // reading and not stacked a second time.
        EXPECT_EQ(SystemdateiText(zwei.List2, zwei.List3), erste);
        // The expected start is the program's three-line header with the counts of the first load,
        // followed by exactly the case's comments.
        std::string erwartet = "#        System mit \r\n#    " + std::to_string(eins.Systemzahlen.size()) +
                               " Systemzahlen in " + std::to_string(eins.List3.size()) + " Reihen \r\n" + dashes + "\r\n";
        for (const std::string& k : f.kommentare) erwartet += k + "\r\n";
        EXPECT_EQ(erste.substr(0, erwartet.size()), erwartet);
        // The next character is the '0' that starts the first zero-padded row. So nothing else
        // stands between the comments and the rows.
        EXPECT_EQ(erste.substr(erwartet.size(), 1), "0");
    }
}

TEST(Systemdatei, TheHeadEndsAtTheFirstRowNotAtAWord)
{
    // The user's own file as this program saved it, with comments that hold "Tipp":
    // imported and saved over itself, it comes back byte for byte.
    const std::string dashes = "#" + std::string(37, '-');
    const std::string eigen = "#        System mit \r\n#    7 Systemzahlen in 2 Reihen \r\n" + dashes +
                              "\r\n# Tipps f\xFCr Samstag\r\n# Tipp von Oma: nicht \xE4ndern\r\n"
                              "01 02 03 04 05 06\r\n02 03 04 05 06 07\r\n";
    Systemdatei s = SystemdateiLesen(eigen, true);
    ASSERT_TRUE(s.Geladen());
    // Saving must return the same bytes. The comments holding "Tipp" stay in the head, and the old
    // header is replaced by an identical one.
    EXPECT_EQ(SystemdateiText(s.List2, s.List3), eigen);

    // Comments after the first row stay out, also one that holds "Tipp".
    s = SystemdateiLesen("# vorn\r\n1 2 3 4 5 6\r\n# Tipp von Oma: nicht \xE4ndern\r\n# hinten\r\n2 3 4 5 6 7\r\n", true);
    ASSERT_TRUE(s.Geladen());
    // Only "# vorn" is written. The comments after the first row line are dropped, the one with
    // "Tipp" included.
    EXPECT_EQ(SystemdateiText(s.List2, s.List3),
              "#        System mit \r\n#    7 Systemzahlen in 2 Reihen \r\n" + dashes +
                  "\r\n# vorn\r\n01 02 03 04 05 06\r\n02 03 04 05 06 07\r\n");

    // The row lines of every window end the head; nothing else does.
    const struct {
        const char* zeile;
        bool reihe;
    } faelle[] = {
        {" Tipp    1: 03 11 15 18 28 31", true},    // a system file
        {" Tipp18564: 03 11 15 18 28 31", true},
        {" Tipp    1:  3 11 15 18 28 31 ", true},   // a renumbered system
        {" Tipp:0001 03 11 15 18 28 31 ", true},    // a system window's hand-over
        {" Tipp:0001", true},
        {" Tipp:18564 03 11 15 18 28 31", true},  // more than four digits past 9999 rows
        {" Tipp:0001x", false},                    // the number must end the field
        {" Tipp:0001x 03 11 15 18 28 31", false},
        {" Tipp:0001: 03 11", false},
        {" Tipp:x0001", false},                    // no digit right after the colon
        {" Tipp: 0001 03 11", false},
        {" Tipp:  03 11", false},
        {" Tipp    1x: 03 11", false},             // nor after the right-aligned number
        {" Tipp    1 : 03 11", false},
        {"# Tipps f\xC3\xBCr Samstag", false},
        {"# Tipp von Oma: nicht \xC3\xA4ndern", false},
        {" Tipp    1: 03 11 15 18 28 31 # mit Kommentar", false},
        {"#Tipp:0001 03 11 15 18 28 31", false},
        {"    9 Systemzahlen in 12 Tippreihen", false},
        {" Tipps: 3", false},
        {" Tipp:", false},
        {" Tipp    : 03", false},
        {" Tipp    1 03 11", false},
        {"Tipp    1: 03 11 15 18 28 31", false},
        {"", false},
    };
    // The cases accept two forms. One is " Tipp", a right-aligned number five characters wide,
    // then a colon with a blank or the line end. The other is " Tipp:" with digits right after the
    // colon that end the field at a blank or the line end. A missing leading blank, a '#', or a
    // trailing comment rejects the line.
    for (const auto& f : faelle) EXPECT_EQ(IstReihenanzeigezeile(f.zeile), f.reihe) << '"' << f.zeile << '"';
}
