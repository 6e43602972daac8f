// What the two repetition windows share: the five result sections (search
// button, sorted result list, Details, ClipBoard), the summary box, the detail
// list with its ClipBoard button, the info panel and the run of a search. The
// window of the selected series and the one of the series together differ in a
// few hooks.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Form.h"
#include "platform/TitelHinweise.h"
#include "core/kit/Farben.h"  // the colours of the repetition windows
#include "core/draws/LOTTO1.h"
#include "core/search/Zerlegungssuche.h"
#include "widgets/ListBox.h"

// A section caption inside a frame: opaque and as wide as its text, so that it
// covers the frame's separating line.
void Abschnittstitel(QLabel* l);

// The lines of a list box, line 0 first.
std::vector<std::string> zeilenVon(const ListBox* l);

class Wiederholungsfenster : public Form {
    Q_OBJECT
public:
    // The handlers of the buttons and lists.
    void Suchen(int k);
    void Details(int k);
    void ListeMouseUp(int k);
    void Befehl18_Click();
    void Befehl2_Click();
    void Befehl20_Click();
    void Befehl3_Click();
    // The Ergebnis-Clip of a result list, the Detail-Clip of the detail list.
    void clip(ListBox* liste, const QString& titel);
    void detail_clip(const QString& titel);
    // The block of line `index` of the result list of Kombigroesse (-1: no line).
    void detail_klein(int32_t index);
    // The blocks of every line of the result list of Kombigroesse.
    void detail_alle();

    // The summary box's text, lines ending in CR LF.
    QString TextH() const;
    void TextHSetzen(const std::string& text);
    // The result list, search, Details and ClipBoard button of size k (2..6).
    ListBox* Ergebnisliste(int k) const;
    QPushButton* Suchknopf(int k) const;
    QPushButton* Detailknopf(int k) const;
    QPushButton* Clipknopf(int k) const;

    int32_t Kombigroesse = 0;

    QGroupBox *Rahmen5, *Rahmen3, *Rahmen2, *Rahmen1;
    ListBox *Liste7, *Liste8, *Liste4, *Liste5, *Liste6, *Liste3, *Liste2;
    QPushButton *Befehl11, *Befehl16, *Befehl12, *Befehl1, *Befehl6;  // search
    QPushButton *Befehl13, *Befehl17, *Befehl5, *Befehl7, *Befehl8;   // Details
    QPushButton *Befehl15, *Befehl19, *Befehl4, *Befehl9, *Befehl10;  // ClipBoard
    QPushButton *Befehl18, *Befehl2, *Befehl20, *Befehl3;
    QLabel *Bezeichnung5, *Bezeichnung6, *Bezeichnung2;
    QPlainTextEdit* txtH;
    QLineEdit* Text15;

protected:
    // `zusammen`: the window of the series together (counts of pairs and triples
    // in three characters, 48 dashes, DatumZusammen).
    Wiederholungsfenster(const QString& name, bool zusammen);

    // Builds the shared controls; the derived window then places what differs.
    void Aufbauen();
    // The info text of the panel; the window of the series together leaves out the
    // note on six-number repetitions and the display advice.
    void Infotext(bool mitHinweisen);
    // Writes the empty summary and keeps it for the searches.
    void LeereZusammenfassungSetzen();

    // Hooks of the two windows.
    // The draws searched: LOTTO1 (the menu's series) unless the window loads its own.
    virtual const DrawHistory& Ziehungen() const { return LOTTO1; }
    virtual bool SucheErlaubt() { return true; }
    virtual std::string Serientext() const = 0;
    virtual std::string LetzteZeile() const = 0;
    virtual void Sperren(bool /*sperren*/) {}
    // Before and after a run (the progress display of the draw list).
    virtual void LaufBeginnt() {}
    virtual void LaufEndet() {}
    // At a stop while splitting draw d: the progress display; whether the run goes on.
    virtual void BeiZiehung(int32_t /*d*/) {}
    virtual bool Abgebrochen() const { return schliessen_; }
    // After a search of size k (the count labels).
    virtual void NachSuche(int /*k*/) {}
    // Whether a click into a result list enables Befehl18.
    virtual bool KlickGibtClipFrei() const { return false; }

    void zerlegen();
    // "Suchzeit = " with the seconds into Bezeichnung2.
    void ZeitZeigen(double millisekunden);
    // What the window's run does: closing the window meanwhile cancels it (the
    // window unloads when the run's guard goes); it disables every search, Details
    // and ClipBoard button (and what Sperren locks) and, when unlocked, gives them
    // back their earlier state.
    Laufart Suchlauf();
    bool schliessen_ = false;  // closed during a run: the run stops at its next stop
    int16_t abbruch_ = 0;      // the window's cancel flag
    TitelHinweise* hinweise_;

private:
    struct Abschnitt {
        ListBox* liste = nullptr;
        QPushButton *suche = nullptr, *details = nullptr, *clip = nullptr;
    };
    std::array<Abschnitt, 7> abschnitte_{};
    std::vector<std::pair<QWidget*, bool>> vorLauf_;  // the buttons' states before the run
    const bool zusammen_;
    std::string leereZusammenfassung_;
};
