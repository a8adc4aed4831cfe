// The music's level on its own: each change a ramp of its set length, the dip under a voice
// and its return, the rest after two minutes without a touch and the wake on the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/media/MixLevels.h"
#include "platform/scene/MusicLevel.h"

namespace ff {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Ramp {
    float least = 1.0f, last = 1.0f, biggestStep = 0.0f;
};

// Steps the level frame by frame from `from` to `to`.
Ramp Follow(MusicLevel& level, double from, double to) {
    Ramp ramp;
    ramp.last = level.Gain();
    for (double t = from + kFrame; t <= to + 1e-9; t += kFrame) {
        level.Step(t, kFrame);
        ramp.biggestStep = std::max(ramp.biggestStep, std::fabs(level.Gain() - ramp.last));
        ramp.least = std::min(ramp.least, level.Gain());
        ramp.last = level.Gain();
    }
    return ramp;
}

struct Moment {
    double at;   // seconds after the start
    float gain;  // the level then
};

TEST(MusicLevelRamps, AVoiceDipsTheMusicAndItComesBackAfterwards) {
    // The dip is the one the mix's loudness targets count on.
    EXPECT_NEAR(20.0 * std::log10(MusicLevel::kDip), -kSpeechDip, 0.01);
    MusicLevel level;
    level.Speaking(1.0);  // a one-second call from the start
    const float fall = (1.0f - MusicLevel::kDip) / MusicLevel::kDipFall * kFrame;
    const float rise = (1.0f - MusicLevel::kDip) / MusicLevel::kDipRise * kFrame;
    const double back = 1.0 + MusicLevel::kDipHold + MusicLevel::kDipRise;
    const Moment moments[] = {{MusicLevel::kDipFall + kFrame, MusicLevel::kDip},
                              {1.0 + MusicLevel::kDipHold - kFrame, MusicLevel::kDip},
                              {back + 2 * kFrame, 1.0f}};
    double now = 0.0;
    for (const Moment& m : moments) {
        const Ramp ramp = Follow(level, now, m.at);
        now = m.at;
        EXPECT_NEAR(level.Gain(), m.gain, 1e-4f) << m.at;
        EXPECT_LE(ramp.biggestStep, std::max(fall, rise) * 1.01f) << m.at;
    }
    EXPECT_FALSE(level.Resting());
}

TEST(MusicLevelRamps, TwoMinutesWithoutATouchRestTheMusicUntilTheNextTouch) {
    MusicLevel level;
    level.Touched(0.0);
    Ramp ramp = Follow(level, 0.0, MusicLevel::kRestAfter - kFrame);
    EXPECT_EQ(ramp.least, 1.0f);
    EXPECT_FALSE(level.Resting());
    ramp = Follow(level, MusicLevel::kRestAfter - kFrame,
                  MusicLevel::kRestAfter + MusicLevel::kRestFade + kFrame);
    EXPECT_EQ(level.Gain(), 0.0f);
    EXPECT_TRUE(level.Resting());
    EXPECT_LE(ramp.biggestStep, kFrame / MusicLevel::kRestFade * 1.01);
    const double touch = 300.0;
    Follow(level, MusicLevel::kRestAfter + MusicLevel::kRestFade + kFrame, touch);
    EXPECT_EQ(level.Gain(), 0.0f);
    level.Touched(touch);
    ramp = Follow(level, touch, touch + MusicLevel::kWakeRise + kFrame);
    EXPECT_EQ(level.Gain(), 1.0f);
    EXPECT_FALSE(level.Resting());
    EXPECT_LE(ramp.biggestStep, kFrame / MusicLevel::kWakeRise * 1.01);
}

}  // namespace
}  // namespace ff
