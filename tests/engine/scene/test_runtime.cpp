// The scene runtime: scene files, creation and start order, routines, scheduled
// operations, destruction, objects kept across loads, buttons held by one finger,
// and what a behaviour's steps throw.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "TestRuntime.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Tween.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

using nlohmann::json;

// Records what the runtime calls, in order, into a shared journal.
class Recorder final : public Behaviour {
  public:
    // Shared by all recorders because the runtime builds them itself and no test can hand one a
    // journal. It is null outside a test body, and Note drops its line then.
    inline static std::vector<std::string>* journal = nullptr;
    // Every object a recorder was built on, to see that none outlives its scene.
    inline static std::vector<ObjectRef>* built = nullptr;
    Recorder() {
        // The frame number goes into the line, so a test can check when a scheduled call ran as
        // well as how often.
        DefineOperation("Ping", [this] { Note("Ping@" + Stamp()); });
        DefineOperation("Say", [this](const std::string& text) { Note("Say:" + text); });
        // Asks IsInvoking after cancelling, so the journal shows whether the cancellation also
        // took calls already due in this same frame.
        DefineOperation("Hush", [this] {
            CancelInvoke("Ping");
            Note(IsInvoking("Ping") ? "Hushed, still pinging" : "Hushed");
        });
    }
    static constexpr const char* kTypeName = "Recorder";
    const char* TypeName() const override { return kTypeName; }
    // The tag is required and has no fallback, which is what makes a recorder without one a handy
    // way to fail a load part-way.
    void Fields(FieldBinder& binder) override {
        binder.Bind("tag", tag, FieldBinder::Use::Required);
        binder.Bind("other", other, FieldBinder::Use::Optional);
        // Comes after both binds, so an object whose fields fail to bind is not listed. Only
        // recorders that got through this step are counted.
        if (built) built->push_back(Object().Ref());
    }
    void Awake() override { Note("Awake " + tag); }
    void Start() override { Note("Start " + tag); }
    void OnDestroy() override { Note("Destroy " + tag); }
    void OnTouchDown() override { Note("Down " + tag); }
    void OnTouchUp() override { Note("Up " + tag); }
    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
    std::string Stamp() const { return std::to_string(FrameCount()); }
    using Behaviour::Invoke;
    using Behaviour::StartRoutine;
    using Behaviour::StopRoutine;

    std::string tag;
    ObjectRef other;
};

class RuntimeTest : public ::testing::Test {
  protected:
    // The type has to be registered before the first scene that names it is loaded. A derived
    // fixture must therefore call this before it loads its own scene.
    void SetUp() override {
        Recorder::journal = &journal;
        test.registry.Add<Recorder>();
    }
    void TearDown() override { Recorder::journal = nullptr; }
    // The name must belong to a living object with a Recorder: the failed expectation only
    // reports, and the pointer is followed either way. The reference is good until that object is
    // destroyed.
    Recorder& RecorderOf(const std::string& name) {
        auto object = test.Get().Find(name);
        EXPECT_TRUE(object) << name;
        return *object->Get<Recorder>();
    }
    static json Object(const std::string& name, const std::string& tag,
                       json extra = json::object()) {
        json o = {{"name", name},
                  {"behaviours", {{{"type", "Recorder"}, {"fields", {{"tag", tag}}}}}}};
        // The merge replaces whole top-level keys. An extra holding "behaviours" throws away the
        // recorder built above, tag included, and must give a full list of its own, while an extra
        // holding "children" is simply added.
        o.update(extra);
        return o;
    }
    // Declared before the runtime, so it is destroyed after it, and the runtime's own teardown
    // never outlives the vector that recorders write to.
    std::vector<std::string> journal;
    test::TestRuntime test;
};

TEST_F(RuntimeTest, EveryCreationStepRunsBeforeTheFirstStartStep) {
    // Three is a child of Two, so the expected order is that of the file, parents before their
    // children. LoadSceneNow runs both rounds of steps before it returns, which is why no frame is
    // run here.
    test.WriteScene(
        "a",
        json::array({Object("One", "1"),
                     Object("Two", "2", {{"children", json::array({Object("Three", "3")})}})}));
    ASSERT_TRUE(test.Get().LoadSceneNow("a"));
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake 1", "Awake 2", "Awake 3", "Start 1",
                                                 "Start 2", "Start 3"}));
}

TEST_F(RuntimeTest, FieldsNameObjectsOfTheSameFile) {
    json first = Object("First", "f");
    // A path from the root, naming an object that comes later in the file. It can be resolved only
    // if the whole tree exists by the time fields are bound.
    first["behaviours"][0]["fields"]["other"] = "Holder/Second";
    test.WriteScene(
        "a",
        json::array(
            {first, {{"name", "Holder"}, {"children", json::array({Object("Second", "s")})}}}));
    ASSERT_TRUE(test.Get().LoadSceneNow("a"));
    auto& recorder = RecorderOf("First");
    ASSERT_TRUE(recorder.other);
    EXPECT_EQ(recorder.other->Name(), "Second");
}

