/*
 * Checks the PDF conversion window by driving its widgets: the start menu's Command11 button
 * converts the current series' draw file to a PDF on the desktop, the combo boxes and author field
 * reach the PDF text, a failed write or an absent draw file brings no success message, and the
 * browse, focus and close controls behave. Each test builds a Pdffenster fixture and then reads
 * what u.p recorded: message boxes, opened paths, file dialogs and the answers queued for them.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Exportfenster.h"
#include "core/kit/Dateien.h"
#include "core/draws/LOTTO1.h"
#include "export/formConvertToPDF.h"
#include "platform/TestHooks.h"
#include "platform/VB.h"

namespace {
// Fixture bound to the window name formConvertToPDF. Inhalt returns a file's bytes as a string and
// ignores whether reading succeeded, so only the comparisons that follow catch a missing file.
struct Pdffenster : Exportfenster {
    Pdffenster() : Exportfenster("formConvertToPDF") {}
    static std::string Inhalt(const QString& pfad)
    {
        std::string s;
        DateiLesen(S(pfad), s);
        return s;
    }
};
}  // namespace

TEST(formConvertToPDF, TheMenuButtonConvertsTheDrawFileOfTheSeries)
{
    struct Fall {
        int16_t spielart;
        const char* datei;  // as it lies in the program folder
        const char* pdf;
    };
    // Series 0 and 1 share the Saturday file, and each name keeps the exact case the loader asks
    // for, including lower case for series 3.
    const Fall faelle[] = {
        {0, "SALOTTO.DAT", "Samstagslotto.pdf"},
        {1, "SALOTTO.DAT", "Samstagslotto.pdf"},
        {2, "MALOTTO.DAT", "Mittwochslotto.pdf"},
        {3, "mblotto.dat", "Mittwochslotto-B.pdf"},
    };
    Pdffenster u;
    // Beside the files the loader reads, names that differ only in case: never converted.
    u.schreiben("Salotto.dat", "Salotto.dat\r\n");
    u.schreiben("Malotto.dat", "Malotto.dat\r\n");
    Form* menue = Forms::Get("frmLSTART");
    ASSERT_NE(menue, nullptr);
    menue->Show();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        // SALOTTO.DAT is left as the fixture provides it; every other file gets one line, the PDF
        // name, so the check below can tell which file was converted.
        if (std::string(f.datei) != "SALOTTO.DAT") u.schreiben(f.datei, std::string(f.pdf) + "\r\n");
        LOTTO1.Spielart = f.spielart;
        // Cleared for each case so that the size check below sees only this click's message and
        // opened path.
        u.p.msgBoxen.clear();
        u.p.geoeffnet.clear();
        u.Kind<QPushButton>(menue, "Command11")->click();
        // Runs queued events before the checks, including the Forms::Find check for the unloaded
        // window.
        QApplication::processEvents();

        const QString pfad = u.AufDemDesktop(f.pdf);
        ASSERT_EQ(u.p.msgBoxen.size(), 1u);
        EXPECT_EQ(u.p.msgBoxen[0].text, QStringLiteral("Die Datei \"") + pfad + QStringLiteral("\" wurde erzeugt."));
        EXPECT_EQ(u.p.msgBoxen[0].flags, int(vbInformation));
        EXPECT_EQ(u.p.msgBoxen[0].titel, QString::fromLatin1(AppTitel));
        EXPECT_EQ(u.p.geoeffnet, QStringList{pfad});
        const std::string pdf = Pdffenster::Inhalt(pfad);
        EXPECT_EQ(pdf.substr(0, 9), "%PDF-1.2\r");
        // The first draw line follows the prefix: for series 0 and 1 the provided file's first
        // row, for the others the PDF name the test wrote.
        EXPECT_NE(pdf.find(std::string("Ziehungsnummer:    1  ") + (f.spielart < 2 ? "1955,41," : f.pdf)),
                  std::string::npos);
        // The window unloads itself; the menu stays.
        EXPECT_EQ(Forms::Find("formConvertToPDF"), nullptr);
        EXPECT_TRUE(menue->isVisible());
    }
}

TEST(formConvertToPDF, TheListsChooseFontSizeRotationAndPage)
{
    Pdffenster u;
    auto* f = Forms::Get<formConvertToPDF>("formConvertToPDF");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Dura-REV v1.0"));
    EXPECT_EQ(u.Kind<QLineEdit>(f, "txtCreator")->text(), QStringLiteral("Dura-REV v1.0"));
    EXPECT_EQ(u.Kind<QComboBox>(f, "cmbFont")->currentText(), QStringLiteral("Courier"));
    EXPECT_EQ(u.Kind<QComboBox>(f, "cmbFontSize")->currentText(), QStringLiteral("10pt"));
    EXPECT_EQ(u.Kind<QComboBox>(f, "cmbRotation")->currentText(), QStringLiteral("0º"));
    EXPECT_EQ(u.Kind<QComboBox>(f, "cmbPageSize")->currentText(), QStringLiteral("8.5\" x 11\""));

    // The chosen entries show in the expected text below: Arial, 8 point with 9.6 leading, which
    // is 1.2 times 8, a 90 degree rotation, and a 1008 by 792 point media box (14 by 11 inches at
    // 72 points per inch), whose half width 504 sets the text position.
    u.Kind<QComboBox>(f, "cmbFont")->setCurrentIndex(2);
    u.Kind<QComboBox>(f, "cmbFontSize")->setCurrentIndex(0);
    u.Kind<QComboBox>(f, "cmbRotation")->setCurrentIndex(1);
    u.Kind<QComboBox>(f, "cmbPageSize")->setCurrentIndex(2);
    // The parentheses must appear backslash-escaped inside the PDF string, as the expected /Author
    // entry shows.
    u.Kind<QLineEdit>(f, "txtAuthor")->setText(QStringLiteral("Ö (x)"));
    // The file fields play no part in the conversion.
    u.Kind<QLineEdit>(f, "txtFilename")->setText(QString::fromStdString(u.datei("anders.txt")));
    u.Kind<QLineEdit>(f, "txtOutputFile")->setText(QString::fromStdString(u.datei("anders.pdf")));
    u.Kind<QPushButton>(f, "btnConvert")->click();
    QApplication::processEvents();

    // The output still goes to the series' desktop file, not to the path in txtOutputFile.
    const std::string pdf = Pdffenster::Inhalt(u.AufDemDesktop("Samstagslotto.pdf"));
    for (const char* teil : {"\r/BaseFont /Arial\r", "\r/F1 8 Tf\r", "\r9.6 TL\r", "\r/Rotate 90\r",
                             "/MediaBox [ 0 0 1008 792 ]", "\r1 0 0 1 504 25 Tm\r", "\r/Author (\xD6 \\(x\\))\r"})
        EXPECT_NE(pdf.find(teil), std::string::npos) << teil;
    EXPECT_FALSE(DateiExistiert(u.datei("anders.pdf")));
    EXPECT_EQ(Forms::Find("formConvertToPDF"), nullptr);
}

TEST(formConvertToPDF, NoMessageOfSuccessWithoutANewFile)
{
    Pdffenster u;
    // An older export stays when the new one cannot replace it, and is neither
    // reported as created nor opened.
    const QString pfad = u.AufDemDesktop("Samstagslotto.pdf");
    // The old file is written first and then made read-only for everyone, so the conversion cannot
    // replace it.
    ASSERT_TRUE(DateiAtomarSchreiben(S(pfad), "alt"));
    ::chmod(S(pfad).c_str(), 0444);
    Forms::Get("formConvertToPDF")->findChild<QPushButton*>(QStringLiteral("btnConvert"))->click();
    ASSERT_EQ(u.p.msgBoxen.size(), 1u);
    EXPECT_TRUE(u.p.msgBoxen[0].text.startsWith(QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:")));
    EXPECT_TRUE(u.p.geoeffnet.isEmpty());
    EXPECT_EQ(Pdffenster::Inhalt(pfad), "alt");

    // Without a draw file nothing is written and nothing is said.
    u.p.msgBoxen.clear();
    // This fixture writes no MALOTTO.DAT, so series 2 has no draw file to convert.
    LOTTO1.Spielart = 2;
    Forms::Get("formConvertToPDF")->findChild<QPushButton*>(QStringLiteral("btnConvert"))->click();
    EXPECT_TRUE(u.p.msgBoxen.empty());
    EXPECT_FALSE(DateiExistiert(S(u.AufDemDesktop("Mittwochslotto.pdf"))));
    EXPECT_TRUE(u.p.geoeffnet.isEmpty());
}

TEST(formConvertToPDF, BrowseButtonsFillTheFileFields)
{
    Pdffenster u;
    auto* f = Forms::Get<formConvertToPDF>("formConvertToPDF");
    auto* ein = u.Kind<QLineEdit>(f, "txtFilename");
    auto* aus = u.Kind<QLineEdit>(f, "txtOutputFile");

    u.schreiben("liste.text", "x");
    const QString liste = QString::fromStdString(u.datei("liste.text"));
    u.p.dialogAntworten = {liste};
    u.Kind<QPushButton>(f, "btnOpen")->click();
    ASSERT_EQ(u.p.dialoge.size(), 1u);
    EXPECT_EQ(u.p.dialoge[0].modus, 0);
    EXPECT_EQ(u.p.dialoge[0].titel, QStringLiteral("Select a text file"));
    EXPECT_EQ(u.p.dialoge[0].filter, QStringLiteral("Text files (*.txt)|*.txt|All files (*.*)|*.*"));
    // Worked case for the derived output name: liste.text loses its last three characters, ext,
    // which leaves liste.t, and then gains pdf, giving liste.tpdf.
    EXPECT_EQ(ein->text(), liste);
    // Three characters give way to "pdf", whatever the extension was.
    EXPECT_EQ(aus->text(), QString::fromStdString(u.datei("liste.tpdf")));

    u.p.dialogAntworten = {QStringLiteral("/daten/ziel.pdf")};
    u.Kind<QPushButton>(f, "btnSave")->click();
    ASSERT_EQ(u.p.dialoge.size(), 2u);
    EXPECT_EQ(u.p.dialoge[1].modus, 1);
    EXPECT_EQ(u.p.dialoge[1].titel, QStringLiteral("Save PDF As"));
    EXPECT_EQ(u.p.dialoge[1].filter, QStringLiteral("Portable Document Format files (*.pdf)|*.pdf"));
    EXPECT_EQ(aus->text(), QStringLiteral("/daten/ziel.pdf"));

    // Cancelled dialogs change nothing.
    u.Kind<QPushButton>(f, "btnOpen")->click();
    // No answer is queued for these two clicks, which the test treats as cancelling both dialogs.
    u.Kind<QPushButton>(f, "btnSave")->click();
    EXPECT_EQ(ein->text(), liste);
    EXPECT_EQ(aus->text(), QStringLiteral("/daten/ziel.pdf"));

    // A text box that gets the focus has its whole text selected.
    auto* titel = u.Kind<QLineEdit>(f, "txtTitle");
    // Cleared first so that the selection checked below can only come from the focus event.
    titel->deselect();
    QFocusEvent fokus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(titel, &fokus);
    QApplication::processEvents();
    EXPECT_EQ(titel->selectedText(), QStringLiteral("Tessaril-PDF-Ziehungsdatei"));

    u.Kind<QPushButton>(f, "btnClose")->click();
    EXPECT_EQ(Forms::Find("formConvertToPDF"), nullptr);
}
