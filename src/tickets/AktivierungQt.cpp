/*
 * Attaches an event filter to a window that calls a handler each time the window is shown or
 * becomes the active window. The filter is parented to the window, so it is deleted together with
 * the window.
 */
#include "tickets/AktivierungQt.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace {
class Aktivierungsfilter : public QObject {
public:
    Aktivierungsfilter(QWidget* fenster, std::function<void()> aktivieren)
        : QObject(fenster), fenster_(fenster), aktivieren_(std::move(aktivieren))
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == fenster_ &&
            (e->type() == QEvent::Show || (e->type() == QEvent::ActivationChange && fenster_->isActiveWindow())))
            aktivieren_();
        // Returning false lets the window handle every event as usual.
        return false;
    }

private:
    QWidget* fenster_;
    std::function<void()> aktivieren_;
};
}  // namespace

void BeiAktivierung(QWidget* fenster, std::function<void()> aktivieren)
{
    new Aktivierungsfilter(fenster, std::move(aktivieren));
}
