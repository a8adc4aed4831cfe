// The scene runtime: owns the object world and composes the services the behaviours
// use (the scheduler, input routing, scene loading, frame drawing), fixing the order of
// a frame: input, fixed steps, start steps, per-frame steps, scheduled operations,
// routines, tweens, drawing, end-of-frame routines, then any scene load that was asked for.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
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
#include "platform/scene/FrameDrawing.h"
#include "platform/scene/InputRouting.h"
#include "platform/scene/MusicLevel.h"
#include "platform/scene/ObjectWorld.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneLoading.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneStage.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/ServiceDirectory.h"
#include "platform/scene/Tween.h"

namespace ff {

class AssetStore;
class MediaDecoder;
class Behaviour;
class BehaviourRegistry;
class Camera;
class PreferenceStore;
class Trace;
class SceneLibrary;
class PhysicsBridge;
struct ObjectDef;

struct RuntimeConfig {
    std::filesystem::path assetDir;
    // Reads the asset files; the back end's own.
    std::shared_ptr<const MediaDecoder> decoder;
    std::uint64_t seed = 1;
    bool mute = false;
    // The screen's dots per inch as given (a test, the command line); 0 asks the host.
    float dpi = 0.0f;
};

class Runtime final : private SceneStage, private ObjectWorld::Owner {
  public:
    Runtime(RuntimeConfig cfg, const BehaviourRegistry& registry, Host& host, Renderer* renderer,
            AudioDevice* audio, PreferenceStore& prefs);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Scenes (forwarded to the scene loading, which says what each does).
    void LoadScene(const std::string& name) { loading.Load(name); }
    void PreloadScene(const std::string& requested) { loading.Preload(requested); }
    bool LoadSceneNow(const std::string& name) { return loading.LoadNow(name); }
    const std::string& ActiveSceneName() const { return loading.ActiveSceneName(); }
    bool HasScene(const std::string& name) const { return loading.HasScene(name); }
    void SetLoadRedirect(std::function<std::string(const std::string&)> redirect) {
        loading.SetRedirect(std::move(redirect));
    }
    void SubstituteScene(const std::string& name, const std::string& replacement) {
        loading.Substitute(name, replacement);
    }
    void SetFallbackScene(const std::string& name, const std::string& fallback,
                          std::function<void()> standIn = {}) {
        loading.SetFallback(name, fallback, std::move(standIn));
    }
    void AddBuiltInScene(const std::string& name, nlohmann::json document) {
        loading.AddBuiltIn(name, std::move(document));
    }
    void SetFileArrived(std::function<bool(const std::filesystem::path&)> arrived) {
        loading.SetFileArrived(std::move(arrived));
    }
    bool FileArrived(const std::filesystem::path& file) const { return loading.FileArrived(file); }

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
    // Touches (forwarded to the input routing).
    ObjectRef WorldObjectAt(glm::vec2 screen) const { return routing.WorldObjectAt(screen); }
    bool NewTouchMetSomething(std::size_t index) const {
        return routing.NewTouchMetSomething(index);
    }
    float HoldProgress(const SceneObject& control) const { return routing.HoldProgress(control); }

    // Time: one game clock of whole ticks, read once per frame; seconds derive from it.
    double Time() const { return scheduler.Time(); }
    double DeltaTime() const { return scheduler.DeltaTime(); }
    // The clock itself, for exact comparisons of game times.
    Ticks Clock() const { return scheduler.Clock(); }
    long FrameCount() const { return scheduler.FrameCount(); }
    static constexpr Ticks kFixedStepTicks = kTicksPerSecond / 50;
    static constexpr double kFixedStep = SecondsFromTicks(kFixedStepTicks);
    static constexpr double kForgottenTouchSeconds = InputRouting::kForgottenTouchSeconds;

    // Runs one frame of game time: `seconds` to the nearest tick (1/60 s is exact),
    // or a length in ticks.
    void Frame(double seconds) { FrameTicks(NearestTicks(seconds)); }
    void FrameTicks(Ticks length);
    // Drawing (forwarded to the frame drawing).
    void Render() { drawing.Render(*this); }
    long FramesDrawn() const { return drawing.FramesDrawn(); }
    long FramesSkipped() const { return drawing.FramesSkipped(); }
    std::vector<DrawItem> DrawItems() const { return drawing.DrawItems(*this); }
    const std::vector<OverlayDraw>& Overlays() const { return drawing.Overlays(); }
    void SetDrawEachFrame(bool on) { drawing.SetDrawEachFrame(on); }
    bool QuitRequested() const { return quitRequested; }
    void Quit();

