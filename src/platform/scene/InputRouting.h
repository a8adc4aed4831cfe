// Where the frame's touches go: presses and releases reach the control or the collider
// under them, holds on hold buttons count up and fire, touches the platform forgot to
// lift are lifted. Owns the input state the behaviours read.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/core/GameTime.h"
#include "platform/core/Input.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Button;
class Camera;
class Log;
class Runtime;
class Scheduler;

class InputRouting {
  public:
    static constexpr double kForgottenTouchSeconds = 30.0;

    // Hit-tests the objects of `world` on the clock of `scheduler`.
    InputRouting(const Runtime& world, const Scheduler& scheduler, Log& log);
    ~InputRouting();
    InputRouting(const InputRouting&) = delete;
    InputRouting& operator=(const InputRouting&) = delete;

    Input& GetInput() { return input; }
    const Input& GetInput() const { return input; }
    // Events for the next frame (scripted input and tests).
    void Queue(const InputEvent& event) { queued.push_back(event); }
    // The frame's input pass: the queued events in order, then forgotten touches and holds.
    void Process();
    // One-switch play: while on, a key press or a touch that meets no control is a press of
    // the switch (Input::SwitchPressesThisFrame), and that touch reaches nothing else; the
    // touches made for the switch (Input::kOfferedPointer) and those on controls go as ever.
    void SetSwitchPlay(bool on);
    bool SwitchPlay() const { return switchPlay; }
    // The control a press at the screen point would work, if any.
    ObjectRef ControlUnder(glm::vec2 screen) const {
        bool blocked = false;
        return ControlAt(screen, blocked);
    }

    // The front-most world object whose collider holds the screen point, as a
    // press there would find it: none when an interface control or picture covers it.
    ObjectRef WorldObjectAt(glm::vec2 screen) const;
    // Whether the input's NewTouches()[index] came down on a control, an interface
    // picture or a world object, as they were then: what answers a touch by itself
    // may have changed before a behaviour reads the touch (a popped balloon).
    bool NewTouchMetSomething(std::size_t index) const {
        return index < newTouchesMet.size() && newTouchesMet[index];
    }
    // How far a hold on the control has come, 0 to 1; 0 when no finger holds it.
    float HoldProgress(const SceneObject& control) const;

  private:
    struct Press {
        int pointer;
        ObjectRef object;   // world object under the press
        ObjectRef control;  // button or check box under the press
        Ticks start;
        bool cancelled = false;
        bool fired = false;
    };

    // Whether one-switch play takes the event as (or as part of) a press of the switch.
    bool TakenBySwitch(const InputEvent& event);
    void PressAt(int pointer, glm::vec2 screen);
    void Release(const InputEvent& up);
    void ReleasePointer(int pointer, glm::vec2 screen);
    void DropForgottenTouches();
    void UpdateHolds();
    void Click(Button& button);
    bool StillOn(const Press& press, const SceneObject& control) const;
    ObjectRef ControlAt(glm::vec2 screen, bool& blocked) const;
    ObjectRef ColliderAt(glm::vec2 screen) const;
    SceneObject* NearestWithinReach(glm::vec2 point, const Camera& camera) const;

    const Runtime& world;
    const Scheduler& scheduler;
    Log& log;
    Input input;
    std::vector<InputEvent> queued;
    std::vector<bool> newTouchesMet;  // beside the input's NewTouches()
    std::vector<std::unique_ptr<Press>> presses;
    bool switchPlay = false;
    std::vector<int> switchFingers;  // down as presses of the switch
};

}  // namespace ff