// One scene that must be refused. Its failing object has to be called X, because the loop looks
// for that name in the log line whatever the case.
struct BadScene {
    const char* what;
    json objects;
    const char* expected;  // a part of the log line
};

TEST_F(RuntimeTest, ABrokenOrUnknownSceneIsReportedAndTheRunningSceneStays) {
    test.WriteScene("good", json::array({Object("Keeper", "k")}));
    ASSERT_TRUE(test.Get().LoadSceneNow("good"));
    // The unknown field and missing object cases pass their own "behaviours" through the extra
    // argument, replacing the one that Object made. They repeat the tag so that the missing tag is
    // not what gets reported.
    const std::vector<BadScene> cases = {
        {"unknown behaviour", json::array({{{"name", "X"}, {"behaviours", {{{"type", "Nope"}}}}}}),
         "no behaviour type \"Nope\""},
        {"missing field", json::array({{{"name", "X"}, {"behaviours", {{{"type", "Recorder"}}}}}}),
         "field \"tag\": missing"},
        {"unknown field",
         json::array(
             {Object("X", "x",
                     {{"behaviours",
                       {{{"type", "Recorder"}, {"fields", {{"tag", "x"}, {"colour", 1}}}}}}})}),
         "unknown field \"colour\""},
        {"missing object",
         json::array({Object(
             "X", "x",
             {{"behaviours",
               {{{"type", "Recorder"}, {"fields", {{"tag", "x"}, {"other", "Ghost"}}}}}}})}),
         "no object named \"Ghost\""},
        {"picture not named by a text",
         json::array({{{"name", "X"}, {"sprite", {{"picture", 7}}}}}),
         "sprite.picture: must name a picture"},
        {"unknown key", json::array({{{"name", "X"}, {"spirte", json::object()}}}),
         "unknown key \"spirte\""},
    };
    int n = 0;
    for (auto& c : cases) {
        // Each case has its own file, bad0, bad1 and so on, so a log line left by the case before
        // cannot satisfy the checks of this one.
        const std::string name = "bad" + std::to_string(n++);
        test.WriteScene(name, c.objects);
        EXPECT_FALSE(test.Get().LoadSceneNow(name)) << c.what;
        ASSERT_FALSE(test.Get().GetLog().Lines().empty());
        const std::string& line = test.Get().GetLog().Lines().back();
        EXPECT_NE(line.find("Cannot load scene \"" + name + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(c.expected), std::string::npos) << c.what << ": " << line;
        // The line has to lead a scene's writer to the place: the file and the object, besides the
        // reason.
        EXPECT_NE(line.find(name + ".json: object \"X\""), std::string::npos) << line;
        EXPECT_EQ(test.Get().ActiveSceneName(), "good");
        EXPECT_TRUE(test.Get().Find("Keeper"));
    }
    // This call gives no result to check, so a frame is run and the outcome is read from the log
    // and from the scene still active.
    test.Get().LoadScene("no-such-scene");
    test.Run(1.0 / 60);
    EXPECT_EQ(test.Get().ActiveSceneName(), "good");
    EXPECT_NE(test.Get().GetLog().Lines().back().find("no scene named \"no-such-scene\""),
              std::string::npos);
    // Covers all seven failed loads at once. Finding Keeper by name would not be enough, as a
    // scene torn down and built again would have one too.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Destroy k"), 0);
}

// A scene whose fields fail part-way frees all it made, though the fields bound
// so far name objects of the same tree; too deep a tree is refused before any
// object is made.
TEST_F(RuntimeTest, AFailedLoadFreesWhatItMadeAndTooDeepATreeIsRefused) {
    std::vector<ObjectRef> built;
    Recorder::built = &built;
    json first = Object("First", "f", {{"children", json::array({Object("Inner", "i")})}});
    // First names itself and its child Inner names First. If these references owned what they
    // name, the tree would keep itself alive after the load is given up.
    first["behaviours"][0]["fields"]["other"] = "First";
    first["children"][0]["behaviours"][0]["fields"]["other"] = "First";
    // Late has no tag and stands last, so the load fails only after the fields of First and Inner
    // have been bound.
    test.WriteScene(
        "cycle",
        json::array({first, {{"name", "Late"}, {"behaviours", {{{"type", "Recorder"}}}}}}));
    EXPECT_FALSE(test.Get().LoadSceneNow("cycle"));
    // Done before the first ASSERT, which leaves the test when it fails and would otherwise leave
    // the static pointing at a vector that is gone.
    Recorder::built = nullptr;
    ASSERT_EQ(built.size(), 2u);
    for (const auto& object : built) EXPECT_FALSE(object);

    // One depth is just past the limit and the other far past it, and both must end in the same
    // log line.
    for (int levels : {66, 20000}) {
        const std::string name = "deep" + std::to_string(levels);
        std::string text = R"({"name": ")" + name + R"(", "objects": [)";
        // Written as text, so the test never holds a json value this deep itself. Two levels would
        // give {"name": "n", "children": [{"name": "n", "children": []}]}: all the openings first,
        // then as many closings.
        for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
        for (int i = 0; i < levels; ++i) text += "]}";
        text += "]}";
        // Needed because opening a file for writing does not create its directory. It does nothing
        // on the second round.
        std::filesystem::create_directories(test.AssetDir() / "scenes");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the load reads it.
        std::ofstream(test.AssetDir() / "scenes" / (name + ".json")) << text;
        EXPECT_FALSE(test.Get().LoadSceneNow(name)) << levels;
        EXPECT_NE(test.Get().GetLog().Lines().back().find("nested more than 64 levels"),
                  std::string::npos)
            << test.Get().GetLog().Lines().back();
    }
}

// An object kept across a load may still name one of the old scene; that one
// reads as empty rather than reaching back into the freed scene.
TEST_F(RuntimeTest, AnObjectOfAGoneSceneNoLongerHangsOnItsParent) {
    json kept = Object("Kept", "k");
    // Kept survives the load but Child does not, which leaves a living behaviour with a reference
    // to a freed object.
    kept["behaviours"][0]["fields"]["other"] = "Holder/Child";
    test.WriteScene("a", json::array({kept,
                                      {{"name", "Holder"},
                                       {"position", {3, 0, 0}},
                                       {"children", json::array({Object("Child", "c")})}}}));
    test.WriteScene("b", json::array({Object("New", "n")}));
    ASSERT_TRUE(test.Get().LoadSceneNow("a"));
    test.Get().KeepAcrossLoads(test.Get().Find("Kept"));
    // Taken while Child is still alive. The checks below then concern a reference that was once
    // good, not one that was never bound.
    const ObjectRef child = RecorderOf("Kept").other;
    test.Get().LoadScene("b");
    test.Run(0.1);
    // Without this a load that never happened could not be told from a reference that failed to
    // empty.
    ASSERT_EQ(test.Get().ActiveSceneName(), "b");
    EXPECT_FALSE(child);
    EXPECT_EQ(child.get(), nullptr);
}

// A picture, sound or template that cannot be had is left out with one log line
// naming it, and the rest of the scene loads and runs.
TEST_F(RuntimeTest, AMissingPictureSoundOrTemplateIsLeftOutAndTheSceneLoads) {
    std::filesystem::create_directories(test.AssetDir() / "pictures");
    // The first six of the eight bytes of a PNG signature: the file is found but cannot be
    // decoded, a different failure from a picture that is not there.
    std::ofstream(test.AssetDir() / "pictures" / "cut.png") << "\x89PNG\r\n";
    // Cut also takes its collider's shape from the picture that fails to decode, and Again asks
    // for the same missing picture as Gone, to show that it is reported once for both.
    const json missing =
        json::array({{{"name", "Gone"}, {"sprite", {{"picture", "nowhere/none"}}}},
                     {{"name", "Cut"},
                      {"sprite", {{"picture", "cut"}}},
                      {"collider", {{"shape", "circle"}, {"fromPicture", true}}}},
                     {{"name", "Again"}, {"sprite", {{"picture", "nowhere/none"}}}},
                     {{"name", "Quiet"}, {"audio", {{"clip", "nowhere/silence"}}}},
                     Object("Keeper", "k")});
    test.WriteScene("partial", missing);
    ASSERT_TRUE(test.Get().LoadSceneNow("partial"));
    EXPECT_EQ(test.Get().ActiveSceneName(), "partial");
    for (const char* name : {"Gone", "Cut", "Again", "Quiet", "Keeper"})
        EXPECT_TRUE(test.Get().Find(name)) << name;
    EXPECT_FALSE(test.Get().Find("Gone")->Get<SpriteRenderer>()->sprite);
    EXPECT_FALSE(test.Get().Find("Quiet")->Get<AudioSource>()->clip);
    const auto& lines = test.Get().GetLog().Lines();
    // Counts the lines that hold a file name, so that a second report of the same file fails the
    // test as surely as no report.
    auto mentions = [&](const std::string& file) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(file) != std::string::npos;
        });
    };
    // Once, though two objects ask, by the name of the format pictures are shipped in.
    EXPECT_EQ(mentions("nowhere/none.webp"), 1);
    // This file exists as a PNG, so it is named as it was found and not by the shipped format.
    EXPECT_EQ(mentions("cut.png"), 1);
    EXPECT_EQ(mentions("nowhere/silence.ogg"), 1);  // the format clips are shipped in
    test.Run(0.1);
    EXPECT_TRUE(std::count(journal.begin(), journal.end(), "Start k"));
}

