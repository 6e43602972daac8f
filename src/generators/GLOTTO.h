// The random tip generator: six random tips of six numbers per click, each on its
// own number field and in two lists (drawing order, ascending), the count of every
// number tipped since the window opened, the printout of the tips, and a click on a
// tip's frame hands that tip to the tip comparison.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cstdint>

#include "core/kit/Zufallsziehung.h"
#include "platform/Form.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

class GLOTTO : public Form {
    Q_OBJECT
public:
    GLOTTO();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void Befehl1_Click();  // six tips
    void Befehl2_Click();  // back to the menu
    void Befehl3_Click();  // drawing order
    void Befehl6_Click();  // ascending
    void Befehl7_Click();  // statistics
    void Befehl8_Click();  // statistics away
    void Befehl4_Click();  // info
    void Befehl5_Click();  // print
    // The tip hand-over of the field in frame i (0..5).
    void Rahmen1_Click(int i);
    // Prints the tips with the margins in millimetres (lines per page unused).
    void TipsDrucken(int links, int rechts, int zeilenProSeite);

    std::array<QGroupBox*, 6> Rahmen1{};
    // Bezeichnung[f] is the field Bezeichnung(f+1) in Rahmen1(f).
    std::array<TippfeldLabels, 6> Bezeichnung{};
    // Liste[1..12]: 1..6 drawing order, 7..12 ascending (element 0 unused).
    std::array<ListBox*, 13> Liste{};
    QGroupBox* Rahmen7 = nullptr;
    std::array<QLabel*, 50> bezeichnung59{};   // 1..49
    std::array<QLabel*, 49> bezeichnung114{};  // 0..48
    QLabel *Bezeichnung57 = nullptr, *Bezeichnung58 = nullptr, *Bezeichnung109 = nullptr, *Bezeichnung7 = nullptr;
    QPushButton *Befehl1 = nullptr, *Befehl2 = nullptr, *Befehl3 = nullptr, *Befehl4 = nullptr, *Befehl5 = nullptr,
                *Befehl6 = nullptr, *Befehl7 = nullptr, *Befehl8 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Zufallsgenerator zufall_;
    Gezogen Gezogen_{};
    std::array<int32_t, 49> anzahl_{};
    int32_t tipps_ = 0;
};
