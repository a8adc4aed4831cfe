// The options a parent sets for a child with other needs: the left-handed layout, calm motion
// and the volumes of music, voices and effects, with their stored form. A key that is missing
// keeps the game as it always was; a stored value that is none of the choices is logged and
// read as that default, and stays in the file until a parent changes the option.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ff {

class Log;
class PreferenceStore;
class Runtime;
struct AudioMix;
struct GameState;

struct ChildOptions {
    // Volume steps: 0 is off, 1 to 4 get louder, and kTodayStep plays each kind at the level
    // the mix was made for.
    static constexpr std::int32_t kVolumeOff = 0;
    static constexpr std::int32_t kLoudestStep = 4;
    static constexpr std::int32_t kTodayStep = 3;

    inline static const std::string leftHandedKey = "LEFT_HANDED";
    inline static const std::string reducedMotionKey = "REDUCED_MOTION";
    inline static const std::string volumeMusicKey = "VOLUME_MUSIC";
    inline static const std::string volumeVoiceKey = "VOLUME_VOICE";
    inline static const std::string volumeEffectsKey = "VOLUME_EFFECTS";

    // The scene buttons and the places where members wait on the other side.
    bool leftHanded = false;
    // Calm motion as a parent chose it; none follows the system's setting.
    std::optional<bool> reducedMotion;
    std::int32_t volumeMusic = kTodayStep;
    std::int32_t volumeVoice = kTodayStep;
    std::int32_t volumeEffects = kTodayStep;

    // Calm motion in force: the parent's choice, or else the system's.
    bool CalmMotion(bool systemAsksForIt) const { return reducedMotion.value_or(systemAsksForIt); }
    // The gain a volume step gives its kind on top of the mix: 1 at kTodayStep.
    static float StepGain(std::int32_t step);
    static bool IsVolumeStep(std::int32_t value) {
        return value >= kVolumeOff && value <= kLoudestStep;
    }

    bool operator==(const ChildOptions&) const = default;
};

// Reads the options from the store; what is missing or damaged is the default.
ChildOptions ReadChildOptions(const PreferenceStore& store, Log& log);
// Writes them, but not one still at its default over a damaged value, which stays.
void StoreChildOptions(const ChildOptions& options, PreferenceStore& store);
// The mix with the music and sound switches and the three volumes: a switch that is off
// silences its kinds whatever their volume, and a volume of 0 silences its kind whatever
// the switch.
AudioMix MixOf(bool musicOn, bool soundOn, const ChildOptions& options);
// Whether the system asks for calm motion: FF_REDUCED_MOTION=1 in the environment (the
// browser's page sets it from prefers-reduced-motion before the game starts).
bool SystemAsksForCalmMotion();
// Puts the state's switches, volumes and calm motion into effect on the runtime; what plays
// now hears the change at once, and tweens started from now on move calmly.
void PutOptionsInForce(Runtime& runtime, const GameState& state);

}  // namespace ff
