// The frame pacer: a frame late by a stall is not made up with short ones after it.
#include <gtest/gtest.h>

#include "FakeTime.h"
#include "platform/core/FramePacer.h"

namespace ff {
namespace {

using test::FakeTime;

TEST(FramePacer, ALateFrameIsNotMadeUpWithShortOnes) {
    FakeTime time;
    FramePacer pacer(time.Clock());
    pacer.WaitForNextFrame();
    time.now += 0.5;  // a stall
    pacer.WaitForNextFrame();
    time.sleeps.clear();
    for (int i = 0; i < 10; ++i) {
        time.now += 0.004;  // four milliseconds of work
        pacer.WaitForNextFrame();
    }
    ASSERT_EQ(time.sleeps.size(), 10u);
    for (double slept : time.sleeps) EXPECT_NEAR(slept, 1.0 / 60.0 - 0.004, 1e-9);
}

}  // namespace
}  // namespace ff
