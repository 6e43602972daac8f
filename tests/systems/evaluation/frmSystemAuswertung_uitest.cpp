// The system-file evaluation window on the three series: loading system files by
// dialog and by drop, the evaluation against one draw, a range and all draws, the
// clipboard, the hand-over and the way back to the menu's series.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <set>

#include "combined/FensterUmgebung.h"
#include "core/kit/Format.h"
#include "core/systems/Systemdatei.h"
#include "platform/SystemEmpfaengerAttrappe.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"
#include "systems/evaluation/frmSystemAuswertung.h"

namespace systemdatei_fenster {

constexpr int AlleZiehungen = 3693 + MittwochAZiehungen + 757;

struct Umgebung : ZusammenUmgebung {
    Umgebung() : ZusammenUmgebung("frmSystemAuswertung")
    {
        f = Forms::Get<frmSystemAuswertung>("frmSystemAuswertung");
        if (f) f->Show();
    }
    template <class T = QWidget>
    T* c(const QString& name) const
    {
        return Kind<T>(f, name);
    }
    QString text(const QString& name) const
    {
        if (auto* e = f->findChild<QLineEdit*>(name)) return e->text();
        return Kind<QLabel>(f, name)->text();
    }
    void klick(const QString& name) const { Klicken(f, name); }
    // Loads a system file written into the program folder, chosen in the dialog.
    void laden(const std::string& name, const std::string& inhalt)
    {
        schreiben(name, inhalt);
        plattform.dialogAntworten.push_back(Q(datei(name)));
        klick(QStringLiteral("cmdLoad"));
    }
    std::array<int32_t, 11> boxen() const
    {
        std::array<int32_t, 11> b{};
        const char* namen[11] = {"txtEiner", "txtZweier", "txtDreier", "txtVierer", "txtFünfer", "txtSechser",
                                 "txtZZ",    "txtDZ",     "txtVZ",     "txtFZ",     "txtSechser_SZ"};
        for (size_t k = 0; k < 11; ++k) b[k] = text(QString::fromUtf8(namen[k])).toInt();
        return b;
    }
    std::vector<std::string> zeile(int r) const
    {
        std::vector<std::string> z;
        for (int col = 0; col < 15; ++col) z.push_back(f->ListView1->ItemText(r, col));
        return z;
    }
    void superzahl(int k) const
    {
        f->kombo1->setCurrentIndex(k);
        emit f->kombo1->activated(k);
    }
    uint32_t textfarbe(int n) const { return VBWert(f->Bezeichnung1[size_t(n)]->palette().color(QPalette::WindowText)); }
    uint32_t grund(int n) const { return VBWert(f->Bezeichnung1[size_t(n)]->palette().color(QPalette::Window)); }

    EmpfaengerErsetzen empfaenger;
    frmSystemAuswertung* f = nullptr;
};

// Three rows on the newest merged draw: all six drawn, three drawn, none drawn;
// `andere` receives the six smallest numbers not drawn.
std::string DreiReihen(const DrawHistory& a, std::vector<int32_t>& gezogen, std::vector<int32_t>& andere)
{
    const int32_t n = a.AnzahlZiehungen;
    gezogen.clear();
    bool drin[50] = {};
    for (int i = 1; i <= 6; ++i) {
        gezogen.push_back(a.Zahl(n, i));
        drin[a.Zahl(n, i)] = true;
    }
    andere.clear();
    for (int z = 1; z <= 49 && andere.size() < 6; ++z)
        if (!drin[z]) andere.push_back(z);
    const auto zeile = [](std::vector<int32_t> z, const char* trenner) {
        std::string s;
        for (size_t i = 0; i < z.size(); ++i) s += (i ? trenner : "") + std::to_string(z[i]);
        return s + "\r\n";
    };
    return "# Testsystem\r\n" + zeile(gezogen, " ") +
           zeile({gezogen[0], gezogen[2], gezogen[4], andere[0], andere[1], andere[2]}, ";") +
           zeile({andere[0], andere[1], andere[2], andere[3], andere[4], andere[5]}, ",");
}

}  // namespace systemdatei_fenster

using namespace systemdatei_fenster;

