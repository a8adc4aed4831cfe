// The sound at start-up: the sound card opens while the window's first frames are shown,
// and the menu's music still plays, whole, from the menu's first frame.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "TestGame.h"
#include "game/GameSession.h"
#include "platform/headless/FileDecoder.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/media/AudioOpening.h"
#include "platform/scene/Runtime.h"

namespace ff::test {
namespace {

struct Heard {
    std::string clip;
    std::size_t samples = 0;
    std::string scene;  // running as it started
};

// Notes each clip it plays and the scene that was running as it started.
class NotingSpeaker : public AudioDevice {
  public:
    NotingSpeaker(std::vector<Heard>& heard, const std::string& scene)
        : heard(heard), scene(scene) {}
    int Play(const AudioClip& clip, float, bool) override {
        heard.push_back({clip.name, clip.samples.size(), scene});
        return static_cast<int>(heard.size());
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}

  private:
    std::vector<Heard>& heard;
    const std::string& scene;
};

// The sound system's answer, held back until the test lets it go.
class Answer {
  public:
    void Give() {
        if (given) return;
        given = true;
        promise.set_value();
    }
    std::shared_future<void> Awaited() { return promise.get_future().share(); }

  private:
    std::promise<void> promise;
    bool given = false;
};

TEST(StartUpSound, TheMenusMusicPlaysWholeFromItsFirstFrameThoughTheCardAnswersLate) {
    std::vector<Heard> heard;
    std::string scene;  // the scene running, as the frames go
    Answer cardAnswers;
    AudioOpening* opening = nullptr;
    SessionOptions options = TestSessionOptions(FF_ASSET_DIR);
    options.headless = false;
    options.windowed = true;
    options.backEnds = [&] {
        SessionBackEnds made;
        made.host = std::make_unique<HeadlessHost>(glm::ivec2(1280, 720));
        auto answered = cardAnswers.Awaited();
        auto madeOpening = std::make_unique<AudioOpening>(
            [&, answered](std::string&) -> std::unique_ptr<AudioDevice> {
                answered.wait();
                return std::make_unique<NotingSpeaker>(heard, scene);
            });
        opening = madeOpening.get();
        made.audio = std::move(madeOpening);
        return made;
    };
    GameSession session(options);
    // A failed check still lets the card answer, so that the session can close it.
    struct GiveOnExit {
        Answer& answer;
        ~GiveOnExit() { answer.Give(); }
    } giveOnExit{cardAnswers};
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    std::string problem;
    EXPECT_FALSE(opening->Settled(problem)) << "start-up waited for the sound card";
    // The first scene's frames go on while the card has not answered.
    for (int frame = 0; frame < 3; ++frame) {
        scene = session.GetRuntime().ActiveSceneName();
        ASSERT_TRUE(session.StepFrame());
    }
    cardAnswers.Give();
    while (session.GetRuntime().ActiveSceneName() != "menu" && session.GetRuntime().Time() < 1.0) {
        scene = session.GetRuntime().ActiveSceneName();
        ASSERT_TRUE(session.StepFrame());
    }
    ASSERT_EQ(session.GetRuntime().ActiveSceneName(), "menu");
    // The music started as the menu came in, at the end of the frame that loaded it.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().clip, "music/menu");
    EXPECT_EQ(heard.front().scene, "InitializingScene");
    AudioClip whole;
    ASSERT_TRUE(FileDecoder().DecodeClip(std::string(FF_ASSET_DIR) + "/sounds/music/menu.ogg",
                                         whole, error))
        << error;
    EXPECT_EQ(heard.front().samples, whole.samples.size());
    EXPECT_TRUE(opening->Settled(problem));
    EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace ff::test
