// The tweening facility: each object's tweens live in one list, stepped once a
// frame on the game clock; the replacement rule is applied in Add alone.
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/Behaviour.h"
#include "platform/Easing.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Ui.h"

namespace ff {
namespace {

// A clock summed from frame times, and durations given as floats, miss round
// numbers by a little; a tween due within this much has started or finished.
constexpr double kClockSlack = 1e-6;

// A colour a fade acts on and the opacity it returns to. Holding the owner keeps
// the component alive even if its object is destroyed during the fade.
struct FadeTarget {
    ObjectRef owner;
    Color* color;
    float ownAlpha;
};

// Into [-180, 180); most angles already are, and skip the floor.
float WrapDegrees(float degrees) {
    if (degrees >= -180.0f && degrees < 180.0f) return degrees;
    return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
}

// Into [0, 360).
float NormaliseDegrees(float degrees) {
    return degrees - 360.0f * std::floor(degrees / 360.0f);
}

glm::vec3 Wrap(glm::vec3 d) {
    return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}
glm::vec3 Normalise(glm::vec3 d) {
    return {NormaliseDegrees(d.x), NormaliseDegrees(d.y), NormaliseDegrees(d.z)};
}

glm::quat QuatFromDegrees(glm::vec3 degrees) {
    if (degrees.x == 0.0f && degrees.y == 0.0f) {
        // Turns about the view axis alone, the usual case in a 2D scene.
        float half = glm::radians(WrapDegrees(degrees.z)) * 0.5f;
        return {std::cos(half), 0.0f, 0.0f, std::sin(half)};
    }
    return glm::quat(glm::radians(Wrap(degrees)));
}

glm::vec3 DegreesFromQuat(const glm::quat& q) {
    if (q.x == 0.0f && q.y == 0.0f)
        return {0.0f, 0.0f, WrapDegrees(glm::degrees(2.0f * std::atan2(q.z, q.w)))};
    return glm::degrees(glm::eulerAngles(q));
}

template <class Part>
void CollectFades(const SceneObject& root, float alpha, std::vector<FadeTarget>& out) {
    for (Part* part : root.GetInSubtree<Part>()) {
        out.push_back({part->Object().shared_from_this(), &part->color, part->color.a});
        part->color.a = alpha;
    }
}

}  // namespace

struct TweenSystem::Tween {
    Tween(TweenKind kind, TweenOp op, glm::vec3 given, const TweenArgs& args)
        : kind(kind), op(op), args(args), given(given) {}

    bool SameKey(const Tween& other) const {
        return kind == other.kind && op == other.op &&
               (kind != TweenKind::Value || operation == other.operation);
    }
    bool SameArguments(const Tween& other) const {
        return given == other.given && valueFrom == other.valueFrom && valueTo == other.valueTo &&
               args == other.args && operation == other.operation;
    }

