// The drag-and-snap variant for a character whose picture is a child object
// named "head": the match is tested only when the pointer lets go, from a little
// closer than Draggable's, and a press is refused only once the character has
// snapped. No scene of the game attaches it; scenes may.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "play/PointerHold.h"

namespace ff {

class AudioSource;
class SpriteRenderer;

class Draggable3 : public Behaviour {
  public:
    static constexpr float kSnapDistance = 1.0f;
    static constexpr float kSpringHomeSeconds = 0.5f;
    static constexpr int kHeldOrder = 4;
    static constexpr int kRestingOrder = 3;

    Draggable3();
    const char* TypeName() const override { return "Draggable3"; }
    void Fields(FieldBinder& binder) override;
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
    void SetOrder(int order);

    ObjectRef target;
    AudioSource* targetAudio = nullptr;
    std::string goName;
    bool drag = false;
    bool snapped = false;
    glm::vec3 initialPosition{0.0f};
    SpriteRenderer* sprite = nullptr;  // the picture on the child "head"
    AudioSource* mainAudio = nullptr;
    PointerHold hold;
};

}  // namespace ff
