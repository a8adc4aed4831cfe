// The parents' side: holds that show their ring and stop when the finger slides off,
// the adult check before every parents' door, the music and sound switches, the
// play-time limit with its goodnight scene, the menu's family in the chosen themes, and
// a damaged settings file, whose readable choices outlive the next save.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "ParentsRun.h"
#include "TestGame.h"
#include "catalogue/CatalogueColumns.h"
#include "catalogue/DataTable.h"
#include "catalogue/GameState.h"
#include "catalogue/PlayTimeLimit.h"
#include "menu/HoldRing.h"
#include "platform/headless/FileDecoder.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {
namespace {

using nlohmann::json;

// ---- holds on a bare runtime ---------------------------------------------

class Opener final : public Behaviour {
  public:
    // Shared by every Opener and kept between tests in the same process, so the fixture sets it
    // back to zero before each one.
    inline static int opened = 0;
    Opener() {
        // The name is what the button's "operation" in the scene data refers to; the two have to
        // match.
        DefineOperation("Open", [] { ++opened; });
    }
    static constexpr const char* kTypeName = "Opener";
    const char* TypeName() const override { return kTypeName; }
};

class HoldRingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Opener::opened = 0;
        test.registry.Add<Opener>();
        test.registry.Add<HoldRing>();
        // The button needs a hold of 2.0 s and calls Open on the Opener that sits on the same
        // object. HoldRing is told the name of the child to show, "Ring", which is also the object
        // RingShows looks for.
        json button = {
            {"name", "Door"},
            {"ui", {{"anchor", {0.5, 0.5}}, {"size", {100, 100}}}},
            {"image", {{"color", {1, 1, 1, 1}}}},
            {"button", {{"behaviour", "Opener"}, {"operation", "Open"}, {"hold", 2.0}}},
            {"behaviours",
             {{{"type", "HoldRing"}, {"fields", {{"ring", "Ring"}}}}, {{"type", "Opener"}}}},
            {"children",
             {{{"name", "Ring"}, {"ui", {{"size", {140, 140}}}}, {"image", json::object()}}}}};
        test.WriteScene("a", json::array({button}));
        ASSERT_TRUE(test.Get().LoadSceneNow("a"));
        test.Run(0.1);
    }
    // The event is only queued. It takes effect when the runtime next runs, so each touch has to
    // be followed by a Run before anything is checked. It is the same finger, number 1,
    // throughout.
    void Touch(InputEvent::Kind kind, glm::vec2 at) { test.Get().QueueInput({kind, 1, at}); }
    SceneObject& Door() { return *test.Get().Find("Door"); }
    bool RingShows() { return static_cast<bool>(test.Get().Find("Door/Ring")); }
    test::TestGameRuntime test;
};

TEST_F(HoldRingTest, TheRingFillsOverTheHoldAndGoesWhenItFires) {
    EXPECT_FALSE(RingShows());
    Touch(InputEvent::Kind::Down, {640, 360});
    struct Step {
        double run;
        float low, high;
    };
    // The runs add up to 0.5, 1.0 and 1.9 s of a hold of 2.0 s, so the progress should be near
    // 0.25, 0.5 and 0.95. The ranges leave room for a few frames.
    const std::vector<Step> steps = {{0.5, 0.2f, 0.3f}, {0.5, 0.45f, 0.55f}, {0.9, 0.9f, 1.0f}};
    for (const auto& s : steps) {
        test.Run(s.run);
        float p = test.Get().HoldProgress(Door());
        EXPECT_GE(p, s.low);
        EXPECT_LE(p, s.high);
        EXPECT_TRUE(RingShows());
    }
    EXPECT_EQ(Opener::opened, 0);
    // This takes the hold to 2.1 s. The finger is never lifted, so the operation must fire when
    // the time is full and not on release, and only once.
    test.Run(0.2);
    EXPECT_EQ(Opener::opened, 1);
    EXPECT_FLOAT_EQ(test.Get().HoldProgress(Door()), 0.0f);
    EXPECT_FALSE(RingShows());
}

TEST_F(HoldRingTest, SlidingOffTheButtonCancelsTheHoldEvenIfTheFingerComesBack) {
    Touch(InputEvent::Kind::Down, {640, 360});
    test.Run(1.0);
    Touch(InputEvent::Kind::Move, {660, 380});  // still on the button
    test.Run(0.2);
    // The hold is 1.2 s old, about 0.6 of the way. A move that stays on the button must not have
    // started it again.
    EXPECT_GT(test.Get().HoldProgress(Door()), 0.5f);
    Touch(InputEvent::Kind::Move, {900, 360});  // off it
    test.Run(0.1);
    EXPECT_FLOAT_EQ(test.Get().HoldProgress(Door()), 0.0f);
    EXPECT_FALSE(RingShows());
    Touch(InputEvent::Kind::Move, {640, 360});  // back on it
    // Longer than a whole hold, so if coming back to the button began a new one, Open would have
    // been called by now.
    test.Run(3.0);
    Touch(InputEvent::Kind::Up, {640, 360});
    test.Run(0.1);
    EXPECT_EQ(Opener::opened, 0);
}

// ---- the mix on a bare runtime ---------------------------------------------

