/*
 * Builds the window that starts the combination runs and connects its controls to the writer. The
 * constructor places every control at a fixed position and sets the defaults. Form_Load resets the
 * filter state and then applies whatever "druck_settings.ini" holds, and Form_Unload writes those
 * options back. A start goes from cmdStart_Click through alle_* to schreiben. schreiben turns the
 * controls into a KombiAuftrag with auftrag and hands it to KombinationenSchreiben. Its progress
 * callback answers from KombiAbbruch and fensterGeschlossen_, which the cancel and close paths
 * set. AnzahlBankzahlen and BereichAktiv are set only by optBZ_Click and Form_Load, and auftrag
 * reads them.
 */
#include "combinations/frmKombiAscii.h"

#include <QApplication>
#include <QButtonGroup>
#include <QStyle>

#include "combinations/UmbruchKaestchenWidget.h"
#include "core/kit/Dateien.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/kit/Ini.h"
#include "core/kit/Programm.h"
#include "core/kit/clsTimer.h"
#include "platform/Menue.h"
#include "platform/Dialoge.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "platform/Sanduhr.h"
#include "platform/Schreiben.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmKombiAscii, "frmKombiAscii");

namespace {
constexpr uint32_t Fensterfarbe = 0x051D05;  // RGB(5, 29, 5)
constexpr uint32_t Rahmengrund = 0x060A20;   // RGB(32, 10, 6)

const char* const Infotext =
    "Dieser Programmteil generiert alle möglichen Lottokombinationen der Spielart 6aus49. Die Kombinationen werden "
    "in ASCII-Textdateien gespeichert. Bei der Speicherung aller 13.983.816 möglichen Kombinationen entsteht eine "
    "sehr grosse Datei (bis zu 540 MB).\r\n"
    "Mit solch grossen Textdateien kann der mit Windows mitgelieferte Editor (Notepad) nicht umgehen. Es werden "
    "deshalb 70 Einzeldateien mit jeweils 200.000 Kombinationen erzeugt. Auch die Kombinationen 5aus49 (1.906.884) "
    "werden in 10 Einzeldateien aufgeteilt.\r\n"
    "Die Vierer-, Dreier- und Zweierkombinationen werden in jeweils nur eine Datei geschrieben. \r\n"
    "Bei der Generierung der Kombinationen können auch Bankzahlen oder ein Zahlenbereich vorgegeben werden.\r\n"
    "\r\n"
    "Durch Auswahl der Option \"Nur eine Datei\" können auch die Sechser- oder Fünferkombinationen in jeweils nur "
    "einer Datei gespeichert werden. Zum Öffnen dieser grossen Dateien sollte dann ein spezieller Editor (z.B. "
    "Notpad++) verwendet werden. ";

const char* const Schreibfehler =
    "Fehler beim Schreiben! Mögliche Ursachen:\r\n"
    "1. Der aktuelle Ordner befindet sich auf einen schreibgeschützten Datenträger.\r\n"
    "2. Sie besitzen nicht die erforderlichen Rechte um in diesen Ordner zu schreiben.\r\n"
    "3. Der Datenträger ist voll.";

// Creates a radio button under `eltern` at `r` with its caption and a Verdana font of `punkte`
// points.
QRadioButton* Option(QWidget* eltern, const QString& name, const QString& text, QRect r, double punkte = 8.25)
{
    auto* o = Steuerelement<QRadioButton>(eltern, name, r);
    o->setText(text);
    o->setFont(VBSchrift(QStringLiteral("Verdana"), punkte));
    return o;
}

// The entries are the numbers 1..49 in order, so list position i stands for the number i + 1.
// auftrag, Form_Load and the stored settings all rely on that offset.
QComboBox* Zahlenliste(QWidget* eltern, const QString& name, QRect r)
{
    auto* c = Steuerelement<QComboBox>(eltern, name, r);
    for (int i = 1; i <= 49; ++i) c->addItem(Q(Format(i, "00")));
    return c;
}

// The frame lets mouse events pass through, so a line or box drawn across other controls never
// takes their clicks.
QFrame* Linie(QWidget* eltern, const QString& name, QRect r, QFrame::Shape form)
{
    auto* l = Steuerelement<QFrame>(eltern, name, r);
    l->setFrameShape(form);
    l->setFrameShadow(QFrame::Plain);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Sets an option button of a group; false clears it even when it is the selected
// one, so that a group can end up with none selected.
void OptionSetzen(QRadioButton* o, bool wert)
{
    // Checking a button, or clearing one that is not checked, works directly. A checked
    // auto-exclusive button ignores setChecked(false), so exclusivity is switched off for that one
    // call.
    if (wert || !o->isChecked()) {
        o->setChecked(wert);
        return;
    }
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
}

}  // namespace

// Each control gets a fixed geometry and a name through ArrayName. The constructor ends by calling
// optK_Click(6), so the visible Bank lists and the hint already match the default of 6 numbers.
frmKombiAscii::frmKombiAscii() : Form(QStringLiteral("frmKombiAscii"))
{
    setWindowTitle(QStringLiteral("Alle Lottokombinationen erzeugen und in ASCII-Textdateien speichern."));
    setFixedSize(720, 392);
    setFont(VBSchrift(QStringLiteral("Verdana"), 8.25));
    FlaecheSetzen(this, {QPalette::Window}, Fensterfarbe);
    FarbeSetzen(this, {QPalette::WindowText}, FarbeDunkelgelb);

    Frame44 = Steuerelement<QFrame>(this, QStringLiteral("Frame44"), QRect(10, 8, 500, 30));
    // Laid out from 6 down to 2, each 100 pixels wide: 6aus49 at x = 0, 2aus49 at x = 400.
    for (int k = 6; k >= 2; --k)
        optK[k] = Option(Frame44, ArrayName("optK", k), QStringLiteral("%1aus49").arg(k), QRect((6 - k) * 100, 2, 96, 26), 9.75);
    Label2 = Beschriftung(this, ArrayName("Label2", 0), QString(), QRect(10, 44, 500, 50));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Line99[0] = Linie(this, ArrayName("Line99", 0), QRect(10, 98, 500, 1), QFrame::HLine);

    Shape1 = Linie(this, QStringLiteral("Shape1"), QRect(6, 104, 508, 92), QFrame::Box);
    lblB[2] = Beschriftung(this, ArrayName("lblB", 2), QStringLiteral("Bankzahlen  berücksichtigen?"), QRect(14, 110, 196, 22));
    optBZ[0] = Option(this, ArrayName("optBZ", 0), QStringLiteral(" keine"), QRect(214, 110, 80, 22));
    optBZ[6] = Option(this, ArrayName("optBZ", 6), QStringLiteral("Nur Zahlen aus einem Bereich"), QRect(300, 110, 210, 22));
    // Each Bank button shares a column with its list, 54 pixels apart: i = 1 at x = 14, i = 5 at x
    // = 230.
    for (int i = 1; i <= 5; ++i) {
        const int x = 14 + (i - 1) * 54;
        optBZ[static_cast<size_t>(i)] = Option(this, ArrayName("optBZ", i), QString::number(i), QRect(x, 138, 48, 22));
        cmbB[static_cast<size_t>(i)] = Zahlenliste(this, ArrayName("cmbB", i), QRect(x, 164, 50, 24));
    }
    // The window's own option buttons form one group; the groups in the frames must
    // not count among them.
    auto* filter = new QButtonGroup(this);
    // All seven entries 0..6 of optBZ are filled by now, so the group holds "keine", the five
    // counts and the range button.
    for (QRadioButton* o : optBZ) filter->addButton(o);
    lblB[0] = Beschriftung(this, ArrayName("lblB", 0), QStringLiteral("Z1>="), QRect(300, 166, 38, 20));
    cmbVon = Zahlenliste(this, QStringLiteral("cmbVon"), QRect(338, 164, 52, 24));
    lblB[1] = Beschriftung(this, ArrayName("lblB", 1), QStringLiteral("Z6<="), QRect(402, 166, 38, 20));
    cmbBis = Zahlenliste(this, QStringLiteral("cmbBis"), QRect(440, 164, 52, 24));

    chkKN = Steuerelement<UmbruchKaestchen>(this, QStringLiteral("chkKN"), QRect(10, 204, 500, 34));
    chkKN->setText(QStringLiteral("Die laufende Nummer der Kombination (bei Sechserkombinationen auch die "
                                  "lexikographische Ordnungzahl 6aus49) mit in die Datei schreiben?"));
    Line99[1] = Linie(this, ArrayName("Line99", 1), QRect(10, 244, 500, 1), QFrame::HLine);

    f1 = Steuerelement<QFrame>(this, QStringLiteral("f1"), QRect(10, 250, 500, 30));
    lblx = Beschriftung(f1, QStringLiteral("lblx"), QStringLiteral("Speicherung der Kombinationen in:"), QRect(0, 5, 214, 20));
    optAll[0] = Option(f1, ArrayName("optAll", 0), QStringLiteral("Nur einer Datei?"), QRect(204, 4, 118, 22));
    optAll[1] = Option(f1, ArrayName("optAll", 1), QStringLiteral("Mehreren Teildateien?"), QRect(322, 4, 150, 22));
    cmdOpen = Knopf(f1, QStringLiteral("cmdOpen"), QString(), QRect(476, 3, 24, 24));
    cmdOpen->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdOpen->setIconSize(QSize(16, 16));
    cmdOpen->setToolTip(QStringLiteral("Öffnet den Zielordner in dem die Kombinationen gespeichert wurden."));

    Frame1[0] = Rahmen(this, ArrayName("Frame1", 0), QStringLiteral("Separator"), QRect(530, 8, 180, 132));
    Frame1[1] = Rahmen(this, ArrayName("Frame1", 1), QStringLiteral("Dateiendung"), QRect(530, 150, 180, 84));
    for (QGroupBox* g : Frame1) FlaecheSetzen(g, {QPalette::Window}, Rahmengrund);
    const char* const trenner[4] = {"Leerzeichen  ", "Komma (,)", "Semikolon (;)", "Tabulator"};
    for (int i = 0; i < 4; ++i)
        optSep[static_cast<size_t>(i)] =
            Option(Frame1[0], ArrayName("optSep", i), QString::fromUtf8(trenner[i]), QRect(12, 22 + i * 26, 160, 24), 9.75);
    optEx[0] = Option(Frame1[1], ArrayName("optEx", 0), QStringLiteral("txt"), QRect(12, 22, 150, 24), 9.75);
    optEx[1] = Option(Frame1[1], ArrayName("optEx", 1), QStringLiteral("csv"), QRect(12, 48, 150, 24), 9.75);
    cmdInfo = Knopf(this, QStringLiteral("cmdInfo"), QStringLiteral("&Info"), QRect(530, 246, 180, 30));

    cmdStart = Knopf(this, QStringLiteral("cmdStart"), QStringLiteral("Die &Kombinationen erzeugen und speichern"),
                     QRect(10, 292, 262, 30));
    Command2 = Knopf(this, QStringLiteral("Command2"), QStringLiteral("&Abbrechen"), QRect(278, 292, 80, 30));
    Command2->setToolTip(QStringLiteral("Bricht eine laufende Generierung ab."));
    cmdSpeicherpfad = Knopf(this, QStringLiteral("cmdSpeicherpfad"), QStringLiteral("Speicherordner &wählen"),
                            QRect(364, 292, 160, 30));
    cmdEnd = Knopf(this, QStringLiteral("cmdEnd"), QStringLiteral(">>"), QRect(530, 292, 180, 30));
    cmdEnd->setToolTip(QStringLiteral("Beenden, zurück zum Startmenü."));
    lblSpeicherordner[0] = Beschriftung(this, ArrayName("lblSpeicherordner", 0), QStringLiteral("Speicherordner:"),
                                        QRect(10, 334, 104, 20));
    lblSpeicherordner[1] = Beschriftung(this, ArrayName("lblSpeicherordner", 1), QString(), QRect(116, 334, 594, 20));

    Picture1 = Steuerelement<QFrame>(this, QStringLiteral("Picture1"), QRect(0, 364, 720, 28));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Label1 = Beschriftung(Picture1, QStringLiteral("Label1"), QString(), QRect(6, 4, 470, 20));
    Bezeichnung2 = Beschriftung(Picture1, QStringLiteral("Bezeichnung2"), QString(), QRect(480, 4, 234, 20));
    Bezeichnung2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The defaults are 6 numbers, no filter, blank separator, ".txt" and parts. Form_Load may
    // override every one of these except k and the filter.
    optK[6]->setChecked(true);
    optBZ[0]->setChecked(true);
    optSep[0]->setChecked(true);
    optEx[0]->setChecked(true);
    optAll[1]->setChecked(true);
    cmdOpen->setEnabled(false);
    // Each lambda captures its index, so one handler serves the whole array.
    for (int k = 2; k <= 6; ++k)
        connect(optK[static_cast<size_t>(k)], &QRadioButton::clicked, this, [this, k] { optK_Click(k); });
    for (int i = 0; i <= 6; ++i)
        connect(optBZ[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { optBZ_Click(i); });
    KlicksVerbinden(this, {{cmdStart, &frmKombiAscii::cmdStart_Click},
                           {Command2, &frmKombiAscii::Command2_Click},
                           {cmdEnd, &frmKombiAscii::cmdEnd_Click},
                           {cmdSpeicherpfad, &frmKombiAscii::cmdSpeicherpfad_Click},
                           {cmdOpen, &frmKombiAscii::cmdOpen_Click},
                           {cmdInfo, &frmKombiAscii::cmdInfo_Click}});
    optK_Click(6);
}

// Reading and writing use this same path, next to the program.
std::string frmKombiAscii::einstellungsdatei() const
{
    return ProgrammOrdner() + DruckSettingsDatei;
}

void frmKombiAscii::Form_Load()
{
    Zentrieren();
    Label1->clear();
    Speicherpfad.clear();
    lblSpeicherordner[1]->clear();
    Bezeichnung2->clear();
    Command2->setText(QStringLiteral("Abbruch"));
    AnzahlBankzahlen = 0;
    BereichAktiv = false;
    for (int i = 1; i <= 5; ++i) cmbB[static_cast<size_t>(i)]->setCurrentIndex(i - 1);
    cmbVon->setCurrentIndex(9);
    cmbBis->setCurrentIndex(29);

    KombiEinstellungen e;
    if (!KombiEinstellungenLesen(einstellungsdatei(), e)) return;
    Speicherpfad = e.speicherpfad;
    lblSpeicherordner[1]->setText(Q(Speicherpfad));
    // Only values present in the file are applied. A stored false clears even the selected button,
    // so a group can be left with none selected, and auftrag allows for that.
    auto anwenden = [](auto& optionen, const auto& werte) {
        for (size_t i = 0; i < optionen.size(); ++i)
            if (werte[i]) OptionSetzen(optionen[i], *werte[i]);
    };
    anwenden(optSep, e.optSep);
    anwenden(optEx, e.optEx);
    anwenden(optAll, e.optAll);
    if (e.chkKN) chkKN->setChecked(*e.chkKN);
    // The range lists are stored as list positions, not numbers: position 9 is the number 10.
    if (e.von) cmbVon->setCurrentIndex(*e.von);
    if (e.bis) cmbBis->setCurrentIndex(*e.bis);
}

// Only the folder, the separator, ending and parts options, the numbering box and the range lists
// are saved. k, the filter choice and the Bank numbers start fresh each time. A failed write is
// not reported.
void frmKombiAscii::Form_Unload(int&)
{
    KombiEinstellungen e;
    e.speicherpfad = Speicherpfad;
    e.von = cmbVon->currentIndex();
    e.bis = cmbBis->currentIndex();
    for (size_t i = 0; i < optSep.size(); ++i) e.optSep[i] = optSep[i]->isChecked();
    for (size_t i = 0; i < optEx.size(); ++i) e.optEx[i] = optEx[i]->isChecked();
    for (size_t i = 0; i < optAll.size(); ++i) e.optAll[i] = optAll[i]->isChecked();
    e.chkKN = chkKN->isChecked();
    KombiEinstellungenSchreiben(einstellungsdatei(), e);
    MenueZeigen();
}

// Shows Bank buttons 2..5 again and resets the filter to "keine", which also hides the lists and
// renews the hint. It then hides the counts that k does not allow. For example, k = 3 hides 3, 4
// and 5 and leaves 1 and 2. optBZ[1] stays visible for every k.
void frmKombiAscii::optK_Click(int k)
{
    for (int i = 2; i <= 5; ++i) optBZ[static_cast<size_t>(i)]->setVisible(true);
    // setChecked emits no clicked signal, so the filter handler is called directly.
    optBZ[0]->setChecked(true);
    optBZ_Click(0);
    // At most k - 1 Bank numbers.
    for (int i = k; i <= 5; ++i) optBZ[static_cast<size_t>(i)]->setVisible(false);
}

// Index 0 means no filter, 1..5 that many Bank numbers, and 6 the range. It shows exactly the
// first AnzahlBankzahlen lists and shows the range controls only in range mode.
void frmKombiAscii::optBZ_Click(int index)
{
    AnzahlBankzahlen = index >= 1 && index <= 5 ? index : 0;
    BereichAktiv = index == 6;
    for (int i = 1; i <= 5; ++i) cmbB[static_cast<size_t>(i)]->setVisible(i <= AnzahlBankzahlen);
    for (QWidget* w : {static_cast<QWidget*>(cmbVon), static_cast<QWidget*>(cmbBis), static_cast<QWidget*>(lblB[0]),
                       static_cast<QWidget*>(lblB[1])})
        w->setVisible(BereichAktiv);
    // With no k button checked the label and hint are built for 6.
    int k = 6;
    for (int i = 2; i <= 6; ++i)
        if (optK[static_cast<size_t>(i)]->isChecked()) k = i;
    lblB[1]->setText(QStringLiteral("Z%1<=").arg(k));
    Label2->setText(Q(KombiHinweis(k, AnzahlBankzahlen, BereichAktiv)));
}

// The list positions become numbers by adding one. In range mode the Bank lists are ignored.
KombiAuftrag frmKombiAscii::auftrag(int k) const
{
    KombiAuftrag a;
    a.k = k;
    // None selected keeps the blank: the columns of the line need one character
    // between two numbers.
    const char trenner[4] = {' ', ',', ';', '\t'};
    for (int i = 0; i < 4; ++i)
        if (optSep[static_cast<size_t>(i)]->isChecked()) a.trenner = trenner[i];
    // The ending is left empty when stored settings cleared both ending buttons.
    a.endung = optEx[1]->isChecked() ? ".csv" : optEx[0]->isChecked() ? ".txt" : "";
    a.teildateien = optAll[1]->isChecked();
    a.nummerierung = chkKN->isChecked();
    a.ordner = Speicherpfad;
    if (BereichAktiv) {
        a.bereich = true;
        a.von = cmbVon->currentIndex() + 1;
        a.bis = cmbBis->currentIndex() + 1;
    } else {
        // A box counts only while it is visible.
        for (int i = 1; i <= std::min(AnzahlBankzahlen, k - 1); ++i)
            if (cmbB[static_cast<size_t>(i)]->isVisibleTo(this))
                a.bankzahlen.push_back(cmbB[static_cast<size_t>(i)]->currentIndex() + 1);
    }
    return a;
}

// Disabling a frame disables the option buttons inside it. That is why the k buttons, separators
// and endings appear only as Frame44 and Frame1.
void frmKombiAscii::eingabenSperren(bool gesperrt)
{
    // Only cancel, close, the info box and the folder button stay usable during a run.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame44, optBZ[0], optBZ[1], optBZ[2], optBZ[3], optBZ[4], optBZ[5],
                                                       optBZ[6], cmbB[1], cmbB[2], cmbB[3], cmbB[4], cmbB[5], cmbVon,
                                                       cmbBis, chkKN, optAll[0], optAll[1], Frame1[0], Frame1[1],
                                                       cmdStart, cmdSpeicherpfad})
        w->setEnabled(!gesperrt);
}

