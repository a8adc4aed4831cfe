// The tweening facility: moves, scales, turns, fades, shakes and value tweens of
// scene objects over game time. A new tween of the same kind and operation on an
// object replaces the running one when its arguments differ and is dropped when
// they are identical; tweens of different kinds run side by side.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameTime.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Random;

enum class LoopType : std::uint8_t { None, Loop, PingPong };

struct TweenArgs {
    float time = 1.0f;   // seconds
    float delay = 0.0f;  // seconds before it starts
    std::string ease = "easeOutExpo";
    LoopType loop = LoopType::None;
    bool local = false;  // move in the parent's space instead of world space
    bool operator==(const TweenArgs&) const = default;
};

enum class TweenKind : std::uint8_t { Move, Scale, Rotate, Fade, Shake, Value };
enum class TweenOp : std::uint8_t { To, By, From };

class TweenSystem {
  public:
    explicit TweenSystem(Random& random);
    ~TweenSystem();

    void MoveTo(const ObjectRef& object, glm::vec3 target, const TweenArgs& args = {});
    void MoveFrom(const ObjectRef& object, glm::vec3 from, const TweenArgs& args = {});
    void ScaleTo(const ObjectRef& object, glm::vec3 target, const TweenArgs& args = {});
    void ScaleFrom(const ObjectRef& object, glm::vec3 from, const TweenArgs& args = {});
    // Euler angles in degrees (z about the view axis).
    void RotateTo(const ObjectRef& object, glm::vec3 degrees, const TweenArgs& args = {});
    // Amounts in whole turns: (0, 0, 0.25) turns a quarter anticlockwise.
    void RotateBy(const ObjectRef& object, glm::vec3 turns, const TweenArgs& args = {});
    // The object's sprites (and those under it) jump to `alpha` and fade back to their own.
    void FadeFrom(const ObjectRef& object, float alpha, const TweenArgs& args = {});
    // Random pushes within +-amount on each axis, shrinking to nothing over the duration.
    void ShakePosition(const ObjectRef& object, glm::vec3 amount, const TweenArgs& args = {});
    // Calls `operation` of the object's behaviours with each value from `from` to `to`.
    void ValueTo(const ObjectRef& object, float from, float to, const std::string& operation,
                 const TweenArgs& args = {});

    void Stop(const SceneObject& object);
    // Running and delayed tweens of the object, of every kind or of one kind.
    int Count(const SceneObject& object) const;
    int Count(const SceneObject& object, TweenKind kind) const;
    int TotalCount() const;

    // Advances every tween to game time `now`; called once per frame by the runtime.
    // Times in seconds are taken to the nearest tick.
    void UpdateTicks(Ticks now);
    void Update(double now) { UpdateTicks(NearestTicks(now)); }
    // The game time at which tweens started from now on begin.
    void SetClockTicks(Ticks now) { clock = now; }
    void SetClock(double now) { SetClockTicks(NearestTicks(now)); }
    // Calm motion: moves, turns and scales that overshoot or spring ease in and out gently
    // over the same time to the same end; a shake becomes a soft fade of the same length.
    // What runs already goes on as it started.
    void SetCalm(bool on) { calm = on; }
    bool Calm() const { return calm; }

  private:
    struct Spec;
    struct Tween;
    // The tweens of one object, in the order they were started.
    struct ObjectTweens {
        ObjectRef object;
        std::vector<Tween> tweens;
        int live = 0;  // tweens neither finished nor stopped
    };

    void Add(const ObjectRef& object, TweenKind kind, TweenOp op, Spec&& spec);
    void Reset(Tween& tween, TweenKind kind, TweenOp op, Spec&& spec);
    ObjectTweens& EntryFor(const ObjectRef& object);
    void Begin(Tween& tween, SceneObject& object);
    // Steps one tween of the entry's object; true when it called out to behaviours.
    bool Step(std::size_t entryIndex, std::size_t tweenIndex, Ticks now, SceneObject& object);
    void Apply(Tween& tween, SceneObject& object, float progress, float eased, bool atEnd);
    void CallValue(std::size_t entryIndex, const std::string& operation, float value);
    void Kill(ObjectTweens& entry, Tween& tween);
    void Compact();
    // The entry of an object by its id: an index into a table by the id's slot.
    static constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);
    std::size_t EntryOf(ObjectId id) const;
    void SetEntryOf(ObjectId id, std::size_t entry);
    void MoveEntryOf(ObjectId id, std::size_t entry);

    Random& random;
    Ticks clock = 0;
    bool calm = false;
    std::vector<ObjectTweens> entries;
    struct EntrySlot {
        std::uint32_t generation = 0;  // of the object whose entry it is; 0 for none
        std::size_t entry = 0;
    };
    std::vector<EntrySlot> entryOfSlot;
    // While Update runs, removals only mark tweens dead and additions wait for
    // the next pass, so value callbacks may start and stop tweens freely.
    bool updating = false;
    bool oddPass = false;
    int deadCount = 0;
    std::string callName;  // reused for value callbacks, whose tween may move meanwhile
};

}  // namespace ff
