#include "catalogue/FittingQueue.h"

#include <emscripten.h>

#include <cstdio>
#include <utility>

#include "voice/FittingMessage.h"

namespace ff {

namespace {

// The worker's program beside the page (web/CMakeLists.txt): fetched only once a parent has
// recorded a line, so the menu never waits for it.
constexpr const char* kWorkerScript = "fingerfamily-fit.js";
// The function it exports (web/FittingWorker.cpp).
constexpr const char* kWorkerFunction = "SingLine";

FittingRequest RequestFor(FittingJob job, std::uint32_t tag) {
    FittingRequest request{tag, job.recorded.rate, std::move(job.recorded.samples), {}};
    for (const VoiceNote& note : job.notes)
        request.notes.push_back({note.start, note.length, note.midi});
    return request;
}

}  // namespace

// The browser's queue sings in its worker, which links the voice library itself: the fitter
// the game hands in is for the desktop's thread.
FittingQueue::FittingQueue(LineFitter /*fitter*/) {}  // NOLINT(performance-unnecessary-value-param)

FittingQueue::~FittingQueue() {
    // A worker destroyed calls back no more, so no answer reaches the queue once it is gone.
    if (worker) emscripten_destroy_worker(*worker);
}

void FittingQueue::Push(FittingJob job) {
    if (!worker) worker = emscripten_create_worker(kWorkerScript);
    const std::uint32_t tag = nextTag++;
    sent.push_back({tag, job.line, job.take, job.generation});
    MessageBytes bytes = EncodeRequest(RequestFor(std::move(job), tag));
    emscripten_call_worker(*worker, kWorkerFunction, reinterpret_cast<char*>(bytes.data()),
                           static_cast<int>(bytes.size()), &FittingQueue::Answered, this);
}

void FittingQueue::Answered(char* data, int size, void* queue) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    static_cast<FittingQueue*>(queue)->TakeAnswer(
        {bytes, data ? static_cast<std::size_t>(size) : 0});
}

void FittingQueue::TakeAnswer(std::span<const std::uint8_t> bytes) {
    if (sent.empty()) {
        std::fprintf(stderr, "fingerfamily: the fitting worker answered a line never sent\n");
        return;
    }
    const Sent job = sent.front();
    sent.pop_front();
    FittedLine done{job.line, job.take, job.generation, {}, {}};
    std::string error;
    std::optional<FittingAnswer> answer = DecodeAnswer(bytes, error);
    if (!answer)
        done.error = "the fitting worker's answer is unreadable: " + error;
    else if (answer->tag != job.tag)
        done.error = "the fitting worker answered line " + std::to_string(answer->tag) +
                     " in place of line " + std::to_string(job.tag);
    else {
        done.sung = {std::move(answer->samples), answer->rate};
        done.error = std::move(answer->error);
        if (done.sung.samples.empty() && done.error.empty()) done.error = "nothing was sung";
    }
    std::lock_guard lock(mutex);
    finished.push_back(std::move(done));
}

std::vector<FittedLine> FittingQueue::TakeFinished() {
    std::lock_guard lock(mutex);
    std::vector<FittedLine> out;
    out.swap(finished);
    return out;
}

void FittingQueue::WaitIdle() {}

}  // namespace ff
