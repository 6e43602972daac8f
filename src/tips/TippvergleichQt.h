// What the two tip-comparison windows (current prize classes, former classes with
// Zusatzzahl) have in common: the field of 49 numbers with the six slots, the
// Superzahl chooser, the position-number panel, the combination search display and
// the controls both lay out alike. Each window keeps its own layout, captions,
// prize scheme and what its buttons do beyond this.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/Sanduhr.h"
#include "platform/Steuerelemente.h"
#include "listview/ICustomDraw.h"
#include "listview/ListViewWidget.h"
#include "core/draws/LOTTO1.h"
#include "core/kit/Zufallsziehung.h"
#include "core/tips/Tippauswertung.h"
#include "widgets/TippHilfenQt.h"

namespace Tippfenster {

// A text box at its place in twips with its text centred, as the tip windows show
// numbers (the other controls come from platform/Steuerelemente.h).
QLineEdit* Feld(QWidget* p, const QString& name, const QString& text, int l, int t, int w, int h);
// A whole number from a label or box, rounded half to even; 0 when there is none.
int32_t Ganzzahl(const QString& s);

// A counter box with its caption: `beschriftungName` may be empty (caption without name).
struct Zaehlerfeld {
    QLineEdit** feld;
    const char* name;
    const char* beschriftungName;
    const char* text;
    int spalte, zeile;
};
// Where the counter boxes of a window stand (twips): row `zeile` at 480 + zeile * zeilenabstand.
struct Zaehlerlage {
    int zeilenabstand, links2, beschriftungBreite, feldVersatz, feldBreite;
};

// A column of the result list; without a caption the key is its caption.
struct Spalte {
    const char* key;
    int breite;
    const char* caption = nullptr;
};

}  // namespace Tippfenster

class Tippvergleich : public Form, public ICustomDraw {
    Q_OBJECT
public:
    explicit Tippvergleich(const QString& name);

    // What the buttons do; other windows hand a tip over through these.
    void Befehl12_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    void Befehl6_Click();
    void Schritt_Click(int schritt);
    void Befehl1_Click();
    virtual void option1_Click() = 0;
    virtual void Option2_Click() = 0;
    virtual void Bezeichnung6_Click(int Index) = 0;
    virtual void Command3_Click() = 0;
    virtual void Befehl19_Click() = 0;
    // The last draw of ZuletztGeladen() as the tip, with its Superzahl.
    void Bezeichnung16_DblClick();
    // The cell colours of the current prize classes.
    bool ICustomDraw_CustomDraw(int32_t ItemIndex, int32_t ColumnIndex, int32_t& BackColor, int32_t& ForeColor) override;

    std::array<ZahlLabel*, 50> Bezeichnung6{};
    ListView* ListView1 = nullptr;
    QRadioButton* option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* lblSZ = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

    void Form_Activate() override = 0;
    // A click on number Index (0: recount only) and the evaluation that follows.
    virtual void ZahlUmschalten(int Index) = 0;
    // What Befehl3 clears besides the tip, before the panel opens.
    virtual void PositionsfeldVorbereiten() {}
    // The series the window loaded last, whose last draw the double click on the sixth
    // slot takes: LOTTO1 (the menu's series) unless the window reads series itself.
    virtual const DrawHistory& ZuletztGeladen() const { return LOTTO1; }
    // The width (twips) the position panel opens with.
    virtual int PositionsfeldBreite() const = 0;

