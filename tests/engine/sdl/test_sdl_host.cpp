// The SDL window host on the dummy video driver: the window and its presented frames, pointer
// and key events, focus, frame times and the addresses it opens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "SdlTestKit.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlRenderers.h"

namespace ff {
namespace {

using test::At;
using test::ExpectColor;
using test::kSky;
using test::kSkyBytes;
using Kind = InputEvent::Kind;
using test::MouseButton;
using test::MouseMotion;
using test::ScopedHint;
using test::ScratchDir;
using test::Shot;
using test::Solid;
using test::Square;

// Drives a small window host by pushing made-up events into SDL's queue and letting PollEvents
// drain them. PollEvents returns the game's events and reports a wish to quit through its
// argument, while focus stays in the host to be asked for afterwards. Drawing goes through a
// renderer created from the host, and frame lengths come from FrameSeconds. SdlHostFocus reuses
// the same fixture for a table of window event sequences. Where no video can be opened, the tests
// are skipped rather than failed.
class SdlHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        host = CreateSdlHost(false, {320, 240}, error);
        if (!host) GTEST_SKIP() << "no video: " << error;
    }
    // Declared before host, so the driver is chosen before SetUp creates the window.
    ScopedHint driver{SDL_HINT_VIDEODRIVER, "dummy"};
    std::unique_ptr<SdlHost> host;
};

