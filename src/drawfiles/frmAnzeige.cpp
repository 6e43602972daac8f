/*
 * Lets the user enter a new draw (six numbers picked in a 49-field tip grid plus a Superzahl),
 * append it to the draw file of the current series, and browse the stored draws with a scroll bar
 * and a list. The constructor only builds and wires the widgets; Form_Load fills the choice boxes
 * and may switch series by weekday, and aktualisieren is the common refresh that proposes the next
 * year and week, resets the scroll range and redraws the shown draw and the list. All data comes
 * from the shared LOTTO1 object. Saving appends the record, loads the series again, refreshes,
 * then writes a protocol line. A failed protocol write is remembered in offenerSatz_/offeneDatei_
 * so that the next save can retry it.
 */
#include "drawfiles/frmAnzeige.h"

#include <QApplication>
#include <QEvent>


#include "core/kit/Kalender.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "platform/Schreiben.h"
#include "platform/Sanduhr.h"
#include "platform/Menue.h"
#include "drawfiles/ZiehungSchreiben.h"
#include "drawfiles/Ziehungsanzeige.h"
#include "platform/MsgBox.h"
#include "platform/Programme.h"
#include "platform/Ordner.h"
#include "platform/Steuerelemente.h"
#include "core/kit/Dateien.h"
#include "core/kit/Programm.h"
#include "platform/VB.h"
#include "widgets/ListBox.h"

TESSARIL_FORM(frmAnzeige, "frmAnzeige");

namespace {
// Default behind Heute: today's date turned into a day number and then into a weekday, which
// Form_Load compares with 5 (Saturday) and 2 (Wednesday).
int heuteWirklich()
{
    const Datumswert d = Heute();
    return Wochentag(TagesNummer(d.jahr, d.monat, d.tag));
}

// Title shown while the mouse is over the form itself or the entry frame. The constructor sets a
// slightly different text, so the title changes on the first mouse move.
const QString Standardtitel =
    QStringLiteral("Neue Ziehungen eingeben (Aktualisieren), schon gespeicherte Ziehungen anzeigen.");

// MittwochB gets its own label; every other series, Samstag included, gets the Saturday text.
std::string serienTitel(Spielart spielart)
{
    return spielart == Spielart::MittwochA   ? "MITTWOCHSLOTTO 6 aus 49"
           : spielart == Spielart::MittwochB ? "MITTWOCHSLOTTO(B) 6 aus 49"
                                             : "SAMSTAGSLOTTO 6 aus 49";
}
}  // namespace

// Form_Load calls through this pointer, so replacing it decides which series Form_Load selects.
int (*frmAnzeige::Heute)() = heuteWirklich;

