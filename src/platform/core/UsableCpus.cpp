/*
 * Starts from the hardware's thread count and lowers it by what Linux reports: the affinity mask
 * first, then a cgroup quota. The v1 quota files are read only when the v2 hierarchy yields no
 * quota. Both kinds end up as "quota period" text for CpusOfQuota, and a source that is missing or
 * cannot be parsed sets no limit.
 */
#include "platform/core/UsableCpus.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

namespace ff {
namespace {

// The whole text must be the number, so "max", an empty text, "100 " and a value too big for long
// long all give none.
std::optional<long long> Number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
std::string ReadSmallFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<int> AffinityCpus() {
    // Room for machines far larger than a CPU_SETSIZE of 1024.
    constexpr int kMostCpus = 8192;
    // The kernel refuses a mask smaller than its own, so the set is allocated with room to spare.
    cpu_set_t* set = CPU_ALLOC(kMostCpus);
    if (!set) return std::nullopt;
    const std::size_t size = CPU_ALLOC_SIZE(kMostCpus);
    std::optional<int> count;
    if (sched_getaffinity(0, size, set) == 0) count = CPU_COUNT_S(size, set);
    CPU_FREE(set);
    return count;
}

// The tightest cpu.max from this process's cgroup up to the root.
std::optional<int> UnifiedQuotaCpus() {
    // Kept in a named string because the path found below is a view into it.
    const std::string cgroups = ReadSmallFile("/proc/self/cgroup");
    const auto path = UnifiedCgroupPath(cgroups);
    if (!path) return std::nullopt;
    std::optional<int> tightest;
    const std::filesystem::path root = "/sys/fs/cgroup";
    // A parent group may be tighter than its child, so "/a/b" reads a/b, a and then the root
    // itself. Without relative_path the leading slash would make the join discard the root
    // directory.
    for (std::filesystem::path at = std::filesystem::path(*path).relative_path();;
         at = at.parent_path()) {
        if (auto cpus = CpusOfQuota(ReadSmallFile(root / at / "cpu.max")))
            tightest = std::min(tightest.value_or(*cpus), *cpus);
        // Tested after the read so the root's file counts too; the parent of an empty path is
        // empty, so the loop must end here.
        if (at.empty()) break;
    }
    return tightest;
}

std::optional<int> LegacyQuotaCpus() {
    const std::filesystem::path dir = "/sys/fs/cgroup/cpu,cpuacct";
    const std::string quota = ReadSmallFile(dir / "cpu.cfs_quota_us");
    const std::string period = ReadSmallFile(dir / "cpu.cfs_period_us");
    if (quota.empty() || period.empty()) return std::nullopt;
    // Each v1 file ends in a newline: the quota's is cut off here, the period's is trimmed by
    // CpusOfQuota.
    return CpusOfQuota(quota.substr(0, quota.find('\n')) + " " + period);
}
#endif

}  // namespace

std::optional<int> CpusOfQuota(std::string_view quotaAndPeriod) {
    while (!quotaAndPeriod.empty() &&
           std::isspace(static_cast<unsigned char>(quotaAndPeriod.back())))
        quotaAndPeriod.remove_suffix(1);
    const std::size_t space = quotaAndPeriod.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto quota = Number(quotaAndPeriod.substr(0, space));
    const auto period = Number(quotaAndPeriod.substr(space + 1));
    if (!quota || !period || *quota <= 0 || *period <= 0) return std::nullopt;
    // Adding period - 1 rounds up: 150000 and 100000 give 249999 / 100000 = 2.
    return static_cast<int>(std::max(1LL, (*quota + *period - 1) / *period));
}

std::optional<std::string_view> UnifiedCgroupPath(std::string_view procSelfCgroup) {
    while (!procSelfCgroup.empty()) {
        const std::size_t end = procSelfCgroup.find('\n');
        const std::string_view line = procSelfCgroup.substr(0, end);
        // The result points into the caller's text, which must outlive it.
        if (line.starts_with("0::")) return line.substr(3);
        if (end == std::string_view::npos) break;
        procSelfCgroup.remove_prefix(end + 1);
    }
    return std::nullopt;
}

int UsableCpus() {
    // hardware_concurrency gives 0 when the count is unknown.
    int cpus = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (auto mask = AffinityCpus()) cpus = std::min(cpus, std::max(1, *mask));
    auto quota = UnifiedQuotaCpus();
    if (!quota) quota = LegacyQuotaCpus();
    if (quota) cpus = std::min(cpus, *quota);
#endif
    return cpus;
}

}  // namespace ff
