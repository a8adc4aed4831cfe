// The scheduler on its own: one game clock, scheduled calls keyed by owner and name with
// removals during a pass deferred, routines and their waits, and tweens on the same clock.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/ScheduleOwner.h"
#include "platform/scene/Scheduler.h"

namespace ff {
namespace {

// Whole ticks in a sixtieth of a second. The tests compare times against fractions of 60, which
// relies on this division leaving no meaningful remainder.
constexpr Ticks kFrame = kTicksPerSecond / 60;

// An owner whose operations note their name and the frame they ran in.
class Owner : public ScheduleOwner {
  public:
    Owner(std::string name, std::vector<std::string>& journal, const Scheduler& clock)
        : name(std::move(name)), journal(journal), clock(clock) {}

    std::weak_ptr<const void> OwnerLife() const override { return life; }
    bool OwnerAlive() const override { return alive; }
    const char* OwnerName() const override { return name.c_str(); }
    // "Throw" and "Missing" fail before the journal is written, so neither leaves an entry.
    // Returning false means the owner has no such operation.
    bool RunOperation(const std::string& operation) override {
        if (operation == "Throw") throw std::runtime_error("broken");
        if (operation == "Missing") return false;
        journal.push_back(name + "." + operation + "@" + std::to_string(clock.FrameCount()));
        // The reaction runs inside the operation, so whatever it schedules or cancels happens
        // while the scheduler is still in its pass.
        if (auto it = then.find(operation); it != then.end()) it->second();
        return true;
    }

    std::string name;
    std::vector<std::string>& journal;
    const Scheduler& clock;
    // An owner can end in two ways. Resetting this pointer expires the weak pointers handed out by
    // OwnerLife, as if the owner had been freed; clearing the flag below leaves it in memory but
    // ended.
    std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
    bool alive = true;
    // What an operation does after noting itself.
    std::map<std::string, std::function<void()>> then;
};

class SchedulerTest : public ::testing::Test {
  protected:
    SchedulerTest() { log.Capture(true); }
    // Plays frames in a fixed order: the clock moves first, so the calls, routines and tweens
    // after it see the same time. Routines get two turns, and the one after the tweens is for
    // those waiting on EndOfFrame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scheduler.BeginFrame(kFrame);
            scheduler.RunDue();
            scheduler.RunRoutines(false);
            scheduler.StepTweens();
            scheduler.RunRoutines(true);
        }
    }
    // Only for making objects; it outlives the tweens that hold them.
    test::TestRuntime world;
    // The scheduler is built from the log and the random source, and the owners from the journal
    // and the scheduler, so this order has to stay.
    Log log;
    Random random{3};
    Scheduler scheduler{log, random};
    std::vector<std::string> journal;
    Owner a{"A", journal, scheduler};
    Owner b{"B", journal, scheduler};
};

TEST_F(SchedulerTest, TheClockIsWholeTicksReadOncePerFrame) {
    scheduler.BeginFrame(kFrame);
    scheduler.BeginFrame(2 * kFrame);
    EXPECT_EQ(scheduler.Clock(), 3 * kFrame);
    EXPECT_EQ(scheduler.FrameCount(), 2);
    EXPECT_DOUBLE_EQ(scheduler.Time(), 3.0 / 60.0);
    // DeltaTime is the length of the last frame alone, two sixtieths, while Time is the sum of
    // both frames.
    EXPECT_DOUBLE_EQ(scheduler.DeltaTime(), 2.0 / 60.0);
}

// Due calls run earliest first, and those due together in the order they were made.
TEST_F(SchedulerTest, DueCallsRunByDueTimeThenByTheOrderTheyWereMade) {
    struct Case {
        const char* owner;
        const char* operation;
        double delay;
    };
    // The two delays are mixed on purpose: B's late call is made before A's, while A's soon call
    // is made before B's, so sorting by owner would give a different result.
    const std::vector<Case> cases = {
        {"B", "Late", 0.05}, {"A", "Soon", 0.0}, {"B", "Soon", 0.0}, {"A", "Late", 0.05}};
    for (const auto& c : cases) scheduler.Schedule(c.owner[0] == 'A' ? a : b, c.operation, c.delay);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Soon@1", "B.Soon@1"}));
    // 0.05 s is three frames of a sixtieth, so calls made before frame 1 fall due in frame 3. Both
    // late calls share that time and run in the order made, B before A.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Soon@1", "B.Soon@1", "B.Late@3", "A.Late@3"}));
    EXPECT_FALSE(scheduler.HasScheduled(a, "Late"));
}

TEST_F(SchedulerTest, ACallCancelledByAnotherOfTheSamePassDoesNotRunAndIsNotScheduled) {
    a.then["First"] = [this] {
        // "Second" is already due in this pass when it is cancelled. HasScheduled has to deny it
        // at once, even though the entry itself may only be removed after the pass.
        scheduler.Cancel(b, "Second");
        EXPECT_FALSE(scheduler.HasScheduled(b, "Second"));
    };
    scheduler.Schedule(a, "First", 0.0);
    scheduler.Schedule(b, "Second", 0.0);
    scheduler.Schedule(b, "Third", 0.0);
    Frames(1);
    // "Third" still runs, so taking out its neighbour does not make the pass skip a call.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.First@1", "B.Third@1"}));
}

TEST_F(SchedulerTest, ACallMadeDuringAPassWaitsForALaterFrame) {
    // The delay is zero, yet the call must not join the pass that is running; otherwise an
    // operation that keeps scheduling itself without delay would never let the frame end.
    a.then["First"] = [this] { scheduler.Schedule(a, "Again", 0.0); };
    scheduler.Schedule(a, "First", 0.0);
    Frames(1);
    EXPECT_TRUE(scheduler.HasScheduled(a, "Again"));
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.First@1", "A.Again@2"}));
}

