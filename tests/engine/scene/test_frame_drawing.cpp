// Frame drawing on its own: a frame that would draw what the screen still shows is
// neither drawn nor presented, anything else is, and overlays come front-most last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/FrameDrawing.h"
#include "platform/scene/Renderer.h"

namespace ff {
namespace {

// Counts what it is asked to draw; whether it still shows its last frame is the test's.
class CountingRenderer : public Renderer {
  public:
    // Starts the fill count afresh, so fills tells of the latest frame alone, while texts goes on
    // growing over frames until a test clears it.
    void BeginFrame(Color clear) override {
        ++begun;
        lastClear = clear;
        fills = 0;
    }
    void DrawPicture(const Picture&, const std::array<glm::vec2, 4>&, Color) override {}
    void FillRect(glm::vec2, glm::vec2, Color) override { ++fills; }
    void DrawText(const std::string& text, int, glm::vec2 at, Color fill, Color outline) override {
        texts.push_back({text, at, fill, outline});
    }
    glm::vec2 MeasureText(const std::string&, int) override { return {}; }
    void EndFrame() override { ++presented; }
    bool SavePng(const std::string&) override { return false; }
    bool ShowsLastFrame() const override { return showsLast; }

    struct DrawnText {
        std::string text;
        glm::vec2 at;
        Color fill, outline;
    };
    std::vector<DrawnText> texts;
    // True from the start, so that the comparison of frames alone decides, unless a test says the
    // screen lost its picture.
    bool showsLast = true;
    int begun = 0;
    int presented = 0;
    int fills = 0;
    Color lastClear;
};

// The items differ in their first bound alone, so two lists are equal exactly when they hold the
// same numbers in the same order.
std::vector<DrawItem> Fills(std::initializer_list<float> lefts) {
    std::vector<DrawItem> items;
    for (float x : lefts) {
        DrawItem item;
        item.kind = DrawItem::Kind::Fill;
        item.bounds = {x, 10, 20, 20};
        items.push_back(item);
    }
    return items;
}

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// After a first frame of two fills on black: what the second frame draws.
TEST(FrameDrawing, OnlyAFrameTheScreenAlreadyShowsIsLeftOut) {
    struct Case {
        const char* what;
        std::vector<DrawItem> items;
        Color clear;
        bool screenKeepsFrame;
        bool forgotten;
        bool drawn;
    };
    // Each row after the first changes one thing from it, so a failing row points to the one
    // condition that was missed.
    const std::vector<Case> cases = {
        {"the same again", Fills({0, 40}), kBlack, true, false, false},
        {"an item moved", Fills({0, 41}), kBlack, true, false, true},
        {"an item more", Fills({0, 40, 80}), kBlack, true, false, true},
        {"another background", Fills({0, 40}), kBlue, true, false, true},
        {"a screen that keeps nothing", Fills({0, 40}), kBlack, false, false, true},
        {"after a new scene", Fills({0, 40}), kBlack, true, true, true},
    };
    for (const auto& c : cases) {
        // A new renderer and drawing for each case: the first frame has nothing to be compared
        // with and is drawn, which makes the counts below start from one.
        CountingRenderer renderer;
        FrameDrawing drawing(&renderer);
        drawing.Draw(Fills({0, 40}), kBlack);
        // Set between the two frames, as the renderer's answer matters when the second is about to
        // be drawn.
        renderer.showsLast = c.screenKeepsFrame;
        if (c.forgotten) drawing.Forget();
        drawing.Draw(c.items, c.clear);
        EXPECT_EQ(renderer.presented, c.drawn ? 2 : 1) << c.what;
        EXPECT_EQ(drawing.FramesDrawn(), c.drawn ? 2 : 1) << c.what;
        EXPECT_EQ(drawing.FramesSkipped(), c.drawn ? 0 : 1) << c.what;
        // For a skipped frame these would still hold the first frame's values. For a drawn one the
        // fills are its own: three for the row with an item more, not five.
        if (c.drawn) {
            EXPECT_EQ(renderer.fills, static_cast<int>(c.items.size())) << c.what;
            EXPECT_EQ(renderer.lastClear, c.clear) << c.what;
        }
    }
}

// A left-out frame leaves the last drawn one as what later frames are compared with.
TEST(FrameDrawing, ALeftOutFrameKeepsTheLastDrawnOneAsTheReference) {
    CountingRenderer renderer;
    FrameDrawing drawing(&renderer);
    drawing.Draw(Fills({0}), kBlack);
    drawing.Draw(Fills({0}), kBlack);
    drawing.Draw(Fills({5}), kBlack);
    drawing.Draw(Fills({5}), kBlack);
    // Compared with the frame at 5, the last one drawn, and not with the equal one at the start,
    // so it is drawn: the first, third and fifth make 3, the second and fourth 2.
    drawing.Draw(Fills({0}), kBlack);
    EXPECT_EQ(drawing.FramesDrawn(), 3);
    EXPECT_EQ(drawing.FramesSkipped(), 2);
}

// A text's shadow is its letters and outline all in the shadow's colour, drawn first and
// offset down and right; a changed shadow is a changed frame.
TEST(FrameDrawing, AShadowGoesUnderItsLettersAndCountsAsWhatTheyDraw) {
    constexpr Color kShadow{0, 0, 0.2f, 0.5f};
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    text.lines = {"HERE I AM,", "HOW DO YOU DO?"};
    text.lineOrigins = {{10, 20}, {10, 50}};
    text.pixelSize = 25;
    text.tint = {1, 1, 1, 1};
    text.outline = kBlack;
    text.shadow = kShadow;
    text.shadowOffset = 2;
    CountingRenderer renderer;
    FrameDrawing drawing(&renderer);
    drawing.Draw({text}, kBlue);
    // Stops the test here if the count is wrong, since the loop reads up to index 3.
    ASSERT_EQ(renderer.texts.size(), 4u);
    // Both shadows come before both lines of letters, at 0 and 1 against 2 and 3, so the shadow of
    // the second line can't cover the letters of the first. The line at {10, 20} has its shadow at
    // {12, 22}.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& shadow = renderer.texts[i];
        const auto& letters = renderer.texts[i + 2];
        EXPECT_EQ(shadow.text, text.lines[i]);
        EXPECT_EQ(shadow.at, text.lineOrigins[i] + glm::vec2(2, 2));
        EXPECT_EQ(shadow.fill, kShadow);
        EXPECT_EQ(shadow.outline, kShadow);
        EXPECT_EQ(letters.text, text.lines[i]);
        EXPECT_EQ(letters.at, text.lineOrigins[i]);
        EXPECT_EQ(letters.fill, text.tint);
        EXPECT_EQ(letters.outline, kBlack);
    }
    // Nothing but the shadow's alpha changes, from 0.5 to 0.8, and that must be enough for a
    // second drawn frame.
    DrawItem darker = text;
    darker.shadow.a = 0.8f;
    drawing.Draw({darker}, kBlue);
    EXPECT_EQ(drawing.FramesDrawn(), 2);
    // A shadow of zero alpha is left out altogether: two lines then make two draws instead of
    // four.
    DrawItem none = text;
    none.shadow.a = 0;
    // The two frames before left eight texts here.
    renderer.texts.clear();
    drawing.Draw({none}, kBlue);
    EXPECT_EQ(renderer.texts.size(), 2u);
}

// A null renderer is accepted: the wish to draw each frame isn't taken up, and a frame handed over
// counts neither as drawn nor as skipped.
TEST(FrameDrawing, WithoutARendererNothingIsDrawnOrCounted) {
    FrameDrawing drawing(nullptr);
    drawing.SetDrawEachFrame(true);
    drawing.Draw(Fills({0}), kBlack);
    EXPECT_FALSE(drawing.DrawsEachFrame());
    EXPECT_EQ(drawing.FramesDrawn() + drawing.FramesSkipped(), 0);
}

// Gathering needs no renderer. The alpha serves as a label here, holding the index at which each
// overlay was added, so the sorted order can be read back.
TEST(FrameDrawing, OverlaysComeDeepestFirstAndInTheirOrderAtTheSameDepth) {
    FrameDrawing drawing(nullptr);
    const std::vector<int> depths = {0, 5, 0, -3, 5};
    drawing.GatherOverlays([&](std::vector<OverlayDraw>& out) {
        for (std::size_t i = 0; i < depths.size(); ++i)
            out.push_back({nullptr, static_cast<float>(i), depths[i]});
    });
    std::vector<float> order;
    for (const auto& overlay : drawing.Overlays()) order.push_back(overlay.alpha);
    // Depth 5 was added at 1 and 4, depth 0 at 0 and 2, depth -3 at 3. An unstable sort could swap
    // the equal ones and so change which lies on top.
    EXPECT_EQ(order, (std::vector<float>{1, 4, 0, 2, 3}));
    // Each gathering starts from an empty list; overlays kept from the one before would show up
    // here, where none is added.
    drawing.GatherOverlays([](std::vector<OverlayDraw>&) {});
    EXPECT_TRUE(drawing.Overlays().empty());
}

}  // namespace
}  // namespace ff
