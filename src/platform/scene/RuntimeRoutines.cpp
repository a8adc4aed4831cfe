// The runtime's scheduled own operations and routines.
#include <algorithm>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/RuntimeParts.h"

namespace ff {

// ---- scheduled operations -----------------------------------------------

void Runtime::ScheduleOperation(EngineKey, Behaviour& owner, const std::string& name,
                                double delay) {
    // The due time is fixed now from the game clock, and a negative delay counts as zero. The
    // entry joins `scheduled`, never `duePass`, so even a zero delay asked for by a running
    // operation waits for the next RunScheduled.
    scheduled.push_back(std::make_unique<Scheduled>(
        Scheduled{owner.Object().Ref(), &owner, name,
                  clock + std::max<Ticks>(0, TicksFromSeconds(delay)), scheduleSequence++}));
}

// Drops every pending call of that owner and name. Those already moved to `duePass` are only
// marked, since RunScheduled is stepping through that list by index.
void Runtime::CancelOperation(EngineKey, const Behaviour& owner, const std::string& name) {
    std::erase_if(scheduled, [&](const auto& s) { return s->owner == &owner && s->name == name; });
    // Calls already taken as due this frame, and not yet run, are cancelled too.
    for (auto i = duePassNext; i < duePass.size(); ++i)
        if (duePass[i]->owner == &owner && duePass[i]->name == name) duePass[i]->cancelled = true;
}

// Looks in `duePass` only from `duePassNext` on, so an operation that asks about its own name
// while running gets true only if another such call is still to come.
bool Runtime::HasScheduledOperation(const Behaviour& owner, const std::string& name) const {
    auto matches = [&](const Scheduled& s) {
        return s.owner == &owner && s.name == name && !s.cancelled;
    };
    return std::any_of(scheduled.begin(), scheduled.end(),
                       [&](const auto& s) { return matches(*s); }) ||
           std::any_of(duePass.begin() + static_cast<std::ptrdiff_t>(duePassNext), duePass.end(),
                       [&](const auto& s) { return matches(*s); });
}

void Runtime::RunScheduled() {
    // Calls due this frame, earliest first; calls they schedule wait for a later frame.
    duePass.clear();
    // Moving an entry out leaves a null pointer in `scheduled`; the erase below must clear these
    // before anything else reads the list.
    for (auto& s : scheduled)
        if (s->due <= clock) duePass.push_back(std::move(s));
    std::erase_if(scheduled, [](const auto& s) { return !s; });
    // Two calls due at the same tick run in the order they were scheduled, which `sequence`
    // records.
    std::stable_sort(duePass.begin(), duePass.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
    });
    // A call that has run no longer counts as scheduled.
    for (duePassNext = 0; duePassNext < duePass.size();) {
        // The index moves on before the call, so a cancel or a query made by the operation sees
        // only the calls after it.
        const auto& s = duePass[duePassNext++];
        // `owner` is a plain pointer, so the object is tested before it is used.
        if (s->cancelled || !s->object) continue;
        try {
            if (!s->owner->Call(s->name))
                log.Write(std::string(s->owner->TypeName()) + " has no operation \"" + s->name +
                          "\"");
        } catch (const std::exception& e) {
            log.Write(std::string("Error in ") + s->owner->TypeName() + "." + s->name + ": " +
                      e.what());
        }
    }
    duePass.clear();
    duePassNext = 0;
}

// ---- routines -----------------------------------------------------------

RoutineHandle Runtime::StartRoutine(EngineKey, Behaviour& owner, const std::string& name,
                                    Routine routine) {
    // The state is shared between the list entry and the handle returned. The first step runs
    // before this returns, so the handle may already be finished; an invalid routine or a
    // destroyed owner gives an empty handle.
    auto state = std::make_shared<RoutineState>();
    state->name = name;
    state->routine = std::move(routine);
    if (!state->routine.Valid() || owner.Object().IsDestroyed()) return {};
    routines.push_back(
        std::make_unique<RunningRoutine>(RunningRoutine{owner.Object().Ref(), &owner, state}));
    // The list holds pointers, so this reference survives the list growing when the first step
    // starts further routines.
    RunningRoutine& running = *routines.back();
    ResumeRoutine(running);
    return state;
}

