#include "platform/scene/InputRouting.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/ScreenDensity.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/GuardedCall.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"

namespace ff {

namespace {

void CollectActive(SceneObject* object, std::vector<SceneObject*>& out) {
    if (!object->ActiveSelf() || object->IsDestroyed()) return;
    out.push_back(object);
    for (auto* child : object->Children()) CollectActive(child, out);
}

std::vector<SceneObject*> ActiveObjects(const Runtime& world) {
    std::vector<SceneObject*> active;
    for (auto* root : world.Roots()) CollectActive(root, active);
    return active;
}

}  // namespace

InputRouting::InputRouting(const Runtime& world, const Scheduler& scheduler, Log& log)
    : world(world), scheduler(scheduler), log(log) {}

InputRouting::~InputRouting() = default;

void InputRouting::Process() {
    input.BeginFrame();
    newTouchesMet.clear();
    auto events = std::move(queued);
    queued.clear();
    for (auto& event : events) {
        if (switchPlay && TakenBySwitch(event)) continue;
        // A finger that comes down again was released where the platform lost
        // the release: its earlier press ends there first.
        if (event.kind == InputEvent::Kind::Down && input.IsDown(event.pointer))
            Release({InputEvent::Kind::Up, event.pointer, event.position});
        input.Apply(event, scheduler.Time());
        switch (event.kind) {
            case InputEvent::Kind::Down:
                PressAt(event.pointer, event.position);
                break;
            case InputEvent::Kind::Up:
                ReleasePointer(event.pointer, event.position);
                break;
            case InputEvent::Kind::Move:
            // A key press reaches no control: the scene's own answer reads it from the input.
            case InputEvent::Kind::Key:
                break;
        }
    }
    DropForgottenTouches();
    UpdateHolds();
}

void InputRouting::SetSwitchPlay(bool on) {
    switchPlay = on;
    if (!on) switchFingers.clear();
}

// A finger taken for the switch stays the switch's until it lifts: its moves drag nothing.
bool InputRouting::TakenBySwitch(const InputEvent& event) {
    const auto finger = std::find(switchFingers.begin(), switchFingers.end(), event.pointer);
    switch (event.kind) {
        case InputEvent::Kind::Key:
            input.ApplySwitchPress(scheduler.Time());
            return true;
        case InputEvent::Kind::Down:
            // A finger down again lost its release: it is a new press all the same.
            if (finger == switchFingers.end()) {
                if (event.pointer == Input::kOfferedPointer || ControlUnder(event.position))
                    return false;
                switchFingers.push_back(event.pointer);
            }
            input.ApplySwitchPress(scheduler.Time());
            return true;
        case InputEvent::Kind::Move:
            return finger != switchFingers.end();
        case InputEvent::Kind::Up:
            if (finger == switchFingers.end()) return false;
            switchFingers.erase(finger);
            return true;
    }
    return false;
}

void InputRouting::Release(const InputEvent& up) {
    input.Apply(up, scheduler.Time());
    ReleasePointer(up.pointer, up.position);
}

// A touch that has not moved for this long was lifted without the platform
// saying so; it would otherwise hold a drag or shut the parents' hold for good.
void InputRouting::DropForgottenTouches() {
    const Ticks forgotten = TicksFromSeconds(kForgottenTouchSeconds);
    std::vector<InputEvent> stale;
    // The input notes times as the clock's seconds, which name its ticks exactly.
    for (const auto& pointer : input.Pointers())
        if (scheduler.Clock() - NearestTicks(pointer.lastMoved) >= forgotten)
            stale.push_back({InputEvent::Kind::Up, pointer.id, pointer.position});
    for (const auto& up : stale) {
        log.Write("A touch held still for " + std::to_string(int(kForgottenTouchSeconds)) +
                  " s is taken as lifted");
        Release(up);
    }
}

ObjectRef InputRouting::ControlAt(glm::vec2 screen, bool& blocked) const {
    blocked = false;
    std::vector<SceneObject*> active = ActiveObjects(world);
    // Interface parts drawn last are on top; a picture or panel over a control hides it.
    for (auto it = active.rbegin(); it != active.rend(); ++it) {
        SceneObject* object = *it;
        auto* ui = object->Get<UiElement>();
        if (!ui) continue;
        auto* button = object->Get<Button>();
        bool control = (button && button->interactable) || object->Get<CheckBox>();
        bool opaque = control || object->Get<Image>();
        if (!opaque || !ui->Rect().Contains(screen)) continue;
        blocked = true;
        return control ? object : nullptr;
    }
    return nullptr;
}

ObjectRef InputRouting::ColliderAt(glm::vec2 screen) const {
    auto* camera = world.MainCamera();
    if (!camera) return nullptr;
    glm::vec2 point = glm::vec2(camera->ScreenToWorld(screen));
    SceneObject* best = nullptr;
    int bestOrder = 0;
    float bestZ = 0;
    for (auto* object : ActiveObjects(world)) {
        bool hit = false;
        for (auto* collider : object->GetAll<Collider2D>())
            if (collider->touchable && collider->OverlapPoint(point)) hit = true;
        if (!hit) continue;
        auto* sprite = object->Get<SpriteRenderer>();
        int order = sprite ? sprite->order : 0;
        float z = object->Position().z;
        // The front-most: highest drawing order, then nearest the camera.
        if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
            best = object;
            bestOrder = order;
            bestZ = z;
        }
    }
    return best ? best : NearestWithinReach(point, *camera);
}

