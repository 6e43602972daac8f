// The combination-file window: its options and hints, a start with and without a
// save folder, filtered runs and their input checks, cancel and close during a run,
// failed writes and the stored options.
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTimer>

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "combinations/frmKombiAscii.h"
#include "core/kit/Ini.h"
#include "core/kit/clsTimer.h"
#include "platform/TestHooks.h"

namespace {
// Drives the frmKombiAscii window through this fixture, which makes a Kombi folder in the test's
// program folder, finds the window's children by object name and counts the lines of the files a
// run writes there. The platform double behind `p` records message boxes, folder dialogs and
// opened paths, and answers a folder dialog with the next entry of `dialogAntworten`. A click on
// cmdStart returns only once the run has finished. Cancel and close are therefore injected with
// zero-delay timers, which fire when the run lets the event loop work. Options reach the next load
// of the window through druck_settings.ini.
struct KombiUmgebung : Fensterumgebung {
    // create_directory leaves an existing folder alone, so the emptiness checks and the writes
    // always find the folder.
    KombiUmgebung() { std::filesystem::create_directory(ordner()); }
    // Unloading here keeps one test's window, with its options and flags, out of the next test.
    ~KombiUmgebung() { Forms::Unload("frmKombiAscii"); }
    // Ask again after an unload: test OptionsAreStoredAndRestored gets a new window this way,
    // which reads back the stored options.
    frmKombiAscii* fenster() { return Forms::Get<frmKombiAscii>("frmKombiAscii"); }
    // Ends in a slash: the dialog answer datei("Kombi") has none, yet Speicherpfad is compared
    // with this value.
    std::string ordner() const { return u.datei("Kombi/"); }
    template <class W = QAbstractButton>
    W* kind(const char* name)
    {
        auto* w = fenster()->findChild<W*>(QString::fromUtf8(name));
        // Non-fatal, so the test goes on and the failure names the control that was looked for.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void klicken(const char* name) { kind(name)->click(); }
    // Counts '\n' only, so a file holding just "alt" has 0 lines, and 2aus49.txt with its 1176
    // lines ending in "\r\n" gives 1176.
    size_t zeilen(const std::string& name) const
    {
        const std::string s = u.lesen("Kombi/" + name);
        return static_cast<size_t>(std::count(s.begin(), s.end(), '\n'));
    }
    // The names these tests were written with.
    ProgrammUmgebung& u = *this;
    // Through `p` the tests read msgBoxen, dialoge and geoeffnet and queue dialog answers.
    PlattformAttrappe& p = *this;
};

// Relative to the top-level window, because most tests never show it, and then isVisible would be
// false for every child.
bool sichtbar(QWidget* w)
{
    return w->isVisibleTo(w->window());
}
}  // namespace

// Checks the defaults, then how the choice of k and of the filter shows or hides controls and
// rewrites the hint.
TEST(frmKombiAscii, FirstOpeningAndTheHintsOfEachChoice)
{
    KombiUmgebung t;
    frmKombiAscii* w = t.fenster();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Alle Lottokombinationen erzeugen und in ASCII-Textdateien speichern."));
    EXPECT_TRUE(t.kind<QRadioButton>("optK(6)")->isChecked());
    EXPECT_TRUE(t.kind<QRadioButton>("optBZ(0)")->isChecked());
    EXPECT_TRUE(t.kind<QRadioButton>("optSep(0)")->isChecked());
    EXPECT_TRUE(t.kind<QRadioButton>("optEx(0)")->isChecked());
    EXPECT_TRUE(t.kind<QRadioButton>("optAll(1)")->isChecked());
    EXPECT_FALSE(t.kind<QCheckBox>("chkKN")->isChecked());
    EXPECT_EQ(t.kind<QComboBox>("cmbVon")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(t.kind<QComboBox>("cmbBis")->currentText(), QStringLiteral("30"));
    for (int i = 1; i <= 5; ++i) {
        auto* c = t.kind<QComboBox>(qPrintable(QStringLiteral("cmbB(%1)").arg(i)));
        EXPECT_EQ(c->currentText(), QStringLiteral("0%1").arg(i));
        // Items "01" to "49"; box i starts on i, e.g. "03" for i = 3.
        EXPECT_EQ(c->count(), 49);
        EXPECT_FALSE(sichtbar(c));
    }
    EXPECT_TRUE(w->Speicherpfad.empty());
    EXPECT_FALSE(t.kind("cmdOpen")->isEnabled());
    EXPECT_EQ(t.kind("Command2")->text(), QStringLiteral("Abbruch"));
    EXPECT_EQ(t.kind<QLabel>("Label2(0)")->text(),
              QStringLiteral("Generiert alle 13.983.816 möglichen Kombinationen 6aus49 und schreibt sie in eine "
                             "ASCII-Textdatei oder in mehrere Teildateien mit je 200.000 Kombinationen."));
    EXPECT_EQ(t.kind<QLabel>("lblB(1)")->text(), QStringLiteral("Z6<="));

    // 6 of 49 with three Bank numbers, then the range.
    t.klicken("optBZ(3)");
    EXPECT_EQ(w->AnzahlBankzahlen, 3);
    // Three Bank numbers: boxes 1 to 3 visible, 4 and 5 hidden.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(sichtbar(w->cmbB[static_cast<size_t>(i)]), i <= 3) << i;
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Filtert aus allen möglichen 13.983.816 Kombinationen nur die heraus, "
                                                "in denen alle ausgewählten Bankzahlen enthalten sind."));
    // Keeps a picture of the window; nothing below checks it.
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    w->grab().save(QStringLiteral("/tmp/shots/frmKombiAscii.png"));
    t.klicken("optBZ(6)");
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(w->optBZ[static_cast<size_t>(i)]->isChecked(), i == 6) << i;
    EXPECT_TRUE(w->optK[6]->isChecked());
    EXPECT_TRUE(w->BereichAktiv);
    // The range choice clears the Bank count set by optBZ(3).
    EXPECT_EQ(w->AnzahlBankzahlen, 0);
    EXPECT_FALSE(sichtbar(w->cmbB[1]));
    for (QWidget* x : {static_cast<QWidget*>(w->cmbVon), static_cast<QWidget*>(w->cmbBis),
                       static_cast<QWidget*>(w->lblB[0]), static_cast<QWidget*>(w->lblB[1])})
        EXPECT_TRUE(sichtbar(x));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Filtert aus allen möglichen 13.983.816 Kombinationen nur die heraus, "
                                                "deren Zahlen im ausgewählten Zahlenbereich liegen."));

    // Choosing k resets the filter and hides the Bank counts k does not allow.
    t.klicken("optBZ(5)");
    t.klicken("optK(5)");
    EXPECT_TRUE(w->optBZ[0]->isChecked());
    // With k = 5, five Bank numbers are no longer offered, while four still are.
    EXPECT_FALSE(sichtbar(w->optBZ[5]));
    EXPECT_TRUE(sichtbar(w->optBZ[4]));
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(sichtbar(w->cmbB[static_cast<size_t>(i)]));
    EXPECT_FALSE(sichtbar(w->cmbVon));
    t.klicken("optK(4)");
    t.klicken("optBZ(6)");
    // 211.876 is 49 choose 4.
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Filtert aus allen möglichen 211.876 Kombinationen nur die heraus, "
                                                "deren Zahlen im ausgewählten Zahlenbereich liegen."));
    EXPECT_EQ(w->lblB[1]->text(), QStringLiteral("Z4<="));
    t.klicken("optK(2)");
    // For k = 2 only none, one Bank number and the range stay.
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(sichtbar(w->optBZ[static_cast<size_t>(i)]), i <= 1 || i == 6) << i;
    EXPECT_EQ(w->Label2->text(),
              QStringLiteral("Generiert alle 1176 möglichen Kombinationen 2aus49 und schreibt sie in eine ASCII-Textdatei."));
    EXPECT_EQ(w->lblB[1]->text(), QStringLiteral("Z2<="));

    t.klicken("cmdInfo");
    ASSERT_EQ(t.p.msgBoxen.size(), 1u);
    EXPECT_EQ(t.p.msgBoxen[0].flags, vbOKOnly | vbInformation);
    EXPECT_TRUE(t.p.msgBoxen[0].text.startsWith(QStringLiteral("Dieser Programmteil generiert alle möglichen")));
    EXPECT_TRUE(t.p.msgBoxen[0].text.endsWith(QStringLiteral("(z.B. Notpad++) verwendet werden. ")));
}

