// The SDL and headless back ends: asset loading, offscreen and window drawing
// read back from saved PNGs, pointer mapping, sound voices, the hosts.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "PngWrite.h"
#include "ScratchDir.h"
#include "platform/core/Calendar.h"
#include "platform/core/Host.h"
#include "platform/headless/FileDecoder.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/MediaFiles.h"
#include "platform/scene/Renderer.h"
#include "platform/sdl/AddressOpener.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/PngFitted.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDecoder.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"

namespace ff {
namespace {

namespace fs = std::filesystem;
using Rgba = std::array<int, 4>;

using test::ScratchDir;

// Sets an SDL hint for one test and clears it afterwards.
class ScopedHint {
  public:
    // The pointer is kept without copying the text, so the name must outlive the object; the tests
    // pass SDL's own macros. Override priority lets the value win over an environment variable of
    // the same name.
    ScopedHint(const char* name, const char* value) : name(name) {
        SDL_SetHintWithPriority(name, value, SDL_HINT_OVERRIDE);
    }
    // SDL_ResetHint goes back to the environment's value or to none, not to a value set earlier in
    // code, so nesting two of these for one hint would not bring the outer value back.
    ~ScopedHint() { SDL_ResetHint(name); }

  private:
    const char* name;
};

// Red goes into the lowest byte and alpha into the highest, so {10, 20, 30, 255} becomes
// 0xFF1E140A. Components must lie in 0 to 255, since a larger one would spill into its neighbour.
std::uint32_t Pack(Rgba c) {
    return static_cast<std::uint32_t>(c[0]) | static_cast<std::uint32_t>(c[1]) << 8 |
           static_cast<std::uint32_t>(c[2]) << 16 | static_cast<std::uint32_t>(c[3]) << 24;
}

// Undoes Pack for one pixel. Rows are stored one after another without padding, so (3, 2) in a
// picture 7 wide is index 2 * 7 + 3 = 17. There is no bounds check: the caller must keep x and y
// inside the picture.
Rgba At(const Picture& picture, int x, int y) {
    const std::uint32_t p = picture.Pixels()[static_cast<size_t>(y) * picture.width + x];
    return {static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff),
            static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 24)};
}

// Alpha is compared like the colours, and a tolerance of 0 asks for exact bytes. The checks are
// not fatal, so one bad pixel reports each wrong component and the test goes on.
void ExpectColor(const Rgba& actual, const Rgba& expected, int tolerance, const char* where) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << where << " component " << i;
}

// The pixels are put straight into rgba and no loader is set, so drawing tests need no file and no
// decoder.
std::shared_ptr<Picture> Solid(int width, int height, Rgba color) {
    auto picture = std::make_shared<Picture>();
    picture->name = "test/solid";
    picture->width = width;
    picture->height = height;
    picture->rgba.assign(static_cast<size_t>(width) * height, Pack(color));
    return picture;
}

// Corners run clockwise on a screen whose y grows downwards: top left, top right, bottom right,
// bottom left. Square({10, 10}, 40) gives (10, 10), (50, 10), (50, 50), (10, 50). Quads written
// out by hand, such as the diamond below, keep the same order.
std::array<glm::vec2, 4> Square(glm::vec2 topLeft, float side) {
    return {topLeft, topLeft + glm::vec2(side, 0), topLeft + glm::vec2(side),
            topLeft + glm::vec2(0, side)};
}

// Saves the renderer's last frame and loads it back.
std::shared_ptr<Picture> Shot(Renderer& renderer, const std::string& file) {
    // A failure here is recorded but does not end the test, and the result may be null. Callers
    // therefore assert the returned picture before reading pixels with At.
    EXPECT_TRUE(renderer.SavePng(file));
    std::string error;
    // The frame comes back through the same LoadPicture that the picture tests cover, so a fault
    // in loading also shows up as failures in the drawing tests.
    auto picture = LoadPicture(std::make_shared<SdlDecoder>(), file, "shot", error);
    EXPECT_TRUE(picture) << error;
    return picture;
}

// ---- Pictures -------------------------------------------------------------

// A window's game reads files through SDL and a headless one without it: both
// must see the same pixels and samples.
std::vector<std::pair<const char*, std::shared_ptr<const MediaDecoder>>> Decoders() {
    // The text beside each decoder only labels failures. A decoder added here is run through all
    // the loading tests, the good files and the broken ones.
    return {{"sdl", std::make_shared<SdlDecoder>()}, {"file", std::make_shared<FileDecoder>()}};
}

// The colour written and the colour expected differ only where the surface format cannot hold
// alpha: the "opaque" case writes alpha 77 and must read back 255.
struct PngCase {
    const char* name;
    Uint32 format;
    Rgba written;
    Rgba expected;
};

class LoadPictureTest : public ::testing::TestWithParam<PngCase> {};

