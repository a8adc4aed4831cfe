// The runtime's own records of scheduled calls and running routines, shared by
// the files that implement the runtime.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Runtime.h"

namespace ff {

struct Runtime::Scheduled {
    ObjectRef object;
    Behaviour* owner;
    std::string name;
    Ticks due;
    long sequence;
    // Cancelled while the pass that took it as due is still running.
    bool cancelled = false;
};

struct Runtime::RunningRoutine {
    ObjectRef object;
    Behaviour* owner;
    std::shared_ptr<RoutineState> state;
    Ticks waitEnds = 0;  // when the routine's wait for seconds is over
};

template <class Step>
void Runtime::CallGuarded(const Behaviour& b, const char* what, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        log.Write(std::string("Error in ") + b.TypeName() + " " + what + ": " + e.what());
    }
}

}  // namespace ff
