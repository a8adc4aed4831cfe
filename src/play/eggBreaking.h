// A ready-made broken egg that bursts as soon as it starts: its three shell
// pieces are thrown apart, falling slowly, and the whole egg's picture goes.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class eggBreaking final : public Behaviour {
  public:
    static constexpr float kPieceGravity = 0.5f;

    static constexpr const char* kTypeName = "eggBreaking";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;

    // Editor fields: the shell pieces, each with a 2D rigid body.
    ObjectRef e1;
    ObjectRef e2;
    ObjectRef e3;
};

}  // namespace ff
