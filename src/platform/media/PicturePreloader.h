// Reads pictures' pixels on a worker thread ahead of their first use, so a scene
// about to start finds its pictures decoded. The worker only fills buffers of its
// own; pictures themselves are touched on the owner's thread alone, when it
// collects what is ready. The browser build has no threads: there each collection
// reads a few of the queued pictures itself (browser/PicturePreloader.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>
#ifndef __EMSCRIPTEN__
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#endif

#include "platform/media/Picture.h"

namespace ff {

class PicturePreloader {
  public:
    PicturePreloader() = default;
    ~PicturePreloader();
    PicturePreloader(const PicturePreloader&) = delete;
    PicturePreloader& operator=(const PicturePreloader&) = delete;

    // Queues the pictures whose pixels are not in memory and can be read from a file.
    void Request(const std::vector<Sprite>& pictures);
    // Hands the pixels read so far to their pictures and returns the pictures
    // that took them. A picture that could not be read is left as it was: its
    // own first use reads it again and reports why it cannot.
    std::vector<Sprite> Collect();
    // Takes the pictures of these names that nothing holds but the store out of the
    // queue, if they are still waiting to be read; one being read is read to the end.
    void CancelUnheld(const std::set<std::string>& names);
    // Blocks until nothing is queued or being read (start-up, tests).
    void WaitIdle();
    // Blocks until no picture of these names is queued or being read, reading past the
    // bound on what waits to be collected: a scene about to be drawn wants them now.
    // The browser's reads nothing here: the drawing reads what it wants.
    void WaitFor(const std::set<std::string>& names);
    std::size_t Pending();

  private:
    using Loader = std::function<bool(std::vector<std::uint32_t>&, std::string&)>;
    struct Job {
        Sprite picture;
        Loader loader;  // a copy: the picture's own is the owner thread's
    };
    struct Done {
        Sprite picture;
        std::vector<std::uint32_t> pixels;
    };

#ifdef __EMSCRIPTEN__
    std::deque<Job> queue;
    std::set<const Picture*> inFlight;  // queued
    std::vector<Sprite> readAhead;      // read by WaitIdle, not yet collected
#else
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable_any idle;
    std::deque<Job> queue;
    std::vector<Done> done;
    std::set<const Picture*> inFlight;  // queued, being read or read but not collected
    bool reading = false;
    std::string readingName;     // of the picture being read
    std::size_t donePixels = 0;  // in `done`
    int waitingForIdle = 0;      // callers of WaitIdle
    // Last: it stops and joins before the queues above go.
    std::jthread worker;
#endif
};

}  // namespace ff
