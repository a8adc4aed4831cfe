// The baked clips are Ogg Vorbis files: both back ends' decoders read them to the same
// samples, and the reader refuses what is not a whole stream, saying why.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/FileDecoder.h"
#include "platform/media/MediaDecoder.h"
#include "platform/media/MediaFiles.h"
#include "platform/media/OggReader.h"
#ifdef FF_HAVE_SDL
#include "platform/sdl/SdlDecoder.h"
#endif

namespace ff {
namespace {

// The menu's music is baked at half the rate, to be small to fetch; the rest at the clips'.
const std::string kClip = std::string(FF_ASSET_DIR) + "/sounds/music/menu.ogg";
const std::string kClipAtClipRate = std::string(FF_ASSET_DIR) + "/sounds/music/instrumental.ogg";

std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(OggClips, BothDecodersReadTheSameSamples) {
#ifndef FF_HAVE_SDL
    GTEST_SKIP() << "only the headless decoder is built";
#else
    std::string error;
    auto headless = LoadClip(FileDecoder(), kClipAtClipRate, "music/instrumental", error);
    ASSERT_TRUE(headless) << error;
    auto sdl = LoadClip(SdlDecoder(), kClipAtClipRate, "music/instrumental", error);
    ASSERT_TRUE(sdl) << error;
    EXPECT_EQ(sdl->sampleRate, kClipRate);
    EXPECT_EQ(sdl->channels, kClipChannels);
    EXPECT_EQ(sdl->samples, headless->samples);
#endif
}

struct BrokenOgg {
    const char* what;
    std::string bytes;
    std::size_t maxFrames;
    const char* said;
};

TEST(OggClips, TheReaderRefusesWhatIsNotAWholeStream) {
    const std::string whole = Bytes(kClip);
    ASSERT_GT(whole.size(), 8192u);
    const std::vector<BrokenOgg> cases = {
        {"nothing", "", 1u << 30, "not an Ogg Vorbis file"},
        {"a signature alone", "OggS", 1u << 30, "not an Ogg Vorbis file"},
        {"the first page alone", whole.substr(0, 58), 1u << 30, "not an Ogg Vorbis file"},
        {"longer than allowed", whole, 1000, "too long"},
    };
    for (const BrokenOgg& c : cases) {
        SCOPED_TRACE(c.what);
        OggSamples samples;
        std::string error;
        EXPECT_FALSE(ReadOgg(c.bytes, samples, error, c.maxFrames));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_TRUE(samples.samples.empty());
    }
    OggSamples samples;
    std::string error;
    ASSERT_TRUE(ReadOgg(whole, samples, error, 1u << 30)) << error;
    EXPECT_EQ(samples.channels, 1);
    EXPECT_EQ(samples.rate, kClipRate / 2);
}

}  // namespace
}  // namespace ff
