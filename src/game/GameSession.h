// One run of the game: the back ends chosen by the options, the runtime, the
// trace, scripted touches, screenshots and snapshots. The program and the tests
// both drive the game through it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/GameState.h"
#include "game/InputScript.h"
#include "game/OneSwitchPlay.h"
#include "platform/core/FramePacer.h"
#include "platform/core/GameTime.h"
#include "platform/core/Input.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/WindowDrawing.h"

namespace ff {

class Runtime;
class Trace;
class PreferenceStore;
class Host;
class Renderer;
class AudioDevice;
class AudioOpening;
class MediaDecoder;
class RecordedVoices;
class AudioCapture;

// A window's back ends made by the caller (tests: a fake window that presents at once).
struct SessionBackEnds {
    std::unique_ptr<Host> host;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audio;  // none: silent
};

struct SessionOptions {
    bool headless = true;
    bool windowed = false;
    bool mute = false;
    WindowDrawing drawing = WindowDrawing::kAutomatic;
    std::optional<double> duration;
    std::uint64_t seed = 1;
    std::optional<std::pair<int, int>> size;  // screen pixels
    std::optional<float> dpi;                 // in place of what the display says
    std::optional<std::string> date;          // YYYY-MM-DD[THH:MM[:SS]]
    std::optional<std::filesystem::path> prefs;
    bool memoryPrefs = false;          // tests: keep preferences in memory only
    bool captureLog = false;           // tests: keep every log line for reading back
    bool debugLog = false;             // the developers' diagnostics on the console too
    std::optional<std::string> scene;  // loaded in place of "menu"
    std::optional<std::filesystem::path> input;
    std::vector<std::pair<double, std::filesystem::path>> screenshots;
    std::vector<double> snapshots;
    std::optional<std::filesystem::path> trace;
    std::filesystem::path assetDir;
    std::string firstScene = "start";
    // Tests: used in place of an SDL window (with headless false), and the clock
    // the window's frames are paced by.
    std::function<SessionBackEnds()> backEnds;
    std::optional<FrameClock> frameClock;
    // When the program started: a window's game time runs from then, so that start-up's
    // wait in game time overlaps the opening of the window (default: from the window's
    // opening).
    std::optional<std::chrono::steady_clock::time_point> launched;
    // After each save of the preference file (the browser keeps it in its own storage).
    std::function<void()> preferencesSaved;
    // A WAV file heard where the microphone would be (tests, the headless program).
    std::optional<std::filesystem::path> microphoneFile;
};

class GameSession {
  public:
    explicit GameSession(SessionOptions opts);
    ~GameSession();

    // Sets up the back ends and loads the first scene; false with a message on failure.
    bool Start(std::string& error);
    // Runs until the duration is over or the game quits; returns the exit code.
    int Run();
    // One frame of Run: the window's input, then game time as the window's clock says (a
    // headless run: one Step). False, without a frame, once the duration is over or the game
    // quits. Run paces it to the display; the browser calls it at each animation frame.
    bool StepFrame();
    // One frame of exactly 1/60 s (headless).
    void Step();
    void StepSeconds(double seconds);

    Runtime& GetRuntime() { return *runtime; }
    // The run's state, which its scenes share and no other session sees.
    GameState& State() { return state; }
    // The parent's recorded lines (there once Start has run).
    RecordedVoices& Voices() { return *voices; }
    void Queue(const ScriptedTouch& touch) { script.push_back(touch); }

  private:
    // The window, renderer, sound and file decoder the options ask for.
    bool OpenBackEnds(std::vector<std::string>& notes, std::string& error);
    void FrameEnd();
    // Whether a screenshot is to be taken at the end of a frame ending at `time`.
    bool ScreenshotDue(Ticks time) const;
    void StepTicks(Ticks length);
    void FeedScript();
    // Holds the sound when the window loses the focus and lets it go on when it comes back.
    void FollowFocus();
    // Says once, as soon as it is known, why a sound card being opened could not be.
    void ReportSoundProblem();
    void WriteSnapshot();
    void OpenVoices(const std::filesystem::path& prefsFile);

    SessionOptions options;
    BehaviourRegistry registry;
    GameState state;
    std::unique_ptr<Host> host;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audio;
    AudioOpening* audioOpening = nullptr;  // `audio` while it opens and until it is reported
    std::shared_ptr<const MediaDecoder> decoder;
    std::function<void(const std::string&)> logSink;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<Trace> trace;
    std::unique_ptr<RecordedVoices> voices;
    std::unique_ptr<AudioCapture> capture;
    std::unique_ptr<Runtime> runtime;
    std::vector<ScriptedTouch> script;
    size_t scriptNext = 0;
    size_t screenshotNext = 0;
    size_t snapshotNext = 0;
    FramePacer pacer;
    OneSwitchPlay oneSwitch;
    bool away = false;  // the window has lost the focus: game time and sound stand still
};

}  // namespace ff
