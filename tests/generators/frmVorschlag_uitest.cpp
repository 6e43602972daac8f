// The tip-row generator: its load, the rows built from the statistics, the row
// list with the field, fixed rows and clipboard, and the hand-over to the tip entry.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "core/kit/Format.h"
#include "generators/Tippreihen.h"
#include "generators/frmVorschlag.h"
#include "tickets/frmTA.h"
#include "widgets/Tippfeld.h"

namespace {
namespace vorschlag {

// Opens frmVorschlag on its own with the menu hidden, and gives helpers to tick boxes, pick combo
// entries and read lists and the 49-number field.
struct Umgebung : Fensterumgebung {
    // The real Saturday history, or a few draws of another series.
    explicit Umgebung(Spielart spielart = Spielart::Samstag, const std::vector<TestZiehung>& d = {})
    {
        // Without draws the real Saturday file is loaded; otherwise Serie builds a history of the
        // given draws for the chosen series.
        if (d.empty()) {
            echteSamstagsdatei();
            Laden(Spielart::Samstag);
        } else {
            Serie(d, spielart);
        }
        MenueVerstecken();
        w = Fenster<frmVorschlag>("frmVorschlag");
        w->Show();
    }
    // A hand-over sets LOTTO1.TippsGeaendert to 1, so it is reset here to keep later tests from
    // starting with it set.
    ~Umgebung() { LOTTO1.TippsGeaendert = 0; }
    // setChecked emits the toggle like a click, which is how Kontroll4 enables and disables cmbB1.
    void haken(const char* name, bool an) { Kind<QCheckBox>(w, name)->setChecked(an); }
    void waehlen(const char* name, const QString& text)
    {
        auto* k = Kind<QComboBox>(w, name);
        // A text not in the box gives index -1, which leaves the box with no selection instead of
        // failing.
        k->setCurrentIndex(k->findText(text));
    }
    QStringList liste(const char* name) const
    {
        auto* l = Kind<ListBox>(w, name);
        QStringList z;
        for (int32_t i = 0; i < l->ListCount(); ++i) z << l->List(i);
        return z;
    }
    std::vector<int32_t> feld() const
    {
        std::vector<int32_t> z;
        for (int n = 1; n <= 49; ++n)
            if (TippfeldIstMarkiert(Kind<QLabel>(w, QStringLiteral("Bezeichnung100(%1)").arg(n)))) z.push_back(n);
        return z;
    }
    frmVorschlag* w = nullptr;
};

std::vector<int32_t> Reihe(const QString& zeile)
{
    const auto z = TippreihenzeileLesen(zeile.toStdString());
    // A line that does not parse gives an empty vector, so size checks catch malformed lines.
    return z ? std::vector<int32_t>(z->begin(), z->end()) : std::vector<int32_t>{};
}

// The value column of ranking lines "vvv nn", by number.
std::map<int, int> Werte(const QStringList& zeilen)
{
    std::map<int, int> m;
    // The number comes from the last two characters and the value from the first three; "003 05"
    // gives m[5] = 3.
    for (const QString& z : zeilen) m[z.right(2).toInt()] = z.left(3).toInt();
    return m;
}

std::vector<TestZiehung> Wenige(int letzteWoche)
{
    // Number 1 is in all three draws, and 2 and 3 are in two; the last draw's week is the
    // parameter.
    return {{2024, 10, {1, 2, 3, 4, 5, 6}}, {2025, 10, {1, 2, 3, 7, 8, 9}}, {2025, letzteWoche, {1, 20, 30, 40, 41, 42}}};
}

}  // namespace vorschlag
}  // namespace

