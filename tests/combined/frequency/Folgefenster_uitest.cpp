// The combined windows of the following-draw repetitions, the per-year and Superzahl
// grids and the numbers drawn together, opened through the registry on the three
// series and driven by their controls.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "Vergleiche.h"
#include "combined/FensterUmgebung.h"
#include "combined/frequency/Folgeziehung.h"
#include "combined/frequency/ZusammenJahr.h"
#include "combined/frequency/frmZusammenBank.h"
#include "combined/frequency/frmZusammenHJahr.h"
#include "combined/frequency/frmZusammenH_SZ_Jahr.h"
#include "combined/frequency/frmZusammenH_SZ_SW.h"
#include "combined/frequency/frmZusammenWiederholungenInFolgeziehung.h"
#include "core/kit/Cp1252.h"
#include "core/kit/Dateien.h"
#include "core/stats/Haeufigkeitsraster.h"

namespace {
// The draw total of Saturday, Wednesday A and Wednesday B.
const int Alle = 3693 + MittwochAZiehungen + 757;

// Copies every row of a list box as text, to compare with lines computed by the same functions the
// window uses.
std::vector<std::string> Zeilen(const ListBox* l)
{
    std::vector<std::string> z;
    for (int32_t i = 0; i < l->ListCount(); ++i) z.push_back(l->ListS(i));
    return z;
}

// Processes pending events so the window is painted, then saves a screenshot only when
// TESSARIL_BILDER is set.
void Bild(QWidget* w, const char* name)
{
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("TESSARIL_BILDER")) w->grab().save(QStringLiteral("/tmp/shots/%1.png").arg(QLatin1String(name)));
}

using Folge = frmZusammenWiederholungenInFolgeziehung;
const char* const FolgeName = "frmZusammenWiederholungenInFolgeziehung";
}  // namespace

