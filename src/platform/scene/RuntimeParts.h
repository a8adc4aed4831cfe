// The runtime's own records of delayed destroys and its guarded calls of behaviour
// steps, shared by the files that implement the runtime.
#pragma once

#include <memory>

#include "platform/scene/GuardedCall.h"
#include "platform/scene/Runtime.h"

namespace ff {

struct Runtime::PendingDestroy {
    std::weak_ptr<SceneObject> object;
    Ticks due;
};

template <class Step>
void Runtime::CallGuarded(const Behaviour& b, const char* what, Step step) {
    ff::CallGuarded(log, b, what, step);
}

}  // namespace ff
