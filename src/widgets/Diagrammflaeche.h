// A picture box for bar charts: drawn in pixels, keeping its picture across
// repaints, and animated by a timer that adds one bar per tick, so the bars appear
// one after another while the window stays responsive.
//
// How a window uses it:
//     Picture1 = new Diagrammflaeche(this);  Picture1->setGeometry(...);
//     Picture1->HintergrundSetzen(FarbeOliv);  Picture1->setFont(VBSchrift("Courier New", 9.75));
//   to draw (the bars in pixels; text at its top-left corner):
//     std::vector<Diagrammflaeche::Balken> b;
//     for (...) b.push_back({QRectF(0, 15 * i, laenge, 12), farbeBGR, text, QPointF(2, 15 * i + (12 - Picture1->TextHoehe()) / 2.0)});
//     Picture1->Zeichnen(std::move(b), 5);         // one bar every 5 ms
//   Zeichnen first clears the picture and cancels a running animation, so a new
//   chart never waits for or mixes with the old one; nothing nests. Fertig() is
//   raised when the last bar stands. Cls() clears (and cancels); Vollenden() draws
//   the bars still waiting at once (tests, and a window that closes).
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "core/kit/Farben.h"

class Diagrammflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Diagrammflaeche(QWidget* eltern = nullptr);

    struct Balken {
        QRectF rechteck;     // the filled bar, pixels
        uint32_t farbe = FarbeSchwarz;  // &H00BBGGRR
        QString text;        // written over the bar, empty for none
        QPointF textOrt;     // top-left corner of the text
    };

    // Background colour (&H00BBGGRR); clears the picture.
    void HintergrundSetzen(uint32_t bgr);
    uint32_t Hintergrund() const { return hintergrund_; }
    // Clears the picture and cancels a running animation.
    void Cls();
    // Clears the picture and draws `balken` one by one, one every `abstandMs`
    // milliseconds (all at once for 0 or less).
    void Zeichnen(std::vector<Balken> balken, int abstandMs);
    // Draws at once the bars of the running animation that still wait.
    void Vollenden();
    bool Laeuft() const { return naechster_ < balken_.size(); }
    // Height of one line of text in the canvas font.
    int TextHoehe() const;
    // The bars of the last chart (all of them, drawn or waiting).
    const std::vector<Balken>& Diagramm() const { return balken_; }
    // The picture as it stands.
    const QImage& Bild() const { return bild_; }

signals:
    void Fertig();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void naechsterBalken();
    void malen(const Balken& b);

    QImage bild_;
    uint32_t hintergrund_ = FarbeWeiss;
    std::vector<Balken> balken_;
    size_t naechster_ = 0;
    QTimer takt_;
};
