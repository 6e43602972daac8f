/*
 * Gives the list view core a Qt window: a scroll area whose viewport shows a QImage back buffer
 * that the core paints through the nested painter class. Qt mouse, key, focus, wheel and drag
 * events are turned into the core's handlers, with buttons, modifier states and key codes
 * rewritten as small integers. The two Qt scroll bars mirror the core's scroll-bar model. Their
 * user actions go back to the model as requests, and `BalkenAbgleichen` copies the model's state
 * onto them after each write. `imLayout_` is shared between `BalkenAbgleichen` and `resizeEvent`,
 * so that the viewport resize caused by showing or hiding a bar does not start a second layout.
 */
#include "listview/ListViewWidget.h"

#include "platform/VB.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Splits &H00BBGGRR into channels; for example 0x00332211 gives red 0x11, green 0x22, blue 0x33.
QColor Farbe(int32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Modifier bits: shift 1, control 2, alt 4, so Ctrl+Shift gives 3.
int16_t Umschalt(Qt::KeyboardModifiers m)
{
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

// The single button that caused a press or release, using the same bit values as `Knoepfe`; other
// buttons give 0.
int16_t Knopf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The set of buttons held down during a move or drag, as an OR of the same bits.
int16_t Knoepfe(Qt::MouseButtons b)
{
    int16_t r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

// The virtual-key code of a key (0 when it has none).
int16_t TastenCode(const QKeyEvent* e)
{
    const int k = e->key();
    // Letters and digits map to their uppercase ASCII codes, so Qt::Key_C gives 67.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        // Keypad digits get their own range starting at 96, so keypad 5 gives 101.
        if (e->modifiers() & Qt::KeypadModifier) return static_cast<int16_t>(96 + (k - Qt::Key_0));
        return static_cast<int16_t>('0' + (k - Qt::Key_0));
    }
    // For example, F3 gives 112 + 2 = 114.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<int16_t>(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return 190;
    default: return 0;
    }
}

}  // namespace

// ---------------------------------------------------------------- painter

class ListView::Maler : public IListViewMaler {
public:
    explicit Maler(const ListView& lv) : lv_(lv) {}

    // Must be called before any drawing primitive: it opens the painter on the buffer and makes
    // the font metrics that `Text` needs for eliding. The palette colours for `Kante` are read
    // again on each call.
    void Beginnen(QImage& bild, const QFont& font)
    {
        p_.begin(&bild);
        p_.setFont(font);
        fm_.emplace(font, &bild);
        const QPalette pal = lv_.palette();
        hell_ = pal.color(QPalette::Light);
        halbhell_ = pal.color(QPalette::Midlight);
        schatten_ = pal.color(QPalette::Dark);
        dunkel_ = pal.color(QPalette::Shadow);
    }
    void Beenden() { p_.end(); }
    bool Aktiv() const { return p_.isActive(); }

    void Fuellen(const Rechteck& r, int32_t farbe) override
    {
        // Negative colours and empty or inverted rectangles draw nothing.
        if (farbe < 0 || r.Breite() <= 0 || r.Hoehe() <= 0) return;
        p_.fillRect(QRect(r.Left, r.Top, r.Breite(), r.Hoehe()), Farbe(farbe));
    }

