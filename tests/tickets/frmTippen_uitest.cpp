// The slip printing window: hand-over, quick tips, file import, settings, and the
// printed slip's marks in millimetres after the quarter turn.
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "core/kit/Ini.h"
#include "tickets/frmInfo.h"
#include "tickets/frmTA.h"
#include "tickets/frmTippen.h"

namespace {
// The constructor loads the Saturday draw file through echteSamstagsdatei, sets the game type to
// Saturday and loads the draws before any window is fetched. The destructor clears the
// changed-tips flag and then unloads all three windows a test may open, so no window carries over
// into the next test.
struct TippenUmgebung : Fensterumgebung {
    TippenUmgebung()
    {
        echteSamstagsdatei();
        LOTTO1.Spielart = Spielart::Samstag;
        ZiehungenLaden();
    }
    ~TippenUmgebung()
    {
        LOTTO1.TippsGeaendert = 0;
        for (const char* f : {"frmTippen", "frmInfo", "frmTA"}) Forms::Unload(f);
    }
    // Forms::Get returns a window even when none is loaded, unlike the Forms::Find calls in the
    // tests; after Command2 has unloaded the window, a second call gets a new one that reads the
    // saved settings again.
    frmTippen* fenster() { return Forms::Get<frmTippen>("frmTippen"); }
};

// Copies the ListBox entries in order, so whole lists can be compared at once; an empty ListBox
// gives an empty list.
QStringList zeilen(ListBox* l)
{
    QStringList z;
    for (int32_t i = 0; i < l->ListCount(); ++i) z << l->List(i);
    return z;
}
}  // namespace

// Hand-over from the tip entry window: a filled row 1 reaches frmTippen as a print-list line, the
// game type boxes follow the series, and Command2 closes frmTippen and returns to the tip entry
// window.
TEST(frmTippen, UebergabeAusDerTippeingabe)
{
    TippenUmgebung t;
    auto* ta = Forms::Get<frmTA>("frmTA");
    const char* r1[6] = {"3", "12", "23", "34", "41", "49"};
    // Fills row 1 of the tip entry window; Text(row, column) takes zero-based columns 0 to 5.
    for (int j = 0; j < 6; ++j) ta->Text(1, j)->setText(QString::fromLatin1(r1[j]));
    ta->Text(2, 0)->setText(QStringLiteral("5"));  // faulty after the comparison
    // Befehl1 runs the comparison that marks row 2 as faulty; Command1 then hands the tips over,
    // and only the complete row 1 shows up in List1.
    Klicken(ta, "Befehl1");
    Klicken(ta, "Command1");
    frmTippen* w = Forms::Find<frmTippen>("frmTippen");
    ASSERT_NE(w, nullptr);
    // The print line is 12 spaces followed by the numbers separated by single spaces: 12 + 16
    // characters, the same 28 that the quick tips are checked for below.
    EXPECT_EQ(zeilen(w->List1), QStringList{QStringLiteral("            3 12 23 34 41 49")});
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_TRUE(w->Command10->isEnabled());
    EXPECT_TRUE(w->isVisible());
    Klicken(ta, "Command1");  // a second hand-over appends
    EXPECT_EQ(w->List1->ListCount(), 2);
    // Closing returns to the tip entry window while it is loaded.
    Klicken(w, "Command2");
    // Find returning nullptr shows that Command2 unloads the window rather than hiding it.
    EXPECT_EQ(Forms::Find("frmTippen"), nullptr);
    EXPECT_TRUE(ta->isVisible());
}

TEST(frmTippen, QuicktippsUndTippdatei)
{
    TippenUmgebung t;
    std::string dreizehn;
    // Thirteen CRLF-terminated lines that differ only in the field before ":5" (11 to 23), so the
    // import can be told apart line by line and has one line more than a slip holds.
    for (int k = 1; k <= 13; ++k) dreizehn += "202451. 1. 2. 3. 4. 5." + std::to_string(k + 10) + ":5\r\n";
    t.schreiben("S_202451.dat", dreizehn);
    frmTippen* w = t.fenster();
    // Combo1 sets how many quick tips Command11 generates.
    w->Combo1->setCurrentText(QStringLiteral("12"));
    Klicken(w, "Command11");
    const QStringList erste = zeilen(w->List1);
    ASSERT_EQ(erste.size(), 12);
    for (int k = 0; k < 12; ++k) {
        // Each line starts with " Tipp", the tip number right-aligned to width 3 and ": "; for the
        // first tip that is " Tipp  1: ".
        EXPECT_TRUE(erste[k].startsWith(QStringLiteral(" Tipp%1: ").arg(k + 1, 3))) << erste[k].toStdString();
        EXPECT_EQ(erste[k].size(), 28);
        const auto z = DrucklistenzeileZahlen(erste[k].toStdString());
        // DrucklistenzeileZahlen returns one flag per number; exactly six flags must be set.
        EXPECT_EQ(std::count(z.begin(), z.end(), true), 6);
    }
    // One generator seeded once: the tips differ from each other.
    EXPECT_EQ(QSet<QString>(std::next(erste.begin(), 0), erste.end()).size(), 12);

    // Command4 shows the file list; choosing entry 0 imports that file and hides the list again.
    Klicken(w, "Command4");
    EXPECT_TRUE(w->File1->isVisibleTo(w));
    w->File1->SetListIndex(0);
    EXPECT_EQ(w->List1->ListCount(), 12);
    // The import replaces the quick tips, and its first line keeps the file's own spacing and the
    // ":5" suffix.
    EXPECT_EQ(w->List1->List(0), QStringLiteral("            1  2  3  4  5 11:5"));
    EXPECT_EQ(t.Meldungen().back(), QStringLiteral("Es können pro Spielschein nur zwölf Tipps aus der Datei übernommen werden."));
    EXPECT_FALSE(w->File1->isVisibleTo(w));
}

