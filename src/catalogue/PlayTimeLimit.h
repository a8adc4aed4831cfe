// The parents' play-time limit: once it has run out, the scene playing may finish,
// and the next scene asked for becomes the goodnight scene, which stays until a
// parent passes the gate.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ff {

class Log;
class SceneLoading;
class Scheduler;
struct GameState;

class PlayTimeLimit {
  public:
    PlayTimeLimit() = delete;

    static constexpr std::int32_t kNoLimit = 0;
    // The limits parents can choose, in minutes.
    static constexpr std::array<std::int32_t, 5> kChoices = {kNoLimit, 15, 30, 45, 60};
    inline static const std::string goodnightScene = "goodnight";

    static bool IsChoice(std::int32_t minutes);
    // Whether the chosen limit has run out at game time `now`.
    static bool TimeIsUp(const GameState& state, double now);
    // Counts the play time afresh from `now`.
    static void Restart(GameState& state, double now);
    // Puts the goodnight scene in place of every scene asked for once time is up; the
    // state outlives the runtime's scene loads.
    static void Watch(SceneLoading& scenes, const Scheduler& clock, Log& log,
                      const GameState& state);
};

}  // namespace ff