TEST_F(SdlHostTest, OpensAWindowAndReadsBackPresentedFrames) {
    EXPECT_FALSE(host->Headless());
    EXPECT_FALSE(host->Fullscreen());
    EXPECT_EQ(host->ScreenSize(), glm::ivec2(320, 240));
    EXPECT_STREQ(SDL_GetWindowTitle(host->Window()), "Finger Family");
    auto renderer = CreateWindowRenderer(*host);
    auto red = Solid(2, 2, {255, 0, 0, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*red, Square({100, 100}, 50), Color{});
    // The text sits near the top left corner, clear of the two pixels sampled below.
    renderer->DrawText("Hi", 30, {10, 10}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
    renderer->EndFrame();
    ScratchDir dir;
    auto shot = Shot(*renderer, dir.File("window.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 320);
    // The square runs from 100 to 150 both ways, so this is its centre.
    ExpectColor(At(*shot, 125, 125), {255, 0, 0, 255}, 0, "quad");
    ExpectColor(At(*shot, 300, 200), kSkyBytes, 0, "cleared");
}

TEST_F(SdlHostTest, TheRendererMayOutliveTheHost) {
    auto renderer = CreateWindowRenderer(*host);
    // From here on the renderer has to live on what it holds itself; relying on the host for its
    // window would break the frame below.
    host.reset();
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
}

TEST_F(SdlHostTest, PollsPointerEventsAndQuits) {
    SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, 40, 50);
    down.button.windowID = SDL_GetWindowID(host->Window());
    SDL_PushEvent(&down);
    bool quit = false;
    auto events = host->PollEvents(quit);
    EXPECT_FALSE(quit);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_EQ(events[0].position, glm::vec2(40, 50));

    // This event and the close event carry no window ID, unlike the mouse press, and must still
    // count.
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    host->PollEvents(quit);
    EXPECT_TRUE(quit);

    // Cleared because Escape has just set it; a leftover true would let the check on the close
    // event pass by itself.
    quit = false;
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    host->PollEvents(quit);
    EXPECT_TRUE(quit);
}

// Builds a keyboard event whose pressed state follows its type. `repeat` marks the events a held
// key keeps sending.
SDL_Event Key(SDL_Keycode key, bool repeat, Uint32 type = SDL_KEYDOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return event;
}

TEST_F(SdlHostTest, EachKeyPressIsAKeyEventAndRepeatsAndReleasesAreNot) {
    for (const SDL_Event& event :
         {Key(SDLK_a, false), Key(SDLK_a, true), Key(SDLK_a, true), Key(SDLK_a, false, SDL_KEYUP),
          Key(SDLK_LALT, false), Key(SDLK_TAB, false), Key(SDLK_F4, false), Key(SDLK_SPACE, true)})
        SDL_PushEvent(const_cast<SDL_Event*>(&event));
    bool quit = false;
    const auto events = host->PollEvents(quit);
    EXPECT_FALSE(quit);
    // Of the eight events, the two repeats of a, its release and the repeated space are dropped.
    ASSERT_EQ(events.size(), 4u);  // a, Alt, Tab, F4
    for (const auto& event : events) EXPECT_EQ(event.kind, Kind::Key);
}

// The events go in together and are handled by one poll; `focused` is the state after the last of
// them.
struct FocusCase {
    const char* name;
    std::vector<SDL_WindowEventID> events;
    bool focused;
};

class SdlHostFocus : public SdlHostTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SdlHostFocus, FollowsTheWindowsFocusAndWhetherItShows) {
    EXPECT_TRUE(host->HasFocus());  // until the window hears otherwise
    for (SDL_WindowEventID id : GetParam().events) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        event.window.windowID = SDL_GetWindowID(host->Window());
        SDL_PushEvent(&event);
    }
    bool quit = false;
    host->PollEvents(quit);
    EXPECT_FALSE(quit);
    EXPECT_EQ(host->HasFocus(), GetParam().focused);
}

// Focus needs both keyboard focus and a window that shows, and the two are tracked apart. In
// restoredWithoutFocus the window shows again but the lost keyboard focus has not come back, so
// the answer is false. In focusedButHidden the keyboard focus arrives while the window is still
// hidden, which is false as well.
INSTANTIATE_TEST_SUITE_P(
    Events, SdlHostFocus,
    ::testing::Values(
        FocusCase{"focusLost", {SDL_WINDOWEVENT_FOCUS_LOST}, false},
        FocusCase{"focusBack", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, true},
        FocusCase{"minimized", {SDL_WINDOWEVENT_MINIMIZED}, false},
        FocusCase{"hidden", {SDL_WINDOWEVENT_HIDDEN}, false},
        FocusCase{"restored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, true},
        FocusCase{"restoredWithoutFocus",
                  {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                  false},
        FocusCase{
            "focusedButHidden", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
        FocusCase{"shownAndFocused",
                  {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SHOWN,
                   SDL_WINDOWEVENT_FOCUS_GAINED},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlHostTest, FramesAreClampedAndOnlyWebAddressesOpen) {
    for (int i = 0; i < 3; ++i) {
        const double seconds = host->FrameSeconds();
        EXPECT_GE(seconds, 0.0);
        EXPECT_LE(seconds, SdlHost::kLongestFrame);
    }
    EXPECT_FALSE(host->OpenAddress("file:///etc/passwd"));
    host->KeepScreenAwake();
    // SDL keeps this setting for the whole process, so it can be checked without the host.
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

// Start-up's time before the window opened is game time too: the first frame lasts from
// the launch, as long as any frame may.
TEST_F(SdlHostTest, TheFirstFrameCountsFromTheLaunch) {
    using std::chrono::milliseconds;
    // Taken before the calls below on a clock that does not run backwards, so at least the 40
    // milliseconds have passed when the frame is measured.
    const auto now = std::chrono::steady_clock::now();
    host->CountFirstFrameFrom(now - milliseconds(40));
    const double first = host->FrameSeconds();
    EXPECT_GE(first, 0.04);
    EXPECT_LE(first, SdlHost::kLongestFrame);
    host->CountFirstFrameFrom(now - milliseconds(5000));
    // Five seconds is cut to the limit itself, so exact equality holds. It also shows that a new
    // starting point counts after a frame has already been measured.
    EXPECT_EQ(host->FrameSeconds(), SdlHost::kLongestFrame);
}

}  // namespace
}  // namespace ff
