// Sound synthesis building blocks: oscillators with envelopes, noise, note frequencies and
// mixing clips into a longer sound.
#pragma once

#include <utility>
#include <vector>

#include "Prng.h"
#include "Sound.h"

namespace ff::baker {

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(int midi);

// Adds a tone starting at `start` seconds: a sine with a few harmonics, a short attack and an
// exponential decay; `brightness` weights the harmonics (0 = pure sine).
void AddTone(Sound& into, double start, double seconds, double frequency, double volume,
             double brightness, double decay);
// Adds a sine whose frequency glides from f0 to f1, fading out: clicks and blips.
void AddSweep(Sound& into, double start, double seconds, double f0, double f1, double volume);
// Adds a soft kick: a quick pitch drop.
void AddKick(Sound& into, double start, double volume);
// Adds a short filtered noise burst: hi-hats and shakers.
void AddNoiseHit(Sound& into, double start, double seconds, double volume, Prng& rng);

// Mixes `clip` into `bed` at `start` seconds, scaled by `gain`; grows the bed if needed.
void MixInto(Sound& bed, const Sound& clip, double start, double gain);
// Resamples to the given rate with a band-limited (sinc) converter.
Sound Resample(const Sound& sound, int rate);
// Scales so the loudest sample reaches `peak`.
void Normalise(Sound& sound, float peak);
// Makes sure the sound is at least `seconds` long.
void Extend(Sound& sound, double seconds);

}  // namespace ff::baker