// Opens the following-draw window over the three series, runs searches and their reruns after
// series changes, switches panels and opens the info.
TEST(frmZusammenWiederholungenInFolgeziehung, SearchesOverThreeSeriesAndTheirRepetitionAfterASeriesChange)
{
    ZusammenUmgebung u(FolgeName);
    auto* f = Forms::Get<Folge>(FolgeName);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: %1").arg(Alle));
    // lstSort holds one entry per draw of the three ticked series.
    ASSERT_EQ(f->lstSort().size(), static_cast<size_t>(Alle));
    // The opening overview in the at-least layout, no pair list.
    ASSERT_EQ(f->List2->ListCount(), 9);
    EXPECT_TRUE(f->List2->List(3).startsWith(QStringLiteral("6           Zahlen in der Folgeziehung:")));
    EXPECT_EQ(f->List1->ListCount(), 0);
    Bild(f, "frmZusammenWiederholungenInFolgeziehung");

    // "3 oder mehr Zahlen": the pair list's total is the overview's counter.
    u.Kind<QPushButton>(f, Z("cmdAnz", 6))->click();
    const QString zaehler = f->List2->List(6);
    ASSERT_TRUE(zaehler.startsWith(QStringLiteral("3 oder mehr Zahlen in der Folgeziehung:")));
    // The prefix is 39 characters long, and the count sits in the five characters after it.
    const int c3 = zaehler.mid(39, 5).trimmed().toInt();
    EXPECT_GT(c3, 0);
    // The second-to-last List1 row reports the same count as the overview.
    EXPECT_EQ(f->List1->List(f->List1->ListCount() - 2), QStringLiteral(" %1 mal aufgetreten").arg(c3));
    EXPECT_EQ(f->List1->List(1), QStringLiteral(" Wiederholung von Drei oder mehr Zahlen "));

    // Without Wednesday B the same search runs again over the new merged order.
    u.Kind<QCheckBox>(f, Z("chkArt", 2))->click();
    EXPECT_EQ(u.Text(f, Z("lblZ", 2)), QStringLiteral("-"));
    EXPECT_EQ(f->lstSort().size(), static_cast<size_t>(3693 + MittwochAZiehungen));
    std::vector<std::string> uebersicht, details;
    // Recomputing with the window's own lstSort must give List1 and List2 line for line.
    berechnung_folge(f->lstSort(), 3, false, uebersicht, details);
    EXPECT_TRUE(GleicheFolge(Zeilen(f->List1), details));
    EXPECT_TRUE(GleicheFolge(Zeilen(f->List2), uebersicht));

    // The run panel empties both lists; a series change then presses the run button
    // of the last count button's index, "6 mal in Folge".
    u.Kind<QRadioButton>(f, Z("option1", 1))->click();
    EXPECT_TRUE(u.Kind<QGroupBox>(f, QStringLiteral("frmMehrAlsDrei"))->isVisible());
    EXPECT_EQ(f->List1->ListCount(), 0);
    EXPECT_EQ(f->List2->ListCount(), 0);
    Bild(f, "frmZusammenWiederholungenInFolgeziehung_Lauf");
    u.Kind<QCheckBox>(f, Z("chkArt", 2))->click();
    EXPECT_TRUE(GleicheFolge(Zeilen(f->List1), eins(f->lstSort(), 6)));
    EXPECT_EQ(f->List2->ListCount(), 0);
    // A combination button is repeated whichever panel is shown.
    u.Kind<QPushButton>(f, QStringLiteral("cmdZwei"))->click();
    EXPECT_TRUE(GleicheFolge(Zeilen(f->List1), berechnung_multi_folge(f->lstSort(), 2, 3)));
    u.Kind<QRadioButton>(f, Z("option1", 0))->click();
    u.Kind<QCheckBox>(f, Z("chkArt", 1))->click();
    EXPECT_EQ(f->lstSort().size(), static_cast<size_t>(3693 + 757));
    EXPECT_TRUE(GleicheFolge(Zeilen(f->List1), berechnung_multi_folge(f->lstSort(), 2, 3)));

    // The info panel shows and hides; the hint is a message box.
    auto* info = u.Kind<QGroupBox>(f, QStringLiteral("frameInfo"));
    // cmdInfo toggles the info frame, so the second click hides it again.
    u.Kind<QPushButton>(f, QStringLiteral("cmdInfo"))->click();
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(u.Kind<QPlainTextEdit>(f, QStringLiteral("txtInfo"))->toPlainText().startsWith(
        QStringLiteral("Bei der Suche nach Wiederholungen")));
    Bild(f, "frmZusammenWiederholungenInFolgeziehung_Info");
    u.Kind<QPushButton>(f, QStringLiteral("cmdInfo"))->click();
    EXPECT_FALSE(info->isVisible());
    // The hint goes through the stubbed platform as a recorded message box.
    u.Kind<QPushButton>(f, QStringLiteral("cmdInfo2"))->click();
    ASSERT_EQ(u.plattform.msgBoxen.size(), 1u);
    EXPECT_TRUE(u.plattform.msgBoxen[0].text.startsWith(QStringLiteral("Die Wahrscheinlichkeit")));

    u.Kind<QPushButton>(f, QStringLiteral("cmdEnd"))->click();
    EXPECT_FALSE(Forms::Loaded(FolgeName));
    ZusammenUmgebung::SamstagGeladen();
}