// Runs the routine to its next wait and records when that wait ends. A routine that throws is
// marked stopped and never resumed.
void Runtime::ResumeRoutine(RunningRoutine& running) {
    auto state = running.state;  // the routine may stop itself while it runs
    try {
        state->routine.Resume();
    } catch (const std::exception& e) {
        log.Write(std::string("Error in ") + running.owner->TypeName() + " routine " + state->name +
                  ": " + e.what());
        state->stopped = true;
        return;
    }
    if (state->stopped) return;
    if (state->routine.Done()) {
        state->finished = true;
        return;
    }
    auto& wait = state->routine.Wait();
    // `until` is a length here: with the clock at 10 s, a wait of 2 ends at 12 s.
    if (wait.kind == RoutineWait::Kind::Seconds)
        running.waitEnds = clock + TicksFromSeconds(wait.until);
    // An end-of-frame wait begun in a frame's end pass waits for the next frame's.
    if (wait.kind == RoutineWait::Kind::EndOfFrame)
        state->waitFrame = inEndOfFrame ? frameIndex : frameIndex - 1;
}

// Stopping only marks the state; RunRoutines erases the entry after its loop, so stopping from
// inside a routine leaves the pass's indexes valid.
void Runtime::StopRoutine(EngineKey, const Behaviour& owner, const std::string& name) {
    for (auto& r : routines)
        if (r->owner == &owner && r->state->name == name) r->state->stopped = true;
}

void Runtime::StopAllRoutines(EngineKey, const Behaviour& owner) {
    for (auto& r : routines)
        if (r->owner == &owner) r->state->stopped = true;
}

int Runtime::RoutineCount(const Behaviour& owner) const {
    return static_cast<int>(std::count_if(routines.begin(), routines.end(), [&](const auto& r) {
        return r->owner == &owner && !r->state->stopped && !r->state->finished;
    }));
}

// A pass with `endOfFrame` resumes only the end-of-frame waits, and the other pass resumes all the
// other kinds.
void Runtime::RunRoutines(bool endOfFrame) {
    inEndOfFrame = endOfFrame;
    // Routines started during this pass ran their first step already.
    size_t count = routines.size();
    // Goes by index because a resumed routine may add to the list, which would invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& running = *routines[i];
        auto state = running.state;
        if (state->stopped || state->finished) continue;
        if (!running.object) {
            state->stopped = true;
            continue;
        }
        auto& wait = state->routine.Wait();
        bool ready = false;
        switch (wait.kind) {
            case RoutineWait::Kind::None:
                ready = !endOfFrame;
                break;
            case RoutineWait::Kind::Seconds:
                ready = !endOfFrame && running.waitEnds <= clock;
                break;
            case RoutineWait::Kind::EndOfFrame:
                // In frame 7, a wait begun before the end pass stores 6 and is ready in that
                // frame's end pass; one begun during the end pass stores 7 and is ready in frame
                // 8.
                ready = endOfFrame && state->waitFrame < frameIndex;
                break;
            case RoutineWait::Kind::Routine: {
                // A routine that is gone, finished or stopped releases its waiter. If it stands
                // earlier in the list, the waiter goes on in the same pass; if later, in the next
                // one.
                auto other = wait.other.lock();
                ready = !endOfFrame && (!other || other->finished || other->stopped);
                break;
            }
        }
        if (!ready) continue;
        ResumeRoutine(*routines[i]);
    }
    std::erase_if(routines, [](const auto& r) { return r->state->stopped || r->state->finished; });
    inEndOfFrame = false;
}

}  // namespace ff
