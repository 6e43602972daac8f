// The tip entry window: number field, comparison, ticket files and leaving.
#include <QDir>

#include <sys/stat.h>
#include <QTest>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "platform/VB.h"
#include "tickets/frmTA.h"

namespace {
// Opens the tip entry window on the real Saturday history. reihe enters numbers through the number
// buttons, and felder reads back one row's six fields.
struct TAUmgebung : Fensterumgebung {
    TAUmgebung()
    {
        echteSamstagsdatei();
        LOTTO1.Spielart = Spielart::Samstag;
        ZiehungenLaden();
        w = Forms::Get<frmTA>("frmTA");
    }
    ~TAUmgebung()
    {
        // Clearing the change flag first keeps frmTA's unload from asking whether to save, which
        // it does while tips are unsaved.
        LOTTO1.TippsGeaendert = 0;
        // The helper windows frmTippen and frmInfo are unloaded together with frmTA.
        for (const char* f : {"frmTippen", "frmInfo", "frmTA"}) Forms::Unload(f);
    }
    void reihe(int r, std::initializer_list<int> zahlen)
    {
        // Puts the cursor on row r, field 0, then clicks each number's button. Button index n - 1
        // carries number n, as Befehl4(48) showing 49 confirms.
        w->AktuelleZeile = r;
        w->AktuellesFeld = 0;
        for (int n : zahlen) Klicken(w, "Befehl4", n - 1);
    }
    QStringList felder(int r) const
    {
        QStringList f;
        for (int j = 0; j < 6; ++j) f << w->Text(r, j)->text();
        return f;
    }
    frmTA* w = nullptr;
};
}  // namespace

TEST(frmTA, LadenZeigtLetzteZiehungUndSerie)
{
    TAUmgebung t;
    ASSERT_NE(t.w, nullptr);
    EXPECT_EQ(t.w->windowTitle(), frmTA::Standardtitel);
    const int32_t n = LOTTO1.AnzahlZiehungen;
    // The last draw of the real file is 2026/29, and the number fields and Superzahl field show
    // it.
    EXPECT_EQ(t.w->Rahmen2->title(), QStringLiteral("Letzte (aktuelle) Ziehung 2026/29"));
    EXPECT_EQ(t.w->Text13[0]->text(), QStringLiteral("5"));
    // LOTTO1.SZ is indexed by draw number, so index n holds the last draw's Superzahl.
    EXPECT_EQ(t.w->Text13[6]->text(), QString::number(LOTTO1.SZ[static_cast<size_t>(n)]));
    EXPECT_EQ(t.w->Bezeichnung46->text(), QStringLiteral("SAMSTAGS-TIPPS"));
    EXPECT_EQ(t.w->Bezeichnung47->text(), QStringLiteral("SAMSTAGSLOTTO"));
    // Widgets of a control array are named Name(index), so row 12, field 5 is Text12(5).
    EXPECT_EQ(t.w->findChild<QLineEdit*>(QStringLiteral("Text12(5)")), t.w->Text(12, 5));
    EXPECT_EQ(t.w->findChild<QPushButton*>(QStringLiteral("Befehl4(48)"))->text(), QStringLiteral("49"));
    // Number 8 sits directly below number 1.
    EXPECT_EQ(t.w->Befehl4[7]->geometry().left(), t.w->Befehl4[0]->geometry().left());
    EXPECT_EQ(t.w->kombo1->count(), 10);
    // Superzahl fields start at 0.
    EXPECT_EQ(t.w->tSZ[12]->text(), QStringLiteral("0"));

    // Activation shows the scroll bar's draws; a change then compares at once.
    t.w->Form_Activate();
    // The scroll bar reaches the last draw, n, with a page of 52 draws.
    EXPECT_EQ(t.w->HBildlauf1->maximum(), n);
    EXPECT_EQ(t.w->HBildlauf1->pageStep(), 52);
    // One step back shows 2026/28 and compares at once; with no rows filled, the win labels stay
    // empty.
    t.w->HBildlauf1->setValue(n - 1);
    EXPECT_TRUE(t.w->Rahmen2->title().startsWith(QStringLiteral("Ziehung: ")));
    EXPECT_TRUE(t.w->Rahmen2->title().endsWith(QStringLiteral("    2026/28")));
    EXPECT_EQ(t.w->lblGewinn[0]->text(), QString());  // compared: empty rows get nothing
    // Back at the end, the title reads Letzte Ziehung again.
    t.w->HBildlauf1->setValue(n);
    EXPECT_TRUE(t.w->Rahmen2->title().startsWith(QStringLiteral("Letzte Ziehung: ")));
}

