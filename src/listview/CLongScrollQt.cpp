/*
 * Connects CLongScroll to a QScrollBar through a private Adapter. The Adapter forwards the scroll
 * properties, turns the bar's valueChanged into OnClientChange and its sliderMoved into
 * OnClientScroll. Raise_Change and Raise_Scroll come out as the Change and Scroll signals. Client
 * swaps the adapter, and with it the bar connections.
 */
#include "listview/CLongScrollQt.h"

#include <QScrollBar>

// The scroll bar seen through its properties. Its position is the slider's, so
// that a dragged thumb reads where it is; the bar does not track, so its value
// changes (the Change event) only on steps, on release and when set.
class CLongScrollQt::Adapter : public ILongScrollClient {
public:
    Adapter(CLongScrollQt& ls, QScrollBar* bar) : bar_(bar)
    {
        bar->setTracking(false);
        // The connections use ls as their context object, so Qt drops them if ls is destroyed
        // while the bar still lives.
        verbindungen_[0] = QObject::connect(bar, &QAbstractSlider::valueChanged, &ls, [&ls] { ls.OnClientChange(); });
        verbindungen_[1] = QObject::connect(bar, &QAbstractSlider::sliderMoved, &ls, [&ls] { ls.OnClientScroll(); });
    }
    ~Adapter() override
    {
        // After disconnecting, a replaced or discarded bar no longer calls into ls.
        for (const auto& v : verbindungen_) QObject::disconnect(v);
    }
    QScrollBar* Bar() const { return bar_; }

    bool IstScrollbar() const override { return true; }
    int32_t Value() const override { return bar_ ? bar_->sliderPosition() : 0; }
    void Value(int32_t v) override
    {
        if (bar_) bar_->setValue(v);
    }
    int32_t Min() const override { return bar_ ? bar_->minimum() : 0; }
    void Min(int32_t v) override
    {
        if (bar_) bar_->setMinimum(v);
    }
    int32_t Max() const override { return bar_ ? bar_->maximum() : 0; }
    void Max(int32_t v) override
    {
        if (bar_) bar_->setMaximum(v);
    }
    int32_t SmallChange() const override { return bar_ ? bar_->singleStep() : 0; }
    void SmallChange(int32_t v) override
    {
        if (bar_) bar_->setSingleStep(v);
    }
    int32_t LargeChange() const override { return bar_ ? bar_->pageStep() : 0; }
    void LargeChange(int32_t v) override
    {
        if (bar_) bar_->setPageStep(v);
    }

private:
    // QPointer turns null if the bar is deleted elsewhere; the getters then return 0 and the
    // setters do nothing.
    QPointer<QScrollBar> bar_;
    QMetaObject::Connection verbindungen_[2];
};

CLongScrollQt::CLongScrollQt(QObject* parent) : QObject(parent) {}

// The base drops its client pointer before the adapter_ member is destroyed.
CLongScrollQt::~CLongScrollQt()
{
    CLongScroll::Client(nullptr);
}

QScrollBar* CLongScrollQt::ClientBar() const
{
    return adapter_ ? adapter_->Bar() : nullptr;
}

void CLongScrollQt::Client(QObject* objekt)
{
    if (!objekt) {
        CLongScroll::Client(nullptr);
        adapter_.reset();
        return;
    }
    auto* bar = qobject_cast<QScrollBar*>(objekt);
    // Throws before adapter_ changes, so the old bar stays the client.
    if (!bar) ClientFehler();
    auto neu = std::make_unique<Adapter>(*this, bar);
    // The old adapter, and with it its connections, is destroyed before the base is pointed at the
    // new one.
    adapter_.reset();
    adapter_ = std::move(neu);
    CLongScroll::Client(adapter_.get());
}