TEST(frmSystemAuswertung, OpensOnTheMergedSeries)
{
    Umgebung u;
    frmSystemAuswertung* f = u.f;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Gewinnauswertung für Lottosysteme");
    EXPECT_EQ(f->Ausw.AnzahlZiehungen, AlleZiehungen);
    EXPECT_EQ(u.text("lblTipp"), QStringLiteral("Anzahl der auszuwertenden Ziehugen: %1").arg(AlleZiehungen));
    EXPECT_EQ(f->ListView1->ItemCount(), 25);
    EXPECT_FALSE(f->Command4->isEnabled());

    // The newest merged draw is selected; the range covers the newest 104 draws.
    EXPECT_EQ(f->HBildlauf1->value(), AlleZiehungen);
    EXPECT_EQ(u.text("lblDate"), "Sa, 18.07.2026");
    EXPECT_EQ(u.text("Text1"), "2026");
    EXPECT_EQ(f->bis->value(), AlleZiehungen);
    EXPECT_EQ(f->von->value(), AlleZiehungen - 103);
    EXPECT_EQ(u.text("lblAnzahl"), "Anzahl der Ziehungen im Bereich:  104");
    EXPECT_EQ(u.text("lblBis"), "bis: Sa, 18.07.2026");
    EXPECT_EQ(f->Command12->text(), QStringLiteral("System mit allen %1 Ziehungen vergleichen").arg(AlleZiehungen));
    EXPECT_TRUE(u.plattform.msgBoxen.empty());

    // Without a system the buttons refuse.
    for (const char* knopf : {"Command12", "cmdBereich"}) {
        u.klick(QString::fromLatin1(knopf));
        EXPECT_EQ(u.plattform.Meldungen().back(), "Bitte zunächst ein Lottosystem laden.");
    }
    EXPECT_EQ(u.plattform.msgBoxen.back().titel, "Tessaril");
    EXPECT_EQ(u.plattform.msgBoxen.back().flags, vbInformation);

    // Without Wednesday B its 757 draws leave the merged list.
    u.c<QCheckBox>(Z("chkArt", 2))->click();
    EXPECT_EQ(f->Ausw.AnzahlZiehungen, AlleZiehungen - 757);
    for (int32_t k = 1; k <= f->Ausw.AnzahlZiehungen; ++k)
        ASSERT_EQ(f->Ausw.DatumZusammen[size_t(k)].find("(B)"), std::string::npos) << k;
    EXPECT_EQ(f->bis->maximum(), AlleZiehungen - 757);
    EXPECT_EQ(u.text("lblAnzahl"), "Anzahl der Ziehungen im Bereich:  104");

    // Unticking the last box loads nothing; the list stays.
    u.c<QCheckBox>(Z("chkArt", 0))->click();
    EXPECT_EQ(f->Ausw.AnzahlZiehungen, MittwochAZiehungen);
    u.c<QCheckBox>(Z("chkArt", 1))->click();
    EXPECT_EQ(f->Ausw.AnzahlZiehungen, MittwochAZiehungen);

    // Closing shows the menu; its series was never replaced.
    u.klick("Command6");
    EXPECT_FALSE(Forms::Find("frmSystemAuswertung"));
    ZusammenUmgebung::SamstagGeladen();
}

TEST(frmSystemAuswertung, FewDrawsStartTheRangeAtTheFirst)
{
    Fensterumgebung u;
    u.schreiben("SALOTTO.DAT", Mittwochsdatei(40, 3));
    u.schreiben("MALOTTO.DAT", Mittwochsdatei(30, 1));
    u.schreiben("MBLOTTO.DAT", Mittwochsdatei(20, 2));
    auto* f = u.Fenster<frmSystemAuswertung>("frmSystemAuswertung");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Ausw.AnzahlZiehungen, 90);
    EXPECT_EQ(f->von->value(), 1);
    EXPECT_EQ(f->bis->value(), 90);
    EXPECT_EQ(Text(f, "lblAnzahl"), "Anzahl der Ziehungen im Bereich:  90");
}

