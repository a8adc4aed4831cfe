// The drag-and-snap variant for a character whose picture is a child object
// named "head": the match is tested only when the pointer lets go, from a little
// closer than Draggable's, and a press is refused only once the character has
// snapped. No scene of the game attaches it; scenes may.
#pragma once

#include "play/ShadowDrag.h"

namespace ff {

class AudioSource;

class Draggable3 final : public ShadowDrag {
  public:
    static constexpr float kSnapDistance = 1.0f;

    Draggable3();
    const char* TypeName() const override { return "Draggable3"; }
    void Fields(FieldBinder& binder) override;
    void Start() override;
    void Update() override;
    void OnTouchDown() override;
    void OnTouchUp() override;

  private:
    void DragMe();
    void PlayMatchAnimation() override;

    AudioSource* mainAudio = nullptr;
};

}  // namespace ff
