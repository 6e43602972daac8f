// The repetition window of the series together, opened through the registry on
// small draw files of all three series and driven by its controls.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "Vergleiche.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "core/search/Zerlegungssuche.h"
#include "search/subsets/frmZusammenFUENFW.h"
#include "stats/frequency/StatistikUi.h"

namespace {
// (1 2) in four draws of three series; (1 3 4 5 6) on Saturday and Wednesday B.
const std::vector<TestZiehung> Samstag3 = {
    {1955, 41, {1, 2, 3, 4, 5, 6}}, {1955, 42, {1, 2, 10, 20, 30, 40}}, {1956, 1, {7, 8, 9, 11, 12, 13}}};
const std::vector<TestZiehung> MittwochA = {{1986, 23, {1, 2, 14, 15, 16, 17}}, {1986, 24, {18, 19, 21, 22, 23, 24}}};
const std::vector<TestZiehung> MittwochB = {{1986, 23, {1, 2, 25, 26, 27, 28}}, {1986, 24, {1, 3, 4, 5, 6, 29}}};

// The three files written, the Saturday series loaded as the menu left it.
struct Umgebung : Statistikumgebung {
    explicit Umgebung(const std::vector<TestZiehung>& samstag = Samstag3)
    {
        Ziehungsdatei(2, MittwochA);
        Ziehungsdatei(3, MittwochB);
        Serie(samstag);
        menue = MenueSerieStand();
        f = Forms::Get<frmZusammenFUENFW>("frmZusammenFÜNFW");
    }
    QCheckBox* box(int i) const { return f->findChild<QCheckBox*>(ArrayName("chkArt", i)); }
    QString bericht(int i) const { return f->findChild<QLabel*>(ArrayName("lblZ", i))->text(); }
    QPushButton* knopf(const char* name) const { return f->findChild<QPushButton*>(QString::fromLatin1(name)); }
    ListBox* liste(const char* name) const { return f->findChild<ListBox*>(QString::fromLatin1(name)); }
    frmZusammenFUENFW* f = nullptr;
    MenueSerieStand menue;  // as the window found it
};

std::vector<std::string> Zeilen(const ListBox* l)
{
    return zeilenVon(l);
}

void Klicken(ListBox* l, int32_t i)
{
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->Modell()->index(i)).center());
}

const QString KeineSerie = QString::fromUtf8("Bitte mindestens eine Spielart auswählen.");
}  // namespace