    void Kante(const Rechteck& r, bool geaetzt, bool ohneRechts) override
    {
        // Inclusive pixel bounds; a rectangle of 10 by 4 at the origin gives x1 = 9 and y1 = 3.
        const int x0 = r.Left, y0 = r.Top, x1 = r.Right - 1, y1 = r.Bottom - 1;
        if (x1 < x0 || y1 < y0) return;
        // Raised: light outside and white inside at the top left, dark shadow
        // outside and shadow inside at the bottom right. Etched: a sunken outer
        // and a raised inner edge.
        const QColor aussenOL = geaetzt ? schatten_ : halbhell_;
        const QColor aussenUR = geaetzt ? hell_ : dunkel_;
        const QColor innenOL = hell_;
        const QColor innenUR = schatten_;
        auto h = [&](int xa, int xb, int y, const QColor& c) {
            if (xb >= xa) p_.fillRect(QRect(xa, y, xb - xa + 1, 1), c);
        };
        auto v = [&](int x, int ya, int yb, const QColor& c) {
            if (yb >= ya) p_.fillRect(QRect(x, ya, 1, yb - ya + 1), c);
        };
        // The bottom and right edges are drawn first, so the top and left edges drawn after them
        // own the shared corners.
        h(x0, x1, y1, aussenUR);
        if (!ohneRechts) v(x1, y0, y1, aussenUR);
        h(x0, x1, y0, aussenOL);
        v(x0, y0, y1, aussenOL);
        // Without the right side, the inner horizontal lines run up to the last column instead of
        // stopping one pixel short.
        const int ir = ohneRechts ? x1 : x1 - 1;
        h(x0 + 1, ir, y1 - 1, innenUR);
        if (!ohneRechts) v(x1 - 1, y0 + 1, y1 - 1, innenUR);
        h(x0 + 1, ir, y0 + 1, innenOL);
        v(x0 + 1, y0 + 1, y1 - 1, innenOL);
    }

    void Text(const Rechteck& r, std::string_view text, int32_t align, int32_t farbe) override
    {
        if (text.empty() || r.Breite() <= 0 || farbe < 0) return;
        const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
        flags |= align == 1 ? Qt::AlignRight : align == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        // Text is elided only when it is wider than the cell; the mnemonic flag keeps the "&" from
        // counting as a visible character.
        const QString anzeige = fm_->horizontalAdvance(t) > r.Breite()
                                    ? fm_->elidedText(t, Qt::ElideRight, r.Breite(), Qt::TextShowMnemonic)
                                    : t;
        p_.setPen(Farbe(farbe));
        p_.drawText(QRect(r.Left, r.Top, r.Breite(), r.Hoehe()), flags, anzeige);
    }

    void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t farbe) override
    {
        if (farbe < 0) return;
        const QColor c = Farbe(farbe);
        if (y1 == y2) {
            if (x1 == x2) return;
            // Horizontal lines leave out the end point in either direction: from 2 to 5 fills
            // 2..4, and from 5 to 2 fills 3..5.
            const int a = x1 < x2 ? x1 : x2 + 1, b = x1 < x2 ? x2 - 1 : x1;
            p_.fillRect(QRect(a, y1, b - a + 1, 1), c);
            return;
        }
        if (x1 == x2) {
            const int a = y1 < y2 ? y1 : y2 + 1, b = y1 < y2 ? y2 - 1 : y1;
            p_.fillRect(QRect(x1, a, 1, b - a + 1), c);
            return;
        }
        // Bresenham without the end point, as the platform draws lines.
        std::vector<QPoint> punkte;
        int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        int err = dx + dy, x = x1, y = y1;
        // The loop stops on reaching the end point before adding it, so the end point is left out
        // here too.
        while (!(x == x2 && y == y2)) {
            punkte.emplace_back(x, y);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        p_.setPen(c);
        p_.drawPoints(punkte.data(), static_cast<int>(punkte.size()));
    }

    void Fokusrahmen(const Rechteck& r) override
    {
        // Every other pixel of the frame, in black.
        std::vector<QPoint> punkte;
        const int x0 = r.Left, y0 = r.Top, x1 = r.Right - 1, y1 = r.Bottom - 1;
        for (int x = x0; x <= x1; x += 2) {
            punkte.emplace_back(x, y0);
            punkte.emplace_back(x, y1);
        }
        for (int y = y0; y <= y1; y += 2) {
            punkte.emplace_back(x0, y);
            punkte.emplace_back(x1, y);
        }
        p_.setPen(Qt::black);
        p_.drawPoints(punkte.data(), static_cast<int>(punkte.size()));
    }

private:
    // The widget is read only for its palette.
    const ListView& lv_;
    QPainter p_;
    // Optional because QFontMetrics cannot be built until the font and the paint device are known
    // in `Beginnen`.
    std::optional<QFontMetrics> fm_;
    QColor hell_, halbhell_, schatten_, dunkel_;
};

// ---------------------------------------------------------------- set-up

