// The link between the five theme toggles of DataFeed and the preference store:
// 1 stored for on, 0 for off; a missing key reads as on.
#pragma once

#include <string>

namespace ff {

class PreferenceStore;

class SharedPrefSettings {
  public:
    SharedPrefSettings() = delete;

    // Preference keys, in the order every theme operation follows.
    inline static const std::string cakePop = "CAKEPOP";
    inline static const std::string halloween = "HALLOWEEN";
    inline static const std::string lollipop = "LOLLIPOP";
    inline static const std::string iceCream = "ICECREAM";
    inline static const std::string general = "GENERAL";

    // Each toggle is on exactly when its stored value is 1 (or nothing is stored).
    static void GetSharedPrefs(const PreferenceStore& store);
    // Writes all five toggles; the store persists them on its next flush.
    static void SetSharedPrefs(PreferenceStore& store);
};

}  // namespace ff