TEST(frmTippen, EinstellungenBleibenUndAndereSektionenAuch)
{
    TippenUmgebung t;
    // The extra [Kombinationen] section has to survive the save, and the Laufzeit value of 13 has
    // to come back unchanged.
    t.schreiben("druck_settings.ini", "[Kombinationen]\r\nk=6\r\n[Druck_Settings]\r\nSpiel_77=Ja\r\nTippschein_Laufzeit=13\r\n");
    frmTippen* w = t.fenster();
    EXPECT_TRUE(w->option1[0]->isChecked());
    EXPECT_TRUE(w->Option4[4]->isChecked());
    EXPECT_TRUE(w->Option4[6]->isChecked());
    EXPECT_TRUE(w->Check1->isChecked());  // follows Spielart 1
    // The scroll value is in tenths of a millimetre: -15 is shown as "-1,5" with a decimal comma,
    // and the raw -15 is what gets saved.
    w->HScroll1->setValue(-15);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Versatz horizontal (mm): -1,5"));
    // Moving the scroll bar enables Command3.
    EXPECT_TRUE(w->Command3->isEnabled());
    w->Option3[0]->setChecked(true);
    w->Option4[2]->setChecked(true);
    Klicken(w, "Command2");
    const std::string ini = t.datei("druck_settings.ini");
    EXPECT_EQ(IniLesen(ini, "Kombinationen", "k"), "6");
    EXPECT_EQ(IniLesen(ini, "Druck_Settings", "Druck_Versatz_horizontal"), "-15");
    EXPECT_EQ(IniLesen(ini, "Druck_Settings", "Druck_Versatz_vertikal"), "0");
    EXPECT_EQ(IniLesen(ini, "Druck_Settings", "Super_6"), "Ja");
    EXPECT_EQ(IniLesen(ini, "Druck_Settings", "Gluecksspirale"), "Nein");
    EXPECT_EQ(IniLesen(ini, "Druck_Settings", "Tippschein_Laufzeit"), "13");  // 4 weeks is index 2, below 4
    w = t.fenster();
    EXPECT_EQ(w->HScroll1->value(), -15);
    EXPECT_TRUE(w->Option3[0]->isChecked());
}

