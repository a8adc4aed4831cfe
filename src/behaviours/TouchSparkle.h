// The answer to a touch that meets nothing: a small sparkle where the finger came
// down and a soft sound, so no touch of a child goes unanswered. Touches on the
// scene's buttons and on anything that answers by itself are left alone. A key
// press gets the same answer, where the last touch was or, before any, anywhere.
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

    // How many touches on empty space and key presses it has answered; read by tests.
    int Answered() const { return answered; }

  private:
    bool OnInterface(glm::vec2 screen) const;
    void SparkleAt(glm::vec2 screen);
    glm::vec2 KeyAnswerPlace();

    int answered = 0;
};

}  // namespace ff