// Works on Saturday alone, saves the report, including a refused write, tests the buttons once
// nothing can be unticked, and reopens the window.
TEST(frmZusammenWiederholungenInFolgeziehung, SaturdayOnlyTheReportAndTheExactLayoutKeptAcrossOpenings)
{
    ZusammenUmgebung u(FolgeName);
    auto* f = Forms::Get<Folge>(FolgeName);
    ASSERT_NE(f, nullptr);
    u.Kind<QCheckBox>(f, Z("chkArt", 1))->click();
    u.Kind<QCheckBox>(f, Z("chkArt", 2))->click();
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: 3693"));
    u.Kind<QPushButton>(f, Z("cmdAnz", 3))->click();  // "4 Zahlen"
    EXPECT_EQ(f->List1->List(1), QStringLiteral(" Wiederholung von Vier Zahlen in der Folgeziehung"));
    // Both lists are kept so that the expected report can be built and so the overview can be
    // compared after the last box is clicked.
    const std::vector<std::string> liste1 = Zeilen(f->List1), liste2 = Zeilen(f->List2);

    // The report: written where the dialog chose, then opened.
    const QString pfad = QString::fromStdString(u.datei("bericht.txt"));
    u.plattform.dialogAntworten.push_back(pfad);
    u.Kind<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    ASSERT_EQ(u.plattform.dialoge.size(), 1u);
    EXPECT_EQ(u.plattform.dialoge[0].titel, QStringLiteral("Wiederholungen speichern unter"));
    EXPECT_EQ(u.plattform.geoeffnet, QStringList{pfad});
    // The expected report has only Saturday ticked, with "-" as the figures of both Wednesday
    // series.
    Folgeziehungsbericht b;
    b.List1 = liste1;
    b.List2 = liste2;
    b.lblTipp = "Anzahl der auszuwertenden Ziehugen: 3693";
    b.gehakt = {true, false, false};
    b.kasten = {"Samstagslotto", "Mittwochslotto", "Mittwochslotto (B)"};
    b.lblZ = {u.Text(f, Z("lblZ", 0)).toStdString(), "-", "-"};
    std::string inhalt;
    ASSERT_TRUE(DateiLesen(pfad.toStdString(), inhalt));
    EXPECT_TRUE(GleicherText(inhalt, FolgeziehungsberichtText(b)));
    // One literal line pins the tab, the padding and the CRLF ending of the written file.
    EXPECT_NE(inhalt.find("Samstagslotto      \t 3693  [2026/29]\r\n"), std::string::npos);
    // A read-only file is refused with a message and nothing is opened.
    QFile::setPermissions(pfad, QFileDevice::ReadOwner);
    u.plattform.dialogAntworten.push_back(pfad);
    u.Kind<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    ASSERT_FALSE(u.plattform.msgBoxen.empty());
    EXPECT_TRUE(u.plattform.msgBoxen.back().text.startsWith(QStringLiteral("Fehler beim Schreiben!")));
    EXPECT_EQ(u.plattform.geoeffnet.size(), 1);
    // Cancelling writes nothing.
    u.Kind<QPushButton>(f, QStringLiteral("cmdSave"))->click();
    EXPECT_EQ(u.plattform.geoeffnet.size(), 1);

    // Unticking the last box changes nothing; the buttons then only empty List1.
    u.Kind<QCheckBox>(f, Z("chkArt", 0))->click();
    EXPECT_EQ(f->lstSort().size(), 3693u);
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: 3693"));
    EXPECT_TRUE(GleicheFolge(Zeilen(f->List2), liste2));
    // Each pass empties List1 with cmdAnz(0) and checks that the named button leaves it empty. The
    // name "cmdAnz(6)" is looked up as it stands.
    for (const char* n : {"cmdAnz(6)", "cmdZwei", "cmdDrei", "cmdSechs"}) {
        u.Kind<QPushButton>(f, Z("cmdAnz", 0))->click();  // nothing ticked: empties only
        EXPECT_EQ(f->List1->ListCount(), 0);
        u.Kind<QPushButton>(f, QString::fromLatin1(n))->click();
        EXPECT_EQ(f->List1->ListCount(), 0) << n;
    }

    // The exact layout of the last count button holds at the next opening.
    f->Unload();
    ZusammenUmgebung::SamstagGeladen();
    f = Forms::Get<Folge>(FolgeName);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->List2->List(3).startsWith(QStringLiteral("    6 Zahlen in der Folgeziehung:")));
    u.Kind<QPushButton>(f, Z("cmdAnz", 2))->click();
}