ListView::ListView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // The painter is created before `ReadProperties` below, which may already lay out and paint.
    maler_ = new Maler(*this);
    setFocusPolicy(Qt::StrongFocus);
    // Qt never decides on its own whether a bar is shown; `BalkenAbgleichen` switches each policy
    // as the model says.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tracking delivers moves with no button held, so the core can change the cursor over column
    // edges.
    viewport()->setMouseTracking(true);
    // The paint event covers the whole viewport from the buffer, so Qt need not erase it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The timer drives `tmrMove_Timer` every 15 ms while the core has it switched on through
    // `TimerMoveSetzen`.
    tmrMove_.setInterval(15);
    connect(&tmrMove_, &QTimer::timeout, this, [this] { tmrMove_Timer(); });

    // The window's own scroll bars: their user actions become the scroll notices
    // of the scroll-bar model, which decides the new position; wheel turns and
    // presses on the bars are caught by an event filter.
    for (int32_t bar : {0, 1}) {
        QScrollBar* sb = Balken(bar);
        sb->installEventFilter(this);
        connect(sb, &QAbstractSlider::actionTriggered, this, [this, bar](int aktion) { BalkenAktion(bar, aktion); });
        connect(sb, &QAbstractSlider::sliderReleased, this, [this, bar] {
            // Releasing the thumb reports the end of the drag, then the end of the movement, then
            // copies the resulting state back onto the bar.
            ScrollBars().Anforderung(bar, Scrollbars::DaumenLos);
            ScrollBars().Anforderung(bar, Scrollbars::BewegungEnde);
            BalkenAbgleichen(bar);
        });
    }
    // Installed before `ReadProperties`, so the scroll-bar set-up done there already reaches the
    // Qt bars.
    ScrollBars().Geschrieben = [this](int32_t bar) { BalkenAbgleichen(bar); };

    // A list placed on a window: the stored settings at their defaults.
    ReadProperties(ListViewEigenschaften{}, true);
}

ListView::~ListView()
{
    // Timer, filters, connections and the write callback are removed before `Terminate`, so that
    // detaching the scroll bars there cannot call back into this widget while it is being
    // destroyed.
    tmrMove_.stop();
    for (int32_t bar : {0, 1}) {
        Balken(bar)->removeEventFilter(this);
        Balken(bar)->disconnect(this);
    }
    ScrollBars().Geschrieben = nullptr;
    Terminate();
    delete maler_;
}

QScrollBar* ListView::Balken(int32_t eBar) const
{
    return eBar == 0 ? horizontalScrollBar() : verticalScrollBar();
}

void ListView::BalkenAbgleichen(int32_t eBar)
{
    QScrollBar* sb = Balken(eBar);
    const Scrollbars::Balken& p = ScrollBars().Plattform(eBar);
    {
        // Blocks the bar's signals while its range and value are set, so these writes are not
        // reported back as user scrolling.
        const QSignalBlocker sperre(sb);
        sb->setRange(p.rangeMin, ScrollBars().HoechstePosition(eBar));
        // Qt needs a step of at least 1, so a page or small change of 0 is shown as 1.
        sb->setPageStep(p.page > 0 ? p.page : 1);
        const int32_t schritt = ScrollBars().SmallChange(eBar);
        sb->setSingleStep(schritt > 0 ? schritt : 1);
        sb->setSliderPosition(p.pos);
        sb->setValue(p.pos);
        sb->setEnabled(p.aktiv);
    }
    bool& sichtbar = eBar == 0 ? hSichtbar_ : vSichtbar_;
    if (sichtbar != p.sichtbar) {
        sichtbar = p.sichtbar;
        const Qt::ScrollBarPolicy politik = p.sichtbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        // The viewport resize this causes needs no layout of its own: the layout
        // that shows or hides a bar measures the client area again itself.
        const bool vorher = imLayout_;
        // Keeps `resizeEvent` from running the core's resize during the policy change; the earlier
        // value is restored because this may run inside a layout that already set the flag.
        imLayout_ = true;
        if (eBar == 0)
            setHorizontalScrollBarPolicy(politik);
        else
            setVerticalScrollBarPolicy(politik);
        imLayout_ = vorher;
    }
}

