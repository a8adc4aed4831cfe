/*
 * Plays a new game session up to a moment, puts one finger down and up if asked, and records what
 * follows as frame hashes and as the sounds and scene loads read from the session's trace. The
 * records are made to be compared: two runs with the same setup, moment and window differ only by
 * the tap. So whatever goes into a record must come out the same in a second run, which is why
 * objects are known by path and not by address.
 */
#include "TapRun.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/GameSession.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace ff {

namespace {

// The hash so far is shifted into each step, so order counts: the same items drawn in another
// order give, as a rule, another hash.
void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

// Counts whole units, so tiny shifts vanish: at a unit of 0.5, 10.3 becomes 21 and 10.4 does too,
// while 10.2 becomes 20. Negative values wrap to large unsigned ones, which still differ from each
// other.
std::uint64_t Rounded(float value, float unit) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(value / unit)));
}

// What a frame puts on the screen, to the half pixel and a few hundredths of opacity.
std::uint64_t FrameHash(const Runtime& runtime) {
    std::uint64_t hash = 0;
    const std::hash<std::string> text;
    for (const DrawItem& item : runtime.DrawItems()) {
        Mix(hash, static_cast<std::uint64_t>(item.kind));
        // The path stands for the object because its address would change from one run to the
        // next.
        if (item.object) Mix(hash, text(item.object->Path()));
        if (item.picture) Mix(hash, text(item.picture->name));
        for (const glm::vec2& corner : item.corners) {
            Mix(hash, Rounded(corner.x, 0.5f));
            Mix(hash, Rounded(corner.y, 0.5f));
        }
        for (float channel : {item.tint.r, item.tint.g, item.tint.b, item.tint.a})
            Mix(hash, Rounded(channel, 0.02f));
        for (const std::string& line : item.lines) Mix(hash, text(line));
    }
    return hash;
}

void ReadTrace(const std::filesystem::path& file, double after, RunRecord& record) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a line that is not valid JSON comes back as discarded and is
        // skipped below, as are events up to and including the moment itself.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || event.value("t", 0.0) <= after) continue;
        const std::string kind = event.value("ev", "");
        const std::string when = std::to_string(event.value("t", 0.0));
        // Only starts count, not stops. The time is part of the entry, so the same clip starting
        // earlier or later than in the other run is a difference too.
        if (kind == "audio" && event.value("mode", "") != "stop")
            record.sounds.push_back(when + " " + event.value("object", "") + " " +
                                    event.value("clip", ""));
        else if (kind == "scene")
            record.scenes.push_back(when + " " + event.value("name", ""));
    }
}

SessionOptions OptionsFor(const RunSetup& setup) {
    SessionOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.captureLog = true;
    options.seed = setup.seed;
    options.size = std::make_pair(setup.size.x, setup.size.y);
    options.date = setup.date;
    options.assetDir = setup.assets;
    options.trace = setup.trace;
    // For the menu the scene is left unset, and the game starts as it does by itself.
    if (setup.scene != "menu") options.scene = setup.scene;
    return options;
}

}  // namespace

RunRecord RunTo(const RunSetup& setup, double moment, const std::optional<glm::vec2>& tap,
                double window, bool wantTargets) {
    RunRecord record;
    {
        // The session lives in this block so that it has ended before ReadTrace opens its trace
        // file.
        GameSession session(OptionsFor(setup));
        if (!session.Start(record.error)) return record;
        record.started = true;
        Runtime& runtime = session.GetRuntime();
        while (runtime.Time() < moment - 1e-9) session.Step();
        record.inScene = runtime.ActiveSceneName() == setup.scene;
        // The targets are taken before the finger goes down, so they show the scene untouched.
        if (wantTargets) record.targets = VisibleTargets(runtime);
        if (tap) runtime.QueueInput({InputEvent::Kind::Down, 1, *tap});
        const double lift = moment + kTapHold;
        // Without a tap the finger counts as lifted from the start, so the empty optional is not
        // read. With one, the lift is queued at the first step from 0.1 s after the moment on; the
        // window must be longer than that for it to happen.
        bool lifted = !tap;
        while (runtime.Time() < moment + window - 1e-9) {
            if (!lifted && runtime.Time() >= lift - 1e-9) {
                runtime.QueueInput({InputEvent::Kind::Up, 1, *tap});
                lifted = true;
            }
            session.Step();
            record.frames.push_back(FrameHash(runtime));
        }
    }
    ReadTrace(setup.trace, moment, record);
    std::error_code ignored;
    std::filesystem::remove(setup.trace, ignored);
    return record;
}

}  // namespace ff
