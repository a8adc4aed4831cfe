// The browser build's preloader, without threads: each collection reads queued pictures on
// the owner's thread, the first of them always and more while they stay within a budget of
// pixels, so the reading ahead is spread over the frames of the start-up wait and of play.
#include "platform/media/PicturePreloader.h"

namespace ff {

namespace {

constexpr std::size_t kPixelsPerCollect = 512 * 512;

}  // namespace

PicturePreloader::~PicturePreloader() = default;

void PicturePreloader::Request(const std::vector<Sprite>& pictures) {
    for (const Sprite& picture : pictures) {
        if (!picture || !picture->file || !picture->file->Readable() || picture->file->Held())
            continue;
        if (!inFlight.insert(picture.get()).second) continue;
        queue.push_back({picture, picture->file->CopyReader()});
    }
}

std::vector<Sprite> PicturePreloader::Collect() {
    std::vector<Sprite> adopted = std::move(readAhead);
    readAhead.clear();
    std::size_t pixels = 0;
    while (!queue.empty() && (adopted.empty() || pixels < kPixelsPerCollect)) {
        Job job = std::move(queue.front());
        queue.pop_front();
        inFlight.erase(job.picture.get());
        std::vector<std::uint32_t> read;
        std::string ignored;
        // A picture that cannot be read stays as it was; its own first use says why.
        if (!job.loader(read, ignored)) continue;
        pixels += read.size();
        if (job.picture->file->Adopt(std::move(read))) adopted.push_back(std::move(job.picture));
    }
    return adopted;
}

void PicturePreloader::CancelUnheld(const std::set<std::string>& names) {
    std::erase_if(queue, [&](const Job& job) {
        // Held by the store and this job alone.
        if (!names.count(job.picture->name) || job.picture.use_count() > 2) return false;
        inFlight.erase(job.picture.get());
        return true;
    });
}

void PicturePreloader::WaitIdle() {
    // What is read here is handed out by the next Collect, as the worker's would be.
    std::vector<Sprite> adopted = Collect();
    while (!queue.empty()) {
        std::vector<Sprite> more = Collect();
        adopted.insert(adopted.end(), more.begin(), more.end());
    }
    readAhead = std::move(adopted);
}

void PicturePreloader::WaitFor(const std::set<std::string>&) {}

std::size_t PicturePreloader::Pending() {
    return queue.size() + readAhead.size();
}

}  // namespace ff
