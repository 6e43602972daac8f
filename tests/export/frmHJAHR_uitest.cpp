#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include "Fenstertest.h"
#include "platform/VB.h"
#include "core/kit/Dateien.h"
#include "core/kit/Exportdatei.h"
#include "core/kit/Programm.h"
#include "export/Jahreshaeufigkeit.h"
#include "export/frmHJAHR.h"

namespace {

const std::vector<TestZiehung> ZweiJahre = {{1992, 52, {1, 2, 3, 4, 5, 6}, 7, 0},
                                            {1992, 53, {1, 8, 9, 10, 11, 12}, 13, 0},
                                            {1993, 1, {14, 15, 16, 17, 18, 19}, 0, 0}};

QString Seitenpfad(const char* name)
{
    return QDir(Q(ProgrammOrdner())).filePath(QStringLiteral("haeufigkeit-pro-jahr/") + QLatin1String(name));
}

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string Erwartet(Spielart spielart, ZusatzzahlModus zzArt, bool nachDatum)
{
    Exportdatei d;
    for (const auto& z : JahreshaeufigkeitSeite(LOTTO1, spielart, zzArt, nachDatum)) d.Zeile(z);
    return d.Bytes();
}

}  // namespace

// Each start button writes its page as Windows-1252 into the folder below the
// program folder and opens it; the option chooses the year of a draw.
TEST(frmHJAHR, KnoepfeSchreibenIhreSeiteUndOeffnenSie)
{
    Fensterumgebung u;
    u.Serie(ZweiJahre);
    u.MenueVerstecken();
    auto* f = u.Fenster<frmHJAHR>("frmHJAHR");
    EXPECT_EQ(Text(f, "Bezeichnung7"), "SAMSTAGSLOTTO");
    EXPECT_EQ(Text(f, "Bezeichnung6"), "Gespeicherte Ziehungen: 1992/52 bis: 1993/01    Anzahl der Ziehungen: 3");
    // The text box keeps the lines; it gives them back with LF alone.
    EXPECT_EQ(Kind<QPlainTextEdit>(f, "Text1")->toPlainText(),
              Q(JahreshaeufigkeitErklaerung()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    struct Fall {
        const char *knopf, *datei;
        ZusatzzahlModus zzArt;
    } faelle[] = {{"Befehl2", "pro_jahr_samstag_ohne_ZZ.htm", OhneZZ},
                  {"Befehl3", "pro_jahr_samstag_mit_ZZ.htm", MitZZ},
                  {"Befehl4", "pro_jahr_samstag_nur_ZZ.htm", NurZZ}};
    for (const Fall& fall : faelle) {
        Klicken(f, fall.knopf);
        const QByteArray bytes = Lesen(Seitenpfad(fall.datei));
        EXPECT_EQ(bytes.toStdString(), Erwartet(Spielart::Samstag, fall.zzArt, true)) << fall.knopf;
        EXPECT_TRUE(bytes.contains("H\xe4ufigkeit der Gewinnzahlen pro Spieljahr</title>")) << fall.knopf;
        EXPECT_EQ(u.geoeffnet.back(), Seitenpfad(fall.datei));
    }
    EXPECT_EQ(u.geoeffnet.size(), 3);

    // 1992/53 fell on 02.01.1993: by date its numbers count in 1993, by game week in 1992.
    const std::string nachDatum = Lesen(Seitenpfad("pro_jahr_samstag_ohne_ZZ.htm")).toStdString();
    Klicken(f, "optDatumOderWoche(1)");
    Klicken(f, "Befehl2");
    const std::string nachWoche = Lesen(Seitenpfad("pro_jahr_samstag_ohne_ZZ.htm")).toStdString();
    EXPECT_EQ(nachWoche, Erwartet(Spielart::Samstag, OhneZZ, false));
    EXPECT_NE(nachWoche, nachDatum);
    EXPECT_TRUE(u.Meldungen().isEmpty());
}

// A folder that cannot be made and a page that cannot be written are reported, and nothing is opened.
TEST(frmHJAHR, FehlerWerdenGemeldetUndNichtsGeoeffnet)
{
    Fensterumgebung u;
    u.Serie(ZweiJahre, Spielart::MittwochB);
    auto* f = u.Fenster<frmHJAHR>("frmHJAHR");
    EXPECT_EQ(Text(f, "Bezeichnung7"), "MITTWOCHSLOTTO (B)");

    u.schreiben("haeufigkeit-pro-jahr", "kein Ordner");
    Klicken(f, "Befehl2");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text, QStringLiteral("Der Html-Ziel-Ordner kann nicht erstellt werden!"));
    EXPECT_EQ(u.msgBoxen[0].titel, QStringLiteral("FEHLER"));

    QFile::remove(Q(u.datei("haeufigkeit-pro-jahr")));
    QDir(Q(u.pfad())).mkdir(QStringLiteral("haeufigkeit-pro-jahr"));
    const QString alt = Seitenpfad("pro_jahr_mittwoch-b_mit_ZZ.htm");
    {
        QFile d(alt);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("alt");
    }
    QFile::setPermissions(alt, QFileDevice::ReadOwner);
    Klicken(f, "Befehl3");
    // The page is named, not the draw files.
    ASSERT_EQ(u.msgBoxen.size(), 2u);
    EXPECT_EQ(u.msgBoxen[1].text,
              QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Der Ordner befindet sich auf einem "
                             "schreibgeschützten Datenträger.\r\n2. Sie besitzen nicht die erforderlichen Rechte um in "
                             "diesen Ordner zu schreiben.\r\n3. Die Datei ist schreibgeschützt.\r\n\r\nDatei: ") +
                  alt);
    EXPECT_EQ(u.msgBoxen[1].titel, QStringLiteral("Tessaril"));
    EXPECT_EQ(Lesen(alt), QByteArray("alt"));
    EXPECT_TRUE(u.geoeffnet.isEmpty());

    // On a full disk the message says so, with the page.
    QFile::setPermissions(alt, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        VollerDatentraeger voll;
        Klicken(f, "Befehl3");
    }
    ASSERT_EQ(u.msgBoxen.size(), 3u);
    EXPECT_EQ(u.msgBoxen[2].text, QStringLiteral("Fehler beim Schreiben! Der Datenträger ist voll.\r\n\r\nDatei: ") + alt);
    EXPECT_EQ(Lesen(alt), QByteArray("alt"));
    EXPECT_TRUE(u.geoeffnet.isEmpty());
}

// The info button shows the note on the two ways of counting; ">>" closes and shows the menu.
TEST(frmHJAHR, InfoUndZurueck)
{
    Fensterumgebung u;
    u.Serie(ZweiJahre);
    u.MenueVerstecken();
    auto* f = u.Fenster<frmHJAHR>("frmHJAHR");
    Klicken(f, "cmdInfo");
    ASSERT_EQ(u.msgBoxen.size(), 1u);
    EXPECT_EQ(u.msgBoxen[0].text, Q(JahreshaeufigkeitInfo()));
    EXPECT_EQ(u.msgBoxen[0].flags & vbInformation, vbInformation);
    Klicken(f, "Befehl1");
    EXPECT_FALSE(Forms::Loaded("frmHJAHR"));
    EXPECT_TRUE(u.MenueSichtbar());
}
