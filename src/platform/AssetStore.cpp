/*
 * Turns asset names into files under the root and caches what loads. Both getters look in their
 * map first, then check the name, load the file and store the result.
 */
#include "platform/AssetStore.h"

#include "platform/Backend.h"

namespace ff {

namespace {

// Slashes inside a name are allowed, so "sets/bear/dad" reaches a subdirectory.
bool SafeAssetName(const std::string& name) {
    // Asset names come from scene files: keep them inside the asset directory.
    if (name.empty() || name.front() == '/') return false;
    // Compares whole path parts: "a/../b" is refused, while "a..b" passes.
    for (auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

}  // namespace

Sprite AssetStore::GetPicture(const std::string& name, std::string& error) {
    if (auto it = pictures.find(name); it != pictures.end()) return it->second;
    if (!SafeAssetName(name)) {
        error = "bad picture name \"" + name + "\"";
        return nullptr;
    }
    auto file = root / "pictures" / (name + ".png");
    auto picture = LoadPicture(file.string(), name, error);
    // A failure is not stored, so the next request for this name tries the file again.
    if (!picture) return nullptr;
    pictures[name] = picture;
    return picture;
}

ClipRef AssetStore::GetClip(const std::string& name, std::string& error) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    if (!SafeAssetName(name)) {
        error = "bad sound name \"" + name + "\"";
        return nullptr;
    }
    auto file = root / "sounds" / (name + ".wav");
    auto clip = LoadClip(file.string(), name, error);
    if (!clip) return nullptr;
    clips[name] = clip;
    return clip;
}

// Only builds the path; whether the file exists is left to the caller.
std::filesystem::path AssetStore::ScenePath(const std::string& scene) const {
    return root / "scenes" / (scene + ".json");
}

std::filesystem::path AssetStore::TemplatePath(const std::string& name) const {
    return root / "templates" / (name + ".json");
}

}  // namespace ff
