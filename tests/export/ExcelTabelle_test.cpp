#include <sstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "TestZiehungen.h"
#include "Werkzeuge.h"
#include "core/draws/LOTTO1.h"
#include "export/ExcelTabelle.h"

namespace {
// The record numbers of a BIFF file in order; empty when the records do not fill it exactly.
std::vector<int> Satznummern(const std::string& d)
{
    std::vector<int> n;
    size_t i = 0;
    while (i + 4 <= d.size()) {
        const auto b = [&](size_t k) { return static_cast<unsigned char>(d[k]); };
        n.push_back(b(i) | b(i + 1) << 8);
        i += 4 + (b(i + 2) | b(i + 3) << 8);
    }
    return i == d.size() ? n : std::vector<int>{};
}

// The cells of the given rows (0-based) as the worksheet reader sees them: per
// row one line of "t:value" fields, t 1 text, 2 number; the first line holds the
// numbers of rows and columns.
std::vector<std::string> Gelesen(const std::string& datei, const std::vector<int>& zeilen)
{
    std::string liste;
    for (int z : zeilen) liste += std::to_string(z) + ",";
    const std::string skript =
        "import os, sys, xlrd\n"
        "b = xlrd.open_workbook(sys.argv[1], logfile=open(os.devnull, 'w'), encoding_override='cp1252')\n"
        "s = b.sheet_by_index(0)\n"
        "print(s.nrows, s.ncols)\n"
        "for r in [" + liste + "]:\n"
        "    print('|'.join('%d:%s' % (c.ctype, c.value if c.ctype == 1 else '%g' % c.value) for c in s.row(r)))\n";
    const Ausgabe a = Ausfuehren("/usr/bin/python3 -c \"" + skript + "\" '" + datei + "'", true);
    EXPECT_EQ(a.status, 0) << a.text;
    std::vector<std::string> r;
    std::istringstream in(a.text);
    for (std::string z; std::getline(in, z);) r.push_back(z);
    return r;
}

// A history of n draws whose values follow from the index.
DrawHistory Kuenstlich(int32_t n)
{
    std::vector<TestZiehung> d;
    for (int32_t i = 1; i <= n; ++i)
        d.push_back({1986 + i / 52, i % 52 + 1, {1, 2, 3, 4, 5, 6 + i % 40}, i % 2 == 0 ? 0 : 49, i % 10});
    return TestHistorie(d, [](int32_t, const TestZiehung&) { return std::string("Mi, 04.06.1986"); });
}
}  // namespace

TEST(ZiehungenAlsExcel, FileNamesBySeries)
{
    EXPECT_EQ(ExcelDateiname(0), "tessaril_samstag.xls");
    EXPECT_EQ(ExcelDateiname(1), "tessaril_samstag.xls");
    EXPECT_EQ(ExcelDateiname(2), "tessaril_mittwoch_a.xls");
    EXPECT_EQ(ExcelDateiname(3), "tessaril_mittwoch_b.xls");
}

TEST(ZiehungenAlsExcel, RecordsInTheirOrder)
{
    ProgrammUmgebung o;
    const DrawHistory h = Kuenstlich(2);
    ASSERT_EQ(ZiehungenAlsExcel(h, 1, o.datei("t.xls")), 0);
    const std::string d = o.lesen("t.xls");
    std::vector<int> erwartet = {0x09, 0x2B, 0x28, 0x26, 0x27, 0x29, 0x31, 0x31, 0x31, 0x31, 0x24, 0x24, 0x24, 0x14, 0x15};
    erwartet.insert(erwartet.end(), 12, 0x04);
    for (int i = 0; i < 2; ++i) {
        erwartet.push_back(0x04);
        erwartet.insert(erwartet.end(), 9, 0x02);
        erwartet.push_back(i == 1 ? 0x04 : 0x02);  // the draw with Zusatzzahl 0 shows "-"
        erwartet.push_back(0x04);                  // no Superzahl yet
    }
    erwartet.push_back(0x0A);
    EXPECT_EQ(Satznummern(d), erwartet);
    // The page settings as the export sets them.
    EXPECT_NE(d.find(std::string("\x31\x00\x0A\x00\xC8\x00\x05\x00\x05" "Arial", 14)), std::string::npos);
    EXPECT_NE(d.find(std::string("\x31\x00\x0C\x00\xF0\x00\x02\x00\x07" "Courier", 16)), std::string::npos);
    EXPECT_NE(d.find(std::string("\x24\x00\x04\x00\x01\x0A\x00\x06", 8)), std::string::npos);
    EXPECT_NE(d.find("\x29Tessaril - Ziehungsdatei als Exceltabelle"), std::string::npos);

    // Without draws: settings and the heading row only.
    DrawHistory leer;
    ASSERT_EQ(ZiehungenAlsExcel(leer, 1, o.datei("leer.xls")), 0);
    EXPECT_EQ(Satznummern(o.lesen("leer.xls")).size(), 1u + 1 + 4 + 4 + 3 + 2 + 12 + 1);
}

