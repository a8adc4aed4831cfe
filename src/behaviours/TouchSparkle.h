// The answer to a touch that meets nothing: a small sparkle where the finger came
// down and a soft sound, so no touch of a child goes unanswered. An interface picture
// that takes no touches (a title) answers with a little bounce and the same sound.
// Touches on the scene's buttons and on anything that answers by itself are left
// alone. A key press gets a sparkle, where the last touch was or, before any, anywhere.
#pragma once

#include <glm/glm.hpp>

#include "platform/media/AudioClip.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldBinder.h"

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

    // How many touches on empty space or pictures and key presses it has answered; read
    // by tests.
    int Answered() const { return answered; }

  private:
    SceneObject* InterfaceAt(glm::vec2 screen) const;
    void Sound();
    void BounceOf(SceneObject& picture);
    void SparkleAt(glm::vec2 screen);
    glm::vec2 KeyAnswerPlace();

    int answered = 0;
};

}  // namespace ff
