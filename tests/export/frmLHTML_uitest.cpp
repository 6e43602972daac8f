#include <QDate>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "Fenstertest.h"
#include "Vergleiche.h"
#include "platform/VB.h"
#include "core/kit/Exportdatei.h"
#include "core/stats/Infotext.h"
#include "core/kit/Kalender.h"
#include "core/kit/Programm.h"
#include "export/Kompaktstatistik.h"
#include "export/frmLHTML.h"
#include "widgets/ListBox.h"

namespace {

std::vector<TestZiehung> Ziehungen()
{
    // Enough draws that every section has lines: runs of four, repeated pairs and triples.
    std::vector<TestZiehung> d;
    for (int i = 0; i < 40; ++i) {
        const int a = 1 + (i * 7) % 38;
        d.push_back({1990 + i / 20, 1 + i % 20, {a, a + 1, a + 2, a + 3, 45 - i % 3, 49}, 0, i % 10});
    }
    return d;
}

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Seite(const char* name) { return QDir(Q(ProgrammOrdner())).filePath(QLatin1String(name)); }

}  // namespace

// Start computes every section, writes the page of the series in Windows-1252 into
// the program folder, and leaves the lamps and buttons as after a run; the page
// button opens it.
TEST(frmLHTML, StartSchreibtDieSeiteDerSerie)
{
    Fensterumgebung u;
    u.Serie(Ziehungen(), 2);
    u.MenueVerstecken();
    auto* f = u.Fenster<frmLHTML>("frmLHTML");
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Mittwochslotto-Kompaktstatistik als HTML-Seite "));
    EXPECT_EQ(Text(f, "Label3"), "Mittwochslotto");
    EXPECT_FALSE(Kind<QPushButton>(f, "Befehl2")->isEnabled());

    // The page holds the day of the run: read around it, so that a midnight during
    // the run cannot fail the test.
    const Datumswert vorher = Heute();
    Klicken(f, "Befehl1");
    const Datumswert nachher = Heute();
    auto seiteVom = [](const Datumswert& tag) {
        Kompaktwerte w;
        EXPECT_TRUE(KompaktwerteBerechnen(LOTTO1, 2, TagText(tag), tag.jahr, w));
        Exportdatei d;
        for (const auto& z : Kompaktseite(w)) d.Zeile(z);
        return d;
    };
    const Exportdatei d = seiteVom(vorher);
    const QByteArray bytes = Lesen(Seite("Lottokma.htm"));
    if (TagText(nachher) == TagText(vorher) || bytes.toStdString() == d.Bytes()) {
        EXPECT_TRUE(GleicherText(bytes.toStdString(), d.Bytes()));
    } else {
        EXPECT_TRUE(GleicherText(bytes.toStdString(), seiteVom(nachher).Bytes()));
    }
    EXPECT_TRUE(bytes.contains("insgesamt 18424 m\xf6glichen"));
    EXPECT_TRUE(bytes.contains("&laquo; zur\xfc" "ck</a>"));
    EXPECT_FALSE(QFile::exists(Seite("Lottoksa.htm")));

    auto* fortschritt = Kind<ListBox>(f, "List2");
    ASSERT_EQ(fortschritt->ListCount(), 11);
    EXPECT_EQ(fortschritt->List(0), QStringLiteral("Häufigkeit der gezogenen Gewinnzahlen?   ok!"));
    EXPECT_EQ(fortschritt->List(10), QStringLiteral("Wieviele Sechserwiederholungen?   ok!"));
    EXPECT_EQ(Kind<ListBox>(f, "Liste1")->ListCount(), static_cast<int32_t>(d.Zeilen().size()));
    EXPECT_EQ(f->Figur1[1]->Farbe(), QColor(255, 0, 0));
    EXPECT_EQ(f->Figur1[0]->Farbe(), QColor(192, 192, 192));
    EXPECT_FALSE(f->Zeit1->isActive());
    Klicken(f, "Befehl2");
    EXPECT_EQ(u.geoeffnet, QStringList{Seite("Lottokma.htm")});
    EXPECT_TRUE(u.Meldungen().isEmpty());
    Klicken(f, "Befehl3");
    EXPECT_FALSE(Forms::Loaded("frmLHTML"));
    EXPECT_TRUE(u.MenueSichtbar());
}

// "Abbruch" during a run: no page is written and an older one stays; the run
// still ends as every run does.
TEST(frmLHTML, AbbruchSchreibtKeineSeite)
{
    Fensterumgebung u;
    u.Serie(Ziehungen());
    u.schreiben("Lottoksa.htm", "alt");
    auto* f = u.Fenster<frmLHTML>("frmLHTML");
    QTimer::singleShot(0, f, [f] { Klicken(f, "Command1"); });
    Klicken(f, "Befehl1");
    EXPECT_EQ(Lesen(Seite("Lottoksa.htm")), QByteArray("alt"));
    EXPECT_EQ(Kind<ListBox>(f, "List2")->List(4), QStringLiteral("Wieviele Fünfernachbarnr?"));
    EXPECT_TRUE(Kind<QPushButton>(f, "Befehl2")->isEnabled());
    EXPECT_TRUE(Kind<QPushButton>(f, "Befehl1")->isEnabled());
    EXPECT_EQ(f->Figur1[1]->Farbe(), QColor(255, 0, 0));
    EXPECT_TRUE(u.Meldungen().isEmpty());
}

// A page that cannot be replaced is reported with its name; the old one stays.
TEST(frmLHTML, SchreibfehlerNenntDieDatei)
{
    Fensterumgebung u;
    u.Serie(Ziehungen(), 3);
    u.schreiben("Lottokmb.htm", "alt");
    QFile::setPermissions(Q(u.datei("Lottokmb.htm")), QFileDevice::ReadOwner);
    auto* f = u.Fenster<frmLHTML>("frmLHTML");
    Klicken(f, "Befehl1");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text,
              QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Die Datei Lottokmb.htm besteht schon und "
                             "ist schreibgeschützt.\r\n2. Sie besitzen nicht die erforderlichen Rechte um in diesen "
                             "Ordner zu schreiben.\r\n3. Der aktuelle Ordner befindet sich auf einen schreibgeschützten "
                             "Datenträger."));
    EXPECT_EQ(Lesen(Seite("Lottokmb.htm")), QByteArray("alt"));
    EXPECT_TRUE(u.geoeffnet.isEmpty());

    // On a full disk it says that the disk is full, and names the page.
    QFile::setPermissions(Q(u.datei("Lottokmb.htm")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        VollerDatentraeger voll(100);
        Klicken(f, "Befehl1");
    }
    ASSERT_EQ(u.msgBoxen.size(), 2u);
    EXPECT_EQ(u.msgBoxen[1].text,
              QStringLiteral("Fehler beim Schreiben! Der Datenträger ist voll.\r\n\r\nDatei: ") + Seite("Lottokmb.htm"));
    EXPECT_EQ(u.msgBoxen[1].flags, vbExclamation);
    EXPECT_EQ(Lesen(Seite("Lottokmb.htm")), QByteArray("alt"));
    EXPECT_TRUE(u.geoeffnet.isEmpty());
}
