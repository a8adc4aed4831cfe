// Each call has its own synthesizer, so clips are made on several threads at once and every
// bake renders the same samples: FluidSynth draws nothing at random, and the events are
// played in one fixed order.
#include "Instruments.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace ff::baker {

namespace {

// Tried in this order and the first one present wins, so the order decides which sound a machine
// with both gets.
constexpr const char* kSoundfonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                       "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
// The most frames rendered in one call, which keeps the scratch buffers small however long the gap
// between events.
constexpr size_t kChunk = 64;

struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};

const char* Soundfont() {
    for (const char* file : kSoundfonts)
        if (std::filesystem::exists(file)) return file;
    return nullptr;
}

struct Event {
    size_t sample;
    bool on;
    int channel, key, velocity;
};

// Splits each note into an on and an off, timed in samples from the clip's start. At a rate of
// 1000, a note at 0.5 s held for 0.25 s gives an on at 500 and an off at 750. Times before zero
// move to zero.
std::vector<Event> Events(const std::vector<MidiNote>& notes, int rate) {
    std::vector<Event> events;
    for (const MidiNote& n : notes) {
        auto at = [&](double t) {
            return static_cast<size_t>(std::lround(std::max(0.0, t) * rate));
        };
        // At least 1, because MIDI reads a note-on with velocity 0 as a note-off.
        int velocity = std::clamp(n.velocity, 1, 127);
        events.push_back({at(n.start), true, n.channel, n.key, velocity});
        events.push_back({at(n.start + n.seconds), false, n.channel, n.key, 0});
    }
    // Offs before ons at the same moment, so a repeated key sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.sample != b.sample ? a.sample < b.sample : (!a.on && b.on);
    });
    return events;
}

// Moves the synthesizer on by `frames` and appends their mono mean to `out`; `left` and `right`
// are only scratch space, passed in so their memory is reused.
void Render(fluid_synth_t* synth, size_t frames, std::vector<float>& left,
            std::vector<float>& right, std::vector<float>& out) {
    while (frames > 0) {
        const size_t n = std::min(frames, kChunk);
        left.assign(n, 0.0f);
        right.assign(n, 0.0f);
        fluid_synth_write_float(synth, static_cast<int>(n), left.data(), 0, 1, right.data(), 0, 1);
        for (size_t i = 0; i < n; ++i) out.push_back(0.5f * (left[i] + right[i]));
        frames -= n;
    }
}

}  // namespace

bool InstrumentsAvailable() {
    return Soundfont() != nullptr;
}

Sound PlayNotes(const std::vector<MidiNote>& notes, const std::map<int, int>& programs,
                double seconds, double tail) {
    Sound sound;
    const size_t length = static_cast<size_t>(std::lround((seconds + tail) * sound.rate));
    const char* soundfont = Soundfont();
    if (!soundfont) {
        sound.samples.assign(length, 0.0f);
        return sound;
    }
    // Declared before the synthesizer so that it is destroyed after it: the synthesizer uses these
    // settings for as long as it lives.
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sound.rate);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundfont, 1) == FLUID_FAILED) {
        sound.samples.assign(length, 0.0f);
        return sound;
    }
    fluid_synth_set_reverb_group_roomsize(synth.get(), -1, 0.35);
    fluid_synth_set_reverb_group_level(synth.get(), -1, 0.25);
    // Programs come after the soundfont, since loading it with the reset flag assigns every
    // channel's preset anew. The drum channel keeps its percussion.
    for (const auto& [channel, program] : programs)
        if (channel != kDrumChannel) fluid_synth_program_change(synth.get(), channel, program);
    std::vector<float> left, right;
    sound.samples.reserve(length);
    for (const Event& e : Events(notes, sound.rate)) {
        // Events are sorted, so all later ones lie past the end too.
        if (e.sample >= length) break;
        // The samples rendered so far serve as the clock. For events at 500 and 750 this renders
        // 500 frames, then 250, so each event takes effect at its own sample. Sorted order keeps
        // the subtraction from going below zero.
        Render(synth.get(), e.sample - sound.samples.size(), left, right, sound.samples);
        if (e.on)
            fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth.get(), e.channel, e.key);
    }
    // Fills up to the exact length, letting released notes and the reverb ring out.
    Render(synth.get(), length - sound.samples.size(), left, right, sound.samples);
    return sound;
}

}  // namespace ff::baker