    TweenKind kind;
    TweenOp op;
    bool started = false;
    bool dead = false;
    unsigned bornInPass = 0;  // the update pass that added it, 0 when added between updates
    EaseFunction ease = nullptr;
    double startTime = 0.0;
    // Resolved when the tween starts: the values it runs between and, for turns,
    // the exact angles it lands on.
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec3 end{0.0f};
    std::vector<FadeTarget> fades;
    // As the caller gave them, for the replacement rule.
    TweenArgs args;
    glm::vec3 given;
    float valueFrom = 0.0f;
    float valueTo = 0.0f;
    std::string operation;
};

TweenSystem::TweenSystem(Random& random) : random(random) {}

TweenSystem::~TweenSystem() = default;

void TweenSystem::MoveTo(const ObjectRef& object, glm::vec3 target, const TweenArgs& args) {
    Add(object, Tween(TweenKind::Move, TweenOp::To, target, args));
}

void TweenSystem::MoveFrom(const ObjectRef& object, glm::vec3 from, const TweenArgs& args) {
    Add(object, Tween(TweenKind::Move, TweenOp::From, from, args));
}

void TweenSystem::ScaleTo(const ObjectRef& object, glm::vec3 target, const TweenArgs& args) {
    Add(object, Tween(TweenKind::Scale, TweenOp::To, target, args));
}

void TweenSystem::ScaleFrom(const ObjectRef& object, glm::vec3 from, const TweenArgs& args) {
    Add(object, Tween(TweenKind::Scale, TweenOp::From, from, args));
}

void TweenSystem::RotateTo(const ObjectRef& object, glm::vec3 degrees, const TweenArgs& args) {
    Add(object, Tween(TweenKind::Rotate, TweenOp::To, degrees, args));
}

void TweenSystem::RotateBy(const ObjectRef& object, glm::vec3 turns, const TweenArgs& args) {
    Add(object, Tween(TweenKind::Rotate, TweenOp::By, turns, args));
}

void TweenSystem::FadeFrom(const ObjectRef& object, float alpha, const TweenArgs& args) {
    Add(object, Tween(TweenKind::Fade, TweenOp::From, glm::vec3(alpha), args));
}

void TweenSystem::ShakePosition(const ObjectRef& object, glm::vec3 amount, const TweenArgs& args) {
    Add(object, Tween(TweenKind::Shake, TweenOp::By, glm::abs(amount), args));
}

void TweenSystem::ValueTo(const ObjectRef& object, float from, float to,
                          const std::string& operation, const TweenArgs& args) {
    Tween tween(TweenKind::Value, TweenOp::To, glm::vec3(0.0f), args);
    tween.valueFrom = from;
    tween.valueTo = to;
    tween.operation = operation;
    Add(object, std::move(tween));
}

void TweenSystem::Add(const ObjectRef& object, Tween tween) {
    if (!object || object->IsDestroyed()) return;
    ObjectTweens& entry = EntryFor(object);
    Tween* running = nullptr;
    Tween* vacant = nullptr;  // a finished or stopped tween not yet cleared away
    for (Tween& other : entry.tweens) {
        if (other.dead) {
            if (!vacant) vacant = &other;
        } else if (other.SameKey(tween)) {
            running = &other;
            break;
        }
    }
    if (running && running->SameArguments(tween)) return;

    tween.ease = EaseByName(tween.args.ease);
    tween.startTime = clock + std::max(0.0f, tween.args.delay);
    tween.bornInPass = updating ? updatePass : 0;
    // From-tweens jump at the call even when delayed; to-tweens without a delay
    // start now, delayed ones take their start value when the delay is over.
    if (tween.op == TweenOp::From || tween.args.delay <= 0.0f) {
        Begin(tween, *object);
        tween.started = true;
    }
    // The replacement takes the running tween's place, so the object's tweens
    // keep their order; a tween restarted when it ends takes its old place.
    // During an update the new one waits for the next pass.
    if (running) {
        *running = std::move(tween);
    } else if (vacant) {
        *vacant = std::move(tween);
        --deadCount;
    } else {
        entry.tweens.push_back(std::move(tween));
    }
}

TweenSystem::ObjectTweens& TweenSystem::EntryFor(const ObjectRef& object) {
    auto found = entryIndex.find(object.get());
    if (found != entryIndex.end()) return entries[found->second];
    entryIndex.emplace(object.get(), entries.size());
    entries.push_back({object, {}});
    return entries.back();
}

void TweenSystem::Begin(Tween& tween, SceneObject& object) {
    bool local = tween.args.local;
    switch (tween.kind) {
        case TweenKind::Move:
        case TweenKind::Shake: {
            glm::vec3 current = local ? object.LocalPosition() : object.Position();
            tween.from = tween.op == TweenOp::From ? tween.given : current;
            tween.to = tween.op == TweenOp::To ? tween.given : current;
            break;
        }
        case TweenKind::Scale:
            tween.from = tween.op == TweenOp::From ? tween.given : object.LocalScale();
            tween.to = tween.op == TweenOp::From ? object.LocalScale() : tween.given;
            break;
        case TweenKind::Rotate: {
            glm::vec3 current = DegreesFromQuat(local ? object.LocalRotation() : object.Rotation());
            if (tween.op == TweenOp::By) {
                glm::vec3 turn = 360.0f * tween.given;
                tween.from = current;
                tween.to = current + turn;
                tween.end = current + Wrap(turn);
            } else {
                tween.from = Normalise(current);
                tween.to = tween.from + Wrap(Normalise(tween.given) - tween.from);
                tween.end = tween.given;
            }
            break;
        }
        case TweenKind::Fade:
            tween.from = tween.given;
            CollectFades<SpriteRenderer>(object, tween.given.x, tween.fades);
            CollectFades<Image>(object, tween.given.x, tween.fades);
            CollectFades<TextLabel>(object, tween.given.x, tween.fades);
            break;
        case TweenKind::Value:
            tween.from.x = tween.valueFrom;
            tween.to.x = tween.valueTo;
            break;
    }
    if (tween.op == TweenOp::From) Apply(tween, object, 0.0f, 0.0f, false);
}

void TweenSystem::Update(double now) {
    // Tweens that ended last frame are cleared away only now, so that a tween
    // restarted between frames takes the place of the one that ended.
    if (deadCount > 0) Compact();
    clock = now;
    ++updatePass;
    updating = true;
    struct PassEnd {
        bool& updating;
        ~PassEnd() { updating = false; }
    } passEnd{updating};

    bool destroyedFound = false;
    // Indices rather than references: a value callback may add tweens and objects.
    for (std::size_t e = 0; e < entries.size(); ++e) {
        for (std::size_t i = 0; i < entries[e].tweens.size(); ++i) {
            Tween& tween = entries[e].tweens[i];
            if (tween.dead || tween.bornInPass == updatePass) continue;
            if (entries[e].object->IsDestroyed()) {
                Kill(tween);
                destroyedFound = true;
                continue;
            }
            Step(e, i, now);
        }
    }
    updating = false;
    // Let go of destroyed objects at once rather than a frame later.
    if (destroyedFound) Compact();
}

void TweenSystem::Step(std::size_t entryIndex, std::size_t tweenIndex, double now) {
    Tween& tween = entries[entryIndex].tweens[tweenIndex];
    SceneObject& object = *entries[entryIndex].object;
    double elapsed = now - tween.startTime;
    if (elapsed < -kClockSlack) return;
    elapsed = std::max(elapsed, 0.0);
    if (!tween.started) {
        Begin(tween, object);
        tween.started = true;
    }

    const double time = tween.args.time;
    const LoopType loop = tween.args.loop;
    bool finished = time <= 0.0 || (loop == LoopType::None && elapsed >= time - kClockSlack);
    float progress = 1.0f;
    if (!finished) {
        double cycles = std::floor(elapsed / time);
        progress = static_cast<float>((elapsed - cycles * time) / time);
        if (loop == LoopType::PingPong && std::fmod(cycles, 2.0) == 1.0) progress = 1.0f - progress;
    }
    float eased = finished ? 1.0f : tween.ease(progress);
    // Dead before any callback, so a callback may start the same tween afresh.
    if (finished) Kill(tween);

    if (tween.kind != TweenKind::Value) {
        Apply(tween, object, progress, eased, finished);
        return;
    }
    float value = finished ? tween.to.x : tween.from.x + (tween.to.x - tween.from.x) * eased;
    callName = tween.operation;
    CallValue(entryIndex, callName, value);  // the tween may have moved: leave it alone
}

void TweenSystem::Apply(Tween& tween, SceneObject& object, float progress, float eased,
                        bool atEnd) {
    const bool local = tween.args.local;
    switch (tween.kind) {
        case TweenKind::Move: {
            glm::vec3 p = atEnd ? tween.to : tween.from + (tween.to - tween.from) * eased;
            if (local)
                object.SetLocalPosition(p);
            else
                object.SetPosition(p);
            break;
        }
        case TweenKind::Scale:
            object.SetLocalScale(atEnd ? tween.to : tween.from + (tween.to - tween.from) * eased);
            break;
        case TweenKind::Rotate: {
            glm::vec3 angles = atEnd ? tween.end : tween.from + (tween.to - tween.from) * eased;
            glm::quat q = QuatFromDegrees(angles);
            if (local)
                object.SetLocalRotation(q);
            else
                object.SetRotation(q);
            break;
        }
        case TweenKind::Fade:
            for (FadeTarget& target : tween.fades) {
                if (target.owner->IsDestroyed()) continue;
                float from = tween.from.x;
                target.color->a = atEnd ? target.ownAlpha : from + (target.ownAlpha - from) * eased;
            }
            break;
        case TweenKind::Shake: {
            glm::vec3 p = tween.from;
            if (!atEnd) {
                glm::vec3 reach = tween.given * (1.0f - progress);
                p += glm::vec3(random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y),
                               random.Range(-reach.z, reach.z));
            }
            if (local)
                object.SetLocalPosition(p);
            else
                object.SetPosition(p);
            break;
        }
        case TweenKind::Value:
            break;
    }
}

