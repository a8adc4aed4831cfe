/*
 * Copies the parents' choices between DataFeed and a PreferenceStore, one pair of methods for the
 * themes and one for the other controls. The theme pair walks a shared table, so reading and
 * writing use the same key for each toggle.
 */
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
    // The table is built for each call, but its entries refer to DataFeed's own flags, so
    // assigning through toggle.get() changes the setting itself.
    return {{{DataFeed::includeCakePop, SharedPrefSettings::cakePop},
             {DataFeed::includeHalloween, SharedPrefSettings::halloween},
             {DataFeed::includeLollipop, SharedPrefSettings::lollipop},
             {DataFeed::includeIceCream, SharedPrefSettings::iceCream},
             {DataFeed::includeGeneral, SharedPrefSettings::general}}};
}

}  // namespace

void SharedPrefSettings::GetSharedPrefs(const PreferenceStore& store) {
    for (auto& [toggle, key] : Themes()) toggle.get() = store.GetInt(key, kOn) == kOn;
}

void SharedPrefSettings::SetSharedPrefs(PreferenceStore& store) {
    for (auto& [toggle, key] : Themes()) store.SetInt(key, toggle.get() ? kOn : kOff);
}

void SharedPrefSettings::GetParentsControls(const PreferenceStore& store, Log& log) {
    DataFeed::musicOn = store.GetInt(music, kOn) == kOn;
    DataFeed::soundOn = store.GetInt(sound, kOn) == kOn;
    DataFeed::tapAssist = store.GetInt(tapAssist, kOn) == kOn;
    // The stored number may be anything, so it is checked before use: 30 is taken over, while 20
    // is logged and becomes kNoLimit.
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
    store.SetInt(music, DataFeed::musicOn ? kOn : kOff);
    store.SetInt(sound, DataFeed::soundOn ? kOn : kOff);
    store.SetInt(tapAssist, DataFeed::tapAssist ? kOn : kOff);
    // Written as it stands, without a check: GetParentsControls and FamilySettings::ChoosePlayTime
    // let through only values that IsChoice accepts.
    store.SetInt(playMinutes, DataFeed::playMinutes);
}

}  // namespace ff
