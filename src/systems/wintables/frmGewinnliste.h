// The win-table window: holds one system (handed over by a system window or
// imported from a system file), computes its win table with the two grouped views,
// its guarantee table and the six-combination check, puts it onto other
// Systemzahlen, and saves the tables as text or HTML.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/kit/Zufallsziehung.h"
#include "core/kit/clsTimer.h"
#include "platform/Form.h"
#include "platform/Laufkit.h"
#include "platform/Systemuebergabe.h"
#include "systems/wintables/Gewinntabelle.h"
#include "systems/wintables/Gewinntabellendatei.h"
#include "widgets/ListBox.h"
#include "widgets/Tippfeld.h"

class frmGewinnliste : public Form, public SystemEmpfaenger {
    Q_OBJECT
public:
    frmGewinnliste();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void SystemUebernehmen(const Systemuebergabe& s) override;

    // The window's procedures, also for other windows and tests.
    void loadParameter();
    void Swap();
    void zufall();
    void zahl_umschalten(int Index);
    void option1_Click(int Index);
    void Check1_Click();
    void Command1_Click();   // &Abbruch
    void Command2_Click();   // &Zufall
    void Command3_Click();   // &Info
    void Command4_Click();   // Garantie&verhältnisse prüfen
    void Command5_Click();   // &Swap: opens the editing panel
    void Command6_Click();   // &<<: hides it
    void Command7_Click();   // S&peichern: the system as a system file
    void Command8_Click();   // <<    &Beenden
    void Command9_Click();   // <
    void Command10_Click();  // >
    void Command11_Click();  // L&öschen
    void Command12_Click();  // Te&xt Datei
    void Command14_Click();  // S&ystem importieren
    void Command16_Click();  // HT&ML Datei
    void Command18_Click();  // 6: the six-combination check
    void Command19_Click();  // &Gewinntabellen erstellen
    void Command20_Click();  // &Clipboard
    void cmdAnzahl_Click();  // H&äufigkeit
    void speichern_txt();
    void speichern_html();
    // A file dropped on the window or its system list.
    void DateiFallenLassen(const QString& pfad);

    QString Tag;            // the Systemparameter of a handed-over system
    QString Command14_Tag;  // a file to import without the dialog

    int32_t AnzahlSystemzahlen = 0;
    std::vector<int32_t> Systemzahlen;  // position p at index p - 1
    bool Abbruchflag = false;
    bool mitSZ = true;
    QString ImportOrdner;
    int32_t kombiZaehler = 0;
    int32_t anzahlKombis = 0;

    QGroupBox* Frame1 = nullptr;
    ListBox* List2 = nullptr;
    ListBox* List3 = nullptr;
    QPlainTextEdit* Text10 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 3> option1{};
    ListBox* lstDetail = nullptr;
    ListBox* lstG1 = nullptr;
    ListBox* lstG2 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command16 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command19 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command14 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command20 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command18 = nullptr;
    QLabel* Label101 = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* lblErrorStatus = nullptr;

    QWidget* Picture2 = nullptr;
    QGroupBox* frame3 = nullptr;
    TippfeldLabels Bezeichnung6{};
    QLabel* Label1 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* cmdAnzahl = nullptr;
    ListBox* lstZH = nullptr;
    ListBox* lstHTMLtemp = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // A failed import leaves its rows shown up to the faulty one, but holds no system.
    bool SystemGehalten() const { return !importFehlgeschlagen_ && List2->ListCount() >= 2; }
    Gewinnsystem Systemstand() const;
    std::vector<std::string> Zeilen(const ListBox* l) const;
    void Setzen(ListBox* l, const std::vector<std::string>& z);
    // A computation's run: while it is on, nothing that changes the system or starts
    // another run; closing the window cancels it.
    Laufart Rechenlauf();
    bool Zwischendurch();  // lets the event loop run at most every 30 ms; the abort flag
    void Hoehe(int twips);
    void Markieren(int n, bool an);
    std::vector<int32_t> Gewaehlt() const;
    Gewinntabelleninhalt Inhalt();
    // Asks for the file (in ImportOrdner, else the program folder), writes the text in
    // Windows-1252 and opens it.
    void Speichern(const QString& filter, const QString& endung,
                   const std::function<std::string(const Gewinntabelleninhalt&)>& text);
    std::string Zeitangabe();

    // What lstDetail shows: its lines, written when shown or read.
    void DetailZeigen();
    // Lines appended to lstDetail, or line i replaced; the view keeps its place.
    void DetailAnhaengen(const std::vector<std::string>& zeilen);
    void DetailSetzen(int32_t i, const std::string& text);

    Gewinntabellenstand stand_;
    std::shared_ptr<Detailzeilen> detail_ = std::make_shared<Detailzeilen>();
    // The system the win table last counted completely, with the guarantee checks it
    // counted along; the guarantee check reads them while the system is the same.
    Gewinnsystem abdeckungSystem_;
    std::array<Abdeckung, 7> abdeckung_{};
    clsTimer uhr_;  // the time a computation took
    Takt takt_;     // its yields
    bool importFehlgeschlagen_ = false;
    int systemStand_ = 0;  // counts hand-overs and imports, so that a run's results for an older system are dropped
    Zufallsgenerator zufall_;
};