// Width and height differ, and the one marked pixel sits off the diagonal at (3, 2). Swapped axes,
// a wrong row length or a wrong channel order would each move or recolour it.
TEST_P(LoadPictureTest, KeepsSizeAndBytesInRgbaOrder) {
    const PngCase& c = GetParam();
    ScratchDir dir;
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, c.format)};
    ASSERT_TRUE(surface);
    // SDL_MapRGBA arranges the components as the surface's own format wants them, so the same
    // colour can be written into formats with different channel orders.
    const Uint32 background = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    const Uint32 mark = SDL_MapRGBA(
        surface->format, static_cast<Uint8>(c.written[0]), static_cast<Uint8>(c.written[1]),
        static_cast<Uint8>(c.written[2]), static_cast<Uint8>(c.written[3]));
    SDL_FillRect(surface.get(), nullptr, background);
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
        ASSERT_EQ(picture->Pixels().size(), 35u);
        ExpectColor(At(*picture, 3, 2), c.expected, 0, "marked pixel");
        ExpectColor(At(*picture, 0, 0), {0, 0, 0, 255}, 0, "background");
        // AlphaAt has to agree with the packed pixels, including the 255 given to a picture saved
        // without alpha.
        EXPECT_EQ(picture->AlphaAt(3, 2), c.expected[3]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, LoadPictureTest,
    ::testing::Values(
        PngCase{"rgba", SDL_PIXELFORMAT_RGBA32, {200, 100, 50, 128}, {200, 100, 50, 128}},
        PngCase{"argb", SDL_PIXELFORMAT_ARGB8888, {10, 20, 30, 255}, {10, 20, 30, 255}},
        PngCase{"opaque", SDL_PIXELFORMAT_RGB888, {1, 2, 3, 77}, {1, 2, 3, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two different failures, a file that does not exist and one whose contents are no PNG, must both
// give null and a message that contains the file's path.
TEST(LoadPicture, ReportsMissingAndBrokenFiles) {
    ScratchDir dir;
    const std::string broken = dir.File("broken.png");
    std::ofstream(broken) << "not a picture";
    for (auto& [decoderName, decoder] : Decoders()) {
        for (const std::string& file : {dir.File("missing.png"), broken}) {
            // A fresh string for each load, so a message left by an earlier failure cannot satisfy
            // the check below.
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
    float right;
    // For two channels this is their mean, so 0.5 and 0.0 give 0.25. With one channel it equals
    // left, because WriteWav never writes right then.
    float expectedMono;
};

// Writes the low byte first whatever the machine's own byte order, as WAV files need. 44100 is
// 0xAC44, so in four bytes it becomes 44 AC 00 00.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

void PutSample(std::string& out, float level, int bits) {
    if (bits == 8) {
        // Eight-bit WAV samples are unsigned with silence at 128. A level of 0.5 gives 128 + 63.5,
        // rounded to 192, and the ends -1 and 1 give 1 and 255, so the byte never overflows.
        PutLe(out, static_cast<std::uint32_t>(std::lround(128 + level * 127)), 1);
    } else if (bits == 16) {
        // Going through a signed and then an unsigned 16-bit type keeps the two's complement
        // pattern of negative levels: -0.5 rounds to -16384 and is written as 0xC000.
        PutLe(out,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(level * 32767))), 2);
    } else {
        // The float's bits are copied as they are. A cast to an integer would convert the value
        // instead, and reading through a cast pointer would break the aliasing rules.
        std::uint32_t raw;
        std::memcpy(&raw, &level, sizeof raw);
        PutLe(out, raw, 4);
    }
}

// A RIFF WAVE file of `frames` frames of constant levels.
void WriteWav(const std::string& file, const WavCase& c, int frames) {
    // The samples are built before the header because two of the header's fields hold sizes that
    // depend on their length.
    std::string data;
    for (int i = 0; i < frames; ++i) {
        PutSample(data, c.left, c.bits);
        if (c.channels == 2) PutSample(data, c.right, c.bits);
    }
    // Bytes in one frame over all channels: 4 for 16-bit stereo, 8 for float stereo. Multiplied by
    // the rate it also gives the header's bytes per second.
    const int blockAlign = c.channels * c.bits / 8;
    std::string wav = "RIFF";
    // A RIFF size counts everything after its own first 8 bytes: 4 for "WAVE", 24 for the format
    // chunk with its heading, 8 for the data chunk's heading, then the samples. That is where 36
    // comes from.
    PutLe(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    // The length of the format chunk's body, which is the six fields that follow: 2 + 2 + 4 + 4 +
    // 2 + 2 bytes. Adding a field means changing this and the 36 above.
    PutLe(wav, 16, 4);
    PutLe(wav, c.bits == 32 ? 3 : 1, 2);  // float or integer PCM
    PutLe(wav, static_cast<std::uint32_t>(c.channels), 2);
    PutLe(wav, static_cast<std::uint32_t>(c.rate), 4);
    PutLe(wav, static_cast<std::uint32_t>(c.rate * blockAlign), 4);
    PutLe(wav, static_cast<std::uint32_t>(blockAlign), 2);
    PutLe(wav, static_cast<std::uint32_t>(c.bits), 2);
    wav += "data";
    PutLe(wav, static_cast<std::uint32_t>(data.size()), 4);
    wav += data;
    // Binary mode keeps sample bytes that look like line ends unchanged. The stream is a
    // temporary, so the file is flushed and closed when this statement ends, before a decoder
    // opens it.
    std::ofstream(file, std::ios::binary) << wav;
}

class LoadClipTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(LoadClipTest, BecomesMono44100WithTheSameDuration) {
    const WavCase& c = GetParam();
    ScratchDir dir;
    const std::string file = dir.File("clip.wav");
    // Odd rates lose half a frame in the division: 11025 gives 5512 frames, which correspond to
    // 22048 samples at 44100. That is two short of 22050, just what the tolerance on the sample
    // count allows.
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
        EXPECT_NEAR(static_cast<double>(clip->samples.size()), 44100 / 2, 2.0);
        EXPECT_NEAR(clip->Length(), 0.5, 0.001);
        ASSERT_FALSE(clip->samples.empty());
        // The level is read in the middle of the clip, far from both ends, where a resampler may
        // ramp or ring. The input is constant, so the exact position does not matter.
        const double middle = clip->samples[clip->samples.size() / 2];
        // One hundredth of full scale, about 328 steps, leaves room for 8-bit rounding and for
        // resampling, yet still catches a wrong mixdown such as 0.5 where 0.25 is due.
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
    // The tags at the start are those of a real WAVE file, so a decoder that trusted the signature
    // alone would get past it; the load has to fail on the chunks that follow.
    std::ofstream(broken) << "RIFF????WAVEnonsense";
    for (auto& [decoderName, decoder] : Decoders()) {
        for (const std::string& file : {dir.File("missing.wav"), broken}) {
            std::string error;
            EXPECT_EQ(LoadClip(*decoder, file, "x", error), nullptr) << decoderName << file;
            EXPECT_NE(error.find(file), std::string::npos) << error;
        }
    }
}

// ---- Offscreen drawing ----------------------------------------------------

constexpr Color kSky{0.0f, 0.0f, 1.0f, 1.0f};
// The same colour as kSky in the form At returns. The two must change together, or every check of
// a cleared background fails.
constexpr Rgba kSkyBytes{0, 0, 255, 255};

// Each size is smaller than the 203 by 151 source in both directions, since ReadPngFitted refuses
// a picture's own size and anything wider. The gray case is only one pixel smaller each way, the
// mildest shrink.
struct FittedCase {
    const char* name;
    int format;  // PNG_FORMAT_...
    glm::ivec2 size;
};

class ReadPngFittedTest : public ::testing::TestWithParam<FittedCase> {};

// Read a row at a time straight at a smaller size, as the whole picture scaled by SDL.
TEST_P(ReadPngFittedTest, MatchesTheWholePictureScaledDown) {
    const FittedCase& c = GetParam();
    ScratchDir dir;
    // Neither side is a multiple of a target size, so the scaled pixels fall between source pixels
    // and the weights for blending neighbours are really used.
    const int w = 203, h = 151;
    std::vector<std::uint8_t> bytes;
    const int channels = PNG_IMAGE_PIXEL_CHANNELS(c.format);
    // Colour channels get a different slope each and stay within 0 to 127, while alpha runs from
    // 128 to 255. At x = 10, y = 5 the second channel is (20 + 10) % 256 / 2 = 15 and alpha is 128
    // + 15 = 143. Where the modulo wraps, a value drops from 127 to 0, which puts sharp edges into
    // the picture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < channels; ++k)
                bytes.push_back(static_cast<std::uint8_t>(
                    k == 3 ? 128 + (x + y) % 128 : (x * (k + 1) + y * 2) % 256 / 2));
    // libpng's simplified interface needs the structure zeroed and the version set before it is
    // handed over; the write below fails otherwise.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = static_cast<png_uint_32>(c.format);
    const auto file = dir.File("fitted.png");
    // The zero before the null colour map is the row stride and means tightly packed rows, which
    // is how the loops above filled the buffer.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr));
    std::vector<std::uint32_t> fitted;
    std::string error;
    ASSERT_TRUE(ReadPngFitted(file, c.size, fitted, error)) << error;
    ASSERT_EQ(fitted.size(), static_cast<std::size_t>(c.size.x) * c.size.y);

    auto whole = LoadPicture(std::make_shared<FileDecoder>(), file, "whole", error);
    ASSERT_TRUE(whole) << error;
    // This check also does work: a picture loaded from a file holds no pixels until they are first
    // asked for, and Pixels() fetches them. The surface below reads rgba directly, so it must come
    // after this call.
    ASSERT_EQ(whole->Pixels().size(), static_cast<std::size_t>(w) * h);
    // Both surfaces borrow their memory instead of copying it. The picture and the scaled buffer
    // are declared before the surfaces that point into them, so they are destroyed after them.
    SurfacePtr from{SDL_CreateRGBSurfaceWithFormatFrom(whole->rgba.data(), w, h, 32, w * 4,
                                                       SDL_PIXELFORMAT_RGBA32)};
    std::vector<std::uint32_t> scaled(fitted.size());
    SurfacePtr to{SDL_CreateRGBSurfaceWithFormatFrom(scaled.data(), c.size.x, c.size.y, 32,
                                                     c.size.x * 4, SDL_PIXELFORMAT_RGBA32)};
    ASSERT_EQ(SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr), 0);
    // Counts single channel values that differ by more than 6, not whole pixels, so one bad pixel
    // can add up to four.
    int far = 0;
    for (std::size_t i = 0; i < fitted.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            far += std::abs(static_cast<int>(fitted[i] >> shift & 0xFF) -
                            static_cast<int>(scaled[i] >> shift & 0xFF)) > 6;
    // For the 190 by 140 case there are 26600 pixels, so fewer than 532 of the 106400 channel
    // values may be off, about half a percent. That absorbs rounding at the sharp edges but not a
    // shifted or wrongly weighted picture.
    EXPECT_LT(far, static_cast<int>(fitted.size()) / 50) << "of " << fitted.size() * 4;
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadPngFittedTest,
                         ::testing::Values(FittedCase{"rgba", PNG_FORMAT_RGBA, {190, 140}},
                                           FittedCase{"rgb", PNG_FORMAT_RGB, {101, 75}},
                                           FittedCase{"gray", PNG_FORMAT_GRAY, {202, 150}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadPngFitted, LeavesOtherSizesAndBrokenFilesToTheWholeReading) {
    ScratchDir dir;
    const auto file = dir.File("small.png");
    ASSERT_TRUE(test::WritePng(file, 40, 30, 10, 20, 30, 255));
    std::vector<std::uint32_t> pixels;
    std::string error;
    EXPECT_FALSE(ReadPngFitted(file, {40, 30}, pixels, error)) << "its own size";
    // One dimension too large is enough to refuse: 41 exceeds the width of 40 although 20 is below
    // the height of 30.
    EXPECT_FALSE(ReadPngFitted(file, {41, 20}, pixels, error)) << "wider than its own";
    EXPECT_FALSE(ReadPngFitted(dir.File("missing.png"), {10, 10}, pixels, error));
    // Cut short inside its pixels: libpng's error comes back as a failure.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A PNG ends with a 12-byte end chunk, so dropping 30 bytes also takes 18 from what stands
    // before it. The header stays whole, and the failure comes only after reading has begun.
    std::ofstream(dir.File("cut.png"), std::ios::binary) << bytes.substr(0, bytes.size() - 30);
    EXPECT_FALSE(ReadPngFitted(dir.File("cut.png"), {20, 15}, pixels, error));
    EXPECT_NE(error.find("cut.png"), std::string::npos) << error;
    // None of the failed calls above may leave partial rows behind, so a caller can fall back to
    // reading the whole picture into a clean vector.
    EXPECT_TRUE(pixels.empty());
}

// Gives each test its own 200 by 100 renderer without a window. Whatever the renderer complains
// about is collected in errors, so a test can demand silence or an exact number of reports.
class OffscreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        renderer = CreateOffscreenRenderer({200, 100}, error);
        ASSERT_TRUE(renderer) << error;
        renderer->SetErrorSink([this](const std::string& line) { errors.push_back(line); });
    }

    ScratchDir dir;
    std::unique_ptr<SdlRenderer> renderer;
    std::vector<std::string> errors;
};

TEST_F(OffscreenTest, NeedsNoVideoSubsystem) {
    // SDL's subsystems are shared by the whole process, so a window test run earlier may leave
    // video on. The check at the end would then say nothing about this renderer, hence a skip and
    // not a failure.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "another test left the video running";
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
    EXPECT_EQ(renderer->OutputSize(), glm::ivec2(200, 100));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    auto shot = Shot(*renderer, dir.File("frame.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 200);
    EXPECT_EQ(shot->height, 100);
}

// The expected bytes follow from blending over the blue sky. Green at half alpha gives half green
// and half blue, (0, 128, 128); white tinted with (1, 0.5, 0) gives (255, 128, 0);
// half-transparent white gives (128, 128, 255). Those three allow a few steps of rounding, while
// opaque and untouched pixels must be exact.
TEST_F(OffscreenTest, DrawsPicturesAndBlendsTintsAndRects) {
    auto red = Solid(8, 8, {255, 0, 0, 255});
    auto green = Solid(4, 4, {0, 255, 0, 255});
    auto white = Solid(2, 2, {255, 255, 255, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*red, Square({10, 10}, 40), Color{});
    renderer->DrawPicture(*green, Square({60, 10}, 20), Color{1, 1, 1, 0.5f});
    renderer->DrawPicture(*white, Square({90, 10}, 20), Color{1, 0.5f, 0, 1});
    renderer->FillRect({120, 10}, {20, 20}, Color{1, 1, 1, 0.5f});
    // A diamond: the quad turned by 45 degrees about (170, 50).
    renderer->DrawPicture(*red, {glm::vec2{170, 30}, {190, 50}, {170, 70}, {150, 50}}, Color{});
    renderer->EndFrame();

    auto shot = Shot(*renderer, dir.File("nested/deeper/frame.png"));
    ASSERT_TRUE(shot);
    ExpectColor(At(*shot, 5, 5), kSkyBytes, 0, "cleared");
    ExpectColor(At(*shot, 30, 30), {255, 0, 0, 255}, 0, "quad centre");
    ExpectColor(At(*shot, 70, 20), {0, 128, 128, 255}, 3, "half-transparent tint");
    ExpectColor(At(*shot, 100, 20), {255, 128, 0, 255}, 3, "colour tint");
    ExpectColor(At(*shot, 130, 20), {128, 128, 255, 255}, 3, "half-transparent rect");
    ExpectColor(At(*shot, 170, 50), {255, 0, 0, 255}, 0, "diamond centre");
    // This point lies inside the diamond's bounding box, which spans 150 to 190 across and 30 to
    // 70 down, but outside the diamond itself. A renderer that filled the box would paint it red.
    ExpectColor(At(*shot, 152, 32), kSkyBytes, 0, "outside the diamond");
    EXPECT_TRUE(errors.empty());
}

// The second frame draws nothing, so what the first one painted at (25, 25) can only vanish if
// BeginFrame clears the whole target.
TEST_F(OffscreenTest, EveryFrameStartsFromTheClearColour) {
    auto red = Solid(2, 2, {255, 0, 0, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*red, Square({0, 0}, 50), Color{});
    renderer->EndFrame();
    renderer->BeginFrame(Color{0, 1, 0, 1});
    renderer->EndFrame();
    auto shot = Shot(*renderer, dir.File("second.png"));
    ASSERT_TRUE(shot);
    ExpectColor(At(*shot, 25, 25), {0, 255, 0, 255}, 0, "old quad gone");
}

TEST_F(OffscreenTest, DrawsOutlinedText) {
    const glm::vec2 size = renderer->MeasureText("Hi", 40);
    EXPECT_GT(size.x, 10.0f);
    EXPECT_GT(size.y, 30.0f);
    renderer->BeginFrame(kSky);
    renderer->DrawText("Hi", 40, {20, 20}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
    renderer->EndFrame();
    auto shot = Shot(*renderer, dir.File("text.png"));
    ASSERT_TRUE(shot);
    int fill = 0, outline = 0, elsewhere = 0;
    for (int y = 0; y < shot->height; ++y) {
        for (int x = 0; x < shot->width; ++x) {
            const Rgba p = At(*shot, x, y);
            // The text's box starts at (20, 20) and is widened by 6 pixels on each side to hold
            // the outline. Anything but sky outside it means that MeasureText and DrawText
            // disagree about size or position.
            const bool inside = x >= 14 && x < 26 + size.x && y >= 14 && y < 26 + size.y;
            // Only pure white and pure black are counted. Smoothed edge pixels fall into neither
            // group, so the lower limits below are kept modest and do not depend on the exact
            // glyph shapes.
            if (p == Rgba{255, 255, 255, 255}) ++fill;
            if (p == Rgba{0, 0, 0, 255}) ++outline;
            if (!inside && p != kSkyBytes) ++elsewhere;
        }
    }
    EXPECT_GT(fill, 20);
    EXPECT_GT(outline, 20);
    EXPECT_EQ(elsewhere, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(OffscreenTest, MeasuresLinesAndLength) {
    const glm::vec2 one = renderer->MeasureText("DADDY", 30);
    const glm::vec2 longer = renderer->MeasureText("DADDY FINGER", 30);
    const glm::vec2 twoLines = renderer->MeasureText("DADDY FINGER\nDADDY", 30);
    const glm::vec2 bigger = renderer->MeasureText("DADDY", 60);
    EXPECT_GT(longer.x, one.x);
    // The width of several lines is that of the widest one, so adding a shorter second line must
    // not change it.
    EXPECT_FLOAT_EQ(twoLines.x, longer.x);
    EXPECT_GT(twoLines.y, 1.5f * one.y);
    // Doubling the size need not double the width exactly, because glyphs are fitted to whole
    // pixels at each size; a tenth is allowed.
    EXPECT_NEAR(bigger.x, 2 * one.x, 0.1 * one.x);
    EXPECT_EQ(renderer->MeasureText("", 30).x, 0.0f);
}

// Three draws that differ only in alpha must share one cached texture, so alpha has to be applied
// while drawing and cannot be part of the cache key. The 300 different strings then overfill the
// cache, which has to stop at kTextCacheSize and not grow with every new number or caption.
TEST_F(OffscreenTest, TextTexturesAreCachedBoundedAndSurviveFading) {
    renderer->BeginFrame(kSky);
    for (float alpha : {1.0f, 0.6f, 0.2f})
        renderer->DrawText("MOMMY", 30, {0, 0}, Color{1, 1, 1, alpha}, Color{0, 0, 0, alpha});
    EXPECT_EQ(renderer->CachedTextCount(), 1u);
    for (int i = 0; i < 300; ++i)
        renderer->DrawText(std::to_string(i), 20, {0, 0}, Color{}, Color{0, 0, 0, 1});
    EXPECT_EQ(renderer->CachedTextCount(), SdlRenderer::kTextCacheSize);
    renderer->EndFrame();
}

TEST_F(OffscreenTest, PictureTexturesFollowThePicturesLifetime) {
    auto first = Solid(2, 2, {255, 0, 0, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*first, Square({0, 0}, 20), Color{});
    renderer->DrawPicture(*first, Square({20, 0}, 20), Color{});
    renderer->EndFrame();
    EXPECT_EQ(renderer->CachedPictureCount(), 1u);
    // This drops the only reference, so the picture is destroyed here, and whatever the renderer
    // cached for it must go or be recognised as stale.
    first.reset();
    // A new picture, perhaps at the old one's address, must show its own pixels.
    auto second = Solid(2, 2, {0, 255, 0, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*second, Square({0, 0}, 20), Color{});
    renderer->EndFrame();
    // Still one, not two: the entry of the destroyed picture no longer counts.
    EXPECT_EQ(renderer->CachedPictureCount(), 1u);
    auto shot = Shot(*renderer, dir.File("second.png"));
    ASSERT_TRUE(shot);
    ExpectColor(At(*shot, 10, 10), {0, 255, 0, 255}, 0, "new picture");
}

// An SDL texture belongs to the renderer that made it. The second renderer must therefore make its
// own for the same picture and not reuse what the first one cached.
TEST_F(OffscreenTest, OnePictureDrawsOnTwoRenderers) {
    std::string error;
    auto other = CreateOffscreenRenderer({50, 50}, error);
    ASSERT_TRUE(other) << error;
    auto red = Solid(2, 2, {255, 0, 0, 255});
    for (SdlRenderer* r : {renderer.get(), other.get()}) {
        r->BeginFrame(kSky);
        r->DrawPicture(*red, Square({0, 0}, 40), Color{});
        r->EndFrame();
        auto shot = Shot(*r, dir.File("shot.png"));
        ASSERT_TRUE(shot);
        ExpectColor(At(*shot, 20, 20), {255, 0, 0, 255}, 0, "both renderers");
    }
}

// Three reasons to refuse: no frame has been drawn yet, a plain file stands where a folder is
// needed, and the path is empty. Each must return false and leave the renderer usable.
TEST_F(OffscreenTest, SavingFailsWithoutCrashing) {
    EXPECT_FALSE(renderer->SavePng(dir.File("before-any-frame.png")));
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
    const std::string file = dir.File("plain-file");
    std::ofstream(file) << "x";
    EXPECT_FALSE(renderer->SavePng(file + "/under-a-file.png"));
    EXPECT_FALSE(renderer->SavePng(""));
}

// Both draws fail for the same reason, but only one line may reach the sink. Otherwise a broken
// picture would report itself again on every frame.
TEST_F(OffscreenTest, ReportsAPictureWithoutPixelsOnce) {
    Picture empty;
    empty.name = "broken";
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(empty, Square({0, 0}, 10), Color{});
    renderer->DrawPicture(empty, Square({0, 0}, 10), Color{});
    renderer->EndFrame();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

TEST(OffscreenRenderer, RefusesAnEmptySize) {
    std::string error;
    EXPECT_EQ(CreateOffscreenRenderer({0, 10}, error), nullptr);
    EXPECT_FALSE(error.empty());
}

// ---- Pointer mapping ------------------------------------------------------

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // SDL_Event is a union, so it is zeroed first and then only the button member is filled. The
    // last argument tells a real mouse, 0, from the one SDL makes up from touches,
    // SDL_TOUCH_MOUSEID.
    SDL_Event e{};
    e.button.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The event's button state stays zero even when it stands for a drag. The mapper can therefore
// tell a drag from a plain move only by remembering the button events before it.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL reports finger positions as fractions of the window, from 0 to 1, while mouse events use
// window coordinates. On the 400 by 200 screen (0.25, 0.75) must come out as (100, 150).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

using Kind = InputEvent::Kind;
struct Expected {
    Kind kind;
    int pointer;
    glm::vec2 position;
};

// Events and expectations run in parallel. An empty expectation means that the event must produce
// no input at all, not that its result is unchecked.
struct PointerCase {
    const char* name;
    glm::ivec2 window;  // the screen is 400 x 200 pixels
    std::vector<SDL_Event> events;
    std::vector<std::optional<Expected>> expected;  // one per event
};

class PointerMapperTest : public ::testing::TestWithParam<PointerCase> {};

// One mapper takes the whole sequence, because the result for an event depends on the buttons and
// fingers seen before it. The lengths are checked first since both lists are read with the same
// index.
TEST_P(PointerMapperTest, MapsEvents) {
    const PointerCase& c = GetParam();
    ASSERT_EQ(c.events.size(), c.expected.size());
    PointerMapper mapper;
    for (size_t i = 0; i < c.events.size(); ++i) {
        const auto got = mapper.Map(c.events[i], {400, 200}, c.window);
        // Fatal on purpose: after it, both sides are known to be present or absent together, so
        // the expectation can be dereferenced below.
        ASSERT_EQ(got.has_value(), c.expected[i].has_value()) << "event " << i;
        if (!got) continue;
        EXPECT_EQ(got->kind, c.expected[i]->kind) << "event " << i;
        EXPECT_EQ(got->pointer, c.expected[i]->pointer) << "event " << i;
        EXPECT_FLOAT_EQ(got->position.x, c.expected[i]->position.x) << "event " << i;
        EXPECT_FLOAT_EQ(got->position.y, c.expected[i]->position.y) << "event " << i;
    }
}

// The mouse is pointer 0 and fingers count from 1. With two buttons held, releasing the first
// gives nothing; Up comes with the last, and a stray release after that is ignored. Mouse
// positions scale by screen over window: (10, 20) in a 200 by 100 window becomes (20, 40). Finger
// 77 takes slot 1 and finger 12 slot 2; once 77 lifts, finger 5 gets slot 1 while 12 keeps its
// own.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerMapperTest,
    ::testing::Values(
        PointerCase{
            "mouseDragMovesOnlyWhileHeld",
            {400, 200},
            {MouseMotion(5, 5), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(30, 40),
             MouseButton(SDL_MOUSEBUTTONUP, 50, 60), MouseMotion(70, 80)},
            {std::nullopt, Expected{Kind::Down, 0, {10, 20}}, Expected{Kind::Move, 0, {30, 40}},
             Expected{Kind::Up, 0, {50, 60}}, std::nullopt}},
        PointerCase{"secondButtonDoesNotPressAgain",
                    {400, 200},
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1),
                     MouseButton(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_RIGHT),
                     MouseButton(SDL_MOUSEBUTTONUP, 3, 3),
                     MouseButton(SDL_MOUSEBUTTONUP, 4, 4, SDL_BUTTON_RIGHT),
                     MouseButton(SDL_MOUSEBUTTONUP, 5, 5)},
                    {Expected{Kind::Down, 0, {1, 1}}, std::nullopt, std::nullopt,
                     Expected{Kind::Up, 0, {4, 4}}, std::nullopt}},
        PointerCase{"mouseMadeUpFromTouchIsIgnored",
                    {400, 200},
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                     MouseMotion(2, 2, SDL_TOUCH_MOUSEID),
                     MouseButton(SDL_MOUSEBUTTONUP, 3, 3, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
                    {std::nullopt, std::nullopt, std::nullopt}},
        PointerCase{"highDpiMouseScalesToPixels",
                    {200, 100},
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)},
                    {Expected{Kind::Down, 0, {20, 40}}}},
        PointerCase{
            "fingersTakeTheLowestFreeSlot",
            {200, 100},
            {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 12, 0.25f, 0.75f),
             Finger(SDL_FINGERMOTION, 77, 1.0f, 0.0f), Finger(SDL_FINGERUP, 77, 1.0f, 0.0f),
             Finger(SDL_FINGERDOWN, 5, 0.0f, 1.0f), Finger(SDL_FINGERUP, 12, 0.25f, 0.75f)},
            {Expected{Kind::Down, 1, {200, 100}}, Expected{Kind::Down, 2, {100, 150}},
             Expected{Kind::Move, 1, {400, 0}}, Expected{Kind::Up, 1, {400, 0}},
             Expected{Kind::Down, 1, {0, 200}}, Expected{Kind::Up, 2, {100, 150}}}},
        PointerCase{"unknownFingersAreIgnored",
                    {400, 200},
                    {Finger(SDL_FINGERMOTION, 3, 0.1f, 0.1f), Finger(SDL_FINGERUP, 3, 0.1f, 0.1f)},
                    {std::nullopt, std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Sound ----------------------------------------------------------------

std::shared_ptr<AudioClip> Tone(int samples) {
    // Builds a square wave with a period of 100 samples, 441 Hz at 44100 samples a second. The
    // 22050 samples used by most tests last half a second at that rate.
    auto clip = std::make_shared<AudioClip>();
    clip->name = "sounds/tone";
    for (int i = 0; i < samples; ++i)
        clip->samples.push_back(static_cast<std::int16_t>(i % 100 < 50 ? 4000 : -4000));
    return clip;
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        audio = OpenSdlAudio(error);
        ASSERT_TRUE(audio) << error;
    }
    // Declared before the device, so the hint is in place before SetUp opens it and is reset only
    // after the device has closed. SDL's dummy driver needs no sound hardware.
    ScopedHint driver{SDL_HINT_AUDIODRIVER, "dummy"};
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, VoicesPlayStopAndTakeVolumes) {
    auto clip = Tone(22050);
    // Looped, so the voice cannot run out by itself while the test is looking at it.
    const int voice = audio->Play(*clip, 0.5f, true);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(clip->chunk);
    EXPECT_TRUE(audio->IsPlaying(voice));
    // A voice number holds more than its channel: the remainder is SDL_mixer's channel, which lets
    // the test look behind the interface. Changing how voices are numbered breaks these lookups.
    const int channel = voice % SdlAudio::kMostChannels;
    // Passing -1 asks SDL_mixer for the volume without changing it. 0.5 maps to half of
    // MIX_MAX_VOLUME, and the 2.0 below must be held at the maximum.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    audio->SetVolume(voice, 2.0f);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    audio->Stop(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
}

// The second sound may be given the channel the first one left. Its voice number still differs, so
// stopping or muting through the old number has to be recognised as out of date and do nothing.
TEST_F(SdlAudioTest, AnEndedVoiceNeverTouchesItsChannelsNextSound) {
    auto clip = Tone(22050);
    const int first = audio->Play(*clip, 1.0f, true);
    audio->Stop(first);
    const int second = audio->Play(*clip, 1.0f, true);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    audio->Stop(first);
    audio->SetVolume(first, 0.0f);
    EXPECT_TRUE(audio->IsPlaying(second));
    EXPECT_EQ(Mix_Volume(second % SdlAudio::kMostChannels, -1), MIX_MAX_VOLUME);
    audio->Stop(second);
}

// Eight more looping sounds than kChannels are started and none ends by itself. All must still be
// playing afterwards, so the extra ones may be neither refused nor given a channel taken from an
// earlier sound.
TEST_F(SdlAudioTest, ManySoundsAtOnceGetMoreChannels) {
    auto clip = Tone(22050);
    std::vector<int> voices;
    for (int i = 0; i < SdlAudio::kChannels + 8; ++i)
        voices.push_back(audio->Play(*clip, 1.0f, true));
    for (int voice : voices) {
        EXPECT_GE(voice, 0);
        EXPECT_TRUE(audio->IsPlaying(voice));
    }
    for (int voice : voices) audio->Stop(voice);
}

// An empty clip gives -1, the same value as any failed Play. Callers can pass that on to Stop,
// SetVolume and IsPlaying without checking it first.
TEST_F(SdlAudioTest, EmptyClipsAndUnknownVoicesAreHarmless) {
    AudioClip empty;
    EXPECT_EQ(audio->Play(empty, 1.0f, false), -1);
    audio->Stop(-1);
    audio->Stop(123456);
    audio->SetVolume(-1, 1.0f);
    EXPECT_FALSE(audio->IsPlaying(-1));
}

// The clip still holds the chunk made for playing when the device closes in the middle of its
// loop. Destroying the clip afterwards must not depend on the device being open.
TEST_F(SdlAudioTest, ClipsMayOutliveTheDevice) {
    auto clip = Tone(2205);
    ASSERT_GE(audio->Play(*clip, 1.0f, true), 0);
    audio.reset();
    clip.reset();
}

TEST_F(SdlAudioTest, PausingHoldsEveryVoiceAndResumingLetsThemGoOn) {
    auto clip = Tone(22050);
    const int first = audio->Play(*clip, 1.0f, true);
    // Not looped, unlike the first, so the pause is also checked on a voice that would end after
    // half a second.
    const int second = audio->Play(*clip, 1.0f, false);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // SDL_mixer marks a paused channel with the tick its pause began, and tick 0 (a test
    // that starts SDL just now) would read as not paused.
    SDL_Delay(5);
    audio->PauseAll();
    for (int voice : {first, second}) {
        EXPECT_EQ(Mix_Paused(voice % SdlAudio::kMostChannels), 1) << voice;
        EXPECT_TRUE(audio->IsPlaying(voice)) << voice;  // held, not stopped
    }
    audio->ResumeAll();
    for (int voice : {first, second}) {
        EXPECT_EQ(Mix_Paused(voice % SdlAudio::kMostChannels), 0) << voice;
        EXPECT_TRUE(audio->IsPlaying(voice)) << voice;
    }
}

// Null with a message lets the caller carry on without sound. The test looks for the word
// "silently", so rewording that message means changing this check too.
TEST(OpenSdlAudio, WithoutADeviceGivesNullAndAReason) {
    ScopedHint driver{SDL_HINT_AUDIODRIVER, "no-such-driver"};
    std::string error;
    EXPECT_EQ(OpenSdlAudio(error), nullptr);
    EXPECT_NE(error.find("silently"), std::string::npos) << error;
}

// ---- Window host (dummy video driver) -------------------------------------

class SdlHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        host = CreateSdlHost(false, {320, 240}, error);
        // A machine without usable video skips the test. Skipping in SetUp also keeps the body
        // from running, so the tests can use host without a null check.
        if (!host) GTEST_SKIP() << "no video: " << error;
    }
    ScopedHint driver{SDL_HINT_VIDEODRIVER, "dummy"};
    std::unique_ptr<SdlHost> host;
};

// The picture is saved after EndFrame has presented it. SDL leaves the back buffer undefined after
// a present, so the renderer must have read or kept the pixels before that point.
TEST_F(SdlHostTest, OpensAWindowAndReadsBackPresentedFrames) {
    EXPECT_FALSE(host->Headless());
    EXPECT_FALSE(host->Fullscreen());
    EXPECT_EQ(host->ScreenSize(), glm::ivec2(320, 240));
    EXPECT_STREQ(SDL_GetWindowTitle(host->Window()), "Finger Family");
    auto renderer = CreateWindowRenderer(*host);
    auto red = Solid(2, 2, {255, 0, 0, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*red, Square({100, 100}, 50), Color{});
    renderer->DrawText("Hi", 30, {10, 10}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
    renderer->EndFrame();
    ScratchDir dir;
    auto shot = Shot(*renderer, dir.File("window.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 320);
    ExpectColor(At(*shot, 125, 125), {255, 0, 0, 255}, 0, "quad");
    ExpectColor(At(*shot, 300, 200), kSkyBytes, 0, "cleared");
}

// The host goes first and a whole frame is drawn afterwards, so the renderer must itself keep
// alive what it draws with.
TEST_F(SdlHostTest, TheRendererMayOutliveTheHost) {
    auto renderer = CreateWindowRenderer(*host);
    host.reset();
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
}

// ---- A window drawn by the rasterizer (dummy video driver) -----------------

class RasterWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        host = CreateSdlHost(false, {320, 240}, error, WindowDrawing::kRaster);
        if (!host) GTEST_SKIP() << "no video: " << error;
        // With kRaster the host has no SDL renderer at all, and CreateHostRenderer must pick the
        // drawing that works without one. Were a renderer present, these tests would run the other
        // path and prove nothing about this one.
        ASSERT_EQ(host->Renderer(), nullptr);
        renderer = CreateHostRenderer(*host, error);
        ASSERT_TRUE(renderer) << error;
    }
    ScopedHint driver{SDL_HINT_VIDEODRIVER, "dummy"};
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<Renderer> renderer;
    ScratchDir dir;
};

// The same frame is drawn by the window's rasterizer and by the offscreen SDL renderer. Chosen
// points are checked for exact colours first, then the two pictures are compared as a whole.
TEST_F(RasterWindowTest, DrawsPicturesTextAndRectanglesAsTheSdlRendererDoes) {
    std::string error;
    auto offscreen = CreateOffscreenRenderer({320, 240}, error);
    ASSERT_TRUE(offscreen) << error;
    auto red = Solid(2, 2, {255, 0, 0, 255});
    auto glass = Solid(4, 4, {0, 0, 255, 128});
    for (Renderer* r : {renderer.get(), static_cast<Renderer*>(offscreen.get())}) {
        r->BeginFrame(kSky);
        r->DrawPicture(*red, Square({100, 100}, 50), Color{});
        r->DrawPicture(*glass, Square({140, 100}, 40), Color{});
        r->FillRect({10, 200}, {30, 20}, Color{0, 1, 0, 1});
        r->DrawText("Hi", 30, {10, 10}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1});
        r->EndFrame();
    }
    auto shot = Shot(*renderer, dir.File("raster.png"));
    auto reference = Shot(*offscreen, dir.File("sdl.png"));
    ASSERT_TRUE(shot && reference);
    ASSERT_EQ(shot->width, 320);
    ASSERT_EQ(shot->height, 240);
    ExpectColor(At(*shot, 120, 125), {255, 0, 0, 255}, 0, "opaque picture");
    // The red square covers 100 to 150 across and the glass 140 to 180, so x = 145 lies in both.
    // Blue with alpha 128 over red leaves about half of each.
    ExpectColor(At(*shot, 145, 125), {128, 0, 127, 255}, 2, "see-through over the picture");
    ExpectColor(At(*shot, 20, 210), {0, 255, 0, 255}, 0, "rectangle");
    ExpectColor(At(*shot, 300, 200), kSkyBytes, 0, "cleared");
    // Text and every edge within a step of SDL's own drawing.
    int differing = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const Rgba a = At(*shot, x, y), b = At(*reference, x, y);
            for (int c = 0; c < 3; ++c) differing += std::abs(a[c] - b[c]) > 40;
        }
    // At most 767 of the 230400 colour values may differ by more than 40. That forgives edge
    // pixels smoothed in another way, but not a missing letter or a shifted shape.
    EXPECT_LT(differing, 320 * 240 / 100);
}

// The answer is true only between a finished frame and the next reason to draw. Asking for a
// capture or noting a window change clears it, and a new frame sets it again, so a caller that
// skips drawing on true still serves both.
TEST_F(RasterWindowTest, TellsWhenTheWindowStillShowsTheLastFrame) {
    EXPECT_FALSE(renderer->ShowsLastFrame()) << "nothing drawn yet";
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
    EXPECT_TRUE(renderer->ShowsLastFrame());
    renderer->CaptureNextFrame();
    EXPECT_FALSE(renderer->ShowsLastFrame()) << "a frame to be saved is drawn";
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
    EXPECT_TRUE(renderer->ShowsLastFrame());
    host->Canvas()->NoteWindowChange();
    EXPECT_FALSE(renderer->ShowsLastFrame()) << "an uncovered or resized window";
}

TEST_F(RasterWindowTest, APictureDrawnOrPreparedLetsItsPixelsGoAndFollowsItsLifetime) {
    auto picture = Solid(2, 2, {255, 0, 0, 255});
    // The loader gives green while rgba holds red, so the two sources can be told apart: a red
    // square below proves that the image was made from the pixels in memory and not read again.
    picture->loader = [](std::vector<std::uint32_t>& pixels, std::string&) {
        pixels.assign(4, Pack({0, 255, 0, 255}));
        return true;
    };
    renderer->PreparePicture(*picture);
    EXPECT_TRUE(picture->rgba.empty()) << "the image holds them; the file can give them again";
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*picture, Square({0, 0}, 20), Color{});
    renderer->EndFrame();
    auto shot = Shot(*renderer, dir.File("prepared.png"));
    ASSERT_TRUE(shot);
    ExpectColor(At(*shot, 10, 10), {255, 0, 0, 255}, 0, "made before the pixels went");
    picture.reset();
    // Created right after the first picture is destroyed, so it may land at the same address. An
    // image looked up by a stale address would still show red.
    auto green = Solid(2, 2, {0, 255, 0, 255});
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*green, Square({0, 0}, 20), Color{});
    renderer->EndFrame();
    shot = Shot(*renderer, dir.File("second.png"));
    ASSERT_TRUE(shot);
    ExpectColor(At(*shot, 10, 10), {0, 255, 0, 255}, 0, "a new picture shows its own pixels");
}

TEST_F(RasterWindowTest, ALargePictureNotYetReadIsReadStraightAtTheSizeItIsDrawnAt) {
    // 400x300 drawn in a 320x240 window: read at 320x240, never held whole.
    std::vector<std::uint32_t> rgba(400 * 300, Pack({30, 160, 90, 255}));
    const auto file = dir.File("large.png");
    ASSERT_TRUE(test::WritePng(file, 400, 300, rgba));
    std::string error;
    auto picture = LoadPicture(std::make_shared<SdlDecoder>(), file, "large", error);
    ASSERT_TRUE(picture) << error;
    renderer->BeginFrame(kSky);
    renderer->DrawPicture(*picture, Square({0, 0}, 240), Color{});
    renderer->EndFrame();
    // A read of the whole picture would have filled rgba, so finding it empty after drawing shows
    // that the renderer took the smaller reading.
    EXPECT_TRUE(picture->rgba.empty()) << "the whole picture was read";
    auto shot = Shot(*renderer, dir.File("large-shot.png"));
    ASSERT_TRUE(shot);
    // The file has one colour throughout, so scaling cannot change it, and a single step is left
    // for rounding.
    ExpectColor(At(*shot, 100, 100), {30, 160, 90, 255}, 1, "the fitted picture");
}

TEST_F(RasterWindowTest, TheRendererMayOutliveTheHost) {
    host.reset();
    renderer->BeginFrame(kSky);
    renderer->EndFrame();
}

TEST_F(SdlHostTest, PollsPointerEventsAndQuits) {
    SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, 40, 50);
    // Real events name the window they belong to, and this one does too. The screen and window are
    // both 320 by 240, so the position comes back unscaled.
    down.button.windowID = SDL_GetWindowID(host->Window());
    SDL_PushEvent(&down);
    bool quit = false;
    auto events = host->PollEvents(quit);
    EXPECT_FALSE(quit);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_EQ(events[0].position, glm::vec2(40, 50));

    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    host->PollEvents(quit);
    EXPECT_TRUE(quit);

    // Cleared by hand, so the check after the close event cannot pass on what Escape left behind.
    quit = false;
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    host->PollEvents(quit);
    EXPECT_TRUE(quit);
}

// The scancode is looked up from the key code in the current layout, and the pressed state follows
// the type, so the event agrees with itself whichever of these fields the host reads.
SDL_Event Key(SDL_Keycode key, bool repeat, Uint32 type = SDL_KEYDOWN) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return event;
}

TEST_F(SdlHostTest, EachKeyPressIsAKeyEventAndRepeatsAndReleasesAreNot) {
    for (const SDL_Event& event :
         {Key(SDLK_a, false), Key(SDLK_a, true), Key(SDLK_a, true), Key(SDLK_a, false, SDL_KEYUP),
          Key(SDLK_LALT, false), Key(SDLK_TAB, false), Key(SDLK_F4, false), Key(SDLK_SPACE, true)})
        SDL_PushEvent(const_cast<SDL_Event*>(&event));
    bool quit = false;
    const auto events = host->PollEvents(quit);
    EXPECT_FALSE(quit);
    ASSERT_EQ(events.size(), 4u);  // a, Alt, Tab, F4
    for (const auto& event : events) EXPECT_EQ(event.kind, Kind::Key);
}

struct FocusCase {
    const char* name;
    std::vector<SDL_WindowEventID> events;
    bool focused;
};

class SdlHostFocus : public SdlHostTest, public ::testing::WithParamInterface<FocusCase> {};

// Focus and visibility have to be remembered separately, and HasFocus needs both. The events are
// all queued before one poll, so they are handled in order and only the final state is checked.
TEST_P(SdlHostFocus, FollowsTheWindowsFocusAndWhetherItShows) {
    EXPECT_TRUE(host->HasFocus());  // until the window hears otherwise
    for (SDL_WindowEventID id : GetParam().events) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        event.window.windowID = SDL_GetWindowID(host->Window());
        SDL_PushEvent(&event);
    }
    bool quit = false;
    host->PollEvents(quit);
    EXPECT_FALSE(quit);
    EXPECT_EQ(host->HasFocus(), GetParam().focused);
}

// In "restoredWithoutFocus" the window loses focus, is minimized and comes back: it shows again,
// but the lost focus still counts, so the answer is false. In "focusedButHidden" it is the other
// way round. "shownAndFocused" needs both events to recover.
INSTANTIATE_TEST_SUITE_P(
    Events, SdlHostFocus,
    ::testing::Values(
        FocusCase{"focusLost", {SDL_WINDOWEVENT_FOCUS_LOST}, false},
        FocusCase{"focusBack", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, true},
        FocusCase{"minimized", {SDL_WINDOWEVENT_MINIMIZED}, false},
        FocusCase{"hidden", {SDL_WINDOWEVENT_HIDDEN}, false},
        FocusCase{"restored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, true},
        FocusCase{"restoredWithoutFocus",
                  {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                  false},
        FocusCase{
            "focusedButHidden", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
        FocusCase{"shownAndFocused",
                  {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SHOWN,
                   SDL_WINDOWEVENT_FOCUS_GAINED},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// The time between frames is real here, so only its limits can be tested: never negative, and
// never above kLongestFrame however long the process was held up.
TEST_F(SdlHostTest, FramesAreClampedAndOnlyWebAddressesOpen) {
    for (int i = 0; i < 3; ++i) {
        const double seconds = host->FrameSeconds();
        EXPECT_GE(seconds, 0.0);
        EXPECT_LE(seconds, SdlHost::kLongestFrame);
    }
    EXPECT_FALSE(host->OpenAddress("file:///etc/passwd"));
    host->KeepScreenAwake();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

// ---- Addresses ------------------------------------------------------------

TEST(AddressOpener, RefusesAnythingButWebAddresses) {
    // The program "true" ignores its arguments and ends at once with success, so the test needs no
    // browser, and a refusal can only come from the address.
    AddressOpener opener("true");
    for (const char* address :
         {"", "ftp://example.com", "file:///etc/passwd", "javascript:alert(1)", "http://",
          "mailto:someone@example.com", " https://example.com", "https://exa mple.com",
          "https://example.com\n--help", "market://details?id=x"}) {
        EXPECT_FALSE(AddressOpener::IsWebAddress(address)) << address;
        EXPECT_FALSE(opener.Open(address)) << address;
    }
    // No child was ever started, which shows that the refusal comes before the program is
    // launched.
    EXPECT_EQ(opener.Running(), 0);
}

TEST(AddressOpener, StartsTheProgramAndReapsIt) {
    AddressOpener opener("true");
    for (const char* address :
         {"http://example.com", "https://example.com/store/apps/details?id=a.b&hl=en"}) {
        EXPECT_TRUE(AddressOpener::IsWebAddress(address)) << address;
        EXPECT_TRUE(opener.Open(address)) << address;
    }
    // A child that already ended may have been reaped by the second Open.
    EXPECT_LE(opener.Running(), 2);
    // Waiting makes the count below certain; without it the result would depend on how fast the
    // children end.
    opener.WaitAll();
    EXPECT_EQ(opener.Running(), 0);
}

// The missing program has to be noticed by Open itself. A process that was created but could not
// run the program must count as a failure and must not remain among the running ones.
TEST(AddressOpener, FailsWhenTheProgramIsMissing) {
    AddressOpener opener("ff-no-such-program-anywhere");
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_EQ(opener.Running(), 0);
}

// ---- Headless host, clock, cache ------------------------------------------

TEST(HeadlessHost, FixedFramesNoInputAndRecordedAddresses) {
    HeadlessHost host;
    EXPECT_TRUE(host.Headless());
    EXPECT_EQ(host.ScreenSize(), glm::ivec2(1280, 720));
    // Exact equality is right here: headless frames have a fixed length and do not follow the
    // clock, so runs can be repeated with the same timing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(host.FrameSeconds(), 1.0 / 60.0);
    bool quit = false;
    EXPECT_TRUE(host.PollEvents(quit).empty());
    EXPECT_FALSE(quit);
    EXPECT_TRUE(host.OpenAddress("https://example.com/a"));
    EXPECT_TRUE(host.OpenAddress("https://example.com/b"));
    EXPECT_EQ(host.OpenedAddresses(),
              (std::vector<std::string>{"https://example.com/a", "https://example.com/b"}));
    host.KeepScreenAwake();
    host.SetScreenSize({800, 600});
    EXPECT_EQ(host.ScreenSize(), glm::ivec2(800, 600));
}

TEST(Calendar, GivesTheLocalTimeOrTheFixedDate) {
    const std::tm now = SystemCalendar().LocalNow();
    // tm_year counts from 1900, so 124 is 2024 and the 99 below is 1999. tm_mon counts from 0,
    // which makes 11 December. A machine whose clock stands before 2024 fails this check.
    EXPECT_GE(now.tm_year, 124);
    EXPECT_GE(now.tm_mon, 0);
    EXPECT_LE(now.tm_mon, 11);
    std::tm date{};
    date.tm_year = 99;
    date.tm_mon = 11;
    date.tm_mday = 24;
    const std::tm fixed = FixedCalendar(date).LocalNow();
    EXPECT_EQ(fixed.tm_year, 99);
    EXPECT_EQ(fixed.tm_mon, 11);
    EXPECT_EQ(fixed.tm_mday, 24);
}

TEST(Calendar, ADateGivenForARunIsARealMomentOrNothing) {
    struct Case {
        const char* text;
        const char* read;  // as strftime's "%F %T %w %j"; null: refused
    };
    // A date without a time means noon, and missing seconds mean zero. The last two numbers are
    // the weekday, counted from Sunday as 0, and the day of the year: 14 March 2026 is 31 + 28 +
    // 14 = 73, and 29 February 2028 is 31 + 29 = 60. Dates that do not exist are refused and not
    // rolled over into the next month, and so are short months, a space for the T, an hour without
    // minutes, and a zone letter.
    const Case cases[] = {
        {"2026-03-14", "2026-03-14 12:00:00 6 073"},
        {"2026-12-31T23:59:59", "2026-12-31 23:59:59 4 365"},
        {"2028-02-29T00:00", "2028-02-29 00:00:00 2 060"},
        {"2027-01-01T00:00:00", "2027-01-01 00:00:00 5 001"},
        {"2026-02-29", nullptr},
        {"2026-04-31", nullptr},
        {"2026-13-01", nullptr},
        {"2026-00-10", nullptr},
        {"1899-12-31", nullptr},
        {"2026-03-14T24:00", nullptr},
        {"2026-03-14T12:60", nullptr},
        {"2026-03-14 12:00", nullptr},
        {"2026-3-14", nullptr},
        {"2026-03-14T12", nullptr},
        {"2026-03-14T12:00:00Z", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto date = ParseLocalDate(c.text);
        if (!c.read) {
            EXPECT_FALSE(date) << c.text;
            continue;
        }
        ASSERT_TRUE(date) << c.text;
        char text[40];
        // The weekday and day of the year are printed from their own fields in the structure, so
        // this also checks that the parser fills them in. The longest text is 25 characters, well
        // within the buffer.
        std::strftime(text, sizeof text, "%F %T %w %j", &*date);
        EXPECT_STREQ(text, c.read) << c.text;
    }
}

TEST(LruCache, ForgetsTheLeastRecentlyUsed) {
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    // Finding counts as use. Without this lookup "a" would be the oldest entry, and inserting "c"
    // into the cache of two would push out "a" instead of "b".
    ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    // Inserting a key that is already there replaces its value and takes no new place, so nothing
    // is pushed out and the size stays at 2.
    cache.Insert("c", 4);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(*cache.Find("c"), 4);
}

}  // namespace
}  // namespace ff

namespace ff {
namespace {

TEST(LazyPictures, TheSizeComesFromTheHeaderAndThePixelsWhenFirstNeeded) {
    const test::ScratchDir dir;
    const auto file = dir.Path() / "lazy-picture.png";
    // A raw surface, freed by hand once the file is written; the surfaces in the earlier tests
    // free themselves through SurfacePtr.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 200));
    ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
    SDL_FreeSurface(surface);
    std::string error;
    auto picture = LoadPicture(std::make_shared<FileDecoder>(), file.string(), "lazy", error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 6);
    EXPECT_EQ(picture->height, 3);
    EXPECT_TRUE(picture->rgba.empty());  // nothing decoded yet
    // Asking for one alpha value is enough to have the file decoded. (5, 2) is the last pixel of
    // the 6 by 3 picture, so the row length is checked as well.
    EXPECT_EQ(picture->AlphaAt(5, 2), 200);
    EXPECT_EQ(picture->Pixels().size(), 18u);
    // With the file gone, the next lookup can succeed only from pixels kept in memory.
    std::filesystem::remove(file);
    EXPECT_EQ(picture->AlphaAt(0, 0), 200);  // kept once read
    // Column 6 is one past the last. Outside the picture the answer is fully transparent, so
    // callers may ask about any point without checking it first.
    EXPECT_EQ(picture->AlphaAt(6, 0), 0);    // outside
}

}  // namespace
}  // namespace ff
