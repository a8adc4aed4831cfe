// The answer to a touch that meets nothing: a small sparkle where the finger came
// down and a soft sound, so no touch of a child goes unanswered. The interface
// pictures it is given (a title) answer with a little bounce and the same sound.
// Touches on the scene's buttons, on other interface pictures (the parents' check reads
// its own) and on anything that answers by itself are left alone. A key press gets a sparkle, where
// the last touch was or, before any, anywhere.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class TouchSparkle final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "TouchSparkle";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Update() override;

    // Editor fields: the sparkle made at the touch, and the sound played on the
    // object's own audio source.
    TemplateRef sparkle;
    ClipRef clip;
    // Interface pictures that take no touches of their own and bounce when touched.
    std::vector<ObjectRef> bouncing;

    // How many touches on empty space or pictures and key presses it has answered; read
    // by tests.
    int Answered() const { return answered; }

  private:
    SceneObject* InterfaceAt(glm::vec2 screen) const;
    bool Bounces(const SceneObject& part) const;
    void Sound();
    void BounceOf(SceneObject& picture);
    void SparkleAt(glm::vec2 screen);
    glm::vec2 KeyAnswerPlace();

    int answered = 0;
};

}  // namespace ff
