/*
 * Checks the window that writes one page per game year into the sahtml folder below the program
 * folder. The tests cover a full run with a chosen font size, an abort after the first year, and
 * the errors that stop a run. Each test loads a four-draw series into a Fensterumgebung and clicks
 * buttons by name. It then compares the pages with what TippformatSeite yields, or checks the
 * messages and opened paths recorded on u.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLabel>

#include "Fenstertest.h"
#include "Vergleiche.h"
#include "platform/VB.h"
#include "core/kit/Exportdatei.h"
#include "core/kit/Programm.h"
#include "export/Tippformatseiten.h"
#include "export/frmTippformat.h"

namespace {

// Four draws spanning three game years, two of them in 1956.
const std::vector<TestZiehung> DreiJahre = {{1955, 41, {3, 12, 13, 16, 23, 41}, 0, 0},
                                            {1956, 1, {1, 7, 8, 22, 43, 49}, 0, 0},
                                            {1956, 25, {2, 9, 30, 31, 44, 45}, 17, 0},
                                            {1957, 1, {4, 5, 6, 7, 8, 9}, 10, 0}};

// With an empty name the result is the sahtml folder itself, which the watcher in the abort test
// uses.
QString Seite(const QString& name) { return QDir(Q(ProgrammOrdner())).filePath(QStringLiteral("sahtml/") + name); }

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Start writes one UTF-8 page per game year into "sahtml" and opens the last one.
TEST(frmTippformat, StartSchreibtJedesSpieljahrUndOeffnetDasLetzte)
{
    Fensterumgebung u;
    u.Serie(DreiJahre);
    u.MenueVerstecken();
    auto* f = u.Fenster<frmTippformat>("frmTippformat");
    EXPECT_EQ(Text(f, "Label3"), "Samstagslotto");
    EXPECT_EQ(Text(f, "Label2"), TippformatErklaerung());
    auto* schrift = Kind<QComboBox>(f, "Combo2");
    ASSERT_EQ(schrift->count(), 9);
    EXPECT_EQ(schrift->currentText(), QStringLiteral("16"));
    // Index 0 of the nine sizes must correspond to the 8 passed to TippformatSeite below.
    schrift->setCurrentIndex(0);

    Klicken(f, "Command1");
    for (int jahr = 1955; jahr <= 1957; ++jahr) {
        Exportdatei d(Exportdatei::Utf8);
        // Series value 1 and size 8 rebuild each expected page.
        for (const auto& z : TippformatSeite(LOTTO1, 1, jahr, 8)) d.Zeile(z);
        EXPECT_TRUE(GleicherText(Lesen(Seite(QStringLiteral("%1sa.html").arg(jahr))).toStdString(), d.Bytes())) << jahr;
    }
    EXPECT_TRUE(Lesen(Seite(QStringLiteral("1956sa.html"))).contains("früher ausgespielte"));
    EXPECT_EQ(Text(f, "Label1"), "Erzeuge: 1957sa.html");
    // Only the last year's page is opened, although all three were written.
    EXPECT_EQ(u.geoeffnet, QStringList{Seite(QStringLiteral("1957sa.html"))});
    EXPECT_TRUE(u.Meldungen().isEmpty());
    Klicken(f, "Command2");
    EXPECT_FALSE(Forms::Loaded("frmTippformat"));
    EXPECT_TRUE(u.MenueSichtbar());
}

// "Abbruch" takes effect at the next year: the pages written stay, the message
// names them, the last one is opened, and no page follows the click.
TEST(frmTippformat, AbbruchNachDemErstenJahr)
{
    Fensterumgebung u;
    u.Serie(DreiJahre);
    auto* f = u.Fenster<frmTippformat>("frmTippformat");
    // The folder is made before the watcher is created, because a watcher can only watch a path
    // that exists.
    QDir(Q(u.pfad())).mkdir(QStringLiteral("sahtml"));
    QFileSystemWatcher w({Seite(QString())});
    // The first page written changes the folder and the handler clicks Command3, so the stop lands
    // between 1955 and 1956; the test relies on the run delivering this signal before it starts
    // the next year.
    QObject::connect(&w, &QFileSystemWatcher::directoryChanged, f, [f] { Klicken(f, "Command3"); });
    Klicken(f, "Command1");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text,
              QStringLiteral("Es wurden HTML-Dateien für die Jahre 1955 bis 1955 erzeugt. Danach Abbruch durch den "
                             "Benutzer."));
    EXPECT_EQ(u.msgBoxen[0].titel, QStringLiteral("Dezaz-Izer"));
    EXPECT_TRUE(QFile::exists(Seite(QStringLiteral("1955sa.html"))));
    EXPECT_FALSE(QFile::exists(Seite(QStringLiteral("1956sa.html"))));
    EXPECT_EQ(u.geoeffnet, QStringList{Seite(QStringLiteral("1955sa.html"))});
}

// A folder that cannot be made, or a page that cannot be written, stops the run
// with a message and opens nothing.
TEST(frmTippformat, FehlerHaltenDenLaufAn)
{
    Fensterumgebung u;
    u.Serie(DreiJahre);
    auto* f = u.Fenster<frmTippformat>("frmTippformat");
    // A plain file named sahtml keeps the folder from being created.
    u.schreiben("sahtml", "kein Ordner");
    Klicken(f, "Command1");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text, QStringLiteral("Der Html-Ziel-Ordner kann nicht erstellt werden!"));
    EXPECT_EQ(u.msgBoxen[0].titel, QStringLiteral("FEHLER"));

    QFile::remove(Q(u.datei("sahtml")));
    QDir(Q(u.pfad())).mkdir(QStringLiteral("sahtml"));
    const QString gesperrt = Seite(QStringLiteral("1956sa.html"));
    {
        QFile d(gesperrt);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("alt");
    }
    // The 1955 page can be written but the 1956 page cannot, so the run fails at its second year.
    QFile::setPermissions(gesperrt, QFileDevice::ReadOwner);
    Klicken(f, "Command1");
    // The page is named, not the draw files.
    ASSERT_EQ(u.msgBoxen.size(), 2u);
    EXPECT_EQ(u.msgBoxen[1].text,
              QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Der Ordner befindet sich auf einem "
                             "schreibgeschützten Datenträger.\r\n2. Sie besitzen nicht die erforderlichen Rechte um in "
                             "diesen Ordner zu schreiben.\r\n3. Die Datei ist schreibgeschützt.\r\n\r\nDatei: ") +
                  gesperrt);
    EXPECT_EQ(Lesen(gesperrt), QByteArray("alt"));
    // The failure ends the run, so 1957 is never attempted, and unlike an abort, the page already
    // written for 1955 is not opened.
    EXPECT_FALSE(QFile::exists(Seite(QStringLiteral("1957sa.html"))));
    EXPECT_TRUE(u.geoeffnet.isEmpty());
}
