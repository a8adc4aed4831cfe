// What the drag-and-snap behaviours share: the shadow a character belongs on, the
// finger carrying it, the match itself and the spring back home. Each behaviour
// decides when it tests for a match and which animation a match plays.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "play/PointerHold.h"

namespace ff {

class AudioSource;
class SpriteRenderer;

class ShadowDrag : public Behaviour {
  public:
    static constexpr float kSpringHomeSeconds = 0.5f;
    static constexpr int kHeldOrder = 4;
    static constexpr int kRestingOrder = 3;

    bool IsSnapped() const { return snapped; }
    bool IsHeld() const { return drag; }
    const glm::vec3& Home() const { return initialPosition; }

  protected:
    explicit ShadowDrag(float snapDistance) : snapDistance(snapDistance) {}

    // Finds the shadow (the character's name followed by "_shadow") and its sound.
    void FindTarget(const std::string& characterName);
    // Closer than the snap distance (strictly) in the view's plane.
    bool TestCollision(const ObjectRef& other) const;
    void SnapMe();
    // The match animation the scene asks for.
    virtual void PlayMatchAnimation() = 0;
    void SpringBack();
    void SetOrder(int order);

    ObjectRef target;
    AudioSource* targetAudio = nullptr;
    std::string goName;
    bool drag = false;
    bool snapped = false;
    glm::vec3 initialPosition{0.0f};
    SpriteRenderer* sprite = nullptr;
    PointerHold hold;

  private:
    float snapDistance;
};

}  // namespace ff
