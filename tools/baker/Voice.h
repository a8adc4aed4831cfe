// Spoken clips from espeak-ng, run directly (never through a shell) into a temporary WAV that
// is read back, trimmed, normalised and brought to the game's sample rate.
#pragma once

#include <optional>
#include <string>

#include "Sound.h"

namespace ff::baker {

// A child-friendly voice: a bright female variant, a little slow and high.
struct VoiceSettings {
    std::string voice = "en-us+f3";
    int wordsPerMinute = 140;
    int pitch = 60;
};

// True when espeak-ng can be started.
bool VoiceAvailable();

// The spoken text, or nothing when espeak-ng is missing or fails.
std::optional<Sound> Speak(const std::string& text, const VoiceSettings& settings = {});

// Like Speak, for text marked up as SSML (espeak-ng's -m): a <speak> document whose <prosody>
// elements set pitch, range and rate. The caller escapes the text it puts inside.
std::optional<Sound> SpeakMarkup(const std::string& ssml, const VoiceSettings& settings = {});

}  // namespace ff::baker
