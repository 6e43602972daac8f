/*
 * Records a printout as a list of DruckElement steps and sends it only at EndDoc. Print,
 * PrintWeiter, Line, PaintPicture and NewPage convert user coordinates into millimetres on the
 * printable area through a scale that is set up lazily from the page size. EndDoc either hands the
 * steps to an installed recording sink or replays them with a QPainter. The replay goes onto the
 * named printer or, on the PDF route, into an in-memory A4 PDF that is written to the program
 * folder and opened. The page size is taken from the printer's layout and cached per device name.
 * It is fixed A4 with 5 mm margins while recording and on the PDF route.
 */
#include "platform/Drucker.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <map>

#include "core/kit/Dateien.h"
#include "core/kit/Format.h"
#include "core/kit/Programm.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "platform/VB.h"

// The global printer object that ZeilenDrucken, SeitenDrucken and DruckBeendenOderMelden drive.
Drucker Printer;

const QString Drucker::PdfDruckerName = QStringLiteral("PDF-Datei");

namespace {
// The sink starts empty, which means no recording; EndDoc then really sends.
DruckerAufzeichnung& aufzeichnung()
{
    static DruckerAufzeichnung a;
    return a;
}

// Text is measured at 1200 dpi, independent of the screen.
constexpr double MessDpi = 1200.0;
// The 4x4 image only carries the resolution: 1200 / 0.0254 is about 47244.09, so 47244 dots per
// metre, and text is measured the same on any screen.
const QImage& messflaeche()
{
    static QImage bild = [] {
        QImage b(4, 4, QImage::Format_RGB32);
        const int dpm = static_cast<int>(RundenKaufmaennisch(MessDpi / 0.0254));
        b.setDotsPerMeterX(dpm);
        b.setDotsPerMeterY(dpm);
        return b;
    }();
    return bild;
}

// Turns the document name into a file name: control characters and characters that are not allowed
// in paths become "_", and leading dots are removed. For example "a/b: c" gives "a_b_ c"; a name
// left empty becomes "Ausdruck".
QString dateiname(QString n)
{
    for (QChar& c : n)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
    n = n.trimmed();
    while (n.startsWith(QLatin1Char('.'))) n.remove(0, 1);
    return n.isEmpty() ? QStringLiteral("Ausdruck") : n;
}

// The PDF route's page: A4 with 5 mm unprintable margins, like a laser printer.
constexpr double PdfRand = 5.0;
}  // namespace

void SetzeDruckerAufzeichnung(DruckerAufzeichnung sink) { aufzeichnung() = std::move(sink); }

QStringList Drucker::Druckernamen()
{
    QStringList n = QPrinterInfo::availablePrinterNames();
    // With no printer installed, the PDF route is the only name offered.
    if (n.isEmpty()) n << PdfDruckerName;
    return n;
}

QString Drucker::StandardDruckerName()
{
    const QString n = QPrinterInfo::defaultPrinterName();
    if (!n.isEmpty()) return n;
    const QStringList alle = QPrinterInfo::availablePrinterNames();
    // The system default comes first, then the first installed printer, then the PDF route.
    return alle.isEmpty() ? PdfDruckerName : alle.front();
}

bool Drucker::SetzeAktuellerDrucker(const QString& name)
{
    if (name != PdfDruckerName && !QPrinterInfo::availablePrinterNames().contains(name)) return false;
    drucker_ = name;
    // A different printer can have a different page, so the scale is rebuilt on its next use.
    skalaGesetzt_ = false;
    return true;
}

QString Drucker::DeviceName() const { return drucker_.isEmpty() ? StandardDruckerName() : drucker_; }