// Only filtered runs are checked and get the start text. An unfiltered run writes at once.
void frmKombiAscii::schreiben(int k)
{
    Label1->clear();
    const KombiAuftrag a = auftrag(k);
    if (a.Gefiltert()) {
        const KombiEingabe fehler = KombiAuftragPruefen(a);
        if (fehler != KombiEingabe::Gut) {
            MsgBox(Q(KombiEingabeMeldung(fehler, k)), vbOKOnly | vbInformation, QString(), this);
            // A failed check returns before any file is touched. cmdStart_Click still unlocks the
            // window and shows a time.
            KombiAbbruch = true;
            return;
        }
        Label1->setText(Q(KombiStarttext()));
    }
    // Cleared before the run, so a cancel from an earlier run or from Command2 while idle does not
    // end this one at its first progress point.
    KombiAbbruch = false;
    KombiErgebnis e;
    {
        // The hourglass and the progress clock live only for the run. The block ends them before
        // the end text and any message box.
        Sanduhr s;
        // The first progress point lets the window work; then every 30 ms at most.
        Takt takt;
        e = KombinationenSchreiben(a, [&](int64_t zeilen) {
            takt.Zwischendurch([&] { Label1->setText(Q(KombiFortschrittstext(a, zeilen))); });
            // Closing the window throws the file in hand away; a cancel keeps its lines.
            if (fensterGeschlossen_) return KombiAntwort(KombiAntwort::Verwerfen);
            // true goes on. A cancel answers Ende: the line in hand is still written and the files
            // are closed normally.
            return KombiAntwort(!KombiAbbruch);
        });
    }
    // The end text comes even after a write error. e.zeilen then counts only the lines of the
    // files completed before it. The open-folder button is enabled after any run that got this
    // far.
    Label1->setText(Q(KombiEndtext(a, e.zeilen)));
    cmdOpen->setEnabled(true);
    // A full disk gets its own text. Any other write error gets the list of possible causes
    // followed by the file's name.
    if (e.schreibfehler)
        MsgBox(DatentraegerVoll(e.fehlerNummer)
                   ? DatentraegerVollText(Q(e.fehlerDatei))
                   : QString::fromUtf8(Schreibfehler) + QStringLiteral("\r\n\r\n") + Q(e.fehlerDatei),
               vbOKOnly | vbExclamation, QString(), this);
}

