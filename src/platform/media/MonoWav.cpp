/*
 * Converts between float samples and the bytes of a mono 16-bit WAV file. Reading loads the whole
 * file, lets CheckHeader walk the chunks to the samples, then scales them to floats. Writing
 * builds the file in memory with a fixed 44-byte header and hands it to ReplaceFile. Numbers are
 * put together byte by byte in little-endian order, so the machine's own order does not matter.
 */
#include "platform/media/MonoWav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/core/FileRead.h"
#include "platform/core/FileReplace.h"

namespace ff {

namespace {

// The RIFF start takes 12 bytes, the format chunk 8 + 16 and the data chunk's own header 8.
constexpr std::size_t kHeaderBytes = 44;
// A few seconds a line; anything far longer is no recording of ours.
constexpr std::size_t kMaxBytes = 16u << 20;
constexpr int kMinRate = 8000, kMaxRate = 192000;

std::uint32_t U32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::uint16_t U16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

void Put32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void Put16(std::string& b, std::uint16_t v) {
    b.push_back(static_cast<char>(v & 0xff));
    b.push_back(static_cast<char>(v >> 8));
}

// The data chunk's start and length, after the format chunk checked as mono 16-bit PCM.
std::optional<std::string> CheckHeader(const std::string& b, std::size_t& data, std::size_t& length,
                                       int& rate) {
    if (b.size() < kHeaderBytes || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return "not a WAV file";
    std::size_t at = 12;
    bool format = false;
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // Compared with what is left, not as body + size, which could wrap where size_t has 32
        // bits. The loop condition keeps body within the file, so the subtraction cannot wrap.
        if (size > b.size() - body) return "chunk '" + id + "' runs past the end of the file";
        if (id == "fmt ") {
            if (size < 16) return "format chunk too short";
            if (U16(b, body) != 1 || U16(b, body + 2) != 1 || U16(b, body + 14) != 16)
                return "not mono 16-bit PCM";
            rate = static_cast<int>(U32(b, body + 4));
            // A stored rate too big for an int turns negative in the cast and fails the lower
            // bound.
            if (rate < kMinRate || rate > kMaxRate) return "sample rate out of range";
            format = true;
        } else if (id == "data") {
            if (!format) return "data before the format chunk";
            data = body;
            // Half a sample at the end is dropped: 7 bytes count as 6, three samples.
            length = size & ~std::size_t{1};
            return std::nullopt;
        }
        // Chunks start at even offsets, so an odd one is followed by a pad byte: a body at 20 of
        // size 5 puts the next chunk at 26. An empty chunk still moves on by its 8-byte header, so
        // the walk ends.
        at = body + size + (size & 1);
    }
    return "no data chunk";
}

}  // namespace

std::optional<MonoSound> ReadMonoWav(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> bytes = ReadTextFile(file, error, kMaxBytes);
    if (!bytes) return std::nullopt;
    std::size_t data = 0, length = 0;
    MonoSound sound;
    if (auto problem = CheckHeader(*bytes, data, length, sound.rate)) {
        error = *problem;
        return std::nullopt;
    }
    if (length == 0) {
        error = "no samples";
        return std::nullopt;
    }
    sound.samples.reserve(length / 2);
    // Dividing by 32768 maps -32768 to exactly -1 and keeps 32767 just under 1.
    for (std::size_t i = 0; i < length; i += 2)
        sound.samples.push_back(static_cast<std::int16_t>(U16(*bytes, data + i)) / 32768.0f);
    return sound;
}

std::optional<std::string> WriteMonoWav(const std::filesystem::path& file, const MonoSound& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    std::string b = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36. One sample makes it 38, in a
    // file of 46 bytes.
    Put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, 1);
    Put32(b, static_cast<std::uint32_t>(sound.rate));
    Put32(b, static_cast<std::uint32_t>(sound.rate * 2));
    Put16(b, 2);
    Put16(b, 16);
    b += "data";
    Put32(b, dataBytes);
    for (float s : sound.samples) {
        // Without the clamp a sample of 2.0 would scale to 65534 and wrap to -2.
        const float c = std::clamp(s, -1.0f, 1.0f);
        Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return ReplaceFile(file, b);
}

}  // namespace ff
