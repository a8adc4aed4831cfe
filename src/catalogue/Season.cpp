#include "catalogue/Season.h"

#include "catalogue/GameState.h"
#include "platform/core/Log.h"

namespace ff {

void ApplySeason(GameState& state, int month, Log& log) {
    switch (month) {
        case 10:
        case 11:
            // Halloween months change nothing but the log; winter keeps its value.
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
