// The game clock and everything that runs on it: scheduled calls, routines and their
// waits, and the tweens. The clock is read once per frame; the runtime calls the
// passes in the frame's order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameTime.h"
#include "platform/core/Routine.h"
#include "platform/scene/ScheduleOwner.h"
#include "platform/scene/Tween.h"

namespace ff {

class Log;
class Random;

class Scheduler {
  public:
    Scheduler(Log& log, Random& random);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a frame `length` ticks after the last one began: the one reading of the clock.
    void BeginFrame(Ticks length);
    Ticks Clock() const { return clock; }
    double Time() const { return nowSeconds; }
    double DeltaTime() const { return deltaSeconds; }
    long FrameCount() const { return frameIndex; }

    // Calls `name` of `owner` `delay` seconds of game time from now.
    void Schedule(ScheduleOwner& owner, const std::string& name, double delay);
    // Drops the owner's calls of that name, also those due in the pass running now.
    void Cancel(const ScheduleOwner& owner, const std::string& name);
    bool HasScheduled(const ScheduleOwner& owner, const std::string& name) const;
    // Runs the calls due by now, earliest first; calls they schedule wait for a later frame.
    void RunDue();
    // Forgets the calls of owners that are gone or destroyed.
    void DropEndedOwners();

    // Starts a routine under a name; its first step runs at once.
    RoutineHandle StartRoutine(ScheduleOwner& owner, const std::string& name, Routine routine);
    void StopRoutine(const ScheduleOwner& owner, const std::string& name);
    void StopAllRoutines(const ScheduleOwner& owner);
    int RoutineCount(const ScheduleOwner& owner) const;
    // Resumes the routines whose wait is over: the frame's pass, or its end-of-frame pass.
    void RunRoutines(bool endOfFrame);

    TweenSystem& Tweens() { return tweens; }
    // Advances the tweens to the frame's time.
    void StepTweens() { tweens.UpdateTicks(clock); }

  private:
    struct Call;
    struct RunningRoutine;

    void RunCall(const Call& call);
    void ResumeRoutine(RunningRoutine& running);
    bool WaitOver(const RunningRoutine& running, bool endOfFrame) const;

    Log& log;
    TweenSystem tweens;
    Ticks clock = 0;
    double nowSeconds = 0.0;
    double deltaSeconds = 0.0;
    long frameIndex = 0;
    bool inEndOfFrame = false;

    std::vector<std::unique_ptr<Call>> calls;
    // The calls of the pass running now; those from duePassNext on have not run yet.
    std::vector<std::unique_ptr<Call>> duePass;
    std::size_t duePassNext = 0;
    long callSequence = 0;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace ff
