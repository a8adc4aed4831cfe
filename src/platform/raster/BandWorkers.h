// A few threads that share out the bands of a frame: each takes the next band
// until none is left, and the caller's thread takes bands alongside them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace ff {

class BandWorkers {
  public:
    // `threads` in all, the caller's included; 1 does every band on the caller's thread.
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    // Calls `work` once for every band from 0 to bands - 1 and returns when all are done.
    void Run(int bands, const std::function<void(int)>& work);
    int Threads() const { return static_cast<int>(workers.size()) + 1; }

  private:
    void Work(const std::stop_token& stop);
    void TakeBands();

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable done;
    const std::function<void(int)>* job = nullptr;
    int bandCount = 0;
    std::atomic<int> nextBand{0};
    unsigned generation = 0;  // one a Run: a worker wakes once for each
    int busy = 0;             // workers still on this Run's bands
    // Last: they stop and join before what they read goes.
    std::vector<std::jthread> workers;
};

}  // namespace ff