TEST(ZiehungenAlsExcel, AFailedRunLeavesTheOldFile)
{
    ProgrammUmgebung o;
    o.schreiben("t.xls", "alt");
    ::chmod(o.datei("t.xls").c_str(), 0444);
    EXPECT_EQ(ZiehungenAlsExcel(Kuenstlich(3), 1, o.datei("t.xls")), 75);
    EXPECT_EQ(o.lesen("t.xls"), "alt");
    EXPECT_EQ(ZiehungenAlsExcel(Kuenstlich(3), 1, o.datei("fehlt/t.xls")), 76);

    // A Zusatzzahl beyond the 16-bit range stops the run before the file is replaced.
    ::chmod(o.datei("t.xls").c_str(), 0644);
    DrawHistory h = Kuenstlich(3);
    h.ZZ[2] = 40000;
    EXPECT_EQ(ZiehungenAlsExcel(h, 1, o.datei("t.xls")), 6);
    EXPECT_EQ(o.lesen("t.xls"), "alt");
}

TEST(ZiehungenAlsExcel, AWorksheetReaderSeesTheSaturdayHistory)
{
    if (!TabellenleserVorhanden()) GTEST_SKIP() << "python3-xlrd is not installed";
    ProgrammUmgebung o;
    o.echteSamstagsdatei();
    LOTTO1.Spielart = 1;
    ZiehungenLaden();
    ASSERT_EQ(LOTTO1.AnzahlZiehungen, 3693);
    const std::string datei = o.datei("tessaril_samstag.xls");
    ASSERT_EQ(ZiehungenAlsExcel(LOTTO1, 1, datei), 0);
    const auto z = Gelesen(datei, {0, 1, 1886, 1887, 3693});
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[0], "3694 12");
    EXPECT_EQ(z[1], "1:Datum|1:Z-Nr.|1:Jahr|1:SW|1:Z1|1:Z2|1:Z3|1:Z4|1:Z5|1:Z6|1:ZZ|1:SZ");
    EXPECT_EQ(z[2], "1:So, 09.10.1955|2:1|2:1955|2:41|2:3|2:12|2:13|2:16|2:23|2:41|1:-|1:-");
    // Draw 1886 has no Superzahl yet, draw 1887 the first one.
    EXPECT_EQ(z[3].substr(z[3].rfind('|')), "|1:-");
    EXPECT_EQ(z[4].substr(0, z[4].find('|')), "1:" + LOTTO1.Datum[1887]);
    EXPECT_EQ(z[4].substr(z[4].rfind('|')), "|2:" + std::to_string(LOTTO1.SZ[1887]));
    // Draws without a Zusatzzahl show "-".
    EXPECT_EQ(z[5].substr(0, z[5].find('|')), "1:" + LOTTO1.Datum[3693]);
    EXPECT_NE(z[5].find("|2:3693|"), std::string::npos);
    EXPECT_NE(z[5].find("|1:-|2:" + std::to_string(LOTTO1.SZ[3693])), std::string::npos);
}

TEST(ZiehungenAlsExcel, WednesdaySuperzahlFromDraw497)
{
    if (!TabellenleserVorhanden()) GTEST_SKIP() << "python3-xlrd is not installed";
    ProgrammUmgebung o;
    const DrawHistory h = Kuenstlich(500);
    for (int spielart : {2, 3}) {
        const std::string datei = o.datei(ExcelDateiname(spielart));
        ASSERT_EQ(ZiehungenAlsExcel(h, spielart, datei), 0);
        const auto z = Gelesen(datei, {496, 497});
        ASSERT_EQ(z.size(), 3u);
        EXPECT_EQ(z[0], "501 12");
        EXPECT_EQ(z[1], "1:Mi, 04.06.1986|2:496|2:1995|2:29|2:1|2:2|2:3|2:4|2:5|2:22|1:-|1:-");
        EXPECT_EQ(z[2], "1:Mi, 04.06.1986|2:497|2:1995|2:30|2:1|2:2|2:3|2:4|2:5|2:23|2:49|2:7");
    }
}
