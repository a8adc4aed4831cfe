/*
 * Plays a main clip and overlapping one-shots by noting when each starts or ends in game time, and
 * hands the sound to an audio device when the runtime has one. What counts as playing is worked
 * out from those times, not asked of the device. Voice numbers serve later stops and volume
 * changes, and each such use first checks that the sound is still running. The volume sent out is
 * the source's own times the mix's gain and, for music, the runtime's music gain.
 */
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
    // Overwritten only now, because the check before the stop above needs the old start time.
    playStart = runtime.Time();
    // A voice the parents silenced leaves the music where it is.
    if (!loop && KindOfClip(clip->name) == SoundKind::Speech && runtime.Mix().sound)
        runtime.NotifySpeech(Runtime::EngineKey{}, playStart + clip->Length());
    if (auto* device = runtime.Audio()) voice = device->Play(*clip, MainVolume(), loop);
    runtime.NotifyAudio(Runtime::EngineKey{}, *this, clip->name, "play", MainVolume());
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float scale) {
    if (!oneShot) return;
    auto& runtime = GetRuntime();
    double now = runtime.Time();
    // Finished entries are dropped here, so the list does not grow with every sound; other methods
    // skip them by their end time.
    std::erase_if(oneShots, [now](const OneShot& s) { return s.end <= now; });
    int v = -1;
    const SoundKind kind = KindOfClip(oneShot->name);
    if (kind == SoundKind::Speech && runtime.Mix().sound)
        runtime.NotifySpeech(Runtime::EngineKey{}, now + oneShot->Length());
    // Built before the device gives a voice, since Heard needs its volume and clip name. Volume
    // 0.5 at scale 0.8 is kept as 0.4, which a later SetVolume does not alter.
    const OneShot shot{-1, now + oneShot->Length(), volume * scale, oneShot->name};
    const float heard = Heard(shot);
    if (auto* device = runtime.Audio()) v = device->Play(*oneShot, heard, false);
    oneShots.push_back(shot);
    oneShots.back().voice = v;
    runtime.NotifyAudio(Runtime::EngineKey{}, *this, oneShot->name, "once", heard);
}

void AudioSource::Stop() {
    auto& runtime = GetRuntime();
    if (voice >= 0 && runtime.Audio() && MainPlaying()) runtime.Audio()->Stop(voice);
    voice = -1;
    // Also true for a clip that ran out by itself, as running out does not reset playStart; the
    // stop is then still reported.
    bool wasPlaying = playStart >= 0.0;
    playStart = -1.0;
    if (wasPlaying)
        runtime.NotifyAudio(Runtime::EngineKey{}, *this, clip ? clip->name : "", "stop", volume);
}

// Unlike Stop, this sends no notice to the runtime.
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
    if (!clip) return volume;
    const Runtime& runtime = GetRuntime();
    const float under = AudioMix::IsMusic(clip->name, loop) ? runtime.MusicGain() : 1.0f;
    return volume * runtime.Mix().Gain(clip->name, loop) * under;
}

float AudioSource::Heard(const OneShot& shot) const {
    const Runtime& runtime = GetRuntime();
    const float under = AudioMix::IsMusic(shot.clip, false) ? runtime.MusicGain() : 1.0f;
    return shot.volume * runtime.Mix().Gain(shot.clip, false) * under;
}

float AudioSource::HeardVolume() const {
    return MainPlaying() ? MainVolume() : 0.0f;
}

// Recomputes from the stored volumes, which stay unmixed, so repeated changes of the mix do not
// build up.
void AudioSource::ApplyMix() {
    auto& runtime = GetRuntime();
    auto* device = runtime.Audio();
    if (!device) return;
    if (voice >= 0 && MainPlaying()) device->SetVolume(voice, MainVolume());
    for (auto& s : oneShots)
        if (s.voice >= 0 && s.end > runtime.Time()) device->SetVolume(s.voice, Heard(s));
}

}  // namespace ff
