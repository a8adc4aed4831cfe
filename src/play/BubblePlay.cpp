#include "play/BubblePlay.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "play/Bubble.h"

namespace ff {

namespace {

// Bubbles start this far below the bottom edge, and this far inside the sides.
constexpr float kBelow = 0.8f;
constexpr float kInside = 1.0f;

}  // namespace

void BubblePlay::Fields(FieldBinder& binder) {
    binder.Bind("bubble", bubble);
    binder.Bind("first", first);
    binder.Bind("interval", interval);
    binder.Bind("most", most);
}

void BubblePlay::Start() {
    if (bubble.Empty() || !GetRuntime().HasTemplate(bubble.name)) {
        GetLog().Write("BubblePlay on \"" + Object().Name() +
                       "\" has no bubble template; the reward stays as it is");
        return;
    }
    // The first ones are spread up the lower half, so there is something to pop at once.
    for (int i = 0; i < first; ++i) BlowOne(static_cast<float>(i) * 0.7f);
    StartRoutine("KeepBlowing", KeepBlowing());
}

int BubblePlay::Afloat() const {
    int count = 0;
    for (auto* b : Object().GetInSubtree<Bubble>())
        if (!b->Popped() && !b->Object().IsDestroyed()) ++count;
    return count;
}

Routine BubblePlay::KeepBlowing() {
    while (true) {
        co_await WaitForSeconds{interval};
        if (Afloat() < most) BlowOne(0.0f);
    }
}

void BubblePlay::BlowOne(float height) {
    Camera* camera = GetRuntime().MainCamera();
    if (!camera) return;
    ObjectRef one = GetRuntime().Instantiate(bubble.name, &Object());
    if (!one) return;
    const glm::vec3 centre = camera->Object().Position();
    const float halfWidth = camera->HalfWidth() - kInside;
    const float x = centre.x + GetRandom().Range(-halfWidth, halfWidth);
    const float y = centre.y - camera->orthographicSize - kBelow + height;
    one->SetPosition({x, y, -1.5f});
}

}  // namespace ff
