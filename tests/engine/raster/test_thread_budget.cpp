// The rasterizer's threads: one more for a slow frame, up to the most it may use, and one
// fewer only after a long run of frames quick enough on fewer.
#include <gtest/gtest.h>

#include <vector>

#include "platform/raster/ThreadBudget.h"

namespace ff {
namespace {

struct BudgetCase {
    const char* name;
    int most;
    std::vector<double> frames;  // milliseconds each took to draw
    int threads;                 // after them
};

class ThreadBudgetCases : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(ThreadBudgetCases, UsesAsFewThreadsAsDrawAFrameInTime) {
    const BudgetCase& c = GetParam();
    ThreadBudget budget(c.most);
    for (double ms : c.frames) budget.Note(ms);
    EXPECT_EQ(budget.Threads(), c.threads) << c.name;
}

std::vector<double> Repeat(std::vector<double> first, double ms, int count) {
    first.insert(first.end(), static_cast<std::size_t>(count), ms);
    return first;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThreadBudgetCases,
    ::testing::Values(BudgetCase{"quick frames: one thread", 4, Repeat({}, 1.0, 500), 1},
                      BudgetCase{"slow frames: one more each", 4, {9, 9}, 3},
                      BudgetCase{"never more than the most", 2, {9, 9, 9, 9}, 2},
                      BudgetCase{"a most below one is one", 0, {9, 9}, 1},
                      BudgetCase{"quick again: one fewer after a long run", 4,
                                 Repeat({9, 9}, 0.5, ThreadBudget::kQuickFrames), 2},
                      BudgetCase{"not before", 4,
                                 Repeat({9, 9}, 0.5, ThreadBudget::kQuickFrames - 1), 3},
                      BudgetCase{"not when fewer would be slow", 4, Repeat({9}, 1.5, 1000), 2}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
}  // namespace ff