class RecordingAudio : public AudioDevice {
  public:
    struct Voice {
        std::string clip;
        float volume;
    };
    // Keeps what was asked for instead of playing it. The number returned is the voice's place in
    // the list, so entries must never be removed, or later SetVolume calls would reach the wrong
    // one.
    int Play(const AudioClip& clip, float volume, bool) override {
        voices.push_back({clip.name, volume});
        return static_cast<int>(voices.size()) - 1;
    }
    // Does nothing, so a stopped voice keeps its last volume and its place in the list.
    void Stop(int) override {}
    void SetVolume(int voice, float volume) override {
        // Overwrites the volume in place: the list shows what each voice is heard at now, not the
        // volume it started with.
        voices[static_cast<std::size_t>(voice)].volume = volume;
    }
    std::vector<Voice> voices;
};

// Writes a mono 16-bit PCM file with a plain 44-byte header. For 2.0 s there are 88200 samples, so
// 176400 bytes of data and a RIFF size of 176436. The numbers are written in the machine's own
// byte order, which matches the format only on a little-endian machine.
void WriteWav(const std::filesystem::path& file, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t rate = 44100, samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    // A sawtooth from 0 to 99 * 50 = 4950 that repeats every 100 samples, so the clip holds real
    // sound instead of silence.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 100) * 50));
}

struct MixCase {
    AudioMix mix;
    float music, loop, effect;
};

