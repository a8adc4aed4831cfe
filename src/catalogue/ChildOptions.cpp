#include "catalogue/ChildOptions.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "catalogue/GameState.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/media/AudioMix.h"
#include "platform/scene/Runtime.h"

namespace ff {

namespace {

// Decibels of each step from the mix's own level: 6 dB a step below it, so each step is
// clearly quieter, and 4 dB above it at the top, as far as the clip's headroom allows (the
// device never plays above full scale).
constexpr std::array<double, 5> kStepDecibels{0.0, -12.0, -6.0, 0.0, 4.0};

bool IsSwitch(std::int32_t value) {
    return value == 0 || value == 1;
}

// A stored value that is none of the choices is read as `fallback`, and logged.
std::int32_t ReadChoice(const PreferenceStore& store, const std::string& key, Log& log,
                        bool (*isChoice)(std::int32_t), std::int32_t fallback) {
    if (!store.HasKey(key)) return fallback;
    const std::int32_t stored = store.GetInt(key, fallback);
    if (isChoice(stored)) return stored;
    log.Write("The saved setting \"" + key + "\" is " + std::to_string(stored) +
              ", which is none of its choices; it counts as its default until it is changed in " +
              "the parents' settings");
    return fallback;
}

void StoreChoice(PreferenceStore& store, const std::string& key, bool (*isChoice)(std::int32_t),
                 std::int32_t fallback, std::int32_t value) {
    const bool keepsDamaged =
        store.HasKey(key) && !isChoice(store.GetInt(key, fallback)) && value == fallback;
    if (!keepsDamaged) store.SetInt(key, value);
}

}  // namespace

float ChildOptions::StepGain(std::int32_t step) {
    if (!IsVolumeStep(step)) return 1.0f;
    if (step == kVolumeOff) return 0.0f;
    return static_cast<float>(std::pow(10.0, kStepDecibels[static_cast<std::size_t>(step)] / 20.0));
}

ChildOptions ReadChildOptions(const PreferenceStore& store, Log& log) {
    ChildOptions options;
    options.leftHanded = ReadChoice(store, ChildOptions::leftHandedKey, log, IsSwitch, 0) == 1;
    // Missing, or none of the choices, it follows the system.
    constexpr std::int32_t kFollowSystem = -1;
    const std::int32_t motion =
        ReadChoice(store, ChildOptions::reducedMotionKey, log, IsSwitch, kFollowSystem);
    if (motion != kFollowSystem) options.reducedMotion = motion == 1;
    options.volumeMusic = ReadChoice(store, ChildOptions::volumeMusicKey, log,
                                     ChildOptions::IsVolumeStep, ChildOptions::kTodayStep);
    options.volumeVoice = ReadChoice(store, ChildOptions::volumeVoiceKey, log,
                                     ChildOptions::IsVolumeStep, ChildOptions::kTodayStep);
    options.volumeEffects = ReadChoice(store, ChildOptions::volumeEffectsKey, log,
                                       ChildOptions::IsVolumeStep, ChildOptions::kTodayStep);
    return options;
}

void StoreChildOptions(const ChildOptions& options, PreferenceStore& store) {
    StoreChoice(store, ChildOptions::leftHandedKey, IsSwitch, 0, options.leftHanded ? 1 : 0);
    // Calm motion that follows the system stays unstored, so it goes on following it.
    if (options.reducedMotion)
        store.SetInt(ChildOptions::reducedMotionKey, *options.reducedMotion ? 1 : 0);
    StoreChoice(store, ChildOptions::volumeMusicKey, ChildOptions::IsVolumeStep,
                ChildOptions::kTodayStep, options.volumeMusic);
    StoreChoice(store, ChildOptions::volumeVoiceKey, ChildOptions::IsVolumeStep,
                ChildOptions::kTodayStep, options.volumeVoice);
    StoreChoice(store, ChildOptions::volumeEffectsKey, ChildOptions::IsVolumeStep,
                ChildOptions::kTodayStep, options.volumeEffects);
}

AudioMix MixOf(bool musicOn, bool soundOn, const ChildOptions& options) {
    AudioMix mix;
    mix.music = musicOn;
    mix.sound = soundOn;
    mix.musicVolume = ChildOptions::StepGain(options.volumeMusic);
    mix.speechVolume = ChildOptions::StepGain(options.volumeVoice);
    mix.effectsVolume = ChildOptions::StepGain(options.volumeEffects);
    return mix;
}

bool SystemAsksForCalmMotion() {
    const char* value = std::getenv("FF_REDUCED_MOTION");
    return value && std::string_view(value) == "1";
}

void PutOptionsInForce(Runtime& runtime, const GameState& state) {
    runtime.SetMix(MixOf(state.musicOn, state.soundOn, state.childOptions));
    runtime.SetCalmMotion(state.childOptions.CalmMotion(state.systemCalmMotion));
}

}  // namespace ff
