#include "platform/media/PicturePreloader.h"

#include <algorithm>

namespace ff {

namespace {

// The pixels read ahead that may wait to be collected: beyond them the worker
// waits, since the owner hands only so many a frame to the back end, and
// pictures read far ahead of that would all be in memory at once (4 MiB, and
// the one picture being read).
constexpr std::size_t kMostWaitingPixels = 1024u * 1024u;

}  // namespace

PicturePreloader::~PicturePreloader() {
    if (!worker.joinable()) return;
    worker.request_stop();
    wake.notify_all();
    worker.join();
}

void PicturePreloader::Request(const std::vector<Sprite>& pictures) {
    {
        std::lock_guard lock(mutex);
        for (const Sprite& picture : pictures) {
            if (!picture || !picture->file || !picture->file->Readable() || picture->file->Held())
                continue;
            if (!inFlight.insert(picture.get()).second) continue;
            queue.push_back({picture, picture->file->CopyReader()});
        }
        if (queue.empty()) return;
    }
    // The thread starts with the first request: most runs of the tests never make one.
    if (!worker.joinable())
        worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    wake.notify_one();
}

void PicturePreloader::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (true) {
        // A picture is read while little waits to be collected, or for someone waiting for all.
        wake.wait(lock, stop, [this] {
            return !queue.empty() && (donePixels < kMostWaitingPixels || waitingForIdle > 0);
        });
        if (stop.stop_requested()) return;
        Job job = std::move(queue.front());
        queue.pop_front();
        reading = true;
        readingName = job.picture->name;
        lock.unlock();
        Done finished{std::move(job.picture), {}};
        std::string ignored;
        if (!job.loader(finished.pixels, ignored)) finished.pixels.clear();
        lock.lock();
        reading = false;
        donePixels += finished.pixels.size();
        done.push_back(std::move(finished));
        idle.notify_all();
    }
}

std::vector<Sprite> PicturePreloader::Collect() {
    std::vector<Done> ready;
    {
        std::lock_guard lock(mutex);
        if (done.empty()) return {};
        ready.swap(done);
        donePixels = 0;
        for (const Done& item : ready) inFlight.erase(item.picture.get());
    }
    wake.notify_one();
    std::vector<Sprite> adopted;
    for (Done& item : ready)
        if (item.picture->file->Adopt(std::move(item.pixels))) adopted.push_back(item.picture);
    return adopted;
}

void PicturePreloader::CancelUnheld(const std::set<std::string>& names) {
    std::lock_guard lock(mutex);
    std::erase_if(queue, [&](const Job& job) {
        // Held by the store and this job alone.
        if (!names.count(job.picture->name) || job.picture.use_count() > 2) return false;
        inFlight.erase(job.picture.get());
        return true;
    });
    if (queue.empty() && !reading) idle.notify_all();
}

void PicturePreloader::WaitIdle() {
    std::unique_lock lock(mutex);
    ++waitingForIdle;
    wake.notify_one();
    idle.wait(lock, [this] { return queue.empty() && !reading; });
    --waitingForIdle;
}

void PicturePreloader::WaitFor(const std::set<std::string>& names) {
    std::unique_lock lock(mutex);
    ++waitingForIdle;
    wake.notify_one();
    idle.wait(lock, [&] {
        if (reading && names.count(readingName)) return false;
        return std::none_of(queue.begin(), queue.end(),
                            [&](const Job& job) { return names.count(job.picture->name) > 0; });
    });
    --waitingForIdle;
}

std::size_t PicturePreloader::Pending() {
    std::lock_guard lock(mutex);
    return queue.size() + (reading ? 1 : 0) + done.size();
}

}  // namespace ff
