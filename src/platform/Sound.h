// The program's three click sounds, played asynchronously.
#pragma once

#include <cstdint>
#include <functional>

// Starts sound `nummer` (1..3) and returns at once; a sound still playing is cut
// off. Without an audio device nothing is heard and nothing is reported. A number
// without a sound of its own rings the platform's default beep instead.
void SoundSpielen(int32_t nummer);

// With a recorder installed nothing is played: the recorder gets each number.
using SoundRecorder = std::function<void(int32_t nummer)>;
void SetzeSoundRecorder(SoundRecorder r);
