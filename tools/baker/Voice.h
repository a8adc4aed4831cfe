// Spoken clips from festival's HTS voice (a recorded American woman's voice, modelled), run
// directly (never through a shell) on a script that saves each text to a temporary WAV, read
// back, trimmed and brought to the game's sample rate. Every voice of the game is this one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Sound.h"

namespace ff::baker {

// How a spoken clip is shaped after festival has said it: Rubber Band raises or lowers it
// with the formants kept, and slows or quickens it.
struct VoiceSettings {
    double semitones = 2;  // a little brighter than the voice's own speaking pitch
    double slower = 1.0;   // the clip's length against festival's
};

// Every spoken clip starts this long before its voice does (and ends as long after it).
inline constexpr double kLeadInSeconds = 0.02;

// True when festival and its voice can be started.
bool VoiceAvailable();

// Every text said once, in one run of festival; an entry is empty where festival failed.
std::vector<std::optional<Sound>> SpeakAll(const std::vector<std::string>& texts);

// The spoken text, shaped; nothing when festival is missing or fails.
std::optional<Sound> Speak(const std::string& text, const VoiceSettings& settings = {});

}  // namespace ff::baker
