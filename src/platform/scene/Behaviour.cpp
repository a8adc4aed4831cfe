#include "platform/scene/Behaviour.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace ff {

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && Object().ActiveInHierarchy();
}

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

RoutineHandle Behaviour::StartRoutine(const std::string& name, Routine routine) {
    return GetRuntime().StartRoutine(Runtime::EngineKey{}, *this, name, std::move(routine));
}

void Behaviour::StopRoutine(const std::string& name) {
    GetRuntime().StopRoutine(Runtime::EngineKey{}, *this, name);
}
void Behaviour::StopAllRoutines() {
    GetRuntime().StopAllRoutines(Runtime::EngineKey{}, *this);
}

void Behaviour::Invoke(const std::string& name, double delay) {
    GetRuntime().ScheduleOperation(Runtime::EngineKey{}, *this, name, delay);
}

void Behaviour::CancelInvoke(const std::string& name) {
    GetRuntime().CancelOperation(Runtime::EngineKey{}, *this, name);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return GetRuntime().HasScheduledOperation(*this, name);
}

ServiceDirectory& Behaviour::Services() const {
    return GetRuntime().Services();
}

}  // namespace ff
