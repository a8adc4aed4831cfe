#include "platform/scene/Runtime.h"

#include <algorithm>

#include "platform/core/PreferenceStore.h"
#include "platform/core/Trace.h"
#include "platform/media/AssetStore.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/PhysicsBridge.h"
#include "platform/scene/PhysicsParts.h"
#include "platform/scene/RuntimeParts.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/scene/Ui.h"

namespace ff {

Runtime::Runtime(RuntimeConfig cfg, const BehaviourRegistry& registry, Host& host,
                 Renderer* renderer, AudioDevice* audio, PreferenceStore& prefs)
    : config(std::move(cfg)),
      registry(registry),
      host(host),
      renderer(renderer),
      audio(audio),
      prefs(prefs),
      mute(config.mute),
      random(config.seed),
      tweens(random),
      assets(std::make_unique<AssetStore>(config.assetDir, log, config.decoder)),
      scenes(std::make_unique<SceneLibrary>(*this, *assets, registry)),
      physics(std::make_unique<PhysicsBridge>(*this)),
      world(std::make_unique<ObjectWorld>(*this, static_cast<Owner&>(*this), *scenes, log)) {
    log.AddSink([this](const std::string& line) {
        if (trace) trace->Write(nowSeconds, {{"ev", "log"}, {"text", line}});
    });
}

Runtime::~Runtime() {
    // Behaviours see their destruction step when the runtime goes away too.
    const auto all = world->Roots();
    for (auto* root : all) world->DestroyNow(ObjectWorld::EngineKey{}, root);
    RunDestroys();
    prefs.Flush();
}

// ---- scenes -------------------------------------------------------------

namespace {

// Enough for start-up to menu to the built-in menu; a longer chain is a loop.
constexpr int kMaxFallbacks = 3;

}  // namespace

void Runtime::LoadScene(const std::string& name) {
    pendingLoad = loadRedirect ? loadRedirect(name) : name;
}

void Runtime::SetMix(const AudioMix& newMix) {
    if (newMix == mix) return;
    mix = newMix;
    for (auto* root : world->Roots())
        for (auto* source : root->GetInSubtree<AudioSource>()) source->ApplyMix();
}

bool Runtime::LoadSceneNow(const std::string& name) {
    pendingLoad.reset();
    return BuildScene(name);
}

void Runtime::AddBuiltInScene(const std::string& name, nlohmann::json document) {
    scenes->AddBuiltIn(name, std::move(document));
}

bool Runtime::BuildScene(const std::string& requested, int fallbackDepth) {
    ObjectWorld::PassScope pass(*world);
    std::string name = requested;
    if (substitution && substitution->first == requested) {
        name = substitution->second;
        substitution.reset();
    }
    std::vector<ObjectRef> fresh;
    try {
        auto def = scenes->Scene(name);
        fresh = scenes->BuildScene(*def);
    } catch (const std::exception& e) {
        log.Write(std::string("Cannot load scene \"") + name + "\": " + e.what());
        // A scene asked for in place of another falls back to the one it replaced.
        if (name != requested) return BuildScene(requested, fallbackDepth);
        const auto fallback = fallbacks.find(name);
        if (fallback == fallbacks.end() || fallbackDepth >= kMaxFallbacks) return false;
        log.Write("Loading \"" + fallback->second.scene + "\" in place of \"" + name + "\"");
        RunStandIn(name, fallback->second.standIn);
        return BuildScene(fallback->second.scene, fallbackDepth + 1);
    }
    // A new scene may reuse the memory of the old one's pictures: it is always drawn.
    lastDrawnValid = false;
    const auto old = world->Roots();
    for (auto* root : old)
        if (!root->keepAcrossLoads) world->DestroyNow(ObjectWorld::EngineKey{}, root);
    RunDestroys();
    assets->BeginScene();
    for (auto& root : fresh) world->AddRoot(ObjectWorld::EngineKey{}, *root);
    sceneName = name;
    if (trace) trace->Write(nowSeconds, {{"ev", "scene"}, {"name", name}});
    // Every creation step of the scene runs before its first start step.
    std::vector<Behaviour*> created;
    for (auto& root : fresh)
        for (auto* b : root->GetInSubtree<Behaviour>())
            if (b->Object().ActiveInHierarchy()) created.push_back(b);
    for (auto* b : created)
        if (!b->Object().IsDestroyed()) Awaken(*b);
    for (auto& root : fresh)
        for (auto* source : root->GetInSubtree<AudioSource>())
            if (source->playOnAwake && source->Object().ActiveInHierarchy()) source->Play();
    RunStarts();
    LetGoOfUnusedReadAhead();
    FlushLabels();  // the labels a scene starts with belong to the moment it was loaded
    return true;
}

void Runtime::RunStandIn(const std::string& failed, const std::function<void()>& standIn) {
    if (!standIn) return;
    try {
        standIn();
    } catch (const std::exception& e) {
        log.Write("Error in the stand-in for \"" + failed + "\": " + e.what());
    }
}

bool Runtime::SceneArrived(const std::string& requested) const {
    const std::string& name =
        substitution && substitution->first == requested ? substitution->second : requested;
    return FileArrived(assets->ScenePath(name));
}

bool Runtime::HasScene(const std::string& name) const {
    std::error_code ec;
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('.') == std::string::npos &&
           std::filesystem::exists(assets->ScenePath(name), ec);
}

// ---- objects ------------------------------------------------------------

void Runtime::Destroying(SceneObject& object) {
    for (auto& component : object.Components()) {
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) {
            StopAllRoutines(EngineKey{}, *b);
            if (b->awoken) CallGuarded(*b, "destruction", [b] { b->OnDestroy(); });
        } else if (auto* source = dynamic_cast<AudioSource*>(component.get())) {
            source->StopAll();
        }
    }
    tweens.Stop(object);
    physics->Forget(object);
}