TEST(frmKombiAscii, StartAsksForTheFolderThenWrites)
{
    KombiUmgebung t;
    frmKombiAscii* w = t.fenster();
    t.klicken("optK(2)");
    t.klicken("chkKN");
    t.klicken("optSep(2)");
    // Without a folder the dialog comes; cancelled, nothing happens.
    t.klicken("cmdStart");
    ASSERT_EQ(t.p.dialoge.size(), 1u);
    // The dialog opened for a folder; its mode value is only compared here.
    EXPECT_EQ(t.p.dialoge[0].modus, 2);
    EXPECT_EQ(t.p.dialoge[0].titel, QStringLiteral("Bitte einen Ordner auswählen..."));
    // The time label stays empty, so no run took place.
    EXPECT_TRUE(w->Bezeichnung2->text().isEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(t.ordner()));

    // Chosen, the run starts at once.
    t.p.dialogAntworten.push_back(QString::fromStdString(t.u.datei("Kombi")));
    t.klicken("cmdStart");
    EXPECT_EQ(w->Speicherpfad, t.ordner());
    EXPECT_EQ(w->lblSpeicherordner[1]->text(), QString::fromStdString(t.ordner()));
    // 19 characters: "01;02" (5), a tab (1), " LNr:" (5), "     1" (6) and "\r\n" (2). These are
    // the separator and running number chosen above.
    EXPECT_EQ(t.u.lesen("Kombi/2aus49.txt").substr(0, 19), "01;02\t LNr:     1\r\n");
    EXPECT_EQ(t.zeilen("2aus49.txt"), 1176u);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Generierte Kombinationen: 1.176"));
    EXPECT_TRUE(w->Bezeichnung2->text().startsWith(QStringLiteral("Zeit = ")));
    EXPECT_TRUE(w->Bezeichnung2->text().endsWith(QStringLiteral(" s")));
    EXPECT_TRUE(w->cmdStart->isEnabled());
    EXPECT_TRUE(w->optSep[0]->isEnabled());
    ASSERT_TRUE(w->cmdOpen->isEnabled());
    t.klicken("cmdOpen");
    EXPECT_EQ(t.p.geoeffnet, QStringList{QString::fromStdString(t.ordner())});

    // The dialog cancelled later empties the folder chosen before.
    t.klicken("cmdSpeicherpfad");
    EXPECT_TRUE(w->Speicherpfad.empty());
    EXPECT_TRUE(w->lblSpeicherordner[1]->text().isEmpty());
}

