/*
 * Writes the draw history of the selected series as HTML pages, one per game year from the year of
 * the first draw to that of the last, into a folder named for the series below the program folder,
 * with the font size picked in the combo box, and then opens the last page written. The window's
 * own Abbruch flag is set by the Abbruch button and by closing the window, which also sets
 * geschlossen_; the year loop checks both before each page. Events are processed only at the top
 * of each loop pass.
 */
#include "export/frmTippformat.h"

#include <QDir>

#include "core/kit/Exportdatei.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Programm.h"
#include "export/Tippformatseiten.h"
#include "export/SchreibfehlerQt.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "platform/MsgBox.h"
#include "platform/Sanduhr.h"
#include "platform/Schreiben.h"
#include "platform/Shell.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmTippformat, "frmTippformat");

frmTippformat::frmTippformat() : Form(QStringLiteral("frmTippformat"))
{
    setWindowTitle(QStringLiteral("Die Historischen-Gewinnzahlen im 7*7 Tippscheinformat (als HTML- Dateien)"));
    setFixedSize(Tw(7500), Tw(4440));

    Shape3 = Kasten(this, QStringLiteral("Shape3"), 120, 60, 7260, 450);
    Label3 = Beschriftung(this, QStringLiteral("Label3"), QString(), 240, 120, 7020, 330);
    Label3->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 9.75, true));
    Label3->setAlignment(Qt::AlignCenter);

    Shape1 = Kasten(this, QStringLiteral("Shape1"), 120, 600, 7260, 2400);
    Label2 = Beschriftung(this, QStringLiteral("Label2"), QString(), 240, 660, 7020, 2280);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label5 = Beschriftung(this, QStringLiteral("Label5"),
                          QStringLiteral("Schriftgrösse der Tippscheinfelder (in Pixel !):"), 240, 3150, 4560, 285);
    Combo2 = Kombi(this, QStringLiteral("Combo2"), 4860, 3090, 900, 315);

    Shape2 = Kasten(this, QStringLiteral("Shape2"), 120, 3540, 7260, 780);
    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("Start"), 240, 3660, 1500, 450);
    Command3 = Knopf(this, QStringLiteral("Command3"), QStringLiteral("Abbruch"), 1860, 3660, 1500, 450);
    Label1 = Beschriftung(this, QStringLiteral("Label1"), QString(), 3480, 3750, 2880, 285);
    Command2 = Knopf(this, QStringLiteral("Command2"), QStringLiteral("<<"), 6540, 3660, 720, 450);

    // The page-line buffer lies beyond the window's right edge.
    List1 = Steuerelement<ListBox>(this, QStringLiteral("List1"), 7560, 120, 1500, 600);

    KlicksVerbinden(this, {{Command1, &frmTippformat::Command1_Click},
                           {Command2, &frmTippformat::Command2_Click},
                           {Command3, &frmTippformat::Command3_Click}});
}

void frmTippformat::Form_Load()
{
    Zentrieren();
    Label1->clear();
    // The series name and the explanation text both come from the Tippformat helpers for the
    // current series.
    Label3->setText(Q(TippformatSerie(LOTTO1.Spielart).name));
    Label2->setText(Q(TippformatErklaerung()));
    // Index 4 preselects the fifth size in TippformatSchriftgroessen.
    for (int n : TippformatSchriftgroessen) Combo2->addItem(QString::number(n));
    Combo2->setCurrentIndex(4);
}

void frmTippformat::Form_Unload(int& Cancel)
{
    (void)Cancel;
    MenueZeigen();
}

void frmTippformat::Command2_Click() { Unload(); }
// Only sets the flag; the year loop reads it before the next page.
void frmTippformat::Command3_Click() { Abbruch = 1; }

void frmTippformat::Command1_Click()
{
    // A history without draws has no first and last year.
    if (LOTTO1.AnzahlZiehungen < 1 || !LOTTO1.Gueltig(LOTTO1.AnzahlZiehungen)) return;
    // Closing the window sets geschlossen_ as well, so the loop can tell a close from an Abbruch
    // click and leave without a message.
    Lauf lauf(*this, {.abbrechen = [this] {
                          Abbruch = 1;
                          geschlossen_ = true;
                      },
                      .sperren = [this](bool an) {
                          Command1->setEnabled(!an);
                          Combo2->setEnabled(!an);
                      }});
    if (!lauf) return;
    // Both flags are reset after lauf exists, so an earlier click or close cannot cancel this run.
    Abbruch = 0;
    geschlossen_ = false;

    // A combo text that is not a number gives font size 0, which is passed on unchanged.
    const int schrift = Feldzahl(S(Combo2->currentText())).value_or(0);
    const Spielart spielart = LOTTO1.Spielart;
    const Tippformatserie& serie = TippformatSerie(spielart);
    // mkpath creates missing parent folders too and also succeeds when the folder already exists.
    const QString ordner = QDir(Q(ProgrammOrdner())).filePath(Q(serie.ordner));
    if (!QDir().mkpath(ordner)) {
        MsgBox(QStringLiteral("Der Html-Ziel-Ordner kann nicht erstellt werden!"), vbCritical, QStringLiteral("FEHLER"),
               this);
        return;
    }

    Sanduhr sanduhr;
    // The range is inclusive, so letztes − erstes + 1 pages are written when no cancel or write
    // error intervenes.
    const int32_t erstes = LOTTO1.Jahr(1), letztes = LOTTO1.Jahr(LOTTO1.AnzahlZiehungen);
    QString zuletzt;
    for (int32_t jahr = erstes; jahr <= letztes; ++jahr) {
        // The only point where clicks are handled; a cancel taken here writes no further page.
        Weiterlaufen();
        if (Abbruch == 1) {
            // After a close nothing more is shown: no message and no browser.
            if (geschlossen_) return;
            sanduhr.Ende();
            MsgBox(QStringLiteral("Es wurden HTML-Dateien für die Jahre %1 bis %2 erzeugt. Danach Abbruch durch den "
                                  "Benutzer.")
                       .arg(erstes)
                       .arg(jahr - 1),
                   vbInformation, QStringLiteral("Dezaz-Izer"), this);
            // break rather than return, so the pages already written still lead to opening the
            // last one.
            break;
        }
        const QString name = Q(TippformatDateiname(spielart, jahr));
        Label1->setText(QStringLiteral("Erzeuge: ") + name);
        // Unlike the compact page, these files are written as UTF-8.
        Exportdatei datei(Exportdatei::Utf8);
        // The lines of the temporary page are moved into the file instead of copied.
        for (auto& z : TippformatSeite(LOTTO1, spielart, jahr, schrift)) datei.Zeile(std::move(z));
        const QString pfad = QDir(ordner).filePath(name);
        // A failed write ends the run at once: later years are skipped and no page is opened.
        if (!ExportdateiSchreiben(pfad, datei.Bytes(), this)) return;
        zuletzt = pfad;
    }
    // zuletzt is empty when no page was written, e.g. after a cancel before the first year.
    if (!zuletzt.isEmpty()) ShellOeffnen(zuletzt);
}
