// The bar chart of the frequency window: 49 bars, normal and zoomed view, the
// extremes, five axis labels and the hint line of the bar under the pointer.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

#include "core/draws/Spielart.h"
#include "core/draws/Zusatzzahlmodus.h"
#include "platform/Form.h"

// What the chart asks of the frequency window that drew it; the frequency window
// implements it and hands itself over (frmGraph::QuelleSetzen), so that the chart
// neither includes nor looks up that window.
class Haeufigkeitsquelle {
public:
    virtual ~Haeufigkeitsquelle() = default;
    // True when the counted range ends at draw n, the latest one loaded.
    virtual bool ZaehltBis(int32_t n) const = 0;
    // Counts again in a Zusatzzahl mode as the window's button does.
    virtual void ModusZaehlen(ZusatzzahlModus modus) = 0;
    // Hides the window's button that shows the chart.
    virtual void GraphikknopfVerbergen() = 0;
};

class frmGraph : public Form {
    Q_OBJECT
public:
    frmGraph();
    void Form_Load() override;
    // Rewrites the axis labels.
    void Form_Activate() override { zeichne_neu(); }

    // Axis labels of the normal view from the largest count.
    void zeichne_neu();
    // Weeks since each number was last drawn, for the hint line.
    void wochen_berechnen();

    // The frequency window that counts for the chart; it stays the source while it lives.
    template <class Fenster>
    void QuelleSetzen(Fenster* fenster)
    {
        quelle_ = fenster;
        quellenfenster_ = fenster;
    }
    // The counts of numbers 1..49 as the frequency window shows them now.
    void AnzahlenSetzen(const std::array<int32_t, 49>& anzahl) { anzahl_ = anzahl; }

    // The bar of number i + 1: its top edge in twips (3890 is the base line).
    void BalkenSetzen(int i, int32_t oben);
    int32_t BalkenOben(int i) const { return oben_[static_cast<size_t>(i)]; }
    // Writes the hint line of the bar of number i + 1 as the pointer over it does.
    void BalkenHinweis(int i);

    void Befehl1_Click();  // "&<<"
    void Befehl2_Click();  // "Zoom"
    void Befehl3_Click();  // "Normal"
    void Befehl4_Click();  // "&Info"
    void Befehl5_Click();  // "&mit Zusatzzahl"
    void Befehl6_Click();  // "&ohne Zusatzzahl"
    void Befehl7_Click();  // "&nur Zusatzzahl"

    QWidget* Rahmen1 = nullptr;
    std::array<QWidget*, 49> Bild2{};
    QWidget* Bild1 = nullptr;
    QLabel *Bezeichnung1, *Bezeichnung2, *Bezeichnung3, *Bezeichnung4, *Bezeichnung5, *Bezeichnung6,
        *Bezeichnung8, *Bezeichnung9, *Bezeichnung10, *Bezeichnung11, *Bezeichnung12, *Bezeichnung13,
        *Bezeichnung14, *Bezeichnung15, *Bezeichnung16, *Bezeichnung17, *Bezeichnung19;
    QPushButton *Befehl1, *Befehl2, *Befehl3, *Befehl4, *Befehl5, *Befehl6, *Befehl7;
    std::array<int32_t, 49> zuletzt_vor{};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Haeufigkeitsquelle* Quelle() const { return quellenfenster_ ? quelle_ : nullptr; }
    void zusatzzahlSchalter(ZusatzzahlModus modus);
    Haeufigkeitsquelle* quelle_ = nullptr;
    QPointer<QObject> quellenfenster_;
    std::array<int32_t, 49> anzahl_{};
    std::array<int32_t, 49> oben_{};
    int wochenModus_ = -1;
    int32_t wochenN_ = -1;
    uint8_t wochenSerien_ = 0;
    std::optional<Spielart> wochenSpielart_;
};
