// WAV reading and writing: just the RIFF subset festival writes and the game reads.
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace ff::baker {

namespace {

// Lowest byte first, as RIFF wants, whatever the host's own order: 36 becomes 24 00 00 00 in hex.
void Put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void Put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// Copies exactly four characters without the terminator, so the space in "fmt " is part of the
// tag.
void PutTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// The caller must make sure four bytes exist at `at`. The cast to unsigned char stops bytes above
// 0x7f from being sign-extended into the higher bits.
std::uint32_t Get32(const std::vector<char>& in, size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}

std::uint16_t Get16(const std::vector<char>& in, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Sound& sound) {
    std::filesystem::create_directories(file.parent_path());
    std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(sound.rate));
    // Bytes per second: at 44100 Hz, two bytes a sample make 88200.
    Put32(out, static_cast<std::uint32_t>(sound.rate * 2));
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : sound.samples) {
        // Clamping comes before scaling so the rounded value fits 16 bits: 1.5 is written as 32767
        // and -1 as -32767.
        float c = std::clamp(s, -1.0f, 1.0f);
        auto v = static_cast<std::int16_t>(std::lround(c * 32767.0f));
        Put16(out, static_cast<std::uint16_t>(v));
    }
    std::ofstream f(file, std::ios::binary);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

Sound ReadWav(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::vector<char> in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    Sound sound;
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVE", 4) != 0)
        return sound;
    int channels = 1, bits = 16;
    size_t at = 12;
    // The guard guarantees a whole chunk header, so `body` is never past the end and the
    // subtraction below cannot wrap.
    while (at + 8 <= in.size()) {
        std::uint32_t size = Get32(in, at + 4);
        size_t body = at + 8;
        // A stream may leave the data size unset; take what is there.
        size_t avail = std::min<size_t>(size, in.size() - body);
        // Must come before the data chunk, which ends the reading; without it the sound is taken
        // as 16-bit mono at the default rate.
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && avail >= 16) {
            channels = Get16(in, body + 2);
            sound.rate = static_cast<int>(Get32(in, body + 4));
            bits = Get16(in, body + 14);
        } else if (std::memcmp(in.data() + at, "data", 4) == 0) {
            if (bits != 16 || channels < 1) return Sound{};
            if (size == 0 || size == 0xffffffffu) avail = in.size() - body;
            // Only whole frames count: 10 bytes of stereo hold two frames, and the last 2 bytes
            // are dropped.
            size_t frames = avail / (2 * static_cast<size_t>(channels));
            sound.samples.resize(frames);
            // Steps a whole frame at a time and reads its first sample, which picks the first
            // channel. Dividing by 32768 maps the lowest value to exactly -1.
            for (size_t i = 0; i < frames; ++i)
                sound.samples[i] =
                    static_cast<std::int16_t>(Get16(in, body + i * 2 * channels)) / 32768.0f;
            return sound;
        }
        // Chunks are padded to an even length that the size does not count: a body of 5 bytes
        // takes up 6.
        at = body + size + (size & 1);
    }
    return Sound{};
}

}  // namespace ff::baker
