/*
 * Builds a fixed-size window whose Form_Load shows the loaded series in Label3. Its Command2
 * writes all draws of LOTTO1 into the series' worksheet file in the output folder, confirms with a
 * message and opens the file.
 */
#include "export/frmExcel.h"

#include <QDir>

#include "core/draws/LOTTO1.h"
#include "export/ExcelTabelle.h"
#include "export/SchreibfehlerQt.h"
#include "platform/Knopfklick.h"
#include "platform/MsgBox.h"
#include "platform/Ordner.h"
#include "platform/Shell.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmExcel, "frmExcel");

frmExcel::frmExcel() : Form(QStringLiteral("frmExcel"))
{
    setWindowTitle(QStringLiteral("Die Historischen Gewinnzahlen als ExcelFile"));
    setFixedSize(Tw(6000), Tw(2400));
    Label2 = Beschriftung(this, QStringLiteral("Label2"),
                          QStringLiteral("Erzeugt eine Exceldatei mit allen Ziehungen seit 1955 (Sa) oder 1986 (Mi)"),
                          TwRect(240, 240, 5520, 480));
    Label2->setWordWrap(true);
    Label3 = Beschriftung(this, QStringLiteral("Label3"), QString(), TwRect(240, 840, 5520, 285));
    Command2 = Knopf(this, QStringLiteral("Command2"), QStringLiteral("ExcelFile erzeugen"),
                     TwRect(1800, 1440, 2400, 495));
    KlicksVerbinden(this, {{Command2, &frmExcel::Command2_Click}});
}

void frmExcel::Form_Load()
{
    // Any series other than the two Wednesday ones is labelled as Saturday.
    switch (LOTTO1.Spielart) {
    case Spielart::MittwochA: Label3->setText(QStringLiteral("Mittwochslotto")); break;
    case Spielart::MittwochB: Label3->setText(QStringLiteral("Mittwochslotto (B)")); break;
    default: Label3->setText(QStringLiteral("Samstagslotto")); break;
    }
}

void frmExcel::Command2_Click()
{
    // The file name comes from ExcelDateiname for the series and is joined to AusgabeOrdner.
    const QString pfad = QDir(AusgabeOrdner()).filePath(Q(ExcelDateiname(LOTTO1.Spielart)));
    // Only a zero return counts as success; any other value goes to the write-error report.
    if (ZiehungenAlsExcel(LOTTO1, LOTTO1.Spielart, S(pfad)) != 0) {
        Schreibfehler(pfad, this);
        return;
    }
    MsgBox(QStringLiteral("Exceltabelle wurde erstellt.\r\nFilename: ") + QDir::toNativeSeparators(pfad), vbInformation,
           QStringLiteral("Tessaril - Nachricht"), this);
    ShellOeffnen(pfad);
}
