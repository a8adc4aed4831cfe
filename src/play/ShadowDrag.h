// Drag and snap: the child picks a character up, carries it and drops it on its shadow
// (the object named after it followed by "_shadow"). Close enough, it snaps on for good,
// with a sound, sparkles and the animation its kind plays, and the scene's count of members
// still to match goes down by one; too far, it springs back home. The kinds (Draggable,
// Draggable3) differ only in their rules and their match animation. A child who cannot
// drag yet is helped: once the scene's help allows it, a tap glides the character onto its
// shadow, with the same reward as a match made by hand.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRef.h"
#include "platform/scene/SceneObject.h"
#include "play/PointerHold.h"

namespace ff {

class AudioSource;
class SpriteRenderer;

// What tells one kind of drag from another.
struct DragRules {
    // Closer than this (strictly) to its shadow, a character snaps on.
    float snapDistance = 0.0f;
    // The picture carried (and put above the others) is the child "head"'s, not its own.
    bool pictureOnHead = false;
    // A copy's shadow is its original's: the name without the copy's marks.
    bool shadowOfOriginal = false;
    // Snaps as soon as it reaches its shadow while carried, not only when let go.
    bool snapWhileCarried = false;
    // Refuses a press while it still moves (flying into place or springing home).
    bool refuseWhileMoving = false;
    // On a phone, without a finger of its own, it follows the first touch, not the mouse.
    bool followFirstTouch = false;
    // Logs its home when let go away from its shadow.
    bool logHomeOnMiss = false;
};

class ShadowDrag : public Behaviour {
  public:
    // Found by Get<ShadowDrag> on every carried character, whichever way it is carried.
    using LookupSelf = ShadowDrag;
    using LookupAbove = Behaviour::LookupSelf;

    static constexpr float kSpringHomeSeconds = 0.5f;
    static constexpr int kHeldOrder = 4;
    static constexpr int kRestingOrder = 3;
    static constexpr float kGlideSeconds = 0.9f;
    // A release this close to home (world units) is a tap, not a carry.
    static constexpr float kTapDistance = 1.0f;
    // A carry let go this close to its own shadow (world units) was a try at the
    // match; one let go farther, on another finger or anywhere else, was not.
    static constexpr float kNearShadowDistance = 2.0f;

    bool IsSnapped() const { return snapped; }
    bool IsHeld() const { return drag; }
    bool IsGliding() const { return gliding; }
    const glm::vec3& Home() const { return initialPosition; }
    const ObjectRef& Target() const { return target; }
    // Releases that sent the character back home from a try at the match: a
    // tap, or a carry let go near its own shadow.
    int FailedDrops() const { return failedDrops; }
    // Started, switched on, not matched, touchable and at rest: a press would pick it up.
    bool CanBePickedUp() const;
    // Whether a tap glides the character onto its shadow; the scene's help sets it.
    bool tapGlides = false;
    // Glides the character onto its shadow and completes the match there.
    void GlideOntoShadow(float seconds = kGlideSeconds);
    // Takes the character's home again where it rests now, for a home taken while
    // something carrying it was briefly moved.
    void RetakeHome();

    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override;

  protected:
    explicit ShadowDrag(const DragRules& rules);

    // Finds the shadow (the character's name followed by "_shadow") and its sound.
    void FindTarget(const std::string& characterName);
    // Closer than the snap distance (strictly) in the view's plane.
    bool TestCollision(const ObjectRef& other) const;
    void SnapMe();
    // The match animation the scene asks for.
    virtual void PlayMatchAnimation() = 0;
    // A release away from the shadow: a tap glides when the help allows it,
    // anything else springs back home.
    void ReleasedAway();
    void SpringBack();
    void SetOrder(int order);

    ObjectRef target;
    ComponentRef<AudioSource> targetAudio;
    std::string goName;
    bool drag = false;
    bool snapped = false;
    glm::vec3 initialPosition{0.0f};
    // On the character or on a part of it (the head), which may go on its own.
    ComponentRef<SpriteRenderer> sprite;
    PointerHold hold;

  private:
    // The shadow is there to be matched: found and not destroyed since.
    bool HasTarget() const { return static_cast<bool>(target); }
    void FinishGlide();
    void DragMe();
    glm::vec2 PointerPosition() const;

    DragRules rules;
    bool isTouchDevice = false;
    bool gliding = false;
    int failedDrops = 0;
};

}  // namespace ff
