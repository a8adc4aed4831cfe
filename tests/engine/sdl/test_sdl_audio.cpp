// The SDL audio device on the dummy driver: voices, volumes, channels, pausing and clips
// that outlive the device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdlTestKit.h"
#include "platform/media/AudioDevice.h"
#include "platform/sdl/SdlAudio.h"

namespace ff {
namespace {

using test::ScopedHint;

// Checks the audio device's bookkeeping against SDL_mixer's own state, with no sound hardware
// involved. The fixture opens a new device for a test, and Tone supplies clips holding a square
// wave that repeats after 100 samples. Play hands out a voice number, and that number modulo
// kMostChannels is the mixer channel, so the tests can ask Mix_Volume and Mix_Paused directly what
// the device did.
std::shared_ptr<AudioClip> Tone(int samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "sounds/tone";
    for (int i = 0; i < samples; ++i)
        clip->samples.push_back(static_cast<std::int16_t>(i % 100 < 50 ? 4000 : -4000));
    return clip;
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        audio = OpenSdlAudio(error);
        ASSERT_TRUE(audio) << error;
    }
    // Declared before audio, so it is in place when SetUp opens the device and goes away after the
    // device has closed.
    ScopedHint driver{SDL_HINT_AUDIODRIVER, "dummy"};
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, VoicesPlayStopAndTakeVolumes) {
    auto clip = Tone(22050);
    const int voice = audio->Play(*clip, 0.5f, true);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(clip->chunk);
    EXPECT_TRUE(audio->IsPlaying(voice));
    const int channel = voice % SdlAudio::kMostChannels;
    // Passing -1 reads the volume without changing it. Half of MIX_MAX_VOLUME, 128, is 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    // A level above 1 must end at full volume: 2.0 reads back as 128, not 256.
    audio->SetVolume(voice, 2.0f);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    audio->Stop(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST_F(SdlAudioTest, AnEndedVoiceNeverTouchesItsChannelsNextSound) {
    auto clip = Tone(22050);
    const int first = audio->Play(*clip, 1.0f, true);
    audio->Stop(first);
    const int second = audio->Play(*clip, 1.0f, true);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    // The ended voice may map to the channel the second sound now uses. If the device looked at
    // the channel alone, these two calls would stop and mute the wrong sound.
    audio->Stop(first);
    audio->SetVolume(first, 0.0f);
    EXPECT_TRUE(audio->IsPlaying(second));
    EXPECT_EQ(Mix_Volume(second % SdlAudio::kMostChannels, -1), MIX_MAX_VOLUME);
    audio->Stop(second);
}

TEST_F(SdlAudioTest, ManySoundsAtOnceGetMoreChannels) {
    auto clip = Tone(22050);
    std::vector<int> voices;
    // Looping keeps the earlier voices busy, so the last eight find none of the first kChannels
    // free.
    for (int i = 0; i < SdlAudio::kChannels + 8; ++i)
        voices.push_back(audio->Play(*clip, 1.0f, true));
    for (int voice : voices) {
        EXPECT_GE(voice, 0);
        EXPECT_TRUE(audio->IsPlaying(voice));
    }
    for (int voice : voices) audio->Stop(voice);
}

TEST_F(SdlAudioTest, EmptyClipsAndUnknownVoicesAreHarmless) {
    AudioClip empty;
    EXPECT_EQ(audio->Play(empty, 1.0f, false), -1);
    audio->Stop(-1);
    // This number still gives a valid channel after the modulo, so the device has to compare the
    // whole voice number.
    audio->Stop(123456);
    audio->SetVolume(-1, 1.0f);
    EXPECT_FALSE(audio->IsPlaying(-1));
}

TEST_F(SdlAudioTest, ClipsMayOutliveTheDevice) {
    auto clip = Tone(2205);
    ASSERT_GE(audio->Play(*clip, 1.0f, true), 0);
    // The order is the point of the test: the clip gives up its chunk after the device that played
    // it is gone.
    audio.reset();
    clip.reset();
}

TEST_F(SdlAudioTest, PausingHoldsEveryVoiceAndResumingLetsThemGoOn) {
    auto clip = Tone(22050);
    const int first = audio->Play(*clip, 1.0f, true);
    const int second = audio->Play(*clip, 1.0f, false);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // SDL_mixer marks a paused channel with the tick its pause began, and tick 0 (a test
    // that starts SDL just now) would read as not paused.
    SDL_Delay(5);
    audio->PauseAll();
    for (int voice : {first, second}) {
        EXPECT_EQ(Mix_Paused(voice % SdlAudio::kMostChannels), 1) << voice;
        EXPECT_TRUE(audio->IsPlaying(voice)) << voice;  // held, not stopped
    }
    audio->ResumeAll();
    for (int voice : {first, second}) {
        EXPECT_EQ(Mix_Paused(voice % SdlAudio::kMostChannels), 0) << voice;
        EXPECT_TRUE(audio->IsPlaying(voice)) << voice;
    }
}

TEST(OpenSdlAudio, WithoutADeviceGivesNullAndAReason) {
    ScopedHint driver{SDL_HINT_AUDIODRIVER, "no-such-driver"};
    std::string error;
    EXPECT_EQ(OpenSdlAudio(error), nullptr);
    // The message must contain this word, so rewording it in the device means changing this check
    // too.
    EXPECT_NE(error.find("silently"), std::string::npos) << error;
}

}  // namespace
}  // namespace ff
