/*
 * Records mono float samples: SDL's audio thread appends them to a buffer under a mutex, and Take
 * empties it for the frame thread.
 */
#include "platform/sdl/SdlCapture.h"

#include <SDL.h>

namespace ff {

namespace {

// A few seconds a line: a frame thread that stops taking never makes this grow without end.
constexpr std::size_t kMostHeld = 48000 * 30;

}  // namespace

SdlCapture::~SdlCapture() {
    Close();
}

bool SdlCapture::Open(int rate, std::string& error) {
    Close();
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound system: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlCapture::Heard;
    want.userdata = this;
    SDL_AudioSpec got{};
    // The final 0 allows no changes, so SDL converts to the format asked for and `got` needs no
    // check.
    device = SDL_OpenAudioDevice(nullptr, 1, &want, &got, 0);
    if (device == 0) {
        error = std::string("no microphone: ") + SDL_GetError();
        return false;
    }
    {
        std::lock_guard lock(mutex);
        // The device opens paused, so leftovers of an earlier opening go before new samples
        // arrive.
        heard.clear();
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlCapture::Close() {
    // Closing waits for a running callback, so Heard no longer uses this object afterwards.
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
}

std::vector<float> SdlCapture::Take(double) {
    std::lock_guard lock(mutex);
    std::vector<float> out;
    out.swap(heard);
    return out;
}

void SdlCapture::Heard(void* self, std::uint8_t* stream, int bytes) {
    auto& capture = *static_cast<SdlCapture*>(self);
    const auto* samples = reinterpret_cast<const float*>(stream);
    const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
    std::lock_guard lock(capture.mutex);
    // A block that would overflow is dropped whole: the oldest samples stay until Take.
    if (capture.heard.size() + count > kMostHeld) return;
    capture.heard.insert(capture.heard.end(), samples, samples + count);
}

}  // namespace ff
