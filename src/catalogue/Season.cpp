/*
 * Reduces a point in time to a month number, and a month number to the two snow flags in DataFeed.
 */
#include "catalogue/Season.h"

#include "catalogue/DataFeed.h"
#include "platform/core/Log.h"

namespace ff {

// Returns 0 when the time cannot be converted; ApplySeason takes that through its default case and
// clears both flags. The added 1 is needed because tm_mon counts January as 0.
int LocalMonth(std::time_t moment) {
    std::tm local{};
    if (!localtime_r(&moment, &local)) return 0;
    return local.tm_mon + 1;
}

void ApplySeason(int month, Log& log) {
    switch (month) {
        case 10:
        case 11:
            // Halloween months change nothing but the log; winter keeps its value.
            DataFeed::christmas = false;
            log.Write("halloween month...");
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
