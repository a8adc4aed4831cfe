/*
 * Turns a month number into the season flags of the game state.
 */
#include "catalogue/Season.h"

#include "catalogue/GameState.h"
#include "platform/core/Log.h"

namespace ff {

void ApplySeason(GameState& state, int month, Log& log) {
    // Set outside the switch so that every month writes it: month 11 gives true, and month 12
    // clears it again. October and November are the only months that leave `winter` untouched.
    state.halloweenSeason = month == 10 || month == 11;
    switch (month) {
        case 10:
        case 11:
            // Halloween months change no snow; winter keeps its value.
            state.christmas = false;
            log.Debug("halloween month...");
            break;
        case 12:
            state.christmas = true;
            state.winter = true;
            break;
        case 1:
            state.christmas = false;
            state.winter = true;
            break;
        default:
            state.christmas = false;
            state.winter = false;
            break;
    }
}

}  // namespace ff
