/*
 * Turns clock moments and written dates into a broken-down local time. The parser walks the text
 * once with a shared position, which each field or separator reader moves on only when it
 * succeeds; the first mismatch ends the parse with no value. Calendar ranges are checked only
 * after the whole text has been read.
 */
#include "platform/core/Calendar.h"

#include <charconv>
#include <chrono>

namespace ff {

std::tm LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

std::tm SystemCalendar::LocalNow() const {
    return LocalTime(std::time(nullptr));
}

namespace {

// Reads exactly `digits` digits at `at` and moves past them.
bool ReadField(std::string_view text, std::size_t& at, std::size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    const char* begin = text.data() + at;
    // The conversion may stop early, so `end` must reach the full width: in "2024-3-05" the month
    // field sees "3-", stops after one character and is refused.
    const auto [end, error] = std::from_chars(begin, begin + digits, value);
    if (error != std::errc() || end != begin + digits) return false;
    at += digits;
    return true;
}

bool ReadSeparator(std::string_view text, std::size_t& at, char separator) {
    if (at >= text.size() || text[at] != separator) return false;
    ++at;
    return true;
}

}  // namespace

std::optional<std::tm> ParseLocalDate(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 12, minute = 0, second = 0;
    if (!ReadField(text, at, 4, year) || !ReadSeparator(text, at, '-') ||
        !ReadField(text, at, 2, month) || !ReadSeparator(text, at, '-') ||
        !ReadField(text, at, 2, day))
        return std::nullopt;
    if (at < text.size()) {
        if (!ReadSeparator(text, at, 'T') || !ReadField(text, at, 2, hour) ||
            !ReadSeparator(text, at, ':') || !ReadField(text, at, 2, minute))
            return std::nullopt;
        if (at < text.size() && (!ReadSeparator(text, at, ':') || !ReadField(text, at, 2, second)))
            return std::nullopt;
        // Text left after the seconds, such as the Z in "12:30:00Z", refuses the whole date.
        if (at != text.size()) return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year),
                              std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not. This has to
    // precede the conversion to days, which needs a real date.
    if (year < 1900 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const sys_days days(date);
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_wday = static_cast<int>(weekday(days).c_encoding());
    // Days since 1 January, counted from 0: 2024-03-05 gives 31 + 29 + 4 = 64.
    local.tm_yday = (days - sys_days(std::chrono::year(year) / January / 1)).count();
    // A negative value leaves it to mktime to work out whether daylight saving applies.
    local.tm_isdst = -1;
    return local;
}

}  // namespace ff
