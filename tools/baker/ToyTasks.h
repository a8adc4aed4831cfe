// The toy box's baking tasks: its pictures and sounds.
#pragma once

#include "BakeTask.h"

namespace ff::baker {

TaskList ToyTasks();

}  // namespace ff::baker