Drucker::Seitenmass Drucker::mass() const
{
    Seitenmass m;
    m.papierB = 210;
    m.papierH = 297;
    m.links = m.oben = PdfRand;
    m.breite = m.papierB - 2 * PdfRand;
    m.hoehe = m.papierH - 2 * PdfRand;
    const QString name = DeviceName();
    // While recording, and on the PDF route, no printer is queried and the fixed A4 page is
    // returned.
    if (aufzeichnung() || name == PdfDruckerName) return m;
    // The cache is never cleared, so each printer's first layout is reused for the rest of the
    // run. A layout with zero width caches the A4 default.
    static std::map<QString, Seitenmass> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    QPrinter pr(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    const QPageLayout l = pr.pageLayout();
    const QRectF papier = l.fullRect(QPageLayout::Millimeter);
    const QRectF druck = l.paintRect(QPageLayout::Millimeter);
    if (papier.width() > 0 && druck.width() > 0) {
        m.papierB = papier.width();
        m.papierH = papier.height();
        m.links = druck.left();
        m.oben = druck.top();
        m.breite = druck.width();
        m.hoehe = druck.height();
    }
    cache[name] = m;
    return m;
}

// Millimetres per unit: a twip is 1/1440 inch, about 0.01764 mm; a point is 1/72 inch; a pixel is
// taken at 96 dpi; a character is 120 twips. vbUser and unknown modes count as 1 mm.
double Drucker::einheitMm(int modus) const
{
    switch (modus) {
    case vbTwips: return 25.4 / 1440.0;
    case vbPoints: return 25.4 / 72.0;
    case vbPixels: return 25.4 / 96.0;
    case vbCharacters: return 25.4 * 120.0 / 1440.0;
    case vbInches: return 25.4;
    case vbCentimeters: return 10.0;
    case vbMillimeters:
    default: return 1.0;
    }
}

void Drucker::skalaBereit() const
{
    if (skalaGesetzt_) return;
    const Seitenmass m = mass();
    // The origin moves to the printable corner and the extent becomes the printable size in the
    // unit. vbUser falls back to twips: 200 mm gives about 11338.6.
    const int modus = scaleMode_ == vbUser ? vbTwips : scaleMode_;
    scaleLeft_ = scaleTop_ = 0;
    scaleWidth_ = m.breite / einheitMm(modus);
    scaleHeight_ = m.hoehe / einheitMm(modus);
    skalaGesetzt_ = true;
}

// Paper size in twips: 210 mm × 1440 / 25.4 is about 11905.5, which rounds to 11906.
int32_t Drucker::Width() const { return static_cast<int32_t>(RundenKaufmaennisch(mass().papierB * 1440.0 / 25.4)); }
int32_t Drucker::Height() const { return static_cast<int32_t>(RundenKaufmaennisch(mass().papierH * 1440.0 / 25.4)); }

void Drucker::SetScaleMode(int modus)
{
    // Modes outside vbUser..vbCentimeters are ignored.
    if (modus < vbUser || modus > vbCentimeters) return;
    // Setting up the scale first means that switching to vbUser keeps the current extent instead
    // of zeros.
    skalaBereit();
    scaleMode_ = modus;
    if (modus != vbUser) {
        skalaGesetzt_ = false;
        skalaBereit();
    }
}

double Drucker::ScaleLeft() const { skalaBereit(); return scaleLeft_; }
double Drucker::ScaleTop() const { skalaBereit(); return scaleTop_; }
double Drucker::ScaleWidth() const { skalaBereit(); return scaleWidth_; }
double Drucker::ScaleHeight() const { skalaBereit(); return scaleHeight_; }

// The lazy setup runs before the value is stored so that it cannot later overwrite the user's
// value.
void Drucker::SetScaleLeft(double v) { skalaBereit(); scaleLeft_ = v; scaleMode_ = vbUser; }
void Drucker::SetScaleTop(double v) { skalaBereit(); scaleTop_ = v; scaleMode_ = vbUser; }
void Drucker::SetScaleWidth(double v)
{
    skalaBereit();
    // A zero extent is ignored, since XMm and YMm divide by it.
    if (v == 0) return;
    scaleWidth_ = v;
    scaleMode_ = vbUser;
}
void Drucker::SetScaleHeight(double v)
{
    skalaBereit();
    if (v == 0) return;
    scaleHeight_ = v;
    scaleMode_ = vbUser;
}

// Example: ScaleLeft −10, ScaleWidth 100 on a 200 mm wide area: x = 40 gives (40 + 10) × 200 / 100
// = 100 mm.
double Drucker::XMm(double x) const
{
    skalaBereit();
    return (x - scaleLeft_) * mass().breite / scaleWidth_;
}

double Drucker::YMm(double y) const
{
    skalaBereit();
    return (y - scaleTop_) * mass().hoehe / scaleHeight_;
}

// The advance in 1200-dpi pixels becomes millimetres and then user units: 1200 pixels is 25.4 mm.
double Drucker::TextWidth(const QString& text) const
{
    skalaBereit();
    const QFontMetricsF fm(VBSchrift(fontName_, fontSize_, fontBold_, fontItalic_), &messflaeche());
    const double mm = fm.horizontalAdvance(text) * 25.4 / MessDpi;
    return mm * scaleWidth_ / mass().breite;
}

double Drucker::TextHeight(const QString& text) const
{
    skalaBereit();
    const QFontMetricsF fm(VBSchrift(fontName_, fontSize_, fontBold_, fontItalic_), &messflaeche());
    // Each "\n" adds a line: "a\nb" counts 2, and an empty text still counts 1.
    const qsizetype zeilen = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    const double mm = fm.lineSpacing() * static_cast<double>(zeilen) * 25.4 / MessDpi;
    return mm * scaleHeight_ / mass().hoehe;
}

// The first step of a document opens the job and clears the old steps and error; later calls do
// nothing until EndDoc or KillDoc.
void Drucker::neuerAuftrag()
{
    if (offen_) return;
    offen_ = true;
    seite_ = 1;
    elemente_.clear();
    fehler_.clear();
}

void Drucker::melden(DruckElement e)
{
    // Every step is stamped with the current page, shown to the sink and also kept for senden.
    e.seite = seite_;
    if (aufzeichnung()) aufzeichnung()(e);
    elemente_.push_back(std::move(e));
}

void Drucker::PrintWeiter(const QString& text) { textAusgeben(text, false); }

void Drucker::textAusgeben(const QString& text, bool zeile)
{
    neuerAuftrag();
    skalaBereit();
    DruckElement e;
    e.art = DruckElement::Art::Text;
    e.text = text;
    e.x = currentX_;
    e.y = currentY_;
    e.xMm = XMm(currentX_);
    e.yMm = YMm(currentY_);
    e.schrift = fontName_;
    e.groesse = fontSize_;
    e.fett = fontBold_;
    e.kursiv = fontItalic_;
    e.farbe = foreColor_;
    // The cursor moves even for an empty piece, whose width is zero.
    currentX_ += TextWidth(text);
    // An empty line is a step of its own (the sink sees it); an empty piece is not.
    if (zeile || !text.isEmpty()) melden(std::move(e));
}

void Drucker::Print(const QString& text)
{
    // Line breaks inside the text start new lines, as on the old printer.
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        QString t = text;
        // CR LF becomes LF first, so it does not count twice. "a\r\nb" prints "a" and "b", while
        // "a\n" also prints an empty second line.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& zeile : t.split(QLatin1Char('\n'))) Print(zeile);
        return;
    }
    neuerAuftrag();
    skalaBereit();
    const double h = TextHeight();
    // A line that does not fit below goes onto a new page, as on the old printer.
    if (currentY_ > scaleTop_ && currentY_ + h > scaleTop_ + scaleHeight_ + 1e-9) NewPage();
    textAusgeben(text, true);
    currentX_ = 0;
    currentY_ += h;
}

