// The PDF export of the selected series' draw file. The main menu loads the window
// hidden and presses btnConvert, which converts, reports, opens the file and
// unloads the window; the rest of the window is a small text-to-PDF dialog.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "export/ConvertToPDF.h"
#include "platform/Form.h"

class formConvertToPDF : public Form {
    Q_OBJECT
public:
    formConvertToPDF();
    void Form_Load() override;
    // The menu's PDF button presses btnConvert.
    void Ausfuehren() override { btnConvert_Click(); }

    void btnOpen_Click();
    void btnSave_Click();
    void btnClose_Click() { Unload(); }
    // Converts the draw file of the selected series into a PDF on the Desktop with
    // the document values and the four lists; the two file fields play no part.
    void btnConvert_Click();

    // The writer over the dates of the loaded series, with the window's values.
    PdfWriter::Ergebnis ConvertToPDF(const QString& eingabe, const QString& ausgabe, const QString& autor,
                                     const QString& ersteller, const QString& stichworte, const QString& thema,
                                     const QString& titel, const QString& schrift, int16_t groesse, int16_t drehung,
                                     float breite, float hoehe);
    // The chosen full path, or "" when the dialog was cancelled.
    QString OpenDialog(const QString& filter, const QString& titel, const QString& ordner);
    QString SaveDialog(const QString& filter, const QString& titel, const QString& ordner, const QString& vorschlag);

    QFrame* frmTitle = nullptr;
    QLabel* lblCaption = nullptr;
    QLabel* imgIcon = nullptr;
    QLabel *lblAuthor = nullptr, *lblCreator = nullptr, *lblKeyword = nullptr, *lblSubject = nullptr,
           *lblTitle = nullptr;
    QLineEdit *txtAuthor = nullptr, *txtCreator = nullptr, *txtKeywords = nullptr, *txtSubject = nullptr,
              *txtTitle = nullptr;
    QLabel* lblFilename = nullptr;
    QLineEdit* txtFilename = nullptr;
    QPushButton* btnOpen = nullptr;
    QLabel* lblOutputFile = nullptr;
    QLineEdit* txtOutputFile = nullptr;
    QPushButton* btnSave = nullptr;
    QComboBox *cmbFont = nullptr, *cmbFontSize = nullptr, *cmbRotation = nullptr, *cmbPageSize = nullptr;
    QFrame* frmSep = nullptr;
    QPushButton* btnConvert = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// The picture of the banner: a page with a folded corner and text lines.
QImage PdfSymbol();
