// Loads pictures and sounds by asset name from the asset directory and keeps them
// for the whole run, so every sprite of a picture shares one copy.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/AudioClip.h"
#include "platform/Picture.h"

namespace ff {

class AssetStore {
  public:
    explicit AssetStore(std::filesystem::path root) : root(std::move(root)) {}

    // The picture "name" (pictures/<name>.png); empty with `error` set when missing.
    Sprite GetPicture(const std::string& name, std::string& error);
    ClipRef GetClip(const std::string& name, std::string& error);
    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path ScenePath(const std::string& scene) const;
    std::filesystem::path TemplatePath(const std::string& name) const;

  private:
    std::filesystem::path root;
    std::map<std::string, Sprite> pictures;
    std::map<std::string, ClipRef> clips;
};

}  // namespace ff
