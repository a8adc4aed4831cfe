// How one-switch play is kept in the preferences: the step in milliseconds at which the
// offered thing moves on (the parents choose among kChoices), 0 or no key for off. A
// stored value that is no step is logged and counts as off, and stays until a parent
// chooses.
#pragma once

#include <array>
#include <cstdint>

namespace ff {

class Log;
class PreferenceStore;

class SwitchScanSetting {
  public:
    SwitchScanSetting() = delete;

    static constexpr std::int32_t kOff = 0;
    static constexpr std::int32_t kFastest = 1500;
    static constexpr std::int32_t kSlowest = 3000;
    // The steps the settings offer, slowest first: a child new to the switch starts slow.
    static constexpr std::array<std::int32_t, 3> kChoices = {kSlowest, 2000, kFastest};

    // Off, or a step between the fastest and slowest.
    static bool IsValue(std::int32_t ms);
    static std::int32_t Read(const PreferenceStore& store, Log& log);
    static void Store(std::int32_t ms, PreferenceStore& store);
    // The choice after `ms` in the settings' round: off, then each step, then off again.
    static std::int32_t Next(std::int32_t ms);
};

}  // namespace ff