// Builds and connects the widgets only; no draw data is read until Form_Load.
frmAnzeige::frmAnzeige() : Form(QStringLiteral("frmAnzeige"))
{
    setWindowTitle(QStringLiteral("Neue Ziehungen eingeben (Aktualisieren), gespeicherte Ziehungen anzeigen."));
    setFixedSize(Tw(13200), Tw(9000));
    setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    setMouseTracking(true);

    Bezeichnung13 = Beschriftung(this, "Bezeichnung13", QString(), TwRect(240, 60, 6000, 360));
    Bezeichnung13->setFont(VBSchrift(QStringLiteral("Arial"), 12, true));
    Bezeichnung2 = Beschriftung(this, "Bezeichnung2", QString(), TwRect(6360, 120, 6600, 300));

    // Entry.
    Rahmen1 = Rahmen(this, "Rahmen1", QStringLiteral("Die Gewinnzahlen einer neuen Ziehung erfassen"), TwRect(120, 480, 5400, 7800));
    Rahmen1->setMouseTracking(true);
    Frame3 = Rahmen(Rahmen1, "Frame3", QStringLiteral(" Die gezogenen Zahlen auswählen"), TwRect(120, 240, 3600, 3480));
    Label6 = TippfeldBauen(Frame3, {.links = 120, .oben = 240, .breite = 465, .hoehe = 420, .schrift = QStringLiteral("Arial"),
                                    .groesse = 9.75, .abstand = 25});
    // The grid labels are used at indices 1..49, each number being its own index; Label6_Click
    // receives that index.
    for (int n = 1; n <= 49; ++n) {
        Label6[static_cast<size_t>(n)]->setObjectName(ArrayName("Label6", n));
        connect(Label6[static_cast<size_t>(n)], &TippfeldLabel::Click, this, &frmAnzeige::Label6_Click);
    }
    Frame6 = Rahmen(Rahmen1, "Frame6", QString(), TwRect(3840, 240, 600, 600));
    cmdClear = Knopf(Frame6, "cmdClear", QStringLiteral("C"), TwRect(90, 120, 420, 420));
    cmdClear->setToolTip(QStringLiteral("Löscht alle eingegenen Gewinnzahlen im Tippfeld"));
    Label2 = Beschriftung(Rahmen1, "Label2", QStringLiteral("Superzahl auswählen:"), TwRect(120, 3840, 1800, 240));
    cmbSZ = Steuerelement<QComboBox>(Rahmen1, "cmbSZ", TwRect(1980, 3780, 900, 315));

    // Headings go into Kopf[4..12]. x[] is reused for the number boxes below: lblZ[i] sits at x[i
    // + 1], so Z1 (i = 1) lands at 1620 under the "Z1" heading, and lblSZ at 4500 under "SZ".
    const char* koepfe[9] = {"Jahr", "SW", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "SZ"};
    const int x[9] = {120, 1020, 1620, 2100, 2580, 3060, 3540, 4020, 4500};
    for (int i = 0; i < 9; ++i)
        Kopf[static_cast<size_t>(i + 4)] =
            Beschriftung(Rahmen1, QStringLiteral("Bezeichnung%1").arg(i + 4),
                  QString::fromUtf8(koepfe[i]), TwRect(x[i], 4320, 460, 240));
    // Year and week boxes are editable, so a value outside their lists can be typed; Befehl8_Click
    // reads currentText, not the selected item.
    Kombi1 = Steuerelement<QComboBox>(Rahmen1, "Kombi1", TwRect(120, 4560, 860, 315));
    Kombi1->setEditable(true);
    Kombi2 = Steuerelement<QComboBox>(Rahmen1, "Kombi2", TwRect(1020, 4560, 560, 315));
    Kombi2->setEditable(true);
    for (int i = 1; i <= 6; ++i) {
        lblZ[static_cast<size_t>(i)] = Beschriftung(Rahmen1, ArrayName("lblZ", i), QString(), TwRect(x[i + 1], 4560, 420, 315));
        lblZ[static_cast<size_t>(i)]->setFrameShape(QFrame::Panel);
        lblZ[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
    }
    lblSZ = Beschriftung(Rahmen1, "lblSZ", QString(), TwRect(4500, 4560, 420, 315));
    lblSZ->setFrameShape(QFrame::Panel);
    lblSZ->setAlignment(Qt::AlignCenter);
    Befehl8 = Knopf(Rahmen1, "Befehl8", QStringLiteral("Gewinnzahlen &speichern"), TwRect(120, 5100, 5100, 450));
    // Only ZahlUmschalten and cmbSZ_Click enable saving, once six numbers and a Superzahl are
    // chosen.
    Befehl8->setEnabled(false);
    lblArt = Beschriftung(Rahmen1, "lblArt", QStringLiteral("Welche Spielart soll aktualisiert werden (Sa o. Mi)?"),
                   TwRect(120, 5760, 5100, 240));
    Befehl7 = Knopf(Rahmen1, "Befehl7", QStringLiteral("&Samstagslotto aktualisieren"), TwRect(120, 6060, 2500, 450));
    Befehl7->setToolTip(QStringLiteral("Die Ziehungen des Samstagslotto aktualisieren."));
    Befehl10 = Knopf(Rahmen1, "Befehl10", QStringLiteral("&Mittwochslotto aktualisieren"), TwRect(2720, 6060, 2500, 450));
    Befehl10->setToolTip(QStringLiteral("Die Ziehungen des Mittwochslotto aktualisieren."));

    // Browse.
    Rahmen2 = Rahmen(this, "Rahmen2", QStringLiteral("Die schon gespeicherten Ziehungen anzeigen"), TwRect(5640, 480, 7440, 2880));
    const char* namen[10] = {"Spieljahr:", "Spielwoche:", "Zahl1:", "Zahl2:", "Zahl3:", "Zahl4:", "Zahl5:", "Zahl6:", "Zusatzzahl:", "Superzahl:"};
    // Ten fields in two rows of five: i = 7 gives spalte 1, zeile 1, so its caption sits at x
    // 1560, y 960 and its field at y 1200. Text[0] stays unused, and Text[10] holds the Superzahl.
    for (int i = 1; i <= 10; ++i) {
        const int spalte = (i - 1) % 5, zeile = (i - 1) / 5;
        Beschriftung(Rahmen2, QStringLiteral("lblText%1").arg(i), QString::fromUtf8(namen[i - 1]),
              TwRect(120 + spalte * 1440, 300 + zeile * 660, 1300, 240));
        Text[static_cast<size_t>(i)] = Steuerelement<QLineEdit>(Rahmen2, QStringLiteral("Text%1").arg(i),
                                                      TwRect(120 + spalte * 1440, 540 + zeile * 660, 1200, 315));
        Text[static_cast<size_t>(i)]->setReadOnly(true);
    }
    Beschriftung(Rahmen2, "Bezeichnung21", QStringLiteral("<<"), TwRect(120, 1680, 300, 315));
    HBildlauf1 = Steuerelement<QScrollBar>(Rahmen2, "HBildlauf1", TwRect(420, 1680, 6480, 315));
    HBildlauf1->setOrientation(Qt::Horizontal);
    Beschriftung(Rahmen2, "Bezeichnung22", QStringLiteral(">>"), TwRect(6960, 1680, 300, 315));
    Beschriftung(Rahmen2, "Label", QStringLiteral("Ziehung vom:"), TwRect(120, 2100, 1200, 240));
    lblDate = Beschriftung(Rahmen2, "lblDate", QString(), TwRect(1320, 2100, 1800, 240));
    bezeichnung23 = Beschriftung(Rahmen2, "bezeichnung23", QString(), TwRect(3240, 2100, 4000, 240));
    chkTippfeld = Steuerelement<QCheckBox>(Rahmen2, "chkTippfeld", TwRect(120, 2400, 7000, 300));
    chkTippfeld->setText(QStringLiteral("Das Tippmuster beim Scrollen im Tippfeld anzeigen?"));

    // List.
    Rahmen3 = Rahmen(this, "Rahmen3", QStringLiteral("Die schon gespeicherten Ziehungen in Listenform"), TwRect(5640, 3480, 7440, 3360));
    Bezeichnung24 = Beschriftung(Rahmen3, "Bezeichnung24",
                          QStringLiteral("Zieh.Nr.  Datum         JJJJ/SW   Gewinnzahlen       ZZ   SZ"), TwRect(120, 240, 7200, 240));
    Bezeichnung24->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Liste1 = Steuerelement<ListBox>(Rahmen3, "Liste1", TwRect(120, 480, 7200, 2760));
    Liste1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));

    // Editor.
    fEditor = Rahmen(this, "fEditor", QStringLiteral("Eventuell falsch erfasste Gewinnzahlen mit einem Editor korrigieren"),
                     TwRect(5640, 6960, 7440, 900));
    cmdNotepad = Knopf(fEditor, "cmdNotepad", QStringLiteral("Korrektur mit &Notepad"), TwRect(120, 300, 2400, 450));
    Befehl9 = Knopf(fEditor, "Befehl9", QStringLiteral("Neu &Laden"), TwRect(2640, 300, 2200, 450));
    // Enabled only after cmdNotepad_Click has started an editor.
    Befehl9->setEnabled(false);
    Befehl5 = Knopf(fEditor, "Befehl5", QStringLiteral("&Hilfe"), TwRect(4960, 300, 2200, 450));

    Befehl1 = Knopf(this, "Befehl1", QStringLiteral("<< &Zurück"), TwRect(120, 8400, 2000, 450));
    Befehl2 = Knopf(this, "Befehl2", QStringLiteral("&Info"), TwRect(2280, 8400, 2000, 450));

    // Three buttons of the design that are never shown and have no function.
    Knopf(this, "Befehl3", QStringLiteral("Korrektur mit MS-&Write"), TwRect(0, 0, 10, 10))->setVisible(false);
    Knopf(this, "Befehl11", QStringLiteral("Mittwoch (&B)"), TwRect(0, 0, 10, 10))->setVisible(false);
    Knopf(this, "Befehl12", QStringLiteral("Datei erzeugen"), TwRect(0, 0, 10, 10))->setVisible(false);

    // Info panel lying over the other frames; its filled background hides what is beneath while
    // Befehl2_Click shows it.
    Frame1 = Rahmen(this, "Frame1", QStringLiteral("Info"), TwRect(5320, 480, 7600, 7400));
    Frame1->setAutoFillBackground(true);
    Text11 = Steuerelement<QPlainTextEdit>(Frame1, "Text11", TwRect(120, 300, 7360, 6360));
    Text11->setReadOnly(true);
    Command1 = Knopf(Frame1, "Command1", QStringLiteral("ok"), TwRect(6280, 6780, 1200, 450));
    Frame1->setVisible(false);

    // activated fires only on a user choice, so the setCurrentText in blaettern does not reach
    // cmbSZ_Click and cannot arm saving.
    connect(cmbSZ, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cmbSZ_Click(); });
    connect(chkTippfeld, &QCheckBox::clicked, this, &frmAnzeige::chkTippfeld_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmAnzeige::cmdClear_Click);
    connect(Befehl8, &QPushButton::clicked, this, &frmAnzeige::Befehl8_Click);
    // aktualisieren blocks this signal while resetting the range, so blaettern runs there only
    // once, by its explicit call.
    connect(HBildlauf1, &QScrollBar::valueChanged, this, &frmAnzeige::HBildlauf1_Change);
    connect(cmdNotepad, &QPushButton::clicked, this, &frmAnzeige::cmdNotepad_Click);
    connect(Befehl9, &QPushButton::clicked, this, &frmAnzeige::Befehl9_Click);
    connect(Befehl7, &QPushButton::clicked, this, &frmAnzeige::Befehl7_Click);
    connect(Befehl10, &QPushButton::clicked, this, &frmAnzeige::Befehl10_Click);
    connect(Befehl2, &QPushButton::clicked, this, &frmAnzeige::Befehl2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAnzeige::Command1_Click);
    connect(Befehl5, &QPushButton::clicked, this, &frmAnzeige::Befehl5_Click);
    connect(Befehl1, &QPushButton::clicked, this, &frmAnzeige::Befehl1_Click);

    // These widgets and the form itself pass their mouse events through eventFilter, which uses
    // them to show a hint in the window title.
    for (QWidget* h : std::initializer_list<QWidget*>{Befehl7, Befehl10, Befehl8, cmdNotepad, Befehl9, Befehl5, Rahmen1}) {
        h->setMouseTracking(true);
        h->installEventFilter(this);
    }
    installEventFilter(this);
}

