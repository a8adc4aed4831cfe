// The runtime's own records of scheduled calls, running routines and delayed
// destroys, shared by the files that implement the runtime.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Runtime.h"

namespace ff {

// Frame times are sums of 1/60; a wait that ends "at" a frame must not slip a frame.
inline constexpr double kTimeEpsilon = 1e-6;

struct Runtime::Scheduled {
    std::weak_ptr<SceneObject> object;
    Behaviour* owner;
    std::string name;
    double due;
    long sequence;
};

struct Runtime::RunningRoutine {
    std::weak_ptr<SceneObject> object;
    Behaviour* owner;
    std::shared_ptr<RoutineState> state;
};

struct Runtime::PendingDestroy {
    std::weak_ptr<SceneObject> object;
    double due;
};

}  // namespace ff
