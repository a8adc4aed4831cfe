// The way this build sings a parent's recordings on their notes.
#pragma once

#include "catalogue/FittingQueue.h"

namespace ff {

LineFitter ChooseLineFitter();

}  // namespace ff
