// The play-slip printing window: up to twelve tips as X marks on the pre-printed
// slip, with the slip's options, a print offset, a preview and the print run.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>

#include "platform/Form.h"
#include "tickets/Spielschein.h"
#include "widgets/ListBox.h"

// The preview: shows an image and reports the pointer in millimetres.
class SlipVorschau : public QWidget {
    Q_OBJECT
public:
    explicit SlipVorschau(QWidget* parent);
    QImage bild;
signals:
    void Bewegt(double xMm, double yMm);
protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

class frmTippen : public Form {
    Q_OBJECT
public:
    frmTippen();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // 49 flags (1..49), six of them set: one random tip.
    std::array<bool, 50> GenerateTipp() { return zufall_.GenerateTipp(); }
    // Draws the marks of the list's tips and of the options onto the preview.
    void zeichnen2();
    // Puts a mark into every cell of a field whose flag is set.
    void FillLotto(QImage& ziel, const std::array<bool, 50>& marken, double links, double oben);

    // The preview sequences.
    void Scheinaktualisierung();   // after options, quick tips, imports, hand-overs
    void Versatzneuzeichnen();     // after an offset change

    // Handlers.
    void Command1_Click();   // Info
    void Command2_Click();   // back
    void Command3_Click();   // align the slip picture with the offset
    void Command4_Click();   // show the ticket files
    void Command6_Click();   // refresh after a hand-over
    void Command10_Click();  // print
    void Command11_Click();  // quick tips
    void File1_Click();
    void HScroll1_Change();
    void VScroll1_Change();

    // The options as the controls hold them.
    Scheinoptionen Optionen() const;
    void OptionenSetzen(const Scheinoptionen& o);
    double h() const { return HScroll1->value() / 10.0; }
    double v() const { return VScroll1->value() / 10.0; }

    ListBox* List1 = nullptr;
    QGroupBox* FrameSpielart = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    std::array<QRadioButton*, 2> option1{};
    std::array<QRadioButton*, 2> Option3{};
    std::array<QRadioButton*, 2> chkGlueck{};
    std::array<QRadioButton*, 7> Option4{};
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    ListBox* File1 = nullptr;
    SlipVorschau* Picture1 = nullptr;
    QImage Picture2;  // the print image
    QImage Picture3;  // the slip picture
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;

    static const QString Standardtitel;

protected:

private:
    void aufbauen();
    void RotateSlipImage();
    void bildLeeren();
    void slipMalen(double hMm, double vMm);
    void versatzLabels();
    void optionGeklickt();

    Zufallstipp zufall_;
    bool laden_ = false;
    bool aufgebaut_ = false;
};

// The slip picture at 96 pixels per inch (646 x 404), drawn from the layout.
QImage Spielscheinbild();
