// The window loop's pacing and drawing, through a fake window whose present
// returns at once and a clock that only moves when the loop sleeps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestRuntime.h"
#include "game/GameSession.h"
#include "platform/core/Backend.h"
#include "platform/core/FramePacer.h"
#include "platform/core/GameArea.h"
#include "platform/core/PreferenceStore.h"
#include "platform/headless/FileDecoder.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/render/Ui.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace ff::test {
namespace {

// Real time as the loop sees it: it advances by what is slept and what a
// present waits, and by nothing else.
struct FakeTime {
    double now = 0.0;
    std::vector<double> sleeps;

    // Both functions hold a pointer to this object, so it must neither move nor be destroyed while
    // a loop or pacer uses the clock.
    FrameClock Clock() {
        return {[this] { return now; },
                [this](double seconds) {
                    // Each sleep is noted as asked for and lasts exactly that long, which lets the
                    // tests compare sleeps with tiny tolerances.
                    sleeps.push_back(seconds);
                    now += seconds;
                }};
    }
};

class FakeWindow : public Host {
  public:
    FakeWindow(FakeTime& time, double refreshRate) : time(time), refreshRate(refreshRate) {}

    glm::ivec2 ScreenSize() const override { return GameAreaOf({1280, 720}).size; }
    std::vector<InputEvent> PollEvents(bool&) override { return {}; }
    void KeepScreenAwake() override {}
    bool OpenAddress(const std::string&) override { return false; }
    // Gives the fake time since the previous call, sleeps and present waits together; the first
    // call counts from zero.
    double FrameSeconds() override {
        const double seconds = time.now - last;
        last = time.now;
        return seconds;
    }
    bool Headless() const override { return false; }
    double RefreshRate() const override { return refreshRate; }

  private:
    FakeTime& time;
    double refreshRate;
    double last = 0.0;
};

// Counts what is drawn and presented; a present may wait as vsync would.
class FakeScreen : public Renderer {
  public:
    FakeScreen(FakeTime& time, double presentWait) : time(time), presentWait(presentWait) {}

