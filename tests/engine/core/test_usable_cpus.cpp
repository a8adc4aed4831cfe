// The CPUs a process may use: its affinity mask and its control group's quota, so pools
// of workers never outnumber them.
#include <gtest/gtest.h>
#include <sched.h>

#include "platform/core/UsableCpus.h"

namespace ff {
namespace {

TEST(UsableCpus, AQuotaGrantsItsCpusRoundedUp) {
    struct Case {
        const char* text;
        std::optional<int> cpus;
    };
    const Case cases[] = {
        {"max 100000\n", std::nullopt},
        {"200000 100000\n", 2},
        {"150000 100000", 2},
        {"50000 100000", 1},
        {"400000 100000", 4},
        {"-1 100000", std::nullopt},
        {"0 100000", std::nullopt},
        {"100000 0", std::nullopt},
        {"", std::nullopt},
        {"100000", std::nullopt},
        {"1e5 100000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CpusOfQuota(c.text), c.cpus) << c.text;
}

TEST(UsableCpus, TheUnifiedCgroupIsTheLineOfHierarchyZero) {
    EXPECT_EQ(UnifiedCgroupPath("0::/user.slice/session-2.scope\n"),
              std::optional<std::string_view>("/user.slice/session-2.scope"));
    EXPECT_EQ(UnifiedCgroupPath("12:cpu,cpuacct:/docker/ab\n0::/\n"),
              std::optional<std::string_view>("/"));
    EXPECT_EQ(UnifiedCgroupPath("4:memory:/a\n3:cpu,cpuacct:/a\n"), std::nullopt);
    EXPECT_EQ(UnifiedCgroupPath(""), std::nullopt);
}

// The mask of the calling thread decides: narrowed to one CPU, one is usable.
TEST(UsableCpus, FollowTheAffinityMask) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(UsableCpus(), 1);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_GE(UsableCpus(), 1);
    EXPECT_LE(UsableCpus(), CPU_COUNT(&all));
}

}  // namespace
}  // namespace ff
