// The program's version as the info windows name it.
#pragma once

constexpr int ProgrammVersionHaupt = 1;
constexpr int ProgrammVersionNeben = 0;
