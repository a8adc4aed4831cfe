/*
 * Keeps a picture's pixels in memory between a read and a release, filling them on demand through
 * the reader or from a buffer read ahead. An empty `pixels` means not held, and an empty `reader`
 * means no further reads.
 */
#include "platform/media/PictureFile.h"

namespace ff {

PictureFile::PictureFile(std::string name, glm::ivec2 size, Reader reader, FittedReader fitted)
    : name(std::move(name)), size(size), reader(std::move(reader)), fitted(std::move(fitted)) {}

const std::vector<std::uint32_t>& PictureFile::Pixels() {
    MarkUsed();
    if (!pixels.empty() || !reader) return pixels;
    std::string failure;
    // A wrong pixel count is a failure too. Dropping the reader makes later calls return empty at
    // once, with no second report.
    if (!reader(pixels, failure) || pixels.size() != static_cast<size_t>(size.x) * size.y) {
        pixels.clear();
        reader = nullptr;  // it draws nothing from now on
        if (onFailure) onFailure(failure.empty() ? "cannot read " + name : failure);
    }
    return pixels;
}

bool PictureFile::ReadFitted(glm::ivec2 at, std::vector<std::uint32_t>& out) const {
    return fitted && fitted(at.x, at.y, out);
}

bool PictureFile::Adopt(std::vector<std::uint32_t>&& read) {
    if (!pixels.empty() || !reader || read.size() != static_cast<size_t>(size.x) * size.y)
        return false;
    pixels = std::move(read);
    MarkUsed();
    return true;
}

void PictureFile::Release() {
    // Without a reader the pixels could not be read back.
    if (!reader) return;
    pixels.clear();
    pixels.shrink_to_fit();
}

void PictureFile::ReleaseDrawn() {
    if (!alphaRead) Release();
}

void PictureFile::Forget() {
    Release();
    ++generation;
}

void PictureFile::SetClock(std::shared_ptr<const std::uint64_t> scenes) {
    clock = std::move(scenes);
    MarkUsed();
}

void PictureFile::MarkUsed() {
    if (clock) lastUse = *clock;
}

}  // namespace ff
