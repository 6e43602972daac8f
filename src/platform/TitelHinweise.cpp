#include "platform/TitelHinweise.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

void TitelHinweise::Setzen(QWidget* s, const QString& text)
{
    texte_[s] = text;
    s->setMouseTracking(true);
    s->installEventFilter(this);
}

void TitelHinweise::Grundtitel(const QString& titel)
{
    Grundtitel([f = fenster_, titel] { f->setWindowTitle(titel); });
}

void TitelHinweise::Grundtitel(std::function<void()> zuruecksetzen)
{
    if (!grund_) {
        fenster_->setMouseTracking(true);
        fenster_->installEventFilter(this);
    }
    grund_ = std::move(zuruecksetzen);
}

bool TitelHinweise::eventFilter(QObject* o, QEvent* e)
{
    if (o == fenster_ && grund_) {
        // Only the free part of the window: a move over a control that Qt passes on
        // to the window keeps that control's hint.
        if (e->type() == QEvent::MouseMove &&
            !fenster_->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            grund_();
        return false;
    }
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        auto it = texte_.find(o);
        if (it == texte_.end()) return false;
        if (e->type() == QEvent::MouseMove) {
            // A move that a control with its own hint passed on to its parent keeps
            // that control's hint.
            auto* w = static_cast<QWidget*>(o);
            for (QWidget* c = w->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()); c && c != w;
                 c = c->parentWidget())
                if (texte_.count(c)) return false;
        }
        fenster_->setWindowTitle(it->second);
    }
    return false;
}