void ListView::BalkenAktion(int32_t eBar, int aktion)
{
    QScrollBar* sb = Balken(eBar);
    switch (aktion) {
    case QAbstractSlider::SliderSingleStepAdd: ScrollBars().Anforderung(eBar, Scrollbars::ZeileRunter); break;
    case QAbstractSlider::SliderSingleStepSub: ScrollBars().Anforderung(eBar, Scrollbars::ZeileHoch); break;
    case QAbstractSlider::SliderPageStepAdd: ScrollBars().Anforderung(eBar, Scrollbars::SeiteRunter); break;
    case QAbstractSlider::SliderPageStepSub: ScrollBars().Anforderung(eBar, Scrollbars::SeiteHoch); break;
    case QAbstractSlider::SliderToMinimum: ScrollBars().Anforderung(eBar, Scrollbars::Anfang); break;
    case QAbstractSlider::SliderToMaximum: ScrollBars().Anforderung(eBar, Scrollbars::Ende); break;
    case QAbstractSlider::SliderMove:
        ScrollBars().Anforderung(eBar, Scrollbars::DaumenZiehen, sb->sliderPosition());
        break;
    default: break;
    }
    // The bar shows the position the model chose, not its own step.
    sb->setSliderPosition(ScrollBars().Value(eBar));
}

bool ListView::eventFilter(QObject* o, QEvent* e)
{
    // 0 for the horizontal bar, 1 for the vertical bar, -1 for any other object, which goes to the
    // base filter.
    const int32_t bar = o == horizontalScrollBar() ? 0 : o == verticalScrollBar() ? 1 : -1;
    if (bar < 0) return QAbstractScrollArea::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::Wheel:
        // Wheel turns over a bar go through the list's own notch counting and are consumed, so the
        // bar never scrolls by itself.
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
    case QEvent::MouseButtonPress: {
        const int16_t k = Knopf(static_cast<QMouseEvent*>(e)->button());
        // A press is reported to the model and then still handled by the bar.
        ScrollBars().Klick(bar, k);
        break;
    }
    case QEvent::MouseButtonRelease:
        // The end of a scroll action, reported after the bar has handled it.
        QTimer::singleShot(0, this, [this, bar] { ScrollBars().Anforderung(bar, Scrollbars::BewegungEnde); });
        break;
    default:
        break;
    }
    return QAbstractScrollArea::eventFilter(o, e);
}

// ---------------------------------------------------------------- window services

void ListView::ClientGroesse(int32_t& breite, int32_t& hoehe) const
{
    // Computed from the frame and the bars the model shows, so that it is right
    // at once, also before the scroll area has laid out its children.
    const QRect r = contentsRect();
    int w = r.width();
    int h = r.height();
    // Subtracts a bar's size hint only when the model shows that bar; the result never goes below
    // 0.
    if (ScrollBars().Plattform(1).sichtbar) w -= verticalScrollBar()->sizeHint().width();
    if (ScrollBars().Plattform(0).sichtbar) h -= horizontalScrollBar()->sizeHint().height();
    breite = w > 0 ? w : 0;
    hoehe = h > 0 ? h : 0;
}

int32_t ListView::PixelProZollY() const
{
    const int dpi = logicalDpiY();
    // Falls back to 96 when Qt reports no usable resolution.
    return dpi > 0 ? dpi : 96;
}

int32_t ListView::SystemFarbe(int32_t index) const
{
    // Sets the high bit on the index to form the system colour value, then returns the translated
    // colour.
    return static_cast<int32_t>(VBWert(VBFarbe(0x80000000u | static_cast<uint32_t>(index))));
}

void ListView::CursorClient(int32_t& x, int32_t& y) const
{
    const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
    x = p.x();
    y = p.y();
}

void ListView::ZeigerSetzen(int32_t zeiger)
{
    // Pointer 9 gives the horizontal resize cursor, 1 the arrow, and any other value the
    // viewport's default cursor.
    if (zeiger == 9)
        viewport()->setCursor(Qt::SizeHorCursor);
    else if (zeiger == 1)
        viewport()->setCursor(Qt::ArrowCursor);
    else
        viewport()->unsetCursor();
}

