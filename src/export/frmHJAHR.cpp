/*
 * Builds the per-year frequency window and writes its HTML page. The constructor sets up a black
 * window with olive texts and frames, a read-only explanation box, three mode buttons, a date/week
 * choice, an info button and a back button. Each mode button stores its Zusatzzahl mode in ZZArt
 * and calls html_print. While a Lauf keeps the controls locked, html_print builds the page lines
 * with JahreshaeufigkeitSeite, writes them to a folder below the program folder and opens the
 * file. Form_Load fills the range and count line and the explanation. Closing the window shows the
 * main menu again.
 */
#include "export/frmHJAHR.h"

#include <QApplication>
#include <QDir>
#include <QStyle>

#include "core/kit/Exportdatei.h"
#include "core/kit/Farben.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Serientexte.h"
#include "core/kit/Programm.h"
#include "export/Jahreshaeufigkeit.h"
#include "export/SchreibfehlerQt.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Sanduhr.h"
#include "platform/Schreiben.h"
#include "platform/Shell.h"
#include "platform/Steuerelemente.h"
#include "platform/TitelHinweise.h"
#include "platform/VB.h"

TESSARIL_FORM(frmHJAHR, "frmHJAHR");

namespace {
// Used as the window title and as the base title of the hover texts.
const char* const Titel = "Häufigkeit der Gewinnzahlen pro Spieljahr (als HTML-Datei)";
}  // namespace

frmHJAHR::frmHJAHR() : Form(QStringLiteral("frmHJAHR"))
{
    setWindowTitle(QString::fromUtf8(Titel));
    setFixedSize(Tw(8970), Tw(3660));
    HintergrundSetzen(this, FarbeSchwarz);

    Bezeichnung7 = Beschriftung(this, QStringLiteral("Bezeichnung7"), QString(), 120, 60, 5520, 330);
    Bezeichnung7->setFont(VBSchrift(QStringLiteral("Times New Roman"), 9.75, true));
    VordergrundSetzen(Bezeichnung7, FarbeRot);

    Shape1 = Kasten(this, QStringLiteral("Shape1"), 120, 420, 5520, 2700);
    Text1 = Steuerelement<QPlainTextEdit>(this, QStringLiteral("Text1"), 180, 480, 5400, 2580);
    Text1->setFont(VBSchrift(QStringLiteral("Arial"), 8.25));
    Text1->setReadOnly(true);

    Shape2 = Kasten(this, QStringLiteral("Shape2"), 5820, 30, 3090, 1680);
    Rahmen8 = Rahmen(this, QStringLiteral("Rahmen8"), QStringLiteral("Html-Datei erzeugen"), 5880, 60, 2970, 1620);
    Label1 = Beschriftung(Rahmen8, QStringLiteral("Label1"), QStringLiteral("Html-Datei erzeugen"), 120, 240, 2730, 255);
    Label1->setAlignment(Qt::AlignCenter);
    Befehl2 = Knopf(Rahmen8, QStringLiteral("Befehl2"), QStringLiteral("&ohne ZZ"), 390, 510, 2190, 330);
    Befehl3 = Knopf(Rahmen8, QStringLiteral("Befehl3"), QStringLiteral("&mit ZZ"), 390, 870, 2190, 330);
    Befehl4 = Knopf(Rahmen8, QStringLiteral("Befehl4"), QStringLiteral("&nur ZZ"), 390, 1230, 2190, 330);

    lblDorW = Beschriftung(this, QStringLiteral("lblDorW"),
                           QStringLiteral("Für die Berechnung das Ziehungsdatum oder die Spielwoche verwenden? (siehe "
                                          "HelpButton)"),
                           5820, 1710, 3090, 870);
    lblDorW->setWordWrap(true);
    lblDorW->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Option 0 stands for the draw date and is checked at start. html_print passes its checked
    // state, so false means the play week.
    optDatumOderWoche[0] =
        Option(this, ArrayName("optDatumOderWoche", 0), QStringLiteral("Ziehungsdatum"), 5820, 2595, 1740, 285);
    optDatumOderWoche[1] =
        Option(this, ArrayName("optDatumOderWoche", 1), QStringLiteral("Spielwoche"), 7620, 2595, 1290, 285);
    optDatumOderWoche[0]->setChecked(true);

    cmdInfo = Knopf(this, QStringLiteral("cmdInfo"), QString(), 8280, 2895, 570, 345, QStringLiteral("Hillfebutton"));
    cmdInfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Befehl1 = Knopf(this, QStringLiteral("Befehl1"), QStringLiteral("&>>"), 8280, 3270, 570, 345,
                    QStringLiteral("Zurück zum Lottoauswahlmenü."));
    Bezeichnung6 = Beschriftung(this, QStringLiteral("Bezeichnung6"), QString(), 120, 3240, 7980, 285);

    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Rahmen8, Label1, lblDorW, optDatumOderWoche[0],
                                                      optDatumOderWoche[1], Bezeichnung6})
        VordergrundSetzen(w, FarbeOliv);
    // The text box gets its black background and olive text through a style sheet, and the two
    // frames get a 1-pixel olive border.
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: %1; color: %2; }")
                             .arg(FarbeCss(FarbeSchwarz), FarbeCss(FarbeOliv)));
    for (QFrame* f : {Shape1, Shape2}) f->setStyleSheet(QStringLiteral("QFrame { border: 1px solid %1; }").arg(FarbeCss(FarbeOliv)));

    KlicksVerbinden(this, {{Befehl2, &frmHJAHR::Befehl2_Click},
                           {Befehl3, &frmHJAHR::Befehl3_Click},
                           {Befehl4, &frmHJAHR::Befehl4_Click},
                           {Befehl1, &frmHJAHR::Befehl1_Click},
                           {cmdInfo, &frmHJAHR::cmdInfo_Click}});

    // Hover texts for the three mode buttons and the back button, with the window title as the
    // base title.
    auto* h = new TitelHinweise(this);
    h->Setzen(Befehl2, QStringLiteral("Häufigkeit der Gewinnzahlen pro Spieljahr ohne ZZ (als HTML-Datei)"));
    h->Setzen(Befehl3, QStringLiteral("Häufigkeit der Gewinnzahlen pro Spieljahr mit ZZ(als HTML-Datei)"));
    h->Setzen(Befehl4, QStringLiteral("Häufigkeit der Gewinnzahlen pro Spieljahr nur ZZ (als HTML-Datei)"));
    h->Setzen(Befehl1, QStringLiteral("<- zurück"));
    h->Grundtitel(QString::fromUtf8(Titel));
}

