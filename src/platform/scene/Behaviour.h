// A behaviour: game code attached to a scene object. The runtime calls its steps
// (creation, start, per frame, fixed step, touch, collision, destruction); scene
// files set its editor fields by name, and buttons and schedules call its
// operations by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/GameTime.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ScheduleOwner.h"
#include "platform/scene/ServiceDirectory.h"

namespace ff {

class AssetStore;
class Calendar;
class FieldBinder;
class Host;
class Input;
class InputRouting;
class Log;
class PreferenceStore;
class Random;
class SceneLoading;
class Scheduler;
class TweenSystem;
struct AudioMix;
struct Collision;
struct Picture;

// A picture drawn over the whole screen, or over a part of it, in a frame's overlay
// pass; a lower depth draws in front.
struct OverlayDraw {
    const Picture* picture = nullptr;
    float alpha = 1.0f;
    int depth = 0;
    // The part covered: x, y, width and height in screen pixels; no width, the whole screen.
    glm::vec4 area{0.0f};
};

class Behaviour : public Component, private ScheduleOwner {
  public:
    // Every behaviour is found by Get<Behaviour>, whatever its own class.
    using LookupSelf = Behaviour;
    using LookupAbove = Component::LookupSelf;

    using Operation = std::variant<std::function<void()>, std::function<void(const std::string&)>,
                                   std::function<void(float)>>;

    // The type name scene files use, e.g. "RhymeController": each behaviour gives its
    // kTypeName, the name BehaviourRegistry::Add registers it under.
    virtual const char* TypeName() const = 0;

    // The fields that the scene file sets; called once before Awake.
    virtual void Fields(FieldBinder&) {}

    // Steps the runtime calls.
    virtual void Awake() {}  // when the object is created, before any start step of its scene
    virtual void Start() {}  // once, the first frame the behaviour is on
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
    virtual void OnTouchDown() {}  // a press on this object's collider
    virtual void OnTouchUp() {}    // the release of a press that began on it
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    // The overlay pass, once per frame after the updates.
    virtual void OnOverlay(std::vector<OverlayDraw>&) {}

    bool enabled = true;
    bool IsActiveAndEnabled() const;
    // Whether its start step has run.
    bool IsStarted() const { return started; }

    // Named operations, for buttons, schedules and value tweens.
    // Calls a named operation; false when it does not exist or takes other arguments.
    bool Call(const std::string& name);
    bool Call(const std::string& name, const std::string& argument);
    bool Call(const std::string& name, float value);

    // A service the game lent the runtime, such as its state; throws when there is none.
    template <class T>
    T& Service() const {
        return Services().Get<T>();
    }

  protected:
    void DefineOperation(const std::string& name, Operation operation) {
        operations[name] = std::move(operation);
    }

    // Starts a routine under a name; its first step runs at once.
    RoutineHandle StartRoutine(const std::string& name, Routine routine);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    // Calls the operation `name` once, `delay` seconds of game time from now,
    // even while the object is hidden; dropped if the object is destroyed first.
    void Invoke(const std::string& name, double delay);
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    // The services a behaviour uses, each the one of the runtime its object lives in.
    Scheduler& Scheduling() const;
    TweenSystem& Tweens() const;
    Random& GetRandom() const;
    Log& GetLog() const;
    InputRouting& Touches() const;
    Input& GetInput() const;
    SceneLoading& Scenes() const;
    PreferenceStore& Prefs() const;
    AssetStore& Assets() const;
    Host& GetHost() const;
    const Calendar& GetCalendar() const;
    // The game clock, read once per frame: seconds, the frame's length, whole ticks.
    double Time() const;
    double DeltaTime() const;
    Ticks Clock() const;
    long FrameCount() const;
    // What the device is asked for.
    glm::ivec2 ScreenSize() const;
    void OpenAddress(const std::string& address) const;
    void KeepScreenAwake() const;
    void Quit() const;
    // The music and sound switches; a change reaches the sources playing now.
    const AudioMix& Mix() const;
    void SetMix(const AudioMix& mix) const;

  private:
    friend class Runtime;
    ServiceDirectory& Services() const;
    // What the scheduler knows of its owners.
    std::weak_ptr<const void> OwnerLife() const override { return life; }
    bool OwnerAlive() const override;
    const char* OwnerName() const override { return TypeName(); }
    bool RunOperation(const std::string& name) override { return Call(name); }
    std::map<std::string, Operation> operations;
    bool awoken = false;
    bool started = false;
    bool wasActive = false;
    // Expires when the behaviour is freed: the scheduler holds this, never the behaviour.
    std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};

}  // namespace ff
