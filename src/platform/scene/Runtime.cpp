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
      assets(std::make_unique<AssetStore>(config.assetDir, log, config.decoder)),
      scenes(std::make_unique<SceneLibrary>(*this, *assets, registry)),
      physics(std::make_unique<PhysicsBridge>(*this)),
      scheduler(log, random),
      routing(*this, scheduler, log),
      drawing(renderer),
      loading(*scenes, *assets, log, renderer, *this) {
    log.AddSink([this](const std::string& line) {
        if (trace) trace->Write(Time(), {{"ev", "log"}, {"text", line}});
    });
}

Runtime::~Runtime() {
    // Behaviours see their destruction step when the runtime goes away too.
    auto all = roots;
    for (auto& root : all) DestroyNow(root);
    RunDestroys();
    prefs.Flush();
}

// ---- scenes ---------------------------------------------------------------

void Runtime::SetMix(const AudioMix& newMix) {
    if (newMix == mix) return;
    mix = newMix;
    for (auto& root : roots)
        for (auto* source : root->GetInSubtree<AudioSource>()) source->ApplyMix();
}

void Runtime::ClearScene() {
    // A new scene may reuse the memory of the old one's pictures: it is always drawn.
    drawing.Forget();
    auto old = roots;
    for (auto& root : old)
        if (!root->keepAcrossLoads) DestroyNow(root);
    RunDestroys();
}

