// The link between the parents' choices in the game state and the preference store: the
// five theme toggles, the music, sound, tap assist and word lighting switches (1 stored for on, 0
// for off; a missing key reads as on, but Halloween only in its season), the play-time limit in
// whole minutes (0 or missing: none) and the day's play counted so far with its day. A stored value
// that is none of these is logged and read as the default, and stays in the file until a parent
// changes that setting.
#pragma once

#include <cstdint>
#include <string>

namespace ff {

class Log;
class PreferenceStore;
struct GameState;

class SharedPrefSettings {
  public:
    SharedPrefSettings() = delete;

    // Preference keys, in the order every theme operation follows.
    inline static const std::string cakePop = "CAKEPOP";
    inline static const std::string halloween = "HALLOWEEN";
    inline static const std::string lollipop = "LOLLIPOP";
    inline static const std::string iceCream = "ICECREAM";
    inline static const std::string general = "GENERAL";

    // Keys of the parents' controls, which builds before them never read.
    inline static const std::string music = "MUSIC";
    inline static const std::string sound = "SOUND";
    inline static const std::string playMinutes = "PLAYMINUTES";
    inline static const std::string tapAssist = "TAP_ASSIST";
    inline static const std::string wordLighting = "WORD_LIGHTING";
    // One-switch play's step in milliseconds, 0 for off (SwitchScanSetting).
    inline static const std::string switchScan = "SWITCH_SCAN";
    // The day the play time was counted for (YYYYMMDD) and its seconds played.
    inline static const std::string playDay = "PLAYDAY";
    inline static const std::string playSeconds = "PLAYSECONDS";

    // Each toggle is off exactly when its stored value is 0; with no value stored, Halloween
    // is on only in its season (the state's halloweenSeason).
    static void GetSharedPrefs(GameState& state, const PreferenceStore& store, Log& log);
    // Writes the five toggles, but not one still at its default over a stored value that is
    // none of the choices, nor an unchosen Halloween still as its season set it, so that it
    // keeps following the season; the store persists them on its next flush.
    static void SetSharedPrefs(const GameState& state, PreferenceStore& store);

    // Music, sound, the tap assist, the word lighting, one-switch play and the play-time limit;
    // a limit that is not one of the choices is logged and read as none.
    static void GetParentsControls(GameState& state, const PreferenceStore& store, Log& log);
    static void SetParentsControls(const GameState& state, PreferenceStore& store);

    // Goes on from the day's count saved, on `today` at game time `now`; a day that is no
    // date counts as today and a count below zero as none, each logged.
    static void GetPlayTime(GameState& state, const PreferenceStore& store, Log& log,
                            std::int32_t today, double now);
    // Saves the count of the day played by game time `now`, in whole seconds.
    static void SetPlayTime(const GameState& state, PreferenceStore& store, double now);
};

}  // namespace ff
