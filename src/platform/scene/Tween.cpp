// The tweening facility: each object's tweens live in one list, stepped once a
// frame on the game clock; the replacement rule is applied in Add alone.
#include "platform/scene/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Easing.h"
#include "platform/core/Random.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Ui.h"

namespace ff {
namespace {

// A colour a fade acts on and the opacity it returns to; the colour is left alone
// once its object is destroyed during the fade.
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

// Exact to the tick: elapsed * PerTick(length) >= 1 holds from `length` on and not
// before, since a product rounds monotonically and (length - 1) / length is far
// below 1 - 2^-53 for any length up to kLongestTicks.
double PerTick(Ticks length) {
    if (length <= 0) return -1.0;
    double perTick = 1.0 / static_cast<double>(length);
    while (static_cast<double>(length) * perTick < 1.0) perTick = std::nextafter(perTick, 1.0);
    return perTick;
}

// The opacity a shake fades to in calm motion, from which it fades back.
constexpr float kCalmShakeAlpha = 0.7f;
constexpr const char* kCalmEase = "easeInOutSine";

// Whether calm motion eases this tween gently: the moves, turns and zooms whose curve
// overshoots or springs. The others keep their curves, since a scene may stop a tween before
// its end and count on how far that curve has gone by then.
bool EasedCalmly(TweenKind kind, const std::string& ease) {
    const bool lively = ease == "easeOutBack" || ease == "spring";
    return lively && kind != TweenKind::Fade && kind != TweenKind::Shake &&
           kind != TweenKind::Value;
}

template <class Part>
void CollectFades(const SceneObject& root, float alpha, std::vector<FadeTarget>& out) {
    for (Part* part : root.GetInSubtree<Part>()) {
        out.push_back({part->Object().Ref(), &part->color, part->color.a});
        part->color.a = alpha;
    }
}

}  // namespace

// ---- the entries by object id ----------------------------------------------

std::size_t TweenSystem::EntryOf(ObjectId id) const {
    if (id.index >= entryOfSlot.size()) return kNoEntry;
    const EntrySlot& slot = entryOfSlot[id.index];
    return slot.generation == id.generation ? slot.entry : kNoEntry;
}

void TweenSystem::SetEntryOf(ObjectId id, std::size_t entry) {
    if (id.index >= entryOfSlot.size()) entryOfSlot.resize(id.index + 1);
    entryOfSlot[id.index] = {id.generation, entry};
}

// An entry is moved or dropped; a newer object in the same slot keeps its own.
void TweenSystem::MoveEntryOf(ObjectId id, std::size_t entry) {
    if (EntryOf(id) != kNoEntry) entryOfSlot[id.index].entry = entry;
}

// What the caller asked for, which the replacement rule compares, and what a
// frame's step seldom reads.
struct TweenSystem::Spec {
    Spec(const TweenArgs& args, glm::vec3 given, float valueFrom = 0.0f, float valueTo = 0.0f,
         std::string operation = {})
        : args(args),
          given(given),
          valueFrom(valueFrom),
          valueTo(valueTo),
          operation(std::move(operation)) {}

    bool SameAs(const Spec& other) const {
        return given == other.given && valueFrom == other.valueFrom && valueTo == other.valueTo &&
               args == other.args && operation == other.operation && still == other.still;
    }

    TweenArgs args;
    Ticks length = 0;  // args.time on the clock; a loop's steps read it
    glm::vec3 given;   // target, amount or start
    float valueFrom;
    float valueTo;
    bool still = false;  // a shake in calm motion: its draws are taken, its pushes not made
    std::string operation;
    std::vector<FadeTarget> fades;  // found when the fade starts
};

// What each frame's step reads, in one cache line, so that thousands of tweens
// stay in cache from frame to frame.
struct alignas(64) TweenSystem::Tween {
    bool SameKey(TweenKind otherKind, TweenOp otherOp, const Spec& other) const {
        return kind == otherKind && op == otherOp &&
               (kind != TweenKind::Value || spec->operation == other.operation);
    }