    void BeginFrame(Color) override { ++begun; }
    void DrawPicture(const Picture&, const std::array<glm::vec2, 4>&, Color) override { ++draws; }
    void FillRect(glm::vec2, glm::vec2, Color) override { ++draws; }
    void DrawText(const std::string&, int, glm::vec2, Color, Color) override { ++draws; }
    // A fixed-width guess that needs no font: each byte is half the pixel size wide, so four
    // letters at size 20 measure 40 by 20.
    glm::vec2 MeasureText(const std::string& text, int pixelSize) override {
        return {0.5f * pixelSize * static_cast<float>(text.size()), static_cast<float>(pixelSize)};
    }
    void EndFrame() override {
        ++presents;
        // With a wait of 1/60 s the present itself uses up the frame, as a display holding the
        // loop back would; with 0 only sleeping moves the time.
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

// A whole game session on the fake window and screen. The members' order matters: time is declared
// first and so destroyed last, after the session whose window and screen hold references to it.
struct WindowRun {
    FakeTime time;
    FakeScreen* screen = nullptr;
    std::unique_ptr<GameSession> session;

    WindowRun(double refreshRate, double presentWait, double duration) {
        SessionOptions options;
        options.headless = false;
        options.windowed = true;
        options.mute = true;
        options.memoryPrefs = true;
        options.captureLog = true;
        options.assetDir = FF_ASSET_DIR;
        options.duration = duration;
        options.frameClock = time.Clock();
        // The session owns the screen once this returns, and `screen` only looks at it. It is null
        // until the back ends are made, so tests touch it after Start and while the session lives.
        options.backEnds = [this, refreshRate, presentWait] {
            auto made = std::make_unique<FakeScreen>(time, presentWait);
            screen = made.get();
            return SessionBackEnds{std::make_unique<FakeWindow>(time, refreshRate),
                                   std::move(made)};
        };
        session = std::make_unique<GameSession>(std::move(options));
    }
    // Reports the session's error message here and returns the result as well, so that a test can
    // stop at once with ASSERT_TRUE.
    bool Start() {
        std::string error;
        const bool ok = session->Start(error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
};

TEST(FrameLoop, PresentReturningAtOnceSleepsAFrameEachFrame) {
    WindowRun run(60.0, 0.0, 2.0);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.session->Run(), 0);
    const long frames = run.session->GetRuntime().FrameCount();
    // Two seconds at 60 frames a second make 120 frames; the slack of 2 covers the first and last.
    EXPECT_NEAR(static_cast<double>(frames), 120.0, 2.0);
    // One sleep a frame, each the whole frame: the loop never spins.
    EXPECT_NEAR(static_cast<double>(run.time.sleeps.size()), static_cast<double>(frames), 1.0);
    for (double slept : run.time.sleeps) EXPECT_NEAR(slept, 1.0 / 60.0, 1e-6);
    // Game time kept the pace of real time.
    EXPECT_NEAR(run.session->GetRuntime().Time(), run.time.now, 1.0 / 30.0);
    EXPECT_GT(run.screen->presents, 0);
}

// The same two seconds on a 30 Hz display give 60 frames, each slept for 1/30 s, so the pace comes
// from the window's rate and not from a fixed 60.
TEST(FrameLoop, SleepsToTheDisplaysRate) {
    WindowRun run(30.0, 0.0, 2.0);
    ASSERT_TRUE(run.Start());
    run.session->Run();
    EXPECT_NEAR(static_cast<double>(run.session->GetRuntime().FrameCount()), 60.0, 2.0);
    ASSERT_FALSE(run.time.sleeps.empty());
    for (double slept : run.time.sleeps) EXPECT_NEAR(slept, 1.0 / 30.0, 1e-6);
}

// A refresh rate of 0 stands for a display that does not tell its rate.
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
    // Set after Start, since the screen does not exist before. Otherwise unchanged frames would be
    // skipped without a present, and the loop would have to sleep through them.
    run.screen->keepsFrame = false;  // every frame drawn and presented
    run.session->Run();
    EXPECT_NEAR(static_cast<double>(run.session->GetRuntime().FrameCount()), 120.0, 2.0);
    // The first frame has no present before it to keep time from.
    EXPECT_LE(run.time.sleeps.size(), 1u);
}

// Drives the pacer alone, without a session, so the work done in each frame can be set exactly.
TEST(FramePacer, ALateFrameIsNotMadeUpWithShortOnes) {
    FakeTime time;
    FramePacer pacer(time.Clock());
    pacer.WaitForNextFrame();
    // Half a second is thirty frames at 60 a second. A pacer that tried to catch up would leave
    // out sleeps in the ten frames that follow, and the count below would fall short.
    time.now += 0.5;  // a stall
    pacer.WaitForNextFrame();
    // Forgets the sleeps from before and during the stall, so that only the ten steady frames are
    // judged.
    time.sleeps.clear();
    for (int i = 0; i < 10; ++i) {
        time.now += 0.004;  // four milliseconds of work
        pacer.WaitForNextFrame();
    }
    ASSERT_EQ(time.sleeps.size(), 10u);
    // The sleep is what the work leaves of the frame: 16.667 ms less 4 ms is about 12.667 ms.
    for (double slept : time.sleeps) EXPECT_NEAR(slept, 1.0 / 60.0 - 0.004, 1e-9);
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
    // Declared last so that it is destroyed first, while the screen, host, preferences and
    // registry it was given still exist.
    std::unique_ptr<Runtime> runtime;

    DrawnRuntime() {
        RuntimeConfig config;
        config.assetDir = dir.Path();
        config.decoder = std::make_shared<FileDecoder>();
        config.mute = true;
        runtime = std::make_unique<Runtime>(config, registry, host, &screen, nullptr, prefs);
        runtime->SetDrawEachFrame(true);
    }
    // The returned image belongs to the new object, so the reference is good only while that
    // object lives; tests change its colour through it to cause a redraw.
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
    // Makes sure the box was really drawn; otherwise the equal counts further down would hold even
    // for a screen that never draws.
    EXPECT_GT(draws, 0);

    run.Frames(30);
    EXPECT_EQ(run.screen.begun, 1);
    EXPECT_EQ(run.screen.presents, 1);
    EXPECT_EQ(run.screen.draws, draws);
    // One frame drawn and thirty skipped make the 31 frames of game time checked next.
    EXPECT_EQ(run.runtime->FramesSkipped(), 30);
    // Game time went on all the same.
    EXPECT_NEAR(run.runtime->Time(), 31.0 / 60.0, 1e-9);

    box.color = {0, 0, 1, 1};  // changed
    run.Frames(1);
    EXPECT_EQ(run.screen.presents, 2);
    // A change costs a single drawn frame: the five after it are idle again and leave the count at
    // 2.
    run.Frames(5);
    EXPECT_EQ(run.screen.presents, 2);

    box.Object().Get<UiElement>()->position = {10, 0};  // moved
    run.Frames(1);
    EXPECT_EQ(run.screen.presents, 3);

    run.AddBox("Other", {-100, 0});  // appeared
    run.Frames(1);
    EXPECT_EQ(run.screen.presents, 4);
    // The four are the first frame, the new colour, the move and the second box.
    EXPECT_EQ(run.runtime->FramesDrawn(), 4);
}

TEST(IdleFrames, AScreenThatLostItsFrameIsDrawnAgain) {
    DrawnRuntime run;
    run.AddBox("Box", {0, 0});
    run.Frames(3);
    EXPECT_EQ(run.screen.presents, 1);
    run.screen.keepsFrame = false;  // uncovered, resized, or a frame to be saved
    run.Frames(2);
    // One present from the first three frames, then one for each of the two after the screen lost
    // its picture, though nothing in the scene changed.
    EXPECT_EQ(run.screen.presents, 3);
}

TEST(IdleFrames, AnIdleWindowStillSleepsEachFrame) {
    WindowRun run(60.0, 0.0, 2.0);
    ASSERT_TRUE(run.Start());
    run.session->Run();
    const long frames = run.session->GetRuntime().FrameCount();
    // Each frame counts as either drawn or skipped, so the two counters must add up to the frames
    // run.
    EXPECT_EQ(run.session->GetRuntime().FramesDrawn() + run.session->GetRuntime().FramesSkipped(),
              frames);
    EXPECT_EQ(run.screen->presents, run.session->GetRuntime().FramesDrawn());
    // Skipped frames have no present to wait in, so the sleep alone keeps the loop from running
    // flat out.
    EXPECT_NEAR(static_cast<double>(run.time.sleeps.size()), static_cast<double>(frames), 1.0);
}

}  // namespace
}  // namespace ff::test