void Drucker::Line(double x1, double y1, double x2, double y2, int64_t farbe, bool box, bool gefuellt)
{
    neuerAuftrag();
    DruckElement e;
    e.art = box ? DruckElement::Art::Rechteck : DruckElement::Art::Linie;
    e.x = x1;
    e.y = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.xMm = XMm(x1);
    e.yMm = YMm(y1);
    e.x2Mm = XMm(x2);
    e.y2Mm = YMm(y2);
    // Any negative colour means the current ForeColor.
    e.farbe = farbe < 0 ? foreColor_ : static_cast<uint32_t>(farbe);
    // Filling only applies to a box.
    e.gefuellt = box && gefuellt;
    currentX_ = x2;
    currentY_ = y2;
    melden(std::move(e));
}

// Unlike Line, a picture leaves CurrentX and CurrentY where they were.
void Drucker::PaintPicture(const QImage& bild, double x, double y, double w, double h)
{
    neuerAuftrag();
    DruckElement e;
    e.art = DruckElement::Art::Bild;
    e.bild = bild;
    e.x = x;
    e.y = y;
    e.x2 = x + w;
    e.y2 = y + h;
    e.xMm = XMm(x);
    e.yMm = YMm(y);
    e.x2Mm = XMm(x + w);
    e.y2Mm = YMm(y + h);
    melden(std::move(e));
}