    Ticks start = 0;
    // 1 / length, rounded up where needed so that elapsed * perTick reaches 1 at
    // exactly `length` ticks; negative for a tween of no length, which ends at once.
    double perTick = -1.0;
    EaseFunction ease = nullptr;
    std::unique_ptr<Spec> spec;
    // Resolved when the tween starts: the values it runs between.
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    TweenKind kind = TweenKind::Move;
    TweenOp op = TweenOp::To;
    LoopType loop = LoopType::None;
    bool local : 1 = false;
    bool started : 1 = false;
    bool dead : 1 = false;
    // Added during the update pass of this parity, and not to be stepped in it. A
    // parity, not a skip-once flag: a tween added ahead of the pass's place is not
    // reached in that pass and must step in the next (the tween tests show both).
    bool fresh : 1 = false;
    bool freshInOddPass : 1 = false;
};

TweenSystem::TweenSystem(Random& random) : random(random) {
    static_assert(sizeof(Tween) == 64, "a tween's step data fills one cache line");
}

TweenSystem::~TweenSystem() = default;

void TweenSystem::MoveTo(const ObjectRef& object, glm::vec3 target, const TweenArgs& args) {
    Add(object, TweenKind::Move, TweenOp::To, Spec{args, target});
}

void TweenSystem::MoveFrom(const ObjectRef& object, glm::vec3 from, const TweenArgs& args) {
    Add(object, TweenKind::Move, TweenOp::From, Spec{args, from});
}

void TweenSystem::ScaleTo(const ObjectRef& object, glm::vec3 target, const TweenArgs& args) {
    Add(object, TweenKind::Scale, TweenOp::To, Spec{args, target});
}

void TweenSystem::ScaleFrom(const ObjectRef& object, glm::vec3 from, const TweenArgs& args) {
    Add(object, TweenKind::Scale, TweenOp::From, Spec{args, from});
}

void TweenSystem::RotateTo(const ObjectRef& object, glm::vec3 degrees, const TweenArgs& args) {
    Add(object, TweenKind::Rotate, TweenOp::To, Spec{args, degrees});
}

void TweenSystem::RotateBy(const ObjectRef& object, glm::vec3 turns, const TweenArgs& args) {
    Add(object, TweenKind::Rotate, TweenOp::By, Spec{args, turns});
}

void TweenSystem::FadeFrom(const ObjectRef& object, float alpha, const TweenArgs& args) {
    Add(object, TweenKind::Fade, TweenOp::From, Spec{args, glm::vec3(alpha)});
}

void TweenSystem::ShakePosition(const ObjectRef& object, glm::vec3 amount, const TweenArgs& args) {
    // A calm shake stands still but still takes its draws, so the game's later draws stay.
    Spec spec{args, glm::abs(amount)};
    spec.still = calm;
    Add(object, TweenKind::Shake, TweenOp::By, std::move(spec));

    if (!calm) return;
    TweenArgs soft = args;
    soft.ease = kCalmEase;
    soft.loop = LoopType::None;
    FadeFrom(object, kCalmShakeAlpha, soft);
}

void TweenSystem::ValueTo(const ObjectRef& object, float from, float to,
                          const std::string& operation, const TweenArgs& args) {
    Add(object, TweenKind::Value, TweenOp::To, Spec{args, glm::vec3(0.0f), from, to, operation});
}

void TweenSystem::Add(const ObjectRef& object, TweenKind kind, TweenOp op, Spec&& spec) {
    SceneObject* target = object.get();
    if (!target) return;
    ObjectTweens& entry = EntryFor(object);
    Tween* running = nullptr;
    Tween* vacant = nullptr;  // a finished or stopped tween not yet cleared away
    for (Tween& other : entry.tweens) {
        if (other.dead) {
            if (!vacant) vacant = &other;
        } else if (other.SameKey(kind, op, spec)) {
            running = &other;
            break;
        }
    }
    if (running && running->spec->SameAs(spec)) return;

    // The replacement takes the running tween's place, so the object's tweens
    // keep their order; a tween restarted as it ends takes the old one's place
    // and storage. During an update the new one waits for the next pass.
    Tween* slot = running ? running : vacant;
    if (!running) {
        ++entry.live;
        if (vacant)
            --deadCount;
        else
            slot = &entry.tweens.emplace_back();
    }
    Reset(*slot, kind, op, std::move(spec));
    // From-tweens jump at the call even when delayed; to-tweens without a delay
    // start now, delayed ones take their start value when the delay is over.
    if (op == TweenOp::From || slot->spec->args.delay <= 0.0f) {
        Begin(*slot, *target);
        slot->started = true;
    }
}

void TweenSystem::Reset(Tween& tween, TweenKind kind, TweenOp op, Spec&& spec) {
    const TweenArgs& args = spec.args;
    tween.start = clock + TicksFromSeconds(std::max(0.0f, args.delay));
    const Ticks length = TicksFromSeconds(args.time);
    tween.perTick = PerTick(length);
    tween.ease = EaseByName(calm && EasedCalmly(kind, args.ease) ? kCalmEase : args.ease);
    tween.from = tween.to = glm::vec3(0.0f);
    tween.kind = kind;
    tween.op = op;
    tween.loop = args.loop;
    tween.local = args.local;
    tween.started = false;
    tween.dead = false;
    tween.fresh = updating;
    tween.freshInOddPass = oddPass;
    if (tween.spec)
        *tween.spec = std::move(spec);
    else
        tween.spec = std::make_unique<Spec>(std::move(spec));
    tween.spec->length = length;
}

TweenSystem::ObjectTweens& TweenSystem::EntryFor(const ObjectRef& object) {
    if (const std::size_t found = EntryOf(object.Id()); found != kNoEntry) return entries[found];
    SetEntryOf(object.Id(), entries.size());
    entries.push_back({object, {}});
    return entries.back();
}

void TweenSystem::Begin(Tween& tween, SceneObject& object) {
    const bool local = tween.local;
    Spec& spec = *tween.spec;
    switch (tween.kind) {
        case TweenKind::Move:
        case TweenKind::Shake: {
            glm::vec3 current = local ? object.LocalPosition() : object.Position();
            tween.from = tween.op == TweenOp::From ? spec.given : current;
            tween.to = tween.op == TweenOp::To ? spec.given : current;
            break;
        }
        case TweenKind::Scale:
            tween.from = tween.op == TweenOp::From ? spec.given : object.LocalScale();
            tween.to = tween.op == TweenOp::From ? object.LocalScale() : spec.given;
            break;
        case TweenKind::Rotate:
            tween.from = DegreesFromQuat(local ? object.LocalRotation() : object.Rotation());
            if (tween.op == TweenOp::By) {
                tween.to = tween.from + 360.0f * spec.given;
            } else {
                // Euler angles the shortest way round, each in [0, 360).
                tween.from = Normalise(tween.from);
                tween.to = tween.from + Wrap(Normalise(spec.given) - tween.from);
            }
            break;
        case TweenKind::Fade:
            tween.from = spec.given;
            CollectFades<SpriteRenderer>(object, spec.given.x, spec.fades);
            CollectFades<Image>(object, spec.given.x, spec.fades);
            CollectFades<TextLabel>(object, spec.given.x, spec.fades);
            break;
        case TweenKind::Value:
            tween.from.x = spec.valueFrom;
            tween.to.x = spec.valueTo;
            break;
    }
    if (tween.op == TweenOp::From) Apply(tween, object, 0.0f, 0.0f, false);
}

void TweenSystem::UpdateTicks(Ticks now) {
    // Tweens that ended last frame are cleared away only now, so that a tween
    // restarted between frames takes the place of the one that ended.
    if (deadCount > 0) Compact();
    clock = now;
    oddPass = !oddPass;
    updating = true;
    struct PassEnd {
        bool& updating;
        ~PassEnd() { updating = false; }
    } passEnd{updating};

    bool destroyedFound = false;
    // Indices rather than references: a value callback may add tweens and objects.
    for (std::size_t e = 0; e < entries.size(); ++e) {
        SceneObject* object = entries[e].object.get();
        if (!object) {
            for (Tween& tween : entries[e].tweens) Kill(entries[e], tween);
            destroyedFound = true;
            continue;
        }
        for (std::size_t i = 0; i < entries[e].tweens.size(); ++i) {
            Tween& tween = entries[e].tweens[i];
            if (tween.dead) continue;
            if (tween.fresh) {
                if (tween.freshInOddPass == oddPass) continue;
                tween.fresh = false;
            }
            // Only a value tween calls out, and what it calls may destroy the object.
            if (!Step(e, i, now, *object)) continue;
            object = entries[e].object.get();
            if (!object) break;
        }
    }
    updating = false;
    // Let go of destroyed objects at once rather than a frame later.
    if (destroyedFound) Compact();
}

bool TweenSystem::Step(std::size_t entryIndex, std::size_t tweenIndex, Ticks now,
                       SceneObject& object) {
    ObjectTweens& entry = entries[entryIndex];
    Tween& tween = entry.tweens[tweenIndex];
    const Ticks elapsed = now - tween.start;
    if (elapsed < 0) return false;
    if (!tween.started) {
        Begin(tween, object);
        tween.started = true;
    }

    const double perTick = tween.perTick;
    const LoopType loop = tween.loop;
    const double done = static_cast<double>(elapsed) * perTick;
    bool finished = perTick < 0.0 || (loop == LoopType::None && done >= 1.0);
    float progress = 1.0f;
    if (!finished && loop == LoopType::None) {
        progress = static_cast<float>(done);
    } else if (!finished) {
        const Ticks length = tween.spec->length;
        const Ticks cycles = elapsed / length;
        progress = static_cast<float>(static_cast<double>(elapsed % length) * perTick);
        if (loop == LoopType::PingPong && cycles % 2 == 1) progress = 1.0f - progress;
    }
    float eased = finished ? 1.0f : tween.ease(progress);
    // Dead before any callback, so a callback may start the same tween afresh.
    if (finished) Kill(entry, tween);

    if (tween.kind != TweenKind::Value) {
        Apply(tween, object, progress, eased, finished);
        return false;
    }
    float value = finished ? tween.to.x : tween.from.x + (tween.to.x - tween.from.x) * eased;
    callName = tween.spec->operation;
    CallValue(entryIndex, callName, value);  // the tween may have moved: leave it alone
    return true;
}

void TweenSystem::Apply(Tween& tween, SceneObject& object, float progress, float eased,
                        bool atEnd) {
    const bool local = tween.local;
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
            glm::vec3 angles = tween.from + (tween.to - tween.from) * eased;
            if (atEnd) {
                // Exactly the angles asked for; a whole number of turns lands
                // exactly where it began.
                const Spec& spec = *tween.spec;
                angles =
                    tween.op == TweenOp::By ? tween.from + Wrap(360.0f * spec.given) : spec.given;
            }
            glm::quat q = QuatFromDegrees(angles);
            if (local)
                object.SetLocalRotation(q);
            else
                object.SetRotation(q);
            break;
        }
        case TweenKind::Fade:
            for (FadeTarget& target : tween.spec->fades) {
                if (!target.owner) continue;
                float from = tween.from.x;
                target.color->a = atEnd ? target.ownAlpha : from + (target.ownAlpha - from) * eased;
            }
            break;
        case TweenKind::Shake: {
            glm::vec3 p = tween.from;
            if (!atEnd) {
                glm::vec3 reach = tween.spec->given * (1.0f - progress);
                // Built as it always was, so the draws come in the same order.
                const glm::vec3 push =
                    glm::vec3(random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y),
                              random.Range(-reach.z, reach.z));
                if (!tween.spec->still) p += push;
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
    const ObjectRef object = entries[entryIndex].object;
    Log& log = object->GetRuntime().GetLog();
    // A behaviour may add components or destroy the object while it is called.
    for (std::size_t b = 0; object && b < object->Behaviours().size(); ++b) {
        Behaviour* behaviour = object->Behaviours()[b];
        // What the operation throws ends neither the other tweens nor the frame.
        try {
            behaviour->Call(operation, value);
        } catch (const std::exception& e) {
            log.Write(std::string("Error in ") + behaviour->TypeName() + "." + operation + ": " +
                      e.what());
        }
    }
}

void TweenSystem::Kill(ObjectTweens& entry, Tween& tween) {
    if (tween.dead) return;
    tween.dead = true;
    --entry.live;
    ++deadCount;
}

void TweenSystem::Compact() {
    std::size_t kept = 0;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        ObjectTweens& entry = entries[e];
        if (entry.live == 0) {
            MoveEntryOf(entry.object.Id(), kNoEntry);
            continue;
        }
        if (entry.live != static_cast<int>(entry.tweens.size()))
            std::erase_if(entry.tweens, [](const Tween& t) { return t.dead; });
        if (kept != e) {
            entries[kept] = std::move(entry);
            MoveEntryOf(entries[kept].object.Id(), kept);
        }
        ++kept;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    deadCount = 0;
}

void TweenSystem::Stop(const SceneObject& object) {
    const std::size_t found = EntryOf(object.Id());
    if (found == kNoEntry) return;
    // Cleared away by the next update; until then skipped, and their places reused.
    ObjectTweens& entry = entries[found];
    for (Tween& tween : entry.tweens) Kill(entry, tween);
}

int TweenSystem::Count(const SceneObject& object) const {
    const std::size_t found = EntryOf(object.Id());
    return found == kNoEntry ? 0 : entries[found].live;
}

int TweenSystem::Count(const SceneObject& object, TweenKind kind) const {
    const std::size_t found = EntryOf(object.Id());
    if (found == kNoEntry) return 0;
    const auto& tweens = entries[found].tweens;
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [kind](const Tween& t) {
        return !t.dead && t.kind == kind;
    }));
}

int TweenSystem::TotalCount() const {
    int total = 0;
    for (const ObjectTweens& entry : entries) total += entry.live;
    return total;
}

}  // namespace ff
