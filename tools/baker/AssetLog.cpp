// Output of baked files and the manifest.
#include "AssetLog.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "Loudness.h"
#include "OggFile.h"
#include "Synth.h"
#include "WebpFile.h"

namespace ff::baker {

namespace {

constexpr std::size_t kWavHeaderBytes = 44;
// The loudness written for a silent clip, whose measure has no floor.
constexpr double kSilence = -70.0;

}  // namespace

void AssetLog::SavePicture(const Canvas& canvas, const std::string& name) {
    const auto png = root_ / "pictures" / (name + ".png");
    const auto webp = root_ / "pictures" / (name + ".webp");
    const auto exactCopy = ExactPictureDir(root_) / (name + ".webp");
    canvas.WritePng(png);
    // The smaller of the two is shipped; an earlier bake's other file is not left beside it.
    // The program's icons stay PNG: the desktop and the page take them as they are.
    const bool icon = name.rfind("icons/", 0) == 0;
    const ChosenWebp copy = icon ? ChosenWebp{} : SmallestLikeWebpOf(png);
    const bool smaller = !copy.bytes.empty() && copy.bytes.size() < std::filesystem::file_size(png);
    std::filesystem::remove(exactCopy);
    if (smaller) {
        std::ofstream(webp, std::ios::binary) << copy.bytes;
        std::filesystem::remove(png);
    } else {
        std::filesystem::remove(webp);
    }
    // A copy not kept exact has its exact one beside the assets, for the tests to hold it to.
    if (smaller && !copy.exact) {
        std::filesystem::create_directories(exactCopy.parent_path());
        std::ofstream(exactCopy, std::ios::binary) << copy.lossless;
    }
    std::lock_guard lock(mutex_);
    pictures_.push_back(
        {name, "pictures/" + name + (smaller ? ".webp" : ".png"), canvas.Width(), canvas.Height()});
}

void AssetLog::SaveSound(const Sound& sound, const std::string& name) {
    SaveSoundAtOwnRate(sound.rate == kSampleRate ? sound : Resample(sound, kSampleRate), name);
}

void AssetLog::SaveSoundAtOwnRate(const Sound& sound, const std::string& name) {
    // Every clip passes here, so each is brought to its kind's loudness whoever made it.
    const double target = TargetLoudness(KindOf(name));
    const EvenClip encoded =
        EncodeOggEven(sound.rate <= kSampleRate ? sound : Resample(sound, kSampleRate), target);
    const Sound& even = encoded.pcm;
    const std::string& ogg = encoded.ogg;
    // A click of a few milliseconds is smaller as PCM than Vorbis's headers alone.
    const bool compressed = ogg.size() < kWavHeaderBytes + even.samples.size() * 2;
    const std::string file = "sounds/" + name + (compressed ? ".ogg" : ".wav");
    std::filesystem::create_directories((root_ / file).parent_path());
    // An earlier bake's file of the other format would stand beside it in the install.
    std::filesystem::remove(root_ / ("sounds/" + name + (compressed ? ".wav" : ".ogg")));
    if (compressed)
        std::ofstream(root_ / file, std::ios::binary) << ogg;
    else
        WriteWav(root_ / file, even);
    const double loudness = std::max(MeasureLoudness(even).integrated, kSilence);
    std::lock_guard lock(mutex_);
    sounds_.push_back({name, file, sound.Seconds(), loudness});
}

void AssetLog::SavePictureJson(const nlohmann::json& data, const std::string& relative) {
    std::filesystem::path file = root_ / "pictures" / relative;
    // The relative path may contain folders, which an output stream can't create by itself.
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
        doc["pictures"].push_back(
            {{"name", p.name}, {"file", p.file}, {"width", p.width}, {"height", p.height}});
    doc["sounds"] = nlohmann::json::array();
    for (const auto& s : sounds)
        doc["sounds"].push_back({{"name", s.name},
                                 {"file", s.file},
                                 {"seconds", std::round(s.seconds * 1000.0) / 1000.0},
                                 {"loudness", std::round(s.loudness * 100.0) / 100.0}});
    doc["layouts"] = nlohmann::json::array();
    for (const auto& l : layouts) doc["layouts"].push_back("pictures/" + l);
    doc["lyrics"] = lyrics;
    std::filesystem::create_directories(root_);
    std::ofstream(root_ / "manifest.json") << doc.dump(2) << "\n";
}

// Counts saves, so a name saved twice counts twice.
size_t AssetLog::PictureCount() const {
    std::lock_guard lock(mutex_);
    return pictures_.size();
}

size_t AssetLog::SoundCount() const {
    std::lock_guard lock(mutex_);
    return sounds_.size();
}

}  // namespace ff::baker
