// The window loop's pacing, drawing and focus, through a fake window whose present
// returns at once and a clock that only moves when the loop sleeps.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "FakeTime.h"
#include "TestGame.h"
#include "game/GameSession.h"
#include "platform/core/FramePacer.h"
#include "platform/core/GameArea.h"
#include "platform/core/Host.h"
#include "platform/core/PreferenceStore.h"
#include "platform/headless/FileDecoder.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/media/AudioDevice.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Ui.h"

namespace ff::test {
namespace {

class FakeWindow : public Host {
  public:
    FakeWindow(FakeTime& time, double refreshRate) : time(time), refreshRate(refreshRate) {}

    glm::ivec2 ScreenSize() const override { return GameAreaOf({1280, 720}).size; }
    std::vector<InputEvent> PollEvents(bool& quit) override {
        focused = true;
        for (auto [from, to] : away)
            if (time.now >= from - 1e-9 && time.now < to - 1e-9) focused = false;
        if (closeAt && time.now >= *closeAt) quit = true;
        return {};
    }
    void KeepScreenAwake() override {}
    bool OpenAddress(const std::string&) override { return false; }
    double FrameSeconds() override {
        const double seconds = time.now - last;
        last = time.now;
        return seconds;
    }
    bool Headless() const override { return false; }
    double RefreshRate() const override { return refreshRate; }
    bool HasFocus() const override { return focused; }

    // Spans of real time [from, to) in which the window has lost the focus.
    std::vector<std::pair<double, double>> away;
    // When the window is closed.
    std::optional<double> closeAt;

  private:
    FakeTime& time;
    double refreshRate;
    double last = 0.0;
    bool focused = true;
};

// A sound card that notes what is played, and whether it was held at the time.
class FakeSpeaker : public AudioDevice {
  public:
    int Play(const AudioClip&, float, bool) override {
        ++plays;
        if (paused) ++playsWhilePaused;
        return plays;
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void PauseAll() override {
        paused = true;
        ++pauses;
    }
    void ResumeAll() override {
        paused = false;
        ++resumes;
    }

    bool paused = false;
    int plays = 0, playsWhilePaused = 0, pauses = 0, resumes = 0;
};

// Counts what is drawn and presented; a present may wait as vsync would.
class FakeScreen : public Renderer {
  public:
    FakeScreen(FakeTime& time, double presentWait) : time(time), presentWait(presentWait) {}

    void BeginFrame(Color) override { ++begun; }
    void DrawPicture(const Picture&, const std::array<glm::vec2, 4>&, Color) override { ++draws; }
    void FillRect(glm::vec2, glm::vec2, Color) override { ++draws; }
    void DrawText(const std::string&, int, glm::vec2, Color, Color) override { ++draws; }
    glm::vec2 MeasureText(const std::string& text, int pixelSize) override {
        return {0.5f * pixelSize * static_cast<float>(text.size()), static_cast<float>(pixelSize)};
    }
    void EndFrame() override {
        ++presents;
        time.now += presentWait;
    }
    bool SavePng(const std::string&) override { return false; }
    bool ShowsLastFrame() const override { return keepsFrame; }

    bool keepsFrame = true;
    int begun = 0, draws = 0, presents = 0;

  private:
    FakeTime& time;
    double presentWait;
};

struct WindowRun {
    FakeTime time;
    FakeScreen* screen = nullptr;
    FakeWindow* window = nullptr;
    FakeSpeaker* speaker = nullptr;
    std::unique_ptr<GameSession> session;

