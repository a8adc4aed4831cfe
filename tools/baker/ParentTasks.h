// The parents' baking tasks: the hold ring, the adult check's keys, the play-time choices and
// the goodnight scene's pictures and lullaby.
#pragma once

#include "BakeTask.h"

namespace ff::baker {

TaskList ParentTasks();

}  // namespace ff::baker
