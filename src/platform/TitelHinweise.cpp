#include "platform/TitelHinweise.h"

#include <QEvent>
#include <QWidget>

void TitelHinweise::Setzen(QWidget* s, const QString& text)
{
    texte_[s] = text;
    s->setMouseTracking(true);
    s->installEventFilter(this);
}

bool TitelHinweise::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        auto it = texte_.find(o);
        if (it != texte_.end()) fenster_->setWindowTitle(it->second);
    }
    return false;
}
