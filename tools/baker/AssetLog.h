// Writes baked pictures, sounds, layout and lyric files under the output folder and remembers each
// one for the manifest. Safe to use from several baking threads at once.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.h"
#include "Sound.h"

namespace ff::baker {

class AssetLog {
  public:
    explicit AssetLog(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }

    // name like "sets/bear/dad" goes to pictures/sets/bear/dad.webp, or .png where that is
    // smaller; the WebP is lossy where it looks the same (WebpFile.h), its exact copy kept beside
    // the assets
    void SavePicture(const Canvas& canvas, const std::string& name);
    // name like "voice/name_dad" goes to sounds/voice/name_dad.ogg, at the game's sample rate
    // and its kind's loudness (see Loudness.h); a clip too short to gain by Vorbis stays .wav
    void SaveSound(const Sound& sound, const std::string& name);
    // The same at the sound's own rate where it is below the common one: a clip that must be
    // small to fetch; the game brings every clip to one rate as it loads it.
    void SaveSoundAtOwnRate(const Sound& sound, const std::string& name);
    // relative path under pictures/, e.g. "rhyme/hand_layout.json"
    void SavePictureJson(const nlohmann::json& data, const std::string& relative);
    // name like "song_rhyme" goes to lyrics/song_rhyme.json: the song's sung words and when
    void SaveLyrics(const nlohmann::json& data, const std::string& name);

    // Writes manifest.json: every picture, sound, layout and lyric file, sorted by name.
    void WriteManifest() const;

    size_t PictureCount() const;
    size_t SoundCount() const;

  private:
    struct PictureEntry {
        std::string name;
        std::string file;  // under the output folder
        int width, height;
    };
    struct SoundEntry {
        std::string name;
        std::string file;  // under the output folder
        double seconds;
        double loudness;  // LUFS of the samples before encoding, which the decoded file keeps
    };
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::vector<PictureEntry> pictures_;
    std::vector<SoundEntry> sounds_;
    std::vector<std::string> layouts_;
    std::vector<std::string> lyrics_;
};

}  // namespace ff::baker
