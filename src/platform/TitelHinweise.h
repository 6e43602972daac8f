// Hints in the title bar: a window shows a control's text in its title while the
// pointer is over that control, and its own title again when the pointer moves
// over the window itself.
//
//     auto* hinweise = new TitelHinweise(this);          // owned by the window
//     hinweise->Setzen(Befehl1, QStringLiteral("Startet die Auswertung."));
//     hinweise->Grundtitel(QStringLiteral("Häufigkeit"));  // or a function for a title
//                                                          // that depends on the window's state
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QEvent;
class QWidget;

class TitelHinweise : public QObject {
public:
    explicit TitelHinweise(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}
    void Setzen(QWidget* steuerelement, const QString& text);
    // What a mouse movement over the free part of the window does (not over one of
    // its controls): show `titel`, or run `zuruecksetzen` (which sets the title and
    // may do more). Switches the window's mouse tracking on.
    void Grundtitel(const QString& titel);
    void Grundtitel(std::function<void()> zuruecksetzen);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* fenster_;
    std::map<QObject*, QString> texte_;
    std::function<void()> grund_;
};
