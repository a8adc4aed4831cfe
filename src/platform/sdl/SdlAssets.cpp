// Picture and sound files read through SDL_image and SDL's WAV loader, turned
// into the formats the game keeps: RGBA bytes and 16-bit mono 44100 Hz samples (the rate
// the clips are baked at and the sound card is opened at, so playing them converts nothing).
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/Backend.h"
#include "platform/sdl/AudioConvert.h"
#include "platform/sdl/SdlHandles.h"

namespace ff {

namespace {

constexpr int kClipRate = 44100;
constexpr int kClipChannels = 1;

struct WavDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
using WavBuffer = std::unique_ptr<Uint8, WavDeleter>;

std::string Failure(const char* what, const std::string& file) {
    return std::string("cannot load ") + what + " " + file + ": " + SDL_GetError();
}

// Copies the rows of an RGBA32 surface (bytes R, G, B, A) into the picture.
void CopyPixels(const SDL_Surface& surface, Picture& picture) {
    picture.width = surface.w;
    picture.height = surface.h;
    picture.rgba.resize(static_cast<size_t>(surface.w) * surface.h);
    const auto* source = static_cast<const Uint8*>(surface.pixels);
    const size_t rowBytes = static_cast<size_t>(surface.w) * 4;
    for (int y = 0; y < surface.h; ++y) {
        std::memcpy(picture.rgba.data() + static_cast<size_t>(y) * surface.w,
                    source + static_cast<size_t>(y) * surface.pitch, rowBytes);
    }
}

// Resamples and mixes down whatever the file holds.
bool ConvertToClip(const SDL_AudioSpec& spec, const Uint8* data, Uint32 length, AudioClip& clip) {
    std::vector<Uint8> converted;
    const AudioFormat from{spec.format, spec.channels, spec.freq};
    if (!ConvertAudio(from, data, length, AudioFormat{AUDIO_S16SYS, kClipChannels, kClipRate},
                      converted))
        return false;
    clip.samples.resize(converted.size() / sizeof(std::int16_t));
    std::memcpy(clip.samples.data(), converted.data(), clip.samples.size() * sizeof(std::int16_t));
    clip.sampleRate = kClipRate;
    clip.channels = kClipChannels;
    return true;
}

}  // namespace

namespace {

// Pictures larger than this on either side are refused: the game's largest is
// 2048 pixels wide, and a file that claims more is damaged or not ours.
constexpr std::uint32_t kMaxPictureSide = 8192;

enum class PngHeader { Read, Unreadable, TooLarge };

// The size of a PNG from its header (the IHDR chunk comes first), without decoding it.
PngHeader PngSize(const std::string& file, int& width, int& height) {
    SDL_RWops* io = SDL_RWFromFile(file.c_str(), "rb");
    if (!io) return PngHeader::Unreadable;
    unsigned char header[24] = {};
    const size_t got = SDL_RWread(io, header, 1, sizeof header);
    SDL_RWclose(io);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got != sizeof header || std::memcmp(header, kSignature, 8) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0)
        return PngHeader::Unreadable;
    auto big = [&](int at) {
        return (static_cast<std::uint32_t>(header[at]) << 24) | (header[at + 1] << 16) |
               (header[at + 2] << 8) | header[at + 3];
    };
    const std::uint32_t w = big(16), h = big(20);
    if (w == 0 || h == 0) return PngHeader::Unreadable;
    if (w > kMaxPictureSide || h > kMaxPictureSide) return PngHeader::TooLarge;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return PngHeader::Read;
}

bool DecodePicture(const std::string& file, Picture& picture, std::string& error) {
    SurfacePtr loaded{IMG_Load(file.c_str())};
    if (!loaded) {
        error = Failure("picture", file);
        return false;
    }
    SurfacePtr rgba{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        error = Failure("picture", file);
        return false;
    }
    CopyPixels(*rgba, picture);
    SDL_UnlockSurface(rgba.get());
    return true;
}

}  // namespace

std::shared_ptr<Picture> LoadPicture(const std::string& file, const std::string& name,
                                     std::string& error) {
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    int width = 0, height = 0;
    const PngHeader header = PngSize(file, width, height);
    if (header == PngHeader::TooLarge) {
        error = "cannot load picture " + file + ": larger than " + std::to_string(kMaxPictureSide) +
                " pixels on a side";
        return nullptr;
    }
    if (header == PngHeader::Read) {
        picture->width = width;
        picture->height = height;
        picture->loader = [file, width, height](std::vector<std::uint32_t>& pixels,
                                                std::string& failure) {
            Picture decoded;
            if (!DecodePicture(file, decoded, failure)) return false;
            if (decoded.width != width || decoded.height != height) {
                failure = "cannot load picture " + file + ": its size differs from its header";
                return false;
            }
            pixels = std::move(decoded.rgba);
            return true;
        };
        return picture;
    }
    if (!DecodePicture(file, *picture, error)) return nullptr;
    if (static_cast<std::uint32_t>(picture->width) > kMaxPictureSide ||
        static_cast<std::uint32_t>(picture->height) > kMaxPictureSide) {
        error = "cannot load picture " + file + ": larger than " + std::to_string(kMaxPictureSide) +
                " pixels on a side";
        return nullptr;
    }
    return picture;
}

std::shared_ptr<AudioClip> LoadClip(const std::string& file, const std::string& name,
                                    std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &raw, &length)) {
        error = Failure("sound", file);
        return nullptr;
    }
    WavBuffer data{raw};
    if (!data || length == 0) {
        error = "cannot load sound " + file + ": it holds no samples";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    if (!ConvertToClip(spec, data.get(), length, *clip)) {
        error = Failure("sound", file);
        return nullptr;
    }
    return clip;
}

}  // namespace ff