// Uses the window title as a hover hint; objects without a text leave the title unchanged.
// Hovering the save or editor button also sets AktiveDatei. The event is always handed on to
// Form::eventFilter.
bool frmAnzeige::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::HoverMove || e->type() == QEvent::Enter) {
        QString t;
        if (o == this || o == Rahmen1) t = Standardtitel;
        else if (o == Befehl7)
            t = QStringLiteral("Auf die Spielart \"Samstagslotto\" schalten, um die Ziehungsdatei \"Salotto.dat\" zu aktualisieren.");
        else if (o == Befehl10)
            t = QStringLiteral("Auf die Spielart \"Mittwochslotto\" schalten, um die Ziehungsdatei \" Malotto.dat\"  zu aktualisieren.");
        else if (o == Befehl8) {
            AktiveDatei = Ziehungsdateiname(LOTTO1.Spielart);
            t = QStringLiteral("Speichert die eingegebenen Gewinnzahlen einer neuen Ziehung in der Ziehungsdatei ") + Q(AktiveDatei) +
                QStringLiteral(" .");
        } else if (o == cmdNotepad) {
            AktiveDatei = Ziehungsdateiname(LOTTO1.Spielart);
            t = QStringLiteral("Korrigieren oder Aktualisieren der Datei ") + Q(AktiveDatei) + QStringLiteral(" mit Notepad.exe");
        } else if (o == Befehl9)
            t = QStringLiteral("Nur notwendig wenn die Ziehungsdateien mit Notepad oder einen anderen Editor verändert oder "
                               "aktualisiert wurden.");
        else if (o == Befehl5) t = QStringLiteral("Hilfe zum Aktualisieren.");
        if (!t.isEmpty()) setWindowTitle(t);
    }
    return Form::eventFilter(o, e);
}

