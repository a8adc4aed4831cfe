// What a frame shows, in drawing order, with each item's screen geometry: the
// renderer draws it and the trace's snapshots report it.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/media/Picture.h"
#include "platform/scene/Ui.h"

namespace ff {

class Runtime;
class SceneObject;

struct DrawItem {
    enum class Kind { Picture, Text, Fill };
    Kind kind = Kind::Picture;
    const SceneObject* object = nullptr;
    const Picture* picture = nullptr;
    std::array<glm::vec2, 4> corners{};  // top left, top right, bottom right, bottom left
    Color tint;
    // Text
    std::vector<std::string> lines;
    int pixelSize = 0;
    std::vector<glm::vec2> lineOrigins;
    Color outline;
    Color shadow{0, 0, 0, 0};  // drawn first, `shadowOffset` pixels down and right
    float shadowOffset = 0;
    // A lit word: bytes [litBegin, litEnd) of line `litLine` (-1 for none) in `litTint`,
    // `litRise` pixels higher than its line.
    int litLine = -1;
    std::size_t litBegin = 0, litEnd = 0;
    Color litTint;
    float litRise = 0;
    ScreenRect bounds;
};

// Whether two items put the same pixels on the screen.
bool SameDrawing(const DrawItem& a, const DrawItem& b);
bool SameDrawing(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b);

// Builds the frame's items: world sprites by drawing order (then farther first),
// then interface parts in hierarchy order. `measure` sizes text lines in pixels.
std::vector<DrawItem> BuildDrawList(const Runtime& runtime,
                                    glm::vec2 (*measure)(void*, const std::string&, int),
                                    void* context);

// Drawing bounds per object (the union of its items), for snapshots.
ScreenRect BoundsOf(const std::vector<DrawItem>& items, const SceneObject* object, bool& found);

}  // namespace ff
