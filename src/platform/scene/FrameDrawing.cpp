/*
 * Draws frames through the renderer and skips one that matches what was last presented. Render
 * builds the items and hands them to Draw, which either counts a skip or presents them and keeps
 * them for the next comparison. Without a renderer nothing is drawn, yet DrawItems still gives the
 * geometry from estimated text sizes.
 */
#include "platform/scene/FrameDrawing.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Runtime.h"

namespace ff {

namespace {

// Counts bytes, not letters: 4 bytes at size 20 give 44 by 24.
glm::vec2 EstimateText(void*, const std::string& text, int size) {
    return {0.55f * static_cast<float>(size) * static_cast<float>(text.size()), 1.2f * size};
}

// The cast is unchecked, so this must be paired with a Renderer as its context, as DrawItems does.
glm::vec2 MeasureWith(void* renderer, const std::string& text, int size) {
    return static_cast<Renderer*>(renderer)->MeasureText(text, size);
}

}  // namespace

std::vector<DrawItem> FrameDrawing::DrawItems(const Runtime& world) const {
    if (renderer) return BuildDrawList(world, MeasureWith, renderer);
    return BuildDrawList(world, EstimateText, nullptr);
}

void FrameDrawing::Render(const Runtime& world) {
    if (!renderer) return;
    Color clear{0, 0, 0, 1};
    if (auto* camera = world.MainCamera()) clear = camera->background;
    Draw(DrawItems(world), clear);
}

void FrameDrawing::Draw(std::vector<DrawItem> items, Color clear) {
    if (!renderer) return;
    // Nothing moved, changed or appeared: the screen already shows this frame.
    if (lastDrawnValid && clear == lastClear && renderer->ShowsLastFrame() &&
        SameDrawing(items, lastDrawn)) {
        // lastDrawn is left alone, as it still describes the screen.
        ++framesSkipped;
        return;
    }
    Present(items, clear);
    ++framesDrawn;
    // Moved only after Present has read the items.
    lastDrawn = std::move(items);
    lastClear = clear;
    lastDrawnValid = true;
}

// Relies on Draw having checked the renderer. Later items cover earlier ones.
void FrameDrawing::Present(const std::vector<DrawItem>& items, Color clear) {
    renderer->BeginFrame(clear);
    for (auto& item : items) {
        if (item.kind == DrawItem::Kind::Picture) {
            renderer->DrawPicture(*item.picture, item.corners, item.tint);
        } else if (item.kind == DrawItem::Kind::Fill) {
            renderer->FillRect({item.bounds.x, item.bounds.y}, {item.bounds.w, item.bounds.h},
                               item.tint);
        } else {
            DrawTextItem(item);
        }
    }
    renderer->EndFrame();
}

// Every line's shadow goes down before any letters, so none falls on a neighbouring line.
void FrameDrawing::DrawTextItem(const DrawItem& item) {
    // The shadow is the letters with their outline, all in its colour.
    if (item.shadow.a > 0.0f)
        for (size_t i = 0; i < item.lines.size(); ++i)
            DrawLine(item, i, glm::vec2(item.shadowOffset), item.shadow, item.shadow, item.shadow);
    for (size_t i = 0; i < item.lines.size(); ++i)
        DrawLine(item, i, glm::vec2(0), item.tint, item.outline, item.litTint);
}

// A line with a lit word is drawn in three pieces, each where the whole line puts it, the
// word raised and in its own colour; every other line is drawn whole.
void FrameDrawing::DrawLine(const DrawItem& item, std::size_t line, glm::vec2 offset, Color fill,
                            Color outline, Color litFill) {
    const std::string& text = item.lines[line];
    const glm::vec2 origin = item.lineOrigins[line] + offset;
    // A litLine of -1 matches no line. A word ending past the text is not cut out, since substr
    // throws on a start beyond the end.
    if (item.litLine != static_cast<int>(line) || item.litEnd > text.size()) {
        renderer->DrawText(text, item.pixelSize, origin, fill, outline);
        return;
    }
    const std::string before = text.substr(0, item.litBegin);
    const std::string word = text.substr(item.litBegin, item.litEnd - item.litBegin);
    const float wordX = renderer->MeasureText(before, item.pixelSize).x;
    // Measured from the line's start, not summed from pieces, so the rest stays where the whole
    // line puts it.
    const float afterX = renderer->MeasureText(text.substr(0, item.litEnd), item.pixelSize).x;
    renderer->DrawText(before, item.pixelSize, origin, fill, outline);
    // Screen y grows downwards, so subtracting raises the word.
    renderer->DrawText(word, item.pixelSize, origin + glm::vec2(wordX, -item.litRise), litFill,
                       outline);
    renderer->DrawText(text.substr(item.litEnd), item.pixelSize, origin + glm::vec2(afterX, 0),
                       fill, outline);
}

void FrameDrawing::GatherOverlays(const std::function<void(std::vector<OverlayDraw>&)>& gather) {
    // Emptied first, or the last frame's overlays would stay. Depths 1, 5, 3 become 5, 3, 1, and
    // equal depths keep the order gathered.
    overlays.clear();
    gather(overlays);
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const OverlayDraw& a, const OverlayDraw& b) { return a.depth > b.depth; });
}

}  // namespace ff
