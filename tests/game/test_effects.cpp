// The small effects, run in the headless runtime: the appreciation player that
// outlives its scene, touch responses by scene name, fades of an object and of
// the whole screen, and the clean-up of one-shot particle effects.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "PngWrite.h"
#include "TestGame.h"
#include "behaviours/Animations.h"
#include "behaviours/AudioObjectScript.h"
#include "behaviours/BehaviourTypes.h"
#include "behaviours/Fading.h"
#include "platform/core/Trace.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff {
namespace {

using nlohmann::json;

// Load and each half of Touch advance by this step, so a value read straight after Load is already
// one frame into its course.
constexpr double kFrame = 1.0 / 60.0;

// Appends the lowest `bytes` bytes of the value, least significant first, as the WAV header needs.
// For example 22050 (0x5622) in 4 bytes comes out as 22 56 00 00.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

class EffectTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterMotionBehaviours(test.registry); }
    // `trace` is declared after `test` and so is destroyed before it. Detaching it here keeps the
    // runtime from holding a pointer to a dead Trace while it shuts down.
    void TearDown() override {
        if (trace) test.Get().SetTrace(nullptr);
    }

    // A mono 16-bit sound of `seconds` of quiet hum, as sounds/<name>.wav.
    void WriteSound(const std::string& name, double seconds) {
        const int rate = 22050;
        const int frames = static_cast<int>(seconds * rate);
        std::string data;
        // The samples climb from 0 to 1960 in steps of 40 and start over every 50 samples, which
        // at 22050 a second makes a 441 Hz sawtooth.
        for (int i = 0; i < frames; ++i) PutLe(data, static_cast<std::uint16_t>((i % 50) * 40), 2);
        std::string wav = "RIFF";
        // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of format chunk,
        // 8 of data header, then the samples. One second has 44100 bytes of samples, so 44136 is
        // written.
        PutLe(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
        wav += "WAVEfmt ";
        PutLe(wav, 16, 4);
        PutLe(wav, 1, 2);
        PutLe(wav, 1, 2);
        PutLe(wav, rate, 4);
        // Bytes per second: one channel of 2-byte samples. It must agree with the rate before it
        // and the 2-byte block size after it.
        PutLe(wav, rate * 2, 4);
        PutLe(wav, 2, 2);
        PutLe(wav, 16, 2);
        wav += "data";
        PutLe(wav, static_cast<std::uint32_t>(data.size()), 4);
        wav += data;
        // An output stream does not create missing folders. The stream below is a temporary, so
        // the file is flushed and closed before the scene that uses it is loaded.
        std::filesystem::create_directories(test.AssetDir() / "sounds");
        std::ofstream(test.AssetDir() / "sounds" / (name + ".wav"), std::ios::binary) << wav;
    }
    // A small white square as pictures/<name>.png.
    void WritePicture(const std::string& name) {
        ASSERT_TRUE(test::WritePng(test.AssetDir() / "pictures" / (name + ".png"), 8, 8, 255, 255,
                                   255, 255));
    }
    // Writes the scene file and switches to it at once. A failed ASSERT here leaves only this
    // helper, not the test that called it.
    void Load(const std::string& scene, json objects) {
        test.WriteScene(scene, objects);
        ASSERT_TRUE(test.Get().LoadSceneNow(scene));
        test.Run(kFrame);  // the start steps
    }
    // Called after Load, so that sounds started while loading are not counted. The runtime gets a
    // bare pointer; the fixture keeps the ownership.
    void StartTrace() {
        tracePath = test.AssetDir() / "trace.jsonl";
        trace = std::make_unique<Trace>(tracePath.string());
        test.Get().SetTrace(trace.get());
    }
    // The audio events of the trace: clip names by mode ("play", "once").
    std::vector<json> AudioEvents() {
        // Reads the whole file afresh on each call while the Trace is still open, so an event
        // counts only once it has reached the file.
        std::vector<json> events;
        std::ifstream in(tracePath);
        for (std::string line; std::getline(in, line);) {
            json event = json::parse(line);
            if (event["ev"] == "audio") events.push_back(event);
        }
        return events;
    }
    // Counts from the last StartTrace, not from the last call. The events are const here, so every
    // audio event must carry a "mode": a const lookup does not cope with a missing key.
    long Played(const std::string& mode) {
        auto events = AudioEvents();
        return std::count_if(events.begin(), events.end(),
                             [&](const json& e) { return e["mode"] == mode; });
    }
    // Press and release go into separate frames, so a touch takes two frames of game time. The
    // position is in screen pixels.
    void Touch(glm::vec2 at) {
        test.Get().QueueInput({InputEvent::Kind::Down, 1, at});
        test.Run(kFrame);
        test.Get().QueueInput({InputEvent::Kind::Up, 1, at});
        test.Run(kFrame);
    }
    // Game time, not wall time. Tests subtract it from a planned moment to get the time still to
    // run, which keeps frame rounding from adding up.
    double Now() { return test.Get().Time(); }

    test::TestGameRuntime test;
    std::unique_ptr<Trace> trace;
    std::filesystem::path tracePath;
};

