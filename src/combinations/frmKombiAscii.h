// The window that writes all k-of-49 combinations, plain or filtered by Bank numbers
// or a range, into text files in a save folder.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <string>

#include "combinations/Kombinationsdateien.h"
#include "platform/Form.h"

class frmKombiAscii : public Form {
    Q_OBJECT
public:
    frmKombiAscii();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void optK_Click(int index);
    void optBZ_Click(int index);
    void cmdStart_Click();
    void Command2_Click();
    void cmdEnd_Click();
    void cmdSpeicherpfad_Click();
    void cmdOpen_Click();
    void cmdInfo_Click();

    // The writers of k = 6 .. 2; each hands over to its filtered twin when a filter
    // is chosen.
    void alle_sechser() { schreiben(6); }
    void alle_fuenfer() { schreiben(5); }
    void alle_vierer() { schreiben(4); }
    void alle_dreier() { schreiben(3); }
    void alle_zweier() { schreiben(2); }

    // The folder the user chose, or an empty text when the dialog was cancelled.
    QString BrowseForFolder(const QString& titel);

    bool KombiAbbruch = false;
    std::string Speicherpfad;  // ends in "/" or is empty
    int32_t AnzahlBankzahlen = 0;
    bool BereichAktiv = false;

    QFrame* Frame44 = nullptr;
    std::array<QRadioButton*, 7> optK{};  // 2..6
    QLabel* Label2 = nullptr;             // "Label2(0)"
    std::array<QLabel*, 3> lblB{};
    std::array<QRadioButton*, 7> optBZ{};
    std::array<QComboBox*, 6> cmbB{};  // 1..5
    QComboBox* cmbVon = nullptr;
    QComboBox* cmbBis = nullptr;
    QCheckBox* chkKN = nullptr;
    QFrame* f1 = nullptr;
    QLabel* lblx = nullptr;
    std::array<QRadioButton*, 2> optAll{};
    QPushButton* cmdOpen = nullptr;
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QRadioButton*, 4> optSep{};
    std::array<QRadioButton*, 2> optEx{};
    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* cmdSpeicherpfad = nullptr;
    QPushButton* cmdEnd = nullptr;
    std::array<QLabel*, 2> lblSpeicherordner{};
    QFrame* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Bezeichnung2 = nullptr;
    QFrame* Shape1 = nullptr;
    std::array<QFrame*, 2> Line99{};

private:
    void schreiben(int k);
    KombiAuftrag auftrag(int k) const;
    void eingabenSperren(bool gesperrt);
    std::string einstellungsdatei() const;
    bool fensterGeschlossen_ = false;  // the window was closed during the run
};