TEST(frmTA, ZahlenfeldPfeileUndClear)
{
    TAUmgebung t;
    // Numbers clicked as 12, 5 end up sorted, and the cursor stands at field 2, after the two
    // filled ones. The click also marks the tips as changed.
    t.reihe(1, {12, 5});
    EXPECT_EQ(t.felder(1), (QStringList{"5", "12", "", "", "", ""}));
    EXPECT_EQ(t.w->AktuellesFeld, 2);
    EXPECT_EQ(LOTTO1.TippsGeaendert, 1);
    Klicken(t.w, "Befehl4", 4);  // 5 again: stays once
    EXPECT_EQ(t.felder(1), (QStringList{"5", "12", "", "", "", ""}));
    // A full row on field 5 moves on to the next row.
    t.reihe(12, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(t.w->AktuelleZeile, 1);
    EXPECT_EQ(t.w->AktuellesFeld, 0);
    // Befehl6 steps back across the wrap to row 12, field 5, and Befehl8 then moves one row up to
    // 11.
    Klicken(t.w, "Befehl6");
    EXPECT_EQ(t.w->AktuelleZeile, 12);
    EXPECT_EQ(t.w->AktuellesFeld, 5);
    Klicken(t.w, "Befehl8");
    EXPECT_EQ(t.w->AktuelleZeile, 11);

    // Choosing 7 in kombo1 writes it into tSZ[3].
    t.w->kombo1->setCurrentText(QStringLiteral("7"));
    EXPECT_EQ(t.w->tSZ[3]->text(), QStringLiteral("7"));
    // Befehl9 clears every row and sets the Superzahl back to 0, keeps kombo1's choice and clears
    // the change flag.
    Klicken(t.w, "Befehl9");
    EXPECT_EQ(t.felder(12), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(t.w->tSZ[3]->text(), QStringLiteral("0"));
    EXPECT_EQ(t.w->kombo1->currentText(), QStringLiteral("7"));
    EXPECT_EQ(LOTTO1.TippsGeaendert, 0);
}

TEST(frmTA, VergleichMitGetippterZiehung)
{
    TAUmgebung t;
    const char* ziehung[7] = {"5", "12", "18", "25", "33", "44", "3"};
    // The draw is typed straight into Text13: fields 0 to 5 hold the numbers and 6 the Superzahl.
    for (int j = 0; j < 7; ++j) t.w->Text13[static_cast<size_t>(j)]->setText(QString::fromLatin1(ziehung[j]));
    const char* r1[6] = {"5", "5", "20", "30", "40", "41"};
    const char* r2[6] = {"5", "12", "18", "30", "40", "41"};
    for (int j = 0; j < 6; ++j) {
        t.w->Text(1, j)->setText(QString::fromLatin1(r1[j]));
        t.w->Text(2, j)->setText(QString::fromLatin1(r2[j]));
    }
    // Row 1's Superzahl 3 matches the draw's; row 2 has none.
    t.w->tSZ[1]->setText(QStringLiteral("3"));
    t.w->tSZ[2]->setText(QString());
    // As in the Tipschein cases, row 1's double 5 is a fault, yet both fives hit with the
    // Superzahl for 2-er+SZ. Row 2 is a plain 3-er.
    Klicken(t.w, "Befehl1");
    EXPECT_EQ(t.w->lblFehler[0]->text(), QStringLiteral("Fehler"));
    EXPECT_EQ(t.w->lblGewinn[0]->text(), QStringLiteral("2-er+SZ"));
    // The Superzahl field and a hit number field each get their own background colour value.
    EXPECT_EQ(VBWert(t.w->tSZ[1]->palette().color(QPalette::Base)), 0x00FFFFu);
    EXPECT_EQ(VBWert(t.w->Text(1, 1)->palette().color(QPalette::Base)), 0xFFFF00u);
    EXPECT_EQ(t.w->lblGewinn[1]->text(), QStringLiteral("3-er"));
    EXPECT_EQ(t.w->lblFehler[1]->text(), QString());

    // A faulty draw: the message, and the rows keep their state.
    t.w->Text13[2]->setText(QStringLiteral("4"));
    Klicken(t.w, "Befehl1");
    ASSERT_EQ(t.msgBoxen.size(), 1u);
    EXPECT_EQ(t.msgBoxen[0].titel, QStringLiteral("Lotto-Fehler"));
    EXPECT_EQ(t.msgBoxen[0].text,
              QStringLiteral("Felder Z1-Z6 oder SZ sind nicht vollständig, nicht sortiert oder falsch ausgefüllt. "));
    EXPECT_EQ(t.w->lblGewinn[1]->text(), QStringLiteral("3-er"));
}

TEST(frmTA, SpeichernLadenLoeschen)
{
    TAUmgebung t;
    t.reihe(2, {3, 12, 23, 34, 41, 49});
    t.w->Text(5, 0)->setText(QStringLiteral("7"));  // a typed row with one number: faulty, not saved
    // A year with letters is asked for again and never becomes a file name.
    t.inputAntworten = {QStringLiteral("20a412"), QStringLiteral("202451")};
    // Befehl10 asks for the week with 202630 proposed, the week after the last draw 2026/29. The
    // first answer is refused, so the box is shown twice.
    Klicken(t.w, "Befehl10");
    ASSERT_EQ(t.inputBoxen.size(), 2u);
    EXPECT_EQ(t.inputBoxen[0].titel, QStringLiteral("Lotto-Anfrage"));
    EXPECT_EQ(t.inputBoxen[0].vorgabe, QStringLiteral("202630"));
    EXPECT_EQ(t.inputBoxen[0].text,
              QStringLiteral("Samstag-Tipschein:\r\n\r\nTipschein unter diesem Spieljahr und dieser Spielwoche speichern "
                             "oder neue Spielwoche eingeben ?"));
    EXPECT_EQ(t.Meldungen().back(), QStringLiteral("Tipschein wird als Samstag-Tipschein unter Spielwoche 202451 gespeichert. "));
    // Only row 2 is written, with its Superzahl field's 0; row 5 holds a single number.
    EXPECT_EQ(t.lesen("S_202451.dat"), "202451. 3.12.23.34.41.49:0\r\n");
    EXPECT_FALSE(QDir(QString::fromStdString(t.pfad())).exists(QStringLiteral("S_20a412.dat")));
    // Bezeichnung33 shows the file name without its extension.
    EXPECT_EQ(t.w->Bezeichnung33->text(), QStringLiteral("S_202451"));
    // A successful save clears the change flag and adds the file to Datei1.
    EXPECT_EQ(LOTTO1.TippsGeaendert, 0);
    EXPECT_EQ(t.w->Datei1->ListCount(), 1);

    // The same week again: No to overwriting returns to the input box; cancel keeps the old file.
    t.msgBoxen.clear();
    // Yes confirms the week, No refuses overwriting and brings the input box back, and the empty
    // answer cancels, so the changed row 2 is not written.
    t.inputAntworten = {QStringLiteral("202451"), QString()};
    t.msgAntworten = {vbYes, vbNo};
    t.w->Text(2, 0)->setText(QStringLiteral("4"));
    Klicken(t.w, "Befehl10");
    EXPECT_EQ(t.Meldungen().back(),
              QStringLiteral("Unter Spielwoche 202451 wurden schon Tipps in einer Datei S_202451.dat abgespeichert. Datei überschreiben ?"));
    EXPECT_EQ(t.lesen("S_202451.dat"), "202451. 3.12.23.34.41.49:0\r\n");

    // Loading fills row 1 from the file's first line, a blank before one digit.
    t.schreiben("s_2024AL.dat", "202401. 1. 2. 3. 4. 5. 6:1\r\n");
    Klicken(t.w, "Befehl11");
    ASSERT_EQ(t.w->Datei1->ListCount(), 2);
    EXPECT_TRUE(t.w->Datei1->isVisibleTo(t.w));
    t.w->Datei1->SetListIndex(0);  // S_202451.dat: the click loads it
    // Loading replaces every row: row 1 comes from the file, and the 4 typed into row 2 is gone.
    EXPECT_EQ(t.felder(1), (QStringList{" 3", "12", "23", "34", "41", "49"}));
    EXPECT_EQ(t.felder(2), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(t.w->Bezeichnung33->text(), QStringLiteral("S_202451"));
    // Datei1 hides once a file is loaded.
    EXPECT_FALSE(t.w->Datei1->isVisibleTo(t.w));
    // The annual file is refused.
    t.w->Datei1->SetListIndex(1);
    EXPECT_TRUE(t.Meldungen().back().startsWith(QStringLiteral("Die Datei s_2024AL.dat   ist eine, aus wöchentlichen")));
    EXPECT_EQ(t.felder(1), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(t.w->Bezeichnung33->text(), QStringLiteral("S_2024AL"));

    // Deleting after the question.
    t.msgAntworten = {vbYes};
    t.w->Datei1->SetListIndex(0);
    t.w->Datei1_DblClick();
    EXPECT_EQ(t.Meldungen().back(), QStringLiteral("Soll Tipschein-Datei S_202451.dat wirklich gelöscht werden ?"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(t.datei("S_202451.dat"))));
}

TEST(frmTA, FehlgeschlagenesSpeichernBehaeltDieAlteDateiUndDasFenster)
{
    TAUmgebung t;
    // Where the ticket file should go stands a folder: the write fails.
    QDir(QString::fromStdString(t.pfad())).mkdir(QStringLiteral("S_202452.dat"));
    t.reihe(1, {1, 2, 3, 4, 5, 6});
    t.inputAntworten = {QStringLiteral("202452")};
    t.msgAntworten = {vbYes, vbYes};  // store under that week; overwrite? (no file: not asked)
    Klicken(t.w, "Befehl10");
    // The failure shows a warning with the exclamation flag and leaves the tips marked as changed.
    EXPECT_TRUE(t.Meldungen().back().startsWith(QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n1. Der aktuelle")));
    EXPECT_EQ(t.msgBoxen.back().flags & vbExclamation, vbExclamation);
    EXPECT_EQ(LOTTO1.TippsGeaendert, 1);

    // Leaving: Yes with a cancelled save keeps the window open with its tips.
    t.msgBoxen.clear();
    t.msgAntworten = {vbYes};
    t.inputAntworten = {QString()};
    EXPECT_FALSE(t.w->Unload(0));
    EXPECT_NE(Forms::Find("frmTA"), nullptr);
    EXPECT_EQ(t.Meldungen().front(), QStringLiteral("Die Tipps wurden noch nicht gespeichert. Jetzt speichern ?"));
    // The back button with Yes saves and stays; with No it leaves to the menu.
    t.msgAntworten = {vbYes};
    t.inputAntworten = {QStringLiteral("202453")};
    Klicken(t.w, "Befehl2");
    EXPECT_EQ(t.lesen("S_202453.dat"), "202453. 1. 2. 3. 4. 5. 6:0\r\n");
    EXPECT_NE(Forms::Find("frmTA"), nullptr);
    // A new number marks the tips as changed again, and the menu is hidden so its return can be
    // seen.
    t.reihe(1, {7});
    Form* menue = Forms::Get("frmLSTART");
    ASSERT_NE(menue, nullptr);
    menue->Hide();
    // No discards the tips: the window unloads, the flag clears and the menu shows again.
    t.msgAntworten = {vbNo};
    Klicken(t.w, "Befehl2");
    EXPECT_EQ(Forms::Find("frmTA"), nullptr);
    EXPECT_EQ(LOTTO1.TippsGeaendert, 0);
    EXPECT_TRUE(menue->isVisible());
    menue->Hide();
}

TEST(frmTA, UebernahmeDerTippreihen)
{
    TAUmgebung t;
    // Fourteen rows are offered, and the twelfth, reihen[11], lands in row 12 of the window.
    std::vector<std::array<int, 6>> reihen(14, {1, 2, 3, 4, 5, 6});
    reihen[11] = {43, 44, 45, 46, 47, 48};
    // The Superzahl typed before the transfer stays; the transfer marks the tips as changed
    // without hiding the window.
    t.w->tSZ[1]->setText(QStringLiteral("8"));
    t.w->TippreihenUebernehmen(reihen);
    EXPECT_EQ(t.felder(12), (QStringList{"43", "44", "45", "46", "47", "48"}));
    EXPECT_EQ(t.w->tSZ[1]->text(), QStringLiteral("8"));
    EXPECT_EQ(LOTTO1.TippsGeaendert, 1);
    EXPECT_TRUE(t.w->isVisible());
}

TEST(frmTA, WechselZwischenMittwochAUndB)
{
    ProgrammUmgebung u;
    PlattformAttrappe p;
    // Two draws for Wednesday A and one for B.
    u.schreiben("MALOTTO.DAT", "1986,23,01,02,03,04,05,06,07,0\r\n1986,24,11,12,13,14,15,16,17,1\r\n");
    u.schreiben("MBLOTTO.DAT", "1986,23,21,22,23,24,25,26,27,2\r\n");
    LOTTO1.Spielart = Spielart::MittwochA;
    ZiehungenLaden();
    auto* w = Forms::Get<frmTA>("frmTA");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Bezeichnung47->text(), QStringLiteral("MITTWOCHSLOTTO "));
    w->Text(1, 0)->setText(QStringLiteral("9"));
    // Clicking the game label switches A to B. The labels change, the number fields show B's draw
    // starting with 21, and the typed row stays.
    Anklicken(w, "Bezeichnung47");
    EXPECT_EQ(LOTTO1.Spielart, Spielart::MittwochB);
    EXPECT_EQ(w->Bezeichnung46->text(), QStringLiteral("MITTWOCHS-TIPPS"));
    EXPECT_EQ(w->Bezeichnung47->text(), QStringLiteral("MITTWOCHSLOTTO (B)"));
    EXPECT_EQ(w->Text13[0]->text(), QStringLiteral("21"));
    EXPECT_EQ(w->Text(1, 0)->text(), QStringLiteral("9"));  // the rows stay
    // A second click goes back to A and its last draw, 1986/24.
    Anklicken(w, "Bezeichnung47");
    EXPECT_EQ(LOTTO1.Spielart, Spielart::MittwochA);
    EXPECT_EQ(w->Text13[0]->text(), QStringLiteral("11"));
    EXPECT_TRUE(w->Rahmen2->title().startsWith(QStringLiteral("Letzte ")));
    EXPECT_TRUE(w->Rahmen2->title().endsWith(QStringLiteral("1986/24")));
    Forms::Unload("frmTA");
}

TEST(frmTA, AReadOnlyTicketFileIsNotReplaced)
{
    TAUmgebung t;
    t.schreiben("S_202451.dat", "202451. 1. 2. 3. 4. 5. 6:1\r\n");
    ::chmod(t.datei("S_202451.dat").c_str(), 0444);
    t.reihe(1, {3, 12, 23, 34, 41, 49});
    t.inputAntworten = {QStringLiteral("202451")};
    // The answers are Yes to the week and Yes to overwriting, yet the write fails and the file
    // keeps its old line.
    t.msgAntworten = {vbYes, vbYes};
    Klicken(t.w, "Befehl10");
    EXPECT_TRUE(t.Meldungen().back().startsWith(QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:")));
    EXPECT_EQ(t.lesen("S_202451.dat"), "202451. 1. 2. 3. 4. 5. 6:1\r\n");
    ::chmod(t.datei("S_202451.dat").c_str(), 0644);
}

TEST(frmTA, LeavingClosesTheTipRowGenerator)
{
    TAUmgebung u;
    // Loads the tip row generator window without showing it.
    Forms::Get("frmVorschlag");
    ASSERT_TRUE(Forms::Find("frmVorschlag"));
    u.w->Show();
    // Befehl2 leaves; after the deferred deletion, neither frmTA nor the generator is loaded.
    Klicken(u.w, "Befehl2");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Find("frmVorschlag"));
    EXPECT_FALSE(Forms::Find("frmTA"));
}