    // ---- building the controls ----
    // The six slots of the tip in `rahmen`; `klickbar` slots report clicks.
    void SlotsAnlegen(QWidget* rahmen, bool klickbar);
    // The six frequency boxes Text1..Text6 under the slots.
    void HaeufigkeitsfelderAnlegen(QWidget* rahmen, int oben);
    void ZaehlerAnlegen(QWidget* rahmen, const Tippfenster::Zaehlerfeld* felder, size_t anzahl,
                        const Tippfenster::Zaehlerlage& lage);
    // The 49 number labels (and the hidden label 0); `schrift` sets the field's own font.
    void TippfeldAnlegen(QWidget* rahmen, bool schrift);
    // Seven to a row.
    void TippfeldAnordnen();
    // Command4 "Z", "Superzahl wählen:", lblSZ, Command1 "<" and Command2 ">" from (l, t).
    void SuperzahlwahlAnlegen(QWidget* p, int l, int t);
    // The six step buttons of the position panel; `hinweise` gives them their tooltips,
    // otherwise the window watches them.
    void SchrittknoepfeAnlegen(const int links[6], int breite, bool hinweise);
    // The text of the info box on the prize classes and the two modes.
    static QString Gewinninfo();
    // The hints of the step buttons (-100 .. +100).
    static const char* const SchrittHinweis[6];
    // The signals both windows handle alike.
    void Verbinden();
    void SpaltenAnlegen(const Tippfenster::Spalte* spalten, int anzahl);
    // The result list ListView1 in `rahmen` at its place (twips).
    void ErgebnislisteAnlegen(QWidget* rahmen, int l, int t, int b, int h);
    // The position panel Rahmen4 with its entry, start, close and step buttons.
    void PositionsfeldAnlegen();
    // The empty field and the captions of the tip mode (true) or the combination mode.
    void ModusBeschriften(bool tippmodus);
    // Lays a label that repeats its frame's caption over that caption, covering it.
    static void UeberRahmentitelLegen(QLabel* l);
    // The list's columns and filler rows in the tip mode and in the combination mode.
    void SpaltenTippmodus();
    void SpaltenKombinationsmodus();

    // ---- the field ----
    void FeldLeeren();
    // Marks or unmarks number Index (1..49); false when a seventh number was refused.
    bool ZahlMarkieren(int Index);
    // Reads the marked numbers into Tippzahl, AnzahlMarkiert and the slots.
    void TippLesen();
    // Clears the read tip and gives the focus back after a click.
    void TippAbschliessen();
    void PositionszahlBerechnen();
    bool SlotsVoll() const;

    // ---- results ----
    QString Bereichstext() const;
    void Serienbezeichnung();
    void Fuellzeilen(int bis);
    // Writes every second cell from `von` up to `bis` (-1: all).
    void ZeileSchreiben(int32_t row, const std::vector<std::string>& zellen, int von = 0, int bis = -1);
    void ErgebnislisteLeeren();
    // The texts of the columns 0, 2, ..., bis of every row.
    std::vector<std::vector<std::string>> Listenzellen(int bis) const;
    // The result list as CSV on the Desktop, named after the marked numbers.
    void ErgebnislisteExportieren();
    template <class Z>
    void GrundzaehlerZeigen(const Z& z)
    {
        for (int j = 0; j < 6; ++j) Text[j]->setText(QString::number(z.Haeufigkeit[j]));
        txtNull->setText(QString::number(z.Null));
        txtEiner->setText(QString::number(z.Einer));
        txtZweier->setText(QString::number(z.Zweier));
    }
    // The search time, the found draws' count in `ueberschrift` and in the box of k
    // numbers, the slot frequencies and filler rows.
    void KombinationZeigen(const KombinationsTreffer& e, int k, const std::string& such, double millisekunden,
                           QLabel* ueberschrift);

    QGroupBox *Rahmen1 = nullptr, *Rahmen2 = nullptr, *Rahmen3 = nullptr, *Rahmen4 = nullptr, *Rahmen6 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr, *Bezeichnung1 = nullptr,
           *Bezeichnung8 = nullptr, *Bezeichnung13 = nullptr, *Bezeichnung17 = nullptr, *Bezeichnung18 = nullptr,
           *Bezeichnung19 = nullptr, *Bezeichnung20 = nullptr;
    QLabel* Slot[6] = {};  // Bezeichnung10, 11, 12, 14, 15, 16
    QLineEdit* Text[6] = {};
    QLineEdit *txtNull = nullptr, *txtEiner = nullptr, *txtZweier = nullptr, *txtDreier = nullptr,
              *txtVierer = nullptr, *txtFuenfer = nullptr, *txtSechser = nullptr, *txtDZ = nullptr, *txtVZ = nullptr,
              *txtFZ = nullptr, *Text7 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Befehl1 = nullptr, *Befehl2 = nullptr, *Befehl3 = nullptr, *Befehl4 = nullptr, *Befehl6 = nullptr,
                *Befehl12 = nullptr, *Befehl19 = nullptr;
    QPushButton* Schritt[6] = {};  // Befehl10, Befehl8, Befehl7, Befehl5, Befehl9, Befehl11

    int32_t Tippzahl[6] = {};
    int32_t AnzahlMarkiert = 0;
    int AnstossDurchCode = 0;
    // The marked numbers before the last ZahlMarkieren: with six, unmarking one keeps
    // the slots, counters and results of the complete tip until the next one.
    int MarkiertVorher = 0;
    Zufallsgenerator zufall_;
};
