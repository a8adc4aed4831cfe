// Every baked clip is as loud as the others of its kind: voices and effects at one integrated
// loudness, music a set amount below, and no clip over -1 dBTP. Measured here on the files
// the game loads, with libebur128.
#include <ebur128.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "platform/core/Host.h"
#include "platform/headless/FileDecoder.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/MediaFiles.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Renderer.h"

namespace ff {
namespace {

constexpr double kVoicesAndEffects = -18.0;  // LUFS
constexpr double kMusic = -23.0;
constexpr double kTolerance = 1.0;  // LU
constexpr double kCeiling = -1.0;   // dBTP

struct Reading {
    double integrated, truePeak;
};

struct StateDeleter {
    void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};

// A clip shorter than one 400 ms gating block is heard as followed by silence.
Reading Measure(const AudioClip& clip) {
    std::unique_ptr<ebur128_state, StateDeleter> state(ebur128_init(
        static_cast<unsigned>(clip.channels), static_cast<unsigned long>(clip.sampleRate),
        EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    std::vector<short> samples = clip.samples;
    const auto block = static_cast<size_t>(std::ceil(0.4 * clip.sampleRate)) * clip.channels;
    if (samples.size() < block) samples.resize(block, 0);
    ebur128_add_frames_short(state.get(), samples.data(), samples.size() / clip.channels);
    double integrated = 0, peak = 0;
    ebur128_loudness_global(state.get(), &integrated);
    ebur128_true_peak(state.get(), 0, &peak);
    return {integrated, 20 * std::log10(std::max(peak, 1e-9))};
}

double TargetFor(const std::string& name) {
    return name.rfind("music/", 0) == 0 ? kMusic : kVoicesAndEffects;
}

TEST(Loudness, EveryClipIsAtItsKindsLoudnessAndUnderTheCeiling) {
    std::ifstream in(std::string(FF_ASSET_DIR) + "/manifest.json");
    ASSERT_TRUE(in);
    const auto manifest = nlohmann::json::parse(in);
    ASSERT_FALSE(manifest.at("sounds").empty());
    for (const auto& sound : manifest.at("sounds")) {
        const std::string name = sound.at("name");
        std::string error;
        auto clip = LoadClip(FileDecoder(),
                             std::string(FF_ASSET_DIR) + "/" + sound.at("file").get<std::string>(),
                             name, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->sampleRate, 44100) << name;
        const Reading r = Measure(*clip);
        EXPECT_NEAR(r.integrated, TargetFor(name), kTolerance) << name;
        EXPECT_LE(r.truePeak, kCeiling) << name;
    }
}

// The clips are shipped compressed (Ogg Vorbis): each decodes, as the game decodes it, to
// within half a LU of the loudness the baker measured on its samples before encoding, and
// as many samples as the clip's length, so nothing a child hears or waits for moves.
TEST(Loudness, EveryCompressedClipKeepsItsLoudnessAndLength) {
    constexpr double kEncodingTolerance = 0.5;  // LU
    std::ifstream in(std::string(FF_ASSET_DIR) + "/manifest.json");
    ASSERT_TRUE(in);
    const auto manifest = nlohmann::json::parse(in);
    double worst = 0;
    std::string worstClip;
    int compressed = 0;
    for (const auto& sound : manifest.at("sounds")) {
        const std::string name = sound.at("name"), file = sound.at("file");
        std::string error;
        auto clip = LoadClip(FileDecoder(), std::string(FF_ASSET_DIR) + "/" + file, name, error);
        ASSERT_TRUE(clip) << error;
        compressed += file.ends_with(".ogg") ? 1 : 0;
        const double difference = Measure(*clip).integrated - sound.at("loudness").get<double>();
        EXPECT_LE(std::fabs(difference), kEncodingTolerance) << name;
        if (std::fabs(difference) > worst) {
            worst = std::fabs(difference);
            worstClip = name;
        }
        EXPECT_NEAR(clip->Length(), sound.at("seconds").get<double>(), 0.0006) << name;
    }
    // Only the shortest clicks could be smaller as WAV; the bulk of the sound is Vorbis.
    EXPECT_GE(compressed * 10, static_cast<int>(manifest.at("sounds").size()) * 9);
    std::cout << "worst loudness change by encoding: " << worst << " LU (" << worstClip << ")\n";
}

// The music of every scene as the child hears it (its clip at the volume the
// scene plays it) sits within 2 dB of the menu's, so moving between scenes
// never jumps in loudness.
TEST(Loudness, EveryScenesMusicIsAsLoudAsTheMenusWithinTwoDecibels) {
    const char* scenes[] = {"menu",    "rhyme",    "rhymeFunkey", "rhymeEggBreak",
                            "scene2",  "scene3",   "eggFallGame", "eggBreakGame",
                            "popPlay", "peekaboo", "goodnight"};
    double menu = 0;
    for (const char* scene : scenes) {
        SCOPED_TRACE(scene);
        SessionOptions options;
        options.scene = scene;
        test::TestGame game(options);
        ASSERT_TRUE(game.Start()) << game.startError;
        ASSERT_TRUE(game.RunUntilScene(scene));
        game.Run(2.0);
        const AudioSource* music = nullptr;
        for (const auto& root : game.Get().Roots())
            for (const auto* source : root->GetInSubtree<AudioSource>())
                if (source->IsPlaying() && source->clip &&
                    source->clip->name.rfind("music/", 0) == 0)
                    music = source;
        ASSERT_TRUE(music);
        const double heard = Measure(*music->clip).integrated + 20 * std::log10(music->volume);
        std::cout << scene << ": " << music->clip->name << " at " << music->volume << ", " << heard
                  << " LUFS\n";
        if (std::string(scene) == "menu") menu = heard;
        EXPECT_NEAR(heard, menu, 2.0);
    }
}

}  // namespace
}  // namespace ff
