/*
 * Decides whether a tap is answered by comparison: each scene, seed and moment is played once
 * untouched and then once for each target, and a difference between the two records is the answer.
 * This relies on the game playing alike for the same setup. Worker threads draw the moments from a
 * shared counter and store results by index, so the merged report keeps the order of the options
 * however the threads are timed.
 */
#include "TouchSweep.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "TapRun.h"

namespace ff {

namespace {

struct Moment {
    std::string scene;
    std::uint64_t seed;
    double time;
};

// Has one of three forms: an error when the game did not start, inScene false with no taps when
// another scene was on, or inScene true with one tap for each target.
struct MomentResult {
    bool inScene = false;
    std::vector<TapResult> taps;
    std::vector<std::string> errors;
};

RunSetup SetupFor(const SweepOptions& options, const Moment& moment, int worker) {
    RunSetup setup;
    setup.scene = moment.scene;
    setup.seed = moment.seed;
    setup.size = options.size;
    setup.date = options.date;
    setup.assets = options.assets;
    // A worker plays one game at a time, so a trace file for each worker is enough; two sharing a
    // name would mix their events.
    setup.trace = options.work / ("run-" + std::to_string(worker) + ".jsonl");
    return setup;
}

MomentResult SweepMoment(const SweepOptions& options, const Moment& moment, int worker) {
    MomentResult result;
    const RunSetup setup = SetupFor(options, moment, worker);
    const RunRecord base = RunTo(setup, moment.time, std::nullopt, options.window, true);
    if (!base.started) {
        result.errors.push_back(moment.scene + ": the game did not start: " + base.error);
        return result;
    }
    result.inScene = base.inScene;
    // Not an error here, since a scene may be over by a late moment; Sweep complains only when it
    // ran at none of them.
    if (!base.inScene) return result;
    for (const TapTarget& target : base.targets) {
        // Each target gets a new game from the start, so no tap can change what the next one
        // meets.
        const RunRecord tapped = RunTo(setup, moment.time, target.point, options.window, false);
        TapResult tap{moment.scene, moment.seed, moment.time, target};
        // A changed scene load counts as both seen and heard. The entries carry times, so the same
        // scene loaded sooner or later is a change as well.
        const bool newScene = tapped.scenes != base.scenes;
        tap.seen = newScene || tapped.frames != base.frames;
        tap.heard = newScene || tapped.sounds != base.sounds;
        result.taps.push_back(std::move(tap));
    }
    return result;
}

// The scene varies slowest and the time fastest: 2 scenes, 1 seed and 70 moments give 140 entries,
// the first 70 of them for the first scene.
std::vector<Moment> MomentsOf(const SweepOptions& options) {
    std::vector<Moment> moments;
    for (const std::string& scene : options.scenes)
        for (std::uint64_t seed : options.seeds)
            for (double time : options.moments) moments.push_back({scene, seed, time});
    return moments;
}

}  // namespace

int SweepResult::Unanswered() const {
    return static_cast<int>(
        std::count_if(taps.begin(), taps.end(), [](const TapResult& t) { return !t.Answered(); }));
}

// Silent and Still do not overlap: a tap both seen and heard is in neither, nor is an unanswered
// one.
int SweepResult::Silent() const {
    return static_cast<int>(std::count_if(taps.begin(), taps.end(),
                                          [](const TapResult& t) { return t.seen && !t.heard; }));
}

int SweepResult::Still() const {
    return static_cast<int>(std::count_if(taps.begin(), taps.end(),
                                          [](const TapResult& t) { return t.heard && !t.seen; }));
}

SweepResult Sweep(const SweepOptions& options,
                  const std::function<void(const std::string&)>& progress) {
    const std::vector<Moment> moments = MomentsOf(options);
    // Sized before the threads start, so each worker writes to its own element and needs no lock.
    std::vector<MomentResult> results(moments.size());
    std::atomic<std::size_t> next{0};
    std::mutex reporting;
    auto work = [&](int worker) {
        // The atomic increment hands each index to one worker only, and a worker stops at its
        // first index past the end.
        for (std::size_t i = next++; i < moments.size(); i = next++) {
            results[i] = SweepMoment(options, moments[i], worker);
            if (!progress || !results[i].inScene) continue;
            const std::lock_guard lock(reporting);
            progress(moments[i].scene + " seed " + std::to_string(moments[i].seed) + " at " +
                     std::to_string(moments[i].time) +
                     " s: " + std::to_string(results[i].taps.size()) + " taps");
        }
    };
    {
        // The jthreads join at the end of this block, so the results are complete before they are
        // read below.
        std::vector<std::jthread> workers;
        // The calling thread is worker 0: 4 jobs start workers 1 to 3, and 1 job or fewer starts
        // none.
        for (int w = 1; w < std::max(1, options.jobs); ++w) workers.emplace_back(work, w);
        work(0);
    }
    SweepResult sweep;
    std::set<std::string> ran;
    for (std::size_t i = 0; i < results.size(); ++i)
        if (results[i].inScene) ran.insert(moments[i].scene);
    // A scene whose games all failed to start is listed here too, besides its own start errors.
    for (const std::string& scene : options.scenes)
        if (!ran.count(scene))
            sweep.errors.push_back("the scene \"" + scene +
                                   "\" was not running at any of the moments asked for");
    for (MomentResult& result : results) {
        if (result.inScene) ++sweep.moments;
        for (TapResult& tap : result.taps) sweep.taps.push_back(std::move(tap));
        for (std::string& error : result.errors) sweep.errors.push_back(std::move(error));
    }
    return sweep;
}

}  // namespace ff
