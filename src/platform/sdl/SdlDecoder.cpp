#include "platform/sdl/SdlDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/FileRead.h"
#include "platform/media/OggReader.h"
#include "platform/media/WebpReader.h"
#include "platform/sdl/AudioConvert.h"
#ifndef __EMSCRIPTEN__
#include "platform/sdl/PngFitted.h"
#endif
#include "platform/sdl/SdlHandles.h"

namespace ff {

namespace {

struct WavDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
using WavBuffer = std::unique_ptr<Uint8, WavDeleter>;

// Takes SDL's last error, so it must be called before another SDL call can replace that text.
std::string Failure(const char* what, const std::string& file) {
    return std::string("cannot load ") + what + " " + file + ": " + SDL_GetError();
}

// Converts a surface without a palette or a colour key straight into the
// picture's RGBA32 pixels (bytes R, G, B, A), with no converted surface between;
// false (the picture left empty) for other surfaces.
bool ConvertInto(const SDL_Surface& surface, Picture& picture) {
    // SDL_ConvertPixels is given only a pixel format, with no palette or colour key, so such
    // surfaces would lose their colours or their transparency here.
    if (SDL_ISPIXELFORMAT_INDEXED(surface.format->format) ||
        SDL_HasColorKey(const_cast<SDL_Surface*>(&surface)))
        return false;
    picture.width = surface.w;
    picture.height = surface.h;
    // One element holds a whole pixel; widening before the multiplication keeps a large picture's
    // count from overflowing int.
    picture.rgba.resize(static_cast<size_t>(surface.w) * surface.h);
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels,
                          surface.pitch, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                          surface.w * 4) == 0)
        return true;
    // Gives the buffer back before the fallback makes a converted surface; the width and height
    // stay set until CopyPixels writes them again.
    picture.rgba.clear();
    picture.rgba.shrink_to_fit();
    return false;
}

// Copies the rows of an RGBA32 surface (bytes R, G, B, A) into the picture.
void CopyPixels(const SDL_Surface& surface, Picture& picture) {
    picture.width = surface.w;
    picture.height = surface.h;
    picture.rgba.resize(static_cast<size_t>(surface.w) * surface.h);
    const auto* source = static_cast<const Uint8*>(surface.pixels);
    const size_t rowBytes = static_cast<size_t>(surface.w) * 4;
    for (int y = 0; y < surface.h; ++y) {
        // The target advances in pixels, the source in bytes by its pitch, which may include
        // padding. With a width of 3 and a pitch of 16, row 1 is copied from byte 16 to pixel 3,
        // 12 bytes long.
        std::memcpy(picture.rgba.data() + static_cast<size_t>(y) * surface.w,
                    source + static_cast<size_t>(y) * surface.pitch, rowBytes);
    }
}

// Resamples and mixes down whatever the file holds; samples already in the
// clips' format are copied once, straight into the clip.
bool ConvertToClip(const SDL_AudioSpec& spec, const Uint8* data, Uint32 length, AudioClip& clip) {
    clip.sampleRate = kClipRate;
    clip.channels = kClipChannels;
    if (spec.format == AUDIO_S16SYS && spec.channels == kClipChannels && spec.freq == kClipRate) {
        // The division drops an incomplete last sample, and the copy uses the rounded size: 7
        // bytes give 3 samples and 6 bytes copied.
        clip.samples.resize(length / sizeof(std::int16_t));
        std::memcpy(clip.samples.data(), data, clip.samples.size() * sizeof(std::int16_t));
        return true;
    }
    std::vector<Uint8> converted;
    const AudioFormat from{spec.format, spec.channels, spec.freq};
    if (!ConvertAudio(from, data, length, AudioFormat{AUDIO_S16SYS, kClipChannels, kClipRate},
                      converted))
        return false;
    clip.samples.resize(converted.size() / sizeof(std::int16_t));
    std::memcpy(clip.samples.data(), converted.data(), clip.samples.size() * sizeof(std::int16_t));
    return true;
}

// A clip is at most ten minutes of 16-bit stereo at 48 kHz.
constexpr std::size_t kMaxOggFrames = 10u * 60u * 48000u;
constexpr std::size_t kMaxOggBytes = kMaxOggFrames * 4u;

bool StartsAsOgg(const std::string& file) {
    std::string ignored;  // a file that cannot be read is reported by the WAV reader
    bool cut = false;
    const auto start = ReadTextFileStart(file, ignored, 4, cut);
    return start && LooksLikeOgg(*start);
}

bool DecodeOggClip(const std::string& file, AudioClip& clip, std::string& error) {
    std::string readError;
    const auto bytes = ReadTextFile(file, readError, kMaxOggBytes);
    OggSamples ogg;
    if (!bytes || !ReadOgg(*bytes, ogg, readError, kMaxOggFrames)) {
        error = "cannot load sound " + file + ": " + readError;
        return false;
    }
    SDL_AudioSpec spec{};
    spec.format = AUDIO_S16SYS;
    spec.channels = static_cast<Uint8>(ogg.channels);
    spec.freq = ogg.rate;
    const auto length = static_cast<Uint32>(ogg.samples.size() * sizeof(std::int16_t));
    if (!ConvertToClip(spec, reinterpret_cast<const Uint8*>(ogg.samples.data()), length, clip)) {
        error = Failure("sound", file);
        return false;
    }
    return true;
}

}  // namespace

bool SdlDecoder::DecodePicture(const std::string& file, Picture& picture,
                               std::string& error) const {
    // libwebp reads WebP alike for every back end, whatever SDL_image was built with.
    if (IsWebpFile(file)) return DecodeWebpFile(file, picture, error);
    SurfacePtr loaded{IMG_Load(file.c_str())};
    if (!loaded) {
        error = Failure("picture", file);
        return false;
    }
    if (SDL_LockSurface(loaded.get()) == 0) {
        const bool converted = ConvertInto(*loaded, picture);
        SDL_UnlockSurface(loaded.get());
        if (converted) return true;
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

bool SdlDecoder::DecodeClip(const std::string& file, AudioClip& clip, std::string& error) const {
    if (StartsAsOgg(file)) return DecodeOggClip(file, clip, error);
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &raw, &length)) {
        error = Failure("sound", file);
        return false;
    }
    WavBuffer data{raw};
    if (!data || length == 0) {
        error = "cannot load sound " + file + ": it holds no samples";
        return false;
    }
    if (!ConvertToClip(spec, data.get(), length, clip)) {
        error = Failure("sound", file);
        return false;
    }
    return true;
}

bool SdlDecoder::DecodePictureFitted(const std::string& file, glm::ivec2 size,
                                     std::vector<std::uint32_t>& pixels) const {
#ifdef __EMSCRIPTEN__
    (void)file;
    (void)size;
    (void)pixels;
    // False without a message sends the caller to the whole picture's reading.
    return false;
#else
    std::string ignored;  // the whole picture's reading reports what is wrong
    return ReadPngFitted(file, size, pixels, ignored);
#endif
}

}  // namespace ff
