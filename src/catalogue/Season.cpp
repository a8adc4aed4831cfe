#include "catalogue/Season.h"

#include "catalogue/DataFeed.h"
#include "platform/core/Log.h"

namespace ff {

void ApplySeason(int month, Log& log) {
    switch (month) {
        case 10:
        case 11:
            // Halloween months change nothing but the log; winter keeps its value.
            DataFeed::christmas = false;
            log.Debug("halloween month...");
            break;
        case 12:
            DataFeed::christmas = true;
            DataFeed::winter = true;
            break;
        case 1:
            DataFeed::christmas = false;
            DataFeed::winter = true;
            break;
        default:
            DataFeed::christmas = false;
            DataFeed::winter = false;
            break;
    }
}

}  // namespace ff
