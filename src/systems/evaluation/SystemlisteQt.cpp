/*
 * Builds, colours, reads and marks the list of system rows that the system windows share. The
 * columns are laid out as Tipp at 0, separators at the odd indices 1 to 13, the six numbers at the
 * even indices 2 to 12, and Gewinn at 14, so number j sits in column 2j+2. A hit is marked by
 * padding its cell with a blank on each side, which makes it three or more characters long.
 * SystemlisteFarben uses that length to colour hits, and SystemlisteLesenUndLeeren and
 * SystemlisteZellen trim the padding away again. All readers stop at the first row whose Tipp cell
 * is empty.
 */
#include "systems/evaluation/SystemlisteQt.h"

#include <string>

#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/kit/Texte.h"

void SystemlisteSpalten(ListView* liste, ICustomDraw* farben)
{
    // Painting is off while the columns are added, so the list repaints once at the end instead of
    // once per column.
    liste->Redraw(false);
    const char* const zahlen[6] = {"Z1", "Z2", "Z3", "Z4", "Z5", "Z6"};
    liste->AddColumn("Tipp", "Tipp", 2, 35);
    for (int k = 0; k < 6; ++k) {
        liste->AddColumn("trenner" + std::to_string(k + 1), "", 2, 1, false, true);
        liste->AddColumn(zahlen[k], zahlen[k], 2, 30);
    }
    liste->AddColumn("trenner7", "", 2, 1, false, true);
    liste->AddColumn("Gewinn", "Gewinn", 2, 75);
    liste->DrawCallback(farben);
    liste->Redraw(true);
}

bool SystemlisteFarben(const ListView* liste, int32_t Row, int32_t Col, int32_t& BackColor, int32_t& ForeColor)
{
    // A row outside the list returns false and leaves both colours untouched.
    if (Row < 0 || Row >= liste->ItemCount()) return false;
    // A nonzero Row % 2 gives odd rows white and even rows pale cyan, and a selected row overrides
    // both.
    BackColor = liste->ItemSelected(Row) ? FarbeHellorange : (Row % 2 ? FarbeWeiss : FarbeBlasscyan);
    // The seven separator columns are grey on every row, selected ones included.
    if (Col >= 1 && Col <= 13 && Col % 2 == 1) BackColor = FarbeGrau;
    // A plain number such as "07" has two characters, while a padded hit " 07 " has four, so the
    // length test finds the marked cells. ForeColor is written only here and otherwise keeps the
    // caller's value.
    if (Col >= 2 && Col <= 12 && Col % 2 == 0 && liste->ItemText(Row, Col).size() >= 3) {
        BackColor = FarbeHellcyan;
        ForeColor = FarbeRot;
    }
    return true;
}

std::vector<Systemreihe> SystemlisteLesenUndLeeren(ListView* liste)
{
    std::vector<Systemreihe> reihen;
    for (int32_t r = 0; r < liste->ItemCount(); ++r) {
        if (liste->ItemText(r, 0).empty()) break;
        Systemreihe reihe{};
        for (int j = 0; j < 6; ++j) {
            const std::string t = liste->ItemText(r, 2 * j + 2);
            // Only cells longer than two characters are trimmed, and the result is written back,
            // so the marks of the previous draw are gone before the next evaluation.
            const std::string g = t.size() > 2 ? OhneRandblanks(t) : t;
            if (g != t) liste->ItemText(r, 2 * j + 2, g);
            // A whole number (blanks around it allowed), 0 when none or above 1000.
            const auto w = Ganzzahlfeld(g);
            // A missing value or one above 1000 becomes 0. For example, a blank cell reads as 0.
            reihe[size_t(j)] = w && *w <= 1000 ? static_cast<int32_t>(*w) : 0;
        }
        // Gewinn is emptied so that rows without a win stay empty after SystemlisteTrefferZeigen.
        liste->ItemText(r, 14, "");
        reihen.push_back(reihe);
    }
    return reihen;
}

void SystemlisteTrefferZeigen(ListView* liste, const Ziehungsvergleich& e, bool superzahlGilt)
{
    // Row r of the comparison is written to list row r, so e must come from rows read in list
    // order.
    for (size_t r = 0; r < e.treffer.size(); ++r) {
        const std::string klasse = Gewinntext(e.richtige[r], superzahlGilt);
        if (!klasse.empty()) liste->ItemText(int32_t(r), 14, klasse);
    }
    for (size_t r = 0; r < e.treffer.size(); ++r)
        for (int j = 0; j < 6; ++j)
            if (e.treffer[r] & (1u << j)) {
                const int32_t c = 2 * j + 2;
                // Each call pads again, so without a SystemlisteLesenUndLeeren in between a hit
                // would gain a second pair of blanks.
                liste->ItemText(int32_t(r), c, " " + liste->ItemText(int32_t(r), c) + " ");
            }
}

std::vector<Reihenzellen> SystemlisteZellen(const ListView* liste)
{
    std::vector<Reihenzellen> z;
    for (int32_t r = 0; r < liste->ItemCount(); ++r) {
        Reihenzellen zeile;
        zeile.tipp = liste->ItemText(r, 0);
        if (zeile.tipp.empty()) break;
        // All six cells are trimmed whatever their length, so marked and unmarked cells come out
        // alike.
        for (int j = 0; j < 6; ++j) zeile.zahlen[size_t(j)] = OhneRandblanks(liste->ItemText(r, 2 * j + 2));
        z.push_back(std::move(zeile));
    }
    return z;
}

void ProtokollboxenZeigen(const std::array<QLineEdit*, 11>& boxen, const Gewinnprotokoll& p)
{
    const auto werte = Protokollwerte(p);
    // Box k receives werte[k], so the boxes must be passed in the order of Protokollwerte.
    for (size_t k = 0; k < 11; ++k) boxen[k]->setText(QString::number(werte[k]));
}
