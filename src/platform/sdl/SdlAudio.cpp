#include "platform/sdl/SdlAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/media/MediaDecoder.h"
#include "platform/sdl/AudioConvert.h"
#include "platform/sdl/QuietAlsa.h"

namespace ff {

namespace {

// The clips' own format: a device that takes it plays their samples as they are,
// without a converted copy of each (SDL turns the mix into the card's format).
constexpr int kDeviceFrequency = kClipRate;
constexpr int kDeviceChannels = kClipChannels;
constexpr int kDeviceBufferFrames = 1024;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// The chunk that plays a clip, pointing at the clip's own samples when they are in
// the device's format and otherwise at a converted copy kept here. The clip holds
// the chunk, so the samples it points at live as long as it does.
struct SdlChunk {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::vector<Uint8> samples;                      // empty when the chunk plays the clip's own
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;  // freed before the samples

    bool Fits(int f, Uint16 fmt, int c) const {
        return frequency == f && format == fmt && channels == c;
    }
};

int ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(Key, SdlSubsystem audio, int frequency, Uint16 format, int channels)
    : audio(std::move(audio)),
      frequency(frequency),
      format(format),
      outputChannels(channels),
      voiceOnChannel(kChannels, -1) {}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
}

std::shared_ptr<void> SdlAudio::ChunkFor(const AudioClip& clip) const {
    if (clip.chunk) {
        auto cached = std::static_pointer_cast<SdlChunk>(clip.chunk);
        if (cached->Fits(frequency, format, outputChannels)) return clip.chunk;
    }
    if (clip.samples.empty() || clip.channels <= 0 || clip.sampleRate <= 0) return nullptr;
    auto made = std::make_shared<SdlChunk>();
    made->frequency = frequency;
    made->format = format;
    made->channels = outputChannels;
    const std::size_t clipBytes = clip.samples.size() * sizeof(std::int16_t);
    const AudioFormat from{AUDIO_S16SYS, clip.channels, clip.sampleRate};
    if (format == AUDIO_S16SYS && outputChannels == clip.channels && frequency == clip.sampleRate) {
        // The mixer only reads a chunk's samples.
        made->chunk.reset(Mix_QuickLoad_RAW(
            reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip.samples.data())),
            static_cast<Uint32>(clipBytes)));
    } else {
        if (!ConvertAudio(from, clip.samples.data(), clipBytes,
                          AudioFormat{format, outputChannels, frequency}, made->samples) ||
            made->samples.empty())
            return nullptr;
        made->chunk.reset(
            Mix_QuickLoad_RAW(made->samples.data(), static_cast<Uint32>(made->samples.size())));
    }
    if (!made->chunk) return nullptr;
    clip.chunk = made;
    return clip.chunk;
}

int SdlAudio::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    const int allocated = static_cast<int>(voiceOnChannel.size());
    if (channel < 0 && allocated < kMostChannels) {
        const int grown = std::min(allocated * 2, kMostChannels);
        Mix_AllocateChannels(grown);
        voiceOnChannel.resize(static_cast<size_t>(grown), -1);
        channel = Mix_GroupAvailable(-1);
    }
    return channel;
}

int SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
    auto chunk = ChunkFor(clip);
    if (!chunk) return -1;
    const int channel = FreeChannel();
    if (channel < 0) return -1;
    // The volume is set before the channel starts, so no sound comes out too loud.
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_Chunk* raw = std::static_pointer_cast<SdlChunk>(chunk)->chunk.get();
    if (Mix_PlayChannel(channel, raw, loop ? -1 : 0) < 0) return -1;
    // Voice numbers count plays, so a voice that has ended never names a new one.
    const int voice = (nextPlay % (INT32_MAX / kMostChannels)) * kMostChannels + channel;
    ++nextPlay;
    voiceOnChannel[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlAudio::ChannelOf(int voice) const {
    if (voice < 0) return -1;
    const int channel = voice % kMostChannels;
    if (channel >= static_cast<int>(voiceOnChannel.size())) return -1;
    return voiceOnChannel[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void SdlAudio::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
}

void SdlAudio::PauseAll() {
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudio::ResumeAll() {
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

bool SdlAudio::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

std::unique_ptr<SdlAudio> OpenSdlAudio(std::string& error) {
    QuietAlsa();
    SdlSubsystem audio(SDL_INIT_AUDIO);
    if (!audio.Ok()) {
        error = std::string("no audio device, the game runs silently: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kDeviceFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kDeviceBufferFrames) !=
        0) {
        error =
            std::string("cannot open the audio device, the game runs silently: ") + Mix_GetError();
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(SdlAudio::kChannels);
    return std::make_unique<SdlAudio>(SdlAudio::Key{}, std::move(audio), frequency, format,
                                      channels);
}

}  // namespace ff
