/*
 * Run publishes a job under the mutex and wakes the workers; they and the caller then draw band
 * numbers from one atomic counter until it passes the last band.
 */
#include "platform/raster/BandWorkers.h"

namespace ff {

BandWorkers::BandWorkers(int threads) {
    for (int i = 1; i < threads; ++i)
        workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

BandWorkers::~BandWorkers() {
    for (auto& worker : workers) worker.request_stop();
    wake.notify_all();
    workers.clear();  // joins
}

void BandWorkers::TakeBands() {
    // Each thread's final fetch_add overshoots: 3 bands shared by 2 threads leave the counter at
    // 5.
    for (int band = nextBand.fetch_add(1); band < bandCount; band = nextBand.fetch_add(1))
        (*job)(band);
}

void BandWorkers::Work(const std::stop_token& stop) {
    unsigned seen = 0;
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, stop, [&] { return generation != seen; });
        if (stop.stop_requested()) return;
        seen = generation;
        lock.unlock();
        TakeBands();
        lock.lock();
        if (--busy == 0) done.notify_one();
    }
}

void BandWorkers::Run(int bands, const std::function<void(int)>& work) {
    if (bands <= 0) return;
    {
        std::lock_guard lock(mutex);
        job = &work;
        bandCount = bands;
        nextBand.store(0);
        busy = static_cast<int>(workers.size());
        ++generation;
    }
    wake.notify_all();
    TakeBands();
    std::unique_lock lock(mutex);
    // Waits even for workers that got no band, since each may read job and bandCount until it
    // lowers busy.
    done.wait(lock, [this] { return busy == 0; });
    job = nullptr;
}

}  // namespace ff
