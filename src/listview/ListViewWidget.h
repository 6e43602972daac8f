// The list view control of the result windows: a QAbstractScrollArea that paints
// the list of ListViewKern into a back buffer and maps the window's mouse, wheel,
// keyboard, focus, scroll-bar and drop events onto it. The host-facing members are
// those of ListViewKern; the events are the signals below (connect them directly:
// the by-reference arguments may be changed by the host).
#pragma once

#include "listview/ListViewKern.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QImage>
#include <QTimer>

class QMimeData;
class QScrollBar;

class ListView : public QAbstractScrollArea, public ListViewKern {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // The back buffer as last painted (for tests).
    const QImage& BackBuffer() const { return puffer_; }
    // The font the rows are drawn with.
    const QFont& DrawFont() const { return font_; }

signals:
    void ItemsMoved();
    void DblClick(int32_t ItemIndex);
    void Click(int32_t ItemIndex);
    void ColumnClick(int32_t ColumnIndex);
    void MouseDown(int32_t ItemIndex, int16_t MouseButton, int16_t Shift, float X, float Y);
    void MouseUp(int32_t ItemIndex, int16_t MouseButton, int16_t Shift, float X, float Y);
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void ItemCheck(int32_t ItemIndex);
    // Drops on the list while OLEDropMode is 1 (the data holds, for example, the
    // dropped files as URLs). Effect: 0 none, 1 copy, 2 move, 4 link.
    void OLEDragDrop(const QMimeData* Data, int32_t& Effect, int16_t& MouseButton, int16_t& Shift, float& X, float& Y);
    // state: 0 enter, 1 leave (Data is nullptr then), 2 over.
    void OLEDragOver(const QMimeData* Data, int32_t& Effect, int16_t& Button, int16_t& Shift, float& X, float& Y,
                     int16_t& state);
    // The list never starts a drag of its own, so these four are never raised.
    void OLECompleteDrag(int32_t& Effect);
    void OLEGiveFeedback(int32_t& Effect, bool& DefaultCursors);
    void OLESetData(QMimeData* Data, int16_t& DataFormat);
    void OLEStartDrag(QMimeData* Data, int32_t& AllowedEffects);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void scrollContentsBy(int, int) override {}
    bool eventFilter(QObject* o, QEvent* e) override;

    // Window services of the list.
    void ClientGroesse(int32_t& breite, int32_t& hoehe) const override;
    int32_t PixelProZollY() const override;
    int32_t SystemFarbe(int32_t index) const override;
    void CursorClient(int32_t& x, int32_t& y) const override;
    void ZeigerSetzen(int32_t zeiger) override;
    void TimerMoveSetzen(bool an) override;
    void RahmenSetzen(int32_t stil) override;
    void DropModusSetzen(int32_t modus) override;
    void SchriftSetzen(const ListViewSchrift& schrift, int32_t textHoehe) override;
    int32_t RadZeilen() const override;
    bool BackBufferErstellen(int32_t breite, int32_t hoehe) override;
    void NeuzeichnenAnfordern() override;
    IListViewMaler* MalenBeginnen() override;
    void MalenBeenden() override;

    void Raise_ItemsMoved() override { emit ItemsMoved(); }
    void Raise_DblClick(int32_t i) override { emit DblClick(i); }
    void Raise_Click(int32_t i) override { emit Click(i); }
    void Raise_ColumnClick(int32_t i) override { emit ColumnClick(i); }
    void Raise_MouseDown(int32_t i, int16_t b, int16_t s, float x, float y) override { emit MouseDown(i, b, s, x, y); }
    void Raise_MouseUp(int32_t i, int16_t b, int16_t s, float x, float y) override { emit MouseUp(i, b, s, x, y); }
    void Raise_KeyDown(int16_t& k, int16_t& s) override { emit KeyDown(k, s); }
    void Raise_KeyUp(int16_t& k, int16_t& s) override { emit KeyUp(k, s); }
    void Raise_KeyPress(int16_t& k) override { emit KeyPress(k); }
    void Raise_ItemCheck(int32_t i) override { emit ItemCheck(i); }

private:
    class Maler;
    QScrollBar* Balken(int32_t eBar) const;
    void BalkenAbgleichen(int32_t eBar);
    void BalkenAktion(int32_t eBar, int aktion);
    void Ziehen(QDropEvent* e, int16_t state);

    QImage puffer_;
    QFont font_;
    QTimer tmrMove_;
    Maler* maler_ = nullptr;
    bool imLayout_ = false;
    bool nachDoppelklick_ = false;
    int radRest_ = 0;
    bool hSichtbar_ = false;
    bool vSichtbar_ = false;
};
