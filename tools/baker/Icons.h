// The program's icon for the desktop's menus and launchers, drawn at the sizes desktops look for.
#pragma once

#include "BakeTask.h"
#include "Canvas.h"

namespace ff::baker {

// A hand of five fingers with faces on a rounded tile, `size` pixels square.
Canvas AppIcon(int size);
// pictures/icons/app_<size> for each of 48, 64, 128 and 256 pixels.
TaskList IconTasks();

}  // namespace ff::baker