// Superzahl choices are 0..9. Year choices are filled only when the last draw is valid: the 101
// years after it, e.g. a last year of 2023 gives 2024..2124 at four digits. Weeks run 01..53.
void frmAnzeige::Form_Load()
{
    Zentrieren();
    for (int i = 0; i <= 9; ++i) cmbSZ->addItem(QString::number(i));
    cmbSZ->setCurrentIndex(0);
    const int32_t n = LOTTO1.AnzahlZiehungen;
    if (LOTTO1.Gueltig(n)) {
        // The years after the last draw, counted in 64 bits: a damaged record may hold
        // the largest year.
        const int64_t letztes = LOTTO1.Spieljahr[static_cast<size_t>(n)];
        for (int j = 1; j <= 101; ++j) Kombi1->addItem(Q(MitNullenVorzeichenInnen(letztes + j, 4)));
    }
    for (int wo = 1; wo <= 53; ++wo) Kombi2->addItem(Q(MitNullen(wo, 2)));
    Bezeichnung13->setText(Q(serienTitel(LOTTO1.Spielart)));
    const int tag = Heute();
    // On Saturday the Saturday series is selected, on Wednesday Mittwoch A; on other days the
    // loaded series stays. On those two days serieWechseln has already refreshed once, and
    // aktualisieren runs again.
    if (tag == 5) Befehl7_Click();
    else if (tag == 2) Befehl10_Click();
    aktualisieren();
}

