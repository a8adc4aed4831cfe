// What a renderer has made of pictures (textures, or images for the software
// rasterizer), kept while the pictures exist and made at the size the screen needs.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>

#include "platform/media/Picture.h"

namespace ff {

// The size a picture is made at to be drawn on a screen of `fit` pixels: covering the
// screen on both sides is the most a picture is drawn at without being cropped, and
// then at most one pixel a pixel. A zero fit keeps the picture's own size.
inline glm::ivec2 FittedSize(glm::ivec2 own, glm::ivec2 fit) {
    if (fit.x <= 0 || fit.y <= 0 || own.x <= 0 || own.y <= 0) return own;
    const double scale =
        std::max(static_cast<double>(fit.x) / own.x, static_cast<double>(fit.y) / own.y);
    if (scale >= 1.0) return own;
    return glm::max(glm::ivec2(static_cast<int>(std::ceil(own.x * scale)),
                               static_cast<int>(std::ceil(own.y * scale))),
                    glm::ivec2(1));
}

// A picture is known by its address while the shared reference it was made from lives
// (Picture::weak_from_this) and its file's pixels were not forgotten since: one made at
// the same address later, or forgotten by the store, is made again. Once made, a
// picture's pixels are not read again (they may have been dropped to save memory; they
// never change). `Made` is empty when making it failed; a picture that no shared
// reference holds is made again at each use.
template <typename Made>
class PictureCache {
  public:
    // What is made of the picture, made by `make(picture, size)` on first use.
    template <typename Make>
    const Made& Get(const Picture& picture, Make&& make) {
        picture.MarkUsed();
        const Key key = &picture;
        auto found = entries.find(key);
        if (found != entries.end() && Current(found->second, picture)) return found->second.made;
        Entry entry{picture.weak_from_this(), picture.Generation(), make(picture, SizeOf(picture))};
        return entries.insert_or_assign(key, std::move(entry)).first->second.made;
    }
    // Frees what was made of pictures that no longer exist or whose pixels were forgotten.
    void ReleaseUnused() {
        std::erase_if(entries, [](const auto& item) {
            const auto picture = item.second.picture.lock();
            return !picture || picture->Generation() != item.second.generation;
        });
    }
    void Clear() { entries.clear(); }
    std::size_t Count() const { return entries.size(); }
    // Pictures larger than it takes to cover `screen` are made smaller; a zero size
    // keeps every picture's own. A larger screen than they were made for has them
    // made again, since they would show blurred.
    void FitTo(glm::ivec2 screen) {
        screen = glm::max(screen, glm::ivec2(0));
        if (screen == fit) return;
        if (fit.x > 0 && (screen.x > fit.x || screen.y > fit.y || screen.x == 0)) entries.clear();
        fit = screen;
    }
    glm::ivec2 SizeOf(const Picture& picture) const {
        return FittedSize({picture.width, picture.height}, fit);
    }

  private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        std::uint64_t generation = 0;
        Made made;
    };
    using Key = const Picture*;

    // While the picture that was made lives, no other lives at its address.
    static bool Current(const Entry& entry, const Picture& picture) {
        return !entry.picture.expired() && entry.generation == picture.Generation();
    }

    std::map<Key, Entry> entries;
    glm::ivec2 fit{0};
};

}  // namespace ff