    // Services.
    Scheduler& Scheduling() { return scheduler; }
    const Scheduler& Scheduling() const { return scheduler; }
    InputRouting& Touches() { return routing; }
    const InputRouting& Touches() const { return routing; }
    SceneLoading& Scenes() { return loading; }
    const SceneLoading& Scenes() const { return loading; }
    FrameDrawing& Drawing() { return drawing; }
    Log& GetLog() { return log; }
    Random& GetRandom() { return random; }
    TweenSystem& Tweens() { return scheduler.Tweens(); }
    Input& GetInput() { return routing.GetInput(); }
    AssetStore& Assets() { return *assets; }
    PreferenceStore& Prefs() { return prefs; }
    Host& GetHost() { return host; }
    AudioDevice* Audio() { return mute ? nullptr : audio; }
    PhysicsBridge& Physics() { return *physics; }
    const Calendar& GetCalendar() const { return *calendar; }
    void SetCalendar(std::unique_ptr<Calendar> newCalendar) { calendar = std::move(newCalendar); }
    glm::ivec2 ScreenSize() const { return host.ScreenSize(); }
    // Screen pixels a millimetre on the glass (see ScreenDensity.h).
    float PixelsPerMillimetre() const;
    void OpenAddress(const std::string& address);
    // The music and sound switches; a change reaches the sources playing now.
    const AudioMix& Mix() const { return mix; }
    void SetMix(const AudioMix& newMix);
    // The music's gain under the rest now: dipped under voices, resting without touches.
    float MusicGain() const { return musicLevel.Gain(); }
    // Calm motion for children whom quick motion upsets: gentle tweens (TweenSystem::SetCalm)
    // and slower particles; no timetable changes with it.
    void SetCalmMotion(bool on);
    bool CalmMotion() const { return calmMotion; }
    bool MusicResting() const { return musicLevel.Resting(); }
    void KeepScreenAwake() { host.KeepScreenAwake(); }
    void SetTrace(Trace* t) { trace = t; }
    // What the game lends its behaviours (see Behaviour::Service).
    ServiceDirectory& Services() { return services; }

    // What a behaviour has scheduled or running (tests read it).
    bool HasScheduledOperation(const Behaviour& owner, const std::string& name) const {
        return scheduler.HasScheduled(owner, name);
    }
    int RoutineCount(const Behaviour& owner) const { return scheduler.RoutineCount(owner); }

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
    // Hands a collision that began (or ended) to the object's started, switched-on behaviours.
    void SendCollision(EngineKey, SceneObject& object, const Collision& collision, bool began);
    void NotifyTextChanged(EngineKey, class TextLabel& label);
    void NotifyAudio(EngineKey, const class AudioSource& source, const std::string& clip,
                     const char* mode, float volume);
    // A voice started that plays until game time `until`: the music dips under it.
    void NotifySpeech(EngineKey, double until) { musicLevel.Speaking(until); }

    // Observers of each frame's end (the command line's screenshots and snapshots).
    void OnFrameEnd(std::function<void()> callback) {
        frameEndCallbacks.push_back(std::move(callback));
    }

  private:
    class Dispatch;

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
    void RunDestroys();
    void FlushLabels();
    void ReportLighting(class TextLabel& label);
    void StepEffects();
    void RunOverlays();
    // Moves the music's ramps on; the sources playing hear a change at once.
    void StepMusicLevel();
    // The scene loading's stage: the old scene's objects go, the new one's come and start.
    void ClearScene() override;
    void StartScene(const std::string& name, const std::vector<ObjectRef>& fresh) override;
    void SceneStarted() override;

    RuntimeConfig config;
    const BehaviourRegistry& registry;
    Host& host;
    Renderer* renderer;
    AudioDevice* audio;
    PreferenceStore& prefs;
    bool mute;
    AudioMix mix;
    MusicLevel musicLevel;
    bool calmMotion = false;
    Log log;
    Random random;
    std::unique_ptr<Calendar> calendar = std::make_unique<SystemCalendar>();
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<SceneLibrary> scenes;
    std::unique_ptr<PhysicsBridge> physics;
    std::unique_ptr<ObjectWorld> world;
    Scheduler scheduler;
    InputRouting routing;
    FrameDrawing drawing;
    SceneLoading loading;
    Trace* trace = nullptr;
    ServiceDirectory services;

    std::vector<ObjectRef> dirtyLabels;
    std::vector<std::function<void()>> frameEndCallbacks;
    // Scratch lists of the frame's passes, kept to avoid allocating each frame.
    std::vector<Behaviour*> passList;

    Ticks fixedClock = 0;  // game time of the last fixed step
    bool quitRequested = false;

  public:
    // Events for the next frame (scripted input and tests).
    void QueueInput(const InputEvent& event) {
        if (event.kind != InputEvent::Kind::Up && event.kind != InputEvent::Kind::Move)
            musicLevel.Touched(Time());
        routing.Queue(event);
    }
};

}  // namespace ff