// Returns without touching anything when the last draw index is not valid, so an empty series
// leaves the widgets as they are.
void frmAnzeige::aktualisieren()
{
    const int32_t n = LOTTO1.AnzahlZiehungen;
    if (!LOTTO1.Gueltig(n)) return;
    const JahrWoche v = NaechsteSpielwoche(LOTTO1);
    Kombi1->setCurrentText(Q(v.jahr));
    Kombi2->setCurrentText(Q(v.woche));
    Bezeichnung2->setText(Q(GespeicherteZiehungen(LOTTO1, LOTTO1.Spielart)));
    {
        const QSignalBlocker b(HBildlauf1);
        HBildlauf1->setRange(1, n);
        HBildlauf1->setSingleStep(1);
        // A page step of 52 draws, about one year of a weekly series.
        HBildlauf1->setPageStep(52);
        HBildlauf1->setValue(n);
    }
    blaettern();
    ListeFuellen();
}

// Builds all rows for draws 1..n first, then replaces the list and selects its last row; with n =
// 0 the list stays empty and nothing is selected.
void frmAnzeige::ListeFuellen()
{
    Sanduhr sanduhr;
    std::vector<std::string> zeilen;
    const int32_t n = LOTTO1.GehalteneZiehungen();
    zeilen.reserve(static_cast<size_t>(n));
    for (int32_t k = 1; k <= n; ++k) zeilen.push_back(Ziehungslistenzeile(LOTTO1, k, LOTTO1.Spielart));
    Liste1->Clear();
    Liste1->AddItems(zeilen);
    if (n > 0) Liste1->SetListIndex(Liste1->ListCount() - 1);
}

// Shows the draw at the scroll position; an invalid position changes nothing.
void frmAnzeige::blaettern()
{
    const int32_t k = HBildlauf1->value();
    if (!LOTTO1.Gueltig(k)) return;
    const AngezeigteZiehung a = ZiehungAnzeigen(LOTTO1, k, LOTTO1.Spielart);
    for (int i = 0; i < 10; ++i) Text[static_cast<size_t>(i + 1)]->setText(Q(a.feld[i]));
    // The grid is replaced only while the option is checked. The draw's Superzahl is copied into
    // cmbSZ, but lblSZ is cleared, so browsing never enables saving.
    if (chkTippfeld->isChecked()) {
        TippfeldLeeren(Label6);
        int32_t z[6];
        LOTTO1.Zahlen(k, z);
        TippfeldMarkieren(Label6, std::vector<int32_t>(z, z + 6));
        cmbSZ->setCurrentText(Text[10]->text());
        lblSZ->clear();
    }
    bezeichnung23->setText(QStringLiteral("Ziehung %1  (von %2 gespeicherten)").arg(k).arg(LOTTO1.AnzahlZiehungen));
    // The date stays blank when k lies beyond the loaded dates.
    lblDate->setText(static_cast<size_t>(k) < LOTTO1.Datum.size() ? Q(LOTTO1.Datum[static_cast<size_t>(k)]) : QString());
}

void frmAnzeige::HBildlauf1_Change()
{
    blaettern();
}

int frmAnzeige::markierte() const
{
    int m = 0;
    for (int n = 1; n <= 49; ++n) m += TippfeldIstMarkiert(Label6[static_cast<size_t>(n)]) ? 1 : 0;
    return m;
}

// setChecked does not emit clicked, so chkTippfeld_Click does not run; the browsed pattern stays
// in the grid and is what the toggle then edits.
void frmAnzeige::Label6_Click(int index)
{
    if (chkTippfeld->isChecked()) chkTippfeld->setChecked(false);
    ZahlUmschalten(index);
}

