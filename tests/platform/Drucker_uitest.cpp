// The printer: the millimetre page set-up of the printouts, lines, pages, and the
// PDF route when no printer is installed.
#include <QFile>

#include <cmath>

#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "platform/Drucker.h"
#include "platform/TestHooks.h"

namespace {
// The page set-up the printouts make with left margin 8 and right margin 50.
void seiteEinrichten(int links, int rechts)
{
    Printer.SetScaleMode(vbMillimeters);
    const double w = std::nearbyint(Printer.Width() / 56.7);
    Printer.SetScaleLeft(links - (w - Printer.ScaleWidth()) / 2 - 20);
    Printer.SetScaleWidth(w - links - rechts);
}
}  // namespace

TEST(Drucker, MillimeterSkalaWieDieAusdrucke)
{
    PlattformAttrappe p;
    Printer.SetScaleMode(vbMillimeters);
    EXPECT_EQ(Printer.ScaleMode(), vbMillimeters);
    EXPECT_EQ(std::nearbyint(Printer.Width() / 56.7), 210);  // A4
    EXPECT_NEAR(Printer.ScaleWidth(), 200.0, 1e-9);          // printable width
    EXPECT_NEAR(Printer.ScaleHeight(), 287.0, 1e-9);
    EXPECT_EQ(Printer.ScaleLeft(), 0);

    seiteEinrichten(8, 50);
    EXPECT_EQ(Printer.ScaleMode(), vbUser);
    EXPECT_NEAR(Printer.ScaleLeft(), 8 - 5 - 20, 1e-9);
    EXPECT_NEAR(Printer.ScaleWidth(), 152, 1e-9);
    // Coordinate 0 lies 17 units right of the printable edge, a unit being 200/152 mm.
    EXPECT_NEAR(Printer.XMm(0), 17.0 * 200.0 / 152.0, 1e-9);
    EXPECT_NEAR(Printer.XMm(Printer.ScaleLeft()), 0, 1e-9);
    // Vertically the scale stays in millimetres.
    EXPECT_NEAR(Printer.YMm(10), 10, 1e-9);
}

TEST(Drucker, ZeilenRueckenUmDieZeilenhoeheVor)
{
    PlattformAttrappe p;
    Printer.SetScaleMode(vbMillimeters);
    Printer.SetFontName(QStringLiteral("Courier New"));
    Printer.SetFontSize(10);
    const double h = Printer.TextHeight();
    EXPECT_GT(h, 3.5);  // a 10 pt line is about 4 mm high
    EXPECT_LT(h, 6.0);
    EXPECT_GT(Printer.TextWidth(QStringLiteral("0123456789")), Printer.TextWidth(QStringLiteral("01234")));

    Printer.SetCurrentX(12);
    Printer.Print(QString(25, QLatin1Char(' ')));
    Printer.Print(QStringLiteral("*** Samstagslotto ***"));
    Printer.PrintWeiter(QStringLiteral("A"));
    Printer.PrintWeiter(QStringLiteral("B"));
    Printer.Print();
    EXPECT_TRUE(Printer.EndDoc());

    ASSERT_EQ(p.Druckzeilen(), (QStringList{QString(25, QLatin1Char(' ')), QStringLiteral("*** Samstagslotto ***"),
                                            QStringLiteral("A"), QStringLiteral("B"), QString()}));
    const auto& d = p.druck;
    EXPECT_EQ(d[0].x, 12);  // the first line where CurrentX stood,
    EXPECT_EQ(d[1].x, 0);   // the next ones at the start of the line
    EXPECT_NEAR(d[1].y - d[0].y, h, 1e-9);
    EXPECT_EQ(d[1].schrift, QStringLiteral("Courier New"));
    EXPECT_EQ(d[1].groesse, 10);
    EXPECT_NEAR(d[3].x, Printer.TextWidth(QStringLiteral("A")), 1e-9);
    EXPECT_EQ(d[3].y, d[2].y);
    EXPECT_EQ(d.back().art, DruckElement::Art::Ende);

    // A text with line breaks prints as several lines; a final break adds an empty one.
    p.druck.clear();
    Printer.Print(QStringLiteral("eins\r\nzwei\r\n"));
    Printer.Print(QStringLiteral("drei"));
    EXPECT_TRUE(Printer.EndDoc());
    ASSERT_EQ(p.Druckzeilen(), (QStringList{"eins", "zwei", "", "drei"}));
    EXPECT_NEAR(p.druck[3].y - p.druck[1].y, 2 * h, 1e-9);
    // After the end the next document starts at the top again.
    EXPECT_EQ(Printer.CurrentY(), 0);
}

