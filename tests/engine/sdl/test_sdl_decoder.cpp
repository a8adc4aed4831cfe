// The SDL decoder and the headless one read the same pixels and samples from the same
// files: pictures in each PNG format, sounds in each WAV layout, and missing or broken files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "SdlTestKit.h"
#include "platform/headless/FileDecoder.h"
#include "platform/media/MediaFiles.h"
#include "platform/sdl/SdlDecoder.h"
#include "platform/sdl/SdlHandles.h"

namespace ff {
namespace {

using test::At;
using test::ExpectColor;
using test::Rgba;
using test::ScratchDir;

// A window's game reads files through SDL and a headless one without it: both
// must see the same pixels and samples.
std::vector<std::pair<const char*, std::shared_ptr<const MediaDecoder>>> Decoders() {
    // The name goes into failure messages, which otherwise would not tell which of the two
    // decoders went wrong.
    return {{"sdl", std::make_shared<SdlDecoder>()}, {"file", std::make_shared<FileDecoder>()}};
}

// One pixel format to save from. `written` is the colour put into the surface and `expected` the
// one read back; they differ where the format has no room for alpha.
struct PngCase {
    const char* name;
    Uint32 format;
    Rgba written;
    Rgba expected;
};

class LoadPictureTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(LoadPictureTest, KeepsSizeAndBytesInRgbaOrder) {
    const PngCase& c = GetParam();
    ScratchDir dir;
    // Unequal sides make swapped width and height show up.
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, c.format)};
    ASSERT_TRUE(surface);
    const Uint32 background = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    // SDL_MapRGBA packs the channels in the order of the surface's own format, so the raw value
    // differs between cases while the decoded colour must come back as red, green, blue, alpha.
    const Uint32 mark = SDL_MapRGBA(
        surface->format, static_cast<Uint8>(c.written[0]), static_cast<Uint8>(c.written[1]),
        static_cast<Uint8>(c.written[2]), static_cast<Uint8>(c.written[3]));
    SDL_FillRect(surface.get(), nullptr, background);
    // Column and row differ, so mixing them up reads background: in rows of 7, (3, 2) is pixel 2 *
    // 7 + 3 = 17, while (2, 3) is pixel 23.
    SDL_Rect pixel{3, 2, 1, 1};
    SDL_FillRect(surface.get(), &pixel, mark);
    const std::string file = dir.File("picture.png");
    ASSERT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0) << IMG_GetError();

    for (auto& [decoderName, decoder] : Decoders()) {
        SCOPED_TRACE(decoderName);
        std::string error;
        auto picture = LoadPicture(decoder, file, "sets/test/dad", error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->name, "sets/test/dad");
        EXPECT_EQ(picture->width, 7);
        EXPECT_EQ(picture->height, 5);
        // One element per pixel, 7 * 5 = 35, not one per byte.
        ASSERT_EQ(picture->Pixels().size(), 35u);
        // PNG is lossless, so no tolerance is needed.
        ExpectColor(At(*picture, 3, 2), c.expected, 0, "marked pixel");
        ExpectColor(At(*picture, 0, 0), {0, 0, 0, 255}, 0, "background");
        EXPECT_EQ(picture->AlphaAt(3, 2), c.expected[3]);
    }
}