// A small finger that lands beside a small toy still means the toy: the touchable
// collider whose centre is nearest, within kTouchReachMm on the glass.
SceneObject* InputRouting::NearestWithinReach(glm::vec2 point, const Camera& camera) const {
    const float screenHeight = static_cast<float>(world.ScreenSize().y);
    if (screenHeight <= 0.0f) return nullptr;
    const float worldPerPixel = 2.0f * camera.orthographicSize / screenHeight;
    const float reach = kTouchReachMm * world.PixelsPerMillimetre() * worldPerPixel;
    SceneObject* nearest = nullptr;
    float nearestDistance = reach;
    for (auto* object : ActiveObjects(world)) {
        for (auto* collider : object->GetAll<Collider2D>()) {
            if (!collider->touchable || !collider->enabled) continue;
            const float d = glm::distance(glm::vec2(object->Position()), point);
            if (d > nearestDistance) continue;
            nearest = object;
            nearestDistance = d;
        }
    }
    return nearest;
}

ObjectRef InputRouting::WorldObjectAt(glm::vec2 screen) const {
    bool blocked = false;
    if (ControlAt(screen, blocked) || blocked) return nullptr;
    return ColliderAt(screen);
}

void InputRouting::PressAt(int pointer, glm::vec2 screen) {
    // A second finger or a palm cancels every hold in progress.
    for (auto& press : presses) press->cancelled = true;
    auto press = std::make_unique<Press>();
    press->pointer = pointer;
    press->start = scheduler.Clock();
    bool blocked = false;  // a control or a picture is under the touch
    ObjectRef control = ControlAt(screen, blocked);
    ObjectRef object = blocked ? nullptr : ColliderAt(screen);
    // Noted before the answers of what it met can change that.
    newTouchesMet.push_back(blocked || object);
    if (control) {
        press->control = control;
    } else if (object) {
        press->object = object;
        for (auto* b : object->GetAll<Behaviour>())
            if (b->IsActiveAndEnabled() && b->IsStarted())
                CallGuarded(log, *b, "touch", [b] { b->OnTouchDown(); });
    }
    presses.push_back(std::move(press));
}

void InputRouting::ReleasePointer(int pointer, glm::vec2 screen) {
    auto it = std::find_if(presses.begin(), presses.end(),
                           [&](const auto& p) { return p->pointer == pointer; });
    if (it == presses.end()) return;
    std::unique_ptr<Press> press = std::move(*it);
    presses.erase(it);
    if (const ObjectRef& object = press->object) {
        for (auto* b : object->GetAll<Behaviour>())
            if (b->IsActiveAndEnabled() && b->IsStarted())
                CallGuarded(log, *b, "release", [b] { b->OnTouchUp(); });
    }
    SceneObject* control = press->control.get();
    if (!control || !control->ActiveInHierarchy()) return;
    auto* ui = control->Get<UiElement>();
    if (!ui || !ui->Rect().Contains(screen)) return;
    if (auto* button = control->Get<Button>()) {
        if (button->holdSeconds <= 0.0f) Click(*button);
    } else if (auto* box = control->Get<CheckBox>()) {
        box->isOn = !box->isOn;
    }
}

void InputRouting::Click(Button& button) {
    try {
        button.Click();
    } catch (const std::exception& e) {
        log.Write("Error in button \"" + button.Object().Name() + "\": " + e.what());
    }
}

void InputRouting::UpdateHolds() {
    for (auto& press : presses) {
        if (press->cancelled || press->fired) continue;
        SceneObject* control = press->control.get();
        if (!control || !control->ActiveInHierarchy()) continue;
        auto* button = control->Get<Button>();
        if (!button || button->holdSeconds <= 0.0f) continue;
        if (input.TouchCount() != 1 || !StillOn(*press, *control)) {
            press->cancelled = true;
            continue;
        }
        if (scheduler.Clock() - press->start >= TicksFromSeconds(button->holdSeconds)) {
            press->fired = true;
            Click(*button);
        }
    }
}

// A hold counts only while its finger stays on the control: sliding off it ends it.
bool InputRouting::StillOn(const Press& press, const SceneObject& control) const {
    auto* ui = control.Get<UiElement>();
    if (!ui) return false;
    for (const auto& pointer : input.Pointers())
        if (pointer.id == press.pointer) return ui->Rect().Contains(pointer.position);
    return false;
}

float InputRouting::HoldProgress(const SceneObject& control) const {
    auto* button = control.Get<Button>();
    if (!button || button->holdSeconds <= 0.0f) return 0.0f;
    for (const auto& press : presses) {
        if (press->cancelled || press->fired || press->control.get() != &control) continue;
        return std::clamp(static_cast<float>(SecondsFromTicks(scheduler.Clock() - press->start) /
                                             button->holdSeconds),
                          0.0f, 1.0f);
    }
    return 0.0f;
}

}  // namespace ff
