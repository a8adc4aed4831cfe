/*
 * Keeps the one-switch step in the preferences and steps through the choices. Reading turns an
 * unusable number into off without touching the store; writing then avoids replacing that number
 * when the off it produced is handed back.
 */
#include "catalogue/SwitchScanSetting.h"

#include <algorithm>
#include <string>

#include "catalogue/SharedPrefSettings.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"

namespace ff {

// Wider than kChoices: 1700 is a valid stored step although the settings never offer it.
bool SwitchScanSetting::IsValue(std::int32_t ms) {
    return ms == kOff || (ms >= kFastest && ms <= kSlowest);
}

std::int32_t SwitchScanSetting::Read(const PreferenceStore& store, Log& log) {
    const std::int32_t stored = store.GetInt(SharedPrefSettings::switchScan, kOff);
    if (IsValue(stored)) return stored;
    log.Write("The saved one-switch step of " + std::to_string(stored) +
              " ms is neither off (0) nor a step of " + std::to_string(kFastest) + " to " +
              std::to_string(kSlowest) + " ms; one-switch play stays off until it is chosen in " +
              "the parents' settings");
    return kOff;
}

void SwitchScanSetting::Store(std::int32_t ms, PreferenceStore& store) {
    const std::string& key = SharedPrefSettings::switchScan;
    // Off as it was read, over a damaged value: that value stays for whoever wrote it.
    if (ms == kOff && !store.HasKey(key)) return;
    if (ms == kOff && !IsValue(store.GetInt(key, kOff))) return;
    store.SetInt(key, ms);
}

// From off the round goes 3000, 2000, 1500, off. A valid step outside the choices, such as 1700,
// isn't found and goes to off too.
std::int32_t SwitchScanSetting::Next(std::int32_t ms) {
    if (ms == kOff) return kChoices.front();
    const auto* at = std::find(kChoices.begin(), kChoices.end(), ms);
    if (at == kChoices.end() || at + 1 == kChoices.end()) return kOff;
    return *(at + 1);
}

}  // namespace ff
