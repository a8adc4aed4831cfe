// How a parent's recordings are sung on their notes: by the voice library, on the queue's worker
// thread (the browser's queue has a worker program of its own).
#pragma once

#include "catalogue/FittingQueue.h"

namespace ff {

LineFitter ChooseLineFitter();

}  // namespace ff
