// The device's calendar: the local time of the system clock unless a date was fixed.
#include <ctime>

#include "platform/Backend.h"

namespace ff {

std::tm DeviceClock::LocalNow() const {
    if (fixed) return date;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace ff