// Throws from its creation or enable step, as a behaviour given a field it cannot use may.
class EarlyThrower final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "EarlyThrower";
    const char* TypeName() const override { return kTypeName; }
    // Bound before the creation step runs, so the scene file itself picks which step throws. A
    // value other than "awake" or "enable" makes the behaviour harmless.
    void Fields(FieldBinder& binder) override { binder.Bind("when", when); }
    void Awake() override {
        if (when == "awake") throw std::runtime_error("no picture to show");
    }
    void OnEnable() override {
        if (when == "enable") throw std::runtime_error("no sound to play");
    }
    std::string when;
};

// The step is reported with the behaviour's type, and the scene, its other behaviours and
// copies made later all go on.
TEST_F(RuntimeTest, ACreationOrEnableStepThatThrowsIsReportedAndTheSceneGoesOn) {
    test.registry.Add<EarlyThrower>();
    const auto thrower = [](const std::string& name, const std::string& when) {
        return json{{"name", name},
                    {"behaviours", {{{"type", "EarlyThrower"}, {"fields", {{"when", when}}}}}}};
    };
    // Keeper stands after both throwing objects, so its start step is reached only if neither
    // error ended the load.
    test.WriteScene("throwing", json::array({thrower("Early", "awake"), thrower("Late", "enable"),
                                             Object("Keeper", "k")}));
    // The copy throws in its creation step too, yet Instantiate must still hand back an object,
    // and that object must still be there after some frames.
    test.WriteTemplate("Copy", thrower("Copy", "awake"));
    ASSERT_TRUE(test.Get().LoadSceneNow("throwing"));
    EXPECT_EQ(test.Get().ActiveSceneName(), "throwing");
    EXPECT_TRUE(test.Get().GetLog().Contains("Error in EarlyThrower creation: no picture to show"));
    EXPECT_TRUE(test.Get().GetLog().Contains("Error in EarlyThrower switch-on: no sound to play"));
    EXPECT_TRUE(std::count(journal.begin(), journal.end(), "Start k"));
    EXPECT_TRUE(test.Get().Instantiate("Copy"));
    test.Run(0.1);
    EXPECT_TRUE(test.Get().Find("Copy(Clone)"));
}

