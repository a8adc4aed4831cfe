// One worker thread that sings recordings on their notes, away from the frames: jobs go in
// from the frame thread, finished lines come back out to it. Stopping waits for the job under
// way and drops the rest.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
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
    // Waits until every job pushed is finished (tests, the headless program).
    void WaitIdle();

  private:
    FittedLine Fit(const FittingJob& job) const;

    LineFitter fitter;
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<FittingJob> jobs;
    std::vector<FittedLine> finished;
    int busy = 0;  // jobs taken and not yet finished
    // The browser build has no threads (nor std::jthread): there a line is sung as it is
    // pushed, between frames.
#ifndef __EMSCRIPTEN__
    void Work(const std::stop_token& stop);
    std::condition_variable_any wake;
    std::jthread worker;  // last: it stops and joins before the queue it reads goes
#endif
};

}  // namespace ff
