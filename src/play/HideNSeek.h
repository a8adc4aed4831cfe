// A peek-a-boo toy that plays by itself for as long as its scene lives: it tilts
// one way and back, the other way and back, bobs up, slides left, does it all
// again with a higher bob and slides back, showing a new baby before most moves.
#pragma once

#include <glm/glm.hpp>

#include "catalogue/GameState.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class HideNSeek final : public Behaviour {
  public:
    static constexpr const char* kTypeName = "HideNSeek";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;

    // One turn of the routine, in seconds.
    static constexpr double kCycleSeconds = 18.5;

    glm::vec3 pos{0.0f};
    ObjectRef babyGO;
    CatalogueRow currentRowSet;
    // How many times a new baby has been asked for so far.
    int babiesShown = 0;

  private:
    void GetBaby();
    void ShowNewBaby();
    void RotateTo(float degrees);
    void MoveTo(glm::vec3 target);
    Routine HideAndSeek();
};

}  // namespace ff