    // With `options`, the game plays its sound on a fake speaker.
    WindowRun(double refreshRate, double presentWait, double duration,
              std::optional<SessionOptions> given = std::nullopt) {
        SessionOptions options = given.value_or(SessionOptions{});
        options.headless = false;
        options.windowed = true;
        options.mute = !given;
        options.memoryPrefs = true;
        options.captureLog = true;
        options.date = test::kTestDate;
        options.assetDir = FF_ASSET_DIR;
        options.duration = duration;
        options.frameClock = time.Clock();
        options.backEnds = [this, refreshRate, presentWait] {
            SessionBackEnds made;
            auto madeScreen = std::make_unique<FakeScreen>(time, presentWait);
            screen = madeScreen.get();
            made.renderer = std::move(madeScreen);
            auto madeWindow = std::make_unique<FakeWindow>(time, refreshRate);
            window = madeWindow.get();
            made.host = std::move(madeWindow);
            auto madeSpeaker = std::make_unique<FakeSpeaker>();
            speaker = madeSpeaker.get();
            made.audio = std::move(madeSpeaker);
            return made;
        };
        session = std::make_unique<GameSession>(std::move(options));
    }
    bool Start() {
        std::string error;
        const bool ok = session->Start(error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
};

// The scenes a run comes to after its first (start, then InitializingScene, then the menu):
// the frame that brings each in is followed by its first drawing at once, without a sleep.
constexpr int kScenesComeIn = 2;

TEST(FrameLoop, PresentReturningAtOnceSleepsAFrameEachFrame) {
    WindowRun run(60.0, 0.0, 2.0);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.session->Run(), 0);
    const long frames = run.session->GetRuntime().FrameCount();
    EXPECT_NEAR(static_cast<double>(frames), 120.0 + kScenesComeIn, 2.0);
    // One sleep a frame, each the whole frame: the loop never spins.
    EXPECT_NEAR(static_cast<double>(run.time.sleeps.size()),
                static_cast<double>(frames - kScenesComeIn), 1.0);
    for (double slept : run.time.sleeps) EXPECT_NEAR(slept, 1.0 / 60.0, 1e-6);
    // Game time kept the pace of real time.
    EXPECT_NEAR(run.session->GetRuntime().Time(), run.time.now, 1.0 / 30.0);
    EXPECT_GT(run.screen->presents, 0);
}

TEST(FrameLoop, SleepsToTheDisplaysRate) {
    WindowRun run(30.0, 0.0, 2.0);
    ASSERT_TRUE(run.Start());
    run.session->Run();
    EXPECT_NEAR(static_cast<double>(run.session->GetRuntime().FrameCount()), 60.0 + kScenesComeIn,
                2.0);
    ASSERT_FALSE(run.time.sleeps.empty());
    for (double slept : run.time.sleeps) EXPECT_NEAR(slept, 1.0 / 30.0, 1e-6);
}

TEST(FrameLoop, UnknownRateMeansSixtyFrames) {
    WindowRun run(0.0, 0.0, 1.0);
    ASSERT_TRUE(run.Start());
    run.session->Run();
    ASSERT_FALSE(run.time.sleeps.empty());
    for (double slept : run.time.sleeps) EXPECT_NEAR(slept, 1.0 / 60.0, 1e-6);
}

TEST(FrameLoop, PresentWaitingForTheDisplayLeavesNothingToSleep) {
    WindowRun run(60.0, 1.0 / 60.0, 2.0);
    ASSERT_TRUE(run.Start());
    run.screen->keepsFrame = false;  // every frame drawn and presented
    run.session->Run();
    EXPECT_NEAR(static_cast<double>(run.session->GetRuntime().FrameCount()), 120.0, 2.0);
    // The first frame has no present before it to keep time from.
    EXPECT_LE(run.time.sleeps.size(), 1u);
}

// A runtime drawing every frame on the fake screen, as a window does.
struct DrawnRuntime {
    FakeTime time;
    FakeScreen screen{time, 0.0};
    ScratchDir dir;
    HeadlessHost host;
    Log log;
    PreferenceStore prefs{"", log};
    BehaviourRegistry registry;
    std::unique_ptr<Runtime> runtime;

