// The lines of the win-table window's detailed view: fixed lines and listings of
// win cases, whose lines are written when they are read, so that a table of
// millions of cases is kept as numbers.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Lines written on demand.
class Zeilenliste {
public:
    virtual ~Zeilenliste() = default;
    virtual size_t Anzahl() const = 0;
    virtual std::string Zeile(size_t i) const = 0;
};

// The lines of the detailed view: fixed lines and listings, whose lines are written
// when they are read.
class Detailzeilen {
public:
    size_t size() const { return anzahl_; }
    bool empty() const { return anzahl_ == 0; }
    // Line i; "" outside the lines.
    std::string operator[](size_t i) const;
    std::vector<std::string> Alle() const;
    void clear();
    void Anhaengen(const std::vector<std::string>& zeilen);
    void Anhaengen(std::shared_ptr<const Zeilenliste> liste);
    // Replaces line i (within the lines).
    void Setzen(size_t i, std::string text);
    // Removes the first n lines (all when there are fewer).
    void VorneEntfernen(size_t n);
    void VorneEinfuegen(const std::vector<std::string>& zeilen);

private:
    struct Teil {
        std::vector<std::string> fest;            // fixed lines, or
        std::shared_ptr<const Zeilenliste> liste;  // lines von..bis-1 of a listing
        size_t von = 0, bis = 0;
        size_t Anzahl() const { return liste ? bis - von : fest.size(); }
    };
    // The part holding line i and the line's index within it.
    std::pair<size_t, size_t> suchen(size_t i) const;
    std::vector<Teil> teile_;
    size_t anzahl_ = 0;
};