// The audio part names no clip; the clips come from the behaviour's list. Tests that play them
// write sounds of the same three names before loading.
json AudioObject() {
    return {{"name", "AudioObject"},
            {"audio", json::object()},
            {"behaviours",
             {{{"type", "audioObjectScript"},
               {"fields", {{"appreciations", {"good", "great", "wow"}}}}}}}};
}

// With clips of 1 s started at 0 and 0.1 s, the source should sound until 1.1 s. The checks fall
// at about 0.95, 1.05 and 1.15 s: a second clip that was ignored would fail the middle one, and
// one queued behind the first would fail the last.
TEST_F(EffectTest, TwoAppreciationsInQuickSuccessionOverlap) {
    for (const char* clip : {"good", "great", "wow"}) WriteSound(clip, 1.0);
    Load("scene2", json::array({AudioObject()}));
    StartTrace();
    auto player = test.Get().Find("AudioObject");
    auto& appreciation = *player->Get<audioObjectScript>();
    auto& source = *player->Get<AudioSource>();

    const double first = Now();
    appreciation.PlayAppreciation();
    test.Run(0.1);
    appreciation.PlayAppreciation();
    EXPECT_EQ(Played("once"), 2);
    test.Run(first + 0.95 - Now());
    EXPECT_TRUE(source.IsPlaying());
    test.Run(0.1);  // the first has ended, the second goes on
    EXPECT_TRUE(source.IsPlaying());
    test.Run(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(EffectTest, AppreciationsAreDrawnEvenlyFromTheClips) {
    for (const char* clip : {"good", "great", "wow"}) WriteSound(clip, 0.2);
    Load("scene2", json::array({AudioObject()}));
    StartTrace();
    auto& appreciation = *test.Get().Find("AudioObject")->Get<audioObjectScript>();
    // Even odds give about 100 plays a clip with a standard deviation near 8, so the limits of 70
    // and 130 leave more than three deviations on either side.
    for (int i = 0; i < 300; ++i) appreciation.PlayAppreciation();
    std::map<std::string, int> counts;
    for (auto& event : AudioEvents()) ++counts[event["clip"].get<std::string>()];
    ASSERT_EQ(counts.size(), 3u);
    for (auto& [clip, count] : counts) {
        EXPECT_GT(count, 70) << clip;
        EXPECT_LT(count, 130) << clip;
    }
}

TEST_F(EffectTest, TheAppreciationPlayerOutlivesItsScene) {
    for (const char* clip : {"good", "great", "wow"}) WriteSound(clip, 0.5);
    Load("scene2", json::array({AudioObject(), {{"name", "Other"}}}));
    test.WriteScene("scene3", json::array({{{"name", "Next"}}}));
    test.Get().LoadScene("scene3");
    test.Run(kFrame);
    ASSERT_EQ(test.Get().ActiveSceneName(), "scene3");
    // The plain object is the control: its absence shows that scene2 was really cleared, so the
    // player's survival is not just a scene that failed to unload.
    EXPECT_FALSE(test.Get().Find("Other"));
    auto player = test.Get().Find("AudioObject");
    ASSERT_TRUE(player);
    StartTrace();
    player->Get<audioObjectScript>()->PlayAppreciation();
    EXPECT_EQ(Played("once"), 1);
}

// A decorative object under the middle of the screen, with a hop and a sound.
json Decoration() {
    // No position is given, and the tests expect the object to rest at the origin. The touches at
    // (640, 360), the middle of a 1280 by 720 screen, are meant to land on its collider.
    return {{"name", "Deco"},
            {"collider", {{"size", {2.0, 2.0}}}},
            {"audio", {{"clip", "tap"}}},
            {"behaviours", {{{"type", "Animations"}}, {{"type", "ObjectClickEffects"}}}}};
}

struct ClickCase {
    const char* scene;
    bool hops;
};

TEST_F(EffectTest, ATouchedDecorationHopsOnlyInScenesNamedWithLowerCaseEgg) {
    // Longer than the half second or so that each case runs, so the sound must still be playing at
    // the end.
    WriteSound("tap", 3.0);
    const std::vector<ClickCase> cases = {{"eggFallGame", true},
                                          {"rhymeEggBreak", false},
                                          {"scene2", false},
                                          {"EGGS", false},
                                          {"brokenegg", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Load(c.scene, json::array({{{"name", "Camera"}, {"camera", {{"size", 5}}}}, Decoration()}));
        // Every case writes to the same path, so the count of one play below relies on a new Trace
        // starting the file afresh.
        StartTrace();
        auto deco = test.Get().Find("Deco");
        Touch({640, 360});
        float highest = deco->Position().y;
        // The hop is over by the end of these 30 frames, so its height has to be caught on the
        // way; afterwards the object must be back exactly where it was.
        for (int i = 0; i < 30; ++i) {
            test.Run(kFrame);
            highest = std::max(highest, deco->Position().y);
        }
        EXPECT_EQ(highest > 0.5f, c.hops);
        EXPECT_EQ(deco->Position(), glm::vec3(0.0f));
        EXPECT_EQ(Played("play"), 1);
        EXPECT_TRUE(deco->Get<AudioSource>()->IsPlaying());
    }
}

// A hop would take the place of the object's own moves: a touch while it tweens
// sparkles where the finger came down instead, and still sounds.
TEST_F(EffectTest, ATouchWhileTweeningSparklesInPlaceOfAHopAndAPlayingSoundIsNotRestarted) {
    WriteSound("tap", 3.0);
    WritePicture("dot");
    test.WriteTemplate("touchSparkle", {{"name", "touchSparkle"},
                                        {"particles", {{"pictures", {"dot"}}, {"burst", 3}}}});
    Load("eggFallGame",
         json::array({{{"name", "Camera"}, {"camera", {{"size", 5}}}}, Decoration()}));
    StartTrace();
    auto deco = test.Get().Find("Deco");
    // A scale tween leaves the position alone, so any movement seen below could only be a hop. It
    // lasts 0.5 s, and the touch and the first check fall within about 0.23 s.
    test.Get().Tweens().ScaleTo(deco, glm::vec3(1.5f), {.time = 0.5f});
    Touch({640, 360});
    test.Run(0.2);
    EXPECT_EQ(deco->Position(), glm::vec3(0.0f));
    EXPECT_TRUE(test.Get().Find("touchSparkle(Clone)"));
    EXPECT_EQ(Played("play"), 1);

    test.Run(0.5);  // the scale tween is over, the sound is not
    Touch({640, 360});
    test.Run(0.1);
    // The check comes 0.1 s after the touch, while the hop is still in the air.
    EXPECT_GT(deco->Position().y, 0.5f);
    EXPECT_EQ(Played("play"), 1);  // the sound goes on from where it was

    test.Run(0.5);  // the hop is over
    Touch({640, 360});
    test.Run(0.1);
    EXPECT_GT(deco->Position().y, 0.5f);  // it hops again
    EXPECT_EQ(Played("play"), 1);
}

TEST_F(EffectTest, AFadingObjectComesInFromTransparentToItsOwnOpacityInOneSecond) {
    WritePicture("dot");
    Load("scene2", json::array({{{"name", "Star"},
                                 {"sprite", {{"picture", "dot"}, {"color", {1, 1, 1, 0.6}}}},
                                 {"behaviours", {{{"type", "FadingObject"}}}}}}));
    auto& sprite = *test.Get().Find("Star")->Get<SpriteRenderer>();
    EXPECT_LT(sprite.color.a, 0.6f * 0.15f);  // one frame into the fade
    test.Run(0.5);
    // About 0.52 s into the fade a linear one would have reached only 0.31.
    EXPECT_GT(sprite.color.a, 0.5f);  // the default curve is quick at first
    EXPECT_LT(sprite.color.a, 0.6f);
    test.Run(0.5);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.6f);
}

struct ParticleCase {
    bool loop;
    double duration;
};

TEST_F(EffectTest, AOneShotParticleEffectGoesAfterItsDurationAndALoopingOneStays) {
    WritePicture("dot");
    for (const ParticleCase c :
         {ParticleCase{false, 1.5}, ParticleCase{false, 0.4}, ParticleCase{true, 1.5}}) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "looping " : "one-shot ") << c.duration);
        // Gives each case a scene name of its own: particlesS15, particlesS4 and particlesL15.
        const std::string scene = std::string("particles") + (c.loop ? "L" : "S") +
                                  std::to_string(static_cast<int>(c.duration * 10));
        Load(scene,
             json::array({{{"name", "sparkles(Clone)"},
                           {"particles",
                            {{"pictures", {"dot"}}, {"duration", c.duration}, {"loop", c.loop}}},
                           {"behaviours", {{{"type", "AutoDestroyParticles"}}}}}}));
        // Load has already run one frame, so the effect's time is counted from one frame earlier.
        // The checks then fall 0.05 s before and 0.05 s after its duration.
        const double start = Now() - kFrame;
        test.Run(start + c.duration - 0.05 - Now());
        EXPECT_TRUE(test.Get().Find("sparkles(Clone)"));
        test.Run(0.1);
        EXPECT_EQ(static_cast<bool>(test.Get().Find("sparkles(Clone)")), c.loop);
        // Several more durations pass, so a looping effect that was merely removed late would be
        // noticed.
        test.Run(10.0);
        EXPECT_EQ(static_cast<bool>(test.Get().Find("sparkles(Clone)")), c.loop);
    }
}