// Index i of a Bank box is the number i + 1, as the file name below shows: 6 is 7, 11 is 12, 29 is
// 30.
TEST(frmKombiAscii, FilteredRunsAndTheirInputChecks)
{
    KombiUmgebung t;
    frmKombiAscii* w = t.fenster();
    w->Speicherpfad = t.ordner();
    t.klicken("optBZ(3)");
    w->cmbB[1]->setCurrentIndex(29);
    w->cmbB[2]->setCurrentIndex(6);
    w->cmbB[3]->setCurrentIndex(29);
    w->cmbB[4]->setCurrentIndex(6);  // hidden: does not count
    t.klicken("cmdStart");
    // 30, 7, 30 holds a duplicate, so the run is refused before any file is written.
    ASSERT_EQ(t.p.Meldungen(), QStringList{QStringLiteral("Es wurden Bankzahlen doppelt ausgewählt!")});
    EXPECT_EQ(t.p.msgBoxen[0].flags, vbOKOnly | vbInformation);
    EXPECT_TRUE(w->KombiAbbruch);
    EXPECT_TRUE(w->Label1->text().isEmpty());
    EXPECT_FALSE(w->cmdOpen->isEnabled());
    // The time label is filled even for a refused run.
    EXPECT_TRUE(w->Bezeichnung2->text().startsWith(QStringLiteral("Zeit = ")));
    EXPECT_TRUE(std::filesystem::is_empty(t.ordner()));

    w->cmbB[3]->setCurrentIndex(11);
    t.klicken("optEx(1)");
    t.klicken("cmdStart");
    // With 7, 12 and 30 fixed, the other three come from 46 numbers: 46·45·44/6 = 15180. optEx(1)
    // gives the .csv name.
    EXPECT_EQ(t.zeilen("Bank_B7_B12_B30_6aus49.csv"), 15180u);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Gefilterte Kombinationen: 15.180"));
    EXPECT_TRUE(w->cmdOpen->isEnabled());

    // The range: a start above the end is refused.
    t.klicken("optK(3)");
    t.klicken("optBZ(6)");
    // From 41 to 40: the start lies above the end.
    w->cmbVon->setCurrentIndex(40);
    w->cmbBis->setCurrentIndex(39);
    t.klicken("cmdStart");
    EXPECT_EQ(t.p.Meldungen().back(), QStringLiteral("Der Bereichsanfang, die Zahl1, muss kleiner als Zahl3 sein!"));
    w->cmbBis->setCurrentIndex(48);
    t.klicken("cmdStart");
    // 41 to 49 are 9 numbers, and 9 choose 3 = 84.
    EXPECT_EQ(t.zeilen("Bereich_von_41_bis_49_3aus49.csv"), 84u);
}

