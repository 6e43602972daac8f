// The frequency grid of the combined windows in a list view: the row label at both
// ends, one column per counted value with a one-pixel separator after each, the row
// maxima on red, the row minima on blue and, after "M", the overall maximum on
// yellow. The engine half (counts, marks, cell texts, colours) is
// core/stats/Haeufigkeitsraster.h.
//
// How a window uses it (a member std::unique_ptr<Haeufigkeitsraster> raster):
//     ListView1 = new ListView(this);  ListView1->BackColor(0xFFFFC0);
//     raster = std::make_unique<Haeufigkeitsraster>(*ListView1, Rasteraufbau::Zahlen("SW", "SW1", "SW", 30));
//   to fill (html_print):
//     const auto zeilen = ZahlenProZeile(LOTTO1, 53, ZZWahl, [](int32_t i) { return LOTTO1.Spielwoche[i] - 1; });
//     raster->Fuellen(beschriftungen /* "1".."53" */, zeilen);
//     lblGMAX->setText(... raster->Maximum().anzahl ...);
//   "M" (cmdMax_all):   raster->MaximaMarkieren();
//   no series ticked:    raster->Leeren();
// The grid sets itself as the list view's DrawCallback; a window that must answer
// the callback itself forwards it to Haeufigkeitsraster::ICustomDraw_CustomDraw.
// The fill runs at once (it takes milliseconds), with the list's painting suspended.
// It works on the list view's Qt-free core, so engine tests can drive it too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/kit/Farben.h"
#include "core/stats/Haeufigkeitsraster.h"
#include "listview/ICustomDraw.h"
#include "listview/ListViewKern.h"

// The columns of a grid.
struct Rasteraufbau {
    std::string zeilenKey, zeilenKeyRechts, zeilenTitel;
    int32_t zeilenBreite = 30;
    std::vector<std::string> wertKeys, wertTitel;  // one per value column
    int32_t wertBreite = 26;
    int32_t auswahlFarbe = FarbeHellorange;  // background of a selected row

    // The numbers 1..49: keys and captions "1".."49".
    static Rasteraufbau Zahlen(std::string key, std::string keyRechts, std::string titel, int32_t breite);
    // The Superzahlen 0..9: keys "1".."10", captions "0".."9".
    static Rasteraufbau Superzahlen(std::string key, std::string keyRechts, std::string titel, int32_t breite);
};

class Haeufigkeitsraster : public ICustomDraw {
public:
    // Adds the columns to the empty list view (painting suspended meanwhile) and sets
    // the grid as its DrawCallback; the list view must outlive the grid.
    Haeufigkeitsraster(ListViewKern& liste, Rasteraufbau aufbau);

    // Replaces the rows: row r gets the label beschriftungen[r] at both ends and the
    // marked counts zaehlwerte[r] (one per value column). The overall maximum starts
    // at 0 and follows the written row maxima.
    void Fuellen(const std::vector<std::string>& beschriftungen, const std::vector<std::vector<Zaehlwert>>& zaehlwerte);
    // Empties the grid; the overall maximum becomes 0.
    void Leeren();
    // Marks every value cell whose count equals the overall maximum (the "M" button);
    // the grid is only read, not recounted.
    void MaximaMarkieren();
    const Gesamtmaximum& Maximum() const { return maximum_; }

    int32_t Wertspalte(size_t wert) const { return 2 + 2 * static_cast<int32_t>(wert); }
    int32_t LetzteSpalte() const { return 2 + 2 * static_cast<int32_t>(aufbau_.wertKeys.size()); }

    bool ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor) override;

private:
    ListViewKern& liste_;
    Rasteraufbau aufbau_;
    Gesamtmaximum maximum_;
};