// At most six numbers can be marked: clicking an unmarked number while six are marked does
// nothing. The boxes are rebuilt in ascending order, so marking 30, 5 and 17 gives Z1 = 5, Z2 =
// 17, Z3 = 30.
void frmAnzeige::ZahlUmschalten(int index)
{
    if (index < 1 || index > 49) return;
    QLabel* l = Label6[static_cast<size_t>(index)];
    const bool an = TippfeldIstMarkiert(l);
    if (markierte() < 6 && !an) TippfeldMarkierung(l, true);
    else if (an) TippfeldMarkierung(l, false);
    for (int i = 1; i <= 6; ++i) lblZ[static_cast<size_t>(i)]->clear();
    int naechstes = 1;
    for (int n = 1; n <= 49 && naechstes <= 6; ++n)
        if (TippfeldIstMarkiert(Label6[static_cast<size_t>(n)])) lblZ[static_cast<size_t>(naechstes++)]->setText(QString::number(n));
    Befehl8->setEnabled(!lblSZ->text().isEmpty() && markierte() == 6);
}

void frmAnzeige::cmbSZ_Click()
{
    lblSZ->setText(cmbSZ->currentText());
    // lblZ[6] is filled only when ZahlUmschalten has found six marks, so this needs six numbers
    // besides the Superzahl just chosen.
    Befehl8->setEnabled(!lblZ[6]->text().isEmpty());
}

// Acts only when the option becomes checked: it discards the entry and shows the current draw in
// the grid. Unchecking leaves the grid as it is.
void frmAnzeige::chkTippfeld_Click()
{
    if (!chkTippfeld->isChecked()) return;
    Befehl8->setEnabled(false);
    for (int i = 1; i <= 6; ++i) lblZ[static_cast<size_t>(i)]->clear();
    lblSZ->clear();
    blaettern();
}

void frmAnzeige::cmdClear_Click()
{
    for (int i = 1; i <= 6; ++i) lblZ[static_cast<size_t>(i)]->clear();
    lblSZ->clear();
    TippfeldLeeren(Label6);
    // Index -1 leaves the Superzahl box blank.
    cmbSZ->setCurrentIndex(-1);
    Befehl8->setEnabled(false);
}

// Saves the entered draw to the series file in the program folder, after a validity check and a
// yes/no confirmation; then it writes the protocol line. Both failure returns keep the entry and
// the enabled button, so pressing again retries.
void frmAnzeige::Befehl8_Click()
{
    Sanduhr sanduhr;
    AktiveDatei = Ziehungsdateiname(LOTTO1.Spielart);
    NeueZiehung z;
    z.jahr = S(Kombi1->currentText());
    z.woche = S(Kombi2->currentText());
    // A box that does not parse becomes 0; with no Superzahl chosen, -1 is passed, and
    // ZiehungPruefen decides on both.
    for (int i = 0; i < 6; ++i) z.zahlen[i] = Feldzahl(S(lblZ[static_cast<size_t>(i + 1)]->text())).value_or(0);
    z.superzahl = lblSZ->text().isEmpty() ? -1 : Feldzahl(S(lblSZ->text())).value_or(0);
    // Nothing is written that the loaders could not read back.
    const std::string fehler = ZiehungPruefen(z);
    if (!fehler.empty()) {
        MsgBox(Q(fehler), vbExclamation, QStringLiteral("Lotto-Fehler"), this);
        return;
    }
    if (MsgBox(Q(Bestaetigungsfrage(S(Bezeichnung13->text()), AktiveDatei, Bestaetigungsform(z))), vbYesNo | vbQuestion,
               QStringLiteral("Lottoprogramm Kontroll-Abfrage"), this) != vbYes)
        return;
    // Always the program folder, whatever an export may have done before.
    const std::string ordner = ProgrammOrdner();
    const std::string datei = DateiPfad(ordner, AktiveDatei);
    const std::string satz = Ziehungsdatensatz(z);
    // The draw of a save whose protocol line failed is already the file's last record:
    // pressing again only retries the protocol line instead of storing the draw twice.
    const bool nurProtokoll = satz == offenerSatz_ && datei == offeneDatei_ && LetzterDatensatzIst(datei, satz);
    // The pending retry is cleared before any write: a different draw or file drops it, and a new
    // protocol failure sets it again.
    offenerSatz_.clear();
    offeneDatei_.clear();
    // Captured before aktualisieren moves the boxes to the next week, so they can be restored
    // after a protocol failure.
    const QString jahr = Kombi1->currentText(), woche = Kombi2->currentText();
    if (!nurProtokoll) {
        const int32_t vorher = LOTTO1.AnzahlZiehungen;
        if (!ZeileAnhaengen(datei, satz, true)) {
            SchreibfehlerMelden(this);
            return;
        }
        MenueSerieLaden();
        aktualisieren();
        // Compared after MenueSerieLaden and aktualisieren have run, so the count is read after
        // the series has been loaded from the file again; anything other than exactly one more
        // draw is reported, but saving goes on.
        if (LOTTO1.AnzahlZiehungen != vorher + 1) {
            MsgBox(QStringLiteral("Die Ziehung wurde in ") + Q(AktiveDatei) +
                       QStringLiteral(" geschrieben, die Datei enthält danach aber nicht eine Ziehung mehr als vorher. "
                                      "Bitte die Datei mit \"Check\" prüfen."),
                   vbExclamation, QStringLiteral("Lotto-Fehler"), this);
        }
    }
    // Without the protocol file this step is skipped and the save counts as done. The line carries
    // the date of the last loaded draw.
    const std::string protokoll = DateiFinden(ordner, "sa-mi-mib.dat");
    if (!protokoll.empty() && LOTTO1.Gueltig(LOTTO1.AnzahlZiehungen)) {
        const std::string datum = LOTTO1.Datum[static_cast<size_t>(LOTTO1.AnzahlZiehungen)];
        if (!ZeileAnhaengen(protokoll, Protokollzeile(satz, LOTTO1.Spielart, datum), false)) {
            // The protocol misses the line: no success is reported, and the entry stays
            // with the week it was stored under, ready for another try.
            offenerSatz_ = satz;
            offeneDatei_ = datei;
            Kombi1->setCurrentText(jahr);
            Kombi2->setCurrentText(woche);
            SchreibfehlerMelden(this);
            return;
        }
    }
    // The week boxes move on to the week after the stored draw.
    if (nurProtokoll) aktualisieren();
    // Only the number boxes are cleared; the grid keeps its marks, and the next toggle rebuilds
    // the boxes from them.
    lblSZ->clear();
    for (int i = 1; i <= 6; ++i) lblZ[static_cast<size_t>(i)]->clear();
    MsgBox(QStringLiteral("Die Gewinnzahlen der letzten Spielwoche wurden in Datei ") + Q(AktiveDatei) + QStringLiteral(" gespeichert !"),
           vbInformation, QStringLiteral("Dezaz-Izer"), this);
    Befehl8->setEnabled(false);
}

