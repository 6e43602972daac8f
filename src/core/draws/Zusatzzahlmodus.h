// What a count takes of each draw: the six winning numbers, the six and the
// Zusatzzahl, or the Zusatzzahl alone.
#pragma once

enum ZusatzzahlModus : int { OhneZZ = 1, MitZZ = 2, NurZZ = 3 };
