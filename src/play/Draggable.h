// Drag and snap: the child picks a character up, carries it and drops it on its
// shadow (the object named after it followed by "_shadow"). Close enough, it
// snaps on for good, with a sound, sparkles and a short animation, and the
// scene's count of members still to match goes down by one; too far, it springs
// back home.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "play/PointerHold.h"

namespace ff {

class AudioSource;
class SpriteRenderer;

class Draggable : public Behaviour {
  public:
    // Closer than this (strictly) to its shadow, a character snaps on.
    static constexpr float kSnapDistance = 1.25f;
    static constexpr float kSpringHomeSeconds = 0.5f;
    static constexpr int kHeldOrder = 4;
    static constexpr int kRestingOrder = 3;

    Draggable();
    const char* TypeName() const override { return "Draggable"; }
    void Fields(FieldBinder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override;

    bool IsSnapped() const { return snapped; }
    bool IsHeld() const { return drag; }
    const glm::vec3& Home() const { return initialPosition; }

  private:
    void DragMe();
    bool TestCollision(const ObjectRef& other) const;
    void SnapMe();
    void PlayMatchAnimation();
    glm::vec2 PointerPosition() const;
    void SetOrder(int order);

    ObjectRef target;
    AudioSource* targetAudio = nullptr;
    std::string goName;
    bool drag = false;
    bool snapped = false;
    glm::vec3 initialPosition{0.0f};
    SpriteRenderer* sprite = nullptr;
    bool isTouchDevice = false;
    PointerHold hold;
};

}  // namespace ff