TEST(frmZusammenFUENFW, SeriesChoiceLoadsIntoTheWindowAndTheMenuSeriesStays)
{
    Umgebung u;
    frmZusammenFUENFW* f = u.f;
    ASSERT_NE(f, nullptr);
    const DrawHistory& h = f->serien->Ziehungen();
    // All three series loaded, one after another.
    EXPECT_EQ(u.bericht(0), "3  [1956/01]");
    EXPECT_EQ(u.bericht(1), "2  [1986/24]");
    EXPECT_EQ(u.bericht(2), "2  [1986/24]");
    EXPECT_EQ(f->serien->lblTipp->text(), "Anzahl der auszuwertenden Ziehugen: 7");
    EXPECT_EQ(h.AnzahlZiehungen, 7);
    EXPECT_EQ(f->Liste2->ListCount(), 9);
    EXPECT_EQ(f->Bezeichnung2->text(), "-");
    EXPECT_EQ(f->TextH(), Q(LeereZusammenfassung()));

    // Wednesday B alone, then none: the labels say so and nothing is loaded.
    u.box(0)->click();
    u.box(1)->click();
    EXPECT_EQ(u.bericht(0), "-");
    EXPECT_EQ(u.bericht(1), "-");
    EXPECT_EQ(u.bericht(2), "2  [1986/24]");
    EXPECT_EQ(h.AnzahlZiehungen, 2);
    u.box(2)->click();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(u.bericht(i), "-");
    EXPECT_EQ(f->serien->lblTipp->text(), "Anzahl der auszuwertenden Ziehungen: 0");
    EXPECT_EQ(h.AnzahlZiehungen, 2);

    // With no series the searches and the triple scan only ask for one.
    u.knopf("Befehl11")->click();
    u.knopf("cmdNGD")->click();
    ASSERT_EQ(u.msgBoxen.size(), 2u);
    for (const MsgBoxAnfrage& b : u.msgBoxen) {
        EXPECT_EQ(b.text, KeineSerie);
        EXPECT_EQ(b.flags & vbInformation, vbInformation);
    }
    EXPECT_EQ(u.liste("Liste7")->ListCount(), 0);
    EXPECT_EQ(u.liste("lstNGD")->ListCount(), 0);
    EXPECT_EQ(f->Bezeichnung2->text(), "-");

    for (int i = 0; i < 3; ++i) u.box(i)->click();
    EXPECT_EQ(h.AnzahlZiehungen, 7);
    EXPECT_EQ(h.DatumZusammen[7].substr(h.DatumZusammen[7].size() - 4), " (B)");
    // The loads went into the window's draws: the menu's series was never replaced.
    u.menue.Unveraendert("window open");

    // Closing shows the menu; the other windows find the menu's series.
    u.knopf("Befehl2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Loaded("frmZusammenFÜNFW"));
    EXPECT_TRUE(u.MenueSichtbar());
    EXPECT_EQ(LOTTO1.Spielart, 1);
    EXPECT_EQ(LOTTO1.AnzahlZiehungen, 3);
    u.menue.Unveraendert("window closed");
}

TEST(frmZusammenFUENFW, SearchesDetailsAndClipsOverTheSeriesTogether)
{
    Umgebung u;
    frmZusammenFUENFW* f = u.f;
    const std::string alle = "Samstagslotto - Mittwochslotto - Mittwochslotto(B)";
    const std::string fuss = "Anzahl der auszuwertenden Ziehugen: 7";

    u.knopf("Befehl11")->click();
    ListBox* liste7 = u.liste("Liste7");
    const Zerlegungsergebnis zweier = Zerlegungssuche(f->serien->Ziehungen(), 2, {3, false});
    EXPECT_TRUE(GleicheFolge(Zeilen(liste7), zweier.Zeilen));
    // Pair and triple counts stand in three characters.
    ASSERT_EQ(liste7->ListS(liste7->ListCount() - 1), "  4 mal ->   1  2");
    EXPECT_EQ(liste7->ListS(0).substr(0, 3), "  2");
    EXPECT_EQ(f->TextH(), Q(Zusammenfassung(2, zweier.Nie, zweier.Einmal, zweier.Mehrfach)));
    EXPECT_TRUE(f->Bezeichnung2->text().startsWith("Suchzeit = "));
    EXPECT_EQ(f->windowTitle(), "Fertig !");

    // A click shows the four draws of (1 2): Saturday first, Wednesday B last,
    // between dash lines of 48; it enables the detail list's ClipBoard.
    EXPECT_FALSE(u.knopf("Befehl18")->isEnabled());
    Klicken(liste7, liste7->ListCount() - 1);
    ListBox* liste3 = u.liste("Liste3");
    ASSERT_EQ(liste3->ListCount(), 7);
    EXPECT_EQ(liste3->ListS(0), "Kombination:   1  2");
    EXPECT_EQ(liste3->ListS(1), std::string(48, '-'));
    EXPECT_EQ(liste3->ListS(2).substr(0, 26), "1955/41  01 02 03 04 05 06");
    EXPECT_EQ(liste3->ListS(4).substr(0, 7), "1986/23");
    EXPECT_NE(liste3->ListS(4).substr(liste3->ListS(4).size() - 4), " (B)");
    EXPECT_EQ(liste3->ListS(5).substr(0, 7), "1986/23");
    EXPECT_EQ(liste3->ListS(5).substr(liste3->ListS(5).size() - 4), " (B)");
    ASSERT_TRUE(u.knopf("Befehl18")->isEnabled());
    u.knopf("Befehl18")->click();
    EXPECT_EQ(ZwischenablageText(), Q(Listenclip("Die Zweierwiederholungen im Detail (" + alle + "):", Zeilen(liste3), fuss)));

    u.knopf("Befehl15")->click();
    EXPECT_EQ(ZwischenablageText(), Q(Listenclip("Zweierwiederholungen(" + alle + "):", zweier.Zeilen, fuss)));

    // Fünfer keep the two-character count; their Details list the draws as loaded
    // now, so a series dropped since the search drops out of the blocks.
    u.knopf("Befehl1")->click();
    ListBox* liste5 = u.liste("Liste5");
    ASSERT_EQ(Zeilen(liste5), std::vector<std::string>{" 2 mal ->   1  3  4  5  6"});
    u.knopf("Befehl7")->click();
    EXPECT_TRUE(GleicheFolge(Zeilen(liste3), Detailliste(f->serien->Ziehungen(), Zeilen(liste5), 5, true)));
    EXPECT_EQ(liste3->ListCount(), 5);
    u.box(2)->click();
    u.knopf("Befehl7")->click();
    EXPECT_EQ(liste3->ListCount(), 4);
    EXPECT_EQ(Zeilen(liste5), std::vector<std::string>{" 2 mal ->   1  3  4  5  6"});
    u.knopf("Befehl9")->click();
    EXPECT_EQ(ZwischenablageText(), Q(Listenclip("Fünferwiederholungen(Samstagslotto - Mittwochslotto - ):",
                                                 Zeilen(liste5), "Anzahl der auszuwertenden Ziehugen: 5")));
}

TEST(frmZusammenFUENFW, NeverDrawnTriplesLockTheWindowWhileTheyRun)
{
    Umgebung u({{1955, 41, {1, 2, 3, 4, 5, 6}}});
    frmZusammenFUENFW* f = u.f;
    // Before any run "Clip" only empties the clipboard.
    ZwischenablageSetzen(QStringLiteral("alt"));
    u.knopf("cmdClipNGD")->click();
    EXPECT_EQ(ZwischenablageText(), "");

    u.box(1)->click();
    u.box(2)->click();
    const DrawHistory& h = f->serien->Ziehungen();
    ASSERT_EQ(h.AnzahlZiehungen, 1);
    bool gesperrt = false;
    QTimer::singleShot(0, f, [&] {
        gesperrt = f->Laeuft() && !u.box(0)->isEnabled() && !u.knopf("Befehl11")->isEnabled() &&
                   !u.knopf("cmdNGD")->isEnabled();
        u.box(1)->click();  // would reload under the scan
    });
    u.knopf("cmdNGD")->click();
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(h.AnzahlZiehungen, 1);
    EXPECT_TRUE(u.box(0)->isEnabled());
    ListBox* lst = u.liste("lstNGD");
    ASSERT_EQ(lst->ListCount(), 18424 - 20);
    EXPECT_EQ(lst->ListS(0), "   01 02 07");
    EXPECT_EQ(lst->ListS(lst->ListCount() - 1), "   47 48 49");
    EXPECT_EQ(f->lblNGD->text(), "18404");
    EXPECT_TRUE(f->Bezeichnung2->text().startsWith("Suchzeit = "));

    u.knopf("cmdClipNGD")->click();
    const QString clip = ZwischenablageText();
    EXPECT_TRUE(clip.startsWith("Nie gezogene Dreierkombinationen (Samstagslotto - ):\r\n\r\n   01 02 07\r\n   01 02 08\r\n"));
    EXPECT_TRUE(clip.endsWith("   47 48 49\r\n\r\n\r\nAnzahl der nie gezogenen Dreierkombinationen: 18404\r\n\r\n"
                              "Anzahl der auszuwertenden Ziehugen: 1"));

    // Closing during a scan ends it; the window goes when the scan has returned.
    QTimer::singleShot(0, f, [&] { f->close(); });
    u.knopf("cmdNGD")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Loaded("frmZusammenFÜNFW"));
    EXPECT_TRUE(u.MenueSichtbar());
}
