/*
 * Copies the parents' choices between the game state and the preference store, checking each value
 * on the way in. Reading turns a value it does not know into a default and logs it; writing leaves
 * such a value alone while the state still holds that default. Both directions must therefore
 * agree on the default for each setting. The season has to be applied to the state before the
 * themes are read or written, as Halloween's default comes from it.
 */
#include "catalogue/SharedPrefSettings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "catalogue/GameState.h"
#include "catalogue/PlayTimeLimit.h"
#include "catalogue/SwitchScanSetting.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"

namespace ff {

namespace {

constexpr std::int32_t kOn = 1;
constexpr std::int32_t kOff = 0;

// Theme toggles with their keys, in theme order.
template <class State>
auto Themes(State& state) {
    using Toggle = std::conditional_t<std::is_const_v<State>, const bool, bool>;
    using Entry =
        std::pair<std::reference_wrapper<Toggle>, std::reference_wrapper<const std::string>>;
    // The entries refer to the state's own fields, so a loop over them changes the state directly.
    // For a const state the toggles become const bool, which lets the saving side use the same
    // table.
    return std::array<Entry, 5>{{{state.includeCakePop, SharedPrefSettings::cakePop},
                                 {state.includeHalloween, SharedPrefSettings::halloween},
                                 {state.includeLollipop, SharedPrefSettings::lollipop},
                                 {state.includeIceCream, SharedPrefSettings::iceCream},
                                 {state.includeGeneral, SharedPrefSettings::general}}};
}

bool IsSwitchValue(std::int32_t value) {
    return value == kOn || value == kOff;
}

// Whether `key` holds a value that is none of the choices while the choice in force is still
// the default it was read as: the stored value then stays for whoever wrote it, until a
// parent picks something else.
bool KeepsStrangeValue(const PreferenceStore& store, const std::string& key,
                       bool (*isChoice)(std::int32_t), std::int32_t fallback,
                       std::int32_t current) {
    // With 7 stored for a switch, reading gives on. Saving while it is still on keeps the 7, and
    // saving after it was turned off writes 0. `fallback` must be the value the reader uses for a
    // strange entry, or this comparison goes wrong.
    return store.HasKey(key) && !isChoice(store.GetInt(key, fallback)) && current == fallback;
}

bool ReadSwitch(const PreferenceStore& store, const std::string& key, Log& log,
                bool missing = true) {
    // A missing key is normal and not logged; only here does `missing` count. A strange stored
    // value reads as on whatever `missing` says.
    if (!store.HasKey(key)) return missing;
    const std::int32_t stored = store.GetInt(key, kOn);
    if (IsSwitchValue(stored)) return stored == kOn;
    log.Write("The saved setting \"" + key + "\" is " + std::to_string(stored) +
              ", which is neither on (1) nor off (0); it counts as on until it is changed in " +
              "the parents' settings");
    return true;
}

void StoreSwitch(PreferenceStore& store, const std::string& key, bool on) {
    const std::int32_t value = on ? kOn : kOff;
    if (!KeepsStrangeValue(store, key, IsSwitchValue, kOn, value)) store.SetInt(key, value);
}

}  // namespace

void SharedPrefSettings::GetSharedPrefs(GameState& state, const PreferenceStore& store, Log& log) {
    // `missing` is true for the other four themes, while Halloween takes the season's flag.
    for (auto& [toggle, key] : Themes(state))
        toggle.get() = ReadSwitch(store, key, log, key.get() != halloween || state.halloweenSeason);
}

void SharedPrefSettings::SetSharedPrefs(const GameState& state, PreferenceStore& store) {
    for (auto& [toggle, key] : Themes(state)) {
        // Halloween as its season set it, with no choice stored, stays unchosen.
        const bool untouched = key.get() == halloween && !store.HasKey(halloween) &&
                               toggle.get() == state.halloweenSeason;
        // In October with no key stored, Halloween left on writes nothing, while turning it off
        // stores 0. In March, turning it on stores 1. Once the key exists, the season no longer
        // decides.
        if (!untouched) StoreSwitch(store, key, toggle.get());
    }
}

void SharedPrefSettings::GetParentsControls(GameState& state, const PreferenceStore& store,
                                            Log& log) {
    state.musicOn = ReadSwitch(store, music, log);
    state.soundOn = ReadSwitch(store, sound, log);
    state.tapAssist = ReadSwitch(store, tapAssist, log);
    state.wordLighting = ReadSwitch(store, wordLighting, log);
    state.switchScanMs = SwitchScanSetting::Read(store, log);
    const std::int32_t minutes = store.GetInt(playMinutes, PlayTimeLimit::kNoLimit);
    // A stored 20 is not among the choices, so it falls through to the log and plays without a
    // limit.
    if (PlayTimeLimit::IsChoice(minutes)) {
        state.playMinutes = minutes;
        return;
    }
    log.Write("A play time of " + std::to_string(minutes) +
              " minutes is not one of the choices; playing without a limit");
    state.playMinutes = PlayTimeLimit::kNoLimit;
}

void SharedPrefSettings::SetParentsControls(const GameState& state, PreferenceStore& store) {
    StoreSwitch(store, music, state.musicOn);
    StoreSwitch(store, sound, state.soundOn);
    StoreSwitch(store, tapAssist, state.tapAssist);
    StoreSwitch(store, wordLighting, state.wordLighting);
    SwitchScanSetting::Store(state.switchScanMs, store);
    // Here the fallback is no limit: a stored 20 survives saving while the state holds 0, and
    // picking 30 replaces it.
    if (!KeepsStrangeValue(store, playMinutes, PlayTimeLimit::IsChoice, PlayTimeLimit::kNoLimit,
                           state.playMinutes))
        store.SetInt(playMinutes, state.playMinutes);
}

void SharedPrefSettings::GetPlayTime(GameState& state, const PreferenceStore& store, Log& log,
                                     std::int32_t today, double now) {
    // Without a saved day the count belongs to today, so a first run starts with 0 seconds of
    // today.
    std::int32_t day = store.GetInt(playDay, today);
    if (!PlayTimeLimit::IsDay(day)) {
        log.Write("The saved play day " + std::to_string(day) +
                  " is no date; the play time saved with it counts for today");
        day = today;
    }
    std::int32_t seconds = store.GetInt(playSeconds, 0);
    if (seconds < 0) {
        log.Write("The saved play time of " + std::to_string(seconds) +
                  " seconds is below zero; counted as none");
        // Corrected before Resume, as a negative count would otherwise be carried into the day's
        // play.
        seconds = 0;
    }
    // A later day is only logged here; it is passed on unchanged, because Resume decides what the
    // count becomes.
    if (day > today)
        log.Write("The clock says " + std::to_string(today) + ", before the day " +
                  std::to_string(day) + " the play time was saved for; that count goes on");
    PlayTimeLimit::Resume(state, day, seconds, today, now);
}

void SharedPrefSettings::SetPlayTime(const GameState& state, PreferenceStore& store, double now) {
    // The cap of 1e9 keeps the conversion below within the 32-bit range, which ends at 2147483647.
    // The conversion drops the fraction, so 90.9 seconds are saved as 90.
    const double played = std::min(PlayTimeLimit::Played(state, now), 1e9);
    // Day and seconds are written together, since GetPlayTime reads the seconds as belonging to
    // that day.
    store.SetInt(playDay, state.playDay);
    store.SetInt(playSeconds, static_cast<std::int32_t>(played));
}

}  // namespace ff