TEST(AudioMixTest, MusicOffSilencesTheMusicSoundOffTheRestAndPlayingVoicesFollow) {
    test::ScratchDir dir;
    WriteWav(dir.Path() / "sounds" / "music" / "tune.wav", 2.0);
    WriteWav(dir.Path() / "sounds" / "hum.wav", 2.0);
    WriteWav(dir.Path() / "sounds" / "pop.wav", 0.5);
    std::filesystem::create_directories(dir.Path() / "scenes");
    // "Music" isn't looped but its clip lies under music/, while "Hum" lies elsewhere but is
    // looped. The cases below expect both to follow the music switch. Only the one-shot follows
    // the sound switch.
    json objects = json::array(
        {{{"name", "Music"}, {"audio", {{"clip", "music/tune"}, {"volume", 0.5}}}},
         {{"name", "Hum"}, {"audio", {{"clip", "hum"}, {"volume", 0.4}, {"loop", true}}}},
         {{"name", "Effect"}, {"audio", {{"clip", "pop"}, {"volume", 0.8}}}}});
    std::ofstream(dir.Path() / "scenes" / "a.json")
        << json{{"name", "a"}, {"objects", objects}}.dump();
    const std::vector<MixCase> cases = {{{true, true}, 0.5f, 0.4f, 0.8f},
                                        {{false, true}, 0.0f, 0.0f, 0.8f},
                                        {{true, false}, 0.5f, 0.4f, 0.0f},
                                        {{false, false}, 0.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        // Everything is built anew for each case, so neither the voices nor the mix of one case
        // reach the next.
        Log log;
        HeadlessHost host;
        PreferenceStore prefs("", log);
        BehaviourRegistry registry;
        RecordingAudio device;
        RuntimeConfig config;
        config.assetDir = dir.Path();
        config.decoder = std::make_shared<FileDecoder>();
        Runtime runtime(config, registry, host, nullptr, &device, prefs);
        runtime.GetLog().Capture(true);
        ASSERT_TRUE(runtime.LoadSceneNow("a"));
        // The mix is set before anything plays, so the volumes recorded first are those the voices
        // begin with. Later calls to SetMix check the other path, a change while they play.
        runtime.SetMix(c.mix);
        runtime.Find("Music")->Get<AudioSource>()->Play();
        runtime.Find("Hum")->Get<AudioSource>()->Play();
        auto* effect = runtime.Find("Effect")->Get<AudioSource>();
        effect->PlayOneShot(effect->clip);
        // The indexes below rely on the order of the three calls above: 0 is the music, 1 the hum,
        // 2 the effect. A silenced clip must still reach the device, at volume 0, or the list
        // would be too short.
        ASSERT_EQ(device.voices.size(), 3u);
        // An effect plays at the mix's level for effects, under its own volume.
        const float effectGain = KindGain(SoundKind::Effect);
        EXPECT_FLOAT_EQ(device.voices[0].volume, c.music);
        EXPECT_FLOAT_EQ(device.voices[1].volume, c.loop);
        EXPECT_FLOAT_EQ(device.voices[2].volume, c.effect * effectGain);
        // Switched back on while they play, every voice is heard at its own volume.
        runtime.SetMix({});
        EXPECT_FLOAT_EQ(device.voices[0].volume, 0.5f);
        EXPECT_FLOAT_EQ(device.voices[1].volume, 0.4f);
        EXPECT_FLOAT_EQ(device.voices[2].volume, 0.8f * effectGain);
        runtime.SetMix(c.mix);
        EXPECT_FLOAT_EQ(device.voices[0].volume, c.music);
        EXPECT_FLOAT_EQ(device.voices[2].volume, c.effect * effectGain);
        // Silenced clips still play, so nothing timed by them changes.
        EXPECT_TRUE(runtime.Find("Music")->Get<AudioSource>()->IsPlaying());
    }
}

// ---- the real game --------------------------------------------------------

class ParentsTest : public ::testing::Test {
  protected:
    // Checks with EXPECT because it returns a value: a game that didn't start is still handed
    // back, and the test goes on with it. The options are taken by value, so a caller can change
    // its own afterwards for another game.
    static std::unique_ptr<test::TestGame> Menu(SessionOptions options = {}) {
        auto game = std::make_unique<test::TestGame>(options);
        EXPECT_TRUE(game->Start()) << game->startError;
        EXPECT_TRUE(game->RunUntilScene("menu"));
        return game;
    }
    static void OpenSettings(test::TestGame& game) {
        // The gear answers to a hold, not a tap, and then the adult check stands before the panel.
        // A failing ASSERT here leaves only this helper.
        test::TapNamed(game, "SettingsButton", 2.1);
        test::PassParentsCheck(game);
        ASSERT_TRUE(game.Get().Find("SettingsCanvas"));
    }
    static bool Shows(test::TestGame& game, const std::string& name) {
        return static_cast<bool>(game.Get().Find(name));
    }
    // Searches the whole log since the game started, so a line written early in a test is still
    // found at its end.
    static bool LogMentions(test::TestGame& game, const std::string& part) {
        for (const auto& line : game.Get().GetLog().Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Has to be called before the game is made, because the choices are read at its start.
    static void WritePrefs(const std::filesystem::path& file, const json& values) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << values.dump();
    }
};

TEST_F(ParentsTest, TheGearsHoldShowsItsRingAndOpensTheCheckNotThePanel) {
    auto game = Menu();
    glm::vec2 gear = test::CentreOf(game->Get(), "SettingsButton");
    game->Get().QueueInput({InputEvent::Kind::Down, 1, gear});
    game->Run(1.0);
    EXPECT_TRUE(Shows(*game, "SettingsRing"));
    auto* ring = game->Get().Find("SettingsRing")->Get<Image>();
    EXPECT_TRUE(ring->sprite);  // a baked frame of the ring
    // Slides the finger well away from the gear after one second of holding, which must end the
    // hold and hide the ring.
    game->Get().QueueInput({InputEvent::Kind::Move, 1, gear + glm::vec2(-300, 200)});
    game->Run(0.1);
    EXPECT_FALSE(Shows(*game, "SettingsRing"));
    game->Get().QueueInput({InputEvent::Kind::Move, 1, gear});
    // Back on the gear for longer than the 2.1 s that open the check below, so only a hold that
    // was truly cancelled leaves it shut.
    game->Run(2.5);
    game->Get().QueueInput({InputEvent::Kind::Up, 1, gear});
    game->Run(0.1);
    EXPECT_FALSE(test::OpenCheck(game->Get()));

    test::TapNamed(*game, "SettingsButton", 2.1);
    EXPECT_TRUE(test::OpenCheck(game->Get()));
    EXPECT_FALSE(Shows(*game, "SettingsCanvas"));
}

TEST_F(ParentsTest, EveryParentsDoorOpensOnlyOnceTheCheckIsPassed) {
    struct Door {
        const char* button;
        const char* opens;  // an object shown once passed; empty for an address
    };
    const std::vector<Door> doors = {
        {"SettingsButton", "SettingsCanvas"}, {"QuitButton", "QuitCanvas"}, {"MoreGames", ""}};
    for (const auto& door : doors) {
        auto game = Menu();
        // This button is on the quit panel, so the check has to be passed once to get there. It
        // must then ask again for its own door.
        if (std::string(door.button) == "MoreGames") {
            test::TapNamed(*game, "QuitButton", 2.1);
            test::PassParentsCheck(*game);
            test::TapNamed(*game, "MoreGames", 0.3);  // a tap is not enough
            EXPECT_FALSE(test::OpenCheck(game->Get()));
        }
        test::TapNamed(*game, door.button, 2.1);
        auto& host = dynamic_cast<HeadlessHost&>(game->Get().GetHost());
        ASSERT_TRUE(test::OpenCheck(game->Get())) << door.button;
        if (*door.opens) {
            EXPECT_FALSE(Shows(*game, door.opens)) << door.button;
        }
        // Nothing may be opened while the check is still showing, whichever door was held.
        EXPECT_TRUE(host.OpenedAddresses().empty());
        test::PassParentsCheck(*game);
        if (*door.opens) {
            EXPECT_TRUE(Shows(*game, door.opens)) << door.button;
        } else {
            ASSERT_EQ(host.OpenedAddresses().size(), 1u);
            EXPECT_NE(host.OpenedAddresses()[0].find("FingerFamilyFriends"), std::string::npos);
        }
        // Passing the check at the quit button only shows its panel; the game must not end from
        // that alone.
        EXPECT_FALSE(game->Get().QuitRequested());
    }
}

// The ways a touch can be wrong, each done after `right` correct taps.
enum class Wrong { OtherKey, Panel, SecondFinger };
// The first field is how many correct keys come before the wrong touch, so a fresh entry and a
// partly filled one are both tried.
struct WrongCase {
    int right;
    Wrong wrong;
};

TEST_F(ParentsTest, AWrongTouchStartsTheCheckAgainAndTheThirdClosesIt) {
    const std::vector<WrongCase> cases = {{0, Wrong::OtherKey},     {1, Wrong::OtherKey},
                                          {2, Wrong::OtherKey},     {1, Wrong::Panel},
                                          {2, Wrong::SecondFinger}, {0, Wrong::Panel}};
    auto game = Menu();
    test::TapNamed(*game, "SettingsButton", 2.1);
    // Counts the wrong touches since the check was last opened. The first three cases bring it to
    // 3 and close the check. The fourth reopens it and gives 1, the fifth adds 2 and closes it
    // again, and the last starts from 1.
    int wrongs = 0;
    for (const auto& c : cases) {
        ParentsGate* gate = test::OpenCheck(game->Get());
        if (!gate) {  // closed by the third wrong touch: a parent holds the gear again
            EXPECT_EQ(wrongs, ParentsGate::kWrongTouchesToClose);
            EXPECT_TRUE(LogMentions(*game, "closed after 3 wrong touches"));
            wrongs = 0;
            test::TapNamed(*game, "SettingsButton", 2.1);
            gate = test::OpenCheck(game->Get());
            ASSERT_TRUE(gate);
        }
        // A copy, so the digits of this round stay fixed for the taps below whatever the check
        // asks once it starts again.
        const std::vector<int> asked = gate->Asked();
        for (int i = 0; i < c.right; ++i)
            test::TouchAt(*game, test::KeyFor(game->Get(), *gate, asked[i]));
        if (c.wrong == Wrong::OtherKey) {
            // The next digit is sure to differ from the one asked for, and the remainder takes the
            // highest digit round to 0.
            int other = (asked[c.right] + 1) % ParentsGate::kDigits;
            test::TouchAt(*game, test::KeyFor(game->Get(), *gate, other));
        } else if (c.wrong == Wrong::Panel) {
            test::TouchAt(*game, test::CentreOf(game->Get(), "GateTitle"));
        } else {
            glm::vec2 next = test::KeyFor(game->Get(), *gate, asked[c.right]);
            // Finger 2 stays down in the corner while finger 1 touches the right key, so even a
            // correct key must be refused while another finger rests on the screen.
            game->Get().QueueInput({InputEvent::Kind::Down, 2, {20, 20}});
            game->Run(0.1);
            test::TouchAt(*game, next);
            game->Get().QueueInput({InputEvent::Kind::Up, 2, {20, 20}});
            game->Run(0.1);
        }
        // A second finger on the shade is a wrong touch of its own.
        wrongs += c.wrong == Wrong::SecondFinger ? 2 : 1;
        EXPECT_FALSE(Shows(*game, "SettingsCanvas"));
        if (test::OpenCheck(game->Get())) {
            // All three places must be blank again, including those filled by correct keys before
            // the wrong touch.
            EXPECT_EQ(game->Get().Find("GateEntry")->Get<TextLabel>()->Text(), "_  _  _");
        }
    }
    EXPECT_FALSE(LogMentions(*game, "check was passed"));
}

TEST_F(ParentsTest, TheCloseButtonGoesBackAndLeavesTheDoorShut) {
    auto game = Menu();
    test::TapNamed(*game, "QuitButton", 2.1);
    ASSERT_TRUE(test::OpenCheck(game->Get()));
    test::TapNamed(*game, "GateClose");
    EXPECT_FALSE(test::OpenCheck(game->Get()));
    EXPECT_FALSE(Shows(*game, "QuitCanvas"));
    // The menu plays on: its big buttons answer again.
    test::TapNamed(*game, "PlayButton");
    // Which scene opens is drawn by chance, so the test asks only that the menu was left.
    EXPECT_NE(game->Get().ActiveSceneName(), "menu");
}

// A toddler on the check: taps anywhere, on the keys, and palms, fast and slow. Each
// time the check closes, the gear is held again, as a determined toddler might.
TEST_F(ParentsTest, RandomMashingOverManySeedsNeverPassesTheCheck) {
    int openings = 0, keyTaps = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SessionOptions options;
        // The game and the hands both get their randomness from this loop's seed, so a failure can
        // be repeated from the seed printed with it.
        options.seed = seed;
        auto game = Menu(options);
        std::mt19937 hands(static_cast<unsigned>(seed * 7919));
        glm::vec2 screen = game->Get().ScreenSize();
        // The touches are spread over the whole screen, the close button included, and last from
        // 0.02 to 0.6 s.
        std::uniform_real_distribution<float> x(0, screen.x), y(0, screen.y), pause(0.02f, 0.6f);
        for (int touch = 0; touch < 80; ++touch) {
            ParentsGate* gate = test::OpenCheck(game->Get());
            // The check may have been closed by wrong touches or by a lucky tap on its close
            // button. Either way it is opened again before the next touch, so no touch is wasted
            // on the menu.
            if (!gate) {
                test::TapNamed(*game, "SettingsButton", 2.1);
                gate = test::OpenCheck(game->Get());
                ASSERT_TRUE(gate) << seed;
                ++openings;
            }
            // Of ten equally likely values, four touch anywhere, four hit a key and two are a
            // palm.
            const int kind = static_cast<int>(hands() % 10);
            const double held = pause(hands);
            if (kind < 4) {  // anywhere
                test::TouchAt(*game, {x(hands), y(hands)}, held);
            } else if (kind < 8) {  // a key, as bright keys draw small fingers
                ++keyTaps;
                // Picks any key, whether it is the one asked for or not, so correct digits do turn
                // up now and then, as they would by chance.
                auto& key = gate->keys[hands() % gate->keys.size()];
                ScreenRect r = key->Get<UiElement>()->Rect();
                test::TouchAt(*game, {r.x + r.w / 2, r.y + r.h / 2}, held);
            } else {  // a palm
                // Three to five fingers, numbered from 10 so that they never mix with finger 1 of
                // the single taps. Each lies 40 to the right and 15 further along the other axis
                // than the one before, so the fourth is at (120, 45) from the first.
                const int fingers = 3 + static_cast<int>(hands() % 3);
                glm::vec2 at{x(hands), y(hands)};
                for (int f = 0; f < fingers; ++f)
                    game->Get().QueueInput(
                        {InputEvent::Kind::Down, 10 + f, at + glm::vec2(f * 40.0f, f * 15.0f)});
                game->Run(held);
                for (int f = 0; f < fingers; ++f)
                    game->Get().QueueInput({InputEvent::Kind::Up, 10 + f, at});
                game->Run(0.1);
            }
            // Looked at after every touch, so a failure names the one that got through. It ends
            // the test, as the later touches would then fall on the open panel.
            ASSERT_FALSE(Shows(*game, "SettingsCanvas")) << "seed " << seed << " touch " << touch;
        }
        EXPECT_FALSE(LogMentions(*game, "check was passed")) << seed;
        EXPECT_EQ(game->Get().ActiveSceneName(), "menu") << seed;
    }
    // These totals show that the mashing really worked on the check. There are 40 * 80 = 3200
    // touches, of which four in ten, about 1280, should be keys.
    EXPECT_GT(openings, 200);
    EXPECT_GT(keyTaps, 1000);
}

TEST_F(ParentsTest, MusicSoundAndPlayTimeAreStoredAsWholeNumbersAndReadBackNextStart) {
    test::ScratchDir dir;
    auto file = dir.Path() / "preferences.json";
    {
        SessionOptions options;
        options.prefs = file;
        auto game = Menu(options);
        OpenSettings(*game);
        // A tap on a check box turns it over. Music and tap assist start switched on, so one tap
        // each switches them off, while sound is left alone.
        test::TapNamed(*game, "musicUI");
        test::TapNamed(*game, "tapAssistUI");
        test::TapNamed(*game, "playTime30");
        test::TapNamed(*game, "SettingsDone");
        EXPECT_FALSE(game->Get().Mix().music);
        EXPECT_TRUE(game->Get().Mix().sound);
    }
    // The block above has ended and the first game is gone, so the file holds all that it will
    // ever write.
    std::ifstream in(file);
    json stored = json::parse(in);
    // Goes through every key, the untouched ones too, so a switch stored as true or false would be
    // found here.
    for (auto& [key, value] : stored.items()) EXPECT_TRUE(value.is_number_integer()) << key;
    EXPECT_EQ(stored["MUSIC"], 0);
    EXPECT_EQ(stored["SOUND"], 1);
    EXPECT_EQ(stored["PLAYMINUTES"], 30);
    EXPECT_EQ(stored["TAP_ASSIST"], 0);
    EXPECT_EQ(stored["CAKEPOP"], 1);

    SessionOptions options;
    options.prefs = file;
    auto again = Menu(options);
    EXPECT_FALSE(again->State().musicOn);
    EXPECT_TRUE(again->State().soundOn);
    EXPECT_EQ(again->State().playMinutes, 30);
    EXPECT_FALSE(again->Get().Mix().music);
    OpenSettings(*again);
    // The state could be right while the panel shows something else, so the boxes are checked as
    // well as the values behind them.
    EXPECT_FALSE(again->Get().Find("musicUI")->Get<CheckBox>()->isOn);
    EXPECT_TRUE(again->Get().Find("soundUI")->Get<CheckBox>()->isOn);
    EXPECT_FALSE(again->Get().Find("tapAssistUI")->Get<CheckBox>()->isOn);
    EXPECT_FALSE(again->State().tapAssist);
    auto picture = [&](const char* name) {
        return again->Get().Find(name)->Get<Image>()->sprite->name;
    };
    EXPECT_EQ(picture("playTime30"), "parents/choice_on");
    EXPECT_EQ(picture("playTime0"), "parents/choice_off");
}

// The fields after the file are what the game should play with, not what the file says.
struct StoredCase {
    json file;
    bool music, sound;
    int minutes;
    const char* logLine;  // a part of a line expected in the log, or empty
};

TEST_F(ParentsTest, MissingOrStrangeValuesPlayAsTheDefaults) {
    // Each value is judged by itself: 17 minutes falls back to 0, while 45 is accepted next to a
    // sound switch of 0. A switch takes only 0 or 1, so 2 and -1 both count as on, its default.
    const std::vector<StoredCase> cases = {
        {json::object(), true, true, 0, ""},
        {{{"CAKEPOP", 1}, {"HALLOWEEN", 0}, {"LOLLIPOP", 1}, {"ICECREAM", 1}, {"GENERAL", 1}},
         true,
         true,
         0,
         ""},
        {{{"SOUND", 0}, {"PLAYMINUTES", 45}}, true, false, 45, ""},
        {{{"MUSIC", 2}, {"PLAYMINUTES", 17}}, true, true, 0, "17 minutes is not one of"},
        {{{"MUSIC", 2}, {"SOUND", -1}}, true, true, 0, "\"MUSIC\" is 2, which is neither on"},
        {{{"PLAYMINUTES", -15}}, true, true, 0, "-15 minutes is not one of"},
    };
    for (const auto& c : cases) {
        test::ScratchDir dir;
        auto file = dir.Path() / "preferences.json";
        WritePrefs(file, c.file);
        SessionOptions options;
        options.prefs = file;
        auto game = Menu(options);
        EXPECT_EQ(game->State().musicOn, c.music) << c.file;
        EXPECT_EQ(game->State().soundOn, c.sound) << c.file;
        EXPECT_EQ(game->State().playMinutes, c.minutes) << c.file;
        // The mix is compared as well as the state, because a switch that was read but never
        // handed to the runtime would have no effect on what is heard.
        EXPECT_EQ(game->Get().Mix(), (AudioMix{c.music, c.sound})) << c.file;
        if (*c.logLine) {
            EXPECT_TRUE(LogMentions(*game, c.logLine)) << c.file;
        }
    }
}

// What a damaged settings file still holds, the music switch it leaves, and whether the
// file is kept beside it as damaged (a value that is none of the choices is kept in the file).
struct DamagedCase {
    const char* name;
    std::string text;
    json kept;  // after the save
    bool music;
    bool copied;
};

// Opened as binary so that every byte comes back unchanged, zeros and line ends included, for an
// exact comparison with the damaged text.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each file: the game starts, a parent turns the sound off, and the save keeps every choice
// the file still held, with the damaged file kept whole beside it.
TEST_F(ParentsTest, ADamagedSettingsFileKeepsEveryReadableChoiceThroughASave) {
    // Well-formed JSON that is only too long: the text is padded with spaces to 65536 characters
    // and the closing brace makes it 65537.
    std::string overLong = R"({"CAKEPOP": 0, "MUSIC": 0)";
    overLong.resize(64 * 1024, ' ');
    overLong += "}";
    // A value that can't be read becomes its default in the save: the text "0" for CAKEPOP turns
    // into 1. Of two equal keys the last one counts, so MUSIC ends as 0. Whole numbers outside the
    // choices are readable, so they are played as the default but stay in the file as 2 and 17.
    const std::vector<DamagedCase> cases = {
        {"a huge number",
         R"({"CAKEPOP": 0, "HALLOWEEN": 1e400, "LOLLIPOP": 0, "MUSIC": 0})",
         {{"CAKEPOP", 0}, {"LOLLIPOP", 0}, {"MUSIC", 0}},
         false,
         true},
        {"a string",
         R"({"CAKEPOP": "0", "ICECREAM": 0, "MUSIC": 0})",
         {{"CAKEPOP", 1}, {"ICECREAM", 0}, {"MUSIC", 0}},
         false,
         true},
        {"a value out of range",
         R"({"MUSIC": 2, "PLAYMINUTES": 17, "LOLLIPOP": 0})",
         {{"MUSIC", 2}, {"PLAYMINUTES", 17}, {"LOLLIPOP", 0}},
         true,
         false},
        {"a cut-off file",
         R"({"CAKEPOP": 0, "MUSIC": 0, "HALLOW)",
         {{"CAKEPOP", 0}, {"MUSIC", 0}},
         false,
         true},
        {"an over-long file", overLong, {{"CAKEPOP", 0}, {"MUSIC", 0}}, false, true},
        {"a file of zeros", std::string(4096, '\0'), {{"CAKEPOP", 1}, {"MUSIC", 1}}, true, true},
        {"duplicate keys",
         R"({"MUSIC": 1, "GENERAL": 0, "MUSIC": 0})",
         {{"MUSIC", 0}, {"GENERAL", 0}},
         false,
         true},
    };
    for (const auto& c : cases) {
        test::ScratchDir dir;
        const auto file = dir.Path() / "preferences.json";
        const auto damaged = dir.Path() / "preferences.json.damaged";
        std::ofstream(file, std::ios::binary) << c.text;
        {
            SessionOptions options;
            options.prefs = file;
            auto game = Menu(options);
            EXPECT_EQ(game->Get().Mix().music, c.music) << c.name;
            // Compared for equality, so it also fails when the log speaks of a kept copy where
            // none should be made.
            EXPECT_EQ(LogMentions(*game, "kept as " + damaged.string()), c.copied) << c.name;
            OpenSettings(*game);
            // Sound is missing from each of these files and so starts on; this tap switches it off
            // and gives the save something new to write.
            test::TapNamed(*game, "soundUI");
            test::TapNamed(*game, "SettingsDone");
            EXPECT_FALSE(game->Get().Mix().sound) << c.name;
        }
        std::ifstream in(file);
        // Parsing without exceptions gives a discarded value for bad JSON, so the check for an
        // object fails with the case's name instead of the test being thrown out of its loop.
        const json stored = json::parse(in, nullptr, false);
        ASSERT_TRUE(stored.is_object()) << c.name;
        EXPECT_EQ(stored.value("SOUND", -1), 0) << c.name;
        // The -1 stands for a missing key. It equals none of the expected values, so a choice that
        // was dropped can't pass for one that was kept.
        for (const auto& [key, value] : c.kept.items())
            EXPECT_EQ(stored.value(key, -1), value) << c.name << " " << key;
        if (c.copied) {
            EXPECT_EQ(ReadBytes(damaged), c.text) << c.name;
        } else {
            EXPECT_FALSE(std::filesystem::exists(damaged)) << c.name;
        }
    }
}