TEST(frmVorschlag, LoadNamesSeriesRangeAndComingWeek)
{
    {
        vorschlag::Umgebung u;
        frmVorschlag* w = u.w;
        EXPECT_EQ(Text(w, "Bezeichnung5"), "SAMSTAGSLOTTO-TIPPREIHEN");
        EXPECT_EQ(Text(w, "Bezeichnung10"), Gespeichert(LOTTO1));
        // Kombi2 starts at the week after the last stored draw, written with two digits.
        EXPECT_EQ(Kind<QComboBox>(w, "Kombi2")->currentText(),
                  QString::fromStdString(MitNullen(LOTTO1.Woche(LOTTO1.AnzahlZiehungen) + 1, 2)));
        EXPECT_EQ(Kind<QComboBox>(w, "Kombi1")->currentText(), QStringLiteral("01"));
        EXPECT_TRUE(Kind<QCheckBox>(w, "Kontroll1")->isChecked());
        EXPECT_FALSE(Kind<QCheckBox>(w, "Kontroll2")->isChecked());
        EXPECT_TRUE(Kind<QCheckBox>(w, "Kontroll3")->isChecked());
        auto* b1 = Kind<QComboBox>(w, "cmbB1");
        // The Bankzahlen default to 03 and 12, and their boxes stay disabled until their tick box
        // is set.
        EXPECT_EQ(b1->currentText(), QStringLiteral("03"));
        EXPECT_EQ(Kind<QComboBox>(w, "cmbB2")->currentText(), QStringLiteral("12"));
        EXPECT_FALSE(b1->isEnabled());
        u.haken("Kontroll4", true);
        EXPECT_TRUE(b1->isEnabled());
        u.haken("Kontroll4", false);
        EXPECT_FALSE(b1->isEnabled());
        // Copying and handing over stay disabled until rows exist.
        EXPECT_FALSE(Kind<QPushButton>(w, "Befehl1")->isEnabled());
        EXPECT_FALSE(Kind<QPushButton>(w, "Befehl2")->isEnabled());
    }
    // After week 52 MittwochA offers 53, while after week 53 MittwochB wraps to 01.
    const struct { Spielart spielart; int letzteWoche; const char* titel; const char* woche; } faelle[] = {
        {Spielart::MittwochA, 52, "MITTWOCHSLOTTO-TIPPREIHEN ", "53"},
        {Spielart::MittwochB, 53, "MITTWOCHSLOTTO-TIPPREIHEN", "01"},
    };
    for (const auto& f : faelle) {
        vorschlag::Umgebung u(f.spielart, vorschlag::Wenige(f.letzteWoche));
        EXPECT_EQ(Text(u.w, "Bezeichnung5"), f.titel);
        EXPECT_EQ(Kind<QComboBox>(u.w, "Kombi2")->currentText(), QString::fromLatin1(f.woche));
        EXPECT_EQ(Text(u.w, "Bezeichnung10"), "3 Ziehungen, von: 2024/10 bis: 2025/" + std::to_string(f.letzteWoche) + " gespeichert");
    }
}

