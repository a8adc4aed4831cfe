// The thread pool: workers take the next task index until none is left. Each task writes its
// own files, so the order they finish in does not change a single byte of output.
#include "BakeTask.h"

#include <atomic>
#include <exception>
#include <iostream>
#include <mutex>
#include <thread>

namespace ff::baker {

int RunTasks(const TaskList& tasks, AssetLog& log, unsigned threads) {
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex errorMutex;
    auto worker = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) {
            try {
                tasks[i].run(log);
            } catch (const std::exception& e) {
                std::lock_guard lock(errorMutex);
                std::cerr << "ff_baker: " << tasks[i].what << ": " << e.what() << "\n";
                ++failures;
            }
        }
    };
    std::vector<std::jthread> pool;
    const unsigned count =
        std::clamp<unsigned>(static_cast<unsigned>(tasks.size()), 1u, std::max(1u, threads));
    for (unsigned t = 0; t < count; ++t) pool.emplace_back(worker);
    pool.clear();
    return failures.load();
}

}  // namespace ff::baker