// The menu's music and its click as the trace records them, for each pair of switches.
TEST_F(ParentsTest, TheSwitchesSilenceTheMenusMusicAndClicksFromTheStart) {
    struct Case {
        bool music, sound;
    };
    for (const Case c :
         {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        test::ScratchDir dir;
        WritePrefs(dir.Path() / "p.json", {{"MUSIC", c.music ? 1 : 0}, {"SOUND", c.sound ? 1 : 0}});
        SessionOptions options;
        options.prefs = dir.Path() / "p.json";
        options.trace = dir.Path() / "t.jsonl";
        {
            // The inner block ends the game before its trace is opened for reading.
            auto game = Menu(options);
            OpenSettings(*game);  // the panel's click
        }
        std::ifstream in(dir.Path() / "t.jsonl");
        // -1 means the clip was never seen. The last two checks need 0 or more, so a silenced clip
        // must still be in the trace, at volume 0, and not be left out.
        float music = -1, click = -1;
        for (std::string line; std::getline(in, line);) {
            json e = json::parse(line);
            // Stop events are passed over so that only events that give a clip its volume count.
            // If a clip appears more than once, its last volume is kept.
            if (e.value("ev", "") != "audio" || e.value("mode", "") == "stop") continue;
            if (e["clip"] == "music/menu") music = e["volume"];
            if (e["clip"] == "click") click = e["volume"];
        }
        EXPECT_EQ(music > 0, c.music) << music;
        EXPECT_EQ(click > 0, c.sound) << click;
        EXPECT_GE(music, 0.0f);
        EXPECT_GE(click, 0.0f);
    }
}

TEST_F(ParentsTest, WhenTheTimeIsUpTheSceneFinishesThenGoodnightStaysUntilAParentPasses) {
    test::ScratchDir dir;
    WritePrefs(dir.Path() / "p.json", {{"PLAYMINUTES", 15}});
    SessionOptions options;
    options.prefs = dir.Path() / "p.json";
    auto game = Menu(options);
    test::TapNamed(*game, "RhymeButton");
    const std::string rhyme = game->Get().ActiveSceneName();
    ASSERT_NE(rhyme, "menu");
    // Fifteen minutes have gone by, less one second.
    game->State().playStart = game->Get().Time() - 15 * 60 + 1;
    game->Run(3.0);
    EXPECT_TRUE(PlayTimeLimit::TimeIsUp(game->State(), game->Get().Time()));
    EXPECT_EQ(game->Get().ActiveSceneName(), rhyme);  // the rhyme plays to its end
    // The scene's own end leads to goodnight instead of the menu; 90 s is the longest the test
    // waits for it.
    ASSERT_TRUE(game->RunUntilScene("goodnight", 90.0));
    EXPECT_TRUE(LogMentions(*game, "Play time is up"));

    // It stays, whatever a child does, without its own end.
    std::mt19937 hands(5);
    glm::vec2 screen = game->Get().ScreenSize();
    for (int touch = 0; touch < 60; ++touch)
        test::TouchAt(*game, {hands() % int(screen.x), hands() % int(screen.y)}, 0.2);
    // Four minutes without a touch, after the sixty random ones: neither a child nor the passing
    // of time may end the scene.
    game->Run(240.0);
    EXPECT_EQ(game->Get().ActiveSceneName(), "goodnight");

    test::TapNamed(*game, "WakeButton", 2.1);
    // The hold brings up only the adult check; nothing changes before it is passed.
    EXPECT_EQ(game->Get().ActiveSceneName(), "goodnight");
    test::PassParentsCheck(*game);
    // The parent chooses between ending for today and ten more minutes.
    EXPECT_TRUE(Shows(*game, "GoodnightChoice"));
    test::TapNamed(*game, "MoreTimeButton");
    ASSERT_TRUE(game->RunUntilScene("menu", 1.0));
    test::TapNamed(*game, "PlayButton");
    // Leaving the menu for a play scene shows that the extra time counts. With the limit still
    // reached, the game would be back at goodnight.
    EXPECT_NE(game->Get().ActiveSceneName(), "goodnight");
    EXPECT_NE(game->Get().ActiveSceneName(), "menu");
}

TEST_F(ParentsTest, ANewLimitCountsFromWhenItIsSetAndOffNeverEnds) {
    auto game = Menu();
    // Longer than the limit chosen next. If the time were counted from the start of the game, 20
    // minutes would already be past 15 and play would be over at once.
    game->Run(20 * 60.0);  // twenty minutes in the menu
    OpenSettings(*game);
    test::TapNamed(*game, "playTime15");
    test::TapNamed(*game, "SettingsDone");
    EXPECT_EQ(game->State().playMinutes, 15);
    EXPECT_FALSE(PlayTimeLimit::TimeIsUp(game->State(), game->Get().Time()));
    // The function is asked about a later time, so the test needn't wait for it. The limit was set
    // slightly before now, so 900 s from now is past it.
    EXPECT_TRUE(PlayTimeLimit::TimeIsUp(game->State(), game->Get().Time() + 15 * 60));
    OpenSettings(*game);
    test::TapNamed(*game, "playTime0");
    test::TapNamed(*game, "SettingsDone");
    EXPECT_FALSE(PlayTimeLimit::TimeIsUp(game->State(), game->Get().Time() + 24 * 3600));
}

// The category of the set a menu member wears.
std::string CategoryOf(const GameState& state, const SceneObject& member) {
    auto* sprite = member.Get<SpriteRenderer>();
    // Looks through every row for the sprite the member wears. A row's five pictures are two
    // columns apart, at offsets 0, 2, 4, 6 and 8 from the first. When no row has it, the empty
    // text returned matches no category and the caller's check fails.
    for (std::size_t r = 0; r < state.data_table->RowCount(); ++r) {
        const DataRow& row = state.data_table->Row(r);
        for (std::size_t i = 0; i < 5; ++i)
            if (row.GetSprite(kFirstSpriteColumn + 2 * i) == sprite->sprite)
                return row.GetText(kCategoryColumn);
    }
    return "";
}

TEST_F(ParentsTest, TheMenusFamilyWearsOnlyTheChosenThemes) {
    const char* members[5] = {"Menu_dad", "Menu_mom", "Menu_bro", "Menu_sis", "Menu_baby"};
    // The sets are drawn by chance, so several seeds are tried; a theme that was switched off
    // could stay unseen in a single run.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        test::ScratchDir dir;
        WritePrefs(
            dir.Path() / "p.json",
            {{"CAKEPOP", 0}, {"HALLOWEEN", 1}, {"LOLLIPOP", 0}, {"ICECREAM", 0}, {"GENERAL", 0}});
        SessionOptions options;
        options.prefs = dir.Path() / "p.json";
        options.seed = seed;
        auto game = Menu(options);
        game->Run(0.1);
        for (const char* m : members)
            EXPECT_EQ(CategoryOf(game->State(), *game->Get().Find(m)), "halloween")
                << seed << " " << m;
        // Switched to ice creams in the settings, the family follows at once.
        OpenSettings(*game);
        // The only theme that was on is switched off before the new one is switched on. Afterwards
        // ice cream must be the sole choice, and no member may keep its old set.
        test::TapNamed(*game, "halloweenUI");
        test::TapNamed(*game, "iceCreamUI");
        test::TapNamed(*game, "SettingsDone");
        game->Run(0.1);
        for (const char* m : members)
            EXPECT_EQ(CategoryOf(game->State(), *game->Get().Find(m)), "icecream")
                << seed << " " << m;
    }
}

