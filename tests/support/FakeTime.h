// Real time as a window loop sees it, for tests of its pacing: it advances by what is slept
// and what a present waits, and by nothing else.
#pragma once

#include <vector>

#include "platform/core/FramePacer.h"

namespace ff::test {

struct FakeTime {
    double now = 0.0;
    std::vector<double> sleeps;

    FrameClock Clock() {
        return {[this] { return now; },
                [this](double seconds) {
                    sleeps.push_back(seconds);
                    now += seconds;
                }};
    }
};

}  // namespace ff::test