void Drucker::NewPage()
{
    neuerAuftrag();
    skalaBereit();
    // The page number goes up before the step is reported, so NeueSeite carries the new page.
    ++seite_;
    DruckElement e;
    e.art = DruckElement::Art::NeueSeite;
    melden(std::move(e));
    currentX_ = 0;
    currentY_ = scaleTop_;
}

void Drucker::KillDoc()
{
    // The sink sees Abbruch only for an open job; scale, font and colour stay as they are.
    if (offen_) {
        DruckElement e;
        e.art = DruckElement::Art::Abbruch;
        melden(std::move(e));
    }
    elemente_.clear();
    offen_ = false;
    seite_ = 1;
    currentX_ = currentY_ = 0;
}

bool Drucker::EndDoc()
{
    // Without an open job there is nothing to send and the result is success.
    if (!offen_) return true;
    DruckElement e;
    e.art = DruckElement::Art::Ende;
    e.dokument = dokument_;
    melden(std::move(e));
    // While recording nothing is sent and the result is always success; the job is closed in both
    // cases.
    const bool ok = aufzeichnung() ? true : senden();
    elemente_.clear();
    offen_ = false;
    seite_ = 1;
    currentX_ = currentY_ = 0;
    return ok;
}

namespace {
// Converts millimetres into device pixels through the logical dpi. Coordinates count from the
// printable area, where each device puts the painter's origin.
void zeichnen(QPainter& p, QPagedPaintDevice& geraet, const std::vector<DruckElement>& elemente)
{
    const double px = geraet.logicalDpiX() / 25.4;
    const double py = geraet.logicalDpiY() / 25.4;
    for (const DruckElement& e : elemente) {
        switch (e.art) {
        case DruckElement::Art::NeueSeite: geraet.newPage(); break;
        case DruckElement::Art::Text: {
            p.setFont(VBSchrift(e.schrift, e.groesse, e.fett, e.kursiv));
            p.setPen(VBFarbe(e.farbe));
            // The element's y is the top of the line, so the ascent is added to reach the
            // baseline.
            p.drawText(QPointF(e.xMm * px, e.yMm * py + p.fontMetrics().ascent()), e.text);
            break;
        }
        case DruckElement::Art::Linie:
            // Pen width 0 draws a cosmetic line one device pixel wide.
            p.setPen(QPen(VBFarbe(e.farbe), 0));
            p.drawLine(QPointF(e.xMm * px, e.yMm * py), QPointF(e.x2Mm * px, e.y2Mm * py));
            break;
        case DruckElement::Art::Rechteck: {
            const QRectF r = QRectF(QPointF(e.xMm * px, e.yMm * py), QPointF(e.x2Mm * px, e.y2Mm * py)).normalized();
            if (e.gefuellt) p.fillRect(r, VBFarbe(e.farbe));
            else {
                p.setPen(QPen(VBFarbe(e.farbe), 0));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
            break;
        }
        case DruckElement::Art::Bild: {
            const QRectF r = QRectF(QPointF(e.xMm * px, e.yMm * py), QPointF(e.x2Mm * px, e.y2Mm * py)).normalized();
            p.drawImage(r, e.bild);
            break;
        }
        case DruckElement::Art::Ende:
        case DruckElement::Art::Abbruch: break;
        }
    }
}
}  // namespace

bool Drucker::senden()
{
    bool inhalt = false;
    for (const auto& e : elemente_)
        if (e.art != DruckElement::Art::Ende) inhalt = true;
    // A job whose only step is Ende prints nothing and succeeds.
    if (!inhalt) return true;

    const QString name = DeviceName();
    if (name != PdfDruckerName) {
        QPrinter pr(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        pr.setDocName(dokument_);
        QPainter p;
        // A printer that cannot be opened leaves the reason in fehler_ for DruckBeendenOderMelden.
        if (!p.begin(&pr)) {
            fehler_ = QStringLiteral("Der Drucker \"%1\" konnte nicht angesprochen werden.").arg(name);
            return false;
        }
        zeichnen(p, pr, elemente_);
        return p.end();
    }

    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&puffer);
        w.setTitle(dokument_);
        w.setCreator(QStringLiteral("Tessaril"));
        w.setResolution(600);
        // A4 with PdfRand margins matches the page that mass returns for this route, so the
        // millimetres line up.
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(PdfRand, PdfRand, PdfRand, PdfRand), QPageLayout::Millimeter));
        QPainter p;
        if (!p.begin(&w)) {
            fehler_ = QStringLiteral("Die PDF-Datei konnte nicht erzeugt werden.");
            return false;
        }
        zeichnen(p, w, elemente_);
        p.end();
    }
    // The file is named after the document, through dateiname, in the program folder.
    const std::string pfad = DateiPfad(ProgrammOrdner(), (dateiname(dokument_) + QStringLiteral(".pdf")).toStdString());
    if (!DateiAtomarSchreiben(pfad, puffer.data().toStdString())) {
        fehler_ = QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QString::fromStdString(pfad));
        return false;
    }
    // The path is kept and the file opened only after a successful write.
    letztePdf_ = QString::fromStdString(pfad);
    ShellOeffnen(letztePdf_);
    return true;
}

