// The main menu: one button per evaluation window, the series options with the
// status line, the panel of the combined evaluations and the number field.
#pragma once

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <optional>
#include <string>

#include "core/draws/Spielart.h"
#include "core/kit/Zufallsziehung.h"
#include "platform/Form.h"
#include "platform/Menue.h"

class frmLSTART : public Form, public Hauptmenue {
    Q_OBJECT
public:
    frmLSTART();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // When the menu hides itself around opening a window.
    enum class Reihenfolge { ZeigenDannVerbergen, VerbergenDannZeigen, UnsichtbarDannZeigenDannVerbergen };

    // Selects the option of a series and runs its click handler, which reloads the
    // series even when it is already selected (the Saturday option for either
    // Saturday value).
    void SerieWaehlen(Spielart serie) override;
    // Selects "Sa + Mi zusammen" and runs its click handler.
    void ZusammenWaehlen() override;
    // The series of the selected option; none while "Sa + Mi zusammen" is selected.
    std::optional<Spielart> GewaehlteSerie() const;
    // True from the start of the menu's unload handler on.
    bool Schliesst() const override { return schliesst_; }

    // Rewrites the caption and the status line as a mouse movement over the free
    // part of the window does.
    void StatuszeileErneuern();
    // Marks a new random tip on the number field, as a mouse movement over
    // "&Beenden" does.
    void NeuerZufallstipp();

    // The click handlers of the buttons that do not open a window the usual way.
    void Befehl1_Click();   // the popup of the tip generators
    void Befehl13_Click();  // closes the menu and ends the program
    void Befehl15_Click();  // help
    void Befehl16_Click();  // the info window
    void Command10_Click(); // Excel export of the loaded series
    void Command11_Click(); // PDF of the loaded series
    void cmdInfo2_Click();
    void cmdSpende_Click();
    void cmdU_Click();

    // Series options and status line.
    QRadioButton* option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QWidget* picU = nullptr;
    QLabel* Bezeichnung2 = nullptr;
    QFrame* ShapeUnten = nullptr;
    std::array<QLabel*, 2> Bezeichnung3{};

    // Number field: Bezeichnung1[1..49] inside Rahmen1(0).
    QGroupBox* Rahmen1 = nullptr;
    std::array<QLabel*, 50> Bezeichnung1{};

    QFrame* Shape2 = nullptr;
    QFrame* Shape44 = nullptr;

    // Buttons of the main area.
    QPushButton *Befehl1 = nullptr, *Befehl2 = nullptr, *Befehl3 = nullptr, *Befehl4 = nullptr,
                *Befehl5 = nullptr, *Befehl6 = nullptr, *Befehl7 = nullptr, *Befehl8 = nullptr,
                *Befehl9 = nullptr, *Befehl10 = nullptr, *Befehl11 = nullptr, *Befehl13 = nullptr,
                *Befehl14 = nullptr, *Befehl15 = nullptr, *Befehl16 = nullptr, *Befehl17 = nullptr,
                *Befehl18 = nullptr, *Befehl20 = nullptr, *Befehl21 = nullptr, *Befehl22 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command5 = nullptr, *Command6 = nullptr,
                *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr, *Command10 = nullptr,
                *Command11 = nullptr, *Command12 = nullptr, *Command13 = nullptr;
    QPushButton *cmdFolge = nullptr, *cmdZeileSpalt2 = nullptr, *cmdEndziffer = nullptr, *cmdDec = nullptr,
                *cmdTeilkombi = nullptr, *cmdAScii = nullptr, *cmdInfo2 = nullptr, *cmdSpende = nullptr;

    // The panel of the combined evaluations and its buttons.
    QFrame* frameRollo = nullptr;
    QPlainTextEdit* txtRollo = nullptr;
    QLabel* imgRollo = nullptr;
    QFrame* ShapeRollo = nullptr;
    QPushButton *cmdU = nullptr, *cmdZeitreiseZusammen = nullptr, *cmdSAuswertung = nullptr,
                *cmdHZusammen = nullptr, *cmdHproJahrall = nullptr, *cmdHSW_zusammen = nullptr,
                *Command14 = nullptr, *cmdH_SZ_Jahr_all = nullptr, *cmdHSZproWocheZusammen = nullptr,
                *cmdZuletztZusammen = nullptr, *cmdBank = nullptr, *cmdFolgeziehung = nullptr,
                *cmdPrim = nullptr, *cmdZusammenZeileSpalte = nullptr, *Command4 = nullptr, *cmdGU = nullptr,
                *Command3 = nullptr, *cmd49 = nullptr, *cmd456Zusammen = nullptr, *cmdAlleKombis = nullptr,
                *cmdTreffer = nullptr, *Command15 = nullptr, *cmdGroupZusammen = nullptr;

    // The popup of the tip generators and its entries.
    QMenu* mnuOption = nullptr;
    QAction *mnuStatistik = nullptr, *mnuSeparate = nullptr, *mnuDruck = nullptr, *mnuSchein = nullptr,
            *mnuAnimat = nullptr, *mnuComputer = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:

    void aufbauen();
    void FensterOeffnen(const char* fenster, Reihenfolge reihenfolge);
    void Exportieren(const char* fenster);
    void PopupEintrag(QAction* eintrag, const char* fenster);
    void SerienOption_Click(Spielart serie);
    void Option4_Click();
    void SpielartLaden(Spielart serie);
    void Hinweis(QObject* steuerelement);
    void TippMarkieren(bool vorherLoeschen);

    bool schliesst_ = false;
    Zufallsgenerator zufall_;
};

// The menu's loaded instance, or nullptr. Other windows reach the menu through
// platform/Menue.h.
frmLSTART* Menue();
