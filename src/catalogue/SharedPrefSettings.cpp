#include "catalogue/SharedPrefSettings.h"

#include <array>
#include <functional>
#include <utility>

#include "catalogue/DataFeed.h"
#include "platform/PreferenceStore.h"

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

}  // namespace

void SharedPrefSettings::GetSharedPrefs(const PreferenceStore& store) {
    for (auto& [toggle, key] : Themes()) toggle.get() = store.GetInt(key, kOn) == kOn;
}

void SharedPrefSettings::SetSharedPrefs(PreferenceStore& store) {
    for (auto& [toggle, key] : Themes()) store.SetInt(key, toggle.get() ? kOn : kOff);
}

}  // namespace ff
