// Draws frames through the renderer, leaving out a frame that would draw what the
// screen still shows, and keeps the frame's full-screen overlays.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/DrawList.h"

namespace ff {

class Renderer;
class Runtime;

class FrameDrawing {
  public:
    // No renderer: nothing is drawn, and text is measured by estimate.
    explicit FrameDrawing(Renderer* renderer) : renderer(renderer) {}

    bool HasRenderer() const { return renderer != nullptr; }
    // The items of the world's current state, with their screen bounds.
    std::vector<DrawItem> DrawItems(const Runtime& world) const;
    // Draws the world's current state behind its main camera's background.
    void Render(const Runtime& world);
    // Draws `items` over `clear` and presents them, unless the screen shows them already.
    void Draw(std::vector<DrawItem> items, Color clear);
    // What was drawn last may not be on the screen any more (a new scene's pictures
    // may reuse the old ones' memory): the next frame is drawn whatever it holds.
    void Forget() { lastDrawnValid = false; }
    // Frames drawn and presented, and frames left out as the same as the last.
    long FramesDrawn() const { return framesDrawn; }
    long FramesSkipped() const { return framesSkipped; }

    // Gathers the frame's overlays from `gather`, front-most (lowest depth) last.
    void GatherOverlays(const std::function<void(std::vector<OverlayDraw>&)>& gather);
    const std::vector<OverlayDraw>& Overlays() const { return overlays; }

    // Draws every frame between the updates and the end-of-frame routines (a window).
    void SetDrawEachFrame(bool on) { drawEachFrame = on; }
    bool DrawsEachFrame() const { return drawEachFrame && renderer; }

  private:
    void Present(const std::vector<DrawItem>& items, Color clear);
    void DrawTextItem(const DrawItem& item);
    void DrawLine(const DrawItem& item, std::size_t line, glm::vec2 offset, Color fill,
                  Color outline, Color litFill);

    Renderer* renderer;
    bool drawEachFrame = false;
    std::vector<OverlayDraw> overlays;
    // What the frame presented last drew, while nothing made it stale since.
    std::vector<DrawItem> lastDrawn;
    Color lastClear;
    bool lastDrawnValid = false;
    long framesDrawn = 0;
    long framesSkipped = 0;
};

}  // namespace ff
