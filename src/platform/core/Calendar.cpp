/*
 * Reads the system clock afresh on each call, as local time.
 */
#include "platform/core/Calendar.h"

namespace ff {

std::tm SystemCalendar::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace ff