// Builds the per-year grid with one row per year, checks 2011 by date year and by game year, marks
// the maximum, shows the info and reduces it to Wednesday B.
TEST(frmZusammenHJahr, RowsPerDateYearOrGameYear)
{
    ZusammenUmgebung u("frmZusammenHJahr");
    auto* f = Forms::Get<frmZusammenHJahr>("frmZusammenHJahr");
    ASSERT_NE(f, nullptr);
    ListView* lv = f->ListView1;
    ASSERT_EQ(lv->ColumnCount(), 101);
    EXPECT_EQ(lv->ColumnKey(0), "Jahr");
    EXPECT_EQ(lv->ColumnKey(100), "Jahr1");
    EXPECT_EQ(lv->ColumnCaption(100), "Jahr");
    // Years 1955 to 2026 give 72 rows, and row year-1955 belongs to that year.
    ASSERT_EQ(lv->ItemCount(), 2026 - 1955 + 1);
    EXPECT_EQ(lv->ItemText(0, 0), "1955");
    EXPECT_EQ(lv->ItemText(71, 100), "2026");
    Bild(f, "frmZusammenHJahr");

    // Row 2011 counted by hand, by the date's year and then by the game year.
    const DrawHistory& h = f->serien->Ziehungen();
    // Counts the numbers of every draw that JahrDerZiehung assigns to 2011 under the given mode,
    // then compares them with the cells of column 2*z.
    const auto pruefen = [&](bool nachDatum) {
        std::array<int, 50> n{};
        for (int32_t k = 1; k <= h.AnzahlZiehungen; ++k)
            if (JahrDerZiehung(h, k, nachDatum) == 2011)
                for (int z : Zahlen(h, k)) ++n[static_cast<size_t>(z)];
        for (int z = 1; z <= 49; ++z) EXPECT_EQ(Zellwert(lv->ItemText(2011 - 1955, 2 * z)), n[static_cast<size_t>(z)]) << z;
    };
    pruefen(true);
    // optDatumOderWoche(1) switches to game years, which lblGMAX then names.
    u.Kind<QRadioButton>(f, Z("optDatumOderWoche", 1))->click();
    pruefen(false);
    EXPECT_TRUE(u.Text(f, QStringLiteral("lblGMAX")).startsWith(QStringLiteral("Maximum in einem Spieljahr gezogen:  ")));
    EXPECT_TRUE(u.Text(f, QStringLiteral("lblGMAX")).endsWith(QStringLiteral(" mal (ohne Zusatzzahl)")));

    u.Kind<QPushButton>(f, QStringLiteral("cmdMax_all"))->click();
    int gelb = 0;
    for (int r = 0; r < lv->ItemCount(); ++r)
        for (int z = 1; z <= 49; ++z) gelb += lv->ItemText(r, 2 * z).find('\x1D') != std::string::npos;
    EXPECT_GE(gelb, 1);
    int32_t b = -1, v = -1;
    // The year column of any row gets the fixed value 0x80000016 from CustomDraw.
    EXPECT_TRUE(f->ICustomDraw_CustomDraw(1, 0, b, v));
    EXPECT_EQ(b, static_cast<int32_t>(0x80000016u));
    u.Kind<QRadioButton>(f, Z("optZZ", 2))->click();
    EXPECT_TRUE(u.Text(f, QStringLiteral("lblGMAX")).endsWith(QStringLiteral("(nur Zusatzzahl)")));

    u.Kind<QPushButton>(f, QStringLiteral("cmdInfo"))->click();
    ASSERT_EQ(u.plattform.msgBoxen.size(), 1u);
    EXPECT_TRUE(u.plattform.msgBoxen[0].text.startsWith(QStringLiteral("In den Statistiken zur Häufigkeit")));
    EXPECT_TRUE(u.plattform.msgBoxen[0].text.endsWith(QStringLiteral("beide Varianten implementiert.")));

    // Wednesday B only: its years; then nothing ticked: no rows, the label stays.
    u.Kind<QCheckBox>(f, Z("chkArt", 0))->click();
    u.Kind<QCheckBox>(f, Z("chkArt", 1))->click();
    EXPECT_EQ(lv->ItemText(0, 0), "1986");
    EXPECT_EQ(lv->ItemText(lv->ItemCount() - 1, 0), "2000");
    const QString gmax = u.Text(f, QStringLiteral("lblGMAX"));
    // Unticking Wednesday B too leaves no rows, while lblGMAX keeps its text.
    u.Kind<QCheckBox>(f, Z("chkArt", 2))->click();
    EXPECT_EQ(lv->ItemCount(), 0);
    EXPECT_EQ(u.Text(f, QStringLiteral("lblGMAX")), gmax);

    f->Unload();
    ZusammenUmgebung::SamstagGeladen();
}

