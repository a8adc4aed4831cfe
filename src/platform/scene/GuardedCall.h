// One step of a behaviour called so that what it throws becomes one log line and the
// frame goes on.
#pragma once

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"

namespace ff {

template <class Step>
void CallGuarded(Log& log, const Behaviour& b, const char* what, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        log.Write(std::string("Error in ") + b.TypeName() + " " + what + ": " + e.what());
    }
}

}  // namespace ff
