// The pixels of a picture read from its file when they are first needed, dropped when no
// recent scene has used them and read again when one does. The asset store makes one for
// each picture it opens and keeps its clock; the picture only points at it.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace ff {

class PictureFile {
  public:
    // Reads the pixels whole; on failure says why.
    using Reader = std::function<bool(std::vector<std::uint32_t>&, std::string&)>;
    // Reads the pixels straight at a smaller size; false when it cannot.
    using FittedReader = std::function<bool(int, int, std::vector<std::uint32_t>&)>;

    PictureFile(std::string name, glm::ivec2 size, Reader reader, FittedReader fitted = {});

    // The pixels, read now when they are not in memory; empty once they cannot be read.
    const std::vector<std::uint32_t>& Pixels();
    bool Held() const { return !pixels.empty(); }
    // Whether the file is still thought readable: a failed read draws nothing from then on.
    bool Readable() const { return static_cast<bool>(reader); }
    // A copy for a reader on another thread.
    Reader CopyReader() const { return reader; }
    // The pixels read at the size `at`, smaller than the picture's own, into `out`.
    bool ReadFitted(glm::ivec2 at, std::vector<std::uint32_t>& out) const;
    // Pixels read ahead of their first use: taken only while none are in memory and the
    // file is still thought readable. False when they were not taken.
    bool Adopt(std::vector<std::uint32_t>&& read);
    // Drops the pixels; they can be read again.
    void Release();
    // The back end holds the pixels in its own form now: they go unless colliders read them.
    void ReleaseDrawn();
    // Drops the pixels and has the back ends let go of what they made of them.
    void Forget();
    // Colliders fitted to the picture read its alpha: copies of it read it again, so the
    // pixels stay once a back end has made its own.
    void NoteAlphaRead() { alphaRead = true; }
    // Counts Forget: what a back end made at another count is out of date.
    std::uint64_t Generation() const { return generation; }

    // The store's count of scenes loaded; the picture notes its value at each use.
    void SetClock(std::shared_ptr<const std::uint64_t> scenes);
    void MarkUsed();
    std::uint64_t LastUse() const { return lastUse; }
    // Told once why the pixels could not be read.
    void OnFailure(std::function<void(const std::string&)> report) {
        onFailure = std::move(report);
    }

  private:
    std::string name;
    glm::ivec2 size;
    Reader reader;
    FittedReader fitted;
    std::function<void(const std::string&)> onFailure;
    std::shared_ptr<const std::uint64_t> clock;
    std::vector<std::uint32_t> pixels;
    std::uint64_t lastUse = 0;
    std::uint64_t generation = 0;
    bool alphaRead = false;
};

}  // namespace ff