// Checks the Superzahl grid per game week. Column 2+2*s holds Superzahl s, with key s+1 and
// caption s.
TEST(frmZusammenH_SZ_SW, SuperzahlPerGameWeek)
{
    ZusammenUmgebung u("frmZusammenH_SZ_SW");
    auto* f = Forms::Get<frmZusammenH_SZ_SW>("frmZusammenH_SZ_SW");
    ASSERT_NE(f, nullptr);
    ListView* lv = f->ListView1;
    ASSERT_EQ(lv->ColumnCount(), 23);
    EXPECT_EQ(lv->ColumnKey(2), "1");
    EXPECT_EQ(lv->ColumnCaption(2), "0");
    EXPECT_EQ(lv->ColumnKey(20), "10");
    EXPECT_EQ(lv->ColumnCaption(20), "9");
    ASSERT_EQ(lv->ItemCount(), 53);
    Bild(f, "frmZusammenH_SZ_SW");
    std::array<int, 10> w1{};
    const DrawHistory& h = f->serien->Ziehungen();
    // Counts week 1 by hand and leaves out Superzahl values of 10 and above.
    for (int32_t k = 1; k <= h.AnzahlZiehungen; ++k)
        if (h.Spielwoche[static_cast<size_t>(k)] == 1 && h.SZ[static_cast<size_t>(k)] < 10)
            ++w1[static_cast<size_t>(h.SZ[static_cast<size_t>(k)])];
    for (int s = 0; s <= 9; ++s) EXPECT_EQ(Zellwert(lv->ItemText(0, 2 + 2 * s)), w1[static_cast<size_t>(s)]) << s;
    EXPECT_TRUE(u.Text(f, QStringLiteral("lblGMAX")).startsWith(QStringLiteral("Maximum zu einer Spielwoche gezogen:  ")));
    u.Kind<QPushButton>(f, QStringLiteral("cmdInfo"))->click();
    ASSERT_EQ(u.plattform.msgBoxen.size(), 1u);
    EXPECT_TRUE(u.plattform.msgBoxen[0].text.startsWith(QStringLiteral("Das Programm ermittelt")));
    // Unticking all three series empties the grid and sets lblGMAX to "0".
    for (int i : {0, 1, 2}) u.Kind<QCheckBox>(f, Z("chkArt", i))->click();
    EXPECT_EQ(lv->ItemCount(), 0);
    EXPECT_EQ(u.Text(f, QStringLiteral("lblGMAX")), QStringLiteral("0"));
    f->Unload();
    ZusammenUmgebung::SamstagGeladen();
}

// Checks the Superzahl grid per year, whose first row moves from 1991 to 1995 once Saturday is
// unticked, in both year modes.
TEST(frmZusammenH_SZ_Jahr, SuperzahlPerYearFrom1991Or1995)
{
    ZusammenUmgebung u("frmZusammenH_SZ_Jahr");
    auto* f = Forms::Get<frmZusammenH_SZ_Jahr>("frmZusammenH_SZ_Jahr");
    ASSERT_NE(f, nullptr);
    ListView* lv = f->ListView1;
    ASSERT_EQ(lv->ColumnCount(), 23);
    EXPECT_EQ(lv->ColumnKey(22), "Jahr1");
    EXPECT_EQ(lv->ItemText(0, 0), "1991");
    EXPECT_EQ(lv->ItemText(lv->ItemCount() - 1, 22), "2026");
    Bild(f, "frmZusammenH_SZ_Jahr");
    // 1991 holds only the Saturday draws from 07.12.1991 on.
    int neunzig = 0;
    // Sums the ten Superzahl cells of the 1991 row.
    for (int s = 0; s <= 9; ++s) neunzig += Zellwert(lv->ItemText(0, 2 + 2 * s));
    EXPECT_EQ(neunzig, 4);
    u.Kind<QCheckBox>(f, Z("chkArt", 0))->click();
    EXPECT_EQ(lv->ItemText(0, 0), "1995");
    u.Kind<QRadioButton>(f, Z("optDatumOderWoche", 1))->click();
    EXPECT_EQ(lv->ItemText(0, 0), "1995");
    // With nothing ticked, the grid is empty and lblGMAX shows a zero maximum.
    for (int i : {1, 2}) u.Kind<QCheckBox>(f, Z("chkArt", i))->click();
    EXPECT_EQ(lv->ItemCount(), 0);
    EXPECT_EQ(u.Text(f, QStringLiteral("lblGMAX")), QStringLiteral("Maximum in einem Spieljahr gezogen:  0 mal "));
    f->Unload();
    ZusammenUmgebung::SamstagGeladen();
}