// Notes the clock at the start and after each wait. The vector is kept by reference across the
// waits, so it must live until the last one has ended.
Routine Timeline(Recorder& r, std::vector<double>& times) {
    times.push_back(r.GetRuntime().Time());
    co_await WaitForSeconds{0.1};
    times.push_back(r.GetRuntime().Time());
    co_await WaitForSeconds{8.3};
    times.push_back(r.GetRuntime().Time());
    co_await EndOfFrame{};
    times.push_back(r.GetRuntime().Time());
}

TEST_F(RuntimeTest, AWaitEndsOnTheFirstFrameAfterItRanOut) {
    test.WriteScene("a", json::array({Object("One", "1")}));
    ASSERT_TRUE(test.Get().LoadSceneNow("a"));
    std::vector<double> times;
    RecorderOf("One").StartRoutine("timeline", Timeline(RecorderOf("One"), times));
    // Frames are a sixtieth of a second. The first wait takes 6 of them and the second, counted
    // from the frame the first ended on, 498: together 504 frames, or 8.4 s, well inside this run.
    test.Run(9.0);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_DOUBLE_EQ(times[0], 0.0);
    // The tolerance absorbs the rounding of many added frame times. It is far smaller than one
    // frame of about 0.0167 s, so a wait ending a frame early or late still fails.
    EXPECT_NEAR(times[1], 0.1, 1e-9);
    EXPECT_NEAR(times[2], 8.4, 1e-9);
    EXPECT_NEAR(times[3], 8.4, 1e-9);  // the end of that same frame
}

// Never returns, so it ends only when it is stopped or its object goes. It counts before waiting,
// and so stands at 1 before the first half second is over.
Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await WaitForSeconds{0.5};
    }
}

TEST_F(RuntimeTest, RoutinesStopByNameAndWithTheirObject) {
    test.WriteScene("a", json::array({Object("One", "1"), Object("Two", "2")}));
    ASSERT_TRUE(test.Get().LoadSceneNow("a"));
    int byName = 0, byObject = 0;
    RecorderOf("One").StartRoutine("loop", Forever(byName));
    RecorderOf("Two").StartRoutine("loop", Forever(byObject));
    test.Run(1.0);
    RecorderOf("One").StopRoutine("loop");
    test.Get().Destroy(test.Get().Find("Two"));
    // Read after the stop and the destruction. A loop still alive would add about four steps in
    // the 2 s that follow, one for each half second.
    int stoppedAt = byName, destroyedAt = byObject;
    test.Run(2.0);
    EXPECT_EQ(byName, stoppedAt);
    EXPECT_EQ(byObject, destroyedAt);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Destroy 2"), 1);
}

