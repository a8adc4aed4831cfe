// The goodnight scene that ends the play time: the family asleep under the moon,
// stars twinkling, a soft lullaby. It never moves on by itself; a parent leaves it
// through the gate, and the play time counts afresh from there.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Goodnight final : public Behaviour {
  public:
    Goodnight();
    static constexpr const char* kTypeName = "Goodnight";
    const char* TypeName() const override { return kTypeName; }
    void Fields(FieldBinder& binder) override;
    void Start() override;

    void BackToMenu();
    void Twinkle();

    std::vector<ObjectRef> stars;
    std::vector<ObjectRef> sleepers;  // breathe slowly

  private:
    void Breathe();
};

}  // namespace ff