    DrawnRuntime() {
        RuntimeConfig config;
        config.assetDir = dir.Path();
        config.decoder = std::make_shared<FileDecoder>();
        config.mute = true;
        runtime = std::make_unique<Runtime>(config, registry, host, &screen, nullptr, prefs);
        runtime->SetDrawEachFrame(true);
    }
    Image& AddBox(const std::string& name, glm::vec2 position) {
        ObjectRef box = runtime->CreateObject(name);
        box->Add<UiElement>().position = position;
        auto& image = box->Add<Image>();
        image.color = {1, 0, 0, 1};
        return image;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Frame(1.0 / 60.0);
    }
};

TEST(IdleFrames, NothingChangedNothingDrawn) {
    DrawnRuntime run;
    Image& box = run.AddBox("Box", {0, 0});
    run.Frames(1);
    EXPECT_EQ(run.screen.presents, 1);
    const int draws = run.screen.draws;
    EXPECT_GT(draws, 0);

    run.Frames(30);
    EXPECT_EQ(run.screen.begun, 1);
    EXPECT_EQ(run.screen.presents, 1);
    EXPECT_EQ(run.screen.draws, draws);
    EXPECT_EQ(run.runtime->FramesSkipped(), 30);
    // Game time went on all the same.
    EXPECT_NEAR(run.runtime->Time(), 31.0 / 60.0, 1e-9);

    box.color = {0, 0, 1, 1};  // changed
    run.Frames(1);
    EXPECT_EQ(run.screen.presents, 2);
    run.Frames(5);
    EXPECT_EQ(run.screen.presents, 2);

    box.Object().Get<UiElement>()->position = {10, 0};  // moved
    run.Frames(1);
    EXPECT_EQ(run.screen.presents, 3);

    run.AddBox("Other", {-100, 0});  // appeared
    run.Frames(1);
    EXPECT_EQ(run.screen.presents, 4);
    EXPECT_EQ(run.runtime->FramesDrawn(), 4);
}

TEST(IdleFrames, AScreenThatLostItsFrameIsDrawnAgain) {
    DrawnRuntime run;
    run.AddBox("Box", {0, 0});
    run.Frames(3);
    EXPECT_EQ(run.screen.presents, 1);
    run.screen.keepsFrame = false;  // uncovered, resized, or a frame to be saved
    run.Frames(2);
    EXPECT_EQ(run.screen.presents, 3);
}

TEST(IdleFrames, AnIdleWindowStillSleepsEachFrame) {
    WindowRun run(60.0, 0.0, 2.0);
    ASSERT_TRUE(run.Start());
    run.session->Run();
    const long frames = run.session->GetRuntime().FrameCount();
    EXPECT_EQ(run.session->GetRuntime().FramesDrawn() + run.session->GetRuntime().FramesSkipped(),
              frames);
    EXPECT_EQ(run.screen->presents, run.session->GetRuntime().FramesDrawn());
    EXPECT_NEAR(static_cast<double>(run.time.sleeps.size()),
                static_cast<double>(frames - kScenesComeIn), 1.0);
}

// ---- the window away --------------------------------------------------------

// The trace's pause and resume events: (event, game time).
std::vector<std::pair<std::string, double>> FocusEvents(const std::filesystem::path& trace) {
    std::vector<std::pair<std::string, double>> found;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        const std::string kind = event.value("ev", "");
        if (kind == "pause" || kind == "resume") found.push_back({kind, event["t"].get<double>()});
    }
    return found;
}

struct AwayCase {
    const char* name;
    std::vector<std::pair<double, double>> away;  // real seconds
};

class WindowAway : public ::testing::TestWithParam<AwayCase> {};

TEST_P(WindowAway, GameTimeAndSoundStandStillUntilTheWindowComesBack) {
    const AwayCase& c = GetParam();
    ScratchDir dir;
    SessionOptions options;
    options.trace = dir.Path() / "trace.jsonl";
    const double gameSeconds = 4.0;
    WindowRun run(60.0, 0.0, gameSeconds, options);
    ASSERT_TRUE(run.Start());
    run.window->away = c.away;
    EXPECT_EQ(run.session->Run(), 0);

    double awaySeconds = 0.0;
    for (auto [from, to] : c.away) awaySeconds += to - from;
    // The time away added nothing to the game's: it took that much longer in real time.
    EXPECT_GE(run.time.now, gameSeconds + awaySeconds - 1.0 / 60.0);
    EXPECT_LE(run.time.now, gameSeconds + awaySeconds + 0.1 * c.away.size() + 1.0 / 30.0);
    EXPECT_NEAR(run.session->GetRuntime().Time(), gameSeconds, 1.0 / 30.0);

    const auto events = FocusEvents(*options.trace);
    ASSERT_EQ(events.size(), 2 * c.away.size());
    double awayGameTime = 0.0;  // game time that passed in spans away
    for (std::size_t i = 0; i < c.away.size(); ++i) {
        EXPECT_EQ(events[2 * i].first, "pause");
        EXPECT_EQ(events[2 * i + 1].first, "resume");
        awayGameTime += events[2 * i + 1].second - events[2 * i].second;
        // Game time had run as real time until the window went away.
        const double before = i == 0 ? 0.0 : c.away[i - 1].second - c.away[i - 1].first;
        EXPECT_NEAR(events[2 * i].second, c.away[i].first - before, 1.0 / 30.0) << i;
    }
    EXPECT_EQ(awayGameTime, 0.0);

    // The sound was held while away, and nothing new started then.
    EXPECT_EQ(run.speaker->pauses, static_cast<int>(c.away.size()));
    EXPECT_EQ(run.speaker->resumes, static_cast<int>(c.away.size()));
    EXPECT_FALSE(run.speaker->paused);
    EXPECT_EQ(run.speaker->playsWhilePaused, 0);
    EXPECT_GT(run.speaker->plays, 0);
    EXPECT_TRUE(
        run.session->GetRuntime().GetLog().Contains("The window lost the focus: the game waits"));
}

INSTANTIATE_TEST_SUITE_P(Spans, WindowAway,
                         ::testing::Values(AwayCase{"onceForTwoSeconds", {{1.0, 3.0}}},
                                           AwayCase{"twiceBriefly", {{0.5, 0.8}, {2.0, 2.25}}},
                                           AwayCase{"halfAMinute", {{1.5, 31.5}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowAway, AWindowClosedWhileAwayEndsTheRun) {
    WindowRun run(60.0, 0.0, 10.0);
    ASSERT_TRUE(run.Start());
    run.window->away = {{1.0, 100.0}};
    run.window->closeAt = 2.0;
    EXPECT_EQ(run.session->Run(), 0);
    EXPECT_NEAR(run.time.now, 2.0, 0.15);
    EXPECT_NEAR(run.session->GetRuntime().Time(), 1.0, 1.0 / 30.0);
}

}  // namespace
}  // namespace ff::test
