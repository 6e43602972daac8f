/*
 * Builds the PDF export window and runs the conversion of the loaded series' draw file. The
 * constructor lays out a banner with a drawn icon, five document-value rows, an input and an
 * output file row with browse buttons, four option lists, and the Produce and Close buttons.
 * Form_Load then picks the list defaults. btnConvert_Click chooses the draw file and a
 * series-named output path, passes both with the window's values through ConvertToPDF to a
 * PdfWriter over LOTTO1, reports by the returned result and then unloads the window. The browse
 * buttons fill only the two file fields, which the conversion does not read, and all seven text
 * boxes share one event filter.
 */
#include "export/formConvertToPDF.h"

#include <QDir>
#include <QEvent>
#include <QPainter>
#include <QTimer>

#include "core/kit/Dateien.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "export/SchreibfehlerQt.h"
#include "platform/Dialoge.h"
#include "platform/Knopfklick.h"
#include "platform/MsgBox.h"
#include "platform/Ordner.h"
#include "platform/Shell.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(formConvertToPDF, "formConvertToPDF");

namespace {
// Serves as both the window title and the Creator default, and Form_Load writes it into txtCreator
// again.
const QString Programmname = QStringLiteral("Dura-REV v1.0");

// Creates a line edit with parent, object name and pixel rectangle, and gives it its starting
// text.
QLineEdit* Textfeld(QWidget* eltern, const QString& name, const QString& text, QRect r)
{
    auto* t = Steuerelement<QLineEdit>(eltern, name, r);
    t->setText(text);
    return t;
}

// Entries are added in the given order, so the indexes Form_Load selects refer to that order.
QComboBox* Liste(QWidget* eltern, const QString& name, const QStringList& eintraege, QRect r)
{
    auto* c = Steuerelement<QComboBox>(eltern, name, r);
    c->addItems(eintraege);
    return c;
}
}  // namespace

