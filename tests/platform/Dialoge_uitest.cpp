// File dialogs: filters, the folder argument, the full path and the overwrite question.
#include <QDir>

#include <gtest/gtest.h>

#include "TestHelfer.h"
#include "platform/Dialoge.h"
#include "platform/TestHooks.h"

TEST(Dialoge, FilterInQtForm)
{
    struct Fall {
        const char* alt;
        QStringList qt;
    } faelle[] = {
        {"Gewinntabelle (*.txt)|*.txt", {QStringLiteral("Gewinntabelle (*.txt)")}},
        {"Lotto-Systemdatei (txt;asc;csv)|*.txt;*asc;*csv| Alle Dateien (*.*)|*.*",
         {QStringLiteral("Lotto-Systemdatei (txt;asc;csv) (*.txt *asc *csv)"), QStringLiteral("Alle Dateien (*.*)")}},
        {"Html|*.htm;*.html", {QStringLiteral("Html (*.htm *.html)")}},
        {"", {}},
    };
    // The input string goes into the failure message, so a failing case names itself.
    for (const auto& f : faelle) EXPECT_EQ(DateiFilterListe(QString::fromUtf8(f.alt)), f.qt) << f.alt;
}

// One chosen file fills three outputs: the bare name is returned, the folder with a trailing slash
// goes into ordner, and the full path goes into pfad.
TEST(Dialoge, OeffnenGibtNameOrdnerUndVollenPfad)
{
    ProgrammUmgebung u;
    PlattformAttrappe p;
    QDir().mkpath(QString::fromStdString(u.pfad()) + QStringLiteral("Daten"));
    u.schreiben("Daten/system.txt", "1 2 3 4 5 6\r\n");
    const QString voll = QString::fromStdString(u.pfad()) + QStringLiteral("Daten/system.txt");
    // The faked dialog answers with the queued paths in turn.
    p.dialogAntworten = {voll};

    QString ordner;  // empty at first: the dialog starts in the program folder
    QString pfad;
    const QString name = DateiOeffnen(nullptr, QStringLiteral("Bitte ein Lottosystem (ASCII-Textdatei) auswählen..."),
                                      ordner, QString(), QStringLiteral("Lotto-Systemdatei (txt;asc;csv)|*.txt;*asc;*csv| Alle Dateien (*.*)|*.*"),
                                      QStringLiteral("*.txt"), &pfad);
    EXPECT_EQ(name, QStringLiteral("system.txt"));
    EXPECT_EQ(ordner, QString::fromStdString(u.pfad()) + QStringLiteral("Daten/"));
    EXPECT_EQ(pfad, voll);
    ASSERT_EQ(p.dialoge.size(), 1u);
    // Mode 0 marks an open dialog; the save test below expects 1.
    EXPECT_EQ(p.dialoge[0].modus, 0);
    EXPECT_EQ(p.dialoge[0].ordner, QString::fromStdString(u.pfad()));
    // The two pipe pairs of the filter give two Qt entries.
    EXPECT_EQ(p.dialoge[0].filterListe.size(), 2);

    // The next call starts in the folder remembered; cancelling keeps it.
    const QString vorher = ordner;
    EXPECT_EQ(DateiOeffnen(nullptr, QStringLiteral("x"), ordner, QString(), QStringLiteral("Alle|*.*"), QString()), QString());
    EXPECT_EQ(p.dialoge[1].ordner, vorher);
    EXPECT_EQ(ordner, vorher);

    // Opening a file that is not there is no choice.
    p.dialogAntworten = {QString::fromStdString(u.pfad()) + QStringLiteral("fehlt.txt")};
    // The file does not exist, so the call returns an empty name and the remembered folder stays
    // unchanged.
    EXPECT_EQ(DateiOeffnen(nullptr, QStringLiteral("x"), ordner, QString(), QString(), QString()), QString());
    EXPECT_EQ(ordner, vorher);
}

TEST(Dialoge, SpeichernFragtVorDemUeberschreiben)
{
    ProgrammUmgebung u;
    PlattformAttrappe p;
    u.schreiben("gewinne.txt", "alt");
    const QString vorhanden = QString::fromStdString(u.datei("gewinne.txt"));
    const QString neu = QString::fromStdString(u.datei("neu.txt"));

    // "Nein" shows the dialog again; the second answer is a new file.
    p.dialogAntworten = {vorhanden, neu};
    // Only one overwrite question is queued and expected, because the second answer names a file
    // that does not exist yet.
    p.msgAntworten = {vbNo};
    QString ordner = QString::fromStdString(u.pfad());
    QString pfad;
    EXPECT_EQ(DateiSpeichern(nullptr, QStringLiteral("Gewinntabelle speichern unter"), ordner, QStringLiteral("gewinne.txt"),
                             QStringLiteral("Gewinntabelle (*.txt)|*.txt"), QStringLiteral("*.txt"), &pfad),
              QStringLiteral("neu.txt"));
    EXPECT_EQ(pfad, neu);
    ASSERT_EQ(p.msgBoxen.size(), 1u);
    EXPECT_EQ(p.msgBoxen[0].text, QStringLiteral("gewinne.txt ist bereits vorhanden.\nMöchten Sie sie ersetzen?"));
    EXPECT_EQ(p.msgBoxen[0].titel, QStringLiteral("Gewinntabelle speichern unter"));
    ASSERT_EQ(p.dialoge.size(), 2u);
    EXPECT_EQ(p.dialoge[0].modus, 1);
    // vorschlag is the file name suggested in the save dialog.
    EXPECT_EQ(p.dialoge[0].vorschlag, QStringLiteral("gewinne.txt"));

    // "Ja" takes the existing file.
    p.dialogAntworten = {vorhanden};
    p.msgAntworten = {vbYes};
    EXPECT_EQ(DateiSpeichern(nullptr, QStringLiteral("t"), ordner, QString(), QString(), QString()),
              QStringLiteral("gewinne.txt"));
    // Choosing the existing file again asks one more question, and the Yes answer accepts it.
    EXPECT_EQ(p.msgBoxen.size(), 2u);
}
