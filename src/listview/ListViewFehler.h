// Errors the list view control and its companions raise to the calling window:
// a number and a German text, like the numbered run-time errors the windows expect.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class ListViewFehler : public std::runtime_error {
public:
    ListViewFehler(int32_t nummer, const std::string& text, const std::string& quelle = "ListView")
        : std::runtime_error(text), nummer_(nummer), text_(text), quelle_(quelle)
    {
    }
    int32_t Nummer() const { return nummer_; }
    const std::string& Text() const { return text_; }
    const std::string& Quelle() const { return quelle_; }

private:
    int32_t nummer_;
    std::string text_;
    std::string quelle_;
};

namespace ListViewFehlerNr {
constexpr int32_t IndexUngueltig = 9;
constexpr int32_t KeineSpalten = 31;
constexpr int32_t ItemsVorhanden = 33;
constexpr int32_t SchluesselDoppelt = 300;
}  // namespace ListViewFehlerNr

inline const char* const kTextIndexUngueltig = "Index außerhalb des gültigen Bereichs";
inline const char* const kTextKeineSpalten = "Kann Items nicht hinzufügen, wenn keine Spalten definiert wurden!";
inline const char* const kTextItemsVorhanden = "Kann Spalten nicht hinzufügen oder entfernen wenn Items in Liste!";
inline const char* const kTextSchluesselDoppelt = "Objekt nicht eindeutig in Aufzählung!";

[[noreturn]] inline void IndexFehler()
{
    throw ListViewFehler(ListViewFehlerNr::IndexUngueltig, kTextIndexUngueltig);
}
