#include "behaviours/TouchSparkle.h"

#include <algorithm>

#include "platform/scene/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/ScreenBurst.h"
#include "platform/scene/Tween.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

constexpr float kBounce = 1.08f;  // a touched picture's size at the start of its bounce

bool TakesTouches(const SceneObject& object) {
    const auto* button = object.Get<Button>();
    return (button && button->interactable) || object.Get<CheckBox>();
}

// The front-most active interface part that takes or hides touches at the point, as
// the input routing finds it: parts later in the hierarchy are drawn over earlier ones.
void FindFront(SceneObject& object, glm::vec2 screen, SceneObject*& front) {
    if (!object.ActiveSelf()) return;
    if (auto* ui = object.Get<UiElement>()) {
        const bool opaque = TakesTouches(object) || object.Get<Image>();
        if (opaque && ui->Rect().Contains(screen)) front = &object;
    }
    for (const auto& child : object.Children()) FindFront(*child, screen, front);
}

}  // namespace

void TouchSparkle::Fields(FieldBinder& binder) {
    binder.Bind("sparkle", sparkle);
    binder.Bind("clip", clip);
    binder.Bind("bouncing", bouncing, FieldBinder::Use::Optional);
}

SceneObject* TouchSparkle::InterfaceAt(glm::vec2 screen) const {
    SceneObject* front = nullptr;
    for (const auto& root : World().Roots()) FindFront(*root, screen, front);
    return front;
}

void TouchSparkle::Update() {
    const auto& touches = GetInput().NewTouches();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        // What the touch met when it came down: by now a balloon it popped may have
        // switched its collider off, and the pop is its answer.
        const glm::vec2 at = touches[i].position;
        if (SceneObject* part = InterfaceAt(at)) {
            // A control answers by itself, and so do the parents' pictures.
            if (Bounces(*part)) BounceOf(*part);
            continue;
        }
        if (!Touches().NewTouchMetSomething(i)) SparkleAt(at);
    }
    for (int key = 0; key < GetInput().KeyPressesThisFrame(); ++key) SparkleAt(KeyAnswerPlace());
}

glm::vec2 TouchSparkle::KeyAnswerPlace() {
    if (const auto& last = GetInput().LastTouch()) return *last;
    const glm::vec2 screen = ScreenSize();
    Random& random = GetRandom();
    return {random.Range(0.1f, 0.9f) * screen.x, random.Range(0.1f, 0.9f) * screen.y};
}

void TouchSparkle::Sound() {
    ++answered;
    if (auto* source = Object().Get<AudioSource>()) source->PlayOneShot(clip);
}

bool TouchSparkle::Bounces(const SceneObject& part) const {
    return std::any_of(bouncing.begin(), bouncing.end(),
                       [&part](const ObjectRef& picture) { return picture.get() == &part; });
}

// Drawn over the world, a picture would hide a sparkle: it answers itself, from a little
// larger back to its own size. A touch during the bounce leaves it to finish, so the
// size it comes back to stays the picture's own.
void TouchSparkle::BounceOf(SceneObject& picture) {
    Sound();
    TweenSystem& tweens = Tweens();
    if (tweens.Count(picture, TweenKind::Scale) > 0) return;
    tweens.ScaleFrom(picture.Ref(), picture.LocalScale() * kBounce,
                     TweenArgs{.time = 0.35f, .ease = "easeOutQuad"});
}

void TouchSparkle::SparkleAt(glm::vec2 screen) {
    Sound();
    BurstAt(World(), sparkle, screen);
}

}  // namespace ff
