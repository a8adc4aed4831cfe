// One fixed headless run of the real game, hashed and compared with the value
// checked in here: a rhyme scene, then a matching scene whose heads are dragged
// onto their shadows, on one seed and one date. The hash covers every trace line
// (scene changes, sounds, texts, logs, frame times) and a snapshot of every object
// each second, positions to the thousandth; so a seed names one game, and a change
// of the random engine or of a timing rule shows here.
//
// When the game's behaviour changes on purpose, renew the value with
//   FF_RENEW_HASH=1 build/tests/ff_tests --gtest_filter='Determinism.*'
// which prints the run's hash to put in kStoredHash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "MatchRun.h"
#include "TestGame.h"

namespace ff {
namespace {

constexpr std::uint64_t kStoredHash = 0x5840f5633972abff;

// Numbers to the thousandth, as whole numbers, so the text hashed does not
// depend on how a library prints the last digits of a float.
void Canonical(nlohmann::json& value) {
    if (value.is_number_float()) {
        value = std::llround(value.get<double>() * 1000.0);
    } else if (value.is_structured()) {
        for (auto& item : value) Canonical(item);
    } else if (value.is_string()) {
        // Paths in log lines name the folder the assets were built in.
        std::string text = value.get<std::string>();
        for (std::size_t at; (at = text.find(FF_ASSET_DIR)) != std::string::npos;)
            text.replace(at, std::string(FF_ASSET_DIR).size(), "<assets>");
        value = text;
    }
}

// FNV-1a, 64 bits, over the canonical lines.
std::uint64_t HashTrace(const std::filesystem::path& file) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        Canonical(event);
        for (unsigned char c : event.dump() + "\n") {
            hash ^= c;
            hash *= 0x100000001b3u;
        }
    }
    return hash;
}

TEST(Determinism, AFixedRunHashesToTheStoredValue) {
    test::ScratchDir dir;
    SessionOptions options;
    options.date = "2026-03-14";
    options.trace = dir.Path() / "trace.jsonl";
    for (int second = 1; second <= 90; ++second) options.snapshots.push_back(second);
    test::MatchRun run("rhyme", 20261224, "RhymeController", options);
    ASSERT_TRUE(run.controller);
    run.RunTo(30.0);

    run.scene = "scene2";
    run.controllerObject = "GameController";
    run.Reload();
    ASSERT_EQ(run.Get().ActiveSceneName(), "scene2");
    run.RunTo(7.5);
    const auto heads = run.Scene2().FamilyHeads();
    // The first head is let go short of its shadow and returns, then all are matched.
    run.Drag(heads[0]->Position(), heads[0]->Position() + glm::vec3(1.5f, 1.0f, 0.0f));
    run.Run(1.0);
    for (std::size_t i = 0; i < heads.size(); ++i) {
        run.Drag(heads[i]->Position(), run.ShadowOf(test::kMembers[i]));
        run.Run(0.5);
    }
    run.RunUntil([&] { return !run.StillRunning(); }, 25.0);
    const long frames = run.Get().FrameCount();
    for (int i = 0; i < 120; ++i) run.Step();
    ASSERT_GT(frames, 3000);

    const std::uint64_t hash = HashTrace(*options.trace);
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(hash));
    if (std::getenv("FF_RENEW_HASH")) {
        std::printf("The fixed run hashes to %s: put it in kStoredHash in %s\n", text, __FILE__);
        return;
    }
    EXPECT_EQ(hash, kStoredHash) << "the fixed run hashes to " << text
                                 << "; if the change is meant, renew the value with "
                                    "FF_RENEW_HASH=1 (see the top of this file)";
}

}  // namespace
}  // namespace ff