TEST_F(RuntimeTest, ScheduledOperationsRunOnceEachEvenWhileHiddenAndDieWithTheObject) {
    test.WriteScene("a", json::array({Object("One", "1"), Object("Two", "2")}));
    ASSERT_TRUE(test.Get().LoadSceneNow("a"));
    auto& one = RecorderOf("One");
    // The same operation at the same delay is asked for twice on purpose: the requests must stay
    // two calls and not merge into one.
    one.Invoke("Ping", 0.5);
    one.Invoke("Ping", 0.5);
    one.Invoke("Ping", 1.0);
    RecorderOf("Two").Invoke("Ping", 0.5);
    test.Get().Find("One")->SetActive(false);
    test.Get().Destroy(test.Get().Find("Two"));
    // Placed after the destruction, so that neither the load's lines nor Two's own Destroy line
    // are left among the pings.
    journal.clear();
    test.Run(2.0);
    // Two calls due at frame 30 and one at 60, all while One is hidden; none from Two.
    EXPECT_EQ(journal, (std::vector<std::string>{"Ping@30", "Ping@30", "Ping@60"}));
}

TEST_F(RuntimeTest, ACallCancelledByAnotherDueInTheSameFrameDoesNotRun) {
    test.WriteScene("a", json::array({Object("One", "1")}));
    ASSERT_TRUE(test.Get().LoadSceneNow("a"));
    auto& one = RecorderOf("One");
    // Asked for first, so it runs before the two pings due in the same frame, number 30. Placed
    // after them it would find nothing left to cancel, and the journal would hold two pings.
    one.Invoke("Hush", 0.5);
    one.Invoke("Ping", 0.5);
    one.Invoke("Ping", 0.5);
    journal.clear();
    test.Run(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"Hushed"}));
}

TEST_F(RuntimeTest, LoadingASceneDestroysTheOldOneButKeepsObjectsMarkedToSurvive) {
    test.WriteScene("a", json::array({Object("Old", "old"), Object("Kept", "kept")}));
    test.WriteScene("b", json::array({Object("New", "new")}));
    ASSERT_TRUE(test.Get().LoadSceneNow("a"));
    test.Get().KeepAcrossLoads(test.Get().Find("Kept"));
    int steps = 0;
    // The second step would come at 0.5 s and the ping below at 1.0 s. The 2 s run passes both, so
    // a count of 1 and no ping show that both went with Old.
    RecorderOf("Old").StartRoutine("loop", Forever(steps));
    RecorderOf("Old").Invoke("Ping", 1.0);
    test.Get().LoadScene("b");
    test.Run(2.0);
    EXPECT_EQ(test.Get().ActiveSceneName(), "b");
    EXPECT_FALSE(test.Get().Find("Old"));
    EXPECT_TRUE(test.Get().Find("Kept"));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Destroy old"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Destroy kept"), 0);
    // A search from the end limited to position 0 matches only at the beginning of the string, so
    // this counts the pings whatever frame they carry.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& s) { return s.rfind("Ping", 0) == 0; }),
              0);
}

TEST_F(RuntimeTest, TemplateCopiesCarryTheCloneSuffix) {
    test.WriteScene("a", json::array({Object("One", "1")}));
    test.WriteTemplate("sparkles", Object("sparkles", "t"));
    ASSERT_TRUE(test.Get().LoadSceneNow("a"));
    // Copies come from two sources, a template by name here and a living object below, and both
    // must get the suffix.
    auto copy = test.Get().Instantiate("sparkles");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "sparkles(Clone)");
    auto again = test.Get().Instantiate(test.Get().Find("One"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Name(), "One(Clone)");
    // An unknown template gives an empty reference and a log line, not an exception, so a caller
    // has to test what it gets.
    EXPECT_FALSE(test.Get().Instantiate("missing-template"));
    EXPECT_NE(test.Get().GetLog().Lines().back().find("\"missing-template\""), std::string::npos)
        << test.Get().GetLog().Lines().back();
}

