// How many CPUs this process may really use: the CPUs its affinity mask allows, cut down
// by any CPU quota of its control group, so pools of workers fit a container or a taskset.
#pragma once

#include <optional>
#include <string_view>

namespace ff {

// At least 1.
int UsableCpus();

// The CPUs a cgroup quota grants, rounded up: "max 100000" is none, "150000 100000" is 2.
// Also takes cgroup v1's quota and period as the same two numbers ("-1 100000" is none).
std::optional<int> CpusOfQuota(std::string_view quotaAndPeriod);

// The cgroup v2 path of this process from the text of /proc/self/cgroup ("0::/a/b" is
// "/a/b"); none on a v1-only system.
std::optional<std::string_view> UnifiedCgroupPath(std::string_view procSelfCgroup);

}  // namespace ff