TEST(frmVorschlag, RowsTakeTheBestNumbersOfEveryTickedSource)
{
    vorschlag::Umgebung u;
    frmVorschlag* w = u.w;
    // With the defaults Kontroll1 and Kontroll3 this ticks all three rankings, plus Bankzahl 1 =
    // 7, for 12 rows.
    u.haken("Kontroll2", true);
    u.haken("Kontroll4", true);
    u.waehlen("cmbB1", QStringLiteral("07"));
    u.waehlen("Kombi1", QStringLiteral("12"));
    Klicken(w, "Befehl5");

    const QStringList zeilen = u.liste("Liste4");
    ASSERT_EQ(zeilen.size(), 12);
    const QStringList woche = u.liste("Liste1"), haeufig = u.liste("Liste2"), zuletzt = u.liste("Liste3");
    ASSERT_EQ(woche.size(), 29);
    ASSERT_EQ(haeufig.size(), 49);
    ASSERT_EQ(zuletzt.size(), 49);
    for (int r = 1; r <= 12; ++r) {
        const QString& z = zeilen[r - 1];
        EXPECT_EQ(z.size(), 28);
        EXPECT_TRUE(z.startsWith(QStringLiteral(" Tip %1:").arg(r, 3))) << z.toStdString();
        const auto reihe = vorschlag::Reihe(z);
        ASSERT_EQ(reihe.size(), 6u);
        for (size_t k = 1; k < 6; ++k) EXPECT_LT(reihe[k - 1], reihe[k]) << r;
        auto drin = [&](int n) { return std::find(reihe.begin(), reihe.end(), n) != reihe.end(); };
        // Bankzahl 1 is in every row.
        EXPECT_TRUE(drin(7)) << r;
        // Each ranking gives a number at or after its r-th place.
        EXPECT_TRUE(drin(woche[r - 1].right(3).trimmed().toInt()) || drin(woche[r].right(3).trimmed().toInt()) ||
                    drin(woche[r + 1].right(3).trimmed().toInt()))
            << r;
        // The frequency ranking is best last, so its r-th best is at index 49 - r; row 1 looks at
        // 48, 47 and 46.
        EXPECT_TRUE(drin(haeufig[49 - r].right(2).toInt()) || drin(haeufig[48 - r].right(2).toInt()) ||
                    drin(haeufig[47 - r].right(2).toInt()))
            << r;
    }
    // The field shows the last row; the window takes input again.
    EXPECT_EQ(u.feld(), vorschlag::Reihe(zeilen[11]));
    EXPECT_EQ(w->Liste4->ListIndex(), -1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tippreihen unter Einbeziehung der Ziehungsstatistiken generieren."));
    EXPECT_EQ(w->Rahmen7->title(), QString());
    EXPECT_TRUE(Kind<QPushButton>(w, "Befehl1")->isEnabled());
    EXPECT_TRUE(Kind<QPushButton>(w, "Befehl2")->isEnabled());
    EXPECT_TRUE(Kind<QPushButton>(w, "Befehl5")->isEnabled());
    // The counter of generated rows is set, which the close and hand-over paths check.
    EXPECT_EQ(w->TippreihenErzeugt, 1);

    // The rankings hold what the statistics windows compute.
    Form* stat = u.Fenster<Form>("frmSTAT1");
    // These clicks make the statistics windows compute their counts, so the rankings can be
    // compared with them.
    Klicken(stat, "Befehl2");
    Form* zul = u.Fenster<Form>("frmZuletzt");
    Klicken(zul, "Befehl5");
    Klicken(zul, "Befehl4");
    const auto h = vorschlag::Werte(haeufig), l = vorschlag::Werte(zuletzt);
    for (int n = 1; n <= 49; ++n) {
        // Label index n - 1 holds the count for number n.
        EXPECT_EQ(std::to_string(h.at(n)), Text(stat, QStringLiteral("bezeichnung114(%1)").arg(n - 1))) << n;
        EXPECT_EQ(std::to_string(l.at(n)), Text(zul, QStringLiteral("Bezeichnung1(%1)").arg(n - 1))) << n;
    }
    Klicken(w, "Befehl4");  // the offer to hand the rows over: No
}

TEST(frmVorschlag, WednesdayBRanksLikeTheOtherSeries)
{
    vorschlag::Umgebung u(Spielart::MittwochB, vorschlag::Wenige(20));
    // The week ranking is unticked and frequency is ticked, while last-drawn stays ticked from the
    // default.
    u.haken("Kontroll1", false);
    u.haken("Kontroll2", true);
    Klicken(u.w, "Befehl5");
    const auto h = vorschlag::Werte(u.liste("Liste2")), l = vorschlag::Werte(u.liste("Liste3"));
    // Number 1 is in all three draws, 2 in two, and 49 in none.
    EXPECT_EQ(h.at(1), 3);
    EXPECT_EQ(h.at(2), 2);
    EXPECT_EQ(h.at(49), 0);
    // 42 is in the last draw (0), 9 in the one before (1), and 49 was never drawn (all 3).
    EXPECT_EQ(l.at(42), 0);
    EXPECT_EQ(l.at(9), 1);
    EXPECT_EQ(l.at(49), 3);
    // Row 1: 1 from the overall ranking, then the longest absent of the others.
    const auto reihe = vorschlag::Reihe(u.liste("Liste4").value(0));
    ASSERT_EQ(reihe.size(), 6u);
    EXPECT_EQ(reihe[0], 1);
    // Many numbers were never drawn; with ties ordered by number the best last is 49.
    EXPECT_NE(std::find(reihe.begin(), reihe.end(), 49), reihe.end());
}

TEST(frmVorschlag, EqualBankzahlenAreRefusedBeforeARun)
{
    vorschlag::Umgebung u;
    frmVorschlag* w = u.w;
    u.haken("Kontroll4", true);
    // Both Bankzahlen are ticked and set to the same number, so the run is refused before any row
    // is built.
    u.haken("Kontroll5", true);
    u.waehlen("cmbB1", QStringLiteral("05"));
    u.waehlen("cmbB2", QStringLiteral("05"));
    Klicken(w, "Befehl5");
    EXPECT_EQ(u.Meldungen(), QStringList{QStringLiteral("Es wurden 2 gleiche Bankzahlen ausgewählt!")});
    EXPECT_EQ(w->Liste4->ListCount(), 0);
    EXPECT_EQ(w->TippreihenErzeugt, 0);
    EXPECT_FALSE(Kind<QPushButton>(w, "Befehl2")->isEnabled());
    // Only one Bankzahl ticked: the other list is not read.
    u.haken("Kontroll5", false);
    Klicken(w, "Befehl5");
    // Kombi1 still defaults to 01, so one row is built.
    EXPECT_EQ(w->Liste4->ListCount(), 1);
    EXPECT_NE(vorschlag::Reihe(w->Liste4->List(0)).size(), 0u);
    Klicken(w, "Befehl4");
}

TEST(frmVorschlag, RowListFieldFixedRowsAndClipboard)
{
    vorschlag::Umgebung u;
    frmVorschlag* w = u.w;
    // The statistics view before any run shows empty lists.
    QTest::mouseDClick(Kind<QLabel>(w, "Bezeichnung4"), Qt::LeftButton);
    EXPECT_TRUE(w->Rahmen2->isVisibleTo(w));
    EXPECT_TRUE(u.liste("Liste1").isEmpty());
    EXPECT_EQ(Text(w, "Label1"), "SW " + w->Kombi2->currentText().toStdString());
    QTest::mouseClick(w->Rahmen2, Qt::LeftButton);
    EXPECT_FALSE(w->Rahmen2->isVisibleTo(w));

    // With both default rankings unticked and Kontroll2 off, the rows come only from random
    // numbers.
    u.haken("Kontroll1", false);
    u.haken("Kontroll3", false);
    u.waehlen("Kombi1", QStringLiteral("03"));
    Klicken(w, "Befehl5");
    EXPECT_EQ(w->Rahmen7->title(), QString());
    ASSERT_EQ(w->Liste4->ListCount(), 3);
    // The double-click on the title appends the series' fixed row numbered after the last row and
    // raises Kombi1 to that count.
    QTest::mouseDClick(Kind<QLabel>(w, "Bezeichnung5"), Qt::LeftButton);
    ASSERT_EQ(w->Liste4->ListCount(), 4);
    EXPECT_EQ(w->Liste4->List(3), QStringLiteral(" Tip   4:   4  8 15 30 38 43"));
    EXPECT_EQ(w->Kombi1->currentText(), QStringLiteral("04"));

    // Selecting a row shows it in the field. Clearing the selection leaves the field as it was.
    w->Liste4->SetListIndex(3);
    EXPECT_EQ(u.feld(), (std::vector<int32_t>{4, 8, 15, 30, 38, 43}));
    w->Liste4->SetListIndex(-1);
    EXPECT_EQ(u.feld(), (std::vector<int32_t>{4, 8, 15, 30, 38, 43}));

    // The copy puts the list on the clipboard in the TippreihenText layout.
    Klicken(w, "Befehl1");
    const QStringList z = u.liste("Liste4");
    EXPECT_EQ(QApplication::clipboard()->text(), z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n\r\n"));

    // At "12" a fixed row is still appended; the choice stays.
    u.waehlen("Kombi1", QStringLiteral("12"));
    QTest::mouseDClick(Kind<QLabel>(w, "Bezeichnung5"), Qt::LeftButton);
    EXPECT_EQ(w->Liste4->ListCount(), 5);
    EXPECT_EQ(w->Kombi1->currentText(), QStringLiteral("12"));
    // The answer No is queued for the hand-over question that closing asks.
    u.msgAntworten.push_back(vbNo);
    Klicken(w, "Befehl4");
}

TEST(frmVorschlag, HandOverFillsTheTipEntryRows)
{
    vorschlag::Umgebung u;
    frmVorschlag* w = u.w;
    u.waehlen("Kombi1", QStringLiteral("03"));
    Klicken(w, "Befehl5");
    const QStringList z = u.liste("Liste4");
    ASSERT_EQ(z.size(), 3);
    // Lowering Kombi1 to 02 after the run limits the hand-over to the first two rows.
    u.waehlen("Kombi1", QStringLiteral("02"));
    Klicken(w, "Befehl2");

    Form* ta = Forms::Find("frmTA");
    ASSERT_NE(ta, nullptr);
    EXPECT_TRUE(ta->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(u.MenueSichtbar());
    EXPECT_EQ(LOTTO1.TippsGeaendert, 1);
    // The hand-over clears the counter of generated rows and disables itself again.
    EXPECT_EQ(w->TippreihenErzeugt, 0);
    EXPECT_FALSE(Kind<QPushButton>(w, "Befehl2")->isEnabled());
    for (int r = 1; r <= 3; ++r) {
        const auto reihe = vorschlag::Reihe(z[r - 1]);
        for (int k = 0; k < 6; ++k) {
            const QString feld = Kind<QLineEdit>(ta, QStringLiteral("Text%1(%2)").arg(r).arg(k))->text();
            if (r <= 2) EXPECT_EQ(feld.trimmed().toInt(), reihe[size_t(k)]) << r << " " << k;
            else EXPECT_EQ(feld, QString()) << k;
        }
    }
}

TEST(frmVorschlag, ClosingOffersTheHandOver)
{
    {
        vorschlag::Umgebung u;
        Klicken(u.w, "Befehl5");
        // With No, the window closes to the menu and no tip entry opens.
        u.msgAntworten.push_back(vbNo);
        Klicken(u.w, "Befehl4");
        ASSERT_EQ(u.msgBoxen.size(), 1u);
        EXPECT_EQ(u.msgBoxen[0].titel, QStringLiteral("Lotto Nachricht"));
        EXPECT_TRUE(u.MenueSichtbar());
        EXPECT_EQ(Forms::Find("frmTA"), nullptr);
        EXPECT_EQ(Forms::Find("frmVorschlag"), nullptr);
    }
    {
        vorschlag::Umgebung u;
        Klicken(u.w, "Befehl5");
        const auto reihe = vorschlag::Reihe(u.liste("Liste4").value(0));
        // With Yes, closing hands the rows to the tip entry instead of showing the menu.
        u.msgAntworten.push_back(vbYes);
        Klicken(u.w, "Befehl4");
        EXPECT_FALSE(u.MenueSichtbar());
        Form* ta = Forms::Find("frmTA");
        ASSERT_NE(ta, nullptr);
        EXPECT_TRUE(ta->isVisible());
        EXPECT_EQ(Kind<QLineEdit>(ta, "Text1(5)")->text().trimmed().toInt(), reihe[5]);
    }
    {
        // No rows generated: closing asks nothing.
        vorschlag::Umgebung u;
        // No rows were generated, so closing asks nothing.
        Klicken(u.w, "Befehl4");
        EXPECT_TRUE(u.msgBoxen.empty());
        EXPECT_TRUE(u.MenueSichtbar());
    }
}

// Rows handed over from the generator, opened in the menu's popup as the user opens it:
// each field of the tip entry holds the two characters of its number in the row line,
// " 4" for a single digit. The tip entry compares and saves such a row exactly as the
// same numbers typed by hand.
TEST(frmVorschlag, HandedOverFieldsHoldTheirLineAndWorkAsTypedOnes)
{
    Fensterumgebung u;
    u.echteSamstagsdatei();
    u.Laden(Spielart::Samstag);
    // The window is opened through the menu, as the user opens it, not with Fenster.
    Form* w = AusDemMenue("mnuStatistik", "frmVorschlag");
    ASSERT_TRUE(w);
    auto* anzahl = Kind<QComboBox>(w, "Kombi1");
    anzahl->setCurrentIndex(anzahl->findText(QStringLiteral("01")));
    Klicken(w, "Befehl5");
    QTest::mouseDClick(Kind<QLabel>(w, "Bezeichnung5"), Qt::LeftButton);  // the fixed row 4 8 15 30 38 43
    auto* liste4 = Kind<ListBox>(w, "Liste4");
    // The list holds one generated row plus the fixed row.
    ASSERT_EQ(liste4->ListCount(), 2);
    Klicken(w, "Befehl2");

    auto* ta = Forms::Find<frmTA>("frmTA");
    ASSERT_TRUE(ta && ta->isVisible());
    const auto felder = [ta](int r) {
        QStringList f;
        for (int j = 0; j < 6; ++j) f << ta->Text(r, j)->text();
        return f;
    };
    for (int r = 1; r <= 2; ++r) {
        const QString zeile = liste4->List(r - 1);
        // Field k holds the two characters at 11 + 3k. For " Tip   1:   4  8 …", index 11 gives "
        // 4" and index 14 gives " 8".
        for (int k = 0; k < 6; ++k) EXPECT_EQ(felder(r)[k], zeile.mid(11 + 3 * k, 2)) << r << " " << k;
    }
    EXPECT_EQ(felder(2), (QStringList{" 4", " 8", "15", "30", "38", "43"}));
    if (qEnvironmentVariableIsSet("TESSARIL_BILDER")) {
        QDir().mkpath(QStringLiteral("/tmp/shots"));
        ta->grab().save(QStringLiteral("/tmp/shots/frmTA_Tippreihen.png"));
    }

    // The same numbers typed into row 3.
    const char* getippt[6] = {"4", "8", "15", "30", "38", "43"};
    // Typing leaves no leading blank, unlike the handed-over " 4" and " 8".
    for (int j = 0; j < 6; ++j) QTest::keyClicks(ta->Text(3, j), QString::fromLatin1(getippt[j]));
    ASSERT_EQ(felder(3), (QStringList{"4", "8", "15", "30", "38", "43"}));

    // Against a typed draw with 4, 8 and 15 and the rows' Superzahl 0: one result for both.
    const char* ziehung[7] = {"4", "8", "15", "20", "21", "22", "0"};
    // Six draw numbers plus Superzahl 0 go into the draw fields before the comparison.
    for (size_t j = 0; j < 7; ++j) ta->Text13[j]->setText(QString::fromLatin1(ziehung[j]));
    Klicken(ta, "Befehl1");
    // Both rows match 4, 8 and 15 and the Superzahl, so each scores "3-er+SZ".
    EXPECT_EQ(ta->lblGewinn[1]->text(), QStringLiteral("3-er+SZ"));
    EXPECT_EQ(ta->lblGewinn[2]->text(), ta->lblGewinn[1]->text());
    EXPECT_EQ(ta->lblFehler[1]->text(), QString());
    EXPECT_EQ(ta->lblFehler[2]->text(), QString());
    // Equal backgrounds show that the padded and the typed fields are marked alike.
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(ta->Text(2, j)->palette().color(QPalette::Base), ta->Text(3, j)->palette().color(QPalette::Base)) << j;

    // Saved: both rows give the same line.
    u.inputAntworten = {QStringLiteral("202630")};
    // The queued input answers the save prompt, which names the file S_202630.dat.
    Klicken(ta, "Befehl10");
    const std::string datei = u.lesen("S_202630.dat");
    const std::string reihe = "202630. 4. 8.15.30.38.43:0\r\n";
    // The last two lines of the file are identical, so rows 2 and 3 are saved alike.
    EXPECT_EQ(datei.substr(datei.size() - 2 * reihe.size()), reihe + reihe);
}
