/*
 * Decodes an Ogg Vorbis stream held in memory into interleaved 16-bit samples. ReadOgg opens it
 * through callbacks that treat a MemoryStream as a file, checks the length, allocates the buffer
 * once and fills it piece by piece. `out` is written only after the last check, so a failure
 * leaves it as it was.
 */
#include "platform/media/OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ff {

namespace {

// The bytes libvorbisfile reads through its callbacks, and how far it has read.
struct MemoryStream {
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t ReadMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    const std::size_t wanted = size * count;
    // SeekMemory keeps `at` within the bytes, so this cannot wrap. At the end it gives 0, which
    // the library takes as the end of the file.
    const std::size_t given = std::min(wanted, stream.bytes.size() - stream.at);
    std::memcpy(into, stream.bytes.data() + stream.at, given);
    stream.at += given;
    return size == 0 ? 0 : given / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(stream.bytes.size());
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(stream.at);
    if (whence == SEEK_END) to += size;
    // The very end is a valid place to seek to: the library goes there to find the stream's
    // length.
    if (to < 0 || to > size) return -1;
    stream.at = static_cast<std::size_t>(to);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->at);
}

// An open decoder, cleared however the reading ends.
struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;
    ~VorbisFile() {
        // Only an opened file is cleared here, as a failed ov_open_callbacks has already cleaned
        // up after itself.
        if (open) ov_clear(&file);
    }
};

constexpr int kLittleEndian = 0;
constexpr int kSixteenBits = 2;
constexpr int kSigned = 1;

}  // namespace

bool LooksLikeOgg(std::string_view bytes) {
    return bytes.substr(0, 4) == "OggS";
}

bool ReadOgg(std::string_view bytes, OggSamples& out, std::string& error, std::size_t maxFrames) {
    // Declared before the decoder, so it is destroyed after it: the decoder keeps a pointer to
    // this stream.
    MemoryStream stream{bytes};
    // There is no close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    VorbisFile vorbis;
    if (ov_open_callbacks(&stream, &vorbis.file, nullptr, 0, callbacks) != 0) {
        error = "it is not an Ogg Vorbis file";
        return false;
    }
    vorbis.open = true;
    const vorbis_info* info = ov_info(&vorbis.file, -1);
    const ogg_int64_t frames = ov_pcm_total(&vorbis.file, -1);
    // ov_pcm_total reports its errors as negative numbers, so this covers them as well as an empty
    // stream.
    if (!info || info->channels <= 0 || frames <= 0) {
        error = "it holds no samples";
        return false;
    }
    // Checked before the buffer is allocated. A frame is one sample for each channel: 1000 stereo
    // frames need 2000 samples, 4000 bytes.
    if (static_cast<std::uint64_t>(frames) > maxFrames) {
        error = "it is too long";
        return false;
    }
    // Decoded little-endian, which every machine the game runs on is.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * info->channels);
    const std::size_t total = samples.size() * sizeof(std::int16_t);
    std::size_t filled = 0;
    auto* into = reinterpret_cast<char*>(samples.data());
    while (filled < total) {
        int section = 0;
        // One call gives only a small part of the sound, counted in bytes, hence the loop.
        const long got = ov_read(&vorbis.file, into + filled, static_cast<int>(total - filled),
                                 kLittleEndian, kSixteenBits, kSigned, &section);
        if (got < 0) {
            error = "its samples are damaged";
            return false;
        }
        // The stream has ended, perhaps early; the check after the loop decides.
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled < total) {
        error = "it ends before its last sample";
        return false;
    }
    out.rate = static_cast<int>(info->rate);
    out.channels = info->channels;
    out.samples = std::move(samples);
    return true;
}

}  // namespace ff
