// The runtime's guarded calls of behaviour steps, shared by the files that implement
// the runtime.
#pragma once

#include "platform/scene/GuardedCall.h"
#include "platform/scene/Runtime.h"

namespace ff {

template <class Step>
void Runtime::CallGuarded(const Behaviour& b, const char* what, Step step) {
    ff::CallGuarded(log, b, what, step);
}

}  // namespace ff
