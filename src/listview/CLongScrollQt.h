// CLongScroll for the windows: the client is a QScrollBar, and Change and Scroll
// are signals.
#pragma once

#include "listview/CLongScroll.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QScrollBar;

class CLongScrollQt : public QObject, public CLongScroll {
    Q_OBJECT
public:
    explicit CLongScrollQt(QObject* parent = nullptr);
    ~CLongScrollQt() override;

    // nullptr disconnects; a QScrollBar becomes the client; any other object
    // raises &H80040201 "Client object must be a scrollbar." (ListViewFehler) and
    // keeps the old client.
    void Client(QObject* objekt);
    QScrollBar* ClientBar() const;
    using CLongScroll::Client;

signals:
    void Change();
    void Scroll();

protected:
    void Raise_Change() override { emit Change(); }
    void Raise_Scroll() override { emit Scroll(); }

private:
    class Adapter;
    std::unique_ptr<Adapter> adapter_;
};