class HoldTest : public RuntimeTest {
  protected:
    // Builds two buttons that write different words into the one journal, so a line tells which of
    // them fired. The touches in the tests rely on a screen of 1280 by 720: anchor 0.5, 0.5 lies
    // at 640, 360 and anchor 0.1, 0.5 at 128, 360.
    void SetUp() override {
        RuntimeTest::SetUp();
        json hold = Object("Parents", "p");
        hold["ui"] = {{"anchor", {0.5, 0.5}}, {"size", {100, 100}}};
        hold["button"] = {
            {"behaviour", "Recorder"}, {"operation", "Say"}, {"argument", "open"}, {"hold", 2.0}};
        json tap = Object("Tap", "t");
        tap["ui"] = {{"anchor", {0.1, 0.5}}, {"size", {100, 100}}};
        tap["button"] = {{"behaviour", "Recorder"}, {"operation", "Say"}, {"argument", "tap"}};
        test.WriteScene("a", json::array({hold, tap}));
        ASSERT_TRUE(test.Get().LoadSceneNow("a"));
        // Drops the lines of the load, so that the tests can compare the whole journal with what
        // the touches caused.
        journal.clear();
    }
    // Only queues the event; nothing answers it until the next Run. Touches queued without a Run
    // between them arrive in the same frame.
    void Touch(InputEvent::Kind kind, int finger, glm::vec2 at) {
        test.Get().QueueInput({kind, finger, at});
    }
    long Opened() const { return std::count(journal.begin(), journal.end(), "Say:open"); }
};

TEST_F(HoldTest, OneFingerHeldTwoSecondsOpensIt) {
    Touch(InputEvent::Kind::Down, 1, {640, 360});
    // Stops just short of the 2 s, and the next run takes the press to 2.1 s. The further second
    // and the release then show that one press opens once, neither repeating nor clicking as it
    // ends.
    test.Run(1.9);
    EXPECT_EQ(Opened(), 0);
    test.Run(0.2);
    EXPECT_EQ(Opened(), 1);
    test.Run(1.0);
    Touch(InputEvent::Kind::Up, 1, {640, 360});
    test.Run(0.1);
    EXPECT_EQ(Opened(), 1);
}

TEST_F(HoldTest, AShortTapASecondFingerOrAPalmDoesNot) {
    Touch(InputEvent::Kind::Down, 1, {640, 360});
    test.Run(0.3);
    Touch(InputEvent::Kind::Up, 1, {640, 360});
    test.Run(3.0);
    EXPECT_EQ(Opened(), 0);

    Touch(InputEvent::Kind::Down, 1, {640, 360});
    test.Run(0.5);
    // Lands away from both buttons. A second finger anywhere must end the hold, and lifting it
    // must not revive the hold, though the first finger stays down for another 3 s.
    Touch(InputEvent::Kind::Down, 2, {200, 600});
    test.Run(0.2);
    Touch(InputEvent::Kind::Up, 2, {200, 600});
    test.Run(3.0);
    EXPECT_EQ(Opened(), 0);
    // Lifts the finger left from this part, so the palm below begins with no press already under
    // way.
    Touch(InputEvent::Kind::Up, 1, {640, 360});

    // Four fingers at x 610 to 640 come down in the same frame, near the middle of the hold
    // button, so being on the button is not enough.
    for (int finger = 1; finger <= 4; ++finger)
        Touch(InputEvent::Kind::Down, finger, {600.0f + finger * 10, 360});
    test.Run(3.0);
    EXPECT_EQ(Opened(), 0);
}

// A release the platform never sends: the finger coming down again ends its
// earlier press, and a finger left still for 30 s counts as lifted, so neither a
// drag nor the parents' hold stays blocked and the press records do not pile up.
TEST_F(HoldTest, ALostReleaseNeverKeepsTheHoldShut) {
    // All 500 presses reach the runtime in one frame with no release between them, and must leave
    // a single touch.
    for (int again = 0; again < 500; ++again) Touch(InputEvent::Kind::Down, 1, {640, 360});
    test.Run(0.1);
    EXPECT_EQ(test.Get().GetInput().TouchCount(), 1);
    test.Run(2.1);
    EXPECT_EQ(Opened(), 1);  // the last press is the one held
    Touch(InputEvent::Kind::Up, 1, {640, 360});
    test.Run(0.1);

    Touch(InputEvent::Kind::Down, 7, {200, 650});  // a wrist that is never lifted
    test.Run(1.0);
    Touch(InputEvent::Kind::Down, 1, {640, 360});
    test.Run(2.5);
    EXPECT_EQ(Opened(), 1);  // two fingers down: no hold
    Touch(InputEvent::Kind::Up, 1, {640, 360});
    // The wrist has been down for 1.0 + 2.5 s by now, and this brings it to 30.5 s, just past the
    // limit. It then no longer counts as a second finger for the hold that follows.
    test.Run(27.0);
    EXPECT_EQ(test.Get().GetInput().TouchCount(), 0);
    Touch(InputEvent::Kind::Down, 1, {640, 360});
    test.Run(2.1);
    EXPECT_EQ(Opened(), 2);
}