void Runtime::RunDestroys() {
    world->RunDueDestroys(ObjectWorld::EngineKey{}, clock);
    // Frees the parts of destroyed objects: no pass holds them any more.
    world->FreeDestroyed(ObjectWorld::EngineKey{});
    std::erase_if(scheduled, [](const auto& s) { return !s->object; });
}

void Runtime::OpenAddress(const std::string& address) {
    if (trace) trace->Write(nowSeconds, {{"ev", "url"}, {"address", address}});
    if (!host.OpenAddress(address)) log.Write("Could not open " + address);
}

void Runtime::Quit() {
    if (quitRequested) return;
    quitRequested = true;
    if (trace) trace->Write(nowSeconds, {{"ev", "quit"}});
}

// ---- notifications ------------------------------------------------------

void Runtime::SendCollision(EngineKey, SceneObject& object, const Collision& collision,
                            bool began) {
    for (auto* b : object.GetAll<Behaviour>()) {
        // A handler may destroy its own object; the others then hear nothing.
        if (object.IsDestroyed()) return;
        if (!b->IsActiveAndEnabled() || !b->started) continue;
        CallGuarded(*b, "collision", [&] {
            if (began)
                b->OnCollisionEnter(collision);
            else
                b->OnCollisionExit(collision);
        });
    }
}

void Runtime::NotifyTextChanged(EngineKey, TextLabel& label) {
    dirtyLabels.push_back(label.Object().Ref());
}

void Runtime::NotifyAudio(EngineKey, const AudioSource& source, const std::string& clip,
                          const char* mode, float volume) {
    if (!trace) return;
    trace->Write(nowSeconds, {{"ev", "audio"},
                              {"object", source.Object().Name()},
                              {"clip", clip},
                              {"mode", mode},
                              {"volume", volume}});
}

void Runtime::FlushLabels() {
    for (auto& object : dirtyLabels) {
        if (!object) continue;
        auto* label = object->Get<TextLabel>();
        if (!label || !label->dirty) continue;
        label->dirty = false;
        if (trace)
            trace->Write(nowSeconds, {{"ev", "text"},
                                      {"object", object->Name()},
                                      {"text", label->Text()},
                                      {"size", label->FontSize()},
                                      {"align", TextAlignName(label->Alignment())}});
    }
    dirtyLabels.clear();
}

