#include "game/GameSession.h"

#include <fstream>

#include "catalogue/PlayTimeLimit.h"
#include "catalogue/RecordedVoices.h"
#include "catalogue/RunPreparation.h"
#include "game/BackEndChoice.h"
#include "game/GameBehaviours.h"
#include "game/VoiceFitting.h"
#include "game/VoiceTunes.h"
#include "menu/FallbackMenu.h"
#include "platform/core/Calendar.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/Trace.h"
#include "platform/media/AssetStore.h"
#include "platform/media/AudioOpening.h"
#include "platform/media/FileCapture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Snapshot.h"
#ifdef FF_HAVE_SDL
#include "platform/sdl/SdlCapture.h"
#endif

namespace ff {

namespace {

// A fixed step keeps the game time of a headless run independent of the machine's speed.
constexpr Ticks kHeadlessFrame = kTicksPerSecond / 60;
// Frames a second while the window is away: enough to notice its return at once.
constexpr double kAwayRate = 10.0;

}  // namespace

// The pacer's initialiser reads options, not opts, whose contents have been moved away by then;
// this needs options to be declared before pacer in the class.
GameSession::GameSession(SessionOptions opts)
    : options(std::move(opts)), pacer(options.frameClock.value_or(FrameClock::System())) {
    RegisterGameBehaviours(registry);
    // FrameEnd walks both lists with an index that only moves forward, so they must be in order of
    // time.
    std::sort(options.screenshots.begin(), options.screenshots.end());
    std::sort(options.snapshots.begin(), options.snapshots.end());
}

GameSession::~GameSession() {
    // The day's play so far is kept, so the next launch today goes on from it.
    if (runtime) PlayTimeLimit::SaveCount(*runtime, state);
    // The runtime's objects go before the back ends they draw and play on.
    runtime.reset();
    capture.reset();
    audio.reset();
    renderer.reset();
    host.reset();
}

bool GameSession::Start(std::string& error) {
    std::vector<std::string> early;  // lines for the log, which the runtime does not have yet
    if (!OpenBackEnds(early, error)) return false;

    std::filesystem::path prefsFile;
    if (!options.memoryPrefs)
        prefsFile = options.prefs ? *options.prefs : PreferenceStore::DefaultPath();
    Log startupLog;  // the store reports a damaged file before the runtime's log exists
    startupLog.AddSink([&early](const std::string& line) { early.push_back(line); });
    prefs = std::make_unique<PreferenceStore>(prefsFile, startupLog);
    if (options.preferencesSaved) prefs->OnSaved(options.preferencesSaved);

    RuntimeConfig config;
    config.assetDir = options.assetDir;
    config.seed = options.seed;
    config.mute = options.mute || options.headless;
    if (options.dpi) config.dpi = *options.dpi;
    config.decoder = decoder;
    runtime =
        std::make_unique<Runtime>(config, registry, *host, renderer.get(), audio.get(), *prefs);
    runtime->Services().Add(state);
    if (options.captureLog) runtime->GetLog().Capture(true);
    // The console shows the notes; a developer asks for the diagnostics too.
    runtime->GetLog().AddSink(logSink,
                              options.debugLog ? Log::Lines::kAll : Log::Lines::kNotesOnly);
    prefs->SetLog(runtime->GetLog());

    if (options.trace) {
        trace = std::make_unique<Trace>(options.trace->string());
        if (!trace->Ok()) {
            error = "cannot write the trace file " + options.trace->string();
            return false;
        }
        runtime->SetTrace(trace.get());
    }
    for (auto& line : early) runtime->GetLog().Write(line);
    OpenVoices(prefsFile);

    if (options.date) {
        const auto date = ParseLocalDate(*options.date);
        if (!date) {
            error = "--date wants YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, not " + *options.date;
            return false;
        }
        runtime->SetCalendar(std::make_unique<FixedCalendar>(*date));
    }
    // A damaged install still reaches a menu that plays.
    runtime->AddBuiltInScene(kFallbackMenuScene, FallbackMenuScene());
    runtime->SetFallbackScene("menu", kFallbackMenuScene);
    // Without its scene start-up still makes the catalogue and reads the parents' choices.
    runtime->SetFallbackScene("InitializingScene", "menu",
                              [this] { PrepareRunWithoutItsScene(*runtime, state); });
    if (options.firstScene != "InitializingScene")
        runtime->SetFallbackScene(options.firstScene, "InitializingScene");
    if (options.scene) runtime->SubstituteScene("menu", *options.scene);
    if (options.input) {
        try {
            script = ParseInputScript(*options.input);
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }
    runtime->SetDrawEachFrame(!options.headless);
    runtime->OnFrameEnd([this] { FrameEnd(); });
    if (!runtime->LoadSceneNow(options.firstScene)) {
        error = "the first scene \"" + options.firstScene + "\" cannot be loaded (see the log)";
        return false;
    }
    FrameEnd();
    return true;
}

void GameSession::OpenVoices(const std::filesystem::path& prefsFile) {
    const std::filesystem::path folder =
        prefsFile.empty() ? std::filesystem::path{} : RecordedVoices::FolderBeside(prefsFile);
    voices = std::make_unique<RecordedVoices>(
        folder, ChooseLineFitter(), runtime->GetLog(),
        ReadLineTunes(TuneSheetFile(runtime->Assets().Root()), runtime->GetLog()));
    if (options.preferencesSaved) voices->OnSaved(options.preferencesSaved);
    voices->ReadSwitch(*prefs);
    voices->Load();
    runtime->Services().Add(*voices);
    if (options.microphoneFile) {
        capture = std::make_unique<FileCapture>(*options.microphoneFile);
    } else if (!options.headless) {
#ifdef FF_HAVE_SDL
        capture = std::make_unique<SdlCapture>();
#endif
    }
    if (capture) runtime->Services().Add(*capture);
}

bool GameSession::OpenBackEnds(std::vector<std::string>& notes, std::string& error) {
    ChosenBackEnds chosen;
    const bool opened = ff::OpenBackEnds(options, chosen, notes, error);
    host = std::move(chosen.host);
    renderer = std::move(chosen.renderer);
    audio = std::move(chosen.audio);
    decoder = std::move(chosen.decoder);
    audioOpening = dynamic_cast<AudioOpening*>(audio.get());
    logSink = std::move(chosen.log);
    return opened;
}

void GameSession::FeedScript() {
    // A touch scripted for time T reaches the game in the first frame at or after T.
    const Ticks next =
        ToWholeMicrosecond(runtime->Clock() + (options.headless ? kHeadlessFrame : 0));
    // Stops at the first entry that is not due, so entries go in by their order in the script.
    while (scriptNext < script.size() && TicksFromSeconds(script[scriptNext].time) <= next) {
        runtime->QueueInput(script[scriptNext].event);
        ++scriptNext;
    }
}

void GameSession::ReportSoundProblem() {
    std::string problem;
    if (!audioOpening || !audioOpening->Settled(problem)) return;
    audioOpening = nullptr;
    if (!problem.empty()) runtime->GetLog().Write("No sound: " + problem);
}

void GameSession::FrameEnd() {
    ReportSoundProblem();
    // Without a window the run follows the game clock alone: a line being sung is waited
    // for, so every run hears it on the same frame.
    if (options.headless)
        voices->Finish();
    else
        voices->Collect();
    const Ticks now = ToWholeMicrosecond(runtime->Clock());
    while (snapshotNext < options.snapshots.size() &&
           TicksFromSeconds(options.snapshots[snapshotNext]) <= now) {
        WriteSnapshot();
        ++snapshotNext;
    }
    bool drawn = !options.headless;
    while (ScreenshotDue(now)) {
        if (!drawn) {
            runtime->Render();
            drawn = true;
        }
        auto& file = options.screenshots[screenshotNext].second;
        if (!renderer || !renderer->SavePng(file.string()))
            runtime->GetLog().Write("Could not write the screenshot " + file.string());
        ++screenshotNext;
    }
}

// Without a trace there is nowhere to write; FrameEnd still counts the snapshot as done.
void GameSession::WriteSnapshot() {
    if (trace)
        trace->Write(runtime->Time(), {{"ev", "snapshot"}, {"objects", SnapshotObjects(*runtime)}});
}

void GameSession::Step() {
    StepTicks(kHeadlessFrame);
}

bool GameSession::ScreenshotDue(Ticks time) const {
    return screenshotNext < options.screenshots.size() &&
           TicksFromSeconds(options.screenshots[screenshotNext].first) <= ToWholeMicrosecond(time);
}

void GameSession::StepSeconds(double seconds) {
    // A window's frame: its real seconds to the whole microsecond.
    StepTicks(TicksFromSeconds(seconds));
}

void GameSession::StepTicks(Ticks length) {
    FeedScript();
    oneSwitch.Follow(*runtime, state);
    // The frame at the end of which a screenshot is taken.
    if (renderer && ScreenshotDue(runtime->Clock() + length)) renderer->CaptureNextFrame();
    runtime->FrameTicks(length);
}

// Returns false when the run is over: the game asked to quit, the set duration has been reached or
// the window was closed.
bool GameSession::StepFrame() {
    if (runtime->QuitRequested()) return false;
    if (options.duration &&
        ToWholeMicrosecond(runtime->Clock()) >= TicksFromSeconds(*options.duration))
        return false;
    if (options.headless) {
        Step();
        return true;
    }
    bool quit = false;
    for (auto& event : host->PollEvents(quit)) runtime->QueueInput(event);
    if (quit) return false;
    // Has to be read before FollowFocus, which updates away; afterwards the return could no longer
    // be told from an ordinary frame.
    const bool resumed = away && host->HasFocus();
    FollowFocus();
    // The time away is not game time; the frame that comes back is one display frame long.
    const double seconds = host->FrameSeconds();
    // Leaves before StepSeconds, so the game clock stands still, and with it the play-time limit
    // and the set duration.
    if (away) {
        // A window uncovered while away still shows the game.
        runtime->Render();
        return true;
    }
    // While away the pacer ran at kAwayRate; without this, Period would still give that slow
    // rate's length for the first frame back.
    if (resumed) pacer.SetRate(host->RefreshRate());
    StepSeconds(resumed ? pacer.Period() : seconds);
    return true;
}

void GameSession::FollowFocus() {
    const bool focused = host->HasFocus();
    // The two flags are opposites as long as nothing has changed: focused and not away, or away
    // and not focused. Only when they are equal has the focus moved, so the audio calls and
    // messages below happen once per change.
    if (focused != away) return;
    away = !focused;
    if (away && audio) audio->PauseAll();
    if (!away && audio) audio->ResumeAll();
    if (trace) trace->Write(runtime->Time(), {{"ev", away ? "pause" : "resume"}});
    runtime->GetLog().Write(away ? "The window lost the focus: the game waits"
                                 : "The window has the focus again: the game goes on");
}

int GameSession::Run() {
    std::string drawn = runtime->ActiveSceneName();
    while (StepFrame()) {
        if (options.headless) continue;
        // A scene that has just come in is drawn at once, not a display frame later: the
        // menu's first frame does not wait out the frame that loaded it. The frame after
        // keeps the display's time again.
        if (const std::string& now = runtime->ActiveSceneName(); now != drawn) {
            drawn = now;
            continue;
        }
        // Without vsync a present returns at once: the frame's time left is slept
        // out, so the game never draws faster than the display shows.
        pacer.SetRate(away ? kAwayRate : host->RefreshRate());
        pacer.WaitForNextFrame();
    }
    return 0;
}

}  // namespace ff