TEST_F(EffectTest, TheScreenFadeStartsCoveredFadesInAtItsSpeedAndKeepsDrawing) {
    WritePicture("black");
    Load("scene2",
         json::array({{{"name", "Fader"},
                       {"behaviours",
                        {{{"type", "Fading"}, {"fields", {{"fadeOutTexture", "black"}}}}}}}}));
    auto& fading = *test.Get().Find("Fader")->Get<Fading>();
    ASSERT_TRUE(fading.fadeOutTexture);
    // Fetches the overlay anew at each call, since its alpha changes from frame to frame, and
    // checks each time that there is exactly one.
    auto overlay = [&] {
        EXPECT_EQ(test.Get().Overlays().size(), 1u);
        return test.Get().Overlays().front();
    };
    // The cover loses 0.8 of its opacity a second, so the one frame run by Load leaves 1 - 0.0133
    // = 0.9867.
    EXPECT_NEAR(overlay().alpha, 1.0f - 0.8f / 60.0f, 1e-5);
    EXPECT_EQ(overlay().depth, -1000);
    EXPECT_EQ(overlay().picture, fading.fadeOutTexture.get());
    test.Run(0.5);
    EXPECT_NEAR(overlay().alpha, 1.0f - 0.8f * (0.5f + 1.0f / 60.0f), 1e-4);

    // Drawn over the whole screen.
    auto items = test.Get().DrawItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().picture, fading.fadeOutTexture.get());
    EXPECT_FLOAT_EQ(items.back().bounds.w, 1280.0f);
    EXPECT_FLOAT_EQ(items.back().bounds.h, 720.0f);

    // About 1.52 s at 0.8 a second would take off 1.21, more than the full cover, so the alpha has
    // to stop at 0.
    test.Run(1.0);
    EXPECT_FLOAT_EQ(overlay().alpha, 0.0f);  // clamped, and still drawn

    // Direction 1 covers the screen and -1 uncovers it; the speed is returned. From 0, half a
    // second brings the alpha to 0.4.
    EXPECT_FLOAT_EQ(fading.BeginFade(1), 0.8f);
    test.Run(0.5);
    EXPECT_NEAR(overlay().alpha, 0.4f, 1e-4);
    fading.BeginFade(-1);
    test.Run(1.0);
    // The preceding second has cleared the 0.4 again, so the ending covers the screen from 0. That
    // takes 1.25 s, and the rest of the 2 s shows the alpha held at 1.
    fading.OnLevelEnded();
    test.Run(2.0);
    EXPECT_FLOAT_EQ(overlay().alpha, 1.0f);
}

