#include "catalogue/SharedPrefSettings.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "catalogue/DataFeed.h"
#include "catalogue/PlayTimeLimit.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"

namespace ff {

namespace {

constexpr std::int32_t kOn = 1;
constexpr std::int32_t kOff = 0;

// Theme toggles with their keys, in theme order.
std::array<std::pair<std::reference_wrapper<bool>, std::reference_wrapper<const std::string>>, 5>
Themes() {
    return {{{DataFeed::includeCakePop, SharedPrefSettings::cakePop},
             {DataFeed::includeHalloween, SharedPrefSettings::halloween},
             {DataFeed::includeLollipop, SharedPrefSettings::lollipop},
             {DataFeed::includeIceCream, SharedPrefSettings::iceCream},
             {DataFeed::includeGeneral, SharedPrefSettings::general}}};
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
    return store.HasKey(key) && !isChoice(store.GetInt(key, fallback)) && current == fallback;
}

bool ReadSwitch(const PreferenceStore& store, const std::string& key, Log& log) {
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

void SharedPrefSettings::GetSharedPrefs(const PreferenceStore& store, Log& log) {
    for (auto& [toggle, key] : Themes()) toggle.get() = ReadSwitch(store, key, log);
}

void SharedPrefSettings::SetSharedPrefs(PreferenceStore& store) {
    for (auto& [toggle, key] : Themes()) StoreSwitch(store, key, toggle.get());
}

void SharedPrefSettings::GetParentsControls(const PreferenceStore& store, Log& log) {
    DataFeed::musicOn = ReadSwitch(store, music, log);
    DataFeed::soundOn = ReadSwitch(store, sound, log);
    DataFeed::tapAssist = ReadSwitch(store, tapAssist, log);
    const std::int32_t minutes = store.GetInt(playMinutes, PlayTimeLimit::kNoLimit);
    if (PlayTimeLimit::IsChoice(minutes)) {
        DataFeed::playMinutes = minutes;
        return;
    }
    log.Write("A play time of " + std::to_string(minutes) +
              " minutes is not one of the choices; playing without a limit");
    DataFeed::playMinutes = PlayTimeLimit::kNoLimit;
}

void SharedPrefSettings::SetParentsControls(PreferenceStore& store) {
    StoreSwitch(store, music, DataFeed::musicOn);
    StoreSwitch(store, sound, DataFeed::soundOn);
    StoreSwitch(store, tapAssist, DataFeed::tapAssist);
    if (!KeepsStrangeValue(store, playMinutes, PlayTimeLimit::IsChoice, PlayTimeLimit::kNoLimit,
                           DataFeed::playMinutes))
        store.SetInt(playMinutes, DataFeed::playMinutes);
}

}  // namespace ff
