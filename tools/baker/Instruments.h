// General MIDI instruments from a Debian soundfont, played offline by FluidSynth into a clip.
#pragma once

#include <map>
#include <vector>

#include "Sound.h"

namespace ff::baker {

inline constexpr int kDrumChannel = 9;  // General MIDI's percussion channel

struct MidiNote {
    double start;    // seconds
    double seconds;  // how long the key is held
    int channel;     // 0 to 15
    int key;         // MIDI note number (on the drum channel: which drum)
    int velocity;    // 1 to 127
};

// True when the soundfont is installed.
bool InstrumentsAvailable();

// The notes played on the channels' programs (General MIDI numbers from 0), `seconds` long
// plus `tail` seconds for the last notes and the room to ring out; mono, at the game's rate.
// Silence when the soundfont is missing.
Sound PlayNotes(const std::vector<MidiNote>& notes, const std::map<int, int>& programs,
                double seconds, double tail = 0);

}  // namespace ff::baker
