/*
 * Lays the loud part of a recording over the time its notes take. WordsSpan finds where the sound
 * begins and ends, and PlaceOnNotes stretches or squeezes that range to fill the notes' span,
 * after a silent lead up to the first note.
 */
#include "game/LinePlacement.h"

#include <algorithm>
#include <cmath>

namespace ff {

namespace {

// A sample louder than this, against the loudest, is part of the words.
constexpr float kSpeechShare = 0.05f;
constexpr double kFadeSeconds = 0.01;

// Returns a half-open range, or {0, 0} for empty or all-zero input. For {0, 0.5, 0, 1, 0} the
// floor is 0.05 and the result {1, 4}: the quiet sample between loud ones stays in.
std::pair<std::size_t, std::size_t> WordsSpan(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    if (peak <= 0) return {0, 0};
    const float floor = peak * kSpeechShare;
    const auto loud = [floor](float v) { return std::abs(v) > floor; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    const auto last = std::find_if(s.rbegin(), s.rend(), loud);
    return {static_cast<std::size_t>(first - s.begin()), static_cast<std::size_t>(s.rend() - last)};
}

}  // namespace

MonoSound PlaceOnNotes(const MonoSound& recorded, const std::vector<VoiceNote>& notes,
                       std::string& error) {
    if (notes.empty() || recorded.rate <= 0) {
        error = "no notes to sing on";
        return {};
    }
    const auto [from, to] = WordsSpan(recorded.samples);
    if (to <= from) {
        error = "the recording is silent";
        return {};
    }
    // Relies on the notes being in time order, as only the first and last are looked at.
    const double start = notes.front().start;
    const double end = notes.back().start + notes.back().length;
    const int rate = recorded.rate;
    const auto lead = static_cast<std::size_t>(start * rate);
    const auto span = static_cast<std::size_t>((end - start) * rate);
    MonoSound sung{std::vector<float>(lead + span, 0.0f), rate};
    const double step = static_cast<double>(to - from) / static_cast<double>(span);
    const auto fade = static_cast<std::size_t>(kFadeSeconds * rate);
    for (std::size_t i = 0; i < span; ++i) {
        const double at = static_cast<double>(from) + static_cast<double>(i) * step;
        // The clamp keeps a rounded-up position inside the words.
        const auto j = std::min(static_cast<std::size_t>(at), to - 1);
        // Ramps both ends to avoid clicks: at 48000 samples a second fade is 480, so the gain
        // climbs from 0 at i = 0 to 1 at i = 481.
        const float edge = std::min({1.0f, static_cast<float>(i) / static_cast<float>(fade + 1),
                                     static_cast<float>(span - i) / static_cast<float>(fade + 1)});
        sung.samples[lead + i] = recorded.samples[j] * edge;
    }
    return sung;
}

}  // namespace ff