// Paints the 40x40 banner icon on a transparent background: a white page outline, a grey triangle
// in the cut corner, a red band with white "PDF" at the bottom. The size matches the imgIcon
// label.
QImage PdfSymbol()
{
    QImage b(40, 40, QImage::Format_ARGB32);
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF blatt({QPointF(7, 2), QPointF(26, 2), QPointF(34, 10), QPointF(34, 38), QPointF(7, 38)});
    p.setPen(QPen(QColor(80, 80, 80), 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(blatt);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({QPointF(26, 2), QPointF(26, 10), QPointF(34, 10)}));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // y takes the values 14, 18 and 22, which gives three grey text lines.
    for (int y = 14; y <= 22; y += 4) p.drawLine(QPointF(11, y), QPointF(30, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(4, 26, 28, 10));
    p.setPen(Qt::white);
    QFont f = VBSchrift(QStringLiteral("Arial"), 6, true);
    p.setFont(f);
    p.drawText(QRectF(4, 26, 28, 10), Qt::AlignCenter, QStringLiteral("PDF"));
    return b;
}

// Most controls are placed in pixels, stacked downward by a running y; only the window size goes
// through Tw.
formConvertToPDF::formConvertToPDF() : Form(QStringLiteral("formConvertToPDF"))
{
    setWindowTitle(Programmname);
    setFixedSize(Tw(6630), Tw(6090));

    // width() is already fixed by setFixedSize above, so the banner spans the whole window;
    // swapping the two steps would size it wrongly.
    frmTitle = Steuerelement<QFrame>(this, QStringLiteral("frmTitle"), QRect(0, 0, width(), 56));
    frmTitle->setFrameShape(QFrame::StyledPanel);
    HintergrundSetzen(frmTitle, FarbeWeiss);
    imgIcon = Steuerelement<QLabel>(frmTitle, QStringLiteral("imgIcon"), QRect(12, 8, 40, 40));
    imgIcon->setPixmap(QPixmap::fromImage(PdfSymbol()));
    lblCaption = Beschriftung(frmTitle, QStringLiteral("lblCaption"), QStringLiteral("Convert Text to PDF"),
                              QRect(64, 10, 360, 36));
    lblCaption->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 18, true));

    // Labels get feldX - links - 4 = 96 pixels, and the boxes start at x = 112 and end 12 pixels
    // before the right edge.
    const int links = 12, feldX = 112, feldBreite = width() - feldX - 12;
    int y = 68;
    // A label at the left and its text box to the right, one row each.
    auto zeile = [&](QLabel*& label, const char* labelName, const char* labelText, QLineEdit*& feld,
                     const char* feldName, const QString& text) {
        // Each call places its label 3 pixels lower than its 21-pixel box and moves y down by 26.
        // The five rows starting at 68 therefore leave y at 198.
        label = Beschriftung(this, QLatin1String(labelName), QString::fromUtf8(labelText),
                             QRect(links, y + 3, feldX - links - 4, 17));
        feld = Textfeld(this, QLatin1String(feldName), text, QRect(feldX, y, feldBreite, 21));
        y += 26;
    };
    zeile(lblAuthor, "lblAuthor", "Author Name:", txtAuthor, "txtAuthor", QStringLiteral("vandrel - tessaril"));
    zeile(lblCreator, "lblCreator", "Creator:", txtCreator, "txtCreator", Programmname);
    zeile(lblKeyword, "lblKeyword", "Keywords:", txtKeywords, "txtKeywords", QStringLiteral("Ziehungsdatei"));
    zeile(lblSubject, "lblSubject", "Subject:", txtSubject, "txtSubject", QString());
    zeile(lblTitle, "lblTitle", "Title", txtTitle, "txtTitle", QStringLiteral("Tessaril-PDF-Ziehungsdatei"));

    // The file boxes span the window minus both margins, and the buttons are right-aligned and 84
    // pixels wide.
    const int ganz = width() - 2 * links, knopfBreite = 84, knopfX = width() - links - knopfBreite;
    lblFilename = Beschriftung(this, QStringLiteral("lblFilename"), QStringLiteral("Input File:"),
                               QRect(links, y + 2, 200, 17));
    txtFilename = Textfeld(this, QStringLiteral("txtFilename"), QString(), QRect(links, y + 20, ganz, 21));
    btnOpen = Knopf(this, QStringLiteral("btnOpen"), QStringLiteral("&Browse.."),
                    QRect(knopfX, y + 45, knopfBreite, 24));
    // A file block takes 74 pixels: the label at y + 2, the box at y + 20 and the browse button at
    // y + 45. This puts the output block at y = 272.
    y += 74;
    lblOutputFile = Beschriftung(this, QStringLiteral("lblOutputFile"), QStringLiteral("Output File:"),
                                 QRect(links, y + 2, 200, 17));
    txtOutputFile = Textfeld(this, QStringLiteral("txtOutputFile"), QString(), QRect(links, y + 20, ganz, 21));
    btnSave = Knopf(this, QStringLiteral("btnSave"), QStringLiteral("Br&owse.."),
                    QRect(knopfX, y + 45, knopfBreite, 24));

    // The four lists share the row of btnSave, and the separator and the bottom buttons are placed
    // relative to this row.
    const int listenY = y + 45;
    cmbFont = Liste(this, QStringLiteral("cmbFont"),
                    {QStringLiteral("Courier"), QStringLiteral("Times-Roman"), QStringLiteral("Arial")},
                    QRect(links, listenY, 90, 24));
    // The texts are parsed back into numbers in btnConvert_Click, so "10pt" gives the font size
    // 10. Each entry must start with its number.
    cmbFontSize = Liste(this, QStringLiteral("cmbFontSize"),
                        {QStringLiteral("8pt"), QStringLiteral("10pt"), QStringLiteral("12pt"), QStringLiteral("14pt"),
                         QStringLiteral("16pt"), QStringLiteral("18pt"), QStringLiteral("20pt")},
                        QRect(links + 94, listenY, 60, 24));
    // Like the sizes, the angle is read from the start of the text, so "270º" yields 270.
    cmbRotation = Liste(this, QStringLiteral("cmbRotation"),
                        {QStringLiteral("0º"), QStringLiteral("90º"), QStringLiteral("180º"),
                         QStringLiteral("270º")},
                        QRect(links + 158, listenY, 60, 24));
    // The width is read from the start of the text and the height from its last three characters.
    // For 8.5" x 14" the height text is 14", and for 14" x 11" the two texts are 14" x 11" and
    // 11".
    cmbPageSize = Liste(this, QStringLiteral("cmbPageSize"),
                        {QStringLiteral("8.5\" x 11\""), QStringLiteral("8.5\" x 14\""), QStringLiteral("14\" x 11\"")},
                        QRect(links + 222, listenY, 106, 24));

    frmSep = Steuerelement<QFrame>(this, QStringLiteral("frmSep"), QRect(links, listenY + 34, ganz, 2));
    frmSep->setFrameShape(QFrame::HLine);
    frmSep->setFrameShadow(QFrame::Sunken);
    btnClose = Knopf(this, QStringLiteral("btnClose"), QStringLiteral("Close"),
                     QRect(knopfX, listenY + 46, knopfBreite, 26));
    // Produce PDF sits directly left of Close, with an 8-pixel gap.
    btnConvert = Knopf(this, QStringLiteral("btnConvert"), QStringLiteral("&Produce PDF"),
                       QRect(knopfX - knopfBreite - 8, listenY + 46, knopfBreite, 26));

    // Only the text boxes get the filter; the lists and buttons keep their normal focus behaviour.
    for (QLineEdit* t : {txtAuthor, txtCreator, txtKeywords, txtSubject, txtTitle, txtFilename, txtOutputFile})
        t->installEventFilter(this);
    KlicksVerbinden(this, {{btnOpen, &formConvertToPDF::btnOpen_Click},
                           {btnSave, &formConvertToPDF::btnSave_Click},
                           {btnClose, &formConvertToPDF::btnClose_Click},
                           {btnConvert, &formConvertToPDF::btnConvert_Click}});
}

