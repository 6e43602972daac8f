/*
 * Keeps the detailed view as a row of parts, each either a vector of fixed lines or a window
 * von..bis of a shared Zeilenliste whose lines are written only when read. anzahl_ stays equal to
 * the sum of the parts' Anzahl() through every mutator, and no part is left empty. A lookup walks
 * the parts one by one in suchen, so its cost grows with the number of parts, not lines.
 */
#include "systems/wintables/Detailzeilen.h"

#include <algorithm>
#include <cstddef>

std::pair<size_t, size_t> Detailzeilen::suchen(size_t i) const
{
    // Example: parts of 3 and 5 lines and i = 4; the first part is passed (i becomes 1), and the
    // second holds the line at index 1.
    for (size_t t = 0; t < teile_.size(); ++t) {
        const size_t n = teile_[t].Anzahl();
        if (i < n) return {t, i};
        i -= n;
    }
    // {part count, 0} marks an index past all lines, and callers test t against the part count.
    return {teile_.size(), 0};
}

std::string Detailzeilen::operator[](size_t i) const
{
    const auto [t, j] = suchen(i);
    if (t >= teile_.size()) return {};
    const Teil& teil = teile_[t];
    return teil.liste ? teil.liste->Zeile(teil.von + j) : teil.fest[j];
}

std::vector<std::string> Detailzeilen::Alle() const
{
    std::vector<std::string> z;
    z.reserve(anzahl_);
    for (const Teil& t : teile_) {
        if (!t.liste) z.insert(z.end(), t.fest.begin(), t.fest.end());
        else
            for (size_t i = t.von; i < t.bis; ++i) z.push_back(t.liste->Zeile(i));
    }
    return z;
}

void Detailzeilen::clear()
{
    teile_.clear();
    anzahl_ = 0;
}

void Detailzeilen::Anhaengen(const std::vector<std::string>& zeilen)
{
    if (zeilen.empty()) return;
    // Fixed lines join the last part when it holds fixed lines, so repeated appends do not add
    // parts.
    if (teile_.empty() || teile_.back().liste) teile_.push_back(Teil{});
    teile_.back().fest.insert(teile_.back().fest.end(), zeilen.begin(), zeilen.end());
    anzahl_ += zeilen.size();
}

void Detailzeilen::Anhaengen(std::shared_ptr<const Zeilenliste> liste)
{
    if (!liste || liste->Anzahl() == 0) return;
    Teil t;
    t.bis = liste->Anzahl();
    t.liste = std::move(liste);
    anzahl_ += t.bis;
    teile_.push_back(std::move(t));
}

void Detailzeilen::Setzen(size_t i, std::string text)
{
    const auto [t, j] = suchen(i);
    if (t >= teile_.size()) return;
    Teil& teil = teile_[t];
    if (!teil.liste) {
        teil.fest[j] = std::move(text);
        return;
    }
    // A line of a listing: the listing is split around it.
    Teil vorher = teil, nachher = teil, neu;
    vorher.bis = teil.von + j;
    nachher.von = teil.von + j + 1;
    neu.fest = {std::move(text)};
    std::vector<Teil> ersatz;
    if (vorher.Anzahl()) ersatz.push_back(vorher);
    ersatz.push_back(std::move(neu));
    if (nachher.Anzahl()) ersatz.push_back(nachher);
    teile_.erase(teile_.begin() + std::ptrdiff_t(t));
    teile_.insert(teile_.begin() + std::ptrdiff_t(t), ersatz.begin(), ersatz.end());
}

void Detailzeilen::VorneEntfernen(size_t n)
{
    while (n > 0 && !teile_.empty()) {
        Teil& t = teile_.front();
        const size_t weg = std::min(n, t.Anzahl());
        // A listing part drops lines by moving its start, so none of them is written.
        if (t.liste) t.von += weg;
        else t.fest.erase(t.fest.begin(), t.fest.begin() + std::ptrdiff_t(weg));
        anzahl_ -= weg;
        n -= weg;
        if (t.Anzahl() == 0) teile_.erase(teile_.begin());
    }
}

void Detailzeilen::VorneEinfuegen(const std::vector<std::string>& zeilen)
{
    if (zeilen.empty()) return;
    // Fixed lines go into the first part when it holds fixed lines, otherwise into a new part in
    // front.
    if (teile_.empty() || teile_.front().liste) teile_.insert(teile_.begin(), Teil{});
    teile_.front().fest.insert(teile_.front().fest.begin(), zeilen.begin(), zeilen.end());
    anzahl_ += zeilen.size();
}