// A destroyed owner's calls are skipped and then forgotten; a freed owner is never reached.
TEST_F(SchedulerTest, CallsAndRoutinesOfAnEndedOwnerDoNotRun) {
    scheduler.Schedule(a, "Ping", 0.0);
    scheduler.Schedule(b, "Ping", 0.0);
    // One owner of each kind: A is ended but still there, B counts as freed. Neither call may run.
    a.alive = false;
    b.life.reset();
    Frames(1);
    EXPECT_TRUE(journal.empty());
    // This call is not due for a second, so it can only disappear through DropEndedOwners, not by
    // coming up in a pass.
    scheduler.Schedule(a, "Ping", 1.0);
    scheduler.DropEndedOwners();
    EXPECT_FALSE(scheduler.HasScheduled(a, "Ping"));
    // Starting a routine for an ended owner gives back an empty handle and never enters the body.
    // The journal is passed as a parameter and not captured, because a coroutine keeps its
    // parameters but not the captures of a temporary lambda.
    EXPECT_FALSE(scheduler
                     .StartRoutine(a, "Never",
                                   [](std::vector<std::string>& j) -> Routine {
                                       j.push_back("ran");
                                       co_return;
                                   }(journal))
                     .lock());
    EXPECT_TRUE(journal.empty());
}

TEST_F(SchedulerTest, WhatACallThrowsOrAMissingOperationIsOneLogLine) {
    // All three calls fall due in the same pass, and the two that fail come first, so "Ping" only
    // runs if each failure is confined to its own call.
    scheduler.Schedule(a, "Throw", 0.0);
    scheduler.Schedule(a, "Missing", 0.0);
    scheduler.Schedule(a, "Ping", 0.0);
    Frames(1);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Error in A.Throw: broken",
                                                     "A has no operation \"Missing\""}));
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Ping@1"}));
}

// The journal and clock are references kept across the waits, so they must outlive the routine;
// fixture members do. Each entry carries the frame number, which shows when each wait ended.
Routine Steps(std::vector<std::string>& journal, const Scheduler& clock, double wait) {
    journal.push_back("begin@" + std::to_string(clock.FrameCount()));
    co_await WaitForSeconds{wait};
    journal.push_back("waited@" + std::to_string(clock.FrameCount()));
    co_await EndOfFrame{};
    journal.push_back("end of frame@" + std::to_string(clock.FrameCount()));
}

TEST_F(SchedulerTest, ARoutineRunsAtOnceThenWhenEachWaitIsOver) {
    Frames(1);
    auto handle = scheduler.StartRoutine(a, "Steps", Steps(journal, scheduler, 0.1));
    EXPECT_EQ(scheduler.RoutineCount(a), 1);
    // The wait began in frame 1 and 0.1 s is six frames, so it ends in frame 7. These five only
    // reach frame 6.
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@1"}));
    Frames(1);  // 0.1 s after frame 1
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@1", "waited@7", "end of frame@7"}));
    // A finished routine is no longer counted, and its handle expires.
    EXPECT_EQ(scheduler.RoutineCount(a), 0);
    EXPECT_TRUE(handle.expired());
}

// Takes the handle by value, so the copy lives in the coroutine for as long as it waits.
Routine Waiter(std::vector<std::string>& journal, RoutineHandle other) {
    co_await WaitForRoutine{other};
    journal.push_back("after");
}

TEST_F(SchedulerTest, RoutinesStopByNameOrAllTogetherAndAWaiterGoesOnWhenItsRoutineEnds) {
    auto first = scheduler.StartRoutine(a, "First", Steps(journal, scheduler, 10.0));
    scheduler.StartRoutine(a, "Second", Steps(journal, scheduler, 10.0));
    scheduler.StartRoutine(b, "Waiter", Waiter(journal, first));
    // "First" is stopped long before its 10 s are over. Being stopped counts as ending, so the
    // waiter goes on in the next frame.
    scheduler.StopRoutine(a, "First");
    EXPECT_EQ(scheduler.RoutineCount(a), 1);
    Frames(1);
    EXPECT_EQ(journal.back(), "after");
    scheduler.StopAllRoutines(a);
    EXPECT_EQ(scheduler.RoutineCount(a), 0);
    // B's waiter finished by itself in the frame above; stopping the routines of A did not end it.
    EXPECT_EQ(scheduler.RoutineCount(b), 0);
}

// A tween begins at the clock of the frame it was started in, and moves with the same
// clock as the calls and routines (the test runtime only makes the object).
TEST_F(SchedulerTest, TweensRunOnTheSameClockFromTheFrameTheyStartIn) {
    ObjectRef ball = world.Get().CreateObject("Ball");
    // Half a second passes first, so a tween that counted from zero instead of from the current
    // clock would show up as already finished.
    Frames(30);
    TweenArgs args;
    args.time = 0.5f;
    args.ease = "linear";
    scheduler.Tweens().MoveTo(ball, {3, 0, 0}, args);
    scheduler.Schedule(a, "Arrived", 0.5);
    Frames(15);
    // 15 of the tween's 30 frames have gone by, so the ball is halfway to 3. Both the tween and
    // the call should end at frame 30 + 30 = 60.
    EXPECT_FLOAT_EQ(ball->Position().x, 1.5f);
    Frames(15);
    EXPECT_FLOAT_EQ(ball->Position().x, 3.0f);
    EXPECT_EQ(scheduler.Tweens().TotalCount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Arrived@60"}));
}

}  // namespace
}  // namespace ff
