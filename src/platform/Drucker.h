// The printer object of the windows: a page in user scale units, lines of text in
// the current font, lines and boxes, pictures, pages and the end of a document.
// The job is built in memory and sent at EndDoc: to the chosen printer, or, when
// no printer is installed, into a PDF file named after the printout in the program
// folder, which is then opened.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/kit/Farben.h"

class QWidget;

// Scale modes of the old printer object.
enum DruckerSkala : int {
    vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbCharacters = 4, vbInches = 5, vbMillimeters = 6,
    vbCentimeters = 7
};

// One step of a printout as the recording sink of the tests sees it. Positions are
// given twice: in the user coordinates of the call, and in millimetres from the
// top-left corner of the printable area.
struct DruckElement {
    enum class Art { Text, Linie, Rechteck, Bild, NeueSeite, Ende, Abbruch };
    Art art = Art::Text;
    int seite = 1;
    QString text;
    double x = 0, y = 0, x2 = 0, y2 = 0;        // user coordinates
    double xMm = 0, yMm = 0, x2Mm = 0, y2Mm = 0;  // millimetres on the page
    QString schrift;                           // font name as set
    double groesse = 0;                        // points
    bool fett = false, kursiv = false;
    uint32_t farbe = FarbeSchwarz;             // &H00BBGGRR
    bool gefuellt = false;
    QImage bild;
    QString dokument;                          // document name (Ende)
};

class Drucker {
public:
    // The name under which the PDF route appears when no printer is installed.
    static const QString PdfDruckerName;

    // Installed printers by device name; when none is installed, only PdfDruckerName.
    static QStringList Druckernamen();
    static QString StandardDruckerName();
    // Makes the printer of that device name the current one (PdfDruckerName: the
    // PDF route); returns false and keeps the current one when there is none.
    bool SetzeAktuellerDrucker(const QString& name);
    QString DeviceName() const;

    // The name of the printout: the PDF file's name without ".pdf", the job's title.
    void SetzeDokumentName(const QString& name) { dokument_ = name; }
    QString DokumentName() const { return dokument_; }

    // Paper size in twips (1440 to the inch).
    int32_t Width() const;
    int32_t Height() const;

    // The scale: setting ScaleMode to a unit resets the origin to the printable
    // area's top-left corner and the extent to its size in that unit; setting
    // ScaleLeft/Top/Width/Height makes it a user scale (vbUser).
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int modus);
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    void SetScaleLeft(double v);
    void SetScaleTop(double v);
    void SetScaleWidth(double v);
    void SetScaleHeight(double v);

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double v) { currentX_ = v; }
    void SetCurrentY(double v) { currentY_ = v; }

    // The font as the windows name it ("Courier New", "Arial", ...); it is mapped to
    // the fonts this platform ships when drawing.
    QString FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    bool FontItalic() const { return fontItalic_; }
    void SetFontName(const QString& n) { fontName_ = n; }
    void SetFontSize(double pt) { if (pt > 0) fontSize_ = pt; }
    void SetFontBold(bool b) { fontBold_ = b; }
    void SetFontItalic(bool b) { fontItalic_ = b; }
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t bgr) { foreColor_ = bgr; }

    // Prints a line of text at CurrentX/CurrentY (the top of the line) and moves to
    // the start of the next line: CurrentX := 0, CurrentY += TextHeight. A line that
    // would run past the bottom of the page starts a new page first. CR LF, LF or
    // CR inside the text break it into several lines.
    void Print(const QString& text = QString());
    // Prints without the line break: CurrentX moves behind the text. (Print records
    // every line, an empty one too; an empty PrintWeiter records nothing.)
    void PrintWeiter(const QString& text);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("Ag")) const;

    // A line from (x1, y1) to (x2, y2); with `box` the rectangle of the two corners,
    // filled with the colour too when `gefuellt`. A colour of -1 is ForeColor.
    // CurrentX/CurrentY move to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, int64_t farbe = -1, bool box = false, bool gefuellt = false);
    // Paints the image into the rectangle at (x, y) of width w and height h.
    void PaintPicture(const QImage& bild, double x, double y, double w, double h);

    int Page() const { return seite_; }
    void NewPage();
    // Sends the document; returns false when the printer or the PDF file failed
    // (nothing was printed then). A document without any step prints nothing.
    bool EndDoc();
    // Throws the document away.
    void KillDoc();

    // The path of the last PDF written by the PDF route, and the last failure text.
    QString LetztePdfDatei() const { return letztePdf_; }
    QString LetzterFehler() const { return fehler_; }

    // Millimetres from the printable area's top-left corner of user coordinates.
    double XMm(double x) const;
    double YMm(double y) const;

private:
    struct Seitenmass {
        double papierB = 210, papierH = 297;               // mm
        double links = 5, oben = 5, breite = 200, hoehe = 287;  // printable area, mm
    };
    Seitenmass mass() const;
    double einheitMm(int modus) const;
    void neuerAuftrag();
    void melden(DruckElement e);
    void textAusgeben(const QString& text, bool zeile);
    bool senden();

    QString drucker_;        // empty: the default printer, or the PDF route without one
    QString dokument_ = QStringLiteral("Ausdruck");
    // The scale is set up on first use (the page size needs the printer).
    void skalaBereit() const;
    mutable int scaleMode_ = vbTwips;
    mutable double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    mutable bool skalaGesetzt_ = false;
    double currentX_ = 0, currentY_ = 0;
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 10;
    bool fontBold_ = false, fontItalic_ = false;
    uint32_t foreColor_ = FarbeSchwarz;
    int seite_ = 1;
    bool offen_ = false;
    std::vector<DruckElement> elemente_;
    QString letztePdf_, fehler_;
};

// The program's printer.
extern Drucker Printer;

// Prints `zeilen` as one document in millimetres, the text column placed by the
// margins `links` and `rechts` on the printer's page; `schrift` names a font for
// the lines (empty: the printer's current one). A failed printout (no printer
// reached, a PDF that cannot be written) is reported in a message box over
// `fenster`; returns whether it was printed.
bool ZeilenDrucken(QWidget* fenster, const QString& dokument, int links, int rechts,
                   const std::vector<std::string>& zeilen, const QString& schrift = QString());
// The same for a printout of several pages: each page's lines, a new page before
// every page after the first.
bool SeitenDrucken(QWidget* fenster, const QString& dokument, int links, int rechts,
                   const std::vector<std::vector<std::string>>& seiten, const QString& schrift = QString());

// Ends the printer's document (EndDoc); when that failed, shows `text` (by default
// "Der Ausdruck konnte nicht gedruckt werden.") and the printer's reason over
// `fenster`. Returns whether it was printed.
bool DruckBeendenOderMelden(QWidget* fenster, const QString& text = QString());

// With a recording sink installed nothing is printed: the sink gets every step.
using DruckerAufzeichnung = std::function<void(const DruckElement&)>;
void SetzeDruckerAufzeichnung(DruckerAufzeichnung sink);
