/*
 * Links a behaviour to the runtime its object lives in. Named operations are looked up in the
 * behaviour's own table and run only when their argument type matches the call. Routines and
 * delayed calls go to the scheduler with this behaviour as their owner, and the scheduler comes
 * back through the ScheduleOwner overrides. The remaining methods forward to the runtime, asking
 * for it on each call and storing nothing.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace ff {

// Needs an attached behaviour, since Object() dereferences the owner.
bool Behaviour::IsActiveAndEnabled() const {
    return enabled && Object().ActiveInHierarchy();
}

// A name holds one operation, as defining it again replaces the first. One that takes a float is
// therefore found here but not run, and the result is false.
bool Behaviour::Call(const std::string& name) {
    auto it = operations.find(name);
    if (it == operations.end()) return false;
    auto* op = std::get_if<std::function<void()>>(&it->second);
    if (!op) return false;
    auto copy = *op;  // the operation may redefine itself
    copy();
    return true;
}

bool Behaviour::Call(const std::string& name, const std::string& argument) {
    auto it = operations.find(name);
    if (it == operations.end()) return false;
    auto* op = std::get_if<std::function<void(const std::string&)>>(&it->second);
    if (!op) return false;
    // Runs a copy for the same reason as above: replacing the map entry would destroy the function
    // while it runs.
    auto copy = *op;
    copy(argument);
    return true;
}

bool Behaviour::Call(const std::string& name, float value) {
    auto it = operations.find(name);
    if (it == operations.end()) return false;
    auto* op = std::get_if<std::function<void(float)>>(&it->second);
    if (!op) return false;
    auto copy = *op;
    copy(value);
    return true;
}

// Reads the object, so it may be asked only while the behaviour exists; the weak pointer from
// OwnerLife tells that.
bool Behaviour::OwnerAlive() const {
    return !Object().IsDestroyed();
}

RoutineHandle Behaviour::StartRoutine(const std::string& name, Routine routine) {
    return Scheduling().StartRoutine(*this, name, std::move(routine));
}

void Behaviour::StopRoutine(const std::string& name) {
    Scheduling().StopRoutine(*this, name);
}

void Behaviour::StopAllRoutines() {
    Scheduling().StopAllRoutines(*this);
}

// Only the name is handed over. RunOperation looks it up when called, so an operation redefined
// meanwhile runs in its new form, and one that takes an argument does not run.
void Behaviour::Invoke(const std::string& name, double delay) {
    Scheduling().Schedule(*this, name, delay);
}

void Behaviour::CancelInvoke(const std::string& name) {
    Scheduling().Cancel(*this, name);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return Scheduling().HasScheduled(*this, name);
}

// ---- services -----------------------------------------------------------------

Scheduler& Behaviour::Scheduling() const {
    return GetRuntime().Scheduling();
}
TweenSystem& Behaviour::Tweens() const {
    return GetRuntime().Tweens();
}
Random& Behaviour::GetRandom() const {
    return GetRuntime().GetRandom();
}
Log& Behaviour::GetLog() const {
    return GetRuntime().GetLog();
}
InputRouting& Behaviour::Touches() const {
    return GetRuntime().Touches();
}
Input& Behaviour::GetInput() const {
    return GetRuntime().GetInput();
}
SceneLoading& Behaviour::Scenes() const {
    return GetRuntime().Scenes();
}
PreferenceStore& Behaviour::Prefs() const {
    return GetRuntime().Prefs();
}
AssetStore& Behaviour::Assets() const {
    return GetRuntime().Assets();
}
Host& Behaviour::GetHost() const {
    return GetRuntime().GetHost();
}
const Calendar& Behaviour::GetCalendar() const {
    return GetRuntime().GetCalendar();
}
double Behaviour::Time() const {
    return GetRuntime().Time();
}
double Behaviour::DeltaTime() const {
    return GetRuntime().DeltaTime();
}
Ticks Behaviour::Clock() const {
    return GetRuntime().Clock();
}
long Behaviour::FrameCount() const {
    return GetRuntime().FrameCount();
}
glm::ivec2 Behaviour::ScreenSize() const {
    return GetRuntime().ScreenSize();
}
void Behaviour::OpenAddress(const std::string& address) const {
    GetRuntime().OpenAddress(address);
}
void Behaviour::KeepScreenAwake() const {
    GetRuntime().KeepScreenAwake();
}
void Behaviour::Quit() const {
    GetRuntime().Quit();
}
const AudioMix& Behaviour::Mix() const {
    return GetRuntime().Mix();
}
// Takes a whole mix, so to change one switch start from a copy of Mix().
void Behaviour::SetMix(const AudioMix& mix) const {
    GetRuntime().SetMix(mix);
}

ServiceDirectory& Behaviour::Services() const {
    return GetRuntime().Services();
}

}  // namespace ff
