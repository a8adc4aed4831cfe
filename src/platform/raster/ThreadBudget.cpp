#include "platform/raster/ThreadBudget.h"

#include <algorithm>

namespace ff {

ThreadBudget::ThreadBudget(int most) : most(std::max(most, 1)) {}

bool ThreadBudget::Note(double drawMs) {
    if (drawMs > kSlowMs && threads < most) {
        ++threads;
        quickFrames = 0;
        return true;
    }
    // Quick enough that one thread fewer would still draw it in well under kSlowMs.
    const double onFewer = drawMs * threads / std::max(threads - 1, 1);
    quickFrames = threads > 1 && onFewer < kSlowMs / 3 ? quickFrames + 1 : 0;
    if (quickFrames < kQuickFrames) return false;
    --threads;
    quickFrames = 0;
    return true;
}

}  // namespace ff