// A click during a run is ignored. Without a folder the dialog opens first, and if it is cancelled
// nothing starts. The timer covers locking, writing and unlocking.
void frmKombiAscii::cmdStart_Click()
{
    if (Laeuft()) return;
    Bezeichnung2->clear();
    if (Speicherpfad.empty()) cmdSpeicherpfad_Click();
    if (Speicherpfad.empty()) return;
    clsTimer uhr;
    uhr.ResetTimer();
    // Closed during the run, the window ends it and unloads afterwards.
    fensterGeschlossen_ = false;
    // Closing the window sets both flags, so the next progress point answers Verwerfen rather than
    // Ende.
    Lauf lauf(*this, {.abbrechen = [this] {
                          KombiAbbruch = true;
                          fensterGeschlossen_ = true;
                      },
                      .sperren = [this](bool an) { eingabenSperren(an); }});
    // When the run cannot begin, nothing is written and the time label stays empty.
    if (!lauf) return;
    if (optK[6]->isChecked()) alle_sechser();
    else if (optK[5]->isChecked()) alle_fuenfer();
    else if (optK[4]->isChecked()) alle_vierer();
    else if (optK[3]->isChecked()) alle_dreier();
    else if (optK[2]->isChecked()) alle_zweier();
    lauf.Entsperren();
    uhr.StopTimer();
    Bezeichnung2->setText(Q(KombiZeittext(uhr.Elapsed())));
}

