// The music as the mix plays it, in the real scenes run headless: it dips under a call and
// comes back, both on smooth ramps; it rests after two minutes without a touch and comes back
// on the next; goodnight's lullaby fades away and stays away whatever the child touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SceneStart.h"
#include "TestGame.h"
#include "platform/scene/AudioSource.h"

namespace ff {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The looped music source of the running scene.
const AudioSource* Music(Runtime& runtime) {
    for (const auto& root : runtime.Roots())
        for (const auto* source : root->GetInSubtree<AudioSource>())
            if (source->IsPlaying() && source->clip && source->loop &&
                source->clip->name.rfind("music/", 0) == 0)
                return source;
    return nullptr;
}

// What a run saw of the music, frame by frame.
struct Heard {
    float least = 1e9f, most = 0.0f, biggestStep = 0.0f;
};

Heard Follow(test::TestGame& game, double seconds) {
    Heard heard;
    float last = -1.0f;
    const double end = game.Get().Time() + seconds - 1e-9;
    while (game.Get().Time() < end) {
        game.Run(kFrame);
        const AudioSource* music = Music(game.Get());
        const float now = music ? music->HeardVolume() : 0.0f;
        heard.least = std::min(heard.least, now);
        heard.most = std::max(heard.most, now);
        if (last >= 0.0f) heard.biggestStep = std::max(heard.biggestStep, std::fabs(now - last));
        last = now;
    }
    return heard;
}

void Tap(test::TestGame& game, glm::vec2 at) {
    game.Get().QueueInput({InputEvent::Kind::Down, 1, at});
    game.Run(kFrame);
    game.Get().QueueInput({InputEvent::Kind::Up, 1, at});
    game.Run(kFrame);
}

// A spot on the screen where the scenes keep nothing that answers: high in the middle.
glm::vec2 EmptySpot(Runtime& runtime) {
    const glm::vec2 screen = runtime.ScreenSize();
    return {screen.x * 0.5f, screen.y * 0.04f};
}

// The most a ramp moves the gain in one frame, with room for rounding.
constexpr float kDipStep = (1.0f - MusicLevel::kDip) / MusicLevel::kDipFall * kFrame * 1.05f;

TEST(MusicLevel, TheMusicDipsUnderACallAndComesBackOnRamps) {
    test::TestGame game(test::InScene("eggBreakGame"));
    ASSERT_TRUE(test::StartedIn(game, "eggBreakGame"));
    game.Run(0.5);
    const AudioSource* music = Music(game.Get());
    ASSERT_TRUE(music);
    const float full = music->HeardVolume();
    ASSERT_GT(full, 0.5f);
    // The scene asks for its first member a moment after it starts.
    const Heard call = Follow(game, 2.0);
    EXPECT_NEAR(call.least, full * MusicLevel::kDip, 0.02f);
    EXPECT_LE(call.biggestStep, full * kDipStep);
    // The sung call lasts about four seconds; the question comes again only 8 s after it began.
    const Heard after = Follow(game, 5.0);
    EXPECT_NEAR(Music(game.Get())->HeardVolume(), full, 1e-4f);
    EXPECT_LE(after.biggestStep, full * kDipStep);
}

TEST(MusicLevel, TheMusicRestsAfterTwoMinutesWithoutATouchAndComesBackOnOne) {
    test::TestGame game(test::InScene("menu"));
    ASSERT_TRUE(test::StartedIn(game, "menu"));
    Tap(game, EmptySpot(game.Get()));
    const double touched = game.Get().Time();
    game.Run(MusicLevel::kRestAfter - 1.0);
    ASSERT_EQ(game.Get().ActiveSceneName(), "menu");
    const AudioSource* music = Music(game.Get());
    ASSERT_TRUE(music);
    const float full = music->HeardVolume();
    EXPECT_GT(full, 0.5f);
    EXPECT_FALSE(game.Get().MusicResting());
    const Heard fading = Follow(
        game, touched + MusicLevel::kRestAfter + MusicLevel::kRestFade + 0.5 - game.Get().Time());
    EXPECT_EQ(fading.least, 0.0f);
    EXPECT_LE(fading.biggestStep, full / MusicLevel::kRestFade * kFrame * 1.05f);
    EXPECT_TRUE(game.Get().MusicResting());
    // Silent, the music still runs on, so it comes back where the loop has got to.
    ASSERT_TRUE(Music(game.Get()));
    EXPECT_EQ(Music(game.Get())->HeardVolume(), 0.0f);
    game.Run(20.0);
    EXPECT_EQ(Music(game.Get())->HeardVolume(), 0.0f);

    Tap(game, EmptySpot(game.Get()));
    const Heard waking = Follow(game, MusicLevel::kWakeRise + 0.2);
    EXPECT_FALSE(game.Get().MusicResting());
    EXPECT_NEAR(Music(game.Get())->HeardVolume(), full, 1e-4f);
    EXPECT_LE(waking.biggestStep, full / MusicLevel::kWakeRise * kFrame * 1.05f);
    EXPECT_EQ(game.Get().ActiveSceneName(), "menu");
}

TEST(MusicLevel, TheLullabyFadesAwayWithinThreeMinutesAndGoodnightStaysQuiet) {
    test::TestGame game(test::InScene("goodnight"));
    ASSERT_TRUE(test::StartedIn(game, "goodnight"));
    const double start = game.Get().Time();
    game.Run(1.0);
    const AudioSource* lullaby = Music(game.Get());
    ASSERT_TRUE(lullaby);
    ASSERT_EQ(lullaby->clip->name, "music/lullaby");
    const float full = lullaby->HeardVolume();
    EXPECT_GT(full, 0.5f);
    // A child touching all the while: the lullaby goes all the same.
    Heard heard;
    while (game.Get().Time() < start + 180.0) {
        Tap(game, EmptySpot(game.Get()));
        const Heard part = Follow(game, 10.0);
        heard.biggestStep = std::max(heard.biggestStep, part.biggestStep);
    }
    EXPECT_EQ(Music(game.Get()), nullptr);
    EXPECT_LE(heard.biggestStep, full * 0.01f);
    for (int i = 0; i < 5; ++i) {
        Tap(game, EmptySpot(game.Get()));
        game.Run(5.0);
        EXPECT_EQ(Music(game.Get()), nullptr);
    }
    EXPECT_EQ(game.Get().ActiveSceneName(), "goodnight");
}

}  // namespace
}  // namespace ff
