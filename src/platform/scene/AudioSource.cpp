#include "platform/scene/AudioSource.h"

#include <algorithm>

#include "platform/media/AudioMix.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace ff {

bool AudioSource::MainPlaying() const {
    return playStart >= 0.0 && clip && (loop || GetRuntime().Time() < playStart + clip->Length());
}

void AudioSource::Play() {
    auto& runtime = GetRuntime();
    // A finished clip's channel may already carry another sound.
    if (voice >= 0 && runtime.Audio() && MainPlaying()) runtime.Audio()->Stop(voice);
    voice = -1;
    if (!clip) {
        playStart = -1.0;
        return;
    }
    playStart = runtime.Time();
    if (auto* device = runtime.Audio()) voice = device->Play(*clip, MainVolume(), loop);
    runtime.NotifyAudio(Runtime::EngineKey{}, *this, clip->name, "play", MainVolume());
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float scale) {
    if (!oneShot) return;
    auto& runtime = GetRuntime();
    double now = runtime.Time();
    std::erase_if(oneShots, [now](const OneShot& s) { return s.end <= now; });
    int v = -1;
    const bool music = AudioMix::IsMusic(oneShot->name, false);
    const float heard = volume * scale * (music ? runtime.Mix().music : runtime.Mix().sound);
    if (auto* device = runtime.Audio()) v = device->Play(*oneShot, heard, false);
    oneShots.push_back({v, now + oneShot->Length(), volume * scale, music});
    runtime.NotifyAudio(Runtime::EngineKey{}, *this, oneShot->name, "once", heard);
}

void AudioSource::Stop() {
    auto& runtime = GetRuntime();
    if (voice >= 0 && runtime.Audio() && MainPlaying()) runtime.Audio()->Stop(voice);
    voice = -1;
    bool wasPlaying = playStart >= 0.0;
    playStart = -1.0;
    if (wasPlaying)
        runtime.NotifyAudio(Runtime::EngineKey{}, *this, clip ? clip->name : "", "stop", volume);
}

void AudioSource::StopAll() {
    auto& runtime = GetRuntime();
    if (auto* device = runtime.Audio()) {
        if (voice >= 0 && MainPlaying()) device->Stop(voice);
        for (auto& s : oneShots)
            if (s.voice >= 0 && s.end > runtime.Time()) device->Stop(s.voice);
    }
    voice = -1;
    playStart = -1.0;
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    double now = GetRuntime().Time();
    if (MainPlaying()) return true;
    return std::any_of(oneShots.begin(), oneShots.end(),
                       [now](const OneShot& s) { return s.end > now; });
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (voice >= 0 && MainPlaying())
        if (auto* device = GetRuntime().Audio()) device->SetVolume(voice, MainVolume());
}

float AudioSource::MainVolume() const {
    return clip ? volume * GetRuntime().Mix().Gain(clip->name, loop) : volume;
}

void AudioSource::ApplyMix() {
    auto& runtime = GetRuntime();
    auto* device = runtime.Audio();
    if (!device) return;
    if (voice >= 0 && MainPlaying()) device->SetVolume(voice, MainVolume());
    const AudioMix& mix = runtime.Mix();
    for (auto& s : oneShots)
        if (s.voice >= 0 && s.end > runtime.Time())
            device->SetVolume(s.voice,
                              s.volume * ((s.music ? mix.music : mix.sound) ? 1.0f : 0.0f));
}

}  // namespace ff
