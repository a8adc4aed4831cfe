/*
 * Works out which stretches of a play area's width are free of buttons, then answers questions
 * about them. The constructor starts with the whole span as one lane and lets Remove cut a column
 * out for each button that has a UI element. From then on Pick and Nearest only read the list. The
 * lanes are kept in the area's own x, from left to right and without overlap.
 */
#include "play/ToyLanes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ScreenDensity.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Ui.h"

namespace ff::play {

ToyLanes::ToyLanes(const Runtime& runtime, const SceneObject& area, float halfSpan, float halfWidth)
    : halfSpan(halfSpan), free{{-halfSpan, halfSpan}} {
    const Camera* camera = runtime.MainCamera();
    const float screenHeight = static_cast<float>(runtime.ScreenSize().y);
    if (!camera || screenHeight <= 0.0f) return;
    // orthographicSize is half the view's height, so a size of 5 on a screen 1000 pixels high
    // gives 0.01 world units a pixel.
    const float worldPerPixel = 2.0f * camera->orthographicSize / screenHeight;
    const float reach = kTouchReachMm * runtime.PixelsPerMillimetre() * worldPerPixel;
    const float scale = area.LossyScale().x;
    const float origin = area.Position().x;
    // The division below needs a positive scale; otherwise the whole span stays free.
    if (scale <= 0.0f) return;
    for (const SceneObject* root : runtime.Roots())
        for (const Button* button : root->GetInSubtree<Button>()) {
            const auto* ui = button->Object().Get<UiElement>();
            // Hidden buttons count too: a toy's flight outlasts their coming out.
            if (!ui) continue;
            const ScreenRect r = ui->Rect();
            const float left = camera->ScreenToWorld({r.x, r.y}).x - halfWidth - reach;
            const float right = camera->ScreenToWorld({r.x + r.w, r.y}).x + halfWidth + reach;
            Remove((left - origin) / scale, (right - origin) / scale);
        }
}

// Cutting -1..2 out of the lane -5..5 leaves -5..-1 and 2..5. A lane wholly to one side of the cut
// passes exactly one of the two tests and is kept whole.
void ToyLanes::Remove(float from, float to) {
    std::vector<std::pair<float, float>> kept;
    for (auto [a, b] : free) {
        if (from > a) kept.emplace_back(a, std::min(b, from));
        if (to < b) kept.emplace_back(std::max(a, to), b);
    }
    std::erase_if(kept, [](const auto& lane) { return lane.second <= lane.first; });
    free = std::move(kept);
}

// With lanes -5..-1 and 2..5 the total is 7, so u = 0.8 lies 5.6 along: 4 are used up by the first
// lane and the answer is 2 + 1.6 = 3.6.
float ToyLanes::Pick(float u) const {
    float total = 0.0f;
    for (auto [a, b] : free) total += b - a;
    if (total <= 0.0f) return -halfSpan + 2.0f * halfSpan * u;
    float along = std::clamp(u, 0.0f, 1.0f) * total;
    for (auto [a, b] : free) {
        if (along <= b - a) return a + along;
        along -= b - a;
    }
    // Reached only when rounding leaves a remnant beyond the last lane.
    return free.back().second;
}

float ToyLanes::Nearest(float x) const {
    float best = x;
    // A negative distance means no lane has been looked at yet. On a tie the lane further left
    // wins, because a later one must be strictly nearer.
    float bestDistance = -1.0f;
    for (auto [a, b] : free) {
        const float inLane = std::clamp(x, a, b);
        const float distance = std::abs(inLane - x);
        if (bestDistance < 0.0f || distance < bestDistance) {
            best = inLane;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace ff::play
