// The parents' play-time limit, a day's allowance: the play of one calendar day counts
// across launches (kept with its day in the preferences) and starts afresh on a later day.
// Once it has run out, the scene playing may finish, and the next scene asked for becomes
// the goodnight scene, which stays until a parent passes the gate.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>

namespace ff {

class Runtime;
struct GameState;

class PlayTimeLimit {
  public:
    PlayTimeLimit() = delete;

    static constexpr std::int32_t kNoLimit = 0;
    // The limits parents can choose, in minutes.
    static constexpr std::array<std::int32_t, 5> kChoices = {kNoLimit, 15, 30, 45, 60};
    // What a parent can give from goodnight: this many minutes from then on.
    static constexpr std::int32_t kMoreMinutes = 10;
    // Game seconds between two saves of the count: a game stopped without its end (a
    // reloaded page, a flat battery) loses at most this much of the day's count.
    static constexpr double kStoreEvery = 10.0;
    inline static const std::string goodnightScene = "goodnight";

    static bool IsChoice(std::int32_t minutes);
    // A day as YYYYMMDD, so later days are larger numbers.
    static std::int32_t DayOf(const std::tm& local);
    // Whether `day` is a YYYYMMDD of a real calendar day.
    static bool IsDay(std::int32_t day);

    // Seconds of the counted day played by game time `now`.
    static double Played(const GameState& state, double now);
    // Whether the chosen limit has run out at game time `now`.
    static bool TimeIsUp(const GameState& state, double now);
    // Counts the play of `today` afresh from `now` (a new limit, a new day).
    static void Restart(GameState& state, std::int32_t today, double now);
    // Goes on from a count saved for `savedDay`: a day before `today` is over, so the
    // count starts afresh; a day after it (a clock set back) keeps its count, so turning
    // the clock back never gives more than the limit.
    static void Resume(GameState& state, std::int32_t savedDay, double savedSeconds,
                       std::int32_t today, double now);
    // Starts afresh when `today` is later than the day counted; says whether it did.
    static bool RenewIfNewDay(GameState& state, std::int32_t today, double now);
    // Leaves kMoreMinutes of play from `now`, whatever was played before.
    static void GiveMore(GameState& state, double now);

    // Puts the goodnight scene in place of every scene asked for once time is up, and
    // keeps the day's count in the preferences every kStoreEvery seconds and at every
    // scene change; the state outlives the runtime's scene loads.
    static void Watch(Runtime& runtime, GameState& state);
    // Saves the day's count now (the session's end); nothing without a limit.
    static void SaveCount(Runtime& runtime, GameState& state);
};

}  // namespace ff
