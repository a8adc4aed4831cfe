/*
 * Decodes picture and sound files straight from disk into the game's own formats. A picture goes
 * to the WebP reader or through libpng's two-step read; a sound is read whole into memory, decoded
 * as Ogg or WAV, then converted to the clip rate. The object keeps no state between calls, and
 * failures come back as false with a message naming the file.
 */
#include "platform/headless/FileDecoder.h"

#include <png.h>

#include <cmath>
#include <cstring>

#include "platform/core/FileRead.h"
#include "platform/headless/WavReader.h"
#include "platform/media/MediaFiles.h"
#include "platform/media/OggReader.h"
#include "platform/media/WebpReader.h"

namespace ff {

namespace {

// A clip is at most ten minutes of 16-bit stereo at 48 kHz.
constexpr std::size_t kMaxSoundFrames = 10u * 60u * 48000u;
// Four bytes a frame (two 16-bit channels) plus 4096 spare for headers: 28,800,000 frames make
// 115,204,096 bytes.
constexpr std::size_t kMaxSoundBytes = kMaxSoundFrames * 4u + 4096u;

// The samples of a WAV or an Ogg Vorbis file, told apart by their first bytes.
bool ReadSound(const std::string& bytes, WavSamples& wav, std::string& error) {
    // Whatever is not Ogg goes to the WAV reader, whose message then explains an unknown file. Ogg
    // also gets the frame limit, since a small compressed file can decode to a very long sound.
    if (!LooksLikeOgg(bytes)) return ReadWav(bytes, wav, error);
    return ReadOgg(bytes, wav, error, kMaxSoundFrames);
}

// Frees libpng's read state on every way out of DecodePicture, early returns included. The braces
// zero the struct, which libpng requires before a read begins.
struct PngImage {
    png_image image{};
    ~PngImage() { png_image_free(&image); }
};

}  // namespace

bool FileDecoder::DecodePicture(const std::string& file, Picture& picture,
                                std::string& error) const {
    if (IsWebpFile(file)) return DecodeWebpFile(file, picture, error);
    PngImage png;
    png.image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png.image, file.c_str())) {
        error = "cannot load picture " + file + ": " + png.image.message;
        return false;
    }
    if (png.image.width > kMaxPictureSide || png.image.height > kMaxPictureSide) {
        error = PictureTooLarge(file);
        return false;
    }
    // Set after the header is read, because beginning the read fills in the file's own format.
    // RGBA takes four bytes a pixel, so one uint32 holds each.
    png.image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(png.image.width) * png.image.height);
    if (!png_image_finish_read(&png.image, nullptr, pixels.data(), 0, nullptr)) {
        error = "cannot load picture " + file + ": " + png.image.message;
        return false;
    }
    picture.width = static_cast<int>(png.image.width);
    picture.height = static_cast<int>(png.image.height);
    picture.rgba = std::move(pixels);
    return true;
}

bool FileDecoder::DecodeClip(const std::string& file, AudioClip& clip, std::string& error) const {
    std::string readError;
    auto bytes = ReadTextFile(file, readError, kMaxSoundBytes);
    if (!bytes) {
        error = "cannot load sound " + file + ": " + readError;
        return false;
    }
    WavSamples wav;
    if (!ReadSound(*bytes, wav, readError)) {
        error = "cannot load sound " + file + ": " + readError;
        return false;
    }
    clip.samples = ToClipFormat(wav, kClipRate);
    clip.sampleRate = kClipRate;
    clip.channels = kClipChannels;
    return true;
}

}  // namespace ff