TEST(frmSystemAuswertung, LoadsAFileAndEvaluatesTheNewestDraw)
{
    Umgebung u;
    frmSystemAuswertung* f = u.f;
    ASSERT_TRUE(f);
    LOTTO1.SystemGeaendert = -1;
    std::vector<int32_t> gezogen, andere;
    const std::string drei = DreiReihen(f->Ausw, gezogen, andere);
    // A fourth row holds one number twice ("7 07" is 7 twice).
    const std::string doppelt = std::to_string(andere[0]) + " " + MitNullen(andere[0], 2) + " " +
                                std::to_string(andere[1]) + " " + std::to_string(andere[2]) + " " +
                                std::to_string(andere[3]) + " " + std::to_string(andere[4]);
    u.laden("mein system.txt", drei + doppelt + "\r\n");
    EXPECT_TRUE(u.plattform.msgBoxen.empty());
    ASSERT_EQ(u.plattform.dialoge.size(), 1u);
    EXPECT_EQ(u.plattform.dialoge[0].titel, "Bitte ein Lottosystem (ASCII-Textdatei) auswählen...");

    // The rows: a number twice in a row is kept.
    ASSERT_EQ(f->List3.size(), 4u);
    const std::string doppelzeile = MitNullen(andere[0], 2) + "|" + MitNullen(andere[0], 2) + "|" +
                                    MitNullen(andere[1], 2) + "|" + MitNullen(andere[2], 2) + "|" +
                                    MitNullen(andere[3], 2) + "|" + MitNullen(andere[4], 2);
    EXPECT_EQ(f->List3[3], doppelzeile);
    EXPECT_EQ(f->List2[3], "# Testsystem");
    EXPECT_EQ(LOTTO1.SystemGeaendert, 0);
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_EQ(f->ListView1->ItemCount(), 25);
    EXPECT_EQ(u.zeile(3)[0], "004");
    EXPECT_EQ(u.zeile(4)[0], "");
    const int32_t n = f->AnzahlSystemzahlen;
    EXPECT_EQ(u.text("Label3"), QStringLiteral("System mit %1 Systemzahlen in 4 Reihen").arg(n));
    for (int z = 1; z <= 49; ++z) {
        const bool imSystem = std::find(f->Systemzahlen.begin(), f->Systemzahlen.end(), z) != f->Systemzahlen.end();
        EXPECT_EQ(u.textfarbe(z), imSystem ? 0x0000FFu : 0x404040u) << z;
    }
    EXPECT_EQ(n, 12);
    EXPECT_EQ(f->lstZH->ListCount(), n);

    // Against the newest draw (Superzahl chosen 0).
    const int32_t sz = f->Ausw.SZ[size_t(AlleZiehungen)];
    const bool gilt = sz == 0;
    EXPECT_EQ(u.zeile(0)[14], gilt ? "Sechser+SZ" : "Sechser");
    EXPECT_EQ(u.zeile(1)[14], gilt ? "Dreier+SZ" : "Dreier");
    EXPECT_EQ(u.zeile(2)[14], "");
    EXPECT_EQ(u.zeile(0)[2].size(), 4u);  // " 03 "
    EXPECT_EQ(u.zeile(2)[2].size(), 2u);
    EXPECT_EQ(u.text("Label1"), QStringLiteral("Übereinstimmungen: 6 ") + (gilt ? "  + SuperZ" : ""));
    EXPECT_EQ(f->Rahmen3->title(), QStringLiteral("Gewinnprotokoll für Ziehung 2026/%1 (Sa)").arg(u.text("Text2")));
    for (int32_t z : gezogen) EXPECT_EQ(u.grund(z), 0xFFFF00u) << z;
    EXPECT_FALSE(f->Bezeichnung8[1]->isVisible());

    // Another Superzahl re-evaluates the selected draw at once.
    u.superzahl(sz == 9 ? 8 : sz + 1);
    EXPECT_EQ(u.zeile(0)[14], "Sechser");
    EXPECT_EQ(u.text("Label1"), "Übereinstimmungen: 6 ");
    const auto boxen = u.boxen();
    EXPECT_EQ(boxen[5], 1);  // Sechser
    EXPECT_EQ(boxen[2], 1);  // Dreier
    EXPECT_EQ(boxen[10], 0);
    u.superzahl(sz);
    EXPECT_EQ(u.boxen()[10], 1);

    // The clipboard gets the rows, not the blank rows behind them.
    u.klick("Command9");
    const QStringList zeilen = ZwischenablageText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[3], Q(doppelzeile).replace('|', ' ') + " ");
    EXPECT_EQ(zeilen[4], "");

    if (qEnvironmentVariableIsSet("TESSARIL_BILDER")) {
        QDir().mkpath(QStringLiteral("/tmp/shots"));
        f->grab().save(QStringLiteral("/tmp/shots/frmSystemAuswertung.png"));
    }
}

