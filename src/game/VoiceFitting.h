// How a parent's recordings are sung on their notes: by the voice library, on the queue's worker.
#pragma once

#include "catalogue/FittingQueue.h"

namespace ff {

LineFitter ChooseLineFitter();

}  // namespace ff
