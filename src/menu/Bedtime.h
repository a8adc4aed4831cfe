// The menu's watch on the play-time limit: a child left on the menu meets goodnight as
// soon as the day's play time is up, unless a parent has one of the menu's panels open.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Bedtime final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "Bedtime";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Update() override;

    // The panels (the settings, the check, the quit dialog) that hold goodnight back
    // while they show, so a parent's choices in them are never cut short.
    std::vector<ObjectRef> waitFor;

  private:
    bool ParentBusy() const;

    bool asked = false;
};

}  // namespace ff
