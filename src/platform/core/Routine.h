// Routines: behaviour steps written as C++20 coroutines that wait for game time,
// for the end of the frame or for another routine. The runtime resumes them once
// per frame; stopping a routine (or destroying its object) destroys the coroutine.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Coroutine.h"

namespace ff {

struct RoutineState;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, EndOfFrame, Routine };
    Kind kind = Kind::None;
    double until = 0.0;                 // seconds to wait, for Seconds
    std::weak_ptr<RoutineState> other;  // for Routine
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    RoutineWait& Wait() { return handle.promise().wait; }
    const RoutineWait& Wait() const { return handle.promise().wait; }
    // Runs the routine up to its next wait; rethrows what the routine threw.
    void Resume() {
        handle.promise().wait = {};
        handle.resume();
        if (auto error = handle.promise().error) {
            handle.promise().error = nullptr;
            std::rethrow_exception(error);
        }
    }

  private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// A started routine as the runtime keeps it; behaviours get weak handles to it.
struct RoutineState {
    std::string name;
    Routine routine;
    bool stopped = false;
    bool finished = false;
    long waitFrame = 0;  // the frame an end-of-frame wait began in
};

using RoutineHandle = std::weak_ptr<RoutineState>;

// co_await WaitForSeconds{8.3}: resumes on the first frame at which that much
// game time has passed since the wait began.
struct WaitForSeconds {
    double seconds;
};
// co_await EndOfFrame{}: resumes after this frame's updates and drawing.
struct EndOfFrame {};
// co_await WaitForRoutine{handle}: resumes once the other routine has finished.
struct WaitForRoutine {
    RoutineHandle other;
};

// Awaiters record the wait in the promise; the runtime turns "Seconds" into an
// absolute time when it suspends the routine, since it owns the clock.
struct SecondsAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait.kind = RoutineWait::Kind::Seconds;
        h.promise().wait.until = seconds;  // the runtime anchors it on its clock
    }
    void await_resume() const noexcept {}
};
struct EndOfFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait.kind = RoutineWait::Kind::EndOfFrame;
    }
    void await_resume() const noexcept {}
};
struct RoutineAwaiter {
    RoutineHandle other;
    bool await_ready() const noexcept {
        auto state = other.lock();
        return !state || state->finished || state->stopped;
    }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait.kind = RoutineWait::Kind::Routine;
        h.promise().wait.other = other;
    }
    void await_resume() const noexcept {}
};

inline SecondsAwaiter operator co_await(WaitForSeconds w) {
    return {w.seconds};
}
inline EndOfFrameAwaiter operator co_await(EndOfFrame) {
    return {};
}
inline RoutineAwaiter operator co_await(WaitForRoutine w) {
    return {std::move(w.other)};
}

}  // namespace ff
