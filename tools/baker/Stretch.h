// Time stretching and pitch shifting with Rubber Band's finer (R3) engine, keeping the voice's
// formants so a word moved to another note still sounds like the same mouth.
#pragma once

#include <cstddef>
#include <map>

#include "Sound.h"

namespace ff::baker {

// The clip `slower` times as long and `pitchScale` times as high. `formantScale` 0 keeps the
// formants where they are; above 1 moves them up too, towards a smaller (a child's) mouth.
Sound Reshape(const Sound& sound, double slower, double pitchScale, double formantScale = 0);

// Like Reshape, with the stretch varying along the clip: each key maps an input sample to the
// output sample it must land on, so some parts (a word's vowels) take more of the stretch.
Sound Reshape(const Sound& sound, const std::map<size_t, size_t>& keys, size_t length,
              double pitchScale);

}  // namespace ff::baker
