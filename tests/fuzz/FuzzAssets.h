// The scene fuzzer's asset folder: the build's pictures, sounds and templates linked in,
// and copies of its scene files, one of which each input stands in for while it plays.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace ff::fuzz {

class FuzzAssets {
  public:
    explicit FuzzAssets(const std::filesystem::path& built)
        : built(built),
          root(std::filesystem::temp_directory_path() /
               ("ff-fuzz-scene-run-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
        for (auto& entry : std::filesystem::directory_iterator(built))
            if (entry.path().filename() != "scenes")
                std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                                root / entry.path().filename());
        for (auto& entry : std::filesystem::directory_iterator(built / "scenes"))
            std::filesystem::copy_file(entry.path(), root / "scenes" / entry.path().filename());
    }
    ~FuzzAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    FuzzAssets(const FuzzAssets&) = delete;
    FuzzAssets& operator=(const FuzzAssets&) = delete;

    const std::filesystem::path& Root() const { return root; }
    bool HasScene(const std::string& name) const {
        return std::filesystem::exists(built / "scenes" / (name + ".json"));
    }
    // The scene file `name` holds `text` until Restore.
    void Replace(const std::string& name, const std::string& text) const {
        std::ofstream(root / "scenes" / (name + ".json"), std::ios::binary | std::ios::trunc)
            << text;
    }
    // The scene file `name` as built again, or gone when the build has none.
    void Restore(const std::string& name) const {
        const auto file = root / "scenes" / (name + ".json");
        std::filesystem::remove(file);
        if (HasScene(name)) std::filesystem::copy_file(built / "scenes" / (name + ".json"), file);
    }

  private:
    std::filesystem::path built;
    std::filesystem::path root;
};

}  // namespace ff::fuzz