// ---- effects --------------------------------------------------------

void Runtime::StepEffects() {
    auto dt = static_cast<float>(deltaSeconds);
    // Stepping changes nothing of the tree, so the world's list holds throughout.
    for (SceneObject* o : world->EffectObjects())
        for (auto& c : o->Components()) {
            if (auto* particles = dynamic_cast<ParticleSystem*>(c.get()))
                particles->Step(dt, random);
            else if (auto* animation = dynamic_cast<FrameAnimation*>(c.get()))
                animation->Step(dt);
        }
}

void Runtime::RunOverlays() {
    overlays.clear();
    ForEachStarted("overlay", [this](Behaviour& b) { b.OnOverlay(overlays); });
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const OverlayDraw& a, const OverlayDraw& b) { return a.depth > b.depth; });
}

// ---- the frame ----------------------------------------------------------

// A creation step that throws is reported as any other step is; the scene goes on.
void Runtime::RunStarts() {
    std::vector<Behaviour*> list = std::move(passList);  // a nested pass gets its own
    world->CollectBehaviours(list, true);
    for (auto* b : list)
        if (!b->Object().IsDestroyed() && b->Object().ActiveInHierarchy()) Awaken(*b);
    for (auto* b : list) {
        if (b->Object().IsDestroyed() || !b->IsActiveAndEnabled()) continue;
        if (!b->wasActive) {
            b->wasActive = true;
            CallGuarded(*b, "switch-on", [b] { b->OnEnable(); });
        }
        if (!b->started) {
            b->started = true;
            CallGuarded(*b, "start", [b] { b->Start(); });
        }
    }
    passList = std::move(list);
}

template <class Step>
void Runtime::ForEachStarted(const char* what, Step step) {
    std::vector<Behaviour*> list = std::move(passList);  // a nested pass gets its own
    world->CollectBehaviours(list, true);
    for (auto* b : list) {
        if (b->Object().IsDestroyed() || !b->IsActiveAndEnabled() || !b->started) continue;
        CallGuarded(*b, what, [&] { step(*b); });
    }
    passList = std::move(list);
}

void Runtime::Awaken(Behaviour& b) {
    if (b.awoken) return;
    b.awoken = true;
    bool made = false;
    CallGuarded(b, "creation", [&] {
        b.Awake();
        made = true;
    });
    // Its later steps would run on what the creation step left half made.
    if (!made) b.enabled = false;
}

void Runtime::RunUpdates() {
    ForEachStarted("update", [](Behaviour& b) { b.Update(); });
}

void Runtime::RunFixedSteps() {
    while (fixedClock + kFixedStepTicks <= clock) {
        fixedClock += kFixedStepTicks;
        ForEachStarted("fixed step", [](Behaviour& b) { b.FixedUpdate(); });
        if (world->HasPhysicsParts()) physics->Step(kFixedStep);
    }
}

void Runtime::FrameTicks(Ticks length) {
    // The frame's passes hold parts that a step may destroy: they are freed at its end.
    ObjectWorld::PassScope pass(*world);
    frameLength = length;
    clock += length;
    deltaSeconds = SecondsFromTicks(frameLength);
    nowSeconds = SecondsFromTicks(clock);
    ++frameIndex;
    tweens.SetClockTicks(clock);
    ProcessInput();
    RunFixedSteps();
    RunStarts();
    RunUpdates();
    RunScheduled();
    RunRoutines(false);
    tweens.UpdateTicks(clock);
    StepEffects();
    RunOverlays();
    FlushLabels();
    PreparePreloaded();
    if (drawEachFrame && renderer) Render();
    RunRoutines(true);
    FlushLabels();
    RunDestroys();
    prefs.Flush();
    for (auto& callback : frameEndCallbacks) callback();
    if (pendingLoad && SceneArrived(*pendingLoad)) {
        std::string name = *pendingLoad;
        pendingLoad.reset();
        BuildScene(name);
    }
}

}  // namespace ff
