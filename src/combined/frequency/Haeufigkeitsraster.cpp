/*
 * Builds the column layout of a frequency grid and drives a list view with it. The constructor
 * lays out the label, value and separator columns once. Fuellen writes labelled rows of counts and
 * feeds each count to the overall maximum. MaximaMarkieren rewrites the value cells against that
 * maximum, and the draw callback colours each cell. Value j sits in column 2 + 2j, so with 49
 * numbers the values take the even columns 2..98, the separators the odd columns 1..99, and the
 * right-hand label takes column 100.
 */
#include "combined/frequency/Haeufigkeitsraster.h"

Rasteraufbau Rasteraufbau::Zahlen(std::string key, std::string keyRechts, std::string titel, int32_t breite)
{
    Rasteraufbau a{std::move(key), std::move(keyRechts), std::move(titel), breite, {}, {}};
    for (int k = 1; k <= 49; ++k) {
        a.wertKeys.push_back(std::to_string(k));
        a.wertTitel.push_back(std::to_string(k));
    }
    return a;
}

Rasteraufbau Rasteraufbau::Superzahlen(std::string key, std::string keyRechts, std::string titel, int32_t breite)
{
    Rasteraufbau a{std::move(key), std::move(keyRechts), std::move(titel), breite, {}, {}};
    for (int k = 0; k <= 9; ++k) {
        // Keys run one ahead of the captions, so Superzahl 0 gets key "1" and Superzahl 9 gets key
        // "10".
        a.wertKeys.push_back(std::to_string(k + 1));
        a.wertTitel.push_back(std::to_string(k));
    }
    return a;
}

Haeufigkeitsraster::Haeufigkeitsraster(ListViewKern& liste, Rasteraufbau aufbau)
    : liste_(liste), aufbau_(std::move(aufbau))
{
    constexpr int32_t Zentriert = 2;
    liste_.Redraw(false);
    liste_.AddColumn(aufbau_.zeilenKey, aufbau_.zeilenTitel, Zentriert, aufbau_.zeilenBreite);
    liste_.AddColumn("trenner0", "", Zentriert, 1, false, true);
    // Each value column is followed by a separator with its own key trenner1, trenner2, ..., which
    // keeps the values on even column indexes.
    for (size_t j = 0; j < aufbau_.wertKeys.size(); ++j) {
        liste_.AddColumn(aufbau_.wertKeys[j], aufbau_.wertTitel[j], Zentriert, aufbau_.wertBreite);
        liste_.AddColumn("trenner" + std::to_string(j + 1), "", Zentriert, 1, false, true);
    }
    liste_.AddColumn(aufbau_.zeilenKeyRechts, aufbau_.zeilenTitel, Zentriert, aufbau_.zeilenBreite);
    // Set after all columns exist; a window may replace this callback afterwards and forward to
    // the grid.
    liste_.DrawCallback(this);
    liste_.Redraw(true);
}

void Haeufigkeitsraster::Fuellen(const std::vector<std::string>& beschriftungen,
                                 const std::vector<std::vector<Zaehlwert>>& zaehlwerte)
{
    // A fresh Gesamtmaximum, so the maximum of the previous fill does not carry over into this
    // one.
    maximum_ = Gesamtmaximum();
    liste_.Redraw(false);
    liste_.Clear();
    const int32_t letzte = LetzteSpalte();
    for (size_t r = 0; r < beschriftungen.size(); ++r) {
        const int32_t zeile = liste_.AddItem();
        liste_.ItemText(zeile, 0, beschriftungen[r]);
        // Rows without counts keep only their two labels, and counts beyond the number of value
        // columns are dropped.
        if (r < zaehlwerte.size()) {
            const std::vector<Zaehlwert>& werte = zaehlwerte[r];
            for (size_t j = 0; j < werte.size() && j < aufbau_.wertKeys.size(); ++j) {
                liste_.ItemText(zeile, Wertspalte(j), Zelltext(werte[j]));
                maximum_.Beachten(static_cast<int32_t>(r), static_cast<int32_t>(j), werte[j]);
            }
        }
        liste_.ItemText(zeile, letzte, beschriftungen[r]);
    }
    liste_.Redraw(true);
}

void Haeufigkeitsraster::Leeren()
{
    maximum_ = Gesamtmaximum();
    liste_.Clear();
}

void Haeufigkeitsraster::MaximaMarkieren()
{
    liste_.Redraw(false);
    const int32_t n = liste_.ItemCount();
    for (int32_t r = 0; r < n; ++r)
        for (size_t j = 0; j < aufbau_.wertKeys.size(); ++j) {
            const int32_t c = Wertspalte(j);
            const std::string alt = liste_.ItemText(r, c);
            const std::string neu = Gesamtmarke(alt, maximum_.anzahl);
            // Only cells whose text changes are written back; the counts themselves are read from
            // the cell texts, not recounted.
            if (neu != alt) liste_.ItemText(r, c, neu);
        }
    liste_.Redraw(true);
}

bool Haeufigkeitsraster::ICustomDraw_CustomDraw(int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    // Only the even columns between the left label and LetzteSpalte hold counts; separators and
    // labels are coloured from an empty text.
    const bool wert = Col >= 2 && Col < LetzteSpalte() && Col % 2 == 0;
    const Zellfarbe f = RasterZellfarbe(wert ? liste_.ItemText(Row, Col) : std::string(), Row, Col, LetzteSpalte(),
                                        liste_.ItemSelected(Row), aufbau_.auswahlFarbe);
    BackColor = f.hinter;
    ForeColor = f.vorder;
    return true;
}
