/*
 * Draws bar charts into an image it keeps and copies that image to the screen on each paint.
 * Zeichnen() either paints all bars at once or lets the timer add one bar per tick through
 * naechsterBalken(). Cls() stops the timer and empties the bar list, so each chart starts from a
 * blank image. naechster_, the index of the next bar to paint, is shared by the animation,
 * Vollenden() and Laeuft().
 */
#include "widgets/Diagrammflaeche.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

#include "platform/VB.h"

Diagrammflaeche::Diagrammflaeche(QWidget* eltern) : QWidget(eltern)
{
    takt_.setParent(this);
    connect(&takt_, &QTimer::timeout, this, &Diagrammflaeche::naechsterBalken);
    // paintEvent covers the whole widget with the image, which resizeEvent keeps at the widget's
    // size, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Diagrammflaeche::HintergrundSetzen(uint32_t bgr)
{
    hintergrund_ = bgr;
    Cls();
}

void Diagrammflaeche::Cls()
{
    takt_.stop();
    balken_.clear();
    naechster_ = 0;
    // The image is rebuilt only when its size differs from the widget's, and it is at least 1×1 so
    // that a widget of zero size still has a picture.
    if (bild_.size() != size()) bild_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild_.fill(VBFarbe(hintergrund_));
    update();
}

void Diagrammflaeche::Zeichnen(std::vector<Balken> balken, int abstandMs)
{
    Cls();
    balken_ = std::move(balken);
    // With no delay or no bars, everything is painted now and Fertig() is emitted before Zeichnen
    // returns. Otherwise the first bar appears one interval after the call.
    if (abstandMs <= 0 || balken_.empty()) {
        while (naechster_ < balken_.size()) malen(balken_[naechster_++]);
        update();
        emit Fertig();
        return;
    }
    takt_.start(abstandMs);
}

void Diagrammflaeche::Vollenden()
{
    // With no animation running, there is nothing to finish and Fertig() is not emitted.
    if (!Laeuft()) return;
    takt_.stop();
    while (naechster_ < balken_.size()) malen(balken_[naechster_++]);
    update();
    emit Fertig();
}

void Diagrammflaeche::naechsterBalken()
{
    if (naechster_ < balken_.size()) malen(balken_[naechster_++]);
    update();
    if (naechster_ >= balken_.size()) {
        takt_.stop();
        emit Fertig();
    }
}

void Diagrammflaeche::malen(const Balken& b)
{
    QPainter p(&bild_);
    // Rectangles of zero width or height are skipped, so a bar can carry text alone.
    if (b.rechteck.width() > 0 && b.rechteck.height() > 0) p.fillRect(b.rechteck, VBFarbe(b.farbe));
    if (!b.text.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics fm(font());
        p.drawText(QRectF(b.textOrt, QSizeF(fm.horizontalAdvance(b.text) + 2, fm.height())),
                   Qt::AlignLeft | Qt::AlignTop, b.text);
    }
}

int Diagrammflaeche::TextHoehe() const
{
    return QFontMetrics(font()).height();
}

void Diagrammflaeche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, bild_);
}

void Diagrammflaeche::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The picture keeps what is drawn; a larger box shows background beyond it.
    QImage neu(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    neu.fill(VBFarbe(hintergrund_));
    QPainter(&neu).drawImage(0, 0, bild_);
    bild_ = std::move(neu);
}