// Opens the series file under LOTTO1.Pfad, not under ProgrammOrdner as saving does, and enables
// the reload button. The error message appears only when ProgrammStarten reports that none of the
// listed editors started.
void frmAnzeige::cmdNotepad_Click()
{
    AktiveDatei = Ziehungsdateiname(LOTTO1.Spielart);
    Befehl9->setEnabled(true);
    Befehl9->setFocus();
    const QString datei = Q(DateiPfad(LOTTO1.Pfad, AktiveDatei));
    if (!ProgrammStarten({QStringLiteral("gedit"), QStringLiteral("gnome-text-editor"), QStringLiteral("kate"),
                          QStringLiteral("kwrite"), QStringLiteral("mousepad"), QStringLiteral("xed"),
                          QStringLiteral("pluma"), QStringLiteral("leafpad"), QStringLiteral("xdg-open")},
                         {datei}))
        MsgBox(QStringLiteral("ERROR 53: Notepad wurde nicht gefunden. Verwenden Sie einen  vorhandenen ASCII-Text-Editor um "
                              "die Datei ") + Q(AktiveDatei) + QStringLiteral(" zu aktualisieren."),
               vbOKOnly, QString(), this);
}

// The title is set before the reload work so it is visible during it; the button is disabled again
// until the next editor start.
void frmAnzeige::Befehl9_Click()
{
    Sanduhr sanduhr;
    setWindowTitle(QStringLiteral("Die 'Historischen Ziehungszahlen' werden aktualisiert und neu geladen..."));
    MenueSerieLaden();
    aktualisieren();
    sanduhr.Ende();
    Befehl9->setEnabled(false);
}

// Selects the series, updates its heading and refreshes. Only Samstag and Mittwoch A are reachable
// from the visible buttons.
void frmAnzeige::serieWechseln(Spielart serie)
{
    Sanduhr sanduhr;
    MenueSerieWaehlen(serie);
    Bezeichnung13->setText(Q(serienTitel(serie)));
    aktualisieren();
}

void frmAnzeige::Befehl7_Click()
{
    serieWechseln(Spielart::Samstag);
}

void frmAnzeige::Befehl10_Click()
{
    serieWechseln(Spielart::MittwochA);
}

