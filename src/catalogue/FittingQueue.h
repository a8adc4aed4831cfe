// One worker that sings recordings on their notes, away from the frames: jobs go in from the
// frame thread, finished lines come back out to it. On the desktop it is a thread of the
// program's own, whose stopping waits for the job under way and drops the rest; in the
// browser it is a Web Worker of the site's (web/FittingWorker.cpp), started at the first job,
// whose answers come in between frames.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/VoiceLines.h"
#include "platform/media/MonoWav.h"

namespace ff {

// Sings `recorded` on `notes`; an empty sound with `error` when it cannot.
using LineFitter = std::function<MonoSound(
    const MonoSound& recorded, const std::vector<VoiceNote>& notes, std::string& error)>;

struct FittingJob {
    VoiceLine line = VoiceLine::kAnswer;
    std::size_t take = 0;  // which of the line's sung copies (LineTunes)
    int generation = 0;    // the recording's; a newer one makes the result stale
    MonoSound recorded;
    std::vector<VoiceNote> notes;
};

struct FittedLine {
    VoiceLine line = VoiceLine::kAnswer;
    std::size_t take = 0;
    int generation = 0;
    MonoSound sung;
    std::string error;
};

class FittingQueue {
  public:
    explicit FittingQueue(LineFitter fitter);
    ~FittingQueue();
    FittingQueue(const FittingQueue&) = delete;
    FittingQueue& operator=(const FittingQueue&) = delete;

    void Push(FittingJob job);
    // The lines finished since the last call.
    std::vector<FittedLine> TakeFinished();
    // Waits until every job pushed is finished (tests, the headless program). In the browser
    // the answers only come between frames: it returns at once.
    void WaitIdle();

  private:
    std::mutex mutex;
    std::vector<FittedLine> finished;
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: the worker's answers come back to the frame thread,
    // in the order the jobs went.
    struct Sent {
        std::uint32_t tag = 0;
        VoiceLine line = VoiceLine::kAnswer;
        std::size_t take = 0;
        int generation = 0;
    };
    static void Answered(char* data, int size, void* queue);
    void TakeAnswer(std::span<const std::uint8_t> bytes);

    std::optional<int> worker;  // the Web Worker's handle, once the first job starts it
    std::deque<Sent> sent;
    std::uint32_t nextTag = 0;
#else
    FittedLine Fit(const FittingJob& job) const;

    LineFitter fitter;
    std::condition_variable idle;
    std::deque<FittingJob> jobs;
    int busy = 0;  // jobs taken and not yet finished
    void Work(const std::stop_token& stop);
    std::condition_variable_any wake;
    std::jthread worker;  // last: it stops and joins before the queue it reads goes
#endif
};

}  // namespace ff