// Resets the lists to Courier, 10pt, 0º and 8.5" x 11", and Creator to the program name. The other
// text boxes keep whatever they hold.
void formConvertToPDF::Form_Load()
{
    txtCreator->setText(Programmname);
    cmbFont->setCurrentIndex(0);
    cmbFontSize->setCurrentIndex(1);
    cmbRotation->setCurrentIndex(0);
    cmbPageSize->setCurrentIndex(0);
}

bool formConvertToPDF::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A text box that gets the focus has its whole text selected; after the click
    // that gave it the focus has placed the cursor.
    if (ereignis->type() == QEvent::FocusIn) {
        // The zero-delay timer runs after the pending mouse events. Because it is bound to t, it
        // is dropped if the box is destroyed first.
        if (auto* t = qobject_cast<QLineEdit*>(objekt))
            QTimer::singleShot(0, t, [t] { t->setSelection(0, static_cast<int>(t->text().size())); });
    }
    // The event is always passed on, never swallowed, so the focus change itself proceeds
    // normally.
    return Form::eventFilter(objekt, ereignis);
}

// The filter uses description|pattern pairs. Surrounding blanks are trimmed from the chosen path.
QString formConvertToPDF::OpenDialog(const QString& filter, const QString& titel, const QString& ordner)
{
    QString start = ordner, voll;
    DateiOeffnen(this, titel, start, QString(), filter, QString(), &voll);
    return voll.trimmed();
}

QString formConvertToPDF::SaveDialog(const QString& filter, const QString& titel, const QString& ordner,
                                     const QString& vorschlag)
{
    QString start = ordner, voll;
    // "pdf" is passed as the default extension for a name typed without one.
    DateiSpeichern(this, titel, start, vorschlag, filter, QStringLiteral("pdf"), &voll);
    return voll.trimmed();
}

void formConvertToPDF::btnOpen_Click()
{
    const QString pfad =
        OpenDialog(QStringLiteral("Text files (*.txt)|*.txt|All files (*.*)|*.*"), QStringLiteral("Select a text file"),
                   QString());
    // A cancelled dialog leaves both file fields unchanged.
    if (pfad.isEmpty()) return;
    txtFilename->setText(pfad);
    // The output path is the input path with its last three characters replaced by "pdf", so
    // C:\x\a.txt gives C:\x\a.pdf. The std::min keeps chopped from being asked for more characters
    // than the text has.
    txtOutputFile->setText(txtFilename->text().chopped(std::min<qsizetype>(3, txtFilename->text().size())) +
                           QStringLiteral("pdf"));
}

