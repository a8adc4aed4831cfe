// Reading a scene's pictures and sounds ahead: a scene whose pictures and sounds were read
// ahead starts without decoding any, and reading ahead changes nothing a run writes.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "PngWrite.h"
#include "TestRuntime.h"
#include "platform/media/AssetStore.h"
#include "platform/media/MonoWav.h"
#include "platform/media/PicturePreloader.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SpriteRenderer.h"

namespace ff::test {
namespace {

// Counts the pictures and sounds decoded on the thread that runs the frames.
class CountingDecoder : public MediaDecoder {
  public:
    bool DecodePicture(const std::string& file, Picture& picture,
                       std::string& error) const override {
        if (std::this_thread::get_id() == owner)
            ++onOwnerThread;
        else
            while (held) std::this_thread::yield();
        return real.DecodePicture(file, picture, error);
    }
    // While set, the reading ahead waits before each picture.
    mutable std::atomic<bool> held{false};
    bool DecodeClip(const std::string& file, AudioClip& clip, std::string& error) const override {
        if (std::this_thread::get_id() == owner) ++clipsOnOwnerThread;
        return real.DecodeClip(file, clip, error);
    }
    mutable std::atomic<int> onOwnerThread{0};
    mutable std::atomic<int> clipsOnOwnerThread{0};

  private:
    FileDecoder real;
    std::thread::id owner = std::this_thread::get_id();
};

// Notes which pictures were prepared ahead and which were drawn.
class NotingScreen : public Renderer {
  public:
    void BeginFrame(Color) override {}
    // Reads the pixels as a renderer does at a picture's first draw.
    void DrawPicture(const Picture& picture, const std::array<glm::vec2, 4>&, Color) override {
        drawn.insert(picture.name);
        picture.Pixels();
    }
    void FillRect(glm::vec2, glm::vec2, Color) override {}
    void DrawText(const std::string&, int, glm::vec2, Color, Color) override {}
    glm::vec2 MeasureText(const std::string&, int size) override { return {size, size}; }
    void EndFrame() override {}
    bool SavePng(const std::string&) override { return false; }
    // Notes the picture's generation as a back end does that has made it a texture.
    void PreparePicture(const Picture& picture) override {
        prepared.insert(picture.name);
        madeAt[picture.name] = picture.Generation();
    }

    std::set<std::string> drawn, prepared;
    std::map<std::string, std::uint64_t> madeAt;
};

struct PreloadRun {
    ScratchDir dir;
    HeadlessHost host{{1280, 720}};
    Log log;
    PreferenceStore prefs{"", log};
    BehaviourRegistry registry;
    std::shared_ptr<CountingDecoder> decoder = std::make_shared<CountingDecoder>();
    NotingScreen screen;
    std::unique_ptr<Runtime> runtime;