TEST_F(EffectTest, APokeScriptDoesNothing) {
    Load("scene2", json::array({{{"name", "Toy"},
                                 {"position", {1.0, 2.0, 0.0}},
                                 {"behaviours", {{{"type", "PokeScript"}}}}}}));
    test.Run(1.0);
    auto toy = test.Get().Find("Toy");
    ASSERT_TRUE(toy);
    EXPECT_EQ(toy->Position(), glm::vec3(1.0f, 2.0f, 0.0f));
    // A tween that had not yet moved the toy would pass the position check, so running tweens are
    // counted too.
    EXPECT_EQ(test.Get().Tweens().Count(*toy), 0);
}

}  // namespace
}  // namespace ff

namespace ff {
namespace {

TEST(AppreciationPlayer, OnlyOneSurvivesHoweverManyScenesCarryOne) {
    test::TestGameRuntime test;
    RegisterMotionBehaviours(test.registry);
    nlohmann::json player = {{"name", "AudioObject"},
                             {"audio", nlohmann::json::object()},
                             {"behaviours", {{{"type", "audioObjectScript"}}}}};
    // From the second scene on, the player kept from before meets the one in the new scene file,
    // and one of them has to go. The 0.1 s after each load gives the removal time to take effect.
    for (int i = 0; i < 4; ++i) {
        const std::string scene = "scene" + std::to_string(i);
        test.WriteScene(scene, nlohmann::json::array({player}));
        ASSERT_TRUE(test.Get().LoadSceneNow(scene));
        test.Run(0.1);
    }
    int players = 0;
    // Find gives back a single object and could not reveal a duplicate, so the root objects are
    // counted by name.
    for (auto& root : test.Get().Roots())
        if (root->Name() == "AudioObject") ++players;
    EXPECT_EQ(players, 1);
}

}  // namespace
}  // namespace ff
