/*
 * Fills a list view with one row per winning draw and chooses each cell's colours from the text
 * that the fill wrote. A hit number carries a trailing blank and a matching Superzahl has blanks
 * around it, and the colour test recognises both by their length.
 */
#include "search/exhaustive/GewinnfallansichtQt.h"

#include "core/kit/Farben.h"

void GewinnfaelleZeigen(ListView& lv, const std::vector<Gewinnfall>& faelle, bool mitSuperzahl)
{
    lv.Redraw(false);
    lv.Clear();
    // The class column moves two to the right when the Superzahl column 14 is shown; the series
    // tag always sits two columns after the class.
    const int32_t klasse = mitSuperzahl ? 16 : 14;
    for (const Gewinnfall& g : faelle) {
        const int32_t r = lv.AddItem();
        lv.ItemText(r, 0, g.jahrWoche);
        for (int i = 0; i < 6; ++i) lv.ItemText(r, 2 + 2 * i, g.zahlen[i]);
        if (mitSuperzahl) lv.ItemText(r, 14, g.superzahl);
        lv.ItemText(r, klasse, g.klasse);
        lv.ItemText(r, klasse + 2, g.serie);
    }
    lv.Sort(0, 0);
    lv.Redraw(true);
}

bool GewinnfallFarben(const ListView& lv, int32_t Row, int32_t Col, bool mitSuperzahl, int32_t& BackColor,
                      int32_t& ForeColor)
{
    const bool zeile = Row >= 0 && Row < lv.ItemCount();
    if (zeile && lv.ItemSelected(Row)) BackColor = FarbeHellorange;
    else BackColor = Row % 2 == 1 ? FarbeWeiss : FarbeInaktiverRahmen;
    const int32_t letzterTrenner = mitSuperzahl ? 17 : 15;
    if (Col % 2 == 1 && Col <= letzterTrenner) {
        BackColor = FarbeGrau;
    } else if (Col >= 2 && Col <= 12) {
        // Odd columns 3..11 already turned grey above, so only the number columns 2, 4, ..., 12
        // reach this test.
        if (zeile && lv.ItemText(Row, Col).size() > 2) {
            BackColor = FarbeHellcyan;
            ForeColor = FarbeRot;
        }
    } else if (mitSuperzahl && Col == 14) {
        if (zeile && lv.ItemText(Row, Col).size() > 1) BackColor = FarbeGelb;
    }
    return true;
}