void formConvertToPDF::btnSave_Click()
{
    const QString pfad = SaveDialog(QStringLiteral("Portable Document Format files (*.pdf)|*.pdf"),
                                    QStringLiteral("Save PDF As"), QString(), QString());
    // Only the output field is set here; the input field is left alone.
    if (!pfad.isEmpty()) txtOutputFile->setText(pfad);
}

PdfWriter::Ergebnis formConvertToPDF::ConvertToPDF(const QString& eingabe, const QString& ausgabe,
                                                   const QString& autor, const QString& ersteller,
                                                   const QString& stichworte, const QString& thema,
                                                   const QString& titel, const QString& schrift, int16_t groesse,
                                                   int16_t drehung, float breite, float hoehe)
{
    // A new writer over LOTTO1 is built for each call. Its result is returned as it is, after the
    // texts are converted with S.
    PdfWriter w(LOTTO1);
    return w.ConvertToPDF(S(eingabe), S(ausgabe), S(autor), S(ersteller), S(stichworte), S(thema), S(titel),
                          S(schrift), groesse, drehung, breite, hoehe);
}

void formConvertToPDF::btnConvert_Click()
{
    // Saturday is the default, so any series other than the two Wednesday ones uses Salotto.dat
    // and the name Samstagslotto.
    const char* eingabe = "Salotto.dat";
    QString name = QStringLiteral("Samstagslotto");
    if (LOTTO1.Spielart == Spielart::MittwochA) {
        eingabe = "Malotto.dat";
        name = QStringLiteral("Mittwochslotto");
    } else if (LOTTO1.Spielart == Spielart::MittwochB) {
        eingabe = "Mblotto.dat";
        name = QStringLiteral("Mittwochslotto-B");
    }
    // The file the loader reads, found whatever the case of its name.
    const std::string gefunden = ZiehungsdateiFinden(ProgrammOrdner(), LOTTO1.Spielart);
    // When the search finds nothing, the fixed name in the program folder is used instead, even if
    // that file does not exist.
    const QString eingabePfad = Q(gefunden.empty() ? DateiPfad(ProgrammOrdner(), eingabe) : gefunden);
    // The name of the output file depends only on the series, for example Mittwochslotto.pdf, so a
    // second run writes to the same path.
    const QString ausgabePfad = QDir(AusgabeOrdner()).filePath(name + QStringLiteral(".pdf"));

    // Reads the number at the start of a list text, rounds it with RundenGerade and narrows it to
    // int16_t. "12pt" gives 12 and "90º" gives 90.
    auto ganzzahl = [](const QString& text) {
        return static_cast<int16_t>(RundenGerade(ZahlAmAnfang(S(text))));
    };
    const QString seite = cmbPageSize->currentText();
    const auto breite = static_cast<float>(ZahlAmAnfang(S(seite)));
    const auto hoehe = static_cast<float>(ZahlAmAnfang(S(seite.right(3))));

    const PdfWriter::Ergebnis e =
        ConvertToPDF(eingabePfad, ausgabePfad, txtAuthor->text(), txtCreator->text(), txtKeywords->text(),
                     txtSubject->text(), txtTitle->text(), cmbFont->currentText(), ganzzahl(cmbFontSize->currentText()),
                     ganzzahl(cmbRotation->currentText()), breite, hoehe);
    // Read-only and write failures share one report about the output path, and an unreadable input
    // names the input path. KeineEingabe and Einstellung show nothing here.
    switch (e) {
    case PdfWriter::Ergebnis::Geschrieben:
        MsgBox(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(ausgabePfad) +
                   QStringLiteral("\" wurde erzeugt."),
               vbInformation, QString::fromLatin1(AppTitel), this);
        ShellOeffnen(ausgabePfad);
        break;
    case PdfWriter::Ergebnis::Schreibgeschuetzt:
    case PdfWriter::Ergebnis::Schreibfehler:
        Schreibfehler(ausgabePfad, this);
        break;
    case PdfWriter::Ergebnis::EingabeUnlesbar:
        MsgBox(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(eingabePfad) +
                   QStringLiteral("\" konnte nicht gelesen werden."),
               vbOKOnly, QString::fromLatin1(AppTitel), this);
        break;
    case PdfWriter::Ergebnis::KeineEingabe:
    case PdfWriter::Ergebnis::Einstellung:
        break;
    }
    // Runs after every outcome, including the silent ones, so one press always closes the window.
    Unload();
}
