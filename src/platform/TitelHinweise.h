// Hints in the title bar: a window shows a control's text in its title while the
// pointer is over that control.
#pragma once

#include <QObject>
#include <QString>

#include <map>

class QEvent;
class QWidget;

class TitelHinweise : public QObject {
public:
    explicit TitelHinweise(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}
    void Setzen(QWidget* steuerelement, const QString& text);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* fenster_;
    std::map<QObject*, QString> texte_;
};