// Everything of `root` lies on the screen.
void ExpectOnScreen(Runtime& runtime, const std::string& root, const std::string& shape) {
    glm::vec2 screen = runtime.ScreenSize();
    auto object = runtime.Find(root);
    // A name that isn't found ends only this helper, so the calling test goes on to its next
    // panel.
    ASSERT_TRUE(object) << root;
    std::vector<SceneObject*> todo{object.get()};
    while (!todo.empty()) {
        SceneObject* o = todo.back();
        todo.pop_back();
        // The children are added before the object itself is judged, so a part without a UI
        // element, which is skipped, doesn't hide those below it from the check.
        for (auto* child : o->Children()) todo.push_back(child);
        auto* ui = o->Get<UiElement>();
        // Inactive parts may lie anywhere, since they aren't shown.
        if (!ui || !o->ActiveInHierarchy()) continue;
        ScreenRect r = ui->Rect();
        // Half a pixel of room on each side takes up rounding in the layout.
        EXPECT_GE(r.x, -0.5f) << shape << " " << o->Name();
        EXPECT_GE(r.y, -0.5f) << shape << " " << o->Name();
        EXPECT_LE(r.x + r.w, screen.x + 0.5f) << shape << " " << o->Name();
        EXPECT_LE(r.y + r.h, screen.y + 0.5f) << shape << " " << o->Name();
    }
}

