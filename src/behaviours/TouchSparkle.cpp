#include "behaviours/TouchSparkle.h"

#include "behaviours/TouchBurst.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

// Whether an active interface part that takes or hides touches covers the point.
bool Covers(const SceneObject& object, glm::vec2 screen) {
    if (!object.ActiveSelf()) return false;
    if (auto* ui = object.Get<UiElement>()) {
        const bool opaque = object.Get<Button>() || object.Get<CheckBox>() || object.Get<Image>();
        if (opaque && ui->Rect().Contains(screen)) return true;
    }
    for (const auto& child : object.Children())
        if (Covers(*child, screen)) return true;
    return false;
}

}  // namespace

void TouchSparkle::Fields(FieldBinder& binder) {
    binder.Bind("sparkle", sparkle);
    binder.Bind("clip", clip);
}

bool TouchSparkle::OnInterface(glm::vec2 screen) const {
    for (const auto& root : World().Roots())
        if (Covers(*root, screen)) return true;
    return false;
}

void TouchSparkle::Update() {
    const auto& touches = GetInput().NewTouches();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        // What the touch met when it came down: by now a balloon it popped may have
        // switched its collider off, and the pop is its answer.
        if (Touches().NewTouchMetSomething(i) || OnInterface(touches[i].position)) continue;
        SparkleAt(touches[i].position);
    }
    for (int key = 0; key < GetInput().KeyPressesThisFrame(); ++key) SparkleAt(KeyAnswerPlace());
}

glm::vec2 TouchSparkle::KeyAnswerPlace() {
    if (const auto& last = GetInput().LastTouch()) return *last;
    const glm::vec2 screen = ScreenSize();
    Random& random = GetRandom();
    return {random.Range(0.1f, 0.9f) * screen.x, random.Range(0.1f, 0.9f) * screen.y};
}

void TouchSparkle::SparkleAt(glm::vec2 screen) {
    ++answered;
    if (auto* source = Object().Get<AudioSource>()) source->PlayOneShot(clip);
    BurstAt(World(), sparkle, screen);
}

}  // namespace ff