TEST(frmTippen, GedruckterScheinMarkenInMillimetern)
{
    TippenUmgebung t;
    frmTippen* w = t.fenster();
    // Thirteen rows; the sixth number is 41 + k % 9, so it runs 41 to 49 and then 41 to 44.
    for (int k = 0; k < 13; ++k) w->List1->AddItem(DrucklisteAusReihe({"1", "9", "17", "25", "33", std::to_string(41 + k % 9)}));
    w->List1->SetList(12, QStringLiteral("            43 44 45 46 47 48"));  // the 13th tip: never printed
    w->Option4[0]->setChecked(true);
    // 15 and -7 tenths give the 1.5 mm and -0.7 mm offsets that are passed to Scheinmarken below,
    // so the recomputed marks match the printed ones.
    w->HScroll1->setValue(15);
    w->VScroll1->setValue(-7);
    // One answer for each of the two boxes in turn: OK for the too-many-tips notice and Yes for
    // the confirmation.
    t.msgAntworten = {vbOK, vbYes};
    Klicken(w, "Command10");
    ASSERT_EQ(t.msgBoxen.size(), 2u);
    EXPECT_EQ(t.msgBoxen[0].text, QString::fromStdString(ZuVieleTippsText(13)));
    EXPECT_EQ(t.msgBoxen[1].titel, QStringLiteral("Lotto-Tipps Kontrollabfrage"));
    EXPECT_TRUE(t.msgBoxen[1].text.contains(QStringLiteral("Anzahl der Tipps:\t13\r\n")));
    EXPECT_TRUE(t.msgBoxen[1].text.contains(QStringLiteral("Laufzeit:\t\t2 Wochen\r\n")));

    const DruckElement* bild = nullptr;
    // Keeps the last image element that was recorded.
    for (const auto& e : t.druck)
        if (e.art == DruckElement::Art::Bild) bild = &e;
    ASSERT_NE(bild, nullptr);
    const QImage& b = bild->bild;
    ASSERT_EQ(b.width(), 408);
    ASSERT_EQ(b.height(), 650);
    // At true size from the page's origin.
    EXPECT_NEAR(bild->xMm, 0, 1e-9);
    EXPECT_NEAR(bild->yMm, 0, 1e-9);
    // At 96 pixels per inch, 408 px is 408 * 25.4 / 96 = 107.95 mm and 650 px is about 171.98 mm,
    // so the image is placed at its true size.
    EXPECT_NEAR(bild->x2Mm, 408 * 25.4 / 96, 1e-6);
    EXPECT_NEAR(bild->y2Mm, 650 * 25.4 / 96, 1e-6);

    // A mark x mm from the preview's left and y mm from its top lies y mm from the
    // page's left edge and (width - x) mm from its top, after the quarter turn.
    std::vector<std::string> liste;
    for (int32_t i = 0; i < w->List1->ListCount(); ++i) liste.push_back(w->List1->ListS(i));
    const auto marken = Scheinmarken(liste, w->Optionen(), 1.5, -0.7);
    // Twelve printed tips with six marks each, plus five further marks from the options and
    // settings.
    ASSERT_EQ(marken.size(), 12u * 6 + 5);
    const double px = 96 / 25.4;
    std::vector<QRect> kaesten;
    for (const Marke& m : marken) {
        const int X = static_cast<int>(m.x * px), Y = static_cast<int>(m.y * px);
        // A mark at x = 10 mm, y = 20 mm gives X = 37 and Y = 75. The box's left edge is Y - 1 =
        // 74 and its top is 650 - 1 - 37 - 12 = 600, a 14 by 14 pixel cell.
        const QRect k(Y - 1, 650 - 1 - X - 12, 14, 14);  // the rotated cell of the "X"
        kaesten.push_back(k);
        int dunkel = 0;
        for (int y = k.top(); y <= k.bottom(); ++y)
            for (int x = k.left(); x <= k.right(); ++x)
                if (b.valid(x, y) && qGray(b.pixel(x, y)) < 128) ++dunkel;
        // Only a pixel with a grey value below 128 counts as dark, and more than four of them have
        // to fall inside the cell.
        EXPECT_GT(dunkel, 4) << m.x << " " << m.y;
    }
    // Nothing else is printed: no slip picture, no 13th field, no stray mark.
    int fremd = 0;
    // Every dark pixel in the image has to lie inside one of the mark cells.
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (qGray(b.pixel(x, y)) < 128 &&
                std::none_of(kaesten.begin(), kaesten.end(), [&](const QRect& k) { return k.contains(x, y); }))
                ++fremd;
    EXPECT_EQ(fremd, 0);

    // The PDF route: one page with the print image.
    SetzeDruckerAufzeichnung(nullptr);
    ASSERT_TRUE(Printer.SetzeAktuellerDrucker(Drucker::PdfDruckerName));
    w->Combo2->setCurrentText(Drucker::PdfDruckerName);
    t.msgAntworten = {vbOK, vbYes};
    Klicken(w, "Command10");
    QFile pdf(QString::fromStdString(t.datei("Spielschein.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    // Matching "/Type /Page" followed by a newline, a carriage return or a space leaves "/Type
    // /Pages" out of the count, so exactly one page object is required.
    EXPECT_EQ(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "), 1);
    EXPECT_TRUE(inhalt.contains("/Subtype /Image"));
}

TEST(frmTippen, PruefungenVorDemDruck)
{
    TippenUmgebung t;
    frmTippen* w = t.fenster();
    // With no game type checked, Command10 stops with the game type message.
    w->Check1->setChecked(false);
    Klicken(w, "Command10");
    EXPECT_EQ(t.Meldungen().back(),
              QStringLiteral("Bitte die Spielart auswählen (Samstag oder Mittwoch bzw. Samstag + Mittwoch)."));
    // With an empty printer list, the error box comes up and nothing is printed.
    w->Combo2->clear();
    Klicken(w, "Command10");
    EXPECT_EQ(t.Meldungen().back(), QStringLiteral("Sie haben keinen Drucker ausgewählt!"));
    EXPECT_EQ(t.msgBoxen.back().titel, QStringLiteral("Error"));
    EXPECT_TRUE(t.druck.empty());

    // Command1 opens frmInfo with the notes on direct printing.
    Klicken(w, "Command1");
    auto* info = Forms::Find<frmInfo>("frmInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Text1->toPlainText().startsWith(QStringLiteral("                 ===  Hinweise für den Direktdruck")));
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Lotto-Tipps Info"));
}
