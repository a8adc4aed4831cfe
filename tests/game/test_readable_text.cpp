// Text a child and a parent can read: the rhyme's lyric lines stand out on every
// background and break only between phrases at every screen shape; the parents' labels
// are large enough at 1080p, fit where they stand and stand out from what is behind them.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DrawnFrames.h"
#include "ParentsRun.h"
#include "TestGame.h"
#include "catalogue/FamilyTexts.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"
#include "rhyme/RhymeControllerBase.h"

namespace ff {
namespace {

constexpr int kLeastParentsPixels = 24;  // at 1080p
constexpr float kLeastContrast = 4.5f;   // the web's guideline for text
constexpr float kLeastEdgeContrast = 7;  // the lyric letters against their own edge
// The guideline's least for large text, as the lyric lines are, anywhere behind them.
constexpr float kLeastLargeTextContrast = 3.0f;
const glm::ivec2 k1080p{1920, 1080};

const std::vector<std::string> kRhymeScenes = {"rhyme", "rhymeFunkey", "rhymeEggBreak"};

// The frame with the label's letters, outline and shadow left out (its plate stays).
Picture FrameWithoutLetters(test::DrawnGame& drawn, TextLabel& label) {
    const Color fill = label.color, outline = label.outline, shadow = label.shadow;
    label.color.a = label.outline.a = label.shadow.a = 0;
    Picture frame = drawn.Frame();
    label.color = fill;
    label.outline = outline;
    label.shadow = shadow;
    return frame;
}

// Checks every label drawn under an object whose path holds `within`: its size, that it
// fits its box and the contrast of its letters with what is behind them. Returns how many.
int ExpectReadableLabels(test::DrawnGame& drawn, const std::string& within) {
    int checked = 0;
    for (const DrawItem& item : drawn.Get().DrawItems()) {
        if (item.kind != DrawItem::Kind::Text || item.lines.empty()) continue;
        const std::string path = item.object->Path();
        if (path.find(within) == std::string::npos) continue;
        SCOPED_TRACE(path);
        ObjectRef object = drawn.Get().Find(path);
        if (!object) {
            ADD_FAILURE() << "not found by its path";
            continue;
        }
        EXPECT_GE(item.pixelSize, kLeastParentsPixels);
        const ScreenRect box = object->Get<UiElement>()->Rect();
        EXPECT_LE(item.bounds.w, box.w + 1) << "wider than its box";
        const Picture behind = FrameWithoutLetters(drawn, *object->Get<TextLabel>());
        const float least =
            test::LeastContrast(item.tint, test::PixelsIn(behind, item.bounds, drawn.Origin()));
        EXPECT_GE(least, kLeastContrast);
        ++checked;
    }
    return checked;
}

std::unique_ptr<test::DrawnGame> DrawnScene(const std::string& scene, glm::ivec2 size,
                                            SessionOptions options = {}) {
    options.scene = scene;
    auto drawn = std::make_unique<test::DrawnGame>(size, options);
    EXPECT_TRUE(drawn->Start()) << drawn->Game().startError;
    EXPECT_TRUE(drawn->Game().RunUntilScene(scene));
    return drawn;
}

TEST(ReadableText, EveryParentsLabelIsLargeAndStandsOutAt1080p) {
    if (!test::DrawnGame::CanDraw()) GTEST_SKIP() << "drawing needs the SDL back end";
    auto menu = DrawnScene("menu", k1080p);
    menu->Game().Run(1.0);
    EXPECT_EQ(ExpectReadableLabels(*menu, "ParentsHint"), 1);
    test::TapNamed(menu->Game(), "SettingsButton", 2.1);
    EXPECT_GE(ExpectReadableLabels(*menu, "ParentsGate"), 14);  // title, numbers, keys, hint
    test::PassParentsCheck(menu->Game());
    menu->Game().Run(0.5);
    // The switches, their words, the play-time choices, the word lighting, "Record my voice"
    // and the way to the child's options.
    EXPECT_EQ(ExpectReadableLabels(*menu, "SettingsCanvas"), 22);
    // The child's options: title, five rows' names, two hands, three motions, fifteen volumes,
    // the choice of one-switch play and "Done".
    test::TapNamed(menu->Game(), "childOptionsOpener(Clone)");
    menu->Game().Run(0.5);
    EXPECT_EQ(ExpectReadableLabels(*menu, "childOptionsPanel"), 28);
    test::TapNamed(menu->Game(), "ChildOptionsDone");
    // The recording screen: its title, switch, line, words, status and eight buttons.
    test::TapNamed(menu->Game(), "VoiceOpen");
    menu->Game().Run(0.5);
    EXPECT_EQ(ExpectReadableLabels(*menu, "VoiceCanvas"), 13);
    test::TapNamed(menu->Game(), "VoiceDone");
    test::TapNamed(menu->Game(), "SettingsDone");
    test::TapNamed(menu->Game(), "QuitButton", 2.1);
    test::PassParentsCheck(menu->Game());
    menu->Game().Run(0.5);
    EXPECT_EQ(ExpectReadableLabels(*menu, "QuitCanvas"), 4);

    // Goodnight's hint stands over a sky of twinkling stars.
    auto night = DrawnScene("goodnight", k1080p);
    night->Game().Run(3.0);
    EXPECT_EQ(ExpectReadableLabels(*night, "ParentsHint"), 1);
    test::TapNamed(night->Game(), "WakeButton", 2.1);
    EXPECT_GE(ExpectReadableLabels(*night, "ParentsGate"), 14);
    test::PassParentsCheck(night->Game());
    night->Game().Run(0.5);
    EXPECT_EQ(ExpectReadableLabels(*night, "GoodnightChoice"), 4);  // title, two choices, hint
}

TEST(ReadableText, EachParentsSwitchSaysWhatItDoes) {
    test::TestGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntilScene("menu"));
    test::TapNamed(game, "SettingsButton", 2.1);
    test::PassParentsCheck(game);
    const std::vector<std::pair<std::string, std::string>> switches = {
        {"musicUILabel", "Music:\nsongs and tunes"},
        {"soundUILabel", "Sounds:\nvoices and effects"},
        {"tapAssistUILabel", "Tap helps drag:\na tap moves a member home"},
        {"wordLightingUILabel", "Sung words light up:\neach word as it is sung"},
    };
    const auto items = game.Get().DrawItems();
    for (const auto& [name, text] : switches) {
        SCOPED_TRACE(name);
        ObjectRef label = game.Get().Find(name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->Get<TextLabel>()->Text(), text);
        // The name on one line and what it does on the next, each whole.
        const DrawItem* item = test::TextItemOf(items, label.get());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->lines.size(), 2u);
    }
}

