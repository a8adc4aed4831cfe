// SDL's mouse and finger events mapped to the game's pointer events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SdlTestKit.h"
#include "platform/sdl/SdlInput.h"

namespace ff {
namespace {

using test::Finger;
using test::MouseButton;
using test::MouseMotion;
using Kind = InputEvent::Kind;
// Plays scripted SDL events through a PointerMapper and compares what comes out, event by event. A
// case lists its inputs beside its expected results, where an empty result means that the mapper
// swallows the event. Positions are expected in screen pixels, whatever size the window reports.
struct Expected {
    Kind kind;
    int pointer;
    glm::vec2 position;
};

struct PointerCase {
    const char* name;
    // Mouse positions arrive in this window's units and are scaled by screen over window: in a 200
    // x 100 window, (10, 20) becomes (20, 40).
    glm::ivec2 window;  // the screen is 400 x 200 pixels
    std::vector<SDL_Event> events;
    std::vector<std::optional<Expected>> expected;  // one per event
};

class PointerMapperTest : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerMapperTest, MapsEvents) {
    const PointerCase& c = GetParam();
    // Both lists share one index below, so a shorter `expected` would be read past its end.
    ASSERT_EQ(c.events.size(), c.expected.size());
    // One mapper serves the whole sequence, because it has to remember held buttons and finger
    // slots between events.
    PointerMapper mapper;
    for (size_t i = 0; i < c.events.size(); ++i) {
        const auto got = mapper.Map(c.events[i], {400, 200}, c.window);
        // Must stop the test on a mismatch, since the lines below read both values.
        ASSERT_EQ(got.has_value(), c.expected[i].has_value()) << "event " << i;
        if (!got) continue;
        EXPECT_EQ(got->kind, c.expected[i]->kind) << "event " << i;
        EXPECT_EQ(got->pointer, c.expected[i]->pointer) << "event " << i;
        EXPECT_FLOAT_EQ(got->position.x, c.expected[i]->position.x) << "event " << i;
        EXPECT_FLOAT_EQ(got->position.y, c.expected[i]->position.y) << "event " << i;
    }
}

// The mouse is pointer 0 and fingers count from 1. With two buttons held, the press ends at the
// last release: left goes up at (3, 3) without an event, and right gives Up at (4, 4). Finger
// positions are fractions of the screen, so (0.25, 0.75) is (100, 150) even in the smaller window.
// Finger 77 takes slot 1 and finger 12 slot 2; once 77 lifts, finger 5 gets slot 1 while 12 keeps
// its own.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerMapperTest,
    ::testing::Values(
        PointerCase{
            "mouseDragMovesOnlyWhileHeld",
            {400, 200},
            {MouseMotion(5, 5), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(30, 40),
             MouseButton(SDL_MOUSEBUTTONUP, 50, 60), MouseMotion(70, 80)},
            {std::nullopt, Expected{Kind::Down, 0, {10, 20}}, Expected{Kind::Move, 0, {30, 40}},
             Expected{Kind::Up, 0, {50, 60}}, std::nullopt}},
        PointerCase{"secondButtonDoesNotPressAgain",
                    {400, 200},
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1),
                     MouseButton(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_RIGHT),
                     MouseButton(SDL_MOUSEBUTTONUP, 3, 3),
                     MouseButton(SDL_MOUSEBUTTONUP, 4, 4, SDL_BUTTON_RIGHT),
                     MouseButton(SDL_MOUSEBUTTONUP, 5, 5)},
                    {Expected{Kind::Down, 0, {1, 1}}, std::nullopt, std::nullopt,
                     Expected{Kind::Up, 0, {4, 4}}, std::nullopt}},
        PointerCase{"mouseMadeUpFromTouchIsIgnored",
                    {400, 200},
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                     MouseMotion(2, 2, SDL_TOUCH_MOUSEID),
                     MouseButton(SDL_MOUSEBUTTONUP, 3, 3, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
                    {std::nullopt, std::nullopt, std::nullopt}},
        PointerCase{"highDpiMouseScalesToPixels",
                    {200, 100},
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)},
                    {Expected{Kind::Down, 0, {20, 40}}}},
        PointerCase{
            "fingersTakeTheLowestFreeSlot",
            {200, 100},
            {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 12, 0.25f, 0.75f),
             Finger(SDL_FINGERMOTION, 77, 1.0f, 0.0f), Finger(SDL_FINGERUP, 77, 1.0f, 0.0f),
             Finger(SDL_FINGERDOWN, 5, 0.0f, 1.0f), Finger(SDL_FINGERUP, 12, 0.25f, 0.75f)},
            {Expected{Kind::Down, 1, {200, 100}}, Expected{Kind::Down, 2, {100, 150}},
             Expected{Kind::Move, 1, {400, 0}}, Expected{Kind::Up, 1, {400, 0}},
             Expected{Kind::Down, 1, {0, 200}}, Expected{Kind::Up, 2, {100, 150}}}},
        PointerCase{"unknownFingersAreIgnored",
                    {400, 200},
                    {Finger(SDL_FINGERMOTION, 3, 0.1f, 0.1f), Finger(SDL_FINGERUP, 3, 0.1f, 0.1f)},
                    {std::nullopt, std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ff
