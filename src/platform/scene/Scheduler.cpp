/*
 * Advances the game clock and runs named calls and resumable routines against it. BeginFrame must
 * come first in a frame, because due times, waits and tweens all compare with the clock it sets.
 * Owners are held as a raw pointer beside a weak life token, and the token is tested before a pass
 * uses the pointer. Owner code may schedule, cancel, start or stop things while a pass runs, so
 * the passes work on a separate list or a fixed count, and cancelling or stopping what they hold
 * only sets flags.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace ff {

struct Scheduler::Call {
    std::weak_ptr<const void> life;
    ScheduleOwner* owner;
    std::string name;
    Ticks due;
    // Breaks ties between calls due at the same tick.
    long sequence;
    // Cancelled while the pass that took it as due is still running.
    bool cancelled = false;
};

struct Scheduler::RunningRoutine {
    std::weak_ptr<const void> life;
    ScheduleOwner* owner;
    std::shared_ptr<RoutineState> state;
    Ticks waitEnds = 0;  // when the routine's wait for seconds is over
};

namespace {

bool Ended(const std::weak_ptr<const void>& life, const ScheduleOwner* owner) {
    // The order matters: once the token has expired, the owner pointer must not be followed.
    return life.expired() || !owner->OwnerAlive();
}

}  // namespace

Scheduler::Scheduler(Log& log, Random& random) : log(log), tweens(random) {}

Scheduler::~Scheduler() = default;

void Scheduler::BeginFrame(Ticks length) {
    clock += length;
    deltaSeconds = SecondsFromTicks(length);
    // Converted from the summed ticks rather than added up from deltaSeconds, so conversion
    // rounding does not build up.
    nowSeconds = SecondsFromTicks(clock);
    ++frameIndex;
    tweens.SetClockTicks(clock);
}

// ---- scheduled calls ------------------------------------------------------

void Scheduler::Schedule(ScheduleOwner& owner, const std::string& name, double delay) {
    // A negative delay counts as zero. A call with no delay runs in the next RunDue that starts,
    // which can still be in this frame if that pass has not begun.
    calls.push_back(std::make_unique<Call>(Call{owner.OwnerLife(), &owner, name,
                                                clock + std::max<Ticks>(0, TicksFromSeconds(delay)),
                                                callSequence++}));
}

void Scheduler::Cancel(const ScheduleOwner& owner, const std::string& name) {
    std::erase_if(calls, [&](const auto& c) { return c->owner == &owner && c->name == name; });
    // Calls already taken into the running pass are flagged, not erased, because RunDue is
    // stepping through that list by index.
    for (auto i = duePassNext; i < duePass.size(); ++i)
        if (duePass[i]->owner == &owner && duePass[i]->name == name) duePass[i]->cancelled = true;
}

bool Scheduler::HasScheduled(const ScheduleOwner& owner, const std::string& name) const {
    auto matches = [&](const auto& c) {
        return c->owner == &owner && c->name == name && !c->cancelled;
    };
    return std::any_of(calls.begin(), calls.end(), matches) ||
           std::any_of(duePass.begin() + static_cast<std::ptrdiff_t>(duePassNext), duePass.end(),
                       matches);
}

void Scheduler::RunDue() {
    duePass.clear();
    for (auto& c : calls)
        if (c->due <= clock) duePass.push_back(std::move(c));
    // Moving the due calls out leaves null entries. They must go before any operation runs, since
    // Cancel and HasScheduled follow every pointer in the list.
    std::erase_if(calls, [](const auto& c) { return !c; });
    std::stable_sort(duePass.begin(), duePass.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
    });
    // A call that has run no longer counts as scheduled.
    for (duePassNext = 0; duePassNext < duePass.size();) {
        // The index moves on before the call runs, so an operation asking HasScheduled about its
        // own name gets true only if another such call is pending. Calls it schedules go to the
        // other list and leave this one unchanged.
        const auto& c = duePass[duePassNext++];
        if (!c->cancelled && !Ended(c->life, c->owner)) RunCall(*c);
    }
    duePass.clear();
    duePassNext = 0;
}

// An exception is logged and goes no further, so the remaining due calls still run.
void Scheduler::RunCall(const Call& call) {
    try {
        if (!call.owner->RunOperation(call.name))
            log.Write(std::string(call.owner->OwnerName()) + " has no operation \"" + call.name +
                      "\"");
    } catch (const std::exception& e) {
        log.Write(std::string("Error in ") + call.owner->OwnerName() + "." + call.name + ": " +
                  e.what());
    }
}

void Scheduler::DropEndedOwners() {
    std::erase_if(calls, [](const auto& c) { return Ended(c->life, c->owner); });
}

// ---- routines ---------------------------------------------------------------

RoutineHandle Scheduler::StartRoutine(ScheduleOwner& owner, const std::string& name,
                                      Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->name = name;
    state->routine = std::move(routine);
    // An invalid routine or a destroyed owner gives an empty handle, and nothing is listed.
    if (!state->routine.Valid() || !owner.OwnerAlive()) return {};
    routines.push_back(
        std::make_unique<RunningRoutine>(RunningRoutine{owner.OwnerLife(), &owner, state}));
    // Listed before its first step, so that step can already stop the routine by name. The
    // returned handle may belong to a routine that has finished.
    ResumeRoutine(*routines.back());
    return state;
}

void Scheduler::ResumeRoutine(RunningRoutine& running) {
    auto state = running.state;  // the routine may stop itself while it runs
    try {
        state->routine.Resume();
    } catch (const std::exception& e) {
        log.Write(std::string("Error in ") + running.owner->OwnerName() + " routine " +
                  state->name + ": " + e.what());
        // A routine that throws is not resumed again, and routines waiting for it are released.
        state->stopped = true;
        return;
    }
    if (state->stopped) return;
    if (state->routine.Done()) {
        state->finished = true;
        return;
    }
    auto& wait = state->routine.Wait();
    // The wait counts from this frame's clock, not from when the previous wait was due to end.
    if (wait.kind == RoutineWait::Kind::Seconds)
        running.waitEnds = clock + TicksFromSeconds(wait.until);
    // An end-of-frame wait begun in a frame's end pass waits for the next frame's.
    if (wait.kind == RoutineWait::Kind::EndOfFrame)
        state->waitFrame = inEndOfFrame ? frameIndex : frameIndex - 1;
}

void Scheduler::StopRoutine(const ScheduleOwner& owner, const std::string& name) {
    // Marks every routine of that name. The entries stay until RunRoutines sweeps them, as it may
    // be stepping through the list now.
    for (auto& r : routines)
        if (r->owner == &owner && r->state->name == name) r->state->stopped = true;
}

void Scheduler::StopAllRoutines(const ScheduleOwner& owner) {
    for (auto& r : routines)
        if (r->owner == &owner) r->state->stopped = true;
}

int Scheduler::RoutineCount(const ScheduleOwner& owner) const {
    return static_cast<int>(std::count_if(routines.begin(), routines.end(), [&](const auto& r) {
        return r->owner == &owner && !r->state->stopped && !r->state->finished;
    }));
}

// Each kind of wait can end in only one of the two passes: end-of-frame waits in the end pass, the
// others in the main one.
bool Scheduler::WaitOver(const RunningRoutine& running, bool endOfFrame) const {
    const auto& state = *running.state;
    const auto& wait = state.routine.Wait();
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return !endOfFrame;
        case RoutineWait::Kind::Seconds:
            return !endOfFrame && running.waitEnds <= clock;
        case RoutineWait::Kind::EndOfFrame:
            return endOfFrame && state.waitFrame < frameIndex;
        case RoutineWait::Kind::Routine: {
            // A routine whose state has been freed counts as over, so nobody waits forever on it.
            // If the other finishes in this pass, a waiter later in the list resumes at once,
            // while an earlier one waits for the next main pass.
            auto other = wait.other.lock();
            return !endOfFrame && (!other || other->finished || other->stopped);
        }
    }
    return false;
}

void Scheduler::RunRoutines(bool endOfFrame) {
    inEndOfFrame = endOfFrame;
    // Routines started during this pass ran their first step already.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives a step that starts new routines: the list may reallocate, but
        // each entry lives in its own allocation.
        RunningRoutine& running = *routines[i];
        auto state = running.state;
        if (state->stopped || state->finished) continue;
        if (Ended(running.life, running.owner)) {
            state->stopped = true;
            continue;
        }
        if (WaitOver(running, endOfFrame)) ResumeRoutine(*routines[i]);
    }
    // Swept only after the loop, so the indexes and the count stay valid while steps run.
    std::erase_if(routines, [](const auto& r) { return r->state->stopped || r->state->finished; });
    inEndOfFrame = false;
}

}  // namespace ff