// The opaque case writes alpha 77 into a format without alpha, so the value is lost and the
// picture must read as fully opaque, 255.
INSTANTIATE_TEST_SUITE_P(
    Formats, LoadPictureTest,
    ::testing::Values(
        PngCase{"rgba", SDL_PIXELFORMAT_RGBA32, {200, 100, 50, 128}, {200, 100, 50, 128}},
        PngCase{"argb", SDL_PIXELFORMAT_ARGB8888, {10, 20, 30, 255}, {10, 20, 30, 255}},
        PngCase{"opaque", SDL_PIXELFORMAT_RGB888, {1, 2, 3, 77}, {1, 2, 3, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadPicture, ReportsMissingAndBrokenFiles) {
    ScratchDir dir;
    const std::string broken = dir.File("broken.png");
    std::ofstream(broken) << "not a picture";
    for (auto& [decoderName, decoder] : Decoders()) {
        // The missing file fails on opening and the broken one on decoding; both must end in null
        // and an error that contains the path.
        for (const std::string& file : {dir.File("missing.png"), broken}) {
            std::string error;
            EXPECT_EQ(LoadPicture(decoder, file, "x", error), nullptr) << decoderName << file;
            EXPECT_NE(error.find(file), std::string::npos) << error;
        }
    }
}

// ---- Sounds ---------------------------------------------------------------

struct WavCase {
    const char* name;
    int rate;
    int channels;
    int bits;    // 8 (unsigned), 16 or 32 (float)
    float left;  // constant levels, in [-1, 1]
    // Written for stereo cases alone; a mono case ignores it.
    float right;
    // The level after mixing down, which is the average of both sides: 0.5 and 0.0 give 0.25. For
    // mono it equals `left`.
    float expectedMono;
};

// Appends the lowest `bytes` bytes of the value, low byte first, whatever the byte order of the
// machine: 44100 is 0xAC44 and becomes 44 AC 00 00 in four bytes.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

// Turns a level into one stored sample. Levels must stay within [-1, 1], or the integer forms wrap
// around. 8-bit WAV is unsigned with silence at 128, so 0.5 becomes 128 + 63.5, rounded to 192.
void PutSample(std::string& out, float level, int bits) {
    if (bits == 8) {
        PutLe(out, static_cast<std::uint32_t>(std::lround(128 + level * 127)), 1);
    } else if (bits == 16) {
        // Going through the signed type first keeps the two's complement bits: -0.5 rounds to
        // -16384, which is stored as 0xC000.
        PutLe(out,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(level * 32767))), 2);
    } else {
        std::uint32_t raw;
        // Copies the float's bits unchanged, where a cast would convert the number.
        std::memcpy(&raw, &level, sizeof raw);
        PutLe(out, raw, 4);
    }
}

// A RIFF WAVE file of `frames` frames of constant levels.
void WriteWav(const std::string& file, const WavCase& c, int frames) {
    // Built before the header, because the header states its size.
    std::string data;
    for (int i = 0; i < frames; ++i) {
        PutSample(data, c.left, c.bits);
        if (c.channels == 2) PutSample(data, c.right, c.bits);
    }
    // Bytes in one frame across its channels: 16-bit stereo gives 2 * 16 / 8 = 4.
    const int blockAlign = c.channels * c.bits / 8;
    std::string wav = "RIFF";
    // RIFF counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    PutLe(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    PutLe(wav, 16, 4);
    PutLe(wav, c.bits == 32 ? 3 : 1, 2);  // float or integer PCM
    PutLe(wav, static_cast<std::uint32_t>(c.channels), 2);
    PutLe(wav, static_cast<std::uint32_t>(c.rate), 4);
    PutLe(wav, static_cast<std::uint32_t>(c.rate * blockAlign), 4);
    PutLe(wav, static_cast<std::uint32_t>(blockAlign), 2);
    PutLe(wav, static_cast<std::uint32_t>(c.bits), 2);
    wav += "data";
    // No padding follows the samples, so their size must be even. The 8-bit case has 11025 / 2 =
    // 5512 one-byte frames, which is.
    PutLe(wav, static_cast<std::uint32_t>(data.size()), 4);
    wav += data;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // decoder opens it.
    std::ofstream(file, std::ios::binary) << wav;
}

class LoadClipTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(LoadClipTest, BecomesMono44100WithTheSameDuration) {
    const WavCase& c = GetParam();
    ScratchDir dir;
    const std::string file = dir.File("clip.wav");
    const int frames = c.rate / 2;  // half a second
    WriteWav(file, c, frames);

    for (auto& [decoderName, decoder] : Decoders()) {
        SCOPED_TRACE(decoderName);
        std::string error;
        auto clip = LoadClip(*decoder, file, "sounds/click", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->name, "sounds/click");
        EXPECT_EQ(clip->sampleRate, 44100);
        EXPECT_EQ(clip->channels, 1);
        // The slack covers rates that do not halve evenly: 5512 frames at 11025 Hz become 22048
        // samples at 44100 Hz, two short of 22050.
        EXPECT_NEAR(static_cast<double>(clip->samples.size()), 44100 / 2, 2.0);
        EXPECT_NEAR(clip->Length(), 0.5, 0.001);
        ASSERT_FALSE(clip->samples.empty());
        // Taken from the middle, away from the ends, where a resampler may smear the sudden start
        // and stop of a constant level.
        const double middle = clip->samples[clip->samples.size() / 2];
        EXPECT_NEAR(middle, c.expectedMono * 32767, 0.01 * 32767);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, LoadClipTest,
    ::testing::Values(WavCase{"stereo44100", 44100, 2, 16, 0.25f, 0.25f, 0.25f},
                      WavCase{"stereoMixedDown", 44100, 2, 16, 0.5f, 0.0f, 0.25f},
                      WavCase{"alreadyMono44100", 44100, 1, 16, -0.5f, 0.0f, -0.5f},
                      WavCase{"mono22050", 22050, 1, 16, -0.5f, 0.0f, -0.5f},
                      WavCase{"unsigned8bit11025", 11025, 1, 8, 0.5f, 0.0f, 0.5f},
                      WavCase{"float48000", 48000, 2, 32, 0.3f, 0.3f, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadClip, ReportsMissingAndBrokenFiles) {
    ScratchDir dir;
    const std::string broken = dir.File("broken.wav");
    // The RIFF and WAVE tags are in their right places but no usable chunk follows, so checking
    // the tags alone is not enough to reject it.
    std::ofstream(broken) << "RIFF????WAVEnonsense";
    for (auto& [decoderName, decoder] : Decoders()) {
        for (const std::string& file : {dir.File("missing.wav"), broken}) {
            std::string error;
            EXPECT_EQ(LoadClip(*decoder, file, "x", error), nullptr) << decoderName << file;
            EXPECT_NE(error.find(file), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace ff
