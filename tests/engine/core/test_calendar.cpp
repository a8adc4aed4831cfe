// The calendar: the local time or a fixed date, and the dates a run may be given.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/core/Calendar.h"

namespace ff {
namespace {

// The system clock can only be held to bounds, while the fixed calendar must give back the year,
// month and day it was built with.
TEST(Calendar, GivesTheLocalTimeOrTheFixedDate) {
    const std::tm now = SystemCalendar().LocalNow();
    // tm_year counts from 1900, so 124 is 2024; a machine whose clock is set earlier fails here.
    EXPECT_GE(now.tm_year, 124);
    EXPECT_GE(now.tm_mon, 0);
    EXPECT_LE(now.tm_mon, 11);
    std::tm date{};
    date.tm_year = 99;
    date.tm_mon = 11;
    date.tm_mday = 24;
    const std::tm fixed = FixedCalendar(date).LocalNow();
    EXPECT_EQ(fixed.tm_year, 99);
    EXPECT_EQ(fixed.tm_mon, 11);
    EXPECT_EQ(fixed.tm_mday, 24);
}

TEST(Calendar, ADateGivenForARunIsARealMomentOrNothing) {
    struct Case {
        const char* text;
        // %w (0 is Sunday) and %j (from 001) print tm_wday and tm_yday, so the parser must fill
        // these in too.
        const char* read;  // as strftime's "%F %T %w %j"; null: refused
    };
    // A date alone reads as noon, and seconds left out as 0. 2028 is a leap year, so its 29
    // February is day 31 + 29 = 060; 2026 has none and is refused.
    const Case cases[] = {
        {"2026-03-14", "2026-03-14 12:00:00 6 073"},
        {"2026-12-31T23:59:59", "2026-12-31 23:59:59 4 365"},
        {"2028-02-29T00:00", "2028-02-29 00:00:00 2 060"},
        {"2027-01-01T00:00:00", "2027-01-01 00:00:00 5 001"},
        {"2026-02-29", nullptr},
        {"2026-04-31", nullptr},
        {"2026-13-01", nullptr},
        {"2026-00-10", nullptr},
        {"1899-12-31", nullptr},
        {"2026-03-14T24:00", nullptr},
        {"2026-03-14T12:60", nullptr},
        {"2026-03-14 12:00", nullptr},
        {"2026-3-14", nullptr},
        {"2026-03-14T12", nullptr},
        {"2026-03-14T12:00:00Z", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto date = ParseLocalDate(c.text);
        // A refused text leaves no date to dereference below.
        if (!c.read) {
            EXPECT_FALSE(date) << c.text;
            continue;
        }
        ASSERT_TRUE(date) << c.text;
        char text[40];
        std::strftime(text, sizeof text, "%F %T %w %j", &*date);
        EXPECT_STREQ(text, c.read) << c.text;
    }
}

}  // namespace
}  // namespace ff
