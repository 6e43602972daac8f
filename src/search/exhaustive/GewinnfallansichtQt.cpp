#include "search/exhaustive/GewinnfallansichtQt.h"

namespace {
constexpr int32_t Hellorange = 0x0080C0FF;
constexpr int32_t Weiss = 0x00FFFFFF;
constexpr int32_t Rahmenfarbe = static_cast<int32_t>(0x8000000B);
constexpr int32_t Grau = 0x00C0C0C0;
constexpr int32_t Hellcyan = 0x00FFFF80;
constexpr int32_t Rot = 0x000000FF;
constexpr int32_t Gelb = 0x0000FFFF;
}  // namespace

void GewinnfaelleZeigen(ListView& lv, const std::vector<Gewinnfall>& faelle, bool mitSuperzahl)
{
    lv.Redraw(false);
    lv.Clear();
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
    if (zeile && lv.ItemSelected(Row)) BackColor = Hellorange;
    else BackColor = Row % 2 == 1 ? Weiss : Rahmenfarbe;
    const int32_t letzterTrenner = mitSuperzahl ? 17 : 15;
    if (Col % 2 == 1 && Col <= letzterTrenner) {
        BackColor = Grau;
    } else if (Col >= 2 && Col <= 12) {
        if (zeile && lv.ItemText(Row, Col).size() > 2) {
            BackColor = Hellcyan;
            ForeColor = Rot;
        }
    } else if (mitSuperzahl && Col == 14) {
        if (zeile && lv.ItemText(Row, Col).size() > 1) BackColor = Gelb;
    }
    return true;
}
