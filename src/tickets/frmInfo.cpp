/*
 * Sets up the fixed-size hint window: a read-only text box, a picture drawn by Einzugsbild in a
 * label of exactly the picture's size, two labels pointing at it and a button that unloads the
 * window; loading only centres it.
 */
#include "tickets/frmInfo.h"

#include <QPainter>
#include <QPainterPath>

#include "core/kit/Farben.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmInfo, "frmInfo");

// Paints on a 350 x 246 image, the same size as Image1's rectangle, over a light grey ground.
QImage Einzugsbild()
{
    QImage b(350, 246, QImage::Format_RGB32);
    b.fill(QColor(236, 236, 236));
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    // The printer seen from the front, its single-sheet feed open at the top.
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(190, 190, 195));
    p.drawRoundedRect(QRectF(40, 120, 270, 100), 10, 10);
    p.setBrush(QColor(150, 150, 155));
    p.drawRect(QRectF(80, 105, 190, 18));
    // The two guides set to the slip's width.
    p.setBrush(QColor(90, 90, 95));
    p.drawRect(QRectF(112, 60, 8, 60));
    p.drawRect(QRectF(230, 60, 8, 60));
    // The slip, its narrow right side first, standing in the slot.
    p.setBrush(VBFarbe(FarbeScheinpapier));
    p.setPen(QPen(VBFarbe(FarbeScheinrot), 1.5));
    // The slip spans x 121 to 229, just inside the guides whose inner edges lie at 120 and 230.
    p.drawRect(QRectF(121, 20, 108, 95));
    // Six boxes 14 pixels apart, the last at y 96 to 106, stay inside the slip, which ends at y
    // 115.
    for (int k = 0; k < 6; ++k) p.drawRect(QRectF(127, 26 + 14 * k, 40, 10));
    p.setPen(QPen(QColor(30, 30, 160), 3));
    QPainterPath pfeil;
    // A downward arrow right of the slip: shaft from y 20 to 90, head lines meeting at y 95.
    pfeil.moveTo(300, 20);
    pfeil.lineTo(300, 90);
    p.drawPath(pfeil);
    p.drawLine(QPointF(300, 95), QPointF(290, 78));
    p.drawLine(QPointF(300, 95), QPointF(310, 78));
    return b;
}

frmInfo::frmInfo() : Form(QStringLiteral("frmInfo"))
{
    setWindowTitle(QStringLiteral("Lotto-Tipps Info"));
    setFixedSize(640, 540);
    Text1 = Steuerelement<QPlainTextEdit>(this, "Text1", QRect(10, 10, 620, 250));
    Text1->setReadOnly(true);
    Text1->setFont(VBSchrift(QStringLiteral("Courier New"), 9));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FarbeSetzen(Text1, {QPalette::Base}, FarbeCremegelb);
    Image1 = Steuerelement<QLabel>(this, "Image1", QRect(10, 270, 350, 246));
    Image1->setPixmap(QPixmap::fromImage(Einzugsbild()));
    Label2 = Beschriftung(this, "Label2", QStringLiteral("<<==="), QRect(370, 380, 60, 20));
    Label1 = Beschriftung(this, "Label1", QStringLiteral("Auf diese Weise muss der Spielschein in den Drucker eingelegt werden."),
                          QRect(430, 360, 200, 60));
    Label1->setWordWrap(true);
    Command1 = Knopf(this, "Command1", QStringLiteral("<<"), QRect(560, 500, 70, 30));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmInfo::Form_Load() { Zentrieren(); }