void frmHJAHR::Form_Load()
{
    // The caption is set through Form_Activate. The range line uses draw indexes 1 and n of the
    // loaded history.
    Zentrieren();
    const auto& h = LOTTO1;
    const int32_t n = h.AnzahlZiehungen;
    Form_Activate();
    Bezeichnung6->setText(QStringLiteral("Gespeicherte Ziehungen: ") + Q(h.JahrWoche(1)) + QStringLiteral(" bis: ") +
                          Q(h.JahrWoche(n)) + QStringLiteral("    Anzahl der Ziehungen: ") + QString::number(n));
    Text1->setPlainText(Q(JahreshaeufigkeitErklaerung()));
}

void frmHJAHR::Form_Activate() { Bezeichnung7->setText(Q(SeriennameGross(LOTTO1.Spielart))); }

// Cancel is never set, so closing always goes ahead and the main menu is shown.
void frmHJAHR::Form_Unload(int& Cancel)
{
    (void)Cancel;
    MenueZeigen();
}

// The three buttons differ only in the mode: without, with, or only the Zusatzzahl.
void frmHJAHR::Befehl2_Click() { starten(OhneZZ); }
void frmHJAHR::Befehl3_Click() { starten(MitZZ); }
void frmHJAHR::Befehl4_Click() { starten(NurZZ); }
void frmHJAHR::Befehl1_Click() { Unload(); }

void frmHJAHR::starten(ZusatzzahlModus zzArt)
{
    // The mode is stored first because html_print reads ZZArt both for the page and for the file
    // name.
    ZZArt = zzArt;
    html_print();
}

void frmHJAHR::cmdInfo_Click() { MsgBox(Q(JahreshaeufigkeitInfo()), vbInformation, QString(), this); }

void frmHJAHR::html_print()
{
    // A history without draws has no first and last year.
    if (LOTTO1.AnzahlZiehungen < 1) return;
    // The buttons and the options stay as they are until the page is written.
    Lauf lauf(*this, {.abbrechen = [this] { abbrechen_ = true; },
                      .sperren = [this](bool an) {
                          // Disabling the group box also disables the three mode buttons inside
                          // it, and the two options are disabled with it.
                          for (QWidget* w :
                               std::initializer_list<QWidget*>{Rahmen8, optDatumOderWoche[0], optDatumOderWoche[1]})
                              w->setEnabled(!an);
                      }});
    // If the Lauf cannot start, nothing is built.
    if (!lauf) return;
    // The flag is cleared only after the Lauf has started, so a cancel left over from an earlier
    // run cannot suppress this page.
    abbrechen_ = false;

    Sanduhr sanduhr;
    const Spielart spielart = LOTTO1.Spielart;
    // The builder gets the loaded history, the series, the mode and the date/week choice. During
    // the build it calls the callback, which runs Weiterlaufen.
    const std::vector<std::string> seite = JahreshaeufigkeitSeite(
        LOTTO1, spielart, ZZArt, optDatumOderWoche[0]->isChecked(), [] { Weiterlaufen(); });
    // Closed meanwhile: no page.
    if (abbrechen_) return;

    const QString ordner = QDir(Q(ProgrammOrdner())).filePath(Q(JahreshaeufigkeitOrdner));
    // mkpath also returns true when the folder already exists, so only a folder that cannot be
    // created stops the export.
    if (!QDir().mkpath(ordner)) {
        // The hourglass is ended before each message and before writing, so it is no longer shown
        // while a dialog is open.
        sanduhr.Ende();
        MsgBox(QStringLiteral("Der Html-Ziel-Ordner kann nicht erstellt werden!"), vbCritical, QStringLiteral("FEHLER"),
               this);
        return;
    }
    Exportdatei datei;
    for (const auto& z : seite) datei.Zeile(z);
    // The file name depends on the series and the mode, so each of the three modes writes its own
    // file.
    const QString pfad = QDir(ordner).filePath(Q(JahreshaeufigkeitDateiname(spielart, ZZArt)));
    sanduhr.Ende();
    // When writing fails, the method returns and nothing is opened.
    if (!ExportdateiSchreiben(pfad, datei.Bytes(), this)) return;
    ShellOeffnen(pfad);
}
