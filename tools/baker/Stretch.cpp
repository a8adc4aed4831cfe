// The offline stretcher studies the whole clip first and keeps one pitch throughout, which it
// holds exactly; the clip is fed in small blocks only to keep memory low.
#include "Stretch.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <vector>

namespace ff::baker {

namespace {

using RubberBand::RubberBandStretcher;

constexpr size_t kBlock = 1024;
// No real-time option is given, so the stretcher works offline, which the study pass and the key
// frame map both need.
constexpr RubberBandStretcher::Options kVoiceOptions =
    RubberBandStretcher::OptionEngineFiner | RubberBandStretcher::OptionFormantPreserved;

// Two passes over the clip: all of it is studied before any is processed. The last block of each
// pass must be flagged as final: with 2500 samples the blocks start at 0, 1024 and 2048, and the
// third, of 452, carries the flag.
Sound Run(RubberBandStretcher& rb, const Sound& sound, size_t length) {
    rb.setExpectedInputDuration(sound.samples.size());
    rb.setMaxProcessSize(kBlock);
    const size_t n = sound.samples.size();
    for (size_t at = 0; at < n; at += kBlock) {
        const float* channel = sound.samples.data() + at;
        rb.study(&channel, std::min(kBlock, n - at), at + kBlock >= n);
    }
    Sound out;
    out.rate = sound.rate;
    auto drain = [&] {
        // available() gives 0 when more input is needed and -1 once everything has been read, and
        // either ends the loop. The buffer grows by what is offered, then shrinks to what was
        // really retrieved.
        for (int available = rb.available(); available > 0; available = rb.available()) {
            const size_t start = out.samples.size();
            out.samples.resize(start + static_cast<size_t>(available));
            float* channel = out.samples.data() + start;
            out.samples.resize(start + rb.retrieve(&channel, static_cast<size_t>(available)));
        }
    };
    for (size_t at = 0; at < n; at += kBlock) {
        const float* channel = sound.samples.data() + at;
        rb.process(&channel, std::min(kBlock, n - at), at + kBlock >= n);
        drain();
    }
    // Cuts the output or pads it with silence, so callers get exactly the length they asked for.
    out.samples.resize(length, 0.0f);
    return out;
}

}  // namespace

Sound Reshape(const Sound& sound, double slower, double pitchScale, double formantScale) {
    if (sound.samples.empty()) return sound;
    RubberBandStretcher rb(static_cast<size_t>(sound.rate), 1, kVoiceOptions, slower, pitchScale);
    if (formantScale > 0) rb.setFormantScale(formantScale);
    return Run(rb, sound, static_cast<size_t>(static_cast<double>(sound.samples.size()) * slower));
}

Sound Reshape(const Sound& sound, const std::map<size_t, size_t>& keys, size_t length,
              double pitchScale) {
    if (sound.samples.empty() || length == 0) return sound;
    const double slower = static_cast<double>(length) / static_cast<double>(sound.samples.size());
    RubberBandStretcher rb(static_cast<size_t>(sound.rate), 1, kVoiceOptions, slower, pitchScale);
    // The map only says where points inside the clip land; the overall length comes from `slower`,
    // so both are needed. It has to be set before processing starts in Run.
    rb.setKeyFrameMap(keys);
    return Run(rb, sound, length);
}

}  // namespace ff::baker