void TweenSystem::CallValue(std::size_t entryIndex, const std::string& operation, float value) {
    ObjectRef object = entries[entryIndex].object;
    // A behaviour may add components or destroy the object while it is called.
    for (std::size_t c = 0; c < object->Components().size() && !object->IsDestroyed(); ++c) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object->Components()[c].get()))
            behaviour->Call(operation, value);
    }
}

void TweenSystem::Kill(Tween& tween) {
    if (tween.dead) return;
    tween.dead = true;
    ++deadCount;
}

void TweenSystem::Compact() {
    std::size_t kept = 0;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        std::erase_if(entries[e].tweens, [](const Tween& t) { return t.dead; });
        if (entries[e].tweens.empty()) {
            entryIndex.erase(entries[e].object.get());
            continue;
        }
        if (kept != e) {
            entries[kept] = std::move(entries[e]);
            entryIndex[entries[kept].object.get()] = kept;
        }
        ++kept;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    deadCount = 0;
}

void TweenSystem::Stop(const SceneObject& object) {
    auto found = entryIndex.find(&object);
    if (found == entryIndex.end()) return;
    // Cleared away by the next update; until then they are skipped and their places reused.
    for (Tween& tween : entries[found->second].tweens) Kill(tween);
}

int TweenSystem::Count(const SceneObject& object) const {
    auto found = entryIndex.find(&object);
    if (found == entryIndex.end()) return 0;
    const auto& tweens = entries[found->second].tweens;
    return static_cast<int>(
        std::count_if(tweens.begin(), tweens.end(), [](const Tween& t) { return !t.dead; }));
}

int TweenSystem::Count(const SceneObject& object, TweenKind kind) const {
    auto found = entryIndex.find(&object);
    if (found == entryIndex.end()) return 0;
    const auto& tweens = entries[found->second].tweens;
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [kind](const Tween& t) {
        return !t.dead && t.kind == kind;
    }));
}

int TweenSystem::TotalCount() const {
    int total = 0;
    for (const ObjectTweens& entry : entries)
        for (const Tween& tween : entry.tweens) total += tween.dead ? 0 : 1;
    return total;
}

}  // namespace ff
