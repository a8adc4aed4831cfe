// The scene runtime: owns the object world and every service the behaviours
// use, and runs frames: input, fixed steps, start steps, per-frame
// steps, scheduled operations, routines, tweens, drawing, end-of-frame routines,
// then any scene load that was asked for.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Calendar.h"
#include "platform/core/GameTime.h"
#include "platform/core/Host.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/AudioMix.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/ObjectWorld.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tween.h"

namespace ff {

class AssetStore;
class MediaDecoder;
class Behaviour;
class BehaviourRegistry;
class Button;
class Camera;
class PreferenceStore;
class Trace;
class SceneLibrary;
class PhysicsBridge;
struct RoutineState;
struct ObjectDef;

struct RuntimeConfig {
    std::filesystem::path assetDir;
    // Reads the asset files; the back end's own.
    std::shared_ptr<const MediaDecoder> decoder;
    std::uint64_t seed = 1;
    bool mute = false;
};

class Runtime : private ObjectWorld::Owner {
  public:
    Runtime(RuntimeConfig cfg, const BehaviourRegistry& registry, Host& host, Renderer* renderer,
            AudioDevice* audio, PreferenceStore& prefs);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Scenes. A load takes effect at the end of the current frame; an unknown or
    // broken scene is reported in the log and the running scene stays.
    void LoadScene(const std::string& name);
    // Reads the pictures of a scene that is to come in the background, and has the
    // back end prepare them a few a frame, so the scene starts without reading
    // any. Changes nothing else: a scene that cannot be read is left to its load.
    void PreloadScene(const std::string& requested);
    // Loads a scene at once (start-up and tests); false when it cannot be loaded.
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return sceneName; }
    // Whether a scene file of that name exists.
    bool HasScene(const std::string& name) const;
    // Asked with each scene a LoadScene call requests: the scene to load in its place
    // (the same name lets it through). None by default.
    void SetLoadRedirect(std::function<std::string(const std::string&)> redirect) {
        loadRedirect = std::move(redirect);
    }
    // The first request to load `name` loads `replacement` instead (the command line's --scene).
    void SubstituteScene(const std::string& name, const std::string& replacement) {
        substitution = {name, replacement};
    }
    // When `name` cannot be loaded, `fallback` is loaded in its place, after `standIn` has
    // done what the scene that failed would have done for the scenes after it.
    void SetFallbackScene(const std::string& name, const std::string& fallback,
                          std::function<void()> standIn = {}) {
        fallbacks[name] = {fallback, std::move(standIn)};
    }
    // A scene given in code, used when no scene file of that name exists.
    void AddBuiltInScene(const std::string& name, nlohmann::json document);
    // Whether a file of the asset folder is here yet: the browser's arrive while the game
    // plays. A requested scene whose file is not here waits, the running scene playing on,
    // and is built at the end of the first frame it is. Every file is here by default.
    void SetFileArrived(std::function<bool(const std::filesystem::path&)> arrived) {
        fileArrived = std::move(arrived);
    }
    bool FileArrived(const std::filesystem::path& file) const {
        return !fileArrived || fileArrived(file);
    }

    // Objects: the world's, reached here too for the command line and tests.
    ObjectWorld& World() { return *world; }
    const ObjectWorld& World() const { return *world; }
    ObjectRef CreateObject(const std::string& name, SceneObject* parent = nullptr) {
        return world->CreateObject(name, parent);
    }
    ObjectRef Find(const std::string& nameOrPath) const { return world->Find(nameOrPath); }
    const std::vector<SceneObject*>& Roots() const { return world->Roots(); }
    ObjectRef Instantiate(const ObjectRef& original, SceneObject* parent = nullptr) {
        return world->Instantiate(original, parent);
    }
    ObjectRef Instantiate(const std::string& templateName, SceneObject* parent = nullptr) {
        return world->Instantiate(templateName, parent);
    }
    bool HasTemplate(const std::string& templateName) const {
        return world->HasTemplate(templateName);
    }
    void Destroy(const ObjectRef& object, double delay = 0.0) { world->Destroy(object, delay); }
    void KeepAcrossLoads(const ObjectRef& object) { world->KeepAcrossLoads(object); }
    Camera* MainCamera() const { return world->MainCamera(); }
    // The front-most world object whose collider holds the screen point, as a
    // press there would find it: none when an interface control or picture covers it.
    ObjectRef WorldObjectAt(glm::vec2 screen) const;
    // Whether the input's NewTouches()[index] came down on a control, an interface
    // picture or a world object, as they were then: what answers a touch by itself
    // may have changed before a behaviour reads the touch (a popped balloon).
    bool NewTouchMetSomething(std::size_t index) const {
        return index < newTouchesMet.size() && newTouchesMet[index];
    }
    // How far a hold on the control has come, 0 to 1; 0 when no finger holds it.
    float HoldProgress(const SceneObject& control) const;