// Checks the partner counts of one number and of two numbers, the combo coupling, the rejection of
// equal numbers and unticking.
TEST(frmZusammenBank, PartnersOfOneAndOfTwoNumbers)
{
    ZusammenUmgebung u("frmZusammenBank");
    auto* f = Forms::Get<frmZusammenBank>("frmZusammenBank");
    ASSERT_NE(f, nullptr);
    // Number 1 has 48 partners, one row each.
    ASSERT_EQ(f->List3->ListCount(), 48);
    ASSERT_EQ(f->List2->ListCount(), 48);
    EXPECT_TRUE(f->List3->List(0).startsWith(QStringLiteral("01 02  -> ")));
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: %1").arg(Alle));
    // Counts the draws holding both 1 and 2. The window shows the count right-aligned in three
    // places.
    int n = 0;
    const DrawHistory& h = f->serien->Ziehungen();
    for (int32_t k = 1; k <= h.AnzahlZiehungen; ++k) {
        const std::vector<int> z = Zahlen(h, k);
        n += std::count(z.begin(), z.end(), 1) && std::count(z.begin(), z.end(), 2);
    }
    EXPECT_EQ(f->List3->List(0), QStringLiteral("01 02  -> %1").arg(n, 3));
    Bild(f, "frmZusammenBank");

    // Two numbers: the second combo follows the first; 49 is followed by 01.
    auto* c1 = u.Kind<QComboBox>(f, QStringLiteral("Combo1"));
    auto* c2 = u.Kind<QComboBox>(f, QStringLiteral("Combo2"));
    // Index 16 is number 17. In two-number mode Combo2 moves to the next number, 18, and the 47
    // remaining numbers start with 01.
    c1->setCurrentIndex(16);
    u.Kind<QRadioButton>(f, Z("optA", 1))->click();
    EXPECT_EQ(c2->currentText(), QStringLiteral("18"));
    EXPECT_EQ(u.Kind<QGroupBox>(f, QStringLiteral("Frame2"))->title(), QStringLiteral("Gewinnzahlen wählen"));
    ASSERT_EQ(f->List3->ListCount(), 47);
    EXPECT_TRUE(f->List3->List(0).startsWith(QStringLiteral("17 18 01  -> ")));
    u.Kind<QRadioButton>(f, Z("optA", 0))->click();
    // Index 48 is number 49, and Combo2 wraps around to 01.
    c1->setCurrentIndex(48);
    u.Kind<QRadioButton>(f, Z("optA", 1))->click();
    EXPECT_EQ(c2->currentText(), QStringLiteral("01"));
    // The same number twice: a message, empty lists; one number again recomputes.
    c2->setCurrentIndex(48);
    ASSERT_EQ(u.plattform.msgBoxen.size(), 1u);
    EXPECT_EQ(u.plattform.msgBoxen[0].text, QStringLiteral("Abbruch. Es wurden gleiche Zahle ausgewählt!"));
    EXPECT_EQ(f->List3->ListCount(), 0);
    EXPECT_EQ(f->List2->ListCount(), 0);
    u.Kind<QRadioButton>(f, Z("optA", 0))->click();
    EXPECT_EQ(f->List3->ListCount(), 48);

    // Saturday only, then nothing.
    for (int i : {1, 2}) u.Kind<QCheckBox>(f, Z("chkArt", i))->click();
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehugen: 3693"));
    u.Kind<QCheckBox>(f, Z("chkArt", 0))->click();
    EXPECT_EQ(u.Text(f, Z("lblZ", 0)), QStringLiteral("-"));
    EXPECT_EQ(u.Text(f, QStringLiteral("lblTipp")), QStringLiteral("Anzahl der auszuwertenden Ziehungen: 0"));
    EXPECT_EQ(f->List3->ListCount(), 0);
    // Command1 closes the window.
    u.Kind<QPushButton>(f, QStringLiteral("Command1"))->click();
    EXPECT_FALSE(Forms::Loaded("frmZusammenBank"));
    ZusammenUmgebung::SamstagGeladen();
}
