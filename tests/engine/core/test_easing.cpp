// The easing curves: their ends, a middle value each, and the overshoot of the
// back and spring curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Easing.h"

namespace ff {
namespace {

// Curves are looked up by name with EaseByName, called with a progress from 0 to 1, and compared
// within a small tolerance. Two tables feed the loops: kPoints pairs a curve and a progress with
// its expected value, and kNames lists the curves whose ends and peaks are checked. Nothing ties
// the tables together, so a new curve has to be entered in both by hand.
struct CurvePoint {
    const char* name;
    float t;
    float expected;
};

// Middle values worked out by hand from the curves' formulas.
const CurvePoint kPoints[] = {
    {"linear", 0.5f, 0.5f},
    {"linear", 0.25f, 0.25f},
    {"easeOutQuad", 0.5f, 0.75f},
    {"easeInOutQuad", 0.25f, 0.125f},
    {"easeInOutQuad", 0.5f, 0.5f},
    {"easeInOutQuad", 0.75f, 0.875f},
    {"easeOutCubic", 0.5f, 0.875f},
    {"easeInOutCubic", 0.25f, 0.0625f},
    {"easeInOutCubic", 0.75f, 0.9375f},
    {"easeOutQuart", 0.5f, 0.9375f},
    {"easeOutSine", 0.5f, 0.70710678f},
    {"easeInOutSine", 0.5f, 0.5f},
    {"easeInOutSine", 0.25f, 0.14644661f},
    {"easeOutExpo", 0.5f, 0.96875f},
    {"easeInOutExpo", 0.25f, 0.015625f},
    {"easeInOutExpo", 0.5f, 0.5f},
    {"easeInOutExpo", 0.75f, 0.984375f},
    {"easeOutCirc", 0.5f, 0.8660254f},
    {"easeOutBack", 0.5f, 1.0876975f},
    {"easeOutBack", 0.25f, 0.81740969f},
    {"spring", 0.25f, 0.66333671f},
    {"spring", 0.5f, 1.0510158f},
    {"spring", 0.75f, 0.98634514f},
};

const char* const kNames[] = {"linear",         "easeOutQuad",   "easeInOutQuad", "easeOutCubic",
                              "easeInOutCubic", "easeOutQuart",  "easeOutSine",   "easeInOutSine",
                              "easeOutExpo",    "easeInOutExpo", "easeOutCirc",   "easeOutBack",
                              "spring"};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        // EaseByName answers an unknown name with easeOutExpo, so without this stop a misspelt
        // entry would test that curve under the wrong name.
        ASSERT_TRUE(IsKnownEase(name));
        EaseFunction f = EaseByName(name);
        EXPECT_NEAR(f(0.0f), 0.0f, 1e-6f);
        // The plain exponential stops 2^-10 short; tweens land on their target anyway.
        float endTolerance = std::string(name) == "easeOutExpo" ? 1e-3f : 1e-6f;
        EXPECT_NEAR(f(1.0f), 1.0f, endTolerance);
    }
}

TEST(Easing, MiddleValuesFollowTheFormulas) {
    for (const auto& point : kPoints) {
        SCOPED_TRACE(std::string(point.name) + " at " + std::to_string(point.t));
        EXPECT_NEAR(EaseByName(point.name)(point.t), point.expected, 1e-5f);
    }
}

// Takes the highest of 1001 evenly spaced samples, both ends included. The search starts from 0,
// so a curve that stayed negative would report 0.
float PeakOf(EaseFunction f) {
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, f(i / 1000.0f));
    return peak;
}

TEST(Easing, BackAndSpringOvershootThenSettle) {
    // The slack of 0.005 also covers a true peak that falls between two samples.
    EXPECT_NEAR(PeakOf(EaseByName("easeOutBack")), 1.10f, 0.005f);
    EXPECT_NEAR(PeakOf(EaseByName("spring")), 1.084f, 0.005f);
    // The spring swings back below the target before settling.
    EXPECT_LT(EaseByName("spring")(0.8f), 0.98f);
}

TEST(Easing, MonotoneCurvesNeverOvershoot) {
    for (const char* name : kNames) {
        std::string n = name;
        if (n == "easeOutBack" || n == "spring") continue;
        SCOPED_TRACE(name);
        EXPECT_LE(PeakOf(EaseByName(name)), 1.0f + 1e-6f);
    }
}

TEST(Easing, UnknownNameFallsBackToEaseOutExpo) {
    EXPECT_FALSE(IsKnownEase("easeOutBounce"));
    EXPECT_FALSE(IsKnownEase(""));
    // This compares the returned functions themselves, not values they compute, so the fallback
    // has to be the very function that easeOutExpo names.
    EXPECT_EQ(EaseByName("easeOutBounce"), EaseByName("easeOutExpo"));
    EXPECT_EQ(EaseByName(""), EaseByName("easeOutExpo"));
}

}  // namespace
}  // namespace ff
