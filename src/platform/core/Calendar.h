// The date the game sees: the device's local time, or a date fixed for a run
// (the command line's --date, tests), so seasonal themes can be tried on any day.
#pragma once

#include <ctime>
#include <optional>
#include <string_view>

namespace ff {

class Calendar {
  public:
    virtual ~Calendar() = default;
    virtual std::tm LocalNow() const = 0;
};

class SystemCalendar : public Calendar {
  public:
    std::tm LocalNow() const override;
};

class FixedCalendar : public Calendar {
  public:
    explicit FixedCalendar(std::tm date) : date(date) {}
    std::tm LocalNow() const override { return date; }

  private:
    std::tm date;
};

// A moment in the device's local time zone (TZ), daylight saving included.
std::tm LocalTime(std::time_t moment);

// A local date and time from "YYYY-MM-DD" (noon) or "YYYY-MM-DDTHH:MM[:SS]"; none when it
// is no real moment (31 February, 24:00, a year before 1900).
std::optional<std::tm> ParseLocalDate(std::string_view text);

}  // namespace ff