void ListView::TimerMoveSetzen(bool an)
{
    if (an)
        tmrMove_.start();
    else
        tmrMove_.stop();
}

void ListView::RahmenSetzen(int32_t stil)
{
    switch (stil) {
    case 0: setFrameStyle(QFrame::NoFrame); break;
    case 1:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        break;
    case 2:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        break;
    default: break;
    }
}

void ListView::DropModusSetzen(int32_t modus)
{
    // Drops are accepted only in mode 1, on both the widget and its viewport.
    setAcceptDrops(modus == 1);
    viewport()->setAcceptDrops(modus == 1);
}

void ListView::SchriftSetzen(const ListViewSchrift& schrift, int32_t textHoehe)
{
    QFont f = VBSchrift(QString::fromStdString(schrift.Name), schrift.Size, schrift.Weight >= 600, schrift.Italic,
                        schrift.Underline);
    f.setStrikeOut(schrift.Strikethrough);
    // The character height in pixels, as the row height assumes it.
    f.setPixelSize(textHoehe > 0 ? textHoehe : 1);
    font_ = f;
}

int32_t ListView::RadZeilen() const
{
    return QApplication::wheelScrollLines();
}

bool ListView::BackBufferErstellen(int32_t breite, int32_t hoehe)
{
    // A zero or negative size releases the buffer and reports failure.
    if (breite <= 0 || hoehe <= 0) {
        puffer_ = QImage();
        return false;
    }
    // The buffer is reused while its size stays the same and only reallocated when it changes.
    if (puffer_.width() != breite || puffer_.height() != hoehe) puffer_ = QImage(breite, hoehe, QImage::Format_RGB32);
    if (puffer_.isNull()) return false;
    return true;
}

void ListView::NeuzeichnenAnfordern()
{
    viewport()->update();
}

IListViewMaler* ListView::MalenBeginnen()
{
    // Without a buffer there is nothing to paint on, so the core skips the paint cycle.
    if (puffer_.isNull()) return nullptr;
    maler_->Beginnen(puffer_, font_);
    return maler_;
}

void ListView::MalenBeenden()
{
    // Ends painting only when `Beginnen` actually opened the painter.
    if (maler_->Aktiv()) maler_->Beenden();
}

// ---------------------------------------------------------------- events

void ListView::paintEvent(QPaintEvent*)
{
    // The core paints into the buffer first; the visible part is then copied starting at column
    // `QuellX`, with the client width and height.
    Malen();
    QPainter p(viewport());
    if (puffer_.isNull()) return;
    const Rechteck& c = ClientRect();
    p.drawImage(QPoint(0, 0), puffer_, QRect(QuellX(), 0, c.Right, c.Bottom));
}

void ListView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // Showing or hiding a bar inside the layout resizes the viewport again; the
    // outer layout measures the client area after that itself.
    if (imLayout_) return;
    // Runs the core's resize at most once for each outer resize; nested resizes from bar changes
    // return early while the flag is set.
    imLayout_ = true;
    UserControl_Resize();
    imLayout_ = false;
}

void ListView::mousePressEvent(QMouseEvent* e)
{
    // A fresh press ends any double-click state that was left over.
    nachDoppelklick_ = false;
    const QPointF p = e->position();
    UserControl_MouseDown(Knopf(e->button()), Umschalt(e->modifiers()), static_cast<float>(p.x()),
                          static_cast<float>(p.y()));
}

void ListView::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    UserControl_MouseMove(Knoepfe(e->buttons()), Umschalt(e->modifiers()), static_cast<float>(p.x()),
                          static_cast<float>(p.y()));
}

void ListView::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    UserControl_MouseUp(Knopf(e->button()), Umschalt(e->modifiers()), static_cast<float>(p.x()),
                        static_cast<float>(p.y()));
    // A click follows the release of the left button, except the second one of a
    // double click, which has raised DblClick instead.
    if (e->button() == Qt::LeftButton && !nachDoppelklick_) UserControl_Click();
    nachDoppelklick_ = false;
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click with another button is handled as an ordinary press.
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    nachDoppelklick_ = true;
    UserControl_DblClick();
}

