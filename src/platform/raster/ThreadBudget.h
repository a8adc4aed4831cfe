// How many threads the rasterizer draws on: as few as keep a frame well inside its
// time, since every thread woken costs a battery more than the frame it shortens.
#pragma once

namespace ff {

class ThreadBudget {
  public:
    // Frames taking longer than this many milliseconds are drawn on one thread more.
    static constexpr double kSlowMs = 6.0;
    // After this many frames in a row each drawn in under a third of kSlowMs on one
    // thread fewer, one thread is let go.
    static constexpr int kQuickFrames = 120;

    // Between 1 and `most` threads, starting at 1.
    explicit ThreadBudget(int most);

    // Notes how long a frame took to draw on Threads() threads; true when the next is to
    // be drawn on another number of them.
    bool Note(double drawMs);
    int Threads() const { return threads; }
    int Most() const { return most; }

  private:
    int most;
    int threads = 1;
    int quickFrames = 0;
};

}  // namespace ff
