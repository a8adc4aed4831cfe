// A climbing play object: it rises at a steady pace with its flame switched off;
// the spawner lights the flame and speeds it away when the child touches it.
#pragma once

#include "platform/scene/Behaviour.h"

namespace ff {

class Rocket final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "Rocket";
    const char* TypeName() const override { return kTypeName; }
    void Awake() override;
    void Start() override;
};

// Switches the frame animations of the object and of the parts under it on or off.
void SwitchAnimations(SceneObject& object, bool on);

}  // namespace ff