void Runtime::StartScene(const std::string& name, const std::vector<ObjectRef>& fresh) {
    for (auto& root : fresh) roots.push_back(root);
    ++structureVersion;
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

ObjectRef Runtime::CreateObject(const std::string& name, SceneObject* parent) {
    auto object = std::make_shared<SceneObject>(*this, name);
    if (parent) {
        object->parent = parent;
        parent->children.push_back(object);
    } else {
        roots.push_back(object);
    }
    ++structureVersion;
    return object;
}

ObjectRef Runtime::Find(const std::string& nameOrPath) const {
    std::vector<ObjectRef> scope = roots;
    auto found = ResolveObject(scope, nameOrPath, true);
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

bool Runtime::HasTemplate(const std::string& templateName) const {
    return scenes->HasTemplate(templateName);
}

void Runtime::Adopt(const ObjectRef& copy, SceneObject* parent) {
    copy->parent = parent;
    if (parent)
        parent->children.push_back(copy);
    else
        roots.push_back(copy);
    ++structureVersion;
}

ObjectRef Runtime::Instantiate(const std::string& templateName, SceneObject* parent) {
    ObjectRef copy;
    try {
        copy = scenes->BuildObject(scenes->Template(templateName), roots);
    } catch (const std::exception& e) {
        log.Write(std::string("Cannot copy template \"") + templateName + "\": " + e.what());
        return nullptr;
    }
    copy->SetName(copy->Name() + "(Clone)");
    Adopt(copy, parent);
    for (auto* b : copy->GetInSubtree<Behaviour>())
        if (b->Object().ActiveInHierarchy()) Awaken(*b);
    return copy;
}

ObjectRef Runtime::Instantiate(const ObjectRef& original, SceneObject* parent) {
    if (!original || !original->definition) {
        log.Write("Cannot copy an object that was not made from a scene or template file");
        return nullptr;
    }
    ObjectRef copy;
    try {
        copy = scenes->BuildObject(original->definition, roots);
    } catch (const std::exception& e) {
        log.Write(std::string("Cannot copy \"") + original->Name() + "\": " + e.what());
        return nullptr;
    }
    copy->SetName(original->Name() + "(Clone)");
    copy->activeSelf = original->activeSelf;
    Adopt(copy, parent);
    copy->SetPosition(original->Position());
    copy->SetRotation(original->Rotation());
    copy->localScale = original->localScale;
    for (auto* b : copy->GetInSubtree<Behaviour>())
        if (b->Object().ActiveInHierarchy()) Awaken(*b);
    return copy;
}

void Runtime::Destroy(const ObjectRef& object, double delay) {
    if (!object || object->IsDestroyed()) return;
    if (delay > 0.0) {
        pendingDestroys.push_back(std::make_unique<PendingDestroy>(
            PendingDestroy{object, Clock() + TicksFromSeconds(delay)}));
        return;
    }
    DestroyNow(object);
}

void Runtime::KeepAcrossLoads(const ObjectRef& object) {
    if (!object) return;
    // Only a root survives a load; a child is lifted to the top first.
    if (object->parent) object->SetParent(nullptr, true);
    object->keepAcrossLoads = true;
}

void Runtime::NotifyBecameRoot(EngineKey, const ObjectRef& object) {
    roots.push_back(object);
}

void Runtime::NotifyLeftRoots(EngineKey, SceneObject& object) {
    roots.erase(std::remove_if(roots.begin(), roots.end(),
                               [&](const ObjectRef& r) { return r.get() == &object; }),
                roots.end());
}

void Runtime::DestroyNow(const ObjectRef& object) {
    if (!object || object->IsDestroyed()) return;
    // `object` may be a reference into the list it is erased from below.
    ObjectRef keep = object;  // NOLINT(performance-unnecessary-copy-initialization)
    ++structureVersion;
    DestroySubtree(*object);
    object->MarkDestroyed();
    if (object->parent) {
        auto& siblings = object->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
        object->parent = nullptr;
    } else {
        NotifyLeftRoots(EngineKey{}, *object);
    }
    // Parts are released at the end of the frame, so a step that is running now
    // can still finish on them.
    graveyard.push_back(object);
}

void Runtime::DestroySubtree(SceneObject& object) {
    for (auto& child : std::vector<ObjectRef>(object.children)) DestroySubtree(*child);
    for (auto& component : object.components) {
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) {
            scheduler.StopAllRoutines(*b);
            if (b->awoken) CallGuarded(*b, "destruction", [b] { b->OnDestroy(); });
        } else if (auto* source = dynamic_cast<AudioSource*>(component.get())) {
            source->StopAll();
        }
    }
    Tweens().Stop(object);
    physics->Forget(object);
    object.destroyed = true;
}

void Runtime::RunDestroys() {
    // Destroying adds entries to the list, so take the due ones out first.
    std::vector<std::weak_ptr<SceneObject>> due;
    std::erase_if(pendingDestroys, [&](const auto& pending) {
        if (pending->due > Clock()) return false;
        due.push_back(pending->object);
        return true;
    });
    for (auto& weak : due)
        if (auto object = weak.lock()) DestroyNow(object);
    // Release the parts of destroyed objects: this breaks reference cycles
    // between behaviours that name each other.
    for (auto& dead : graveyard) {
        std::vector<ObjectRef> stack{dead};
        while (!stack.empty()) {
            auto o = stack.back();
            stack.pop_back();
            for (auto& c : o->children) {
                // Whoever still holds a child finds it on its own, not under a freed parent.
                c->parent = nullptr;
                stack.push_back(c);
            }
            o->components.clear();
            o->children.clear();
        }
    }
    graveyard.clear();
    scheduler.DropEndedOwners();
}

Camera* Runtime::MainCamera() const {
    for (auto& root : roots) {
        if (!root->ActiveInHierarchy()) continue;
        auto cameras = root->GetInSubtree<Camera>();
        for (auto* camera : cameras)
            if (camera->Object().ActiveInHierarchy()) return camera;
    }
    return nullptr;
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

void Runtime::NotifyActiveChanged(EngineKey, SceneObject&) {
    ++structureVersion;
}
void Runtime::NotifyAttached(EngineKey, Component& component) {
    ++structureVersion;
    if (dynamic_cast<Collider2D*>(&component) || dynamic_cast<Rigidbody2D*>(&component))
        ++physicsObjects;
}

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
    dirtyLabels.push_back(label.Object().weak_from_this());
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
    for (auto& weak : dirtyLabels) {
        auto object = weak.lock();
        if (!object) continue;
        auto* label = object->Get<TextLabel>();
        if (!label || !label->dirty) continue;
        label->dirty = false;
        if (trace)
            trace->Write(Time(), {{"ev", "text"},
                                  {"object", object->Name()},
                                  {"text", label->Text()},
                                  {"size", label->FontSize()},
                                  {"align", TextAlignName(label->Alignment())}});
    }
    dirtyLabels.clear();
}

// ---- effects --------------------------------------------------------

void Runtime::StepEffects() {
    auto dt = static_cast<float>(DeltaTime());
    collectStack.clear();
    for (auto& root : roots) collectStack.push_back(root.get());
    while (!collectStack.empty()) {
        SceneObject* o = collectStack.back();
        collectStack.pop_back();
        if (o->destroyed || !o->activeSelf) continue;
        if (o->hasEffects)
            for (auto& c : o->components) {
                if (auto* particles = dynamic_cast<ParticleSystem*>(c.get()))
                    particles->Step(dt, random);
                else if (auto* animation = dynamic_cast<FrameAnimation*>(c.get()))
                    animation->Step(dt);
            }
        for (auto& child : o->children) collectStack.push_back(child.get());
    }
}

void Runtime::RunOverlays() {
    drawing.GatherOverlays([this](std::vector<OverlayDraw>& overlays) {
        ForEachStarted("overlay", [&overlays](Behaviour& b) { b.OnOverlay(overlays); });
    });
}

// ---- the frame ----------------------------------------------------------

void Runtime::CollectBehaviours(std::vector<Behaviour*>& out, bool activeOnly) const {
    // The tree rarely changes between passes: reuse the last walk while it holds.
    if (activeOnly && cachedVersion == structureVersion) {
        out.assign(cachedBehaviours.begin(), cachedBehaviours.end());
        return;
    }
    out.clear();
    collectStack.clear();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) collectStack.push_back(it->get());
    while (!collectStack.empty()) {
        SceneObject* o = collectStack.back();
        collectStack.pop_back();
        if (o->destroyed || (activeOnly && !o->activeSelf)) continue;
        out.insert(out.end(), o->behaviourList.begin(), o->behaviourList.end());
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it)
            collectStack.push_back(it->get());
    }
    if (activeOnly) {
        cachedBehaviours = out;
        cachedVersion = structureVersion;
    }
}

// A creation step that throws is reported as any other step is; the scene goes on.
void Runtime::RunStarts() {
    std::vector<Behaviour*> list = std::move(passList);  // a nested pass gets its own
    CollectBehaviours(list, true);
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
    CollectBehaviours(list, true);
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
        if (physicsObjects > 0) physics->Step(kFixedStep);
    }
}

void Runtime::FrameTicks(Ticks length) {
    scheduler.BeginFrame(length);
    routing.Process();
    RunFixedSteps();
    RunStarts();
    RunUpdates();
    scheduler.RunDue();
    scheduler.RunRoutines(false);
    scheduler.StepTweens();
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