// Only sets the flag. The run ends at its next progress point and keeps what it has written.
void frmKombiAscii::Command2_Click()
{
    KombiAbbruch = true;
}

// Setting the flag first makes a run in progress end at its next progress point. Form_Unload then
// saves the options.
void frmKombiAscii::cmdEnd_Click()
{
    KombiAbbruch = true;
    Unload();
}

// The dialog opens at the current save folder.
QString frmKombiAscii::BrowseForFolder(const QString& titel)
{
    return OrdnerWaehlen(this, titel, Q(Speicherpfad));
}

void frmKombiAscii::cmdSpeicherpfad_Click()
{
    const QString ordner = BrowseForFolder(QStringLiteral("Bitte einen Ordner auswählen..."));
    // A cancelled dialog clears the folder, as does a choice that normalises to empty because it
    // is no existing folder. The next start then asks again.
    Speicherpfad = ordner.isEmpty() ? std::string() : SpeicherordnerNormalisieren(S(ordner));
    lblSpeicherordner[1]->setText(Q(Speicherpfad));
}

// Nothing happens until a folder is set. A failure to open it is only reported, never retried.
void frmKombiAscii::cmdOpen_Click()
{
    if (Speicherpfad.empty()) return;
    // The folder goes to the desktop's file manager directly, never through a shell.
    if (!ShellOeffnen(Q(Speicherpfad)))
        MsgBox(QStringLiteral("Ordner ") + Q(Speicherpfad) + QStringLiteral(" konnte nicht geöffnet werden."), vbOKOnly,
               QString(), this);
}

void frmKombiAscii::cmdInfo_Click()
{
    MsgBox(QString::fromUtf8(Infotext), vbOKOnly | vbInformation, QString(), this);
}