void frmAnzeige::Befehl2_Click()
{
    // Uses \r\n line breaks inside the plain-text box.
    const QString nl = QStringLiteral("\r\n");
    const QString q = QStringLiteral("\"");
    QString t = QStringLiteral("Ablauf der Aktualisierung: ") + nl + nl +
                QStringLiteral("Step 1: Die Spielart Samstag oder Mittwoch auswählen.") + nl + nl +
                QStringLiteral("Step 2: Die 6 Gewinnzahlen einer neuen Ziehung im Tippfeld auswählen.") + nl + nl +
                QStringLiteral("Step 3: Die Superzahl der neuen Ziehung auswählen (Komboliste unterhalb des Tippfeldes).") + nl + nl +
                QStringLiteral("Step 4: Das angezeigte Spieljahr und die Spielwoche überprüfen und eventuell korrigieren.") + nl + nl +
                QStringLiteral("Step 5: Die neue Ziehung mit dem Button ") + q + QStringLiteral("Gewinnzahlen speichern") + q +
                QStringLiteral(" in der Ziehungsdatei speichern.") + nl + nl +
                QStringLiteral("Falsch erfasste Ziehungen können mit einem Editor (z.B. Notepad) korrigiert werden.") + nl + nl +
                QStringLiteral("Die Superzahl wurde im Samstagslotto erst am 07.12.1991 eingeführt. Im Mittwochslotto erfolgte die "
                               "Einführung am 06.12.1995. Seit dem 04.05.2013 hat die Superzahl für alle Gewinnklassen eine "
                               "Bedeutung. Vorher gab es nur den Sechser mit Superzahl. Die früher noch ermittelte Zusatzzahl wurde "
                               "ab der 37. Auspielung '6 aus 49' eingeführt (25. Spielwoche 1956).") + nl +
                QStringLiteral("Seit dem 04.05.2013 wird die Zusatzzahl nicht mehr ausgespielt. Für statistische Berechnungen, z.B. "
                               "für die Ermittlung der Ziehungshäufigkeit der Gewinnzahlen in der Vergangenheit, bleibt die "
                               "Zusatzzahl im Programm weiter gespeichert. Sie kann optional in die verschiedenen Berechnungen "
                               "einbezogen werden. ") + nl + nl +
                QStringLiteral("Die 1. Ziehung überhaupt fand am 9. Oktober 1955 (an einem Sonntag) statt. Die 1. gezogene "
                               "Gewinnzahl war die 13. Bis zum 29.01.1974 fanden die Ziehungen haupsächlich an Sonntagen statt. "
                               "In der Zeit vom 26.12.1955 bis zum 07.06.1965 gab es aber auch 19 mal Ziehungen an Montagen. Das "
                               "waren Ostermontage, Pfingstmontage oder der 2. Weihnachtsfeiertag. Die erste öffentliche Ziehung "
                               "des Samstagslotto fand am 4. September 1965 im Studio 3 des Hessischen Rundfunks statt.") + nl +
                QStringLiteral("Die erste Ziehung im Mittwochslotto 6 aus 49 (vorher  Spielart 7 aus 38) fand am 04.06.1986 statt.");
    Text11->setPlainText(t);
    TextboxRaender(Text11, 7, 7, 0, 0);
    // Places the panel 200 twips left of the entry frame's right edge. That edge lies near 5520
    // twips, so the panel starts at about 5320, the position set in the constructor.
    Frame1->move(Rahmen1->geometry().right() - Tw(200), Tw(480));
    Frame1->setVisible(true);
    Frame1->raise();
}

void frmAnzeige::Command1_Click()
{
    // Only hides the panel; its text is rebuilt on the next Befehl2_Click.
    Frame1->setVisible(false);
}

void frmAnzeige::Befehl5_Click()
{
    MsgBox(QStringLiteral("Die Befehlschaltfläche \"Neu Laden\" muß nur betätigt werden, wenn eine Ziehungsdatei (Sa- oder "
                          "Malotto.dat) mit Notepad oder einen anderen externen Editor verändert wurde, wenn also mit einem "
                          "Editor Ziehungen hinzugefügt oder korrigiert wurden. \r\n\r\n *** Wichtig *** \r\n"
                          "Beim Speichern der letzten Ziehung am Jahresende auf richtige Spielwoche achten! Es gibt Spieljahre "
                          "mit 52 oder 53 Spielwochen."),
           vbInformation, QString(), this);
}

void frmAnzeige::Befehl1_Click()
{
    // Form_Unload then shows the menu again.
    Unload();
}

// Cancel is left untouched, so unloading is never refused.
void frmAnzeige::Form_Unload(int&)
{
    MenueZeigen();
}
