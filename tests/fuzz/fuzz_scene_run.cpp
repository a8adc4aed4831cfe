// Fuzzes the game with scene files: each input, a scene file changed structurally by
// SceneMutator, stands in for the shipped scene its "name" gives (or for a scene of its
// own), and the whole game, headless, goes to it as it starts and plays a few seconds with a
// few touches. Whatever a file holds, the game reports it and goes on in some scene: a
// crash, a sanitizer report or a game that cannot start is a fault.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzAssets.h"
#include "SceneMutator.h"
#include "game/GameSession.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// A few seconds of game time, and for one input in four long enough to reach what a scene
// does later (a rhyme's calls, its next scene); the touches come again every few seconds.
constexpr double kShortPlay = 4.0;
constexpr double kLongPlay = 30.0;
constexpr double kTouchRound = 4.0;
constexpr int kFramesPerSecond = 60;
// A plain day, and the two days the game dresses up for.
constexpr const char* kDates[] = {"2026-03-14T12:00:00", "2026-12-24T18:00:00",
                                  "2026-10-31T18:00:00"};

const ff::fuzz::FuzzAssets& Assets() {
    static const ff::fuzz::FuzzAssets assets(FF_ASSET_DIR);
    return assets;
}

bool PlainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// The shipped scene the file stands in for, so the behaviours that ask which scene runs
// answer as they would; a file of no shipped scene's name is a scene of its own.
std::string SceneNameOf(const std::uint8_t* data, std::size_t size) {
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_object() && document.contains("name") && document["name"].is_string()) {
        const auto name = document["name"].get<std::string>();
        if (PlainName(name) && Assets().HasScene(name)) return name;
    }
    return "fuzzed";
}

// A tap in the middle, one low on the left, one high on the right and a drag across.
void QueueTouches(ff::GameSession& session, double seconds) {
    using Kind = ff::InputEvent::Kind;
    const struct {
        double time;
        Kind kind;
        float x, y;
    } touches[] = {{1.0, Kind::Down, 640, 360},  {1.1, Kind::Up, 640, 360},
                   {1.6, Kind::Down, 200, 600},  {1.7, Kind::Up, 200, 600},
                   {2.2, Kind::Down, 1100, 100}, {2.3, Kind::Up, 1100, 100},
                   {2.8, Kind::Down, 300, 400},  {3.0, Kind::Move, 700, 380},
                   {3.2, Kind::Move, 1000, 300}, {3.3, Kind::Up, 1000, 300}};
    for (double round = 0.0; round < seconds; round += kTouchRound)
        for (const auto& touch : touches)
            session.Queue({round + touch.time, ff::InputEvent{touch.kind, 0, {touch.x, touch.y}}});
}

void Play(const std::string& scene, std::size_t size) {
    // Each input starts from the program's start: a session of its own, with its own state.
    ff::SessionOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.assetDir = Assets().Root();
    // As the command line's --scene: the catalogue read at start-up, then the scene.
    options.scene = scene;
    options.date = kDates[size % std::size(kDates)];
    ff::GameSession session(options);
    std::string error;
    // The built-in menu stands behind every fallback: a game that cannot start is a fault.
    if (!session.Start(error)) {
        std::fprintf(stderr, "the game did not start: %s\n", error.c_str());
        std::abort();
    }
    const double seconds = size % 4 == 3 ? kLongPlay : kShortPlay;
    QueueTouches(session, seconds);
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) session.Step();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Assets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string scene = SceneNameOf(data, size);
    Assets().Replace(scene, std::string(reinterpret_cast<const char*>(data), size));
    Play(scene, size);
    Assets().Restore(scene);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    ff::fuzz::SceneMutator mutator(seed, [](const std::string& text, std::size_t most) {
        std::string out = text;
        out.resize(std::max(most, text.size()));
        out.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(out.data()), text.size(),
                                    std::max(most, text.size())));
        return out;
    });
    const auto changed =
        mutator.Mutate(std::string(reinterpret_cast<const char*>(data), size), maxSize);
    if (!changed) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, changed->data(), changed->size());
    return changed->size();
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data1, std::size_t size1,
                                                 const std::uint8_t* data2, std::size_t size2,
                                                 std::uint8_t* out, std::size_t maxOutSize,
                                                 unsigned int seed) {
    ff::fuzz::SceneMutator mutator(seed, nullptr);
    const auto mixed =
        mutator.CrossOver(std::string(reinterpret_cast<const char*>(data1), size1),
                          std::string(reinterpret_cast<const char*>(data2), size2), maxOutSize);
    if (!mixed) return 0;
    std::memcpy(out, mixed->data(), mixed->size());
    return mixed->size();
}
