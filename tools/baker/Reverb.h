// A small room for the singing voice: a Schroeder reverb (parallel damped combs into all-pass
// filters) and a soft echo.
#pragma once

#include "Sound.h"

namespace ff::baker {

// Adds the room's reflections to the sound, `wet` loud against the dry sound; the sound grows
// by the reverb's tail.
void AddReverb(Sound& sound, double wet);

// Adds repeats `delay` seconds apart, each `feedback` times the one before, starting at `gain`.
void AddEcho(Sound& sound, double delay, double gain, double feedback);

// The sung voice in the room the rhyme is sung in: a soft echo and the reverb. Every sung clip
// goes through it, so the rhyme and the calls sound as one singer in one room.
Sound InSingersRoom(const Sound& dry);

}  // namespace ff::baker
