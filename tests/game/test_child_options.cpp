// The options for a child with other needs: their stored form (missing, valid, damaged), the
// parents' panel behind the gate, the volumes beside the music and sound switches, the
// left-handed layout of the scene buttons and the waiting members, and calm motion, which
// leaves every timetable as it was; each switched while a scene runs, too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MatchRun.h"
#include "ParentsRun.h"
#include "ScratchDir.h"
#include "TestGame.h"
#include "behaviours/CalmZoom.h"
#include "catalogue/ChildOptions.h"
#include "catalogue/GameState.h"
#include "menu/HandLayout.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/media/AudioMix.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Ui.h"
#include "play/Draggable.h"

namespace ff {
namespace {

using nlohmann::json;

struct StoredOptionsCase {
    const char* what;
    json file;
    ChildOptions expected;
    const char* logLine;  // a part of a line expected in the log, or empty
};

ChildOptions With(bool left, std::optional<bool> calm, int music, int voice, int effects) {
    ChildOptions options;
    options.leftHanded = left;
    options.reducedMotion = calm;
    options.volumeMusic = music;
    options.volumeVoice = voice;
    options.volumeEffects = effects;
    return options;
}

TEST(ChildOptionsTest, StoredOptionsReadAsChosenAndMissingOrDamagedOnesAsTheDefaults) {
    const ChildOptions defaults;
    const std::vector<StoredOptionsCase> cases = {
        {"nothing stored", json::object(), defaults, ""},
        {"every option",
         {{"LEFT_HANDED", 1},
          {"REDUCED_MOTION", 1},
          {"VOLUME_MUSIC", 0},
          {"VOLUME_VOICE", 4},
          {"VOLUME_EFFECTS", 1}},
         With(true, true, 0, 4, 1),
         ""},
        {"lively chosen",
         {{"REDUCED_MOTION", 0}, {"LEFT_HANDED", 0}},
         With(false, false, 3, 3, 3),
         ""},
        {"a hand of 2", {{"LEFT_HANDED", 2}}, defaults, "\"LEFT_HANDED\" is 2"},
        {"a motion of -1", {{"REDUCED_MOTION", -1}}, defaults, "\"REDUCED_MOTION\" is -1"},
        {"a volume of 5",
         {{"VOLUME_MUSIC", 5}, {"VOLUME_VOICE", 2}},
         With(false, {}, 3, 2, 3),
         "\"VOLUME_MUSIC\" is 5"},
        {"a volume below off", {{"VOLUME_EFFECTS", -3}}, defaults, "\"VOLUME_EFFECTS\" is -3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        log.Capture(true);
        PreferenceStore store("", log);
        for (const auto& [key, value] : c.file.items()) store.SetInt(key, value.get<int>());
        EXPECT_EQ(ReadChildOptions(store, log), c.expected);
        bool mentioned = !*c.logLine;
        for (const auto& line : log.Lines()) mentioned |= line.find(c.logLine) != std::string::npos;
        EXPECT_TRUE(mentioned) << c.logLine;

        // Stored again unchanged, a damaged value stays for whoever wrote it; the rest is
        // written as whole numbers.
        StoreChildOptions(c.expected, store);
        for (const auto& [key, value] : c.file.items())
            EXPECT_EQ(store.GetInt(key, 99), value.get<int>()) << key;
        EXPECT_EQ(store.GetInt("VOLUME_VOICE", 99), c.expected.volumeVoice);
        EXPECT_EQ(store.HasKey("REDUCED_MOTION"), c.file.contains("REDUCED_MOTION"));
    }
}

TEST(ChildOptionsTest, CalmMotionFollowsTheSystemUntilAParentChooses) {
    EXPECT_FALSE(With(false, {}, 3, 3, 3).CalmMotion(false));
    EXPECT_TRUE(With(false, {}, 3, 3, 3).CalmMotion(true));
    EXPECT_TRUE(With(false, true, 3, 3, 3).CalmMotion(false));
    EXPECT_FALSE(With(false, false, 3, 3, 3).CalmMotion(true));
    ::setenv("FF_REDUCED_MOTION", "1", 1);
    EXPECT_TRUE(SystemAsksForCalmMotion());
    ::setenv("FF_REDUCED_MOTION", "0", 1);
    EXPECT_FALSE(SystemAsksForCalmMotion());
    ::unsetenv("FF_REDUCED_MOTION");
    EXPECT_FALSE(SystemAsksForCalmMotion());
}

struct MixCase {
    const char* what;
    bool music, sound;
    int musicStep, voiceStep, effectsStep;
    float musicGain, speechGain, effectGain;  // over the mix's own gain of each kind
};

// A switch that is off silences its kinds whatever the volume; a volume of 0 silences its kind
// whatever the switch; the middle step 3 is the mix as it was made.
TEST(ChildOptionsTest, TheSwitchesAndTheVolumesCombine) {
    const float up4 = std::pow(10.0f, 4.0f / 20.0f);
    const std::vector<MixCase> cases = {
        {"as made", true, true, 3, 3, 3, 1, 1, 1},
        {"music off, loudest", false, true, 4, 3, 3, 0, 1, 1},
        {"sound off, loudest", true, false, 3, 4, 4, 1, 0, 0},
        {"each volume off", true, true, 0, 0, 0, 0, 0, 0},
        {"each its own", true, true, 2, 4, 1, 0.5f, up4, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AudioMix mix =
            MixOf(c.music, c.sound, With(false, {}, c.musicStep, c.voiceStep, c.effectsStep));
        EXPECT_NEAR(mix.Gain("music/menu", false), c.musicGain * KindGain(SoundKind::Music), 2e-3f);
        EXPECT_NEAR(mix.Gain("voice/dad", false), c.speechGain * KindGain(SoundKind::Speech),
                    2e-3f);
        EXPECT_NEAR(mix.Gain("fx/pop", false), c.effectGain * KindGain(SoundKind::Effect), 2e-3f);
    }
    EXPECT_EQ(MixOf(true, false, ChildOptions{}), (AudioMix{true, false}));
}

// At every shared step the kinds keep the distances the mix's targets are set for.
TEST(ChildOptionsTest, TheMixTargetsHoldAtEveryStepAllThreeShare) {
    const auto decibels = [](float gain) { return 20.0f * std::log10(gain); };
    const AudioMix made = MixOf(true, true, ChildOptions{});
    const float speechOverMusic =
        decibels(made.Gain("voice/a", false)) - decibels(made.Gain("music/a", false));
    const float effectOverMusic =
        decibels(made.Gain("fx/a", false)) - decibels(made.Gain("music/a", false));
    for (int step = 1; step <= ChildOptions::kLoudestStep; ++step) {
        SCOPED_TRACE(step);
        const AudioMix mix = MixOf(true, true, With(false, {}, step, step, step));
        const float music = decibels(mix.Gain("music/a", false));
        EXPECT_NEAR(decibels(mix.Gain("voice/a", false)) - music, speechOverMusic, 1e-3f);
        EXPECT_NEAR(decibels(mix.Gain("fx/a", false)) - music, effectOverMusic, 1e-3f);
    }
    EXPECT_EQ(ChildOptions::StepGain(ChildOptions::kTodayStep), 1.0f);
    for (int step = 1; step <= ChildOptions::kLoudestStep; ++step)
        EXPECT_GT(ChildOptions::StepGain(step), ChildOptions::StepGain(step - 1));
}

// ---- the real game --------------------------------------------------------

class ChildOptionsGameTest : public ::testing::Test {
  protected:
    static std::unique_ptr<test::TestGame> Scene(const std::string& scene, const json& prefs,
                                                 test::ScratchDir& dir) {
        const auto file = dir.Path() / "preferences.json";
        std::ofstream(file) << prefs.dump();
        SessionOptions options;
        options.prefs = file;
        options.scene = scene;
        options.seed = 4;
        auto game = std::make_unique<test::TestGame>(options);
        EXPECT_TRUE(game->Start()) << game->startError;
        EXPECT_TRUE(game->RunUntilScene(scene));
        game->Run(0.2);
        return game;
    }
    static float CentreX(test::TestGame& game, const std::string& name) {
        return test::CentreOf(game.Get(), name).x;
    }
    static json StoredPrefs(test::ScratchDir& dir) {
        std::ifstream in(dir.Path() / "preferences.json");
        return json::parse(in);
    }
};

struct HandCase {
    const char* scene;
    const char* tapped;   // a scene button that changes side
    const char* parents;  // a parents' button that stays, or empty
    bool mirrorsWorld;
};

TEST_F(ChildOptionsGameTest, TheLeftHandedLayoutMovesTheSceneButtonsAndTheQueueNotTheParents) {
    const std::vector<HandCase> cases = {
        {"menu", "RhymeButton", "SettingsButton", true},
        {"scene2", "HomeButton", "", true},
        {"scene3", "HomeButton", "", true},
        {"eggFallGame", "RhymesButton", "", true},
        {"popPlay", "HomeButton", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        test::ScratchDir rightDir, leftDir;
        auto right = Scene(c.scene, json::object(), rightDir);
        auto left = Scene(c.scene, {{"LEFT_HANDED", 1}}, leftDir);
        right->Run(3.5);
        left->Run(3.5);
        const float width = static_cast<float>(right->Get().ScreenSize().x);
        EXPECT_NEAR(CentreX(*left, c.tapped), width - CentreX(*right, c.tapped), 2.0f);
        if (*c.parents) {
            EXPECT_NEAR(CentreX(*left, c.parents), CentreX(*right, c.parents), 0.5f);
        }
        EXPECT_FALSE(right->Get().MainCamera()->mirrored);
        EXPECT_EQ(left->Get().MainCamera()->mirrored, c.mirrorsWorld);
        // A button moved is still pressed where it shows.
        test::TapNamed(*left, c.tapped);
        left->Run(1.0);
        EXPECT_NE(left->Get().ActiveSceneName(), c.scene);
    }
}

// The parents' panel behind the gate: its way in shows only once the settings open, its
// choices are stored as whole numbers and are in force on the running menu at once.
TEST_F(ChildOptionsGameTest, TheParentsPanelChangesTheOptionsWhileTheMenuRuns) {
    test::ScratchDir dir;
    auto game = Scene("menu", json::object(), dir);
    EXPECT_FALSE(game->Get().Find("childOptionsOpener(Clone)"));
    const float rhymeBefore = CentreX(*game, "RhymeButton");
    test::TapNamed(*game, "SettingsButton", 2.1);
    test::PassParentsCheck(*game);
    game->Run(0.1);
    ASSERT_TRUE(game->Get().Find("childOptionsOpener(Clone)"));
    test::TapNamed(*game, "childOptionsOpener(Clone)");
    ASSERT_TRUE(game->Get().Find("ChildOptionsDone"));
    EXPECT_EQ(game->Get().Find("music3")->Get<Image>()->sprite->name, "parents/choice_on");
    EXPECT_EQ(game->Get().Find("motionDevice")->Get<Image>()->sprite->name, "parents/choice_on");
    for (const char* choice : {"handLeft", "motionCalm", "music1", "voice4", "effects0"})
        test::TapNamed(*game, choice);
    EXPECT_EQ(game->Get().Find("music1")->Get<Image>()->sprite->name, "parents/choice_on");
    EXPECT_EQ(game->Get().Find("music3")->Get<Image>()->sprite->name, "parents/choice_off");
    test::TapNamed(*game, "ChildOptionsDone");
    test::TapNamed(*game, "SettingsDone");
    game->Get().Prefs().Flush();

    // The menu's music, playing all along, is heard at once at its new step.
    const AudioSource& music = *game->Get().MainCamera()->Object().Get<AudioSource>();
    EXPECT_NEAR(music.HeardVolume(), ChildOptions::StepGain(1) * KindGain(SoundKind::Music), 1e-4f);
    const ChildOptions& chosen = game->State().childOptions;
    EXPECT_EQ(chosen, With(true, true, 1, 4, 0));
    EXPECT_TRUE(game->Get().CalmMotion());
    EXPECT_FLOAT_EQ(game->Get().Mix().musicVolume, ChildOptions::StepGain(1));
    EXPECT_FLOAT_EQ(game->Get().Mix().effectsVolume, 0.0f);
    EXPECT_TRUE(game->Get().MainCamera()->mirrored);
    const float width = static_cast<float>(game->Get().ScreenSize().x);
    EXPECT_NEAR(CentreX(*game, "RhymeButton"), width - rhymeBefore, 2.0f);

    const json stored = StoredPrefs(dir);
    EXPECT_EQ(stored["LEFT_HANDED"], 1);
    EXPECT_EQ(stored["REDUCED_MOTION"], 1);
    EXPECT_EQ(stored["VOLUME_MUSIC"], 1);
    EXPECT_EQ(stored["VOLUME_VOICE"], 4);
    EXPECT_EQ(stored["VOLUME_EFFECTS"], 0);
}

// Left-handed, a child still drags every member onto its shadow: the touches land where the
// mirrored world shows them; and the music plays at its stored step from the start.
TEST_F(ChildOptionsGameTest, LeftHandedEveryMemberIsDraggedHomeAndTheMusicPlaysAtItsStep) {
    test::ScratchDir dir;
    const auto file = dir.Path() / "preferences.json";
    std::ofstream(file) << json{{"LEFT_HANDED", 1}, {"VOLUME_MUSIC", 2}}.dump();
    SessionOptions options;
    options.prefs = file;
    test::MatchRun run("scene2", 3, "GameController", options);
    ASSERT_TRUE(run.Get().MainCamera()->mirrored);
    run.RunTo(7.5);
    const AudioSource& music = *run.Get().MainCamera()->Object().Get<AudioSource>();
    EXPECT_NEAR(music.HeardVolume(), ChildOptions::StepGain(2), 1e-4f);
    const auto heads = run.Scene2().FamilyHeads();
    for (std::size_t i = 0; i < heads.size(); ++i) {
        SCOPED_TRACE(test::kMembers[i]);
        // Waiting on the right of the screen, where a resting left hand is not.
        EXPECT_GT(run.Screen(heads[i]->Position()).x, run.Get().ScreenSize().x / 2.0f);
        run.Drag(heads[i]->Position(), run.ShadowOf(test::kMembers[i]));
        EXPECT_TRUE(heads[i]->Get<Draggable>()->IsSnapped());
        run.Run(0.5);
    }
    EXPECT_EQ(run.State().objCount, 0);
}

// Switched while a matching scene runs, the layout turns at once and turns back the same.
TEST_F(ChildOptionsGameTest, TheHandSwitchedMidSceneTurnsTheLayoutAndBack) {
    test::ScratchDir dir;
    auto game = Scene("scene2", json::object(), dir);
    game->Run(3.5);
    const float home = CentreX(*game, "HomeButton");
    for (const bool left : {true, false, true}) {
        game->State().childOptions.leftHanded = left;
        FollowHand(game->Get().World(), "scene2", left);
        FollowHand(game->Get().World(), "scene2", left);  // again: no further change
        game->Run(0.1);
        const float width = static_cast<float>(game->Get().ScreenSize().x);
        EXPECT_NEAR(CentreX(*game, "HomeButton"), left ? width - home : home, 2.0f);
        EXPECT_EQ(game->Get().MainCamera()->mirrored, left);
    }
}

// A toddler's taps, now and then a short drag, all over the screen.
void WriteTaps(const std::filesystem::path& file) {
    std::ofstream out(file);
    for (int i = 0; i < 40; ++i) {
        const double t = 0.5 + i * 0.9;
        const int x = (i * 397) % 1000 + 12, y = (i * 211) % 740 + 14;
        out << t << " down " << x << ' ' << y << '\n';
        if (i % 3 == 0) out << t + 0.1 << " move " << x + 40 << ' ' << y - 30 << '\n';
        out << t + 0.2 << " up " << x << ' ' << y << '\n';
    }
}

// Calm motion keeps every scene's timetable: left alone, the scenes change and the sounds
// start at the same moments as with lively motion; tapped all over, the scenes change at the
// same moments; also when calm motion comes on mid-scene.
TEST_F(ChildOptionsGameTest, CalmMotionKeepsTheTimetable) {
    test::ScratchDir dir;
    const auto taps = dir.Path() / "taps.txt";
    WriteTaps(taps);
    const auto calmPrefs = dir.Path() / "calm.json";
    std::ofstream(calmPrefs) << json{{"REDUCED_MOTION", 1}}.dump();
    for (const char* scene : {"menu", "rhyme", "rhymeEggBreak", "rhymeFunkey", "scene2", "scene3",
                              "eggFallGame", "eggBreakGame", "popPlay", "peekaboo", "goodnight"})
        for (const bool tapped : {false, true}) {
            SCOPED_TRACE(std::string(scene) + (tapped ? " tapped" : " left alone"));
            auto timetable = [&](bool calm, bool midway) {
                const auto trace = dir.Path() / "trace.jsonl";
                SessionOptions options;
                options.scene = scene;
                options.seed = 4;
                options.trace = trace;
                options.size = std::pair{1024, 768};
                if (tapped) options.input = taps;
                if (calm && !midway) options.prefs = calmPrefs;
                {
                    test::TestGame game(options);
                    EXPECT_TRUE(game.Start());
                    game.Run(6.0);
                    EXPECT_EQ(game.Get().CalmMotion(), calm && !midway);
                    if (calm && midway) {
                        game.State().childOptions.reducedMotion = true;
                        PutOptionsInForce(game.Get(), game.State());
                    }
                    game.Run(34.0);
                }  // the trace is written out as the game ends
                std::vector<std::string> events;
                std::ifstream in(trace);
                for (std::string line; std::getline(in, line);) {
                    const json event = json::parse(line);
                    // Tapped, what a touch lands on may differ while a calm zoom eases
                    // differently; the scenes' lengths may not.
                    if (event["ev"] == "scene" || (event["ev"] == "audio" && !tapped))
                        events.push_back(event.dump());
                }
                return events;
            };
            const auto lively = timetable(false, false);
            EXPECT_GE(lively.size(), 3u);
            EXPECT_EQ(timetable(true, false), lively);
            EXPECT_EQ(timetable(true, true), lively);
        }
}

// Calm, the big hand zooms a part of the way onto each finger and comes back to rest as ever.
TEST_F(ChildOptionsGameTest, CalmTheHandZoomsPartOfTheWayAndComesBackToRest) {
    for (const char* scene : {"rhyme", "eggBreakGame"}) {
        SCOPED_TRACE(scene);
        auto widest = [scene](const json& prefs) {
            test::ScratchDir dir;
            auto game = Scene(scene, prefs, dir);
            float most = 0.0f, rest = 0.0f;
            bool restedAfter = false;  // back near its own size after a zoom
            for (int frame = 0; frame < 60 * 40; ++frame) {
                game->Session().Step();
                // Shown once the family has come on.
                if (const ObjectRef hand = game->Get().Find("RotateHand")) {
                    const float scale = hand->LocalScale().x;
                    if (rest == 0.0f) rest = scale;
                    most = std::max(most, scale);
                    restedAfter |= most > rest * 1.2f && scale < rest + 0.1f * (most - rest);
                }
            }
            EXPECT_TRUE(restedAfter);
            return most;
        };
        const float lively = widest(json::object());
        const float calm = widest({{"REDUCED_MOTION", 1}});
        EXPECT_GT(lively, 1.5f);
        EXPECT_NEAR(calm - 1.0f, (lively - 1.0f) * kCalmZoomShare, 0.02f);
    }
}

}  // namespace
}  // namespace ff