    explicit PreloadRun(const nlohmann::json& objects) {
        const auto pictures = dir.Path() / "pictures" / "pics";
        for (const char* name : {"back", "ball", "button", "sparkle"})
            EXPECT_TRUE(
                WritePng(pictures / (std::string(name) + ".png"), 64, 48, 200, 80, 40, 255));
        std::filesystem::create_directories(dir.Path() / "scenes");
        std::ofstream(dir.Path() / "scenes" / "first.json")
            << nlohmann::json{{"name", "first"}, {"objects", nlohmann::json::array()}}.dump();
        std::ofstream(dir.Path() / "scenes" / "next.json")
            << nlohmann::json{{"name", "next"}, {"objects", objects}}.dump();
        RuntimeConfig config;
        config.assetDir = dir.Path();
        config.decoder = decoder;
        config.mute = true;
        runtime = std::make_unique<Runtime>(config, registry, host, &screen, nullptr, prefs);
        runtime->SetDrawEachFrame(true);
        runtime->GetLog().Capture(true);
        EXPECT_TRUE(runtime->LoadSceneNow("first"));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Frame(1.0 / 60.0);
    }
    // The log so far, the scratch folder named "<assets>" so two runs' logs compare.
    std::string LogLines() const {
        std::string all;
        for (const auto& line : runtime->GetLog().Lines()) all += line + "\n";
        const std::string root = dir.Path().string();
        for (auto at = all.find(root); at != std::string::npos; at = all.find(root))
            all.replace(at, root.size(), "<assets>");
        return all;
    }
    // Reads ahead and lets the frames hand every picture read to the screen.
    void PreloadNext() {
        runtime->PreloadScene("next");
        runtime->Assets().WaitForPreloads();
        for (int i = 0; i < 10 && runtime->Assets().PendingPreloads() > 0; ++i) Frames(1);
        EXPECT_EQ(runtime->Assets().PendingPreloads(), 0u);
    }
};

const nlohmann::json kCamera = {
    {"name", "Camera"}, {"position", {0, 0, -10}}, {"camera", {{"size", 5}}}};

struct SceneCase {
    const char* what;
    nlohmann::json objects;
    std::set<std::string> drawnAtStart;
};

class Preload : public ::testing::TestWithParam<SceneCase> {};

TEST_P(Preload, ASceneReadAheadStartsWithoutDecoding) {
    PreloadRun run(GetParam().objects);
    run.PreloadNext();
    EXPECT_EQ(run.decoder->onOwnerThread, 0);
    for (const auto& name : GetParam().drawnAtStart)
        EXPECT_TRUE(run.screen.prepared.count(name)) << name;

    run.runtime->LoadScene("next");
    run.Frames(2);  // the load at the end of the first, the scene's first drawing in the second
    EXPECT_EQ(run.runtime->ActiveSceneName(), "next");
    EXPECT_EQ(run.screen.drawn, GetParam().drawnAtStart);
    EXPECT_EQ(run.decoder->onOwnerThread, 0) << "a picture was decoded as the scene started";
}

INSTANTIATE_TEST_SUITE_P(
    Parts, Preload,
    ::testing::Values(SceneCase{"sprites",
                                {kCamera,
                                 {{"name", "Back"}, {"sprite", {{"picture", "pics/back"}}}},
                                 {{"name", "Ball"},
                                  {"position", {1, 0, 0}},
                                  {"sprite", {{"picture", "pics/ball"}}},
                                  // Fitted to the picture's alpha while the scene is built.
                                  {"collider", {{"shape", "circle"}, {"fromPicture", true}}}}},
                                {"pics/back", "pics/ball"}},
                      SceneCase{"an interface picture",
                                {kCamera,
                                 {{"name", "Canvas"},
                                  {"ui", {{"stretch", true}}},
                                  {"children",
                                   {{{"name", "Button"},
                                     {"ui", {{"anchor", {0.5, 0.5}}, {"size", {100, 100}}}},
                                     {"image", {{"picture", "pics/button"}}}}}}}},
                                {"pics/button"}},
                      SceneCase{"particles not yet emitting",
                                {kCamera,
                                 {{"name", "Back"}, {"sprite", {{"picture", "pics/back"}}}},
                                 {{"name", "Sparks"},
                                  {"particles",
                                   {{"pictures", {"pics/sparkle"}}, {"playOnAwake", false}}}}},
                                {"pics/back"}}),
    [](const auto& info) {
        std::string name;
        for (char c : std::string(info.param.what)) name += std::isalnum(c) ? c : '_';
        return name;
    });

// A picture a scene's building reads (a collider fitted to it) is read then; those it
// draws first wait for the reading ahead rather than being read a second time.
TEST(Preload, ASceneThatStartsBeforeItsPicturesAreReadAheadReadsNoneAgain) {
    PreloadRun run({kCamera,
                    {{"name", "Back"}, {"sprite", {{"picture", "pics/back"}}}},
                    {{"name", "Canvas"},
                     {"ui", {{"stretch", true}}},
                     {"children",
                      {{{"name", "Button"},
                        {"ui", {{"anchor", {0.5, 0.5}}, {"size", {100, 100}}}},
                        {"image", {{"picture", "pics/button"}}}}}}}});
    run.decoder->held = true;
    run.runtime->PreloadScene("next");
    run.runtime->LoadScene("next");
    // The reading goes on once the scene is on its way in.
    auto release = std::async(std::launch::async, [&] { run.decoder->held = false; });
    run.Frames(2);
    release.get();
    EXPECT_EQ(run.runtime->ActiveSceneName(), "next");
    EXPECT_EQ(run.screen.drawn, (std::set<std::string>{"pics/back", "pics/button"}));
    EXPECT_EQ(run.decoder->onOwnerThread, 0) << "a picture being read ahead was read again";
}

// Shows another picture from its start, as a scene's controller picks a background.
class Reskin final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "Reskin";
    const char* TypeName() const override { return kTypeName; }
    void Start() override {
        Object().Get<SpriteRenderer>()->sprite = Assets().PictureOrNothing("pics/ball");
    }
};

// A next scene whose background part is replaced as it starts.
struct ReskinnedRun : PreloadRun {
    ReskinnedRun()
        : PreloadRun({kCamera,
                      {{"name", "Back"},
                       {"sprite", {{"picture", "pics/back"}}},
                       {"behaviours", {{{"type", "Reskin"}}}}}}) {
        registry.Add<Reskin>();
    }
};

TEST(Preload, APictureReadAheadThatTheStartedSceneNoLongerShowsIsLetGo) {
    ReskinnedRun run;
    run.PreloadNext();
    std::string error;
    // Watched without being held: holding it would keep it.
    const std::weak_ptr<const Picture> back = run.runtime->Assets().GetPicture("pics/back", error);
    ASSERT_FALSE(back.expired()) << error;
    EXPECT_TRUE(run.screen.prepared.count("pics/back"));
    EXPECT_TRUE(back.lock()->HoldsPixels());
    EXPECT_EQ(run.screen.madeAt.at("pics/back"), back.lock()->Generation());

    run.runtime->LoadScene("next");
    run.Frames(2);
    EXPECT_EQ(run.screen.drawn, std::set<std::string>{"pics/ball"});
    EXPECT_FALSE(back.lock()->HoldsPixels()) << "the replaced picture keeps its pixels";
    EXPECT_NE(run.screen.madeAt.at("pics/back"), back.lock()->Generation())
        << "the replaced picture keeps its texture";
    // Shown again later, it is read again.
    EXPECT_EQ(back.lock()->Pixels().size(), 64u * 48u);
}

TEST(Preload, APictureReadAheadThatArrivesAfterItsSceneStartedWithoutItIsNotPrepared) {
    ReskinnedRun run;
    run.runtime->PreloadScene("next");
    run.runtime->Assets().WaitForPreloads();  // read, not yet handed to the screen
    ASSERT_TRUE(run.runtime->LoadSceneNow("next"));
    run.Frames(3);
    EXPECT_EQ(run.runtime->Assets().PendingPreloads(), 0u);
    EXPECT_FALSE(run.screen.prepared.count("pics/back")) << "prepared for nothing";
    std::string error;
    EXPECT_FALSE(run.runtime->Assets().GetPicture("pics/back", error)->HoldsPixels());
    EXPECT_EQ(run.screen.drawn, std::set<std::string>{"pics/ball"});
}

TEST(Preload, AQueuedReadOfAPictureNothingHoldsIsCancelled) {
    std::atomic<bool> open{false};
    std::map<std::string, std::atomic<int>> reads;
    auto make = [&](const std::string& name, bool gated) {
        auto picture = std::make_shared<Picture>();
        picture->name = name;
        picture->width = picture->height = 2;
        picture->file = std::make_shared<PictureFile>(
            name, glm::ivec2(2),
            [&, name, gated](std::vector<std::uint32_t>& pixels, std::string&) {
                ++reads[name];
                while (gated && !open) std::this_thread::yield();
                pixels.assign(4, 0xFF0000FFu);
                return true;
            });
        return Sprite(picture);
    };
    reads["reading"];
    reads["unheld"];
    reads["held"];
    // The store's own references, and a sprite's.
    std::vector<Sprite> store{make("reading", true), make("unheld", false), make("held", false)};
    const Sprite onScreen = store[2];
    PicturePreloader preloader;
    preloader.Request(store);
    while (reads["reading"] == 0) std::this_thread::yield();

    preloader.CancelUnheld({"reading", "unheld", "held"});
    open = true;
    preloader.WaitIdle();
    std::set<std::string> adopted;
    for (const Sprite& picture : preloader.Collect()) adopted.insert(picture->name);
    EXPECT_EQ(adopted, (std::set<std::string>{"reading", "held"}));
    EXPECT_EQ(reads["unheld"], 0) << "a cancelled picture was read";
    EXPECT_EQ(preloader.Pending(), 0u);
}

TEST(Preload, AMissingOrDamagedPictureIsReportedWhenUsedAsWithoutReadingAhead) {
    const nlohmann::json objects = {kCamera,
                                    {{"name", "Gone"}, {"sprite", {{"picture", "pics/gone"}}}},
                                    {{"name", "Cut"}, {"sprite", {{"picture", "pics/cut"}}}}};
    std::vector<std::string> logs;
    for (bool ahead : {false, true}) {
        PreloadRun run(objects);
        // A picture whose header is whole and whose data is cut short.
        const auto cut = run.dir.Path() / "pictures" / "pics" / "cut.png";
        std::filesystem::copy_file(run.dir.Path() / "pictures" / "pics" / "ball.png", cut);
        std::filesystem::resize_file(cut, 40);
        if (ahead) {
            run.PreloadNext();
            EXPECT_TRUE(run.runtime->GetLog().Lines().empty()) << "reported before any use";
        }
        run.runtime->LoadScene("next");
        run.Frames(3);
        logs.push_back(run.LogLines());
    }
    EXPECT_NE(logs[0].find("pics/gone"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("cut.png"), std::string::npos) << logs[0];
    EXPECT_EQ(logs[1], logs[0]);
}

// Is given a sound.
class Tapper final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "Tapper";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override {
        binder.Bind("sound", sound, FieldBinder::Use::Optional);
    }
    ClipRef sound;
};

// A next scene with sounds: its audio sources' and the one its behaviour is given, one of
// them missing and one damaged.
struct SoundRun : PreloadRun {
    SoundRun()
        : PreloadRun(
              {kCamera,
               {{"name", "Music"}, {"audio", {{"clip", "tunes/song"}}}},
               {{"name", "Gone"}, {"audio", {{"clip", "tunes/gone"}}}},
               {{"name", "Cut"}, {"audio", {{"clip", "tunes/cut"}}}},
               {{"name", "Taps"},
                {"behaviours", {{{"type", "Tapper"}, {"fields", {{"sound", "tunes/tap"}}}}}}}}) {
        registry.Add<Tapper>();
        const auto sounds = dir.Path() / "sounds" / "tunes";
        std::filesystem::create_directories(sounds);
        // Half the clips' rate: reading it resamples, the slow part of reading a sound.
        const MonoSound tone{std::vector<float>(22050, 0.25f), 22050};
        for (const char* name : {"song", "tap", "cut"})
            EXPECT_FALSE(WriteMonoWav(sounds / (std::string(name) + ".wav"), tone));
        std::filesystem::resize_file(sounds / "cut.wav", 30);
    }
};

TEST(Preload, ASceneWhoseSoundsWereReadAheadStartsWithoutReadingThem) {
    std::vector<std::string> logs;
    std::vector<int> readOnFramesThread;
    for (bool ahead : {false, true}) {
        SoundRun run;
        if (ahead) {
            run.runtime->PreloadScene("next");
            EXPECT_TRUE(run.runtime->GetLog().Lines().empty()) << "reported before any use";
        }
        run.runtime->LoadScene("next");
        run.Frames(2);
        ASSERT_EQ(run.runtime->ActiveSceneName(), "next");
        readOnFramesThread.push_back(run.decoder->clipsOnOwnerThread);
        auto* tapper = run.runtime->Find("Taps")->Get<Tapper>();
        ASSERT_TRUE(tapper && tapper->sound);
        EXPECT_EQ(tapper->sound->samples.size(), 44100u);
        auto* music = run.runtime->Find("Music")->Get<AudioSource>();
        ASSERT_TRUE(music && music->clip);
        EXPECT_EQ(music->clip->samples, tapper->sound->samples);
        logs.push_back(run.LogLines());
    }
    EXPECT_NE(logs[0].find("tunes/gone"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("cut.wav"), std::string::npos) << logs[0];
    EXPECT_EQ(logs[1], logs[0]);
    // The two whole sounds were read ahead; the damaged one is read again as the scene
    // asks for it, to say why it cannot be.
    EXPECT_EQ(readOnFramesThread[1], readOnFramesThread[0] - 2);
}

}  // namespace
}  // namespace ff::test