TEST_F(RuntimeTest, AFingerComingDownAgainFirstLiftsItsEarlierPress) {
    json target = Object("Target", "t");
    // A box 4 units wide around the origin, in the middle of the camera's view, so a touch at the
    // centre of the screen falls on it.
    target["collider"] = {{"shape", "box"}, {"size", {4, 4}}};
    test.WriteScene(
        "touch",
        json::array(
            {{{"name", "Main Camera"}, {"position", {0, 0, -10}}, {"camera", {{"size", 5}}}},
             target}));
    ASSERT_TRUE(test.Get().LoadSceneNow("touch"));
    journal.clear();
    // A frame is run after each press, so the three presses arrive one by one. The second and
    // third each lift the one before, which gives three Down lines but only two Up lines.
    for (int again = 0; again < 3; ++again) {
        test.Get().QueueInput({InputEvent::Kind::Down, 1, {640, 360}});
        test.Run(1.0 / 60);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"Down t", "Up t", "Down t", "Up t", "Down t"}));
    journal.clear();
    // With the frame already run after the last press this makes about 29.52 s, still short of the
    // 30 s limit. The next second passes it, and the Up comes without any event from outside.
    test.Run(29.5);
    EXPECT_TRUE(journal.empty());
    test.Run(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"Up t"}));
}

TEST_F(HoldTest, AnOrdinaryButtonClicksOnRelease) {
    Touch(InputEvent::Kind::Down, 1, {128, 360});
    test.Run(0.1);
    // Pressing alone does nothing on a button without a hold time; the operation waits for the
    // finger to lift.
    EXPECT_TRUE(journal.empty());
    Touch(InputEvent::Kind::Up, 1, {128, 360});
    test.Run(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Say:tap"}));
}

}  // namespace
}  // namespace ff

namespace ff {
namespace {

TEST_F(RuntimeTest, DelayedDestroysComeDueTogetherAndEachObjectGoesOnce) {
    json objects = json::array();
    for (int i = 0; i < 12; ++i)
        objects.push_back(Object("O" + std::to_string(i), std::to_string(i)));
    test.WriteScene("many", objects);
    ASSERT_TRUE(test.Get().LoadSceneNow("many"));
    // Gives three due times, 0.5, 0.75 and 1.0 s, with four objects for each. Objects due together
    // are not neighbours in the scene, so several must go in one frame from different places.
    for (int i = 0; i < 12; ++i)
        test.Get().Destroy(test.Get().Find("O" + std::to_string(i)), 0.5 + (i % 3) * 0.25);
    test.Run(0.45);
    EXPECT_TRUE(test.Get().Find("O0"));
    // Takes the clock to 1.05 s, just past the last due time.
    test.Run(0.6);
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(test.Get().Find("O" + std::to_string(i)));
        // Whole lines are compared, so "Destroy 1" does not also count the lines of objects 10 and
        // 11.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "Destroy " + std::to_string(i)), 1);
    }
}

}  // namespace
}  // namespace ff

