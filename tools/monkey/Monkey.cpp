// The monkey: plays the whole game headless from its start with random toddler
// input for a number of game-hours, and fails when a scene stays far longer than
// any of its timetables, or memory keeps growing after the first hour. A crash
// or a sanitizer report ends the process with its own failure. At the end it
// prints each scene's visits and its longest stay.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ToddlerHands.h"
#include "game/GameSession.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"

namespace {

constexpr double kHour = 3600.0;

// AddressSanitizer holds freed memory in a quarantine of up to 256 MiB before
// reusing it, so resident memory under it climbs for a while without a leak. GCC says it
// is on with __SANITIZE_ADDRESS__, clang 14 only through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FF_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(FF_ADDRESS_SANITIZER)
constexpr double kDefaultGrowthMiB = 320.0;
#else
constexpr double kDefaultGrowthMiB = 32.0;
#endif

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

struct Options {
    double hours = 1.0;
    std::uint64_t seed = 1;
    int width = 1280, height = 720;
    std::string assets;
    std::optional<std::string> date;  // the game's calendar; none: the device's
    double stuckSeconds = 600.0;
    double growthMiB = kDefaultGrowthMiB;
};

std::unique_ptr<ff::GameSession> StartGame(const Options& o, std::uint64_t seed) {
    ff::SessionOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.seed = seed;
    options.size = std::make_pair(o.width, o.height);
    options.assetDir = o.assets;
    options.date = o.date;
    auto session = std::make_unique<ff::GameSession>(options);
    std::string error;
    if (!session->Start(error)) {
        std::cerr << "monkey: the game did not start: " << error << "\n";
        return nullptr;
    }
    return session;
}

// Watches which scene is on: a new scene has a new camera object.
class SceneWatch {
  public:
    bool Changed(ff::Runtime& runtime) {
        ff::Camera* camera = runtime.MainCamera();
        const ff::ObjectRef object = camera ? camera->Object().Ref() : nullptr;
        if (object && object == current) return false;
        current = object;
        return true;
    }

  private:
    ff::ObjectRef current;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the game headless with random toddler input and reports what breaks"};
    Options o;
    std::string size = "1280x720";
    app.add_option("--hours", o.hours, "game-hours to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", o.seed, "seed of the game and of the hands");
    app.add_option("--size", size, "screen WxH in pixels");
    app.add_option("--assets", o.assets, "the built asset folder")->required();
    app.add_option("--date", o.date, "the game's date, YYYY-MM-DD[THH:MM:SS] (default: now)");
    app.add_option("--stuck", o.stuckSeconds, "game seconds one scene may last at most");
    app.add_option("--growth", o.growthMiB, "MiB memory may grow after the first hour");
    CLI11_PARSE(app, argc, argv);
    if (std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 200 ||
        o.height < 200) {
        std::cerr << "--size wants WxH\n";
        return 2;
    }

    auto session = StartGame(o, o.seed);
    if (!session) return 1;
    ff::monkey::ToddlerHands hands(o.seed * 7919 + 1, {o.width, o.height});
    SceneWatch watch;
    std::map<std::string, long> visits;
    double played = 0.0, sceneSince = 0.0, firstHourMiB = 0.0, peakMiB = 0.0;
    int quits = 0, hour = 0;
    std::map<std::string, double> longest;
    std::string scene;
    // A stay is counted when it ends, and the one still going at the end too.
    auto noteStay = [&](double now) {
        if (!scene.empty()) longest[scene] = std::max(longest[scene], now - sceneSince);
    };
    const auto wallStart = std::chrono::steady_clock::now();
    while (played < o.hours * kHour) {
        ff::Runtime& runtime = session->GetRuntime();
        for (const ff::InputEvent& event : hands.Due(played)) runtime.QueueInput(event);
        session->Step();
        played += 1.0 / 60.0;
        if (watch.Changed(runtime)) {
            noteStay(played);
            scene = runtime.ActiveSceneName();
            ++visits[scene];
            sceneSince = played;
        } else if (played - sceneSince > o.stuckSeconds) {
            std::cerr << "monkey: stuck in \"" << runtime.ActiveSceneName() << "\" for "
                      << played - sceneSince << " s at game time " << played << " s\n";
            return 1;
        }
        if (runtime.QuitRequested()) {
            // Leaving is the parents' to do; the monkey starts the game again.
            ++quits;
            session = StartGame(o, o.seed + static_cast<std::uint64_t>(quits));
            if (!session) return 1;
            watch = SceneWatch();
        }
        if (played >= (hour + 1) * kHour) {
            ++hour;
            const double now = ResidentMiB();
            peakMiB = std::max(peakMiB, now);
            if (hour == 1) firstHourMiB = now;
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            std::cout << "hour " << hour << ": " << wall / hour << " s wall a game-hour, " << now
                      << " MiB resident" << std::endl;
            if (hour > 1 && now > firstHourMiB + o.growthMiB) {
                std::cerr << "monkey: memory grew from " << firstHourMiB << " MiB after the "
                          << "first hour to " << now << " MiB\n";
                return 1;
            }
        }
    }
    std::cout << "played " << o.hours << " game-hours at seed " << o.seed << " on " << size << ", "
              << quits << " quits, peak " << peakMiB << " MiB; visits:";
    for (const auto& [name, count] : visits) std::cout << " " << name << "=" << count;
    noteStay(played);
    std::cout << "; longest stays (s):";
    for (const auto& [name, seconds] : longest) std::cout << " " << name << "=" << seconds;
    std::cout << std::endl;
    return 0;
}