TEST(frmSystemAuswertung, RangeAndAllDraws)
{
    Umgebung u;
    frmSystemAuswertung* f = u.f;
    ASSERT_TRUE(f);
    std::vector<int32_t> gezogen, andere;
    u.laden("System.TXT", DreiReihen(f->Ausw, gezogen, andere));
    ASSERT_EQ(f->AnzahlSystemzahlen, 12);
    std::vector<Systemreihe> reihen;
    for (const auto& z : f->List3) {
        Systemreihe r{};
        ASSERT_TRUE(SystemzeileLesen(z, r));
        reihen.push_back(r);
    }

    // Releasing a range bar evaluates the range at once.
    f->von->setValue(5);
    f->bis->setValue(7);
    EXPECT_EQ(f->Rahmen3->title(), "Gewinnprotokoll für 3 Ziehungen");
    EXPECT_EQ(u.boxen(), Protokollwerte(SystemImBereich(reihen, f->Ausw, 5, 7, 1, 0)));
    EXPECT_EQ(u.text("lblAnzahl"), "Anzahl der Ziehungen im Bereich:  3");
    EXPECT_EQ(u.text("Label1"), "");
    EXPECT_EQ(u.zeile(0)[14], "");
    EXPECT_EQ(u.zeile(0)[2].size(), 2u);

    // von beyond bis pushes bis along: one draw, evaluated as the single draw.
    f->von->setValue(40);
    EXPECT_EQ(f->bis->value(), 40);
    EXPECT_EQ(f->HBildlauf1->value(), 40);
    EXPECT_EQ(u.text("lblVon").mid(5), u.text("lblBis").mid(5));
    EXPECT_TRUE(f->Rahmen3->title().startsWith("Gewinnprotokoll für Ziehung "));

    // All draws: totals only, with the time in milliseconds.
    u.klick("Command12");
    EXPECT_EQ(f->Command12->property("Tag").toString(), "e");
    EXPECT_EQ(f->Rahmen3->title(), QStringLiteral("Gewinnprotokoll für alle %1 Ziehungen").arg(AlleZiehungen));
    const auto alle = u.boxen();
    EXPECT_EQ(alle, Protokollwerte(SystemMitAllenZiehungenEinfach(reihen, f->Ausw, 1, 0)));
    // Row 1 is the newest draw itself: at least that Sechser.
    EXPECT_GE(alle[5] + alle[10], 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+(,\\d{1,2})? ms$")).match(u.text("Bezeichnung8(1)")).hasMatch())
        << u.text("Bezeichnung8(1)").toStdString();
    EXPECT_TRUE(f->Bezeichnung8[1]->isVisible());
    for (int r = 0; r < 3; ++r) EXPECT_EQ(u.zeile(r)[14], "") << r;
    EXPECT_EQ(f->Command12->text(), QStringLiteral("nur mit Ziehung %1/%2 vergleichen").arg(u.text("Text1"), u.text("Text2")));

    // And back to the selected draw.
    u.klick("Command12");
    EXPECT_EQ(f->Command12->property("Tag").toString(), "a");
    EXPECT_FALSE(f->Bezeichnung8[1]->isVisible());

    // Without a series ticked the buttons refuse.
    for (int i = 0; i < 3; ++i) u.c<QCheckBox>(Z("chkArt", i))->click();
    u.klick("cmdBereich");
    EXPECT_EQ(u.plattform.Meldungen().back(), "Bitte zunächst mindestens eine Spielart auswählen.");
}

TEST(frmSystemAuswertung, FailedLoadsLeaveNoSystem)
{
    Umgebung u;
    frmSystemAuswertung* f = u.f;
    ASSERT_TRUE(f);
    std::vector<int32_t> gezogen, andere;
    u.laden("gut.txt", DreiReihen(f->Ausw, gezogen, andere));
    ASSERT_TRUE(f->Command4->isEnabled());

    // A cancelled dialog keeps the system but disables the hand-over.
    u.klick("cmdLoad");
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(f->AnzahlSystemzahlen, 12);
    EXPECT_EQ(u.zeile(0)[0], "001");

    // A faulty row: its message, the lines read before it, and no system left.
    u.laden("schlecht.txt", "1 2 3 4 5 6\n# zwei\n1 2 3 4 5 50\n7 8 9 10 11 12\n");
    ASSERT_EQ(u.plattform.msgBoxen.size(), 1u);
    EXPECT_EQ(u.plattform.msgBoxen[0].text,
              "System kann nicht ausgewertet werden!\r\nFehler in Systemreihe: 2 -> 1 2 3 4 5 50\r\n"
              "Fehlerart: ungültige Zahl: 50");
    EXPECT_EQ(u.plattform.msgBoxen[0].titel, "Tessaril Fehler");
    EXPECT_EQ(f->List2.back(), ">>> Ladevorgang abgebrochen!");
    EXPECT_EQ(f->List3.size(), 1u);
    EXPECT_EQ(f->AnzahlSystemzahlen, 0);
    EXPECT_FALSE(f->Command4->isEnabled());
    EXPECT_EQ(u.zeile(0)[0], "");
    EXPECT_EQ(u.textfarbe(gezogen[0]), 0x404040u);
    f->Command4_Click();
    EXPECT_TRUE(u.empfaenger.empfangen().empty());
    u.klick("cmdBereich");
    EXPECT_EQ(u.plattform.Meldungen().back(), "Bitte zunächst ein Lottosystem laden.");

    // Too many lines: refused before any row is read.
    std::string gross;
    for (int i = 0; i <= MaxSystemzeilen; ++i) gross += "1 2 3 4 5 6\r\n";
    u.laden("gross.txt", gross);
    EXPECT_EQ(u.plattform.Meldungen().back(),
              "Das System hat 18565 Tippreihen. Es können nur Systeme mit max.18564 Tippreihen ausgewertet werden!");
    EXPECT_EQ(u.plattform.msgBoxen.back().flags, vbOKOnly);
    EXPECT_TRUE(f->List2.empty());

    // Comments only: a system of no numbers in no rows.
    u.laden("kommentar.txt", "# nur\r\n# Kommentar\r\n");
    EXPECT_EQ(u.text("Label3"), "System mit 0 Systemzahlen in 0 Reihen");
    EXPECT_EQ(f->ListView1->ItemCount(), 25);
}

TEST(frmSystemAuswertung, DropAndHandOver)
{
    Umgebung u;
    frmSystemAuswertung* f = u.f;
    ASSERT_TRUE(f);
    u.schreiben("SYSTEM.CSV", "1,2,3,4,5,6\r\n3,11,15,18,28,31\r\n");
    u.schreiben("system.dat", "1,2,3,4,5,6\r\n");

    const auto fallen = [f](const std::vector<std::string>& pfade) {
        QMimeData d;
        QList<QUrl> urls;
        for (const auto& p : pfade) urls << QUrl::fromLocalFile(Q(p));
        d.setUrls(urls);
        f->ListView1_OLEDragDrop(&d);
    };
    fallen({u.datei("system.dat"), u.datei("SYSTEM.CSV")});
    EXPECT_EQ(f->AnzahlSystemzahlen, 0);
    fallen({u.datei("SYSTEM.CSV"), u.datei("system.dat")});
    EXPECT_EQ(f->AnzahlSystemzahlen, 11);
    EXPECT_TRUE(u.plattform.dialoge.empty());
    EXPECT_TRUE(f->cmdLoad->property("Tag").toString().isEmpty());

    u.klick("Command4");
    ASSERT_EQ(u.empfaenger.empfangen().size(), 1u);
    const Systemuebergabe& s = u.empfaenger.empfangen()[0];
    EXPECT_EQ(s.Tag, "11:1|2|3|4|5|6|11|15|18|28|31|");
    EXPECT_EQ(s.List3, (std::vector<std::string>{"01|02|03|04|05|06", "03|11|15|18|28|31"}));
    EXPECT_EQ(s.List2.size(), 5u);
    EXPECT_EQ(s.List2[4], " Tipp    2: 03 11 15 18 28 31");
    EXPECT_TRUE(s.alsEigenes);
    EXPECT_FALSE(f->isVisible());

    // Closing the receiver brings this window back.
    Forms::Unload(SystemEmpfaengerName);
    EXPECT_TRUE(EmpfaengerAttrappe::zurueck());
    EXPECT_TRUE(f->isVisible());
}

// The window opened from the menu, a system file loaded: the number field marks the
// system's numbers by their red text alone; every label is plain, not bold.
TEST(frmSystemAuswertung, ALoadedSystemMarksItsNumbersByColourAlone)
{
    ZusammenUmgebung u("frmSystemAuswertung");
    Form* f = AusDemMenue("cmdSAuswertung", "frmSystemAuswertung", true);
    ASSERT_TRUE(f);
    u.schreiben("system.txt", "3 11 15 18 28 31\r\n3 11 15 18 40 44\r\n");
    u.plattform.dialogAntworten.push_back(Q(u.datei("system.txt")));
    Klicken(f, "cmdLoad");
    ASSERT_TRUE(u.plattform.msgBoxen.empty());
    const std::set<int> system = {3, 11, 15, 18, 28, 31, 40, 44};
    for (int n = 1; n <= 49; ++n) {
        auto* l = ::Kind<QLabel>(f, Z("Bezeichnung1", n));
        ASSERT_TRUE(l);
        EXPECT_FALSE(l->font().bold()) << n;
        EXPECT_EQ(VBWert(l->palette().color(QPalette::WindowText)), system.count(n) ? 0x0000FFu : 0x404040u) << n;
        // (The newest draw's numbers of the system get a cyan background from the evaluation.)
        if (!system.count(n)) {
            EXPECT_EQ(VBWert(l->palette().color(QPalette::Window)), 0xFFFFFFu) << n;
        }
    }
}
