#include "platform/scene/Runtime.h"

#include <algorithm>

#include "platform/core/PreferenceStore.h"
#include "platform/core/ScreenDensity.h"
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
#include "platform/scene/TextWords.h"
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
      assets(std::make_unique<AssetStore>(config.assetDir, log, config.decoder)),
      scenes(std::make_unique<SceneLibrary>(*this, *assets, registry)),
      physics(std::make_unique<PhysicsBridge>(*this)),
      world(std::make_unique<ObjectWorld>(*this, static_cast<ObjectWorld::Owner&>(*this), *scenes,
                                          log)),
      scheduler(log, random),
      routing(*this, scheduler, log),
      drawing(renderer),
      loading(*scenes, *assets, log, renderer, *this) {
    log.AddSink([this](const std::string& line) {
        if (trace) trace->Write(Time(), {{"ev", "log"}, {"text", line}});
    });
}

float Runtime::PixelsPerMillimetre() const {
    return ff::PixelsPerMillimetre(config.dpi, host.Dpi());
}

Runtime::~Runtime() {
    // Behaviours see their destruction step when the runtime goes away too.
    const auto all = world->Roots();
    for (auto* root : all) world->DestroyNow(ObjectWorld::EngineKey{}, root);
    RunDestroys();
    prefs.Flush();
}

// ---- scenes ---------------------------------------------------------------

void Runtime::SetMix(const AudioMix& newMix) {
    if (newMix == mix) return;
    mix = newMix;
    for (auto* root : world->Roots())
        for (auto* source : root->GetInSubtree<AudioSource>()) source->ApplyMix();
}

void Runtime::SetCalmMotion(bool on) {
    calmMotion = on;
    Tweens().SetCalm(on);
}

void Runtime::StepMusicLevel() {
    if (!musicLevel.Step(Time(), DeltaTime())) return;
    for (auto* root : world->Roots())
        for (auto* source : root->GetInSubtree<AudioSource>()) source->ApplyMix();
}

void Runtime::ClearScene() {
    // A new scene may reuse the memory of the old one's pictures: it is always drawn.
    drawing.Forget();
    const auto old = world->Roots();
    for (auto* root : old)
        if (!root->keepAcrossLoads) world->DestroyNow(ObjectWorld::EngineKey{}, root);
    RunDestroys();
}

void Runtime::StartScene(const std::string& name, const std::vector<ObjectRef>& fresh) {
    // The start steps hold parts that a step may destroy: they are freed once all have run.
    ObjectWorld::PassScope pass(*world);
    for (auto& root : fresh) world->AddRoot(ObjectWorld::EngineKey{}, *root);
    if (trace) trace->Write(Time(), {{"ev", "scene"}, {"name", name}});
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
}

void Runtime::SceneStarted() {
    FlushLabels();  // the labels a scene starts with belong to the moment it was loaded
}

// ---- objects ------------------------------------------------------------

void Runtime::Destroying(SceneObject& object) {
    for (auto& component : object.Components()) {
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) {
            scheduler.StopAllRoutines(*b);
            if (b->awoken) CallGuarded(*b, "destruction", [b] { b->OnDestroy(); });
        } else if (auto* source = dynamic_cast<AudioSource*>(component.get())) {
            source->StopAll();
        }
    }
    Tweens().Stop(object);
    physics->Forget(object);
}

void Runtime::RunDestroys() {
    world->RunDueDestroys(ObjectWorld::EngineKey{}, Clock());
    // Frees the parts of destroyed objects: no pass holds them any more.
    world->FreeDestroyed(ObjectWorld::EngineKey{});
    scheduler.DropEndedOwners();
}

void Runtime::OpenAddress(const std::string& address) {
    if (trace) trace->Write(Time(), {{"ev", "url"}, {"address", address}});
    if (!host.OpenAddress(address)) log.Write("Could not open " + address);
}

void Runtime::Quit() {
    if (quitRequested) return;
    quitRequested = true;
    if (trace) trace->Write(Time(), {{"ev", "quit"}});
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
    trace->Write(Time(), {{"ev", "audio"},
                          {"object", source.Object().Name()},
                          {"clip", clip},
                          {"mode", mode},
                          {"volume", volume}});
}

void Runtime::FlushLabels() {
    for (auto& object : dirtyLabels) {
        if (!object) continue;
        auto* label = object->Get<TextLabel>();
        if (!label || !label->queued) continue;
        label->queued = false;
        if (label->dirty && trace)
            trace->Write(Time(), {{"ev", "text"},
                                  {"object", object->Name()},
                                  {"text", label->Text()},
                                  {"size", label->FontSize()},
                                  {"align", TextAlignName(label->Alignment())}});
        label->dirty = false;
        ReportLighting(*label);
    }
    dirtyLabels.clear();
}

// Once the frame's texts are set: a word lit for a line that came this frame is lit now.
void Runtime::ReportLighting(TextLabel& label) {
    const int lit = label.LitWord();
    if (lit == label.reportedLit && (lit < 0 || label.Text() == label.reportedLitText)) return;
    label.reportedLit = lit;
    label.reportedLitText = lit < 0 ? std::string() : label.Text();
    if (lit < 0 || !trace) return;
    const std::vector<WordSpan> words = TextWords(label.Text());
    const auto index = static_cast<std::size_t>(lit);
    const std::string word = index < words.size()
                                 ? label.Text().substr(words[index].begin, words[index].Length())
                                 : std::string();
    trace->Write(
        Time(), {{"ev", "lit"}, {"object", label.Object().Name()}, {"word", word}, {"index", lit}});
}

// ---- effects --------------------------------------------------------

namespace {
// How fast particles fly in calm motion: snow drifts, a burst opens softly.
constexpr float kCalmParticlePace = 0.3f;
}  // namespace

void Runtime::StepEffects() {
    auto dt = static_cast<float>(DeltaTime());
    // Stepping changes nothing of the tree, so the world's list holds throughout.
    for (SceneObject* o : world->EffectObjects())
        for (auto& c : o->Components()) {
            if (auto* particles = dynamic_cast<ParticleSystem*>(c.get()))
                particles->Step(dt, random, calmMotion ? kCalmParticlePace : 1.0f);
            else if (auto* animation = dynamic_cast<FrameAnimation*>(c.get()))
                animation->Step(dt);
        }
}

void Runtime::RunOverlays() {
    drawing.GatherOverlays([this](std::vector<OverlayDraw>& overlays) {
        ForEachStarted("overlay", [&overlays](Behaviour& b) { b.OnOverlay(overlays); });
    });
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
    while (fixedClock + kFixedStepTicks <= Clock()) {
        fixedClock += kFixedStepTicks;
        ForEachStarted("fixed step", [](Behaviour& b) { b.FixedUpdate(); });
        if (world->HasPhysicsParts()) physics->Step(kFixedStep);
    }
}

void Runtime::FrameTicks(Ticks length) {
    // The frame's passes hold parts that a step may destroy: they are freed at its end.
    ObjectWorld::PassScope pass(*world);
    scheduler.BeginFrame(length);
    routing.Process();
    RunFixedSteps();
    RunStarts();
    RunUpdates();
    scheduler.RunDue();
    scheduler.RunRoutines(false);
    scheduler.StepTweens();
    StepMusicLevel();
    StepEffects();
    RunOverlays();
    FlushLabels();
    loading.PreparePreloaded();
    if (drawing.DrawsEachFrame()) Render();
    scheduler.RunRoutines(true);
    FlushLabels();
    RunDestroys();
    prefs.Flush();
    for (auto& callback : frameEndCallbacks) callback();
    loading.FinishFrame();
}

}  // namespace ff