namespace ff {
namespace {

// Throws once, from the step `failing` names, and counts its updates.
class Thrower final : public Behaviour {
  public:
    inline static std::string failing;
    // Limits a round to one throw. Without it the update step would throw in each frame, and the
    // count of one log line could not hold.
    inline static bool thrown = false;
    Thrower() {
        DefineOperation("Fail", [this] { Throw("button"); });
        DefineOperation("Level", [this](float) { Throw("tween"); });
    }
    static constexpr const char* kTypeName = "Thrower";
    const char* TypeName() const override { return kTypeName; }
    void Awake() override { Throw("creation"); }
    void OnEnable() override { Throw("switch-on"); }
    // Starts the tween before it may throw, so the tween's calls to Level come even in the round
    // where this step fails.
    void Start() override {
        TweenArgs args;
        args.time = 0.5f;
        Tweens().ValueTo(Object().Ref(), 0.0f, 1.0f, "Level", args);
        Throw("start");
    }
    void Update() override {
        // Counted before the throw, so an update that fails still shows that updates were running.
        ++updates;
        Throw("update");
    }
    void OnTouchDown() override { Throw("touch"); }
    void OnTouchUp() override { Throw("release"); }
    void Throw(const char* step) {
        // The string is compared by its text, not by address. The flag is set before throwing, as
        // nothing after the throw would run.
        if (failing != step || thrown) return;
        thrown = true;
        throw std::runtime_error("boom");
    }
    int updates = 0;
};

struct FailingStep {
    const char* step;
    const char* logged;
    bool stillOn;  // whether the behaviour goes on with its later steps
};

// Whatever a behaviour's step throws is one log line: the frame, the other steps and
// the game go on, and a behaviour whose creation failed is switched off.
TEST_F(RuntimeTest, WhatAnyStepOfABehaviourThrowsIsOneLogLineAndTheGameGoesOn) {
    const json camera = {
        {"name", "Main Camera"}, {"position", {0, 0, -10}}, {"camera", {{"size", 5}}}};
    const json target = {{"name", "Target"},
                         {"collider", {{"shape", "box"}, {"size", {2, 2}}}},
                         {"behaviours", {{{"type", "Thrower"}}}}};
    const json tap = {
        {"name", "Tap"},
        {"ui", {{"anchor", {0.1, 0.5}}, {"size", {100, 100}}}},
        {"button", {{"target", "Target"}, {"behaviour", "Thrower"}, {"operation", "Fail"}}}};
    // A button's error names the object that holds the button, and a tween's names the behaviour
    // and its operation; the others name the behaviour and the step. Only a failed creation keeps
    // the updates from running.
    const std::vector<FailingStep> cases = {
        {"creation", "Error in Thrower creation: boom", false},
        {"switch-on", "Error in Thrower switch-on: boom", true},
        {"start", "Error in Thrower start: boom", true},
        {"update", "Error in Thrower update: boom", true},
        {"touch", "Error in Thrower touch: boom", true},
        {"release", "Error in Thrower release: boom", true},
        {"button", "Error in button \"Tap\": boom", true},
        {"tween", "Error in Thrower.Level: boom", true},
    };
    for (const FailingStep& c : cases) {
        SCOPED_TRACE(c.step);
        Thrower::failing = c.step;
        Thrower::thrown = false;
        // A new runtime for each case, so its log holds only the errors of this round and the
        // counts below need no offset.
        test::TestRuntime fresh;
        fresh.registry.Add<Thrower>();
        fresh.WriteScene("throws", json::array({camera, target, tap}));
        ASSERT_TRUE(fresh.Get().LoadSceneNow("throws"));
        const glm::vec2 onTap{128, 360};
        const glm::vec2 onTarget{640, 360};
        // The target is touched first, for the touch and release steps, then the button, for its
        // operation. The four short runs and the last second make 1.4 s, enough for the tween of
        // 0.5 s to finish.
        for (glm::vec2 at : {onTarget, onTap}) {
            fresh.Get().QueueInput({InputEvent::Kind::Down, 1, at});
            EXPECT_NO_THROW(fresh.Run(0.1));
            fresh.Get().QueueInput({InputEvent::Kind::Up, 1, at});
            EXPECT_NO_THROW(fresh.Run(0.1));
        }
        EXPECT_NO_THROW(fresh.Run(1.0));
        // Tells a step that was never reached from one that threw without being logged.
        EXPECT_TRUE(Thrower::thrown);
        const auto& lines = fresh.Get().GetLog().Lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.logged), 1) << c.logged;
        // Together with the exact match above, this shows that the failure set off no second error
        // anywhere else.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("Error in", 0) == 0; }),
                  1);
        auto* thrower = fresh.Get().Find("Target")->Get<Thrower>();
        EXPECT_EQ(thrower->updates > 0, c.stillOn);
        EXPECT_EQ(fresh.Get().ActiveSceneName(), "throws");
    }
    // The static outlives this test, so the last step's name is not left behind for a Thrower
    // built later.
    Thrower::failing.clear();
}

// What the scene that cannot be loaded would have done for the others is done before its
// fallback is built; a stand-in that throws is one log line, and the fallback still comes.
TEST_F(RuntimeTest, AStandInRunsBeforeTheFallbackAndWhatItThrowsIsOneLogLine) {
    test.WriteScene("fallback", json::array({Object("Fallback", "f")}));
    // The quiet round has to come first. Both rounds share one log, and an error line from a
    // throwing round would still be there when the other expects none.
    for (bool throws : {false, true}) {
        SCOPED_TRACE(throws);
        journal.clear();
        test.Get().SetFallbackScene("broken", "fallback", [this, throws] {
            journal.push_back("stand-in");
            if (throws) throw std::runtime_error("boom");
        });
        // No scene called "broken" was written, so its own load fails. The call still reports
        // success, because the fallback was loaded in its place.
        EXPECT_TRUE(test.Get().LoadSceneNow("broken"));
        EXPECT_EQ(test.Get().ActiveSceneName(), "fallback");
        // Present only in the second round, when the earlier fallback is torn down. It is taken
        // out so that one expected list serves both rounds.
        std::erase(journal, "Destroy f");  // the fallback of the round before
        EXPECT_EQ(journal, (std::vector<std::string>{"stand-in", "Awake f", "Start f"}));
        EXPECT_EQ(test.Get().GetLog().Contains("Error in the stand-in for \"broken\": boom"),
                  throws);
    }
}

}  // namespace
}  // namespace ff