void ListView::wheelEvent(QWheelEvent* e)
{
    // Fine-grained wheels send parts of a notch; they add up to whole notches.
    radRest_ += e->angleDelta().y();
    // Notches of 120 units: deltas of 40, 40 and 50 leave 40, then 80, then send 120 and keep 10.
    // Division truncates, so -130 sends -120 and keeps -10.
    const int ganze = radRest_ / 120 * 120;
    if (ganze != 0) {
        radRest_ -= ganze;
        ScrollBars().Rad(ganze);
    }
    e->accept();
}

void ListView::keyPressEvent(QKeyEvent* e)
{
    const int16_t code = TastenCode(e);
    const int16_t shift = Umschalt(e->modifiers());
    if (code != 0) UserControl_KeyDown(code, shift);
    int16_t ascii = 0;
    // Enter, Escape and Backspace are passed to KeyPress under their key codes. Otherwise only a
    // first character from 32 to 255 is passed, so control characters give no KeyPress.
    if (code == 13 || code == 27 || code == 8) {
        ascii = code;
    } else if (!e->text().isEmpty()) {
        const QChar c = e->text().at(0);
        if (c.unicode() >= 32 && c.unicode() < 256) ascii = static_cast<int16_t>(c.unicode());
    }
    if (ascii != 0) UserControl_KeyPress(ascii);
    e->accept();
}

void ListView::keyReleaseEvent(QKeyEvent* e)
{
    const int16_t code = TastenCode(e);
    // Auto-repeat releases are skipped, so a held key gives repeated KeyDown and KeyPress calls
    // but only one KeyUp.
    if (code != 0 && !e->isAutoRepeat()) UserControl_KeyUp(code, Umschalt(e->modifiers()));
    e->accept();
}

void ListView::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    UserControl_GotFocus();
}

void ListView::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    UserControl_LostFocus();
}

void ListView::Ziehen(QDropEvent* e, int16_t state)
{
    if (!Enabled()) {
        e->ignore();
        return;
    }
    // Receivers of the signal see the proposed action, and an effect of 0 afterwards refuses the
    // drop. Any other value is limited to the copy, move and link bits.
    int32_t effect = static_cast<int32_t>(e->proposedAction());
    int16_t button = Knoepfe(e->buttons());
    int16_t shift = Umschalt(e->modifiers());
    float x = static_cast<float>(e->position().x());
    float y = static_cast<float>(e->position().y());
    emit OLEDragOver(e->mimeData(), effect, button, shift, x, y, state);
    if (effect == 0) {
        e->ignore();
        return;
    }
    e->setDropAction(static_cast<Qt::DropAction>(effect & (Qt::CopyAction | Qt::MoveAction | Qt::LinkAction)));
    e->accept();
}

void ListView::dragEnterEvent(QDragEnterEvent* e)
{
    // State 0 for entering, 2 for moving over the list; leaving sends 1.
    Ziehen(e, 0);
}

void ListView::dragMoveEvent(QDragMoveEvent* e)
{
    Ziehen(e, 2);
}

void ListView::dragLeaveEvent(QDragLeaveEvent* e)
{
    if (Enabled()) {
        int32_t effect = 0;
        int16_t button = 0, shift = 0, state = 1;
        float x = 0, y = 0;
        // A leave carries no data, no buttons and a zero position.
        emit OLEDragOver(nullptr, effect, button, shift, x, y, state);
    }
    e->accept();
}

void ListView::dropEvent(QDropEvent* e)
{
    if (!Enabled()) {
        e->ignore();
        return;
    }
    int32_t effect = static_cast<int32_t>(e->dropAction());
    int16_t button = Knoepfe(e->buttons());
    int16_t shift = Umschalt(e->modifiers());
    float x = static_cast<float>(e->position().x());
    float y = static_cast<float>(e->position().y());
    emit OLEDragDrop(e->mimeData(), effect, button, shift, x, y);
    // A drop on an enabled list is always accepted with the proposed action, whatever effect the
    // receivers left.
    e->acceptProposedAction();
}
