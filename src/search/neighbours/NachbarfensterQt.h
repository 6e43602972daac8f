// What the two neighbour windows share: the result list with its 21 columns and
// colours, the five search buttons with their count boxes, the progress figures,
// cancel, back and export, and the frame of a search run.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/kit/clsTimer.h"
#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "platform/Form.h"
#include "platform/Laufkit.h"
#include "platform/Sanduhr.h"
#include "core/stats/Nachbarn.h"
#include "widgets/ListBox.h"

class Nachbarfenster : public Form, public ICustomDraw {
    Q_OBJECT
public:
    // `spalte2` and `spalte4` name the columns 2 and 4 (the year and the week or
    // series tag), `breite2` is the width of column 2.
    Nachbarfenster(const QString& name, const char* spalte2, int breite2, const char* spalte4, const QSize& groesse);
    ~Nachbarfenster() override;

    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;

    // The search for runs of k (2..6), as its button runs it.
    virtual void Nachbarsuche(int k) = 0;
    void Command1_Click() { Nachbarsuche(2); }
    void Befehl12_Click() { Nachbarsuche(3); }
    void Befehl1_Click() { Nachbarsuche(4); }
    void Befehl3_Click() { Nachbarsuche(5); }
    void Befehl4_Click() { Nachbarsuche(6); }
    // The HTML page of the list.
    virtual void Command2_Click() = 0;
    void Befehl5_Click();
    void Befehl2_Click();
    // True while a search runs.

    // The search button and the count box of group size k (2..6).
    QPushButton* Suchknopf(int k) const { return suchknoepfe_[static_cast<size_t>(k - 2)]; }
    QLineEdit* Zaehler(int k) const { return zaehler_[static_cast<size_t>(k - 2)]; }

    ListView* ListView1 = nullptr;
    ListBox* Liste3 = nullptr;
    QLabel *Label2, *Bezeichnung2, *Bezeichnung10, *Bezeichnung11, *Bezeichnung6, *Bezeichnung7, *Bezeichnung8,
        *Bezeichnung1;
    QLineEdit *Text7, *txtZweier, *txtDreier, *txtVierer, *txtFuenfer, *txtSechser;
    QPushButton *Command1, *Befehl12, *Befehl1, *Befehl3, *Befehl4, *Befehl5, *Befehl2, *Command2;
    QGroupBox *Rahmen1, *Rahmen3, *Rahmen5;

    // 1 when a cancel was requested.
    int16_t Suchlaufabbruch = 0;
    // The kind of the list shown: the k of the last search, 0 before the first one.
    int Listenart = 0;

protected:
    void SpaltenAnlegen();
    // Empties the list and gives it 13 empty rows, as the window shows it first.
    void LeereListe();
    // Fills a short list (fewer than 10 rows) up to 11 rows.
    void Auffuellen();
    // Appends the rows to the list.
    void ZeilenSchreiben(const std::vector<Nachbarzellen>& zeilen);
    // The rows of the list up to its end (empty rows included).
    std::vector<Nachbarzellen> Listenzeilen() const;

    // The run of a search (with the busy pointer; closing the window cancels it):
    //     Lauf lauf(*this, Suchlauf());
    //     if (!lauf) return;
    //     SucheBeginnen(k);  ...  SucheBeenden();
    Laufart Suchlauf();
    // The start and the end of a search run for group size k: buttons, captions,
    // progress figures, the saved headline, the list and the stopwatch.
    void SucheBeginnen(int k);
    void SucheBeenden();
    // Asked before every pass: lets the window take clicks (at most every 30 ms)
    // and says whether a cancel was requested.
    bool Nachgeben();
    // Shows the figures of a search after a pass.
    void StandZeigen(int k, const NachbarStand& stand);
    // Locks the controls that would start, change or export a run.
    virtual void EingabenSperren(bool sperren);

    // Writes a page into the export folder and opens it; a failed write is
    // reported and nothing is opened.
    void SeiteSchreiben(const std::string& dateiname, const std::string& inhalt);

    QString statustext_;  // the headline of the list as the window was loaded
    clsTimer uhr_;

private:
    std::array<QPushButton*, 5> suchknoepfe_{};
    std::array<QLineEdit*, 5> zaehler_{};
    const char* spalte2_;
    int breite2_;
    const char* spalte4_;
    Takt takt_;  // the yields of a search
};
