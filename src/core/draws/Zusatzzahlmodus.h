// What a count takes of each draw: the six winning numbers, the six and the
// Zusatzzahl, or the Zusatzzahl alone.
#pragma once

// ZZNichtGewaehlt is the mode the menu's series holds (Lotto1State::ZZModus) before
// the frequency window first counts. The frequency chart can read it then (opened on
// its own, or during a Wednesday A+B count, which sets OhneZZ only at its end), and
// WochenSeitLetztemZug and Balkenhinweis take it as OhneZZ. No window hands it to
// another engine.
enum ZusatzzahlModus : int { ZZNichtGewaehlt = 0, OhneZZ = 1, MitZZ = 2, NurZZ = 3 };

// The mode of a window's option buttons "ohne", "mit" and "nur Zusatzzahl" from the
// index 0..2 of the button chosen.
constexpr ZusatzzahlModus ZusatzzahlModusAusOption(int index)
{
    return static_cast<ZusatzzahlModus>(index + 1);
}
