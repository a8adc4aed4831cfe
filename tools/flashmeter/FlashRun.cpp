/*
 * Plays one scene headless through the SDL offscreen renderer and feeds its frames, read back from
 * PNG, to a FlashMeasure. MeasureFlashes first writes the settings and any taps into the scratch
 * folder, since the session is given both as files. It then starts the session, steps it from one
 * frame time to the next and copies out the measure's figures. Without SDL only an error result is
 * left.
 */
#include "FlashRun.h"

#include <fstream>
#include <memory>
#include <random>
#include <system_error>

#include "game/GameSession.h"
#include "platform/headless/FileDecoder.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/media/Picture.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Runtime.h"
#ifdef FF_HAVE_SDL
#include "platform/sdl/SdlBackEnds.h"
#endif

namespace ff {

#ifdef FF_HAVE_SDL
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A toddler's taps and short drags all over the screen, the same every run.
void WriteTaps(const std::filesystem::path& file, double seconds) {
    std::mt19937 draws(7);
    std::uniform_int_distribution<int> across(0, kWidth - 1), down(0, kHeight - 1);
    std::uniform_real_distribution<double> pause(0.2, 1.5), chance(0.0, 1.0);
    std::ofstream out(file);
    // Each gesture ends before the next begins, so the lines stay in time order with one finger
    // down at a time. A tap lifts after 0.08 s and t moves on 0.1 plus a pause of at least 0.2; a
    // drag lifts after 0.35 s and t moves on 0.45 plus the pause.
    for (double t = 0.3; t < seconds; t += pause(draws)) {
        const int x = across(draws), y = down(draws);
        out << t << " down " << x << ' ' << y << '\n';
        if (chance(draws) < 0.4) {
            for (int k = 1; k <= 5; ++k)
                out << t + 0.05 * k << " move " << std::min(kWidth - 1, x + 15 * k) << ' '
                    << std::max(0, y - 12 * k) << '\n';
            // Lifts where the fifth move ended, 5 x 15 = 75 across and 5 x 12 = 60 up, clamped
            // alike: from x 1000 both give 1023.
            out << t + 0.35 << " up " << std::min(kWidth - 1, x + 75) << ' ' << std::max(0, y - 60)
                << '\n';
            t += 0.45;
        } else {
            out << t + 0.08 << " up " << x << ' ' << y << '\n';
            t += 0.1;
        }
    }
}

}  // namespace
#endif

std::vector<std::string> FlashScenes() {
    return {"menu",        "rhyme",        "rhymeEggBreak", "rhymeFunkey", "scene2",   "scene3",
            "eggFallGame", "eggBreakGame", "popPlay",       "peekaboo",    "goodnight"};
}

FlashFigures MeasureFlashes([[maybe_unused]] const FlashRunSetup& setup,
                            [[maybe_unused]] const FlashRules& rules) {
    FlashFigures figures;
#ifndef FF_HAVE_SDL
    figures.error = "drawing the frames needs the game built with its SDL back end";
    return figures;
#else
    std::error_code ignored;
    std::filesystem::create_directories(setup.scratch, ignored);
    SessionOptions options;
    options.headless = true;
    options.captureLog = true;
    options.date = setup.date;
    options.assetDir = setup.assets;
    options.scene = setup.scene;
    options.seed = setup.seed;
    options.size = std::pair{kWidth, kHeight};
    // Calm motion as a parent stores it, read at start-up like every setting.
    const auto prefs = setup.scratch / "preferences.json";
    std::ofstream(prefs) << (setup.calm ? R"({"REDUCED_MOTION": 1})" : "{}");
    options.prefs = prefs;
    if (setup.taps) {
        const auto taps = setup.scratch / "taps.txt";
        WriteTaps(taps, setup.seconds);
        options.input = taps;
    }
    Renderer* renderer = nullptr;
    options.backEnds = [&renderer, &figures] {
        SessionBackEnds made;
        made.host = std::make_unique<HeadlessHost>(glm::ivec2{kWidth, kHeight});
        made.renderer = OpenSdlOffscreenRenderer({kWidth, kHeight}, figures.error);
        renderer = made.renderer.get();
        return made;
    };
    GameSession session(options);
    std::string error;
    // The session's own error text wins; when it gave none, the text the renderer's opener left in
    // figures.error stands.
    if (!session.Start(error) || !renderer) {
        figures.error = error.empty() ? figures.error : error;
        return figures;
    }
    FlashMeasure measure(rules);
    const auto frame = setup.scratch / "frame.png";
    Runtime& runtime = session.GetRuntime();
    const double step = 1.0 / setup.framesPerSecond;
    // The small tolerances absorb the rounding of repeated adding, so 20 s at 30 frames a second
    // gives 600 frames and not 599.
    for (double next = step; next <= setup.seconds + 1e-9; next += step) {
        while (runtime.Time() < next - 1e-9) session.Step();
        runtime.Drawing().Forget();
        runtime.Render();
        Picture picture;
        if (!renderer->SavePng(frame.string()) ||
            !FileDecoder().DecodePicture(frame.string(), picture, error)) {
            figures.error = "cannot read a frame back: " + error;
            return figures;
        }
        measure.Add(runtime.Time(), picture.width, picture.height, picture.rgba);
        ++figures.frames;
    }
    std::filesystem::remove_all(setup.scratch, ignored);
    // A run that missed the stored setting would be reported under the wrong motion, so it is
    // refused.
    if (runtime.CalmMotion() != setup.calm) {
        figures.error = "calm motion did not come from the settings";
        return figures;
    }
    // Set last, so that every earlier return counts as a run not drawn.
    figures.drawn = true;
    figures.widestShare = measure.WidestShare();
    figures.flashes = static_cast<int>(measure.Flashes().size());
    figures.mostInASecond = measure.MostInASecond();
    figures.flashTimes = measure.Flashes();
    return figures;
#endif
}

}  // namespace ff
