// A sound card opened on a worker thread: the calls made while it opens wait for it and
// then reach the device, and a card that cannot be opened leaves a silent device that
// says why once.
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "platform/media/AudioOpening.h"

namespace ff::test {
namespace {

// Notes what it is asked to do.
class NotingDevice : public AudioDevice {
  public:
    explicit NotingDevice(std::vector<std::string>& calls) : calls(calls) {}
    int Play(const AudioClip& clip, float, bool) override {
        calls.push_back("play " + clip.name);
        return 7;
    }
    void Stop(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
    void SetVolume(int voice, float) override {
        calls.push_back("volume " + std::to_string(voice));
    }
    void PauseAll() override { calls.push_back("pause"); }
    void ResumeAll() override { calls.push_back("resume"); }

  private:
    std::vector<std::string>& calls;
};

AudioClip Clip(const std::string& name) {
    AudioClip clip;
    clip.name = name;
    clip.samples.assign(10, 0);
    return clip;
}

TEST(AudioOpening, CallsMadeWhileTheCardOpensWaitForItAndReachIt) {
    std::vector<std::string> calls;
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    AudioOpening opening([&](std::string&) -> std::unique_ptr<AudioDevice> {
        answered.wait();  // the sound system has not answered yet
        return std::make_unique<NotingDevice>(calls);
    });
    std::string problem = "unset";
    EXPECT_FALSE(opening.Settled(problem));
    EXPECT_EQ(problem, "unset");

    // The first sound is asked for before the card has opened: it waits, and plays.
    auto played =
        std::async(std::launch::async, [&] { return opening.Play(Clip("music"), 1.0f, true); });
    answer.set_value();
    EXPECT_EQ(played.get(), 7);
    opening.SetVolume(7, 0.5f);
    opening.PauseAll();
    opening.ResumeAll();
    opening.Stop(7);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"play music", "volume 7", "pause", "resume", "stop 7"}));
    EXPECT_TRUE(opening.Settled(problem));
    EXPECT_EQ(problem, "");
}

TEST(AudioOpening, ACardThatCannotBeOpenedLeavesASilentDeviceThatSaysWhy) {
    int opened = 0;
    AudioOpening opening([&](std::string& problem) -> std::unique_ptr<AudioDevice> {
        ++opened;
        problem = "no card";
        return nullptr;
    });
    EXPECT_EQ(opening.Play(Clip("tap"), 1.0f, false), -1);
    opening.Stop(3);
    opening.SetVolume(3, 1.0f);
    opening.PauseAll();
    opening.ResumeAll();
    std::string problem;
    EXPECT_TRUE(opening.Settled(problem));
    EXPECT_EQ(problem, "no card");
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace ff::test