    // Time: one game clock of whole ticks, read once per frame; seconds derive from it.
    double Time() const { return nowSeconds; }
    double DeltaTime() const { return deltaSeconds; }
    // The clock itself, for exact comparisons of game times.
    Ticks Clock() const { return clock; }
    long FrameCount() const { return frameIndex; }
    static constexpr Ticks kFixedStepTicks = kTicksPerSecond / 50;
    static constexpr double kFixedStep = SecondsFromTicks(kFixedStepTicks);
    static constexpr double kForgottenTouchSeconds = 30.0;

    // Runs one frame of game time: `seconds` to the nearest tick (1/60 s is exact),
    // or a length in ticks.
    void Frame(double seconds) { FrameTicks(NearestTicks(seconds)); }
    void FrameTicks(Ticks length);
    // Draws the current state (a frame without advancing time). A frame that
    // would draw what the screen still shows is neither drawn nor presented.
    void Render();
    // Frames drawn and presented, and frames left out as the same as the last.
    long FramesDrawn() const { return framesDrawn; }
    long FramesSkipped() const { return framesSkipped; }
    // The frame's drawn items with their screen bounds.
    std::vector<DrawItem> DrawItems() const;
    const std::vector<OverlayDraw>& Overlays() const { return overlays; }
    // Draws every frame between the updates and the end-of-frame routines (a window).
    void SetDrawEachFrame(bool on) { drawEachFrame = on; }
    bool QuitRequested() const { return quitRequested; }
    void Quit();

    // Services.
    Log& GetLog() { return log; }
    Random& GetRandom() { return random; }
    TweenSystem& Tweens() { return tweens; }
    Input& GetInput() { return input; }
    AssetStore& Assets() { return *assets; }
    PreferenceStore& Prefs() { return prefs; }
    Host& GetHost() { return host; }
    AudioDevice* Audio() { return mute ? nullptr : audio; }
    PhysicsBridge& Physics() { return *physics; }
    const Calendar& GetCalendar() const { return *calendar; }
    void SetCalendar(std::unique_ptr<Calendar> newCalendar) { calendar = std::move(newCalendar); }
    glm::ivec2 ScreenSize() const { return host.ScreenSize(); }
    void OpenAddress(const std::string& address);
    // The music and sound switches; a change reaches the sources playing now.
    const AudioMix& Mix() const { return mix; }
    void SetMix(const AudioMix& newMix);
    void KeepScreenAwake() { host.KeepScreenAwake(); }
    void SetTrace(Trace* t) { trace = t; }

    // What a behaviour has scheduled or running (tests and behaviours read it).
    bool HasScheduledOperation(const Behaviour& owner, const std::string& name) const;
    int RoutineCount(const Behaviour& owner) const;

    // The bookkeeping the engine's own parts report to: scene objects, behaviours, the
    // physics bridge, labels and audio sources. Only they can make the key, so the game's
    // code reaches these through its behaviours and objects, never directly.
    class EngineKey {
        friend class Runtime;
        friend class SceneObject;
        friend class Behaviour;
        friend class PhysicsBridge;
        friend class TextLabel;
        friend class AudioSource;
        EngineKey() = default;
    };
    void ScheduleOperation(EngineKey, Behaviour& owner, const std::string& name, double delay);
    void CancelOperation(EngineKey, const Behaviour& owner, const std::string& name);
    RoutineHandle StartRoutine(EngineKey, Behaviour& owner, const std::string& name,
                               Routine routine);
    void StopRoutine(EngineKey, const Behaviour& owner, const std::string& name);
    void StopAllRoutines(EngineKey, const Behaviour& owner);
    // Hands a collision that began (or ended) to the object's started, switched-on behaviours.
    void SendCollision(EngineKey, SceneObject& object, const Collision& collision, bool began);
    void NotifyTextChanged(EngineKey, class TextLabel& label);
    void NotifyAudio(EngineKey, const class AudioSource& source, const std::string& clip,
                     const char* mode, float volume);

    // Observers of each frame's end (the command line's screenshots and snapshots).
    void OnFrameEnd(std::function<void()> callback) {
        frameEndCallbacks.push_back(std::move(callback));
    }

  private:
    struct Scheduled;
    struct RunningRoutine;
    class Dispatch;