TEST(Drucker, SeitenUndSeitenumbruch)
{
    PlattformAttrappe p;
    Printer.SetScaleMode(vbMillimeters);
    Printer.SetFontName(QStringLiteral("Arial"));
    Printer.SetFontSize(10);
    Printer.Print(QStringLiteral("Seite 1"));
    Printer.NewPage();
    EXPECT_EQ(Printer.Page(), 2);
    EXPECT_EQ(Printer.CurrentY(), 0);
    Printer.Print(QStringLiteral("Seite 2"));
    // More lines than fit on a page move on to the next page by themselves.
    const int proSeite = static_cast<int>(Printer.ScaleHeight() / Printer.TextHeight());
    for (int i = 0; i < proSeite; ++i) Printer.Print(QStringLiteral("Zeile %1").arg(i));
    Printer.Line(0, 0, 50, 0);
    Printer.Line(0, 0, 10, 10, 0xFF, true, true);
    EXPECT_TRUE(Printer.EndDoc());
    EXPECT_EQ(p.Druckseiten(), 3);
    int neueSeiten = 0;
    for (const auto& e : p.druck) {
        if (e.art == DruckElement::Art::NeueSeite) ++neueSeiten;
        if (e.art == DruckElement::Art::Text) {
            EXPECT_GE(e.yMm, 0);
            EXPECT_LE(e.yMm + 4, 287.0 + 1e-6) << e.text.toStdString();
        }
    }
    EXPECT_EQ(neueSeiten, 2);
    const auto& box = p.druck[p.druck.size() - 2];
    EXPECT_EQ(box.art, DruckElement::Art::Rechteck);
    EXPECT_TRUE(box.gefuellt);
    EXPECT_EQ(box.farbe, 0xFFu);
}

TEST(Drucker, KillDocVerwirftDenAuftrag)
{
    ProgrammUmgebung u;
    PlattformAttrappe p;
    Printer.Print(QStringLiteral("weg"));
    Printer.KillDoc();
    EXPECT_EQ(p.druck.back().art, DruckElement::Art::Abbruch);
    EXPECT_TRUE(Printer.EndDoc());  // nothing open: nothing to send
    EXPECT_EQ(p.druck.back().art, DruckElement::Art::Abbruch);
}

TEST(Drucker, OhneDruckerWirdEinePdfDateiGeschrieben)
{
    ProgrammUmgebung u;
    std::vector<QString> geoeffnet;
    SetzeShellRecorder([&](const QString& s) { geoeffnet.push_back(s); });
    ASSERT_TRUE(Printer.SetzeAktuellerDrucker(Drucker::PdfDruckerName));
    EXPECT_TRUE(Drucker::Druckernamen().size() >= 1);

    Printer.SetzeDokumentName(QStringLiteral("Häufigkeit 1/2"));
    seiteEinrichten(8, 50);
    Printer.SetFontName(QStringLiteral("Courier New"));
    Printer.Print(QString(25, QLatin1Char(' ')));
    Printer.Print(QStringLiteral("*** Samstagslotto ***"));
    Printer.NewPage();
    Printer.Print(QStringLiteral("   Zahl 01 wurde   123 mal gezogen"));
    EXPECT_TRUE(Printer.EndDoc());

    // The document name becomes the file name; "/" cannot be part of it.
    const QString pdf = QString::fromStdString(u.datei("Häufigkeit 1_2.pdf"));
    EXPECT_EQ(Printer.LetztePdfDatei(), pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    EXPECT_GT(inhalt.size(), 500);
    EXPECT_EQ(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "), 2);
    EXPECT_EQ(geoeffnet, std::vector<QString>{pdf});

    // A printout again replaces the file.
    Printer.Print(QStringLiteral("zweiter"));
    EXPECT_TRUE(Printer.EndDoc());
    QFile g(pdf);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_TRUE(g.readAll().startsWith("%PDF"));
    EXPECT_EQ(geoeffnet.size(), 2u);
    SetzeShellRecorder(nullptr);
    Printer.SetzeDokumentName(QStringLiteral("Ausdruck"));
}