TEST(frmKombiAscii, CancelAndCloseDuringARun)
{
    KombiUmgebung t;
    frmKombiAscii* w = t.fenster();
    w->Speicherpfad = t.ordner();
    t.klicken("optK(5)");
    t.klicken("optAll(0)");
    // The cancel button is pressed when the run first lets the window work.
    QTimer::singleShot(0, w, [&t] { t.klicken("Command2"); });
    t.klicken("cmdStart");
    // The lines written up to that point stay in the file.
    EXPECT_EQ(t.zeilen("5aus49.txt"), 10001u);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Generierte Kombinationen: 10.001"));
    EXPECT_TRUE(w->cmdStart->isEnabled());

    // Pressing cancel while idle changes nothing for the next run.
    t.klicken("Command2");
    t.klicken("optK(4)");
    t.klicken("cmdStart");
    // The full 49 choose 4, so an idle cancel does not stop the next run.
    EXPECT_EQ(t.zeilen("4aus49.txt"), 211876u);

    // Closed during a run, the window hides, the run ends at once, and the window
    // unloads (storing its options) after the run has returned. The file in hand is
    // thrown away: the old file of its name stays.
    t.klicken("optK(5)");
    t.u.schreiben("Kombi/5aus49.txt", "alt");
    bool warSichtbarNachSchliessen = true;
    QTimer::singleShot(0, w, [&] {
        w->close();
        // Read straight after close, still inside the run.
        warSichtbarNachSchliessen = w->isVisible();
    });
    w->show();
    t.klicken("cmdStart");
    EXPECT_FALSE(warSichtbarNachSchliessen);
    // Unloaded only after cmdStart has returned.
    EXPECT_EQ(Forms::Find("frmKombiAscii"), nullptr);
    // The unfinished file is dropped, and the old one of that name is kept.
    EXPECT_EQ(t.u.lesen("Kombi/5aus49.txt"), "alt");
    // The unload stored the options, as the key in section EineDatei shows.
    EXPECT_EQ(IniLesen(t.u.datei("druck_settings.ini"), "EineDatei", "optAll(0)"), "True");
}

