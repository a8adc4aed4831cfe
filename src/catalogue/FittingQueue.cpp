/*
 * Runs a LineFitter on a single worker thread, fed by a queue. Push adds a job, Work takes the
 * oldest, fits it and puts the result in finished, and TakeFinished empties that list. One mutex
 * guards both lists and the busy count.
 */
#include "catalogue/FittingQueue.h"

namespace ff {

FittingQueue::FittingQueue(LineFitter fitter)
    : fitter(std::move(fitter)), worker([this](const std::stop_token& stop) { Work(stop); }) {}

FittingQueue::~FittingQueue() {
    worker.request_stop();
    wake.notify_all();
}

void FittingQueue::Push(FittingJob job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

std::vector<FittedLine> FittingQueue::TakeFinished() {
    std::lock_guard lock(mutex);
    std::vector<FittedLine> out;
    // The swap leaves finished empty, so a line is handed out once.
    out.swap(finished);
    return out;
}

void FittingQueue::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && busy == 0; });
}

FittedLine FittingQueue::Fit(const FittingJob& job) const {
    FittedLine done{job.line, job.take, job.generation, {}, {}};
    if (!fitter) {
        done.error = "no way of singing recordings in this build";
        return done;
    }
    if (job.notes.empty()) {
        done.error = "no notes to sing it on";
        return done;
    }
    done.sung = fitter(job.recorded, job.notes, done.error);
    // A fitter that returns no samples and no reason still yields an error text.
    if (done.sung.samples.empty() && done.error.empty()) done.error = "nothing was sung";
    return done;
}

void FittingQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) break;
        FittingJob job = std::move(jobs.front());
        jobs.pop_front();
        // Raised under the lock that removed the job, so WaitIdle cannot see an empty queue while
        // work is in hand.
        ++busy;
        // Fitting runs unlocked, so Push and TakeFinished need not wait for it.
        lock.unlock();
        FittedLine done = Fit(job);
        lock.lock();
        finished.push_back(std::move(done));
        --busy;
        idle.notify_all();
    }
}

}  // namespace ff
