// Baking the shadow-matching scenes' pictures, hand layout, voices and prop sounds.
#include <array>
#include <string>

#include "Backgrounds.h"
#include "BakeTask.h"
#include "Hand.h"
#include "PlayProps.h"
#include "PlaySounds.h"
#include "Voice.h"

namespace ff::baker {

namespace {

BakeTask Picture(const std::string& name, std::function<Canvas()> paint) {
    // Painting happens inside the task, so building the list costs almost nothing. The lambda owns
    // copies of the name and painter and does not depend on the caller's variables.
    return {name, [name, paint](AssetLog& log) { log.SavePicture(paint(), name); }};
}

BakeTask Noise(const std::string& name, std::function<Sound()> make) {
    return {name, [name, make](AssetLog& log) { log.SaveSound(make(), name); }};
}

// The two arrays are matched by index: entry i here names the file for the words in entry i of
// kFingerNames, so "dad" gives "voice/finger_dad" for "Daddy finger!". Keep their order and length
// the same.
constexpr std::array<const char*, 5> kMembers = {"dad", "mom", "bro", "sis", "baby"};
constexpr std::array<const char*, 5> kFingerNames = {
    "Daddy finger!", "Mommy finger!", "Brother finger!", "Sister finger!", "Baby finger!"};

// A warm voice for the fingers' names: a little lower and slower than the lines.
BakeTask FingerName(size_t i) {
    std::string name = std::string("voice/finger_") + kMembers[i];
    const char* text = kFingerNames[i];
    // Capturing the bare text pointer is enough because it points at a string literal, which lasts
    // as long as the program.
    return {name, [name, text](AssetLog& log) {
                VoiceSettings warm;
                warm.semitones = 1;
                warm.slower = 1.1;
                // Speak may return no clip, and then the task saves nothing under this name.
                if (auto clip = Speak(text, warm)) log.SaveSound(*clip, name);
            }};
}

}  // namespace

TaskList PlayTasks() {
    TaskList t;
    t.push_back(Picture("play/bg_meadow", PlayMeadowBackground));
    t.push_back(Picture("play/bg_snow", PlaySnowBackground));
    t.push_back(Picture("play/hand", PlayHandPicture));
    // The layout is data and not a canvas, so it has a task of its own, and only here does the
    // saved name carry an extension.
    t.push_back({"play/hand_layout", [](AssetLog& log) {
                     log.SavePictureJson(PlayHandLayout(), "play/hand_layout.json");
                 }});
    t.push_back(Picture("play/sun", PlaySun));
    t.push_back(Picture("play/cloud_1", [] { return PlayCloud(1); }));
    t.push_back(Picture("play/cloud_2", [] { return PlayCloud(2); }));
    for (int i = 1; i <= 3; ++i)
        t.push_back(Picture("play/flowers_" + std::to_string(i), [i] { return PlayFlowers(i); }));
    t.push_back(Picture("play/fir", PlayFir));
    t.push_back(Picture("play/icecream_stick", IceCreamStick));
    t.push_back(Picture("play/lollipop_stick", LollipopStick));
    // Goes by the size of kMembers, so a new member needs its words in kFingerNames too.
    for (size_t i = 0; i < kMembers.size(); ++i) t.push_back(FingerName(i));
    t.push_back(Noise("play/cheer", Cheer));
    t.push_back(Noise("play/sun_giggle", Giggle));
    t.push_back(Noise("play/cloud_puff", Puff));
    t.push_back(Noise("play/flower_pop", Pop));
    return t;
}

}  // namespace ff::baker
