// Ogg Vorbis encoding through libvorbisenc, one clip in one call.
#include "OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "platform/media/OggReader.h"

namespace ff::baker {

namespace {

// The samples handed to the encoder at a time: large enough to keep the call count down.
constexpr std::size_t kBlockFrames = 4096;
// The serial number of the one logical stream: any fixed number keeps the bake repeatable.
constexpr int kStreamSerial = 1;
// The longest clip decoded again to check its peaks: longer than any the baker makes.
constexpr std::size_t kMaxCheckedFrames = 20u * 60u * kSampleRate;
// Encodings tried before the ceiling is met: the second or third nearly always meets it.
constexpr int kCeilingRounds = 6;
// How far under the ceiling the limiter aims beyond what the encoding added last time.
constexpr double kCeilingMargin = 0.05;  // dB

// libvorbis's and libogg's encoder state, released in the order the library asks.
class VorbisEncoder {
  public:
    VorbisEncoder(int rate, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
            vorbis_info_clear(&info);
            throw std::runtime_error("vorbis cannot encode at rate " + std::to_string(rate));
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kStreamSerial);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;
    ~VorbisEncoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    void WriteHeaders() {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // The audio starts on a page of its own, as the format asks.
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) Append(page);
    }

    // Samples, then an empty call for the end of the stream.
    void Write(const float* samples, std::size_t frames) {
        if (frames > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(frames));
            std::transform(samples, samples + frames, buffer[0],
                           [](float s) { return std::clamp(s, -1.0f, 1.0f); });
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
        Drain(frames == 0);
    }

    std::string Take() { return std::move(bytes); }

  private:
    // Pages go out as they fill; the last is flushed once the stream has ended.
    void Drain(bool ended) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) Append(page);
            }
        }
        if (ended)
            while (ogg_stream_flush(&stream, &page) != 0) Append(page);
    }

    void Append(const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

}  // namespace

std::string EncodeOgg(const Sound& sound, float quality) {
    VorbisEncoder encoder(sound.rate, quality);
    encoder.WriteHeaders();
    for (std::size_t at = 0; at < sound.samples.size(); at += kBlockFrames)
        encoder.Write(sound.samples.data() + at, std::min(kBlockFrames, sound.samples.size() - at));
    encoder.Write(nullptr, 0);
    return encoder.Take();
}

Sound DecodeOgg(const std::string& bytes) {
    OggSamples decoded;
    std::string ignored;
    Sound sound;
    if (!ReadOgg(bytes, decoded, ignored, kMaxCheckedFrames) || decoded.channels != 1) return sound;
    sound.rate = decoded.rate;
    sound.samples.reserve(decoded.samples.size());
    for (std::int16_t s : decoded.samples)
        sound.samples.push_back(static_cast<float>(s) / 32768.0f);
    return sound;
}

EvenClip EncodeOggEven(const Sound& sound, double target, double ceiling) {
    EvenClip clip;
    double aim = ceiling;  // the limiter's ceiling
    double trim = 0;       // dB on the whole clip, where the limiter has nothing to take
    double lastPeak = HUGE_VAL;
    for (int round = 0; round < kCeilingRounds; ++round) {
        clip.pcm = sound;
        NormaliseLoudness(clip.pcm, target, aim);
        const auto gain = static_cast<float>(std::pow(10.0, trim / 20.0));
        for (float& s : clip.pcm.samples) s *= gain;
        clip.ogg = EncodeOgg(clip.pcm);
        const Sound decoded = DecodeOgg(clip.ogg);
        if (decoded.samples.empty()) break;
        const double peak = MeasureLoudness(decoded).truePeak;
        if (peak <= ceiling) break;
        // A lower limiter lowers the peaks of a clip it limits; one whose peaks were
        // under it already stays as it was, and is turned down whole instead.
        const double excess = peak - ceiling + kCeilingMargin;
        if (peak < lastPeak - kCeilingMargin)
            aim -= excess;
        else
            trim -= excess;
        lastPeak = peak;
    }
    return clip;
}

}  // namespace ff::baker