    void ProcessInput();
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates();
    // Calls `step` on every started behaviour that is on, reporting what it throws.
    template <class Step>
    void ForEachStarted(const char* what, Step step);
    // Calls one step of a behaviour: what it throws is one log line, and the frame goes on.
    template <class Step>
    void CallGuarded(const Behaviour& b, const char* what, Step step);
    // A behaviour's creation step, once.
    void Awaken(Behaviour& b) override;
    // What goes with each object destroyed: its routines, destruction steps, sounds,
    // tweens and body.
    void Destroying(SceneObject& object) override;
    // A control's answer to a press, reporting what it throws.
    void Click(Button& button);
    void RunScheduled();
    void RunRoutines(bool endOfFrame);
    void ResumeRoutine(RunningRoutine& running);
    void RunDestroys();
    void FlushLabels();
    void StepEffects();
    void RunOverlays();
    void PreparePreloaded();
    void LetGoOfUnusedReadAhead();
    bool BuildScene(const std::string& requested, int fallbackDepth = 0);
    void RunStandIn(const std::string& failed, const std::function<void()>& standIn);
    // Whether the file of the scene a load asked for (or of the one substituted) is here.
    bool SceneArrived(const std::string& requested) const;
    void PressAt(int pointer, glm::vec2 screen);
    void Release(const InputEvent& up);
    void DropForgottenTouches();
    void ReleasePointer(int pointer, glm::vec2 screen);
    void UpdateHolds();
    struct Press;
    bool StillOn(const Press& press, const SceneObject& control) const;
    ObjectRef ControlAt(glm::vec2 screen, bool& blocked) const;
    ObjectRef ColliderAt(glm::vec2 screen) const;

    RuntimeConfig config;
    const BehaviourRegistry& registry;
    Host& host;
    Renderer* renderer;
    AudioDevice* audio;
    PreferenceStore& prefs;
    bool mute;
    AudioMix mix;
    Log log;
    Random random;
    TweenSystem tweens;
    Input input;
    std::unique_ptr<Calendar> calendar = std::make_unique<SystemCalendar>();
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<SceneLibrary> scenes;
    std::unique_ptr<PhysicsBridge> physics;
    Trace* trace = nullptr;

    std::string sceneName;
    std::optional<std::string> pendingLoad;
    std::function<std::string(const std::string&)> loadRedirect;
    std::function<bool(const std::filesystem::path&)> fileArrived;
    std::optional<std::pair<std::string, std::string>> substitution;
    // The scene last read ahead and the pictures of its parts.
    std::optional<std::pair<std::string, std::vector<std::string>>> readAhead;
    // The parts' pictures of the read-ahead scene once it has started: one that arrives
    // late and that nothing holds is not prepared.
    std::set<std::string> startedParts;
    struct Fallback {
        std::string scene;
        std::function<void()> standIn;
    };
    std::map<std::string, Fallback> fallbacks;
    std::unique_ptr<ObjectWorld> world;
    std::vector<std::unique_ptr<Scheduled>> scheduled;
    // The calls of the pass running now; those from duePassNext on have not run yet.
    std::vector<std::unique_ptr<Scheduled>> duePass;
    std::size_t duePassNext = 0;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<ObjectRef> dirtyLabels;
    std::vector<std::function<void()>> frameEndCallbacks;
    std::vector<bool> newTouchesMet;  // beside the input's NewTouches()
    struct Press {
        int pointer;
        ObjectRef object;   // world object under the press
        ObjectRef control;  // button or check box under the press
        Ticks start;
        bool cancelled = false;
        bool fired = false;
    };
    std::vector<std::unique_ptr<Press>> presses;
    std::vector<InputEvent> queuedEvents;
    std::vector<OverlayDraw> overlays;
    // Scratch lists of the frame's passes, kept to avoid allocating each frame.
    std::vector<Behaviour*> passList;
    long scheduleSequence = 0;
    bool drawEachFrame = false;
    // What the frame presented last drew, while no scene was built since.
    std::vector<DrawItem> lastDrawn;
    Color lastClear;
    bool lastDrawnValid = false;
    long framesDrawn = 0;
    long framesSkipped = 0;

    Ticks clock = 0;
    Ticks frameLength = 0;
    Ticks fixedClock = 0;  // game time of the last fixed step
    double nowSeconds = 0.0;
    double deltaSeconds = 0.0;
    long frameIndex = 0;
    bool quitRequested = false;
    bool inEndOfFrame = false;

  public:
    // Events for the next frame (scripted input and tests).
    void QueueInput(const InputEvent& event) { queuedEvents.push_back(event); }
};

}  // namespace ff
