// The date the game sees: the device's local time, or a date fixed for a run
// (the command line's --date, tests), so seasonal themes can be tried on any day.
#pragma once

#include <ctime>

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

}  // namespace ff
