// The compact statistics page: eleven statistics of the selected series computed
// by the statistics engines and written as one HTML page into the program folder.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <array>

#include "platform/Form.h"
#include "widgets/ListBox.h"

// A round lamp of the window: a filled circle in its colour.
class KompaktLampe : public QWidget {
    Q_OBJECT
public:
    explicit KompaktLampe(QWidget* eltern) : QWidget(eltern) {}
    void Farbe(const QColor& c)
    {
        farbe_ = c;
        update();
    }
    QColor Farbe() const { return farbe_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor farbe_{192, 192, 192};
};

class frmLHTML : public Form {
    Q_OBJECT
public:
    frmLHTML();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    QLabel* Label3 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    ListBox* List2 = nullptr;
    QPushButton* Befehl1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Befehl2 = nullptr;
    QPushButton* Befehl3 = nullptr;
    ListBox* Liste1 = nullptr;
    QTimer* Zeit1 = nullptr;
    std::array<KompaktLampe*, 2> Figur1{};
    QLabel* Bezeichnung3 = nullptr;
    QLabel* Bezeichnung4 = nullptr;
    QFrame* Figur2 = nullptr;
    QFrame* Figur3 = nullptr;
    QFrame* Figur4 = nullptr;
    QFrame* Shape1 = nullptr;

private:
    void Befehl1_Click();
    void Command1_Click();
    void Befehl2_Click();
    void Befehl3_Click();
    void Zeit1_Timer();
    void fortschrittZuruecksetzen();
};