TEST(frmKombiAscii, ClosingDuringARunKeepsTheCompletedPartsAndNoCutOne)
{
    // An earlier complete run left its 70 parts; the window is closed once a new part
    // is complete. Every part is then whole: a new one of 200,000 lines or the old one.
    // On the test clock the run yields every 30 progress points, on any machine.
    Testuhr testuhr(1);
    KombiUmgebung t;
    frmKombiAscii* w = t.fenster();
    w->Speicherpfad = t.ordner();
    const auto teil = [](int i) { return "6aus49_Teil_" + std::to_string(i) + ".txt"; };
    // 13.983.816 combinations at 200.000 per part need 70 parts; the last has 183.816 lines.
    for (int i = 1; i <= 70; ++i) t.u.schreiben("Kombi/" + teil(i), "alt");
    auto* uhr = new QTimer(w);
    uhr->setInterval(0);
    QObject::connect(uhr, &QTimer::timeout, w, [&] {
        // Three bytes means part 1 still holds "alt"; the window closes once a new part 1 is in
        // place.
        if (std::filesystem::file_size(t.ordner() + teil(1)) == 3) return;
        uhr->stop();
        w->close();
    });
    uhr->start();
    w->show();
    t.klicken("cmdStart");
    // Runs pending deferred deletions, so the window is gone before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Forms::Find("frmKombiAscii"), nullptr);
    int neu = 0;
    for (int i = 1; i <= 70; ++i) {
        if (t.u.lesen("Kombi/" + teil(i)) == "alt") continue;
        EXPECT_EQ(t.zeilen(teil(i)), 200000u) << teil(i);
        // New parts form an unbroken run from part 1.
        EXPECT_EQ(i, neu + 1) << "the new parts come first";
        neu = i;
    }
    EXPECT_GE(neu, 1);
    // The run ended before the last part.
    EXPECT_LT(neu, 70);
    // No file with ".tmp" in its name is left in the folder.
    for (const auto& e : std::filesystem::directory_iterator(t.ordner()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(frmKombiAscii, AFailedWriteIsReported)
{
    KombiUmgebung t;
    frmKombiAscii* w = t.fenster();
    w->Speicherpfad = t.ordner();
    t.klicken("optK(3)");
    t.u.schreiben("Kombi/3aus49.txt", "alt");
    ::chmod(t.u.datei("Kombi/3aus49.txt").c_str(), 0444);
    t.klicken("cmdStart");
    ASSERT_EQ(t.p.msgBoxen.size(), 1u);
    EXPECT_TRUE(t.p.msgBoxen[0].text.startsWith(QStringLiteral("Fehler beim Schreiben! Mögliche Ursachen:\r\n")));
    EXPECT_TRUE(t.p.msgBoxen[0].text.endsWith(QString::fromStdString(t.u.datei("Kombi/3aus49.txt"))));
    EXPECT_EQ(t.p.msgBoxen[0].flags, vbOKOnly | vbExclamation);
    // The failure stops the run before any combination is counted.
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Generierte Kombinationen: 0"));
    EXPECT_EQ(t.u.lesen("Kombi/3aus49.txt"), "alt");

    // A full disk is named as the cause, with the file, as every window says it.
    ::chmod(t.u.datei("Kombi/3aus49.txt").c_str(), 0644);
    {
        // Holds only for the click in this block and ends before the checks.
        VollerDatentraeger voll(1000);
        t.klicken("cmdStart");
    }
    ASSERT_EQ(t.p.msgBoxen.size(), 2u);
    // The full-disk case has its own text in place of the list of causes.
    EXPECT_EQ(t.p.msgBoxen[1].text, QStringLiteral("Fehler beim Schreiben! Der Datenträger ist voll.\r\n\r\nDatei: ") +
                                        QString::fromStdString(t.u.datei("Kombi/3aus49.txt")));
    EXPECT_EQ(t.p.msgBoxen[1].flags, vbOKOnly | vbExclamation);
    EXPECT_EQ(t.u.lesen("Kombi/3aus49.txt"), "alt");
}

TEST(frmKombiAscii, OptionsAreStoredAndRestored)
{
    KombiUmgebung t;
    // A foreign section written first must survive the stored options.
    t.u.schreiben("Druck_Settings.ini", "[Druck_Settings]\r\nSpiel_77=Ja\r\n");
    frmKombiAscii* w = t.fenster();
    t.p.dialogAntworten.push_back(QString::fromStdString(t.u.datei("Kombi")));
    t.klicken("cmdSpeicherpfad");
    t.klicken("optSep(3)");
    t.klicken("optEx(1)");
    t.klicken("optAll(0)");
    t.klicken("chkKN");
    // Index 0 is "01" and index 48 is "49".
    w->cmbVon->setCurrentIndex(0);
    w->cmbBis->setCurrentIndex(48);
    t.klicken("optK(3)");
    t.klicken("optBZ(2)");
    w->cmbB[1]->setCurrentIndex(20);
    // Closing with cmdEnd unloads the window and stores its options.
    t.klicken("cmdEnd");
    EXPECT_EQ(Forms::Find("frmKombiAscii"), nullptr);
    const std::string ini = t.u.lesen("Druck_Settings.ini");
    // The file still begins with the foreign section, and the stored options follow it.
    EXPECT_EQ(ini.rfind("[Druck_Settings]\r\nSpiel_77=Ja\r\n[", 0), 0u);
    EXPECT_NE(ini.find("optSep(3)=True\r\n"), std::string::npos);
    EXPECT_NE(ini.find("optSep(0)=False\r\n"), std::string::npos);

    w = t.fenster();
    EXPECT_EQ(w->Speicherpfad, t.ordner());
    EXPECT_EQ(w->lblSpeicherordner[1]->text(), QString::fromStdString(t.ordner()));
    EXPECT_TRUE(w->optSep[3]->isChecked());
    EXPECT_TRUE(w->optEx[1]->isChecked());
    EXPECT_TRUE(w->optAll[0]->isChecked());
    EXPECT_TRUE(w->chkKN->isChecked());
    EXPECT_EQ(w->cmbVon->currentText(), QStringLiteral("01"));
    EXPECT_EQ(w->cmbBis->currentText(), QStringLiteral("49"));
    // Neither k, nor the filter, nor the Bank numbers.
    EXPECT_TRUE(w->optK[6]->isChecked());
    EXPECT_TRUE(w->optBZ[0]->isChecked());
    EXPECT_EQ(w->cmbB[1]->currentText(), QStringLiteral("01"));
    Forms::Unload("frmKombiAscii");

    // A folder that is gone and a position outside the list; no separator reads as true.
    std::filesystem::remove(t.ordner());
    // 60 matches no item of the list, so the default "10" stays.
    IniSchreiben(t.u.datei("druck_settings.ini"), "Bereich", "von", "60");
    for (int i = 0; i < 4; ++i)
        IniSchreiben(t.u.datei("druck_settings.ini"), "Separator", "optSep(" + std::to_string(i) + ")", "Falsch");
    w = t.fenster();
    EXPECT_TRUE(w->Speicherpfad.empty());
    EXPECT_EQ(w->cmbVon->currentText(), QStringLiteral("10"));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w->optSep[static_cast<size_t>(i)]->isChecked()) << i;
}
