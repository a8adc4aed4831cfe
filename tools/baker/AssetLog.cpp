// Output of baked files and the manifest.
#include "AssetLog.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "Loudness.h"
#include "Synth.h"

namespace ff::baker {

void AssetLog::SavePicture(const Canvas& canvas, const std::string& name) {
    canvas.WritePng(root_ / "pictures" / (name + ".png"));
    std::lock_guard lock(mutex_);
    pictures_.push_back({name, canvas.Width(), canvas.Height()});
}

void AssetLog::SaveSound(const Sound& sound, const std::string& name) {
    SaveSoundAtOwnRate(sound.rate == kSampleRate ? sound : Resample(sound, kSampleRate), name);
}

void AssetLog::SaveSoundAtOwnRate(const Sound& sound, const std::string& name) {
    // Every clip passes here, so each is brought to its kind's loudness whoever made it.
    Sound even = sound.rate <= kSampleRate ? sound : Resample(sound, kSampleRate);
    NormaliseLoudness(even, TargetLoudness(KindOf(name)));
    WriteWav(root_ / "sounds" / (name + ".wav"), even);
    std::lock_guard lock(mutex_);
    sounds_.push_back({name, sound.Seconds()});
}

void AssetLog::SavePictureJson(const nlohmann::json& data, const std::string& relative) {
    std::filesystem::path file = root_ / "pictures" / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << data.dump(2) << "\n";
    std::lock_guard lock(mutex_);
    layouts_.push_back(relative);
}

void AssetLog::SaveLyrics(const nlohmann::json& data, const std::string& name) {
    const std::string relative = "lyrics/" + name + ".json";
    std::filesystem::create_directories(root_ / "lyrics");
    std::ofstream(root_ / relative) << data.dump(1) << "\n";
    std::lock_guard lock(mutex_);
    lyrics_.push_back(relative);
}

void AssetLog::WriteManifest() const {
    std::lock_guard lock(mutex_);
    auto pictures = pictures_;
    auto sounds = sounds_;
    auto layouts = layouts_;
    auto lyrics = lyrics_;
    std::sort(pictures.begin(), pictures.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    std::sort(sounds.begin(), sounds.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    std::sort(layouts.begin(), layouts.end());
    std::sort(lyrics.begin(), lyrics.end());
    nlohmann::json doc;
    doc["pictures"] = nlohmann::json::array();
    for (const auto& p : pictures)
        doc["pictures"].push_back({{"name", p.name},
                                   {"file", "pictures/" + p.name + ".png"},
                                   {"width", p.width},
                                   {"height", p.height}});
    doc["sounds"] = nlohmann::json::array();
    for (const auto& s : sounds)
        doc["sounds"].push_back({{"name", s.name},
                                 {"file", "sounds/" + s.name + ".wav"},
                                 {"seconds", std::round(s.seconds * 1000.0) / 1000.0}});
    doc["layouts"] = nlohmann::json::array();
    for (const auto& l : layouts) doc["layouts"].push_back("pictures/" + l);
    doc["lyrics"] = lyrics;
    std::filesystem::create_directories(root_);
    std::ofstream(root_ / "manifest.json") << doc.dump(2) << "\n";
}

size_t AssetLog::PictureCount() const {
    std::lock_guard lock(mutex_);
    return pictures_.size();
}

size_t AssetLog::SoundCount() const {
    std::lock_guard lock(mutex_);
    return sounds_.size();
}

}  // namespace ff::baker