TEST_F(ParentsTest, TheSettingsTheCheckAndGoodnightFitFromFourThirdsToTwentyOneNinths) {
    // From narrow to wide: 4:3, 16:10, 16:9, 19.5:9 and a little over 21:9.
    for (auto size : {std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1920, 1080},
                      std::pair{2340, 1080}, std::pair{2560, 1080}}) {
        const std::string shape = std::to_string(size.first) + "x" + std::to_string(size.second);
        SessionOptions options;
        options.size = size;
        auto game = Menu(options);
        test::TapNamed(*game, "SettingsButton", 2.1);
        // Measured while the check is open, since passing it takes the panel away and shows the
        // settings, which are measured next.
        ExpectOnScreen(game->Get(), "GatePanel", shape);
        test::PassParentsCheck(*game);
        ExpectOnScreen(game->Get(), "SettingsPanel", shape);

        // Changing the options here doesn't touch the first game, which got its own copy.
        // Goodnight is started directly in a second game instead of by waiting for the play time
        // to run out.
        options.scene = "goodnight";
        test::TestGame night(options);
        ASSERT_TRUE(night.Start());
        ASSERT_TRUE(night.RunUntilScene("goodnight"));
        ExpectOnScreen(night.Get(), "Canvas", shape);
    }
}

}  // namespace
}  // namespace ff
