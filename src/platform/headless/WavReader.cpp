/*
 * Reads WAV bytes into 16-bit samples and converts them to mono at a wanted rate. ReadWav walks
 * the file's chunks: the format chunk must come before the data chunk, whose samples end the walk.
 * ReadFormat lets through only layouts that ReadSamples can handle, with at least one channel, and
 * the later divisions by sample width and channel count rely on that.
 */
#include "platform/headless/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ff {

namespace {

// Going through unsigned char matters where char is signed: a byte of 0xFF would otherwise spread
// ones over the higher bits. The caller makes sure that four bytes are there.
std::uint32_t Little32(std::string_view b, size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t Little16(std::string_view b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

struct Format {
    bool floating = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

bool ReadFormat(std::string_view chunk, Format& format, std::string& error) {
    if (chunk.size() < 16) {
        error = "its format chunk is short";
        return false;
    }
    const int tag = Little16(chunk, 0);
    format.channels = Little16(chunk, 2);
    // A rate too big for int turns negative here and is then refused by the lower limit of 1000.
    format.rate = static_cast<int>(Little32(chunk, 4));
    format.bits = Little16(chunk, 14);
    format.floating = tag == 3;
    // Tag 1 is integer PCM and tag 3 is floating point.
    if (tag != 1 && tag != 3) {
        error = "it is not PCM";
        return false;
    }
    const bool integerBits = !format.floating && (format.bits == 8 || format.bits == 16);
    if ((!integerBits && !(format.floating && format.bits == 32)) || format.channels < 1 ||
        format.channels > 8 || format.rate < 1000 || format.rate > 192000) {
        error = "it has an unsupported format";
        return false;
    }
    return true;
}

void ReadSamples(std::string_view data, const Format& format, WavSamples& out) {
    const size_t width = static_cast<size_t>(format.bits / 8);
    const size_t count = data.size() / width;
    out.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (format.floating) {
            const std::uint32_t raw = Little32(data, i * 4);
            float level = 0.0f;
            std::memcpy(&level, &raw, sizeof level);
            // A NaN would pass through clamp unchanged and has no meaningful rounding, so it
            // becomes silence, as do infinities.
            if (!std::isfinite(level)) level = 0.0f;
            out.samples[i] =
                static_cast<std::int16_t>(std::lround(std::clamp(level, -1.0f, 1.0f) * 32767.0f));
            continue;
        }
        // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        out.samples[i] =
            format.bits == 16
                ? static_cast<std::int16_t>(Little16(data, i * 2))
                : static_cast<std::int16_t>((static_cast<unsigned char>(data[i]) - 128) * 256);
    }
    // Drops an incomplete last frame: 7 stereo samples become 6.
    out.samples.resize(count - count % static_cast<size_t>(format.channels));
}

}  // namespace

bool ReadWav(std::string_view bytes, WavSamples& out, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "it is not a WAVE file";
        return false;
    }
    Format format;
    bool haveFormat = false;
    // Goes on only while a whole 8-byte chunk header is left, which also keeps the subtraction in
    // the size below from wrapping.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        // A stream writer may leave the size unset: take what is there.
        const size_t size = std::min<size_t>(Little32(bytes, at + 4), bytes.size() - at - 8);
        const std::string_view chunk = bytes.substr(at + 8, size);
        if (id == "fmt ") {
            if (!ReadFormat(chunk, format, error)) return false;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "its samples come before their format";
                return false;
            }
            ReadSamples(chunk, format, out);
            out.rate = format.rate;
            out.channels = format.channels;
            if (out.samples.empty()) {
                error = "it holds no samples";
                return false;
            }
            return true;
        }
        // Chunks are padded to an even length, so one of 5 bytes moves the position by 8 + 5 + 1 =
        // 14.
        at += 8 + size + (size & 1);
    }
    error = "it has no samples";
    return false;
}

std::vector<std::int16_t> ToClipFormat(const WavSamples& wav, int rate) {
    const size_t frames = wav.samples.size() / static_cast<size_t>(wav.channels);
    std::vector<float> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < wav.channels; ++c)
            sum += wav.samples[f * static_cast<size_t>(wav.channels) + static_cast<size_t>(c)];
        // The average, unlike the sum, stays within the 16-bit range.
        mono[f] = sum / static_cast<float>(wav.channels);
    }
    if (wav.rate == rate) {
        std::vector<std::int16_t> out(frames);
        for (size_t f = 0; f < frames; ++f)
            out[f] = static_cast<std::int16_t>(std::lround(mono[f]));
        return out;
    }
    // Source frames per output frame: from 24000 to 48000 Hz the step is 0.5, and 100 frames
    // become 200.
    const double step = static_cast<double>(wav.rate) / rate;
    const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
    std::vector<std::int16_t> out(outFrames);
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto left = static_cast<size_t>(at);
        // The last outputs can lie past the last source frame's start: at 99.5 of 100 frames, left
        // is 99 and right is held to 99 too. With no frames the loop does not run, so frames - 1
        // cannot wrap.
        const size_t right = std::min(left + 1, frames - 1);
        const auto t = static_cast<float>(at - static_cast<double>(left));
        // Blends the two neighbours by distance: at 10.25 it takes three quarters of frame 10 and
        // one quarter of frame 11.
        out[i] = static_cast<std::int16_t>(std::lround(mono[left] * (1.0f - t) + mono[right] * t));
    }
    return out;
}

}  // namespace ff