bool ZeilenDrucken(QWidget* fenster, const QString& dokument, int links, int rechts,
                   const std::vector<std::string>& zeilen, const QString& schrift)
{
    // One document on a single page.
    return SeitenDrucken(fenster, dokument, links, rechts, {zeilen}, schrift);
}

bool SeitenDrucken(QWidget* fenster, const QString& dokument, int links, int rechts,
                   const std::vector<std::vector<std::string>>& seiten, const QString& schrift)
{
    Printer.SetzeDokumentName(dokument);
    Printer.SetScaleMode(vbMillimeters);
    // Width in twips / 56.7 gives millimetres: 11906 / 56.7 is about 209.98, so 210. Setting
    // vbMillimeters first makes ScaleWidth the printable width in mm.
    const double seite = static_cast<double>(RundenGerade(Printer.Width() / 56.7));
    const double p = Printer.ScaleWidth();
    // Example with the PDF page and margins 20/20: ScaleLeft = 20 − (210 − 200)/2 − 20 = −5 and
    // ScaleWidth = 170, so x 0 lands at 5 × 200 / 170, about 5.9 mm.
    Printer.SetScaleLeft(links - (seite - p) / 2 - 20);
    Printer.SetScaleWidth(seite - links - rechts);
    if (!schrift.isEmpty()) Printer.SetFontName(schrift);
    for (size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0) Printer.NewPage();
        for (const auto& z : seiten[i]) Printer.Print(QString::fromStdString(z));
    }
    return DruckBeendenOderMelden(fenster);
}

bool DruckBeendenOderMelden(QWidget* fenster, const QString& text)
{
    if (Printer.EndDoc()) return true;
    // A printer that cannot be reached or a PDF that cannot be written is no silent no-op.
    MsgBox((text.isEmpty() ? QStringLiteral("Der Ausdruck konnte nicht gedruckt werden.") : text) +
               QStringLiteral("\r\n") + Printer.LetzterFehler(),
           vbExclamation, QString(), fenster);
    return false;
}