// How far light letters on a dark edge stand out from a colour behind them: the more of
// the two, since on a dark part the letters show and on a light one their edge does.
float StandOut(const TextLabel& label, Color behind) {
    return std::max(test::ContrastRatio(label.color, behind),
                    test::ContrastRatio(label.outline, behind));
}

// The lyric letters stand out from their own dark edge, and they or their edge from the
// darkest and the brightest part of every background behind them, in the winter that
// brings the snow.
TEST(ReadableText, LyricLinesStandOutOnEveryRhymeBackground) {
    if (!test::DrawnGame::CanDraw()) GTEST_SKIP() << "drawing needs the SDL back end";
    SessionOptions winter;
    winter.date = "2026-12-14T12:00:00";
    for (const std::string& scene : kRhymeScenes) {
        SCOPED_TRACE(scene);
        auto drawn = DrawnScene(scene, k1080p, winter);
        ObjectRef lyrics = drawn->Get().Find("Lyrics");
        ASSERT_TRUE(lyrics);
        auto& label = *lyrics->Get<TextLabel>();
        for (int frame = 0; frame < 60 * 20 && label.Text() != kLyrics[0]; ++frame)
            drawn->Game().Run(1.0 / 60);
        ASSERT_EQ(label.Text(), std::string(kLyrics[0])) << "dad is called";
        EXPECT_GE(test::ContrastRatio(label.color, label.outline), kLeastEdgeContrast);
        const auto items = drawn->Get().DrawItems();
        const DrawItem* item = test::TextItemOf(items, lyrics.get());
        ASSERT_TRUE(item);

        auto controllers = drawn->Get().Find("RhymeController")->GetAll<RhymeControllerBase>();
        ASSERT_EQ(controllers.size(), 1u);
        std::vector<Sprite> backgrounds = controllers[0]->christmasBgImage;
        for (const Sprite& s : controllers[0]->halloweenBgImage) backgrounds.push_back(s);
        ASSERT_EQ(backgrounds.size(), 10u);
        auto* background = drawn->Get().Find("Background")->Get<SpriteRenderer>();
        for (const Sprite& picture : backgrounds) {
            SCOPED_TRACE(picture->name);
            background->sprite = picture;
            const auto behind =
                test::PixelsIn(FrameWithoutLetters(*drawn, label), item->bounds, drawn->Origin());
            ASSERT_FALSE(behind.empty());
            // The darkest and the brightest part behind the line, and the least either the
            // letters or their edge stand out from anywhere behind it.
            Color darkest{1, 1, 1, 1}, brightest{0, 0, 0, 1};
            float least = 21;
            for (const Color& pixel : behind) {
                const float l = test::RelativeLuminance(pixel);
                if (l < test::RelativeLuminance(darkest)) darkest = pixel;
                if (l > test::RelativeLuminance(brightest)) brightest = pixel;
                least = std::min(least, StandOut(label, pixel));
            }
            EXPECT_GE(StandOut(label, darkest), kLeastContrast);
            EXPECT_GE(StandOut(label, brightest), kLeastContrast);
            EXPECT_GE(least, kLeastLargeTextContrast);
        }
    }
}

int WordsIn(const std::string& line) {
    std::istringstream words(line);
    int count = 0;
    for (std::string word; words >> word;) ++count;
    return count;
}

// Through the whole timetable of every rhyme, at every shape from 4:3 to 21:9 and in a
// portrait window, a lyric line that breaks leaves no word alone on a line, and no line
// is wider than the space between the buttons.
TEST(ReadableText, NoLyricLineLeavesAWordAloneAtAnyShape) {
    if (!test::DrawnGame::CanDraw()) GTEST_SKIP() << "measuring the letters needs the SDL back end";
    const std::vector<glm::ivec2> shapes = {{1024, 768},  {1280, 800},  {1920, 1080},
                                            {2340, 1080}, {2560, 1080}, {800, 1280}};
    for (const std::string& scene : kRhymeScenes)
        for (glm::ivec2 shape : shapes) {
            SCOPED_TRACE(scene + " " + std::to_string(shape.x) + "x" + std::to_string(shape.y));
            auto drawn = DrawnScene(scene, shape);
            ObjectRef lyrics = drawn->Get().Find("Lyrics");
            ASSERT_TRUE(lyrics);
            std::set<std::string> seen;
            bool broke = false;
            for (int frame = 0; frame < 52 * 6; ++frame) {
                drawn->Game().Run(1.0 / 6);
                if (!lyrics) break;
                const auto items = drawn->Get().DrawItems();
                const DrawItem* item = test::TextItemOf(items, lyrics.get());
                if (!item || item->lines.empty()) continue;
                const std::string& text = lyrics->Get<TextLabel>()->Text();
                if (!seen.insert(text).second) continue;
                const ScreenRect box = lyrics->Get<UiElement>()->Rect();
                EXPECT_LE(item->bounds.w, box.w + 1) << text;
                if (item->lines.size() < 2) continue;
                broke = true;
                for (const std::string& line : item->lines)
                    EXPECT_GE(WordsIn(line), 2) << "\"" << line << "\" alone, of " << text;
            }
            // The title, the five calls and the answer.
            EXPECT_EQ(seen.size(), 7u);
            if (shape.x * 3 == shape.y * 4 || shape.y > shape.x) {
                EXPECT_TRUE(broke) << "a narrow screen breaks the long lines";
            }
        }
}

}  // namespace
}  // namespace ff
